// Room 2's rules, played on the real assets: the screws, the panels and their
// closing steps, the lamp, the removals, and scenes rebuilt from the flags.
#include "room_layout.h"
#include "room2_fixture.h"

namespace esc::test {
namespace {

// A hotspot pressed with an item in hand leads on and says nothing: what lies
// under the finger in the next scene is no thing the item was tried on. Bare
// art under the finger says the item does not go there.
TEST_F(Room2, AnItemInHandSaysItDoesNotGoThereOnlyOverBareArt) {
    auto key = Clip::make(ctx, "object1");
    playedRoom()->addfun(*key);
    select(1);
    ASSERT_EQ(playedRoom()->selected(), 1);
    tap("room.hit1");
    EXPECT_EQ(playedRoom()->caption(), "");
    EXPECT_EQ(playedRoom()->selected(), 1);
    tapXY(900, 650);  // the close-up's bare floor
    EXPECT_EQ(playedRoom()->caption(), RoomBase::kNoUseHere);
}

TEST_F(Room2, StartsInTheMainSceneWithEveryHotspotLeadingToItsScene) {
    EXPECT_EQ(scene(), "bg1");
    EXPECT_EQ(shell->tId[2] != 0, true);
    const char* targets[] = {"", "s1", "s3", "s4", "s17", "s17", "s7", "s9", "s10", "s13", "s14", "s1"};
    for (int k = 1; k <= 11; ++k) {
        SCOPED_TRACE(k);
        tap("room.hit" + std::to_string(k));
        EXPECT_EQ(scene(), targets[k]);
        tap("room.backbtn");
        EXPECT_EQ(scene(), "bg1");
    }
}

TEST_F(Room2, EverythingPressableIsFingerSizedAndClearOfTheOptionsButton) {
    // Every scene, fresh and again with the furniture opened (all but the exit).
    const char* progress[] = {"ph1", "ph2", "ph3", "use1", "use2", "use3", "use4", "use5", "use6", "use7",
                              "use8", "use10", "openrose", "openflower", "openhappy", "opennature"};
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            for (const char* f : progress) room->setFlag(f);
        for (int frame = 1; frame <= room->totalFrames(); ++frame) {
            room->gotoAndStop(frame);
            advance(0);
            std::vector<Clip*> pressable;
            collectPressable(*room, pressable);
            for (Clip* c : pressable) {
                if (c->name == "stop_mc" || c->name == "panel_stop" || c->name.ends_with("_hit")) continue;  // blockers
                if (!isShown(*c)) continue;
                Rect b = c->screenBounds();
                SCOPED_TRACE(testing::Message() << "frame " << frame << " pass " << pass << ": " << c->path());
                EXPECT_GE(b.width(), 60);
                EXPECT_GE(b.height(), 60);
                EXPECT_FALSE(b.intersects(Rect::of(10, 10, 90, 90)));
            }
        }
    }
}

// Item 5, the screwdriver, in the inventory; items 2 and 14 before it, item 11 after it.
class Room2Screws : public Room2 {
protected:
    void SetUp() override {
        Room2::SetUp();
        tap("room.hit2");  // the desk
        take(2);
        take(14);
        room->setFlag("openrose");  // the rose cup stands open
        goTo("s5");
        take(4);
        examine(4);
        tap("room.panel3_mc..brbox");
        take(5);
        closePanel(3);  // item 4 is used up: item 5 moves into its slot
        goTo("s18");
        take(11);
        ASSERT_EQ(slotOf(5), 3);
        ASSERT_EQ(slotOf(11), 4);
        goTo("s17");
        tap("room.hita2");
        ASSERT_EQ(scene(), "s6");
    }
    int screw(int n) { return frameAt("room.mirrorframe.scrow" + std::to_string(n)); }
};

TEST_F(Room2Screws, TheScrewdriverStaysInItsSlotUntilTheFourthScrew) {
    for (int k = 2; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const int ads = adverts();
        useOn(5, k);
        EXPECT_TRUE(room->flag("use" + std::to_string(k)));
        EXPECT_TRUE(blocked());
        EXPECT_FALSE(shown("room.hitobj" + std::to_string(k)));
        EXPECT_FALSE(obj(5).visible);  // out of its slot while the screw turns
        EXPECT_EQ(screw(k - 1), 2);
        if (k < 5) {
            EXPECT_EQ(slotOf(5), 3);
            EXPECT_EQ(adverts(), ads);
            advance(599);
            EXPECT_TRUE(blocked());
            advance(1);
            EXPECT_EQ(screw(k - 1), 8);
            EXPECT_FALSE(blocked());
            EXPECT_TRUE(obj(5).visible);  // back in its slot
        } else {
            // The fourth use frees the slot at once, the items behind move up.
            EXPECT_EQ(slotOf(5), 0);
            EXPECT_EQ(inSlot(3), 11);
            EXPECT_EQ(adverts(), ads + 1);
            advance(600);
            EXPECT_FALSE(blocked());
            EXPECT_FALSE(obj(5).visible);
            EXPECT_EQ(frameAt("room.mirrorframe"), 1);
            advance(299);
            EXPECT_EQ(frameAt("room.mirrorframe"), 1);
            advance(1);
            EXPECT_EQ(frameAt("room.mirrorframe"), 2);
        }
    }
    take(6);
    EXPECT_EQ(inSlot(4), 6);
}

TEST_F(Room2Screws, ScrewsTakenOutStayOutInEveryScene) {
    useOn(5, 2);
    advance(600);
    useOn(5, 4);
    advance(600);
    // Screws 1 and 3 are out; every view of the mirror shows their holes.
    struct Visit { const char* how; const char* scene; };
    const Visit visits[] = {{"room.backbtn", "s17"}, {"room.backbtn", "bg1"}, {"room.hit5", "s17"},
                            {"room.hita3", "s16"},   {"room.backbtn", "s17"}, {"room.hita2", "s6"}};
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.scene);
        tap(v.how);
        ASSERT_EQ(scene(), v.scene);
        EXPECT_EQ(screw(1), 9);
        EXPECT_EQ(screw(2), 1);
        EXPECT_EQ(screw(3), 9);
        EXPECT_EQ(screw(4), 1);
        EXPECT_EQ(frameAt("room.mirrorframe"), 1);
    }
    EXPECT_FALSE(shown("room.hitobj2"));
    EXPECT_TRUE(shown("room.hitobj3"));
    EXPECT_FALSE(shown("room.hitobj4"));
    EXPECT_TRUE(shown("room.hitobj5"));
    // The two left finish the job as on a first visit.
    useOn(5, 3);
    advance(600);
    useOn(5, 5);
    advance(900);
    EXPECT_EQ(frameAt("room.mirrorframe"), 2);
    EXPECT_EQ(slotOf(5), 0);
}

TEST_F(Room2Screws, AnotherItemOnAScrewOnlyEndsTheSelection) {
    useOn(11, 2);
    EXPECT_FALSE(room->flag("use2"));
    EXPECT_TRUE(shown("room.hitobj2"));
    EXPECT_EQ(screw(1), 1);
    EXPECT_EQ(room->selected(), 0);
    EXPECT_FALSE(obj(11).glow.has_value());
    EXPECT_EQ(slotOf(11), 4);
}

// Items 1 and 2 in the inventory, and item 2's panel open on its locked box.
class Room2Box : public Room2 {
protected:
    void SetUp() override {
        Room2::SetUp();
        for (const char* p : {"room.hit1", "room.handle.press1", "room.handle.press2", "room.handle.press3",
                              "room.handle.press4"})
            tap(p);
        ASSERT_EQ(scene(), "s2");
        take(1);
        goTo("s3");
        take(2);
        examine(2);
    }
    int box() { return frameAt("room.panel1_mc.boxx"); }
};

TEST_F(Room2Box, TheKeyOpensTheBoxInThreeStepsBehindTheBlocker) {
    select(1);  // with the panel open, the inventory still selects
    tap("room.panel1_mc.hitobj1");
    EXPECT_TRUE(room->flag("use1"));
    EXPECT_TRUE(blocked());
    EXPECT_FALSE(shown("room.panel1_mc.hitobj1"));
    EXPECT_EQ(slotOf(1), 0);
    EXPECT_EQ(inSlot(1), 2);
    EXPECT_EQ(adverts(), 1);
    const int frames[] = {2, 3, 4, 5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(box(), frames[i]);
        advance(300);
    }
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(shown("room.panel1_mc.boxx.object3"));
}

TEST_F(Room2Box, ItemTwoLeavesOnTheFirstCloseAfterItemThreeWasTaken) {
    // Closed before the key: item 2 comes back as it was.
    closePanel(1);
    EXPECT_TRUE(obj(2).visible);
    EXPECT_EQ(obj(2).currentFrame(), 1);
    examine(2);
    useOn(1, 1);
    advance(900);
    // Closed with the box open but item 3 still in it: back, with its open look.
    closePanel(1);
    EXPECT_TRUE(obj(2).visible);
    EXPECT_EQ(obj(2).currentFrame(), 5);
    EXPECT_EQ(slotOf(2), 1);
    EXPECT_FALSE(room->flag("a3"));
    examine(2);
    EXPECT_EQ(box(), 5);
    take(3);
    EXPECT_EQ(inSlot(2), 3);
    closePanel(1);
    EXPECT_TRUE(room->flag("a3"));
    EXPECT_FALSE(obj(2).visible);
    EXPECT_EQ(slotOf(2), 0);
    EXPECT_EQ(inSlot(1), 3);  // item 3 moved up
    EXPECT_EQ(room->inv().pos[2].free, 0);
}

TEST_F(Room2, TheCluesTurnOverAndMarkTheItemsIcon) {
    // Items with a clue card: the card's press child, its flag, and the panel.
    struct Card { int item; const char* setup; const char* press; const char* flag; int panel; };
    const Card cards[] = {{14, "s3", "fll", "ph50", 7}, {8, "s9", "clues", "ph6", 4}, {9, "s11", "happy", "ph7", 5}};
    room->setFlag("use7");        // the chest stands open
    room->setFlag("openflower");  // and the flower cup
    for (const Card& c : cards) {
        SCOPED_TRACE(c.item);
        goTo(c.setup);
        take(c.item);
        examine(c.item);
        const std::string card = "room.panel" + std::to_string(c.panel) + "_mc.card";
        EXPECT_EQ(frameAt(card), 1);
        tap(card + "." + c.press);
        EXPECT_TRUE(room->flag(c.flag));
        EXPECT_EQ(frameAt(card), 2);
        EXPECT_EQ(obj(c.item).currentFrame(), 1);  // the icon changes on closing
        closePanel(c.panel);
        EXPECT_EQ(obj(c.item).currentFrame(), 2);
        EXPECT_TRUE(obj(c.item).visible);
        EXPECT_NE(slotOf(c.item), 0);
    }
}

TEST_F(Room2, TheLampLightsOnceAndItsSocketShowsTheBulbAfterwards) {
    goTo("s18");
    take(11);
    take(12);
    goTo("s17");
    EXPECT_EQ(frameAt("room.books"), 1);
    tap("room.hita3");
    ASSERT_EQ(scene(), "s16");
    useOn(11, 10);
    EXPECT_TRUE(blocked());
    EXPECT_EQ(frameAt("room.light"), 2);
    EXPECT_EQ(adverts(), 1);
    advance(899);
    EXPECT_EQ(scene(), "s16");
    advance(1);
    EXPECT_EQ(scene(), "s17");
    EXPECT_FALSE(blocked());
    EXPECT_EQ(frameAt("room.light"), 4);
    EXPECT_EQ(frameAt("room.books"), 2);
    // Back at the socket: the bulb sits there lit, nothing runs again.
    tap("room.hita3");
    EXPECT_EQ(scene(), "s16");
    EXPECT_EQ(frameAt("room.light"), 5);
    EXPECT_FALSE(shown("room.hitobj10"));
    advance(2000);
    EXPECT_EQ(scene(), "s16");
    EXPECT_FALSE(blocked());
    for (const char* s : {"bg1", "s6", "s17"}) {
        goTo(s);
        EXPECT_EQ(frameAt("room.light"), 4) << s;
    }
}

TEST_F(Room2, TheColourBoxClosesAgainUntilItIsSolved) {
    goTo("s18");
    take(12);
    examine(12);
    EXPECT_EQ(frameAt("room.panel6_mc.colorbox"), 1);
    tap("room.panel6_mc.colorbox.numm");
    EXPECT_TRUE(room->flag("ph8"));
    EXPECT_EQ(frameAt("room.panel6_mc.colorbox"), 2);
    closePanel(6);
    EXPECT_EQ(frameAt("room.panel6_mc.colorbox"), 1);
    EXPECT_EQ(obj(12).currentFrame(), 1);
    EXPECT_TRUE(obj(12).visible);
    // The next look needs the latch again.
    examine(12);
    EXPECT_TRUE(shown("room.panel6_mc.colorbox.numm"));
    tap("room.panel6_mc.colorbox.numm");
    EXPECT_EQ(frameAt("room.panel6_mc.colorbox"), 2);
}

// The colour box's four dials, turned to the books' colours (4, 3, 2, 1).
void setColourDials(Room2& t) {
    const int presses[] = {3, 2, 1, 0};
    for (int d = 1; d <= 4; ++d)
        for (int i = 0; i < presses[d - 1]; ++i) t.tap("room.panel6_mc.colorbox.puzzlef3.z" + std::to_string(d));
}

TEST_F(Room2, TheColourBoxOpensOnlyInLamplightAndDialsStartAfreshAfterClosing) {
    goTo("s18");
    take(11);
    take(12);
    examine(12);
    tap("room.panel6_mc.colorbox.numm");
    advance(300);  // the dials come alive
    const std::string dials = "room.panel6_mc.colorbox.puzzlef3";
    setColourDials(*this);
    advance(1000);
    EXPECT_FALSE(room->flag("opencolors"));  // the lamp is not lit yet
    EXPECT_EQ(frameAt("room.panel6_mc.colorbox"), 2);
    EXPECT_EQ(frameAt(dials + ".z1"), 4);
    closePanel(6);
    EXPECT_EQ(obj(12).currentFrame(), 1);

    // The lamp lit, the box opened again shows its dials back at the start.
    goTo("s16");
    useOn(11, 10);
    advance(900);
    examine(12);
    tap("room.panel6_mc.colorbox.numm");
    advance(300);
    for (int d = 1; d <= 4; ++d) EXPECT_EQ(frameAt(dials + ".z" + std::to_string(d)), 1) << d;
    const int ads = adverts();
    setColourDials(*this);
    EXPECT_EQ(adverts(), ads + 1);
    advance(300);
    EXPECT_TRUE(room->flag("opencolors"));
    EXPECT_EQ(frameAt("room.panel6_mc.colorbox"), 3);
    take(13);
    closePanel(6);
    EXPECT_TRUE(room->flag("a13"));
    EXPECT_EQ(slotOf(12), 0);
    EXPECT_EQ(inSlot(1), 13);
}

TEST_F(Room2, EachRemovalTakesItsItemOnce) {
    struct Removal { int n; const char* flag; int item; };
    const Removal removals[] = {{1, "openrose", 3}, {2, "openflower", 8}, {3, "openhappy", 9}, {4, "opennature", 14}};
    // The four clue items in the band, in slots 1..4 (item 3 through the box of item 2).
    for (const char* p : {"room.hit1", "room.handle.press1", "room.handle.press2", "room.handle.press3",
                          "room.handle.press4"})
        tap(p);
    take(1);
    goTo("s3");
    take(14);
    take(2);
    examine(2);
    useOn(1, 1);
    advance(900);
    take(3);
    closePanel(1);
    room->setFlag("use7");
    goTo("s9");
    take(8);
    room->setFlag("openflower");
    goTo("s11");
    take(9);
    room->setFlag("openflower", false);
    ASSERT_EQ(inSlot(1), 14);
    ASSERT_EQ(inSlot(4), 9);
    int held = 4;
    for (const Removal& r : removals) {
        SCOPED_TRACE(r.n);
        room->freefun(r.n);  // before its puzzle is solved: nothing
        EXPECT_NE(slotOf(r.item), 0);
        room->setFlag(r.flag);
        room->freefun(r.n);
        EXPECT_TRUE(room->flag("fr" + std::to_string(r.n)));
        EXPECT_EQ(slotOf(r.item), 0);
        EXPECT_FALSE(obj(r.item).visible);
        --held;
        room->freefun(r.n);  // again: nothing more leaves
        int taken = 0;
        for (int s = 1; s <= 30; ++s) taken += room->inv().pos[s].free;
        EXPECT_EQ(taken, held);
    }
}

TEST_F(Room2, EveryLooseThingDrawnAtFullStrengthAnswersAPress) {
    // Every scene fresh, then with the furniture opened.
    expectLooseThingsAnswerInEveryScene(
        *room,
        {"ph1", "ph2", "ph3", "use1", "use2", "use3", "use4", "use5", "use6", "use7", "use8", "use10", "openrose",
         "openflower", "openhappy", "opennature"},
        [&] { advance(0); });
}

}  // namespace
}  // namespace esc::test
