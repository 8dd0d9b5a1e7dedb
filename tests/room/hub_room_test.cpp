// A room of the shared interface without a back stack (the hub form): pick-up,
// selection, a use that a prop decides, and the exit, all on RoomBase.
#include "forms_room.h"

namespace esc::test {
namespace {

class HubRoom : public FormsFixture<FormsHub> {
protected:
    void SetUp() override { start("forms_hub_level"); }
    void toCloseUp() {
        tap("room.hit1");
        ASSERT_EQ(scene(), "s1");
        take(1);
        take(2);
    }
};

TEST_F(HubRoom, PlaysFromThePageToTheExit) {
    EXPECT_EQ(scene(), "pg1");
    ASSERT_NO_FATAL_FAILURE(toCloseUp());
    EXPECT_EQ(slotOf(1), 1);
    EXPECT_EQ(slotOf(2), 2);

    select(2);
    EXPECT_TRUE(flag("h2"));
    EXPECT_TRUE(obj(2).glow.has_value());
    tap("room.door.hitobj1");  // the wrong item: the selection goes, the item stays
    EXPECT_EQ(frameAt("room.door"), 1);
    EXPECT_EQ(room->selected(), 0);
    EXPECT_FALSE(obj(2).glow.has_value());
    EXPECT_EQ(slotOf(2), 2);

    select(1);
    EXPECT_FALSE(flag("h2"));
    tap("room.door.hitobj1");
    EXPECT_EQ(frameAt("room.door"), 2);
    EXPECT_EQ(slotOf(1), 0);
    EXPECT_EQ(slotOf(2), 1) << "the items behind move up";
    EXPECT_EQ(room->counter("seenOpening"), 1) << "the second handler runs after the first";
    EXPECT_EQ(room->counter("seenShut"), 1);

    advance(300);
    EXPECT_FALSE(shell->options()->visible);
    EXPECT_EQ(shell->tId[kTestLevel], 0) << "scored: the clock stopped";
    advance(400);
    EXPECT_EQ(*shell->currentLabel(), "escapepage");
    EXPECT_TRUE(room->debugState()["backArray"].empty());
}

TEST_F(HubRoom, TheExitFollowsEvenWhenThePlayerIsBackOnThePage) {
    ASSERT_NO_FATAL_FAILURE(toCloseUp());
    select(1);
    tap("room.door.hitobj1");
    goTo("pg1");  // the door goes with its close-up
    advance(700);
    EXPECT_EQ(*shell->currentLabel(), "escapepage");
}

TEST_F(HubRoom, ThePageShownAgainStartsNothingTwice) {
    ASSERT_NO_FATAL_FAILURE(toCloseUp());
    int clockId = shell->tId[kTestLevel];
    tap("room.back_btn");
    EXPECT_EQ(scene(), "pg1");
    EXPECT_EQ(shell->tId[kTestLevel], clockId);
    EXPECT_EQ(slotOf(1), 1) << "the band keeps what was taken";
}

}  // namespace
}  // namespace esc::test
