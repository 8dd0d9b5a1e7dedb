// Room 5's rules, played on the real assets: the way between the scenes, the
// four buttons and the bell stand, uses with the wrong item and the blocker,
// the black box's panel, the cup, the picture, the machine's maze, and timed
// steps left midway.
#include "room_layout.h"
#include "room5_fixture.h"

#include <algorithm>
#include <functional>

#include "puzzles/ball_maze.h"
#include "rooms/level5_props.h"

namespace esc::test {
namespace {

TEST_F(Room5, EveryHotspotLeadsToItsSceneAndBackLeadsToWhereItWasEntered) {
    const char* mainTargets[] = {"", "s1", "s2", "s4", "s6", "s7", "s11", "s13", "s14", "s16", "s19"};
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        tap("room.hit" + std::to_string(k));
        EXPECT_EQ(scene(), mainTargets[k]);
        tap("room.backbtn");
        EXPECT_EQ(scene(), "bg1");
    }
    struct Inner {
        const char* from;
        const char* hotspot;
        const char* to;
        const char* back;  // where back leads from `to`
    };
    const Inner inner[] = {{"s2", "hita", "s3", "s2"},   {"s4", "hita5", "s5", "s4"}, {"s6", "hita1", "s43", "s6"},
                           {"s16", "hita2", "s17", "s16"}, {"s19", "hita3", "s18", "s19"},
                           // the machine's inside is entered from its front, but leads back to the room
                           {"s14", "hitap", "s15", "bg1"}};
    for (const Inner& i : inner) {
        SCOPED_TRACE(i.to);
        goTo(i.from);
        tap(std::string("room.") + i.hotspot);
        EXPECT_EQ(scene(), i.to);
        tap("room.backbtn");
        EXPECT_EQ(scene(), i.back);
        goTo("bg1");
    }
}

TEST_F(Room5, EverythingPressableIsFingerSizedAndClearOfTheOptionsButton) {
    // Every scene fresh, then with the furniture opened and the maze showing (all but the exit).
    const char* progress[] = {"openswap", "opennumber", "use5", "use6", "use7", "use8", "opennum", "use1",
                              "use2", "use9"};
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            for (const char* f : progress) room->setFlag(f);
        for (int frame = 1; frame <= room->totalFrames(); ++frame) {
            room->gotoAndStop(frame);
            advance(300);  // the puzzles arm their pieces
            expectFingerSized(*room, "frame " + std::to_string(frame) + " pass " + std::to_string(pass));
        }
    }
}

// A panel slid in, in every frame of the prop it holds, leaves the options
// button in the top-left corner uncovered.
TEST_F(Room5, ThePanelsKeepClearOfTheOptionsButton) {
    eachPanelFrame([&](Clip& p, const char* prop, int f) {
        EXPECT_FALSE(p.screenBounds().intersects(Rect::of(10, 10, 100, 100))) << prop << " frame " << f;
    });
}

// The same for the three panels, slid in, in every frame of the prop they hold.
TEST_F(Room5, EverythingPressableInThePanelsIsFingerSized) {
    eachPanelFrame([&](Clip& p, const char* prop, int f) {
        std::vector<Clip*> pressable;
        collectPressable(p, pressable);
        for (Clip* c : pressable) {
            Rect b = c->screenBounds();
            SCOPED_TRACE(testing::Message() << prop << " frame " << f << ": " << c->path());
            EXPECT_GE(b.width(), 60);
            EXPECT_GE(b.height(), 60);
        }
    });
}

TEST_F(Room5, TheButtonsMakeOneItemThatCountsThemAndDoesNothingUntilAllFourAreIn) {
    room->setFlag("opennumber");
    goTo("s2");
    for (int k = 3; k <= 6; ++k) {
        SCOPED_TRACE(k);
        tap("room.ballcupboard.button" + std::to_string(k));
        EXPECT_FALSE(shown("room.ballcupboard.button" + std::to_string(k)));
        EXPECT_EQ(takenSlots(), 1) << "one item, however many buttons";
        EXPECT_EQ(slotOf(3), 1);
        EXPECT_EQ(at("room.inventory.obj3.butt_txt").text, std::to_string(k - 2));
        EXPECT_EQ(flag("ggvar"), k == 6);
        if (k == 4) {
            // Three short: the stand takes none of them.
            goTo("s5");
            useOn(3, 5);
            EXPECT_FALSE(flag("use5"));
            EXPECT_EQ(frameAt("room.dingbell.s1"), 1);
            EXPECT_TRUE(shown("room.hitobj5"));
            EXPECT_EQ(room->selected(), 0);
            EXPECT_EQ(room->counter("ggcout"), 2);
            goTo("s2");
        }
    }
}

TEST_F(Room5, TheFourthButtonCallsTheAdvertUsesTheItemUpAndShowsTheBall300msLater) {
    takeButtons();
    goTo("s5");
    const int order[] = {8, 5, 7, 6};  // any order
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(order[i]);
        useOn(3, order[i]);
        EXPECT_EQ(frameAt("room.dingbell.s" + std::to_string(order[i] - 4)), 2);
        EXPECT_FALSE(shown("room.hitobj" + std::to_string(order[i])));
        if (i < 3) {
            EXPECT_EQ(adverts(), 0);
            EXPECT_EQ(slotOf(3), 1);
            EXPECT_EQ(at("room.inventory.obj3.butt_txt").text, std::to_string(3 - i));
        }
    }
    EXPECT_EQ(adverts(), 1);
    EXPECT_EQ(slotOf(3), 0);
    EXPECT_EQ(frameAt("room.dingbell"), 1);
    advance(299);
    EXPECT_EQ(frameAt("room.dingbell"), 1);
    advance(1);
    EXPECT_EQ(frameAt("room.dingbell"), 2);
    EXPECT_TRUE(shown("room.dingbell.bally"));
    EXPECT_FALSE(blocked());
}

class Room5Bells : public Room5 {
protected:
    void SetUp() override {
        Room5::SetUp();
        hangBells({7, 8, 5, 6});
        fakes.sound.effects.clear();
    }
    std::vector<std::string>& tones() { return fakes.sound.effects; }
    bool ringing(int k) { return at("room.dingbell.s" + std::to_string(k)).isPlaying(); }
};

TEST_F(Room5Bells, TheBallRingsS3S4S1S2At0And300And650And1000msEachWithItsTone) {
    tap("room.dingbell.bally");
    EXPECT_TRUE(flag("ph5"));
    EXPECT_TRUE(blocked());
    struct Step {
        double ms;  // from the press
        std::vector<std::string> tones;
        std::vector<int> ringing;
    };
    const Step steps[] = {{0, {"bell3"}, {3}},
                          {299, {"bell3"}, {3}},
                          {300, {"bell3", "bell4"}, {3, 4}},
                          {649, {"bell3", "bell4"}, {3, 4}},
                          {650, {"bell3", "bell4", "bell1"}, {3, 4, 1}},
                          {1000, {"bell3", "bell4", "bell1", "bell2"}, {1, 2}}};
    double now = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.ms);
        advance(s.ms - now);
        now = s.ms;
        EXPECT_EQ(tones(), s.tones);
        for (int k : s.ringing) EXPECT_TRUE(ringing(k)) << "bell s" << k;
        for (int k : {1, 2}) {
            bool expected = std::find(s.ringing.begin(), s.ringing.end(), k) != s.ringing.end();
            EXPECT_EQ(ringing(k), expected) << "bell s" << k << " has not started yet";
        }
    }
    advance(1000);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FALSE(ringing(k));
        EXPECT_EQ(frameAt("room.dingbell.s" + std::to_string(k)), r5_dingbell::kRest);
    }
    // Again: the same order once more.
    tap("room.dingbell.bally");
    advance(1000);
    EXPECT_EQ(tones().size(), 8u);
    EXPECT_EQ(tones()[4], "bell3");
    EXPECT_EQ(tones()[7], "bell2");
}

TEST_F(Room5Bells, TheFirstBellToComeToRestFreesTheRoomWhileTheOthersStillRing) {
    tap("room.dingbell.bally");
    double t = 0;
    while (blocked() && t < 2000) {
        advance(10);
        t += 10;
    }
    EXPECT_GT(t, 600);
    EXPECT_LT(t, 800);
    EXPECT_EQ(frameAt("room.dingbell.s3"), r5_dingbell::kRest);
    EXPECT_TRUE(ringing(4));
    EXPECT_TRUE(ringing(1));
}

TEST_F(Room5Bells, WithTheSoundOffTheBellsStillSwingInTheirOrder) {
    shell->pauseSoundVar = true;
    tap("room.dingbell.bally");
    EXPECT_TRUE(ringing(3));
    EXPECT_FALSE(ringing(4));
    advance(300);
    EXPECT_TRUE(ringing(4));
    EXPECT_FALSE(ringing(1));
    advance(350);
    EXPECT_TRUE(ringing(1));
    EXPECT_FALSE(ringing(2));
    advance(350);
    EXPECT_TRUE(ringing(2));
    EXPECT_TRUE(tones().empty());
}

// Leaving the stand while it rings stops the ringing with the scene; coming
// back finds every bell at rest and the room free.
TEST_F(Room5Bells, LeftWhileRingingTheStandShowsItsBellsAtRestWhenShownAgain) {
    tap("room.dingbell.bally");
    advance(700);
    ASSERT_FALSE(blocked());
    tap("room.backbtn");
    EXPECT_EQ(scene(), "s4");
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(frameAt("room.dingbell.s" + std::to_string(k)), 8) << k;
    advance(2000);
    EXPECT_EQ(tones(), (std::vector<std::string>{"bell3", "bell4", "bell1"})) << "the last bell never rang";
    tap("room.hita5");
    EXPECT_EQ(frameAt("room.dingbell"), 2);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(frameAt("room.dingbell.s" + std::to_string(k)), r5_dingbell::kRest) << k;
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(shown("room.dingbell.bally"));
}

// The cup opened by its lock; its two things taken one by one.
TEST_F(Room5, TheCupEmptiesOnlyWhenBothItsThingsAreTaken) {
    struct Case {
        std::vector<int> taken;
        int frame;
    };
    const Case cases[] = {{{}, 2}, {{1}, 2}, {{9}, 2}, {{1, 9}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken.size() == 1 ? c.taken[0] : 10 * c.taken.size());
        enterLevel();
        room->setFlag("opennum");
        goTo("s6");
        for (int k : c.taken) take(k);
        for (const char* s : {"s6", "bg1", "s14", "s16"}) {
            goTo(s);
            EXPECT_EQ(frameAt("room.scrowcup"), c.frame) << s;
            if (c.frame != 2) continue;
            for (int k : {1, 9}) {
                bool taken = std::find(c.taken.begin(), c.taken.end(), k) != c.taken.end();
                EXPECT_EQ(shown("room.scrowcup.object" + std::to_string(k)), !taken) << s << " object" << k;
            }
        }
    }
}

// The key cupboard looks the same from every view that shows it, including
// the one beside the machine, where the jar stands on it.
TEST_F(Room5, TheKeyCupboardShowsItsStateInEveryViewOfIt) {
    struct Case {
        std::vector<const char*> flags;
        int frame;
    };
    const Case cases[] = {{{}, 1}, {{"opencup"}, 2}, {{"opencup", "n8"}, 3}};
    for (const Case& c : cases) {
        enterLevel();
        for (const char* f : c.flags) room->setFlag(f);
        for (const char* s : {"bg1", "s6", "s14", "s16"}) {
            goTo(s);
            EXPECT_EQ(frameAt("room.keycupboard"), c.frame) << s << " with " << c.flags.size() << " flags";
        }
    }
}

// A use target pressed with an item that does not belong there changes nothing
// but the selection.
TEST_F(Room5, AUseTargetPressedWithTheWrongItemChangesNothing) {
    struct Case {
        int item;
        const char* scene;
        int target;
    };
    const Case cases[] = {{9, "s7", 1}, {1, "s11", 2}, {9, "s18", 4}, {1, "s15", 9}, {9, "s5", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        enterLevel();
        takeFrom("opennum", "s6", 1);
        take(9);
        goTo(c.scene);
        const int slot = slotOf(c.item);
        const int ads = adverts();
        useOn(c.item, c.target);
        EXPECT_FALSE(flag(("use" + std::to_string(c.target)).c_str()));
        EXPECT_EQ(slotOf(c.item), slot);
        EXPECT_EQ(room->selected(), 0);
        EXPECT_TRUE(shown("room.hitobj" + std::to_string(c.target)));
        EXPECT_FALSE(blocked());
        EXPECT_EQ(adverts(), ads);
    }
}

// The crank, the chest's key and the door's key are used behind the blocker;
// the gear on the machine and the battery in the book are not.
TEST_F(Room5, UsesOnFurnitureThatMovesBlockTheRoomAndTheOthersDoNot) {
    struct Case {
        const char* name;
        std::function<void(Room5&)> use;
        bool blocks;
    };
    const Case cases[] = {
        {"crank on the table", [](Room5& t) { t.takeFrom("opennum", "s6", 1); t.goTo("s7"); t.useOn(1, 1); }, true},
        {"key on the chest",
         [](Room5& t) {
             t.takeFrom("use1", "s7", 2);
             t.examine(2);
             t.room->toFrame("panel1_mc.brbox", 3);
             t.take(6);
             t.closePanel(1);
             t.goTo("s11");
             t.useOn(6, 2);
         },
         true},
        {"key on the door", [](Room5& t) { t.takeFrom("opencup", "s16", 8); t.goTo("s18"); t.useOn(8, 4); }, true},
        {"gear on the machine", [](Room5& t) { t.takeFrom("use2", "s11", 4); t.goTo("s15"); t.useOn(4, 9); }, false},
        {"battery in the book",
         [](Room5& t) {
             t.takeFrom("use2", "s11", 5);
             t.goTo("s13");
             t.take(7);
             t.examine(7);
             t.tap("room.panel2_mc.books.books");
             t.useOn(5, 3);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enterLevel();
        const int ads = adverts();
        c.use(*this);
        EXPECT_EQ(blocked(), c.blocks);
        EXPECT_EQ(adverts(), ads + 1);
    }
}

TEST_F(Room5, TheBlackBoxShutsAgainUnlessSolvedAndItsItemLeavesOnceTheKeyIsTaken) {
    takeFrom("use1", "s7", 2);
    examine(2);
    tap("room.panel1_mc.brbox.blackbox");
    EXPECT_TRUE(flag("ph1"));
    EXPECT_EQ(frameAt("room.panel1_mc.brbox"), 2);
    closePanel(1);
    EXPECT_EQ(frameAt("room.panel1_mc.brbox"), 1);
    EXPECT_EQ(frameAt("room.inventory.obj2"), 1);
    EXPECT_TRUE(shown("room.inventory.obj2"));
    EXPECT_EQ(slotOf(2), 1);

    // The paper read, the twelve shapes set: the box opens on the key.
    room->setFlag("ph3");
    examine(2);
    tap("room.panel1_mc.brbox.blackbox");
    advance(300);
    dial("room.panel1_mc.brbox.puzzlee4", {1, 0, 2, 3, 3, 1, 3, 0, 0, 3, 2, 2});
    advance(300);
    EXPECT_TRUE(flag("openarrow"));
    EXPECT_EQ(frameAt("room.panel1_mc.brbox"), 3);
    // Closed before the key is taken, it stays open and comes back.
    closePanel(1);
    EXPECT_EQ(frameAt("room.inventory.obj2"), 2);
    EXPECT_EQ(slotOf(2), 1);
    examine(2);
    take(6);
    closePanel(1);
    EXPECT_EQ(slotOf(2), 0);
    EXPECT_TRUE(flag("a6"));
    EXPECT_EQ(slotOf(6), 1);
}

TEST_F(Room5, ThePictureOnceWholeStaysWholeInTheRoomAndItsCloseUp) {
    tap("room.hit1");
    advance(300);
    sortTiles("room.frameswap.puzzledswap", 4);
    advance(300);
    EXPECT_TRUE(flag("openswap"));
    for (const char* s : {"bg1", "s1"}) {
        goTo(s);
        EXPECT_EQ(frameAt("room.frameswap"), 2) << s;
        EXPECT_FALSE(shown("room.frameswap.puzzledswap")) << s;
    }
}

// The machine's maze: the battery in the book powers its last gate, and the
// key cupboard's lock counts only once the maze is solved.
TEST_F(Room5, TheMazeNeedsTheBatteryForItsLastGateAndTheCupboardNeedsTheMaze) {
    takeFrom("use2", "s11", 4);
    take(5);
    goTo("s13");
    take(7);
    goTo("s17");
    advance(300);
    dial("room.puzzlee3", {5, 8, 7, 6});
    advance(300);
    EXPECT_FALSE(flag("opencup")) << "the lock counts only after the maze";

    goTo("s15");
    useOn(4, 9);
    EXPECT_EQ(frameAt("room.gearfix"), 2);
    EXPECT_EQ(frameAt("room.gearfix.lamp"), 1);
    advance(300);
    runTheMaze();
    advance(2000);
    EXPECT_FALSE(flag("openenter")) << "without power the last gate does not count";
    EXPECT_EQ(room->at("gearfix.puzzenter")->child("ball")->x, puzzenter::kStartX);
    EXPECT_TRUE(shown("room.gearfix.puzzenter.unpowered")) << "the maze says why mark 10 did not count";
    EXPECT_EQ(frameAt("room.gearfix.puzzenter.k1"), 1) << "the wall put the marks out again";

    // The battery goes into the book with the machine in view: its lamp turns green.
    examine(7);
    tap("room.panel2_mc.books.books");
    useOn(5, 3);
    closePanel(2);
    EXPECT_EQ(frameAt("room.gearfix.lamp"), 2);
    runTheMaze();
    advance(800);
    EXPECT_TRUE(flag("openenter"));
    EXPECT_EQ(frameAt("room.gearfix"), 3);
    EXPECT_EQ(slotOf(7), 0) << "the book is used up";

    tap("room.backbtn");
    goTo("s17");
    advance(300);
    dial("room.puzzlee3", {5, 8, 7, 6});
    advance(300);
    EXPECT_TRUE(flag("opencup"));
    EXPECT_EQ(scene(), "s16");
    EXPECT_EQ(frameAt("room.keycupboard"), 2);
    EXPECT_FALSE(shown("room.hita2"));
}

// The view moves on while the table's drawer winds out: the room finishes the
// steps on its own and the table shows its drawer out when seen again.
TEST_F(Room5, TheTableLeftMidWayStillFreesTheRoomAndShowsItsDrawerOut) {
    takeFrom("opennum", "s6", 1);
    goTo("s7");
    useOn(1, 1);
    advance(400);
    ASSERT_TRUE(blocked());
    goTo("s13");
    advance(799);
    EXPECT_TRUE(blocked());
    advance(1);
    EXPECT_FALSE(blocked());
    goTo("s7");
    EXPECT_EQ(frameAt("room.table"), 6);
    take(2);
    EXPECT_NE(slotOf(2), 0);
}

// The desk's drawer before the crank says what winds it out; once wound out
// it waits for nothing.
TEST_F(Room5, TheDrawerBeforeTheCrankSaysWhatWindsItOut) {
    goTo("s7");
    tap("room.table.drawer");
    EXPECT_EQ(room->caption(), "The drawer winds out: its socket needs a handle");
    takeFrom("opennum", "s6", 1);
    goTo("s7");
    useOn(1, 1);
    advance(1200);
    EXPECT_FALSE(shown("room.table.drawer")) << "the drawer wound out is no longer a thing that waits";
}

// The lock's last step shows the door whatever is on view, and the door opens
// at once: the level is scored and saved as soon as it is shown.
TEST_F(Room5, TheLocksLastStepShowsTheDoorWhateverIsOnViewAndScoresOnceItIsSeen) {
    takeFrom("opencup", "s16", 8);
    advance(3000);  // a few seconds on the clock
    goTo("s18");
    useOn(8, 4);
    advance(600);
    goTo("s13");
    advance(599);
    EXPECT_EQ(shell->gameScore[5], 0);
    advance(1);
    EXPECT_EQ(scene(), "s19");
    EXPECT_EQ(frameAt("room.escapeway"), 6);
    EXPECT_FALSE(shown("room.hita3"));
    EXPECT_EQ(shell->gameScore[5], 0) << "the open door is seen first";
    advance(RoomBase::kExitShowMs);
    EXPECT_GT(shell->gameScore[5], 0);
    EXPECT_EQ(fakes.storage.docs.at("Zedaz").at("gameScore5").get<double>(), shell->gameScore[5]);
}

TEST_F(Room5, EveryLooseThingDrawnAtFullStrengthAnswersAPress) {
    // Every scene fresh, then with the furniture opened.
    expectLooseThingsAnswerInEveryScene(
        *room,
        {"openswap", "opennumber", "use5", "use6", "use7", "use8", "opennum", "use1", "use2", "use9"},
        [&] { advance(0); });
}

}  // namespace
}  // namespace esc::test
