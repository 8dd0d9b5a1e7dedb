// The tile swaps and their shuffled starts, played through taps on the real art.
#include <gtest/gtest.h>

#include "puzzle_host.h"
#include "puzzles/tile_swap.h"

namespace esc::test {
namespace {

// Plays the tile-swap puzzles by tapping tiles in pairs, then reads the outcome from the tiles'
// frames, the room's flags and the advert count. A test sets flags and any scripted draws first,
// then places the puzzle with host; advance(0) runs its start, where a shuffled puzzle draws its
// order. The parameterised test takes the puzzles of kSwaps from start to solution, and the others
// cover picking, early taps, starts that are already solved and coming back. Solving shows in two
// steps: the advert at the deciding tap, the flag and the room's change 300 ms later.
class TileSwapTest : public PuzzleHost {
protected:
    std::vector<int> frames(int n) {
        std::vector<int> f;
        for (int i = 1; i <= n; ++i) f.push_back(frameOf("s" + std::to_string(i)));
        return f;
    }
    // Needs no tile picked beforehand: an open pick would swap with a, and b would then only begin
    // a new pick.
    void swapTiles(int a, int b) {
        tap(piece("s" + std::to_string(a)));
        tap(piece("s" + std::to_string(b)));
    }
    // Puts every tile on its target by swaps, as a player would.
    void solveBySwaps(const std::vector<int>& target) {
        // Settles the tiles from left to right, so only later tiles are searched and a settled one
        // is not moved again. From 1, 2, 3, 4 to 4, 2, 1, 3 it swaps s1 with s4 (4, 2, 3, 1),
        // skips s2, then swaps s3 with s4. The last tap is the one that solves; a start already on
        // the target gets no tap at all.
        for (int i = 1; i <= (int)target.size(); ++i) {
            if (frameOf("s" + std::to_string(i)) == target[i - 1]) continue;
            for (int j = i + 1; j <= (int)target.size(); ++j)
                if (frameOf("s" + std::to_string(j)) == target[i - 1]) {
                    swapTiles(i, j);
                    break;
                }
        }
    }
    // Call it before the puzzle starts, as the shuffle draws then. The services get a bare
    // pointer, so the fixture keeps the object alive, and tests can read its draw count.
    void useScriptedRandom(std::deque<double> draws) {
        scripted = std::make_unique<ScriptedRandom>(std::move(draws));
        ctx.services.random = scripted.get();
    }
    std::unique_ptr<ScriptedRandom> scripted;
};

std::vector<int> reversed(int n) {
    std::vector<int> v;
    for (int i = n; i >= 1; --i) v.push_back(i);
    return v;
}

struct SwapCase {
    const char* name;
    int tiles;
    bool shuffled;
    std::vector<int> target;
    const char* needs;  // "" = none
    const char* solvedFlag;
    // 0 means that no room function is expected.
    int roomFunction;
    const char* scene;  // or the room clip at `path` shows `frame`
    const char* path;
    int frame;
};
// A case prints as its name (in test names and failure messages).
void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.name; }

const SwapCase kSwaps[] = {
    {"puzzlec1swap", 16, true, reversed(16), "", "openswap", 0, "s4", nullptr, 0},
    {"puzzledswap", 4, true, reversed(4), "", "openswap", 0, nullptr, "frameswap", 2},
    {"puzzlef1swap", 4, false, {4, 2, 1, 3}, "ph6", "openflower", 2, nullptr, "happycup", 2},
    {"puzzlefswap", 4, false, {2, 1, 4, 3}, "ph4", "openrose", 1, nullptr, "rosecup", 2},
    {"puzzleswap", 16, true, reversed(16), "ph50", "opennature", 4, nullptr, "puzzswap", 3},
};

class TileSwapCase : public ::testing::TestWithParam<SwapCase>, public TileSwapTest {};

TEST_P(TileSwapCase, SolvedBySwapsOntoItsTarget) {
    const SwapCase& c = GetParam();
    // The flag is set before play, since a target reached without it does not count as solved.
    if (*c.needs) room->setFlag(c.needs);
    host(c.name);
    advance(0);
    std::vector<int> start = frames(c.tiles);
    if (c.shuffled) {
        // Sorting the shuffled frames must give 1 to n, which proves that no picture is missing or
        // doubled.
        std::vector<int> sorted = start;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, [&] { auto v = reversed(c.tiles); std::reverse(v.begin(), v.end()); return v; }());
    } else {
        std::vector<int> identity;
        for (int i = 1; i <= c.tiles; ++i) identity.push_back(i);
        EXPECT_EQ(start, identity);
    }
    // A solved start would leave solveBySwaps nothing to tap, and without a tap the puzzle does
    // not notice that it is solved.
    ASSERT_NE(start, c.target) << "seeded shuffle happens to be solved; pick another seed";
    solveBySwaps(c.target);
    EXPECT_EQ(frames(c.tiles), c.target);
    EXPECT_EQ(adverts(), 1);
    EXPECT_FALSE(room->flag(c.solvedFlag));
    // 299 ms and then 1 ms pin the delay to exactly 300 ms after the solving tap.
    advance(299);
    EXPECT_FALSE(room->flag(c.solvedFlag));
    advance(1);
    EXPECT_TRUE(room->flag(c.solvedFlag));
    EXPECT_EQ(room->freefuns, c.roomFunction ? std::vector<int>{c.roomFunction} : std::vector<int>{});
    if (c.scene) EXPECT_EQ(scene(), c.scene);
    else EXPECT_EQ(room->at(c.path)->currentFrame(), c.frame);
    swapTiles(1, 2);
    EXPECT_EQ(frames(c.tiles), c.target) << "solved tiles are still";
    advance(1000);
    EXPECT_EQ(adverts(), 1);
}

INSTANTIATE_TEST_SUITE_P(AllSwaps, TileSwapCase, ::testing::ValuesIn(kSwaps),
                         [](const auto& info) { return std::string(info.param.name); });

class TileSwap : public ::testing::Test, public TileSwapTest {};

// The picked tile shows one clean frame inside its own edge: its picture at
// full strength, no glow spilling over the tiles beside it.
TEST_F(TileSwap, APickIsFramedUntilItEndsAndTappingThePickedTileAgainEndsIt) {
    loadAssetFile(ESCAPE_SOURCE_ASSETS "/room_common.json", "room_common.json");  // the frame's art
    host("puzzlefswap");
    advance(0);
    auto framed = [&](int i) {
        Clip* m = piece("s" + std::to_string(i)).child("pick_mark");
        return m && m->visible;
    };
    const Rect tileBox = piece("s3").screenBounds();
    tap(piece("s3"));
    EXPECT_EQ(frames(4), (std::vector<int>{1, 2, 3, 4}));
    auto* swap = dynamic_cast<esc::TileSwap*>(puzzle());
    ASSERT_NE(swap, nullptr);
    EXPECT_EQ(swap->picked(), 3);
    ASSERT_TRUE(framed(3)) << "the picked tile is framed";
    EXPECT_FALSE(piece("s3").glow.has_value());
    EXPECT_EQ(piece("s3").alpha, 1.0);
    const Rect frameBox = piece("s3").child("pick_mark")->screenBounds();
    EXPECT_GE(frameBox.left, tileBox.left - 0.5);
    EXPECT_GE(frameBox.top, tileBox.top - 0.5);
    EXPECT_LE(frameBox.right, tileBox.right + 0.5);
    EXPECT_LE(frameBox.bottom, tileBox.bottom + 0.5);
    tap(piece("s3"));
    EXPECT_EQ(frames(4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(swap->picked(), 0);
    EXPECT_FALSE(framed(3));
    tap(piece("s1"));
    EXPECT_TRUE(framed(1));
    tap(piece("s4"));  // the swap ends the pick
    EXPECT_EQ(frames(4), (std::vector<int>{4, 2, 3, 1}));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(framed(i)) << i;
        EXPECT_FALSE(piece("s" + std::to_string(i)).glow.has_value()) << i;
        EXPECT_EQ(piece("s" + std::to_string(i)).alpha, 1.0) << i;
    }
}

// Every piece of every tile swap is drawn inside its own tile, whichever tile
// shows it: the grid's cells are as far apart as s1 and s2.
TEST_F(TileSwap, EveryPieceStaysInsideItsTile) {
    for (const TileSwapRules& rules : tileSwaps()) {
        host(rules.name);
        advance(0);
        Clip& first = piece("s1");
        const double cell = piece("s2").x - first.x;
        ASSERT_GT(cell, 0) << rules.name;
        for (int i = 1; i <= rules.tiles; ++i) {
            Clip& t = piece("s" + std::to_string(i));
            for (int f = 1; f <= rules.tiles; ++f) {
                t.gotoAndStop(f);
                const Rect b = t.boundsIn(*t.parent());
                EXPECT_GE(b.left, t.x - 0.5) << rules.name << " s" << i << " frame " << f;
                EXPECT_GE(b.top, t.y - 0.5) << rules.name << " s" << i << " frame " << f;
                EXPECT_LE(b.right, t.x + cell + 0.5) << rules.name << " s" << i << " frame " << f;
                EXPECT_LE(b.bottom, t.y + cell + 0.5) << rules.name << " s" << i << " frame " << f;
            }
        }
    }
}

TEST_F(TileSwap, ATapBeforeTheStartDoesNothing) {
    host("puzzlef1swap");
    // The start has not run yet. Had this tap counted as a pick, the later tap on s2 would have
    // given 2, 1, 3, 4.
    tap(piece("s1"));
    advance(0);
    tap(piece("s2"));
    EXPECT_EQ(frames(4), (std::vector<int>{1, 2, 3, 4})) << "the tap before the start picked nothing";
}

// 4, 3, 2, 1 comes from draws that always take the pool's last entry.
TEST_F(TileSwap, AShuffleThatStartsSolvedIsSolvedByTheFirstTap) {
    // The positions are 0.99 * 3 = 2.97 -> 3, 0.99 * 2 = 1.98 -> 2 and 0.99 -> 1, which take 4, 3
    // and 2 and leave 1.
    useScriptedRandom({0.99, 0.99, 0.99, 0.99});
    host("puzzledswap");
    advance(0);
    EXPECT_EQ(frames(4), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(adverts(), 0);
    // The order is checked on a tap that merely picks, so one tap is enough.
    tap(piece("s2"));
    EXPECT_EQ(adverts(), 1);
    advance(300);
    EXPECT_TRUE(room->flag("openswap"));
    EXPECT_EQ(room->at("frameswap")->currentFrame(), 2);
}

TEST_F(TileSwap, TheTargetShownBeforeThePreconditionIsSolvedByTheFirstTapAfterIt) {
    host("puzzlefswap");
    advance(0);
    swapTiles(1, 2);
    swapTiles(3, 4);
    EXPECT_EQ(frames(4), (std::vector<int>{2, 1, 4, 3}));
    advance(1000);
    EXPECT_FALSE(room->flag("openrose"));
    room->setFlag("ph4");
    tap(piece("s4"));  // only a pick
    EXPECT_EQ(adverts(), 1);
    advance(300);
    EXPECT_TRUE(room->flag("openrose"));
}

TEST_F(TileSwap, TheFourTileShuffleBuiltAfterItsSolutionNeverReacts) {
    room->setFlag("openswap");
    useScriptedRandom({0.5, 0.5, 0.5, 0.5});
    host("puzzledswap");
    advance(0);
    // The scripted source serves as a counter here: a shuffle would have used four draws.
    EXPECT_EQ(scripted->draws, 0) << "never started";
    auto before = frames(4);
    swapTiles(1, 2);
    EXPECT_EQ(frames(4), before);
    advance(1000);
    EXPECT_EQ(adverts(), 0);
}

TEST_F(TileSwap, ComingBackShufflesAnewAndForgetsThePick) {
    // Each shuffle uses four draws, the last one on a pool of one, so the fifth value begins the
    // second shuffle. There 0.99 takes 4 and then 3, and the zeros take 1 and 2.
    useScriptedRandom({0, 0, 0, 0, 0.99, 0.99, 0, 0});
    host("puzzledswap");
    advance(0);
    EXPECT_EQ(frames(4), (std::vector<int>{1, 2, 3, 4}));
    tap(piece("s1"));  // picked, then the scene is left
    leave();
    comeBack();
    advance(0);
    EXPECT_EQ(frames(4), (std::vector<int>{4, 3, 1, 2}));
    // If the pick of s1 had survived, the tap on s3 would have swapped those two and given 1, 3,
    // 4, 2.
    swapTiles(3, 4);  // a fresh pair, not a swap with the old pick
    EXPECT_EQ(frames(4), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(adverts(), 1);
}

}  // namespace
}  // namespace esc::test
