// Room 3 from the level select to the level-complete screen, through taps on
// the real assets and the real shell: every step of the room's chain in turn.
#include "puzzles/colouring.h"
#include "room3_fixture.h"

namespace esc::test {
namespace {

class Room3Chain : public ::testing::Test, public Room3Moves<RoomPlayer> {
protected:
    void SetUp() override {
        loadTheGame(*this);
        checkLibrary();
        startShell("Mainclass");
    }
    Room* room() const { return dynamic_cast<Room*>(playedRoom()); }

    // Sets the dials of the lock at `puzzle` from their first state to `states`.
    void setDials(const std::string& puzzle, std::initializer_list<int> states) {
        int i = 1;
        for (int s : states) {
            for (int t = 1; t < s; ++t) tap(puzzle + ".z" + std::to_string(i));
            ++i;
        }
    }
};

TEST_F(Room3Chain, FromTheLevelSelectToTheLevelCompleteScreen) {
    ASSERT_NO_FATAL_FAILURE(startFromTitle(3));
    ASSERT_NE(room(), nullptr);
    const int t0 = shell->timeCount[3];

    // 1. The main scene, clock 3 running, nothing held.
    EXPECT_EQ(scene(), "bg1");
    EXPECT_NE(shell->tId[3], 0);
    EXPECT_EQ(takenSlots(), 0);

    // 2-3. The four boxes; each gives a piece, and the boxes leave.
    tap("room.hit1");
    ASSERT_EQ(scene(), "s1");
    for (int n = 1; n <= 4; ++n) take(n);
    for (int n = 1; n <= 4; ++n) openBoxAndTakePiece(n);
    EXPECT_TRUE(flag("ggvar"));
    EXPECT_EQ(inSlot(1), 5);
    EXPECT_EQ(takenSlots(), 1);

    // 4-5. The pieces into the frame, then the sixteen tiles.
    taps({"room.backbtn", "room.hit3", "room.hita1"});
    ASSERT_EQ(scene(), "s3");
    for (int i = 0; i < 4; ++i) useOn(5, 1);
    EXPECT_EQ(frameAt("room.puzclick"), 5);
    EXPECT_EQ(slotOf(5), 0);
    advance(0);
    sortTiles("room.puzclick.puzzlec1swap", 16);
    advance(300);
    EXPECT_TRUE(flag("openswap"));
    EXPECT_EQ(scene(), "s4");
    take(6);

    // 6. The card, then the key cupboard's shapes.
    examine(6);
    tap("room.panel5_mc..puzclue");
    closePanel(5);
    taps({"room.backbtn", "room.hit4", "room.hita2"});
    ASSERT_EQ(scene(), "s24");
    advance(300);
    setDials("room.puzzlec1", {1, 2, 3, 4});
    advance(300);
    EXPECT_EQ(scene(), "s5");
    EXPECT_EQ(slotOf(6), 0);
    take(7);
    take(8);

    // 7. The clock.
    taps({"room.backbtn", "room.hit5", "room.clocker.clock1"});
    useOn(7, 2);
    EXPECT_TRUE(blocked());
    advance(1199);
    EXPECT_EQ(frameAt("room.clocker"), 6);
    advance(1);
    EXPECT_EQ(frameAt("room.clocker"), 7);
    EXPECT_FALSE(blocked());
    take(9);

    // 8-9. The hollow sticks, and the plan made whole.
    examine(8);
    taps({"room.panel6_mc..cluestick", "room.panel6_mc..object10"});
    closePanel(6);
    examine(9);
    taps({"room.panel7_mc..astick", "room.panel7_mc..object11"});
    closePanel(7);
    EXPECT_EQ(slotOf(8), 0);
    EXPECT_EQ(slotOf(9), 0);
    examine(10);
    select(11);
    tap("room.panel8_mc.hitobj3");
    EXPECT_TRUE(flag("use3"));
    closePanel(8);
    EXPECT_EQ(frameAt("room.inventory.obj10"), 2);

    // 10-11. The ten sticks, and the stick frame.
    takeTheTenSticks();
    EXPECT_TRUE(flag("gmvar"));
    EXPECT_EQ(numberText(17, "stic_txt"), "10");
    goTo("bg1");
    taps({"room.hit14", "room.hita3"});
    ASSERT_EQ(scene(), "s15");
    for (int k = 5; k <= 14; ++k) useOn(17, k);
    EXPECT_EQ(scene(), "s16");
    EXPECT_EQ(slotOf(17), 0);
    EXPECT_EQ(slotOf(10), 0);
    take(12);

    // 12-13. The page, and the green book.
    taps({"room.backbtn", "room.hit19"});
    ASSERT_EQ(scene(), "s17");
    take(13);
    examine(12);
    taps({"room.panel9_mc..books", "room.panel9_mc..books1"});
    select(13);
    tap("room.panel9_mc..hitobj4");
    advance(300);
    EXPECT_EQ(frameAt("room.panel9_mc.greenbook"), 5);
    closePanel(9);
    EXPECT_EQ(frameAt("room.inventory.obj12"), 5);

    // 14. The number cups.
    tap("room.hita6");
    advance(300);
    setDials("room.puzzlec2", {6, 3, 5, 2});
    advance(300);
    EXPECT_EQ(scene(), "s17");
    EXPECT_EQ(slotOf(12), 0);
    take(14);

    // 15. The number box.
    examine(14);
    tap("room.panel10_mc..numm");
    advance(300);
    setDials("room.panel10_mc..puzzlec3", {2, 3, 4, 5, 6, 7});
    advance(300);
    EXPECT_EQ(frameAt("room.panel10_mc.boxxx"), 3);
    tap("room.panel10_mc..object15");
    closePanel(10);
    EXPECT_EQ(slotOf(14), 0);

    // 16. The window card and the coloured window.
    examine(15);
    tap("room.panel11_mc..diase");
    closePanel(11);
    taps({"room.backbtn", "room.hit16", "room.hita5"});
    ASSERT_EQ(scene(), "s19");
    advance(0);
    int region = 1;
    for (int frame : puzzlec5::kTarget) {
        tap("room.puzzlec5.s" + std::to_string(frame - 1));
        tap("room.puzzlec5.z" + std::to_string(region++));
    }
    advance(300);
    EXPECT_EQ(scene(), "s20");
    EXPECT_EQ(slotOf(15), 0);
    take(16);

    // 17. The lamp, and the clue it lights.
    taps({"room.backbtn", "room.hit17"});
    useOn(16, 22);
    tap("room.zoomlite.switch1");
    EXPECT_TRUE(blocked());
    advance(300);
    EXPECT_FALSE(blocked());
    tap("room.zoomlite.keycluee");
    EXPECT_EQ(scene(), "s27");
    tap("room.backbtn");
    EXPECT_EQ(scene(), "s21");

    // 18. The door, and the way out.
    taps({"room.backbtn", "room.hit18", "room.hita4"});
    ASSERT_EQ(scene(), "s22");
    advance(300);
    setDials("room.puzzlec4", {9, 6, 5, 7});
    advance(299);
    EXPECT_EQ(scene(), "s22");
    advance(1);
    EXPECT_EQ(scene(), "s23");
    EXPECT_TRUE(blocked());
    expectEscaped(3, t0);
}

}  // namespace
}  // namespace esc::test
