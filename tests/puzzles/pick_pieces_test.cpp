// puzzlefmatch, pick the right pieces, played through taps on its real art.
#include <gtest/gtest.h>

#include "puzzle_host.h"
#include "puzzles/pick_pieces.h"

namespace esc::test {
namespace {

class PickPieces : public ::testing::Test, public PuzzleHost {
protected:
    void SetUp() override {
        host("puzzlefmatch");
        // Presses count only from 300 ms after the puzzle is built, so each test starts with it
        // armed.
        advance(300);
        match = dynamic_cast<puzzlefmatch*>(puzzle());
        ASSERT_NE(match, nullptr);
    }
    // The pieces sit one level down, inside "puz". The result is dereferenced unchecked, so a name
    // must exist in the art.
    Clip& p(const std::string& n) { return *puzzle()->child("puz")->child(n); }
    void press(const std::string& n) { tap(p(n)); }
    void pressAll(std::initializer_list<const char*> names) {
        for (const char* n : names) press(n);
    }
    // Families in the order s, v, l; a full solution is 4, 2 and 7.
    std::vector<int> counts() { return {match->counted(0), match->counted(1), match->counted(2)}; }
    // Frame 1 is unmarked, frame 2 marked.
    int mark(const std::string& n) { return p(n).currentFrame(); }
    puzzlefmatch* match = nullptr;
};

TEST_F(PickPieces, AllRightPiecesInAnyOrderSolveItAndTheOutcomeWaits200Ms) {
    room->setFlag("use5");
    // Twelve of the thirteen right pieces, with the families mixed; l4 is held back so that the
    // next press alone completes the set.
    pressAll({"l3", "s2", "v2", "l1", "s4", "l7", "l2", "s1", "l5", "v1", "l6", "s3"});
    EXPECT_EQ(counts(), (std::vector<int>{4, 2, 6}));
    EXPECT_FALSE(room->flag("openmatch"));
    press("l4");
    EXPECT_EQ(adverts(), 0) << "the advert comes with the outcome";
    advance(199);
    EXPECT_FALSE(room->flag("openmatch"));
    advance(1);
    EXPECT_TRUE(room->flag("openmatch"));
    EXPECT_EQ(scene(), "s43");
    EXPECT_EQ(adverts(), 1);
}

TEST_F(PickPieces, AWrongPieceSendsOnlyItsOwnFamilyBack) {
    room->setFlag("use5");
    pressAll({"s1", "s2", "v1", "l1", "l2"});
    press("l9");
    // The l count drops from 2 to 0 at once, while the marks of l1, l2 and the wrong l9 stay until
    // 300 ms have passed.
    EXPECT_EQ(counts(), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(mark("l9"), 2);
    EXPECT_EQ(mark("l1"), 2);
    advance(300);
    EXPECT_EQ(mark("l1"), 1);
    EXPECT_EQ(mark("l9"), 1);
    EXPECT_EQ(mark("s1"), 2) << "the other families keep their marks";
    press("l1");
    EXPECT_EQ(counts(), (std::vector<int>{2, 1, 1})) << "the family counts afresh";
}

TEST_F(PickPieces, ACountedPieceDoesNotReactAgainAlsoAfterAWrongPressElsewhere) {
    room->setFlag("use5");
    press("v1");
    // A wrong piece of family s, which must not make v1 countable again.
    press("s6");
    press("v1");
    EXPECT_EQ(counts(), (std::vector<int>{0, 1, 0}));
}

TEST_F(PickPieces, BeforeUse5EveryPressIsWrong) {
    // Both are right pieces, yet without use5 they are marked for a moment and never counted.
    pressAll({"s1", "s2"});
    EXPECT_EQ(counts(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(mark("s1"), 2);
    advance(300);
    EXPECT_EQ(mark("s1"), 1);
    EXPECT_EQ(mark("s2"), 1);
}

// The unmarking after a wrong press clears the family as it then stands: a
// right piece counted in between loses its mark but keeps its count.
TEST_F(PickPieces, ARightPiecePressedWithinTheUnmarkDelayKeepsItsCount) {
    room->setFlag("use5");
    press("s1");
    press("s5");
    advance(150);
    // The wrong s5 has already set the count to 0, so s1 counts again although its mark still
    // shows. The unmarking due 300 ms after s5 then clears that mark, not the count.
    press("s1");
    EXPECT_EQ(counts()[0], 1);
    advance(150);
    EXPECT_EQ(mark("s1"), 1);
    EXPECT_EQ(counts()[0], 1);
    press("s1");
    EXPECT_EQ(counts()[0], 1) << "still counted once, and still";
    // The other twelve pieces only: the solution depends on the kept count of s1.
    pressAll({"s2", "s3", "s4", "v1", "v2", "l1", "l2", "l3", "l4", "l5", "l6", "l7"});
    advance(200);
    EXPECT_TRUE(room->flag("openmatch"));
}

TEST_F(PickPieces, PressesBeforeTheArmingDoNothing) {
    // A fresh puzzle restarts the arming delay; match still refers to the one from SetUp, so this
    // test looks only at marks, which go through puzzle().
    host("puzzlefmatch");
    advance(299);
    press("s1");
    EXPECT_EQ(mark("s1"), 1);
}

// Once solved nothing reacts, wrong pieces of the other families included:
// they would otherwise re-arm their family and let it be solved a second time.
TEST_F(PickPieces, AfterTheSolutionNoPieceReactsAndTheOutcomeComesOnce) {
    room->setFlag("use5");
    pressAll({"s1", "s2", "s3", "s4", "l1", "l2", "l3", "l4", "l5", "l6", "l7", "v1", "v2"});
    // Pressed while the 200 ms outcome delay is still running, so the solved state must hold from
    // the last right piece on.
    press("s7");
    press("l8");
    EXPECT_EQ(mark("s7"), 1);
    // Families s and l again, the two just given a wrong press; v is left out because it would
    // still be complete.
    pressAll({"s1", "s2", "s3", "s4", "l1", "l2", "l3", "l4", "l5", "l6", "l7"});
    advance(1000);
    EXPECT_EQ(adverts(), 1);
    EXPECT_EQ(scene(), "s43");
}

}  // namespace
}  // namespace esc::test
