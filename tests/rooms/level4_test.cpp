// Room 4's rules, played on the real assets: the counted items, the meter's
// timing game, the uses, the panels' closing steps, the hole panel, and the
// timed steps that go on while scenes change.
#include "puzzles/puzzle.h"
#include "room_layout.h"
#include "room4_fixture.h"

namespace esc::test {
namespace {

TEST_F(Room4, EveryMainSceneHotspotLeadsToItsScene) {
    const char* targets[] = {"", "s1", "s2", "s3", "s5", "s6", "s43", "s9", "s14",
                             "s15", "s19", "s20", "s22", "s21", "s11", "s28"};
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        tap("room.hit" + std::to_string(k));
        EXPECT_EQ(scene(), targets[k]);
        tap("room.backbtn");
        EXPECT_EQ(scene(), "bg1");
    }
}

TEST_F(Room4, EverythingPressableIsFingerSizedAndClearOfTheOptionsButton) {
    // Every scene fresh, then with the furniture at its next states, then opened.
    const std::vector<std::vector<const char*>> passes = {
        {},
        {"ph2", "ph3", "use1", "use2", "ph6", "use12", "ph15", "ph5", "ph1", "use4"},
        {"opennum", "use3", "openflower", "use7", "use8", "use9", "use10", "use11", "ph7", "ph8", "ph9", "ph10",
         "ph11", "openmatch", "use13", "use5", "openletter", "count3"},
    };
    for (size_t pass = 0; pass < passes.size(); ++pass) {
        for (const char* f : passes[pass]) room->setFlag(f);
        for (int frame = 1; frame <= room->totalFrames(); ++frame) {
            room->gotoAndStop(frame);
            advance(0);
            if (pass == 1 && frame == 1) {
                // the panels' props at their middle frames
                room->toFrame("panel1_mc.yboxx", 2);
                room->toFrame("panel3_mc.blackbook", 2);
            }
            expectFingerSized(*room, "frame " + std::to_string(frame) + " pass " + std::to_string(pass));
        }
    }
}


// Once the book and the crowbar are taken, their places in the room lose the
// frame and badge that said something lies there; a press still leads there.
TEST_F(Room4, TakenThingsLeaveTheirPlacesFramelessButStillLeadThere) {
    struct Case { int item; const char* hotspot; const char* scene; };
    const Case cases[] = {{7, "room.hit11", "s20"}, {12, "room.hit15", "s28"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hotspot);
        goTo("bg1");
        EXPECT_EQ(frameAt(c.hotspot), 1);
        tap(c.hotspot);
        take(c.item);
        goTo("bg1");
        EXPECT_EQ(frameAt(c.hotspot), 2);
        tap(c.hotspot);
        EXPECT_EQ(scene(), c.scene);
    }
}

// A lock or label reached before what it needs is found is drawn dimmed, with
// a note saying what it waits for; the note is the one beside that puzzle.
TEST_F(Room4, PuzzlesReachedTooEarlySayWhatTheyWaitFor) {
    struct Case { const char* scene; const char* puzzle; const char* piece; const char* flag; };
    const Case cases[] = {
        {"s24", "room.puzzleff2", "z1", "count3"},
        {"s25", "room.puzzleff3", "z1", "ph16"},
        {"s26", "room.puzzlefl", "s1", "ph4"},
        {"", "room.panel1_mc.yboxx.puzzleff1", "z1", "ph6"},  // inside the yellow box's panel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.puzzle);
        if (*c.scene) {
            goTo(c.scene);
        } else {
            give(6);
            examine(6);
            tap("room.panel1_mc.yboxx.numclue");
        }
        advance(300);
        const std::string note = std::string(c.puzzle) + "_waiting";
        EXPECT_TRUE(shown(note));
        EXPECT_EQ(at(std::string(c.puzzle) + "." + c.piece).alpha, Puzzle::kWaitingAlpha);
        room->setFlag(c.flag);
        advance(250);
        EXPECT_FALSE(shown(note));
        EXPECT_EQ(at(std::string(c.puzzle) + "." + c.piece).alpha, 1);
    }
}

// Pulled out, the red book swings aside on the steel plate of the lock: a
// press on the plate opens the lock as well as one on the book.
TEST_F(Room4, ThePlateBehindThePulledBookLeadsToTheLockToo) {
    goTo("s3");
    tap("room.bookstall.book1");
    ASSERT_TRUE(flag("ph3"));
    Clip& book = at("room.bookstall.book1");
    const Rect b = book.screenBounds();
    tapXY(b.left + 20, (b.top + b.bottom) / 2);  // the plate's side of the press area
    EXPECT_EQ(scene(), "s24");
}

// --- the counted items ---

// The clock's two buttons taken; the player stands in the meter's scene.
class Room4Buttons : public Room4 {
protected:
    void takeButtons(int n) {
        taps({"room.hit1", "room.clock1.alaram"});
        advance(300);
        for (int b = 1; b <= n; ++b) tap("room.clock1.button" + std::to_string(b));
        taps({"room.backbtn", "room.hit2"});
    }
};

TEST_F(Room4Buttons, TheSecondButtonRaisesTheNumberAndAddsNoSecondItem) {
    takeButtons(1);
    EXPECT_EQ(obj(1).child("butt_txt")->text, "1");
    EXPECT_FALSE(flag("ggvar"));
    goTo("s1");
    tap("room.clock1.button2");
    EXPECT_EQ(takenSlots(), 1);
    EXPECT_EQ(slotOf(1), 1);
    EXPECT_EQ(obj(1).child("butt_txt")->text, "2");
    EXPECT_TRUE(flag("ggvar") && flag("k1") && flag("k2"));
    goTo("bg1");
    goTo("s1");
    EXPECT_FALSE(shown("room.clock1.button1"));  // taken pieces stay taken
    EXPECT_FALSE(shown("room.clock1.button2"));
}

TEST_F(Room4Buttons, OneButtonAloneDoesNotFitAndOnlyTheSelectionIsLost) {
    takeButtons(1);
    useOn(1, 1);
    EXPECT_FALSE(flag("use1"));
    EXPECT_EQ(playedRoom()->selected(), 0);
    EXPECT_FALSE(obj(1).glow.has_value());
    EXPECT_EQ(slotOf(1), 1);
    EXPECT_TRUE(shown("room.hitobj1"));
}

TEST_F(Room4Buttons, TheLastButtonLeavesTheBandAtOnceAndTheGameComes300msLater) {
    takeButtons(2);
    useOn(1, 2);
    EXPECT_EQ(obj(1).child("butt_txt")->text, "1");
    EXPECT_EQ(frameAt("room.meter.but2"), 2);
    EXPECT_FALSE(shown("room.hitobj2"));
    const int ads = adverts();
    advance(300);  // the first button's check finds one socket empty
    EXPECT_EQ(frameAt("room.meter"), 1);
    EXPECT_EQ(adverts(), ads);
    useOn(1, 1);
    EXPECT_EQ(slotOf(1), 0);
    EXPECT_EQ(adverts(), ads);
    advance(299);
    EXPECT_EQ(frameAt("room.meter"), 1);
    advance(1);
    EXPECT_EQ(frameAt("room.meter"), 2);
    EXPECT_EQ(adverts(), ads + 1);
}

TEST_F(Room4, TheFifthTabletShowsFiveAndTheHolesWakeAfterTheLastOne) {
    room->setFlag("openflower");
    goTo("s6");
    for (int t = 10; t <= 14; ++t) {
        tap("room.tabbottle.tablet" + std::to_string(t));
        EXPECT_EQ(obj(10).child("tab_txt")->text, std::to_string(t - 9));
    }
    EXPECT_EQ(takenSlots(), 1);
    EXPECT_TRUE(flag("gvar"));
    goTo("s8");
    for (int target = 7; target <= 11; ++target) {
        EXPECT_EQ(frameAt("room.holes"), 1);
        useOn(10, target);
        EXPECT_EQ(frameAt("room.holes.hole" + std::to_string(target - 6)), 2);
    }
    EXPECT_EQ(slotOf(10), 0);
    advance(300);
    EXPECT_EQ(frameAt("room.holes"), 2);
    EXPECT_TRUE(shown("room.holes.clcr1"));
}

// --- the meter's timing game ---

class Room4Meter : public Room4 {
protected:
    void SetUp() override {
        Room4::SetUp();
        room->setFlag("use1");
        room->setFlag("use2");
        goTo("s2");
        ASSERT_EQ(frameAt("room.meter"), 2);
    }

public:
    int needle() { return frameAt("room.meter.rr1"); }
    int lamp(int k) { return frameAt("room.meter.r" + std::to_string(k)); }

protected:
    // Lets the game run until the predicate holds of the meter (false after ten seconds).
    template <class Pred> bool runUntil(Pred pred) {
        for (int tick = 0; tick < 300; ++tick) {
            if (pred(*meter())) return true;
            advance(1000.0 / kFrameRate);
        }
        return false;
    }
};

TEST_F(Room4Meter, APressCountsOnlyWhenTheLampIsLitAndTheNeedleOnItsColour) {
    struct Case {
        const char* name;
        int button;
        bool (*when)(Room4Meter&);
        bool counts;
    };
    const Case cases[] = {
        // early: the needle is on red but the first lamp is dark
        {"lamp 1 dark", 1, [](Room4Meter& t) { return t.lamp(1) > 15 && t.needle() >= 7 && t.needle() <= 12; }, false},
        // the lamp lit but the needle between the red stretches (frame 13)
        {"needle on 13", 1, [](Room4Meter& t) { return t.lamp(1) <= 15 && t.needle() == 13; }, false},
        {"on time, red", 1, [](Room4Meter& t) { return t.lamp(1) <= 15 && t.needle() >= 7 && t.needle() <= 12; }, true},
        // late for the blue stretch 1-6: the needle has gone on to 7
        {"needle on 7", 2, [](Room4Meter& t) { return t.lamp(2) <= 15 && t.needle() >= 7 && t.needle() <= 12; }, false},
        {"on time, blue", 2, [](Room4Meter& t) { return t.lamp(2) <= 15 && t.needle() >= 1 && t.needle() <= 6; }, true},
        // 25-30 is red and blue at once
        {"both colours, 1", 1, [](Room4Meter& t) { return t.lamp(1) <= 15 && t.needle() >= 25 && t.needle() <= 30; }, true},
        {"both colours, 2", 2, [](Room4Meter& t) { return t.lamp(2) <= 15 && t.needle() >= 25 && t.needle() <= 30; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goTo("bg1");
        goTo("s2");  // a fresh meter, no catch yet
        ASSERT_TRUE(runUntil([&](r4_meter&) { return c.when(*this); }));
        tap("room.meter.s" + std::to_string(c.button));
        EXPECT_EQ(c.button == 1 ? meter()->firstMark() : meter()->secondMark(), c.counts);
        EXPECT_EQ(frameAt("room.meter.s" + std::to_string(c.button)), c.counts ? 2 : 1);
        EXPECT_FALSE(flag("count3"));
    }
}

TEST_F(Room4Meter, BothCatchesInEitherOrderWinTheGame) {
    for (bool secondFirst : {false, true}) {
        SCOPED_TRACE(secondFirst);
        goTo("bg1");
        goTo("s2");
        int order[2] = {secondFirst ? 2 : 1, secondFirst ? 1 : 2};
        for (int b : order) {
            ASSERT_TRUE(waitForWindow(b));
            tap("room.meter.s" + std::to_string(b));
        }
        EXPECT_TRUE(flag("count3"));
        EXPECT_EQ(frameAt("room.meter"), 3);
        room->setFlag("count3", false);  // play it again from the other side
    }
}

TEST_F(Room4Meter, LeavingAfterOneCatchBringsTheGameBackWithNone) {
    ASSERT_TRUE(waitForWindow(1));
    tap("room.meter.s1");
    ASSERT_TRUE(meter()->firstMark());
    taps({"room.backbtn", "room.hit2"});
    EXPECT_EQ(frameAt("room.meter"), 2);
    EXPECT_FALSE(meter()->firstMark());
    EXPECT_EQ(frameAt("room.meter.s1"), 1);
}

TEST_F(Room4Meter, EveryWindowOpensSoonAndStaysOpenLongEnoughToHit) {
    // Whatever the moment the game begins, each button gets a window of at
    // least five frames (a sixth of a second) within six seconds.
    for (int startTick = 0; startTick < 36; ++startTick) {
        goTo("bg1");
        advance(startTick * 1000.0 / kFrameRate);
        goTo("s2");
        for (int b : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "start " << startTick << " button " << b);
            int run = 0, longest = 0;
            for (int tick = 0; tick < 6 * kFrameRate && longest < 5; ++tick) {
                run = (b == 1 ? meter()->firstWindowOpen() : meter()->secondWindowOpen()) ? run + 1 : 0;
                longest = std::max(longest, run);
                advance(1000.0 / kFrameRate);
            }
            EXPECT_GE(longest, 5);
        }
    }
}

// --- the uses ---

TEST_F(Room4, AWrongItemOnATargetCostsOnlyTheSelection) {
    struct Case { int item; const char* scene; int target; };
    const Case cases[] = {{4, "s5", 3}, {2, "s9", 4}, {12, "s9", 13}, {4, "s14", 5}, {12, "s23", 6}};
    room->setFlag("n2");
    for (int k : {2, 4, 12}) give(k);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " on " << c.target);
        goTo(c.scene);
        useOn(c.item, c.target);
        EXPECT_FALSE(flag(("use" + std::to_string(c.target)).c_str()));
        EXPECT_TRUE(shown("room.hitobj" + std::to_string(c.target)));
        EXPECT_NE(slotOf(c.item), 0);
        EXPECT_EQ(playedRoom()->selected(), 0);
        EXPECT_FALSE(blocked());
    }
}

// The black book's keyhole inside panel 3 answers a wrong item as every
// target of the room does: the item shakes with the "wrong" sound and stays.
TEST_F(Room4, TheBooksKeyholeRefusesAnythingButItsKey) {
    give(7);
    give(12);
    examine(7);
    tap("room.panel3_mc.blackbook.box1");
    const size_t sounds = fakes.sound.effects.size();
    useOn(12, 14);
    ASSERT_GT(fakes.sound.effects.size(), sounds);
    EXPECT_EQ(fakes.sound.effects.back(), "wrong");
    EXPECT_FALSE(flag("use14"));
    EXPECT_NE(slotOf(12), 0);
    EXPECT_EQ(frameAt("room.panel3_mc.blackbook"), 2);
}

// An item held while another item's close-up opens goes along: the key, then
// the black book, and the key turns in the book's keyhole at the next press.
TEST_F(Room4, AnItemSelectedGoesAlongIntoTheCloseUpOfTheItemPressedNext) {
    give(7);
    give(9);
    room->toFrame("panel3_mc.blackbook", 2);
    room->setFlag("ph5");
    select(9);
    select(7);  // the black book opens with the key still in hand
    advance(1000);
    EXPECT_TRUE(playedRoom()->panelvar1());
    EXPECT_EQ(playedRoom()->selected(), 9);
    EXPECT_TRUE(at("room.inventory.obj9").glow.has_value());
    tap("room.panel3_mc.blackbook.hitobj14");
    EXPECT_TRUE(flag("use14"));
    EXPECT_EQ(frameAt("room.panel3_mc.blackbook"), 3);
}

TEST_F(Room4, EachSingleUseShowsItsChangeAndAllButTheStonesAskForAnAdvert) {
    struct Case { int item; const char* scene; int target; const char* prop; int frame; bool advert; };
    const Case cases[] = {
        {2, "s5", 3, "bluebox", 2, true},     {4, "s9", 4, "lamp", 2, true},
        {12, "s9", 13, "stones", 2, false},   // after the lamp: the stones need its light
        {5, "s14", 5, "player", 2, true},     {11, "s13", 12, "notfire", 3, true},
        {8, "s23", 6, "escapeway", 2, true},  // last: the door ends the level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prop);
        give(c.item);
        goTo(c.scene);
        const int ads = adverts();
        useOn(c.item, c.target);
        EXPECT_EQ(frameAt(std::string("room.") + c.prop), c.frame);
        EXPECT_TRUE(blocked());
        EXPECT_FALSE(shown("room.hitobj" + std::to_string(c.target)));
        EXPECT_EQ(slotOf(c.item), 0);
        EXPECT_EQ(adverts(), ads + (c.advert ? 1 : 0));
        advance(4000);  // let the change play out before the next scene
        goTo("bg1");
    }
}

TEST_F(Room4, TheStonesStayPutUntilTheLampIsLit) {
    give(12);
    goTo("s9");
    useOn(12, 13);
    EXPECT_FALSE(flag("use13"));
    EXPECT_EQ(frameAt("room.stones"), 1);
    EXPECT_EQ(slotOf(12), 1);
}

// --- the panels ---

// Item 6 (the yellow box) held; panel 1 opened.
class Room4Panel1 : public Room4 {
protected:
    void SetUp() override {
        Room4::SetUp();
        room->setFlag("openmatch");
        goTo("s43");
        take(6);
        examine(6);
    }
};

TEST_F(Room4Panel1, ClosedBeforeAndAfterItsKeyIsTaken) {
    // Shut and closed: the box comes back as it was.
    closePanel(1);
    EXPECT_EQ(obj(6).currentFrame(), 1);
    EXPECT_TRUE(obj(6).visible);
    // Opened on its lock but not solved: box and icon shut again, the dials afresh.
    examine(6);
    tap("room.panel1_mc.yboxx.numclue");
    EXPECT_EQ(frameAt("room.panel1_mc.yboxx"), 2);
    closePanel(1);
    EXPECT_EQ(frameAt("room.panel1_mc.yboxx"), 1);
    EXPECT_EQ(obj(6).currentFrame(), 1);
    EXPECT_EQ(slotOf(6), 1);
    // Solved, key left inside: the box stays, open.
    room->setFlag("ph6");
    examine(6);
    tap("room.panel1_mc.yboxx.numclue");
    advance(300);
    dialsTo("room.panel1_mc.yboxx.puzzleff1", {5, 6, 8, 7});
    advance(300);
    closePanel(1);
    EXPECT_EQ(obj(6).currentFrame(), 2);
    EXPECT_EQ(slotOf(6), 1);
    // The key taken: the box leaves the band on closing, once.
    examine(6);
    EXPECT_EQ(frameAt("room.panel1_mc.yboxx"), 3);
    tap("room.panel1_mc.yboxx.object9");
    closePanel(1);
    EXPECT_EQ(slotOf(6), 0);
    EXPECT_EQ(slotOf(9), 1);  // the key moved up into the box's slot
    EXPECT_TRUE(flag("a9"));
}

TEST_F(Room4, TheDialLockCountsOnlyOnceThePotWasLifted) {
    room->setFlag("openmatch");
    goTo("s43");
    take(6);
    examine(6);
    tap("room.panel1_mc.yboxx.numclue");
    advance(300);
    dialsTo("room.panel1_mc.yboxx.puzzleff1", {5, 6, 8, 7});
    advance(300);
    EXPECT_FALSE(flag("opennumber"));
    EXPECT_EQ(frameAt("room.panel1_mc.yboxx"), 2);
}

TEST_F(Room4, TheCardAndTheBookCloseOnTheLookTheirPressesLeft) {
    room->setFlag("use3");
    goTo("s5");
    take(3);
    examine(3);
    closePanel(2);
    EXPECT_EQ(obj(3).currentFrame(), 1);
    examine(3);
    tap("room.panel2_mc.card.numclue");
    closePanel(2);
    EXPECT_EQ(obj(3).currentFrame(), 2);
    EXPECT_TRUE(obj(3).visible);

    goTo("s20");
    take(7);
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE(stage);
        examine(7);
        if (stage == 2) tap("room.panel3_mc.blackbook.box1");
        if (stage == 3) {
            give(9);
            useOn(9, 14);
        }
        closePanel(3);
        EXPECT_EQ(obj(7).currentFrame(), stage);
        EXPECT_TRUE(obj(7).visible);
    }
}

// --- the hole panel ---

TEST_F(Room4, ThePressPointsWorkInAnyOrderAndTheirPiecesOutliveTheScene) {
    for (int k = 7; k <= 11; ++k) room->setFlag("use" + std::to_string(k));
    goTo("s8");
    ASSERT_EQ(frameAt("room.holes"), 2);
    // clcr4, then clcr2: pieces s1 and s5
    taps({"room.holes.clcr4", "room.holes.clcr2"});
    EXPECT_TRUE(flag("ph10") && flag("ph8"));
    EXPECT_FALSE(shown("room.holes.clcr4"));
    taps({"room.backbtn"});
    goTo("s8");
    for (const HolePoint& p : kHolePoints) {
        bool pressed = p.point == 4 || p.point == 2;
        EXPECT_EQ(frameAt("room.holes.s" + std::to_string(p.piece)), pressed ? 2 : 1) << p.flag;
        EXPECT_TRUE(shown("room.holes.clcr" + std::to_string(p.point)));  // every point back
    }
    // pressed again, a done point only hides itself
    tap("room.holes.clcr4");
    EXPECT_EQ(scene(), "s8");
    EXPECT_FALSE(shown("room.holes.clcr4"));
    taps({"room.holes.clcr5", "room.holes.clcr1", "room.holes.clcr3"});
    EXPECT_EQ(scene(), "s43");
    EXPECT_EQ(frameAt("room.cupboard1"), 3);
    EXPECT_FALSE(shown("room.hita"));
}

// --- timed steps across scene changes ---

TEST_F(Room4, ThePotPressedAgainCoversItsNoteOnlyBriefly) {
    goTo("s19");
    tap("room.potclue.box1");
    EXPECT_TRUE(flag("ph6"));
    EXPECT_TRUE(blocked());
    advance(300);
    EXPECT_EQ(frameAt("room.potclue"), 3);
    EXPECT_FALSE(blocked());
    tap("room.potclue.box1");
    EXPECT_EQ(scene(), "s27");
    EXPECT_TRUE(blocked());
    advance(300);  // the pot is gone with its scene; its blocker still comes down
    EXPECT_FALSE(blocked());
    tap("room.backbtn");
    EXPECT_EQ(scene(), "s19");
    EXPECT_EQ(frameAt("room.potclue"), 3);
}

TEST_F(Room4, APropThrownAwayMidStepStillLiftsTheBlockerAndShowsItsEndLater) {
    // The scene is left the moment the use starts, as a prop's own move would
    // leave it; the room finishes the steps without the prop.
    struct Case { int item; const char* scene; int target; const char* prop; int endFrame; };
    const Case cases[] = {
        {2, "s5", 3, "bluebox", 7}, {4, "s9", 4, "lamp", 3}, {12, "s9", 13, "stones", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prop);
        give(c.item);
        goTo(c.scene);
        useOn(c.item, c.target);
        ASSERT_TRUE(blocked());
        goTo("s28");  // a scene without the prop
        advance(100);
        EXPECT_TRUE(blocked());
        advance(1500);
        EXPECT_FALSE(blocked());
        goTo(c.scene);
        EXPECT_EQ(frameAt(std::string("room.") + c.prop), c.endFrame);
    }
    EXPECT_FALSE(shown("room.shade"));  // the lamp lit its corner
}

TEST_F(Room4, TheFireLightsInFiveStepsAndBurnsInElevenBehindTheBlocker) {
    give(11);
    goTo("s13");
    useOn(11, 12);
    advance(1499);
    EXPECT_EQ(scene(), "s13");
    advance(1);
    EXPECT_EQ(scene(), "s11");
    EXPECT_EQ(frameAt("room.notfire"), 9);
    for (int step = 1; step <= 11; ++step) {
        EXPECT_TRUE(blocked()) << step;
        EXPECT_FALSE(shown("room.notfire.object5")) << step;
        advance(300);
    }
    EXPECT_EQ(frameAt("room.notfire"), 24);
    EXPECT_TRUE(flag("ph15"));
    EXPECT_FALSE(blocked());
    take(5);
    EXPECT_EQ(slotOf(5), 1);
}

TEST_F(Room4, TheLitFireplaceSeenCloseSendsThePlayerBackToTheHearth) {
    room->setFlag("use12");
    room->setFlag("ph15");
    goTo("s13");
    EXPECT_EQ(frameAt("room.notfire"), 8);
    advance(300);
    EXPECT_EQ(scene(), "s11");
    EXPECT_EQ(frameAt("room.notfire"), 24);
}

TEST_F(Room4, TheTapeBringsUpTheTelevisionAndLiftsTheBlockerThere) {
    give(5);
    goTo("s14");
    useOn(5, 5);
    advance(599);
    EXPECT_EQ(scene(), "s14");
    EXPECT_TRUE(blocked());
    advance(1);
    EXPECT_EQ(scene(), "s15");
    EXPECT_EQ(frameAt("room.tv"), 2);
    EXPECT_FALSE(blocked());
    tap("room.backbtn");
    tap("room.hit8");
    EXPECT_EQ(frameAt("room.player"), 4);
    EXPECT_FALSE(shown("room.hitobj5"));
}

TEST_F(Room4, TheMainSceneShowsTheBookAndTheCrowbarButCannotGiveThem) {
    tapXY(at("room.object7").screenBounds().centre().x, at("room.object7").screenBounds().centre().y);
    EXPECT_FALSE(flag("n7"));
    goTo("s20");
    take(7);
    goTo("s28");
    take(12);
    goTo("bg1");
    EXPECT_FALSE(shown("room.object7"));
    EXPECT_FALSE(shown("room.object12"));
}

TEST_F(Room4, EveryLooseThingDrawnAtFullStrengthAnswersAPress) {
    // Every scene fresh, then with the furniture opened; some pieces lie in props.
    expectLooseThingsAnswerInEveryScene(
        *room,
        {"opennum", "use3", "openflower", "use7", "use8", "use9", "use10", "use11", "ph7", "ph8", "ph9", "ph10", "ph11",
         "openmatch", "use13", "use5", "openletter"},
        [&] { advance(0); }, {"button1", "button2", "tablet10", "tablet11", "tablet12", "tablet13", "tablet14"});
}

}  // namespace
}  // namespace esc::test
