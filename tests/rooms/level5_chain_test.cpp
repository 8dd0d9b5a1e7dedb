// Room 5 from the level select to the level-complete screen, through taps on
// the real assets and the real shell: the fourteen steps of the room's chain
// in turn.
#include "room5_fixture.h"

namespace esc::test {
namespace {

class Room5Chain : public ::testing::Test, public RoomPlayer, public Room5Moves {
protected:
    void SetUp() override {
        loadTheGame(*this);
        checkLibrary();
        startShell("Mainclass");
    }
    RoomPlayer& player() override { return *this; }
    RoomBase* room() const { return playedRoom(); }
};

TEST_F(Room5Chain, FromTheLevelSelectToTheLevelCompleteScreen) {
    ASSERT_NO_FATAL_FAILURE(startFromTitle(5));
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(scene(), "bg1");
    EXPECT_NE(shell->tId[5], 0);
    const int t0 = shell->timeCount[5];

    // 1. The picture's four tiles, whatever order they start in.
    tap("room.hit1");
    advance(300);
    sortTiles("room.frameswap.puzzledswap", 4);
    advance(299);
    EXPECT_FALSE(flag("openswap"));
    advance(1);
    EXPECT_TRUE(flag("openswap"));
    EXPECT_EQ(frameAt("room.frameswap"), 2);

    // 2. Its five digits open the button cupboard; the four buttons.
    tap("room.backbtn");
    tap("room.hit2");
    tap("room.hita");
    advance(300);
    dial("room.puzzlee1", {4, 5, 7, 2, 3});
    advance(300);
    EXPECT_TRUE(flag("opennumber"));
    EXPECT_EQ(scene(), "s2");
    for (int k = 3; k <= 6; ++k) tap("room.ballcupboard.button" + std::to_string(k));
    EXPECT_TRUE(flag("ggvar"));

    // 3. The bells hung; 4. rung.
    tap("room.backbtn");
    taps({"room.hit3", "room.hita5"});
    for (int t = 5; t <= 8; ++t) useOn(3, t);
    EXPECT_EQ(slotOf(3), 0);
    advance(300);
    fakes.sound.effects.clear();
    tap("room.dingbell.bally");
    advance(1700);
    EXPECT_EQ(fakes.sound.effects, (std::vector<std::string>{"bell3", "bell4", "bell1", "bell2"}));
    EXPECT_FALSE(blocked());

    // 5. The cup, by the bells' digits in their order: the crank and the paper.
    taps({"room.backbtn", "room.backbtn", "room.hit4", "room.hita1"});
    advance(300);
    dial("room.puzzlee2", {5, 8, 2, 6});
    advance(300);
    EXPECT_EQ(scene(), "s6");
    take(1);
    take(9);

    // 6. The paper unfolded.
    examine(9);
    tap("room.panel3_mc.clue.clpaper");
    closePanel(3);
    EXPECT_EQ(frameAt("room.inventory.obj9"), 2);

    // 7. The crank winds out the table's drawer.
    taps({"room.backbtn", "room.hit5"});
    useOn(1, 1);
    EXPECT_TRUE(blocked());
    advance(1200);
    EXPECT_FALSE(blocked());
    take(2);

    // 8. The black box: its twelve shapes, its key; the box is used up.
    examine(2);
    tap("room.panel1_mc.brbox.blackbox");
    advance(300);
    dial("room.panel1_mc.brbox.puzzlee4", {1, 0, 2, 3, 3, 1, 3, 0, 0, 3, 2, 2});
    advance(300);
    EXPECT_TRUE(flag("openarrow"));
    EXPECT_EQ(slotOf(9), 0);
    take(6);
    closePanel(1);
    EXPECT_EQ(slotOf(2), 0);

    // 9. The chest: the gear and the battery.
    taps({"room.backbtn", "room.hit6"});
    useOn(6, 2);
    advance(1500);
    EXPECT_FALSE(blocked());
    take(4);
    take(5);

    // 10. The book on the armchair; 11. the battery in its hollow.
    taps({"room.backbtn", "room.hit7"});
    take(7);
    examine(7);
    tap("room.panel2_mc.books.books");
    useOn(5, 3);
    EXPECT_TRUE(flag("use3"));
    closePanel(2);
    EXPECT_EQ(frameAt("room.inventory.obj7"), 3);

    // 12. The gear starts the machine; the maze.
    taps({"room.backbtn", "room.hit8", "room.hitap"});
    useOn(4, 9);
    advance(300);
    runTheMaze();
    advance(800);
    EXPECT_TRUE(flag("openenter"));
    EXPECT_EQ(slotOf(7), 0);

    // 13. The machine's code opens the key cupboard.
    taps({"room.backbtn", "room.hit9", "room.hita2"});
    advance(300);
    dial("room.puzzlee3", {5, 8, 7, 6});
    advance(300);
    EXPECT_EQ(scene(), "s16");
    take(8);

    // 14. The door: 1.2 s of the lock, then the door, scored and saved at once.
    taps({"room.backbtn", "room.hit10", "room.hita3"});
    const int ads = adverts();
    useOn(8, 4);
    EXPECT_EQ(adverts(), ads + 1);
    advance(1199);
    EXPECT_EQ(scene(), "s18");
    advance(1);
    EXPECT_EQ(scene(), "s19");
    expectEscaped(5, t0);
}

}  // namespace
}  // namespace esc::test
