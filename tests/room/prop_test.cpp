// The prop toolkit: frame actions, stepped animations and wiring to the room.
#include "test_room.h"

namespace esc::test {
namespace {

using Props = RoomFixture;

TEST_F(Props, APropIsRebuiltFromTheFlagsAndItsItemStaysTaken) {
    tap("room.hit1");
    tap("room.chest.lid");
    EXPECT_TRUE(room->flag("ph1"));
    EXPECT_EQ(room->at("chest")->currentFrame(), 2);
    tap("room.chest.object16");
    EXPECT_EQ(inSlot(1), 16);

    tap("room.backbtn");
    EXPECT_EQ(room->at("chest"), nullptr);  // the scene's props go with it
    tap("room.hit3");
    EXPECT_EQ(room->at("chest")->currentFrame(), 2);
    EXPECT_FALSE(shown("room.chest.object16"));
    tap("room.backbtn");
    tap("room.hit2");
    EXPECT_FALSE(shown("room.object16"));  // the same item drawn in another scene
    EXPECT_EQ(takenSlots(), 1);
}

TEST_F(Props, AStepDueAfterThePropWasMovedOnDoesNotMoveItBack) {
    pickUp({1});
    showBg();
    tap("room.hit1");
    tap("room.hita1");
    tap("room.inventory.obj1");
    tap("room.hitobj1");
    Clip* box = room->at("box");
    ASSERT_EQ(box->currentFrame(), 2);
    room->toFrame("box", 4);  // as a scene restore would
    for (int ms : {300, 300, 300}) {
        advance(ms);
        EXPECT_EQ(box->currentFrame(), 4);
    }
    EXPECT_FALSE(shown("room.stop_mc"));
}

}  // namespace
}  // namespace esc::test
