// The puzzles' art and code agree: every piece the code drives is there, has
// the frames the code shows, takes a finger-sized press at its centre, and
// the frames of tiles and dials draw their own picture symbols.
#include <gtest/gtest.h>

#include "puzzle_host.h"

namespace esc::test {
namespace {

struct PiecesCase {
    const char* puzzle;
    const char* prefix;  // pieces <prefix>1..<prefix><count>, below `under` if given
    int count;
    int frames;
    double minSide;      // the smallest on-screen side a finger press may meet
    const char* under = "";
};
// A case prints as its name (in test names and failure messages).
void PrintTo(const PiecesCase& c, std::ostream* os) { *os << c.puzzle; }

const PiecesCase kPieces[] = {
    {"puzzle1", "s", 3, 4, 60},     {"puzzlec1", "z", 4, 4, 60},    {"puzzlec2", "z", 4, 10, 60},
    {"puzzlec3", "z", 6, 7, 60},    {"puzzlec4", "z", 4, 10, 60},   {"puzzlee1", "z", 5, 10, 60},
    {"puzzlee2", "z", 4, 10, 60},   {"puzzlee3", "z", 4, 10, 60},   {"puzzlee4", "z", 12, 4, 60},
    {"puzzlef2", "z", 15, 4, 50},   {"puzzlef3", "z", 4, 4, 60},    {"puzzleff1", "z", 4, 10, 60},
    {"puzzleff2", "z", 4, 10, 60},  {"puzzleff3", "z", 5, 26, 60},  {"puzzlec1swap", "s", 16, 16, 50},
    {"puzzledswap", "s", 4, 4, 60}, {"puzzlef1swap", "s", 4, 4, 60}, {"puzzlefswap", "s", 4, 4, 60},
    {"puzzleswap", "s", 16, 16, 50}, {"puzzlefl", "s", 9, 10, 60},
    {"puzzlefmatch", "s", 7, 2, 60, "puz"}, {"puzzlefmatch", "v", 4, 2, 60, "puz"},
    {"puzzlefmatch", "l", 9, 2, 60, "puz"}, {"puzzlec5", "s", 9, 1, 60}, {"puzzlec5", "z", 22, 10, 60},
    {"puzzenter", "s", 4, 2, 60},
};

class PuzzleArt : public ::testing::TestWithParam<PiecesCase>, public PuzzleHost {};

TEST_P(PuzzleArt, EveryPieceIsThereAndTakesAPressAtItsCentre) {
    const PiecesCase& c = GetParam();
    Clip& p = host(c.puzzle);
    Clip* parent = *c.under ? p.child(c.under) : &p;
    ASSERT_NE(parent, nullptr);
    for (int i = 1; i <= c.count; ++i) {
        std::string name = c.prefix + std::to_string(i);
        Clip* piece = parent->child(name);
        ASSERT_NE(piece, nullptr) << name;
        EXPECT_EQ(piece->totalFrames(), c.frames) << name;
        Rect r = piece->screenBounds();
        EXPECT_GE(r.right - r.left, c.minSide) << name;
        EXPECT_GE(r.bottom - r.top, c.minSide) << name;
        Clip* hit = ctx.stage.hitTest(r.centre());
        while (hit && hit != piece) hit = hit->parent();
        EXPECT_EQ(hit, piece) << name << " does not take the press at its centre";
        // Every frame draws something (a state, a picture piece, a mark).
        for (int f = 1; f <= c.frames; ++f) {
            piece->gotoAndStop(f);
            EXPECT_FALSE(piece->screenBounds().empty()) << name << " frame " << f;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllPuzzles, PuzzleArt, ::testing::ValuesIn(kPieces), [](const auto& info) {
    return std::string(info.param.puzzle) + "_" + info.param.prefix;
});

// Rooms draw clues with the piece and state symbols: a tile's frame k and a
// dial's state s must be exactly those symbols, or the clue lies.
TEST(PuzzleClueSymbols, TileFramesAndDialStatesPlaceTheirNamedSymbols) {
    PuzzleHost h;
    const struct { const char* symbol; const char* part; int frames; } cases[] = {
        {"puzzleswap_tile", "puzzleswap_piece", 16}, {"puzzlec1swap_tile", "puzzlec1swap_piece", 16},
        {"puzzledswap_tile", "puzzledswap_piece", 4}, {"puzzlefswap_tile", "puzzlefswap_piece", 4},
        {"puzzlef1swap_tile", "puzzlef1swap_piece", 4}, {"dial4", "dial4_state", 4}, {"dial7", "dial7_state", 7},
        {"dial10", "dial10_state", 10}, {"dial26", "dial26_state", 26},
    };
    for (auto& c : cases) {
        auto clip = h.ctx.library.create(c.symbol);
        ASSERT_NE(clip, nullptr) << c.symbol;
        h.room->addChild(clip);
        for (int f = 1; f <= c.frames; ++f) {
            clip->gotoAndStop(f);
            ASSERT_EQ(clip->children().size(), 1u) << c.symbol << " frame " << f;
            const Symbol* s = clip->children()[0]->symbol();
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->name, std::string(c.part) + std::to_string(f)) << c.symbol << " frame " << f;
        }
        h.room->removeChild(clip.get());
    }
    EXPECT_NE(h.ctx.library.find("puzzleswap_picture"), nullptr);
    EXPECT_NE(h.ctx.library.find("puzzlec1swap_picture"), nullptr);
}

}  // namespace
}  // namespace esc::test
