// puzzlefl, the rotate-three puzzle, played through taps on its real art.
#include <gtest/gtest.h>

#include "puzzle_host.h"
#include "puzzles/puzzle.h"

namespace esc::test {
namespace {

class RotateThree : public ::testing::Test, public PuzzleHost {
protected:
    void SetUp() override {
        host("puzzlefl");
        advance(0);
    }
    std::vector<int> frames() {
        std::vector<int> f;
        for (int i = 1; i <= 9; ++i) f.push_back(frameOf("s" + std::to_string(i)));
        return f;
    }
    void press(int i) { tap(piece("s" + std::to_string(i))); }
};

TEST_F(RotateThree, StartsWithEachRowOneTurnAway) {
    EXPECT_EQ(frames(), (std::vector<int>{4, 2, 3, 7, 5, 6, 10, 8, 9}));
}

// a, b, c become b, c, a whichever piece of the row is pressed; other rows stay.
TEST_F(RotateThree, AnyPieceOfARowTurnsTheWholeRow) {
    const struct { int pressed; std::vector<int> after; } cases[] = {
        {1, {2, 3, 4, 7, 5, 6, 10, 8, 9}},
        {2, {2, 3, 4, 7, 5, 6, 10, 8, 9}},
        {3, {2, 3, 4, 7, 5, 6, 10, 8, 9}},
        {5, {4, 2, 3, 5, 6, 7, 10, 8, 9}},
        {7, {4, 2, 3, 7, 5, 6, 8, 9, 10}},
    };
    for (auto& c : cases) {
        leave();
        comeBack();
        advance(0);
        press(c.pressed);
        EXPECT_EQ(frames(), c.after) << "pressed s" << c.pressed;
    }
}

TEST_F(RotateThree, ThreeTurnsBringARowBack) {
    press(4);
    press(6);
    press(5);
    EXPECT_EQ(frames(), (std::vector<int>{4, 2, 3, 7, 5, 6, 10, 8, 9}));
}

TEST_F(RotateThree, OnePressPerRowSolvesItAtOnceOncePh4IsSet) {
    room->setFlag("ph4");
    press(1);
    press(6);
    EXPECT_EQ(adverts(), 0);
    press(8);
    // at once, without waiting
    EXPECT_TRUE(room->flag("openflower"));
    EXPECT_EQ(room->freefuns, std::vector<int>{1});
    EXPECT_EQ(scene(), "s6");
    EXPECT_EQ(adverts(), 1);
    press(1);
    EXPECT_EQ(frames()[0], 2) << "solved pieces are still";
    advance(1000);
    EXPECT_EQ(adverts(), 1);
    EXPECT_EQ(room->freefuns.size(), 1u);
}

TEST_F(RotateThree, InPlaceWithoutPh4ThenARowTurnedAwayAndBackSolvesIt) {
    press(1);
    press(4);
    press(7);
    EXPECT_FALSE(room->flag("openflower"));
    room->setFlag("ph4");
    press(2);
    press(3);
    EXPECT_FALSE(room->flag("openflower"));
    press(1);
    EXPECT_TRUE(room->flag("openflower"));
}

// Before the card is read the rows turn but draw dimmed, with the note beside
// the puzzle shown; reading the card while the puzzle is on view brightens it
// within a quarter second, and the same turns then solve it.
TEST_F(RotateThree, WaitsDimmedForPh4AndBrightensWhileOnView) {
    auto note = Clip::make(ctx, "puzzlefl_waiting");
    holderClip->addChild(note);
    leave();
    comeBack();
    advance(0);
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(piece("s" + std::to_string(i)).alpha, Puzzle::kWaitingAlpha) << i;
    EXPECT_TRUE(note->visible);
    press(1);
    EXPECT_EQ(frameOf("s1"), 2) << "a waiting puzzle still turns";
    room->setFlag("ph4");
    advance(250);
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(piece("s" + std::to_string(i)).alpha, 1) << i;
    EXPECT_FALSE(note->visible);
    press(4);
    press(7);
    EXPECT_TRUE(room->flag("openflower"));
}

}  // namespace
}  // namespace esc::test
