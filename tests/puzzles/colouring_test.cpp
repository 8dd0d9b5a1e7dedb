// puzzlec5, the colouring puzzle, played through taps on its real art.
#include <gtest/gtest.h>

#include "puzzle_host.h"

namespace esc::test {
namespace {

// The colour each region of the window is painted in when solved.
const int kColours[22] = {2, 2, 2, 1, 1, 1, 8, 6, 5, 8, 6, 5, 8, 6, 5, 8, 5, 8, 4, 4, 4, 4};

class Colouring : public ::testing::Test, public PuzzleHost {
protected:
    void SetUp() override {
        host("puzzlec5");
        advance(0);
    }
    void swatch(int k) { tap(piece("s" + std::to_string(k))); }
    void region(int j) { tap(piece("z" + std::to_string(j))); }
    int shows(int j) { return frameOf("z" + std::to_string(j)); }
    bool loaded() { return room->flag("diasee"); }
    void paintAllButLast() {
        for (int j = 1; j < 22; ++j) {
            swatch(kColours[j - 1]);
            region(j);
        }
    }
};

TEST_F(Colouring, OneLoadPaintsOneRegion) {
    swatch(3);
    EXPECT_TRUE(loaded());
    EXPECT_EQ(shows(1), 1) << "loading shows nothing";
    region(1);
    EXPECT_EQ(shows(1), 4);
    EXPECT_FALSE(loaded());
    region(2);
    EXPECT_EQ(shows(2), 1) << "no colour loaded";
}

// The ring stands on the loaded swatch until its colour is used; a pane
// pressed with nothing loaded makes every swatch glow for a moment.
TEST_F(Colouring, TheBrushShowsTheLoadedColourAndAPaneAsksForOne) {
    auto ringOn = [&]() -> int {  // the swatch the ring stands on; 0: put away
        Clip& ring = piece("brush");
        if (!ring.visible) return 0;
        for (int k = 1; k <= 9; ++k)
            if (Clip& s = piece("s" + std::to_string(k)); s.x == ring.x && s.y == ring.y) return k;
        return -1;
    };
    auto glowing = [&] {
        int n = 0;
        for (int k = 1; k <= 9; ++k) n += piece("s" + std::to_string(k)).glow.has_value();
        return n;
    };
    EXPECT_EQ(ringOn(), 0);
    swatch(3);
    EXPECT_EQ(ringOn(), 3);
    swatch(7);
    EXPECT_EQ(ringOn(), 7);
    region(1);
    EXPECT_EQ(ringOn(), 0);
    EXPECT_EQ(glowing(), 0) << "a pane that takes the colour asks for nothing";
    region(2);
    EXPECT_EQ(glowing(), 9);
    advance(300);
    region(2);  // asked again: the glow stays its full time from now
    advance(300);
    EXPECT_EQ(glowing(), 9);
    advance(200);
    EXPECT_EQ(glowing(), 0);
    EXPECT_EQ(shows(2), 1);
    region(2);
    swatch(5);
    EXPECT_EQ(glowing(), 0) << "the colour asked for has come";
    EXPECT_EQ(ringOn(), 5);
}

TEST_F(Colouring, TheLaterSwatchWinsAndRepaintingReplaces) {
    swatch(5);
    swatch(7);
    region(9);
    EXPECT_EQ(shows(9), 8);
    swatch(1);
    region(9);
    EXPECT_EQ(shows(9), 2);
}

TEST_F(Colouring, PaintedAsTheWindowWithPh18SolvesIt) {
    room->setFlag("ph18");
    paintAllButLast();
    EXPECT_EQ(adverts(), 0);
    swatch(kColours[21]);
    region(22);
    EXPECT_EQ(adverts(), 1) << "the advert comes at the solution";
    advance(299);
    EXPECT_FALSE(room->flag("opendiase"));
    advance(1);
    EXPECT_TRUE(room->flag("opendiase"));
    EXPECT_EQ(room->freefuns, std::vector<int>{2});
    EXPECT_EQ(scene(), "s20");
    swatch(9);
    region(1);
    EXPECT_EQ(shows(1), 3) << "solved: nothing reacts";
    EXPECT_FALSE(loaded());
    advance(1000);
    EXPECT_EQ(adverts(), 1);
}

TEST_F(Colouring, PaintedBeforePh18ThenAnyRegionPressedSolvesIt) {
    paintAllButLast();
    swatch(kColours[21]);
    region(22);
    advance(1000);
    EXPECT_FALSE(room->flag("opendiase"));
    room->setFlag("ph18");
    region(5);  // nothing loaded: unchanged, but the check runs
    EXPECT_EQ(adverts(), 1);
    advance(300);
    EXPECT_TRUE(room->flag("opendiase"));
}

// The room keeps the loaded flag across visits; the new puzzle's colour is
// none yet, so the first region pressed turns blank.
TEST_F(Colouring, AColourLoadedInAnEarlierVisitPaintsBlank) {
    swatch(2);
    region(1);
    swatch(6);
    leave();
    comeBack();
    advance(0);
    EXPECT_TRUE(loaded());
    EXPECT_EQ(shows(1), 1) << "the paint went with the old puzzle";
    swatch(4);
    swatch(4);
    leave();
    comeBack();
    advance(0);
    region(3);
    EXPECT_EQ(shows(3), 1);
    EXPECT_FALSE(loaded());
    swatch(4);
    region(3);
    EXPECT_EQ(shows(3), 5);
}

}  // namespace
}  // namespace esc::test
