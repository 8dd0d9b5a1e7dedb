// Room 1 from the level select to the level-complete screen, through taps and
// drags on the real assets and the real shell: every step of the room's chain.
#include "room1_fixture.h"

namespace esc::test {
namespace {

class Room1Chain : public ::testing::Test, public RoomPlayer {
protected:
    void SetUp() override {
        loadTheGame(*this);
        checkLibrary();
        startShell("Mainclass");
    }

    Room1Hands hands{*this};
    level1* r() const { return hands.r(); }

    void back() { tap("room.back_btn"); }
    // Presses dial i of the row `dials` (prefix included: "room.bookcase.dials.g") turns[i] times.
    void turn(const std::string& dials, std::initializer_list<int> turns) {
        int dial = 1;
        for (int t : turns) {
            for (int i = 0; i < t; ++i) tap(dials + std::to_string(dial));
            ++dial;
        }
    }
    // Item k tried on the target at path.
    void use(int k, const std::string& target) {
        select(k);
        tap(target);
    }
};

TEST_F(Room1Chain, FromTheLevelSelectToTheLevelCompleteScreen) {
    ASSERT_NO_FATAL_FAILURE(startFromTitle(1));
    advance(190);
    ASSERT_NE(r(), nullptr);
    ASSERT_EQ(scene(), "pg1");
    EXPECT_NE(shell->tId[1], 0);

    // 1. Free finds: the knife, the remote, the coat's blue box, the parcel.
    taps({"room.hit2", "room.object6", "room.back_btn", "room.hit5", "room.object14", "room.back_btn",
          "room.backbutton", "room.hit7", "room.object12", "room.coat.bk1", "room.coat.dr2_mc", "room.coat.dr3_mc",
          "room.coat.dr4_mc", "room.coat.dr5_mc", "room.coat.object2"});
    back();
    EXPECT_EQ(r()->debugState()["slots"], nlohmann::json::parse("[[1,6],[2,14],[3,12],[4,2]]"));

    // 3. Item 2 examined: the knife opens it on the clock key; closed, it is gone. The knife on the gum.
    select(2);
    use(6, "room.panel1_mc..hit_mc");
    advance(900);
    taps({"room.panel1_mc..object4", "room.panel1_mc.close1"});
    EXPECT_EQ(slotOf(2), 0);
    tap("room.hit1");
    use(6, "room.plaque.gum");
    advance(200);
    EXPECT_TRUE(flag("ph13"));
    EXPECT_EQ(slotOf(6), 0);
    back();

    // 1-2. The trowel from the tulips digs up the seed; the cup hides egg 1; the seed brings egg 2.
    taps({"room.hit5", "room.flower_mc", "room.flower_mc.object8", "room.back_btn", "room.pre1_btn"});
    use(8, "room.sr_mc.hits");
    taps({"room.sr_mc.object9", "room.hit2", "room.draw_mc.cup_mc", "room.draw_mc.stone1", "room.back_btn",
          "room.back_btn1", "room.hit8"});
    use(9, "room.cage.hitg");
    advance(2100);
    tap("room.cage.stone2");
    back();
    // The cushion's key opens the chest on egg 3.
    taps({"room.pre1_btn", "room.hit1", "room.armchair.pillow", "room.armchair.object16", "room.back_btn",
          "room.back_btn1", "room.hit3"});
    use(16, "room.chest.hit_key");
    advance(600);
    tap("room.chest.stone3");
    EXPECT_EQ(r()->stonecount(), 3);
    back();

    // 4. The table's dials: the book.
    tap("room.hit4");
    advance(300);
    turn("room.table.puzzle1.s", {1, 1, 3});
    advance(100);
    tap("room.table.object7");
    back();

    // 5. The book opened; the bookcase takes it and gives the blue square.
    select(7);
    taps({"room.panel4_mc..book", "room.panel4_mc.close4", "room.hit6"});
    advance(0);  // the dials take presses from the next turn on
    turn("room.bookcase.dials.g", {1, 2, 2, 1});
    advance(600);
    tap("room.bookcase.object11");
    EXPECT_EQ(slotOf(7), 0);
    back();

    // 6. The clock key winds the clock; its hands at a quarter to three give the red circle.
    taps({"room.pre_btn", "room.hit3"});
    use(4, "room.winder.hit1");
    advance(300);
    EXPECT_TRUE(flag("last2"));
    hands.setClock(0, 180);
    EXPECT_TRUE(flag("ph10"));
    tap("room.clock.object5");
    back();

    // 7. The parcel unwrapped; the desk drawer takes it and gives the batteries.
    select(12);
    taps({"room.panel3_mc.nest_mc", "room.panel3_mc..nest1_mc", "room.panel3_mc..nest3_mc", "room.panel3_mc.close3",
          "room.backbutton", "room.pre1_btn", "room.hit3"});
    advance(0);
    turn("room.dra.dials.g", {3, 1, 3, 4});
    advance(600);
    tap("room.dra.object13");
    EXPECT_EQ(slotOf(12), 0);
    back();

    // 8. The remote made to work; closed, the old one is gone.
    select(14);
    taps({"room.panel5_mc..r1_mc", "room.panel5_mc..back_mc"});
    use(13, "room.panel5_mc..bat_mc");
    taps({"room.panel5_mc..r3_mc", "room.panel5_mc..remo_mc", "room.panel5_mc..object20", "room.panel5_mc.close5"});
    EXPECT_EQ(slotOf(14), 0);

    // 9. The television on; the safe's keypad, shown after that, opens on 1 5 9.
    taps({"room.back_btn1", "room.pre_btn", "room.hit4"});
    use(20, "room.tv.tv_mc");
    advance(300);
    taps({"room.back_btn", "room.backbutton", "room.pre1_btn", "room.hit4", "room.micro.l1", "room.micro.l5",
          "room.micro.l9"});
    advance(200);
    tap("room.micro.object15");
    back();

    // 10. The three eggs into the tray.
    tap("room.hit5");
    for (int j = 1; j <= 3; ++j) use(1, "room.tray.s" + std::to_string(j));
    advance(300);
    EXPECT_EQ(slotOf(1), 0);
    tap("room.tray.object18");
    back();

    // 11. The pillow's box takes the four tokens and gives the door key.
    taps({"room.back_btn1", "room.hit2", "room.pillow_mc", "room.pillow_mc.object3", "room.back_btn"});
    select(3);
    use(5, "room.panel2_mc..f1");
    use(18, "room.panel2_mc..f2");
    use(11, "room.panel2_mc..f3");
    use(15, "room.panel2_mc..f4");
    advance(300);
    taps({"room.panel2_mc..object19", "room.panel2_mc.close2"});
    EXPECT_EQ(r()->debugState()["slots"], nlohmann::json::parse("[[1,19]]"));

    // 12. The way out.
    taps({"room.pre_btn", "room.hit1"});
    use(19, "room.door.hit_key");
    EXPECT_FALSE(shown("room.back_btn"));
    advance(700);
    expectEscaped(1, 0);
}

}  // namespace
}  // namespace esc::test
