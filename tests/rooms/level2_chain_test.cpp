// Room 2 from the level select to the level-complete screen, through taps on
// the real assets and the real shell: every step of the room's chain in turn.
#include "room2_fixture.h"

namespace esc::test {
namespace {

class Room2Chain : public ::testing::Test, public RoomPlayer {
protected:
    void SetUp() override {
        loadTheGame(*this);
        checkLibrary();
        startShell("Mainclass");
    }

    // The room the level select put in place.
    Room* room() const { return dynamic_cast<Room*>(playedRoom()); }
};

TEST_F(Room2Chain, FromTheLevelSelectToTheLevelCompleteScreen) {
    ASSERT_NO_FATAL_FAILURE(startFromTitle(2));
    ASSERT_NE(room(), nullptr);
    const int t0 = shell->timeCount[2];

    // 1. The main scene, the clock running, nothing held.
    EXPECT_EQ(scene(), "bg1");
    EXPECT_NE(shell->tId[2], 0);
    EXPECT_EQ(room()->inv().pos[1].free, 0);

    // 2. The mechanism's three buttons, then its drawer: the key.
    taps({"room.hit11", "room.handle.press1", "room.handle.press2", "room.handle.press3"});
    EXPECT_TRUE(flag("ph1") && flag("ph2") && flag("ph3"));
    EXPECT_EQ(frameAt("room.handle"), 4);
    tap("room.handle.press4");
    EXPECT_EQ(scene(), "s2");
    take(1);
    EXPECT_EQ(slotOf(1), 1);

    // 3. The desk: the box and the green card.
    taps({"room.backbtn", "room.backbtn"});
    ASSERT_EQ(scene(), "bg1");
    tap("room.hit2");
    take(2);
    take(14);

    // 4. The key opens the box in the panel of item 2; closing it after taking item 3 uses item 2 up.
    examine(2);
    useOn(1, 1);
    advance(900);
    take(3);
    closePanel(1);
    EXPECT_EQ(slotOf(2), 0);
    EXPECT_EQ(slotOf(3), 2);

    // 5. The red card shows the rose cup's order.
    examine(3);
    tap("room.panel2_mc.card.clue1");
    closePanel(2);
    taps({"room.backbtn", "room.hit3", "room.hita1"});
    ASSERT_EQ(scene(), "s5");
    advance(0);
    taps({"room.rosecup.puzzlefswap.s1", "room.rosecup.puzzlefswap.s2", "room.rosecup.puzzlefswap.s3",
          "room.rosecup.puzzlefswap.s4"});
    advance(300);
    EXPECT_TRUE(flag("openrose"));
    EXPECT_EQ(slotOf(3), 0);
    EXPECT_EQ(frameAt("room.rosecup"), 2);
    take(4);

    // 6. The little box of item 4 holds the screwdriver.
    examine(4);
    tap("room.panel3_mc..brbox");
    take(5);
    closePanel(3);
    EXPECT_EQ(slotOf(4), 0);

    // 7. The mirror's four screws.
    taps({"room.backbtn", "room.backbtn", "room.hit4", "room.hita2"});
    ASSERT_EQ(scene(), "s6");
    for (int k = 2; k <= 5; ++k) {
        useOn(5, k);
        advance(600);
    }
    advance(300);
    EXPECT_EQ(frameAt("room.mirrorframe"), 2);
    EXPECT_EQ(slotOf(5), 0);
    take(6);

    // 8. The green card, then the knob on the tile door and its sixteen tiles.
    examine(14);
    tap("room.panel7_mc.card.fll");
    closePanel(7);
    taps({"room.backbtn", "room.backbtn", "room.hit6", "room.hita4"});
    ASSERT_EQ(scene(), "s43");
    useOn(6, 6);
    EXPECT_EQ(frameAt("room.puzzswap"), 2);
    advance(0);
    sortTiles("room.puzzswap.puzzleswap", 16);
    advance(300);
    EXPECT_TRUE(flag("opennature"));
    EXPECT_EQ(slotOf(14), 0);
    take(7);

    // 9. The silver key opens the chest.
    taps({"room.backbtn", "room.backbtn", "room.hit7", "room.hita5"});
    ASSERT_EQ(scene(), "s8");
    useOn(7, 7);
    advance(900);
    EXPECT_EQ(scene(), "s9");
    EXPECT_FALSE(shown("room.stop_mc"));
    EXPECT_FALSE(shown("room.hita5"));  // the lock is gone with the chest open
    take(8);

    // 10. The orange card and the flower cup.
    examine(8);
    tap("room.panel4_mc.card.clues");
    closePanel(4);
    taps({"room.backbtn", "room.hit8", "room.hita6"});
    ASSERT_EQ(scene(), "s11");
    advance(0);
    taps({"room.happycup.puzzlef1swap.s1", "room.happycup.puzzlef1swap.s4", "room.happycup.puzzlef1swap.s3",
          "room.happycup.puzzlef1swap.s4"});
    advance(300);
    EXPECT_TRUE(flag("openflower"));
    EXPECT_EQ(slotOf(8), 0);
    take(9);

    // 11. The blue card and the urn's fifteen dials.
    examine(9);
    tap("room.panel5_mc.card.happy");
    closePanel(5);
    taps({"room.backbtn", "room.backbtn", "room.hit9", "room.hita7"});
    ASSERT_EQ(scene(), "s12");
    advance(300);
    const std::string urn = "room.cluesscup.puzzlef2";
    turn(urn, 2, 1);
    turn(urn, 3, 2);
    turn(urn, 4, 2);
    turn(urn, 5, 3);
    advance(300);
    EXPECT_TRUE(flag("openhappy"));
    EXPECT_EQ(slotOf(9), 0);
    take(10);

    // 12. The gold key opens the cupboard; the main scene shows it open.
    taps({"room.backbtn", "room.backbtn", "room.hit10"});
    useOn(10, 8);
    advance(900);
    EXPECT_EQ(scene(), "bg1");
    EXPECT_FALSE(shown("room.hit10"));
    EXPECT_FALSE(shown("room.stop_mc"));

    // 13. Its shelves: the bulb and the colour box.
    tap("room.alamary.zoomdr");
    ASSERT_EQ(scene(), "s18");
    take(11);
    take(12);

    // 14. The bulb lights the lamp.
    taps({"room.backbtn", "room.hit4", "room.hita3"});
    useOn(11, 10);
    advance(900);
    EXPECT_EQ(scene(), "s17");
    EXPECT_EQ(frameAt("room.books"), 2);

    // 15. The colour box, by the books' colours.
    examine(12);
    tap("room.panel6_mc.colorbox.numm");
    advance(300);
    const std::string box = "room.panel6_mc.colorbox.puzzlef3";
    turn(box, 1, 3);
    turn(box, 2, 2);
    turn(box, 3, 1);
    advance(300);
    EXPECT_TRUE(flag("opencolors"));
    EXPECT_EQ(frameAt("room.panel6_mc.colorbox"), 3);
    take(13);
    closePanel(6);
    EXPECT_EQ(slotOf(12), 0);

    // 16. The door at the back of the cupboard.
    tap("room.backbtn");
    advance(0);  // the main scene's start
    taps({"room.alamary.zoomdr1", "room.hitae"});
    ASSERT_EQ(scene(), "s19");
    const int ads = fakes.ads.interstitials;
    useOn(13, 9);
    EXPECT_EQ(fakes.ads.interstitials, ads + 1);
    advance(1199);
    EXPECT_EQ(scene(), "s19");
    advance(1);
    EXPECT_EQ(scene(), "s20");
    EXPECT_TRUE(shown("room.stop_mc"));  // nothing more to press on the way out
    EXPECT_FALSE(shown("room.hitae"));
    EXPECT_FALSE(shown("room.backbtn"));
    EXPECT_FALSE(shown("options"));
    EXPECT_EQ(shell->gameScore[2], 0) << "the open door is seen before the score";
    advance(RoomBase::kExitShowMs);
    EXPECT_EQ(shell->tId[2], 0);
    const int seconds = shell->timeCount[2];
    EXPECT_GT(seconds, t0);
    EXPECT_EQ(shell->gameScore[2], int(50000.0 / seconds * 100.0));
    const auto& doc = fakes.storage.docs.at("Zedaz");
    EXPECT_EQ(doc.at("gameScore2").get<double>(), shell->gameScore[2]);
    EXPECT_EQ(doc.at("timeCount2").get<double>(), seconds);
    advance(399);
    EXPECT_NE(*shell->currentLabel(), "escapepage");
    advance(1);
    EXPECT_EQ(*shell->currentLabel(), "escapepage");
    EXPECT_EQ(at("levelscore_txt").text, std::to_string(shell->gameScore[2]));
}

}  // namespace
}  // namespace esc::test
