// Room 4 from the level select to the level-complete screen, through taps on
// the real assets and the real shell: all eighteen steps of its chain in turn.
#include "room4_fixture.h"

namespace esc::test {
namespace {

class Room4Chain : public ::testing::Test, public Room4Moves<RoomPlayer> {
protected:
    void SetUp() override {
        loadTheGame(*this);
        checkLibrary();
        startShell("Mainclass");
    }
    RoomBase* room() const { return playedRoom(); }
};

TEST_F(Room4Chain, FromTheLevelSelectToTheLevelCompleteScreen) {
    ASSERT_NO_FATAL_FAILURE(startFromTitle(4));
    ASSERT_NE(room(), nullptr);
    const int t0 = shell->timeCount[4];
    EXPECT_EQ(scene(), "bg1");
    EXPECT_NE(shell->tId[4], 0);

    // 1. The alarm clock: two buttons, one item counting them.
    taps({"room.hit1", "room.clock1.alaram"});
    EXPECT_TRUE(blocked());
    advance(300);
    EXPECT_FALSE(blocked());
    taps({"room.clock1.button1", "room.clock1.button2"});
    EXPECT_EQ(slotOf(1), 1);
    EXPECT_EQ(obj(1).child("butt_txt")->text, "2");
    EXPECT_TRUE(flag("ggvar"));

    // 2. The buttons in the meter's sockets; the timing game, won.
    taps({"room.backbtn", "room.hit2"});
    useOn(1, 1);
    useOn(1, 2);
    EXPECT_EQ(slotOf(1), 0);
    advance(300);
    ASSERT_EQ(frameAt("room.meter"), 2);
    ASSERT_NO_FATAL_FAILURE(winTheMeter());
    EXPECT_TRUE(flag("count3"));
    EXPECT_EQ(frameAt("room.meter"), 3);

    // 3. The loose book, the lock behind it, the key.
    taps({"room.backbtn", "room.hit3", "room.bookstall.book1", "room.bookstall.book1"});
    ASSERT_EQ(scene(), "s24");
    advance(300);
    dialsTo("room.puzzleff2", {3, 6, 9, 7});
    advance(300);
    EXPECT_EQ(scene(), "s3");
    EXPECT_EQ(frameAt("room.bookstall"), 3);
    take(2);

    // 4. The key in the blue box; the card inside.
    taps({"room.backbtn", "room.hit4"});
    useOn(2, 3);
    advance(1500);
    EXPECT_FALSE(blocked());
    take(3);

    // 5. The card turned over.
    examine(3);
    tap("room.panel2_mc.card.numclue");
    closePanel(2);
    EXPECT_EQ(obj(3).currentFrame(), 2);

    // 6. The bottle's label put right; its five tablets.
    taps({"room.backbtn", "room.hit5", "room.hita1"});
    advance(0);
    taps({"room.puzzlefl.s1", "room.puzzlefl.s4", "room.puzzlefl.s7"});
    EXPECT_EQ(scene(), "s6");
    EXPECT_EQ(slotOf(3), 0);
    for (int t = 10; t <= 14; ++t) tap("room.tabbottle.tablet" + std::to_string(t));
    EXPECT_EQ(obj(10).child("tab_txt")->text, "5");

    // 7. The tablets in the holes, the five press points, item 4.
    taps({"room.backbtn", "room.hit6", "room.hita"});
    for (int t = 7; t <= 11; ++t) useOn(10, t);
    advance(300);
    for (int p = 1; p <= 5; ++p) tap("room.holes.clcr" + std::to_string(p));
    EXPECT_EQ(scene(), "s43");
    EXPECT_EQ(frameAt("room.cupboard1"), 3);
    take(4);

    // 8. The bulb in the lamp.
    taps({"room.backbtn", "room.hit7"});
    useOn(4, 4);
    advance(300);
    EXPECT_EQ(frameAt("room.lamp"), 3);
    EXPECT_FALSE(blocked());

    // 9. The crowbar and the stones: the matches.
    taps({"room.backbtn", "room.hit15"});
    take(12);
    taps({"room.backbtn", "room.hit7"});
    useOn(12, 13);
    advance(1500);
    take(11);

    // 10. The fire: lit in 1.5 s, burnt down 3.3 s later, the tape in the ashes.
    taps({"room.backbtn", "room.hit14", "room.hita1"});
    useOn(11, 12);
    advance(1500);
    EXPECT_EQ(scene(), "s11");
    advance(3300);
    EXPECT_TRUE(flag("ph15"));
    EXPECT_FALSE(blocked());
    take(5);

    // 11. The tape in the player: the television's picture.
    taps({"room.backbtn", "room.hit8"});
    useOn(5, 5);
    advance(600);
    EXPECT_EQ(scene(), "s15");
    EXPECT_EQ(frameAt("room.tv"), 2);
    EXPECT_FALSE(blocked());

    // 12. The right pieces open the lower cupboard.
    taps({"room.backbtn", "room.hit6", "room.hita1"});
    advance(300);
    for (const char* p : {"s1", "s2", "s3", "s4", "v1", "v2", "l1", "l2", "l3", "l4", "l5", "l6", "l7"})
        tap(std::string("room.puzzlefmatch.puz.") + p);
    advance(300);
    EXPECT_EQ(scene(), "s43");
    take(6);

    // 13. The pot and the note under it.
    taps({"room.backbtn", "room.hit10", "room.potclue.box1"});
    advance(300);
    tap("room.potclue.box1");
    EXPECT_EQ(scene(), "s27");
    advance(300);
    EXPECT_FALSE(blocked());

    // 14. The black book.
    taps({"room.backbtn", "room.backbtn", "room.hit11"});
    take(7);

    // 15. The yellow box's lock; the small key; the box used up.
    examine(6);
    tap("room.panel1_mc.yboxx.numclue");
    advance(300);
    dialsTo("room.panel1_mc.yboxx.puzzleff1", {5, 6, 8, 7});
    advance(300);
    EXPECT_EQ(frameAt("room.panel1_mc.yboxx"), 3);
    tap("room.panel1_mc.yboxx.object9");
    closePanel(1);
    EXPECT_EQ(slotOf(6), 0);

    // 16. The black book: clasp, small key, magnifier.
    examine(7);
    tap("room.panel3_mc.blackbook.box1");
    useOn(9, 14);
    EXPECT_EQ(frameAt("room.panel3_mc.blackbook"), 3);
    tap("room.panel3_mc.blackbook.GLASS");
    EXPECT_TRUE(blocked());
    EXPECT_FALSE(shown("room.panel3_mc.blackbook.GLASS"));  // it glides over the word
    advance(3200);
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(shown("room.panel3_mc.blackbook.GLASS"));
    closePanel(3);
    EXPECT_EQ(obj(7).currentFrame(), 3);

    // 17. The letter box: the door key.
    taps({"room.backbtn", "room.hit13", "room.hita1"});
    advance(300);
    dialsTo("room.puzzleff3", {18, 1, 9, 19, 5});
    advance(300);
    EXPECT_EQ(scene(), "s21");
    EXPECT_EQ(slotOf(7), 0);
    take(8);

    // 18. The lock turns for 1.5 s; the open door scores the level at once.
    taps({"room.backbtn", "room.hit12", "room.hita1"});
    const int ads = adverts();
    useOn(8, 6);
    EXPECT_EQ(adverts(), ads + 1);
    advance(1499);
    EXPECT_EQ(scene(), "s23");
    advance(1);
    EXPECT_EQ(scene(), "s22");
    EXPECT_EQ(frameAt("room.escapeway"), 7);
    expectEscaped(4, t0);
}

}  // namespace
}  // namespace esc::test
