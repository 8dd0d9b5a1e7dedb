// Stepped animations whose room effects finish even when the player leaves
// the scene before the prop's last frame (the prop is thrown away with it).
#include "forms_room.h"

namespace esc::test {
namespace {

class Chains : public FormsFixture<FormsRoom> {
protected:
    void SetUp() override { start("forms_level"); }

    // Item 1 on the lid's target: the lid shows frame 2 behind the blocker.
    void openLid() {
        tap("room.hit1");
        take(1);
        take(2);
        useOn(1, 1);
        ASSERT_EQ(frameAt("room.lid"), 2);
        ASSERT_TRUE(blocked());
    }
    int lidSteps() { return room->counter("lidsteps"); }
};

struct LeaveCase {
    const char* name;
    int leaveAtMs;  // after the use; the lid's frames 3, 4, 5 come at 300, 600, 900
};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeftMidway : public Chains, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeftMidway, TheRoomFinishesTheChainAndTheSceneShowsItsEnd) {
    ASSERT_NO_FATAL_FAILURE(openLid());
    advance(GetParam().leaveAtMs);
    goTo("s2");  // a move made by the room, not by a press: the blocker is still up
    ASSERT_EQ(room->at("lid"), nullptr);
    advance(1000);
    EXPECT_TRUE(flag("lidopen"));
    EXPECT_FALSE(blocked());
    EXPECT_EQ(lidSteps(), 4) << "every frame of the chain made its room effect exactly once";

    goTo("bg1");
    tap("room.hit1");
    EXPECT_EQ(frameAt("room.lid"), 5);
    take(4);
    EXPECT_EQ(slotOf(4), 2);
}

INSTANTIATE_TEST_SUITE_P(Chains, LeftMidway,
                         ::testing::Values(LeaveCase{"OnFrame2", 0}, LeaveCase{"RightAfterTheStepTo3", 300},
                                           LeaveCase{"OnFrame3", 450}, LeaveCase{"OnFrame4", 600},
                                           LeaveCase{"JustBeforeTheEnd", 899}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Chains, AChainWatchedToItsEndRunsEachFrameOnce) {
    ASSERT_NO_FATAL_FAILURE(openLid());
    for (int f : {3, 4, 5}) {
        advance(300);
        EXPECT_EQ(frameAt("room.lid"), f);
    }
    advance(1000);
    EXPECT_EQ(lidSteps(), 4);
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(shown("room.lid.object4"));
}

TEST_F(Chains, LeavingAndComingBackMidwayDoesNotRunTheRestTwice) {
    ASSERT_NO_FATAL_FAILURE(openLid());
    advance(300);
    goTo("s2");
    goTo("s1");  // a fresh lid, rebuilt from the flags: the lid is not open yet
    advance(2000);
    EXPECT_EQ(lidSteps(), 4);
    EXPECT_TRUE(flag("lidopen"));
}

TEST_F(Chains, AListOfFramesIsSteppedInItsOrderAndItsSceneMoveHappensWithoutTheProp) {
    ASSERT_NO_FATAL_FAILURE(openLid());
    advance(1000);
    goTo("s2");
    useOn(2, 5);
    EXPECT_EQ(frameAt("room.stove"), 3);
    advance(200);
    EXPECT_EQ(frameAt("room.stove"), 5);
    advance(200);
    EXPECT_EQ(frameAt("room.stove"), 6);
    EXPECT_TRUE(flag("burnt"));
    advance(300);
    EXPECT_EQ(scene(), "s3");

    // Left on its first frame, the stove still burns out and the room moves on.
    goTo("bg1");
    room->setFlag("burnt", false);
    room->setFlag("flames", false);
    tap("room.hit2");
    room->toFrame("stove", 3);
    room->block(true);
    advance(100);
    goTo("s1");
    advance(600);
    EXPECT_TRUE(flag("flames"));
    EXPECT_TRUE(flag("burnt"));
    EXPECT_FALSE(blocked());
    EXPECT_EQ(scene(), "s3");
}

TEST_F(Chains, NothingOfAChainRunsOnceTheRoomIsGone) {
    ASSERT_NO_FATAL_FAILURE(openLid());
    auto old = roomHold;
    shell->gotoAndStop("levelpage");  // the player leaves the level: the room goes with its screen
    advance(2000);
    EXPECT_EQ(old->counter("lidsteps"), 1);
    EXPECT_FALSE(old->flag("lidopen"));
}

}  // namespace
}  // namespace esc::test
