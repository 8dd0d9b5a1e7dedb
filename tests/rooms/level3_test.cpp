// Room 3's rules, played on the real assets: the two counted items, the stick
// frame and its take-back, uses with the wrong item, the number box's panel,
// timed props left mid-way, the removals, and what a finger can press.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "room3_fixture.h"
#include "room_layout.h"

namespace esc::test {
namespace {

TEST_F(Room3, StartsInTheMainSceneWithEveryHotspotLeadingToItsScene) {
    EXPECT_EQ(scene(), "bg1");
    EXPECT_NE(shell->tId[3], 0);
    const char* targets[] = {"",    "s1",  "s4",  "s4",  "s5",  "s6",  "s43", "s7",  "s8",  "s9", "s10",
                             "s11", "s12", "s13", "s16", "s17", "s20", "s21", "s23", "s17", "s26"};
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE(k);
        tap("room.hit" + std::to_string(k));
        EXPECT_EQ(scene(), targets[k]);
        tap("room.backbtn");
        EXPECT_EQ(scene(), "bg1");
    }
}

TEST_F(Room3, ThePiecesShareOneSlotAndCountUpThenDownAsTheyAreLaid) {
    goTo("s1");
    for (int n = 1; n <= 4; ++n) take(n);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        openBoxAndTakePiece(n);
        EXPECT_EQ(numberText(5, "puzz_txt"), std::to_string(n));
        EXPECT_EQ(slotOf(n), 0);  // the emptied box left as its panel closed
    }
    // The first piece went into slot 5, behind the four boxes; packing moved it up.
    EXPECT_EQ(inSlot(1), 5);
    EXPECT_EQ(takenSlots(), 1);
    EXPECT_TRUE(flag("ggvar"));

    goTo("s3");
    // Laid one after the other without pressing the item again.
    useOn(5, 1);
    EXPECT_EQ(frameAt("room.puzclick"), 2);
    tap("room..hitobj1");
    EXPECT_EQ(frameAt("room.puzclick"), 3);
    for (int left = 1; left >= 0; --left) {
        SCOPED_TRACE(left);
        useOn(5, 1);
        EXPECT_EQ(frameAt("room.puzclick"), 5 - left);
        if (left > 0) {
            EXPECT_EQ(numberText(5, "puzz_txt"), std::to_string(left));
            EXPECT_EQ(slotOf(5), 1);
            EXPECT_EQ(playedRoom()->selected(), 5) << "pieces left: still in hand for the next";
        }
    }
    EXPECT_EQ(slotOf(5), 0);
    EXPECT_TRUE(flag("ph8"));
    EXPECT_FALSE(shown("room.hitobj1"));
    goTo("s4");
    goTo("s3");
    EXPECT_EQ(frameAt("room.puzclick"), 5);
    EXPECT_FALSE(shown("room.hitobj1"));
}

TEST_F(Room3, PiecesAreNotLaidBeforeAllFourAreHeld) {
    goTo("s1");
    take(1);
    openBoxAndTakePiece(1);
    goTo("s3");
    useOn(5, 1);
    EXPECT_EQ(frameAt("room.puzclick"), 1);
    EXPECT_EQ(numberText(5, "puzz_txt"), "1");
    EXPECT_EQ(room->selected(), 0);
}

// Ten sticks held and, unless a test says otherwise, the plan made whole (use3).
class Room3Sticks : public Room3 {
protected:
    void SetUp() override {
        Room3::SetUp();
        takeTheTenSticks();
        room->setFlag("use3");
        goTo("s15");
    }
    void lay(int position) { useOn(17, position + 4); }
    bool laid(int position) { return frameAt("room.framestick.s" + std::to_string(position)) == 2; }
};

// Laid one after another, the sticks stay in hand: the next place takes the
// next stick without the bundle pressed again; a refused stick lets go.
TEST_F(Room3Sticks, TheBundleStaysInHandWhileSticksAreLeft) {
    lay(1);
    EXPECT_EQ(room->selected(), 17);
    tap("room..hitobj6");  // place 2, nothing pressed in between
    EXPECT_TRUE(laid(2));
    EXPECT_EQ(numberText(17, "stic_txt"), "8");
    tap("room..hitobj6");  // place 2 again: taken, refused
    EXPECT_EQ(room->selected(), 0);
}

TEST_F(Room3Sticks, TenSticksShareOneSlotWithTheirNumber) {
    EXPECT_EQ(takenSlots(), 1);
    EXPECT_EQ(inSlot(1), 17);
    EXPECT_EQ(numberText(17, "stic_txt"), "10");
    EXPECT_TRUE(flag("gmvar"));
}

TEST_F(Room3Sticks, AStickFillsAnEmptyPlaceOnlyAndTheRimTakesThemAllBack) {
    lay(3);
    lay(3);  // the place holds one already
    lay(7);
    EXPECT_TRUE(flag("px3") && flag("px7"));
    EXPECT_TRUE(laid(3) && laid(7) && !laid(1));
    EXPECT_EQ(numberText(17, "stic_txt"), "8");

    // Every rim piece takes them back; laying starts again from ten.
    for (int rim = 15; rim <= 21; ++rim) {
        SCOPED_TRACE(rim);
        lay(1);
        useOn(17, rim);
        for (int p = 1; p <= 10; ++p) {
            EXPECT_FALSE(flag(("px" + std::to_string(p)).c_str()));
            EXPECT_FALSE(laid(p));
        }
        EXPECT_EQ(numberText(17, "stic_txt"), "10");
        EXPECT_EQ(room->counter("gmcout"), 10);
        EXPECT_EQ(slotOf(17), 1);
    }
    // Left and shown again, the frame shows what the flags say.
    lay(2);
    goTo("s16");
    EXPECT_EQ(frameAt("room.bookcups.framestick.s2"), 2);
    EXPECT_EQ(frameAt("room.bookcups.framestick.s3"), 1);
    goTo("s15");
    EXPECT_TRUE(laid(2));
    EXPECT_FALSE(laid(3));
}

TEST_F(Room3Sticks, TheTenthStickOpensTheBookCupboardAtOnce) {
    room->addstorage(*room->item(10), 10);  // the plan, held
    for (int p = 1; p <= 9; ++p) lay(p);
    EXPECT_EQ(scene(), "s15");
    const int ads = adverts();
    lay(10);
    EXPECT_EQ(scene(), "s16");
    EXPECT_TRUE(flag("openstick") && flag("fr4"));
    EXPECT_EQ(slotOf(17), 0);
    EXPECT_EQ(slotOf(10), 0);
    EXPECT_EQ(adverts(), ads + 1);
    EXPECT_EQ(frameAt("room.bookcups"), 2);
    EXPECT_FALSE(shown("room.hita3"));
}

// A press of the sticks that the frame does not take must not pass silently:
// the sticks shake with the misfit sound, and nothing on the frame changes.
TEST_F(Room3Sticks, ASticksPressTheFrameRefusesShakesThemAndChangesNothing) {
    struct Case {
        const char* name;
        bool plan;       // the clue fixed on the plan (use3)
        int laidFirst;   // a place filled before the press, 0 for none
        int target;      // hitobj number pressed
    };
    const Case cases[] = {
        {"a place, before the plan is whole", false, 0, 5},
        {"the rim, before the plan is whole", false, 0, 15},
        {"a place that holds a stick already", true, 3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        room->setFlag("use3", true);
        useOn(17, 15);  // every place empty again
        if (c.laidFirst) lay(c.laidFirst);
        room->setFlag("use3", c.plan);
        const std::string before = numberText(17, "stic_txt");
        const double slotX = room->slot(1)->x;
        fakes.sound.effects.clear();

        useOn(17, c.target);
        ASSERT_FALSE(fakes.sound.effects.empty());
        EXPECT_EQ(fakes.sound.effects.back(), "wrong");
        double furthest = 0;
        for (int i = 0; i < 10; ++i) {
            advance(35);
            furthest = std::max(furthest, std::abs(obj(17).x - slotX));
        }
        EXPECT_GE(furthest, 5) << "the sticks shook";
        EXPECT_EQ(numberText(17, "stic_txt"), before);
        for (int p = 1; p <= 10; ++p) EXPECT_EQ(laid(p), p == c.laidFirst) << p;
        EXPECT_EQ(room->selected(), 0);
    }
}

// A selected item pressed on a target that is not its own: nothing happens but
// the selection ends, and the item stays.
TEST_F(Room3, AnItemOnATargetThatIsNotItsOwnChangesNothing) {
    struct Case {
        const char* name;
        int item;
        const char* scene;
        const char* target;
    };
    const Case cases[] = {
        {"key on the lamp socket", 7, "s21", "room.hitobj22"},
        {"bulb on the piece frame", 16, "s3", "room.hitobj1"},
        {"page on the stick frame", 13, "s15", "room.hitobj5"},
        {"torn corner on the stick frame's rim", 11, "s15", "room.hitobj15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        room->addstorage(*room->item(c.item), c.item);
        goTo(c.scene);
        auto flagsBefore = room->debugState()["flags"];
        select(c.item);
        tap(c.target);
        EXPECT_EQ(room->debugState()["flags"], flagsBefore);
        EXPECT_NE(slotOf(c.item), 0);
        EXPECT_EQ(room->selected(), 0);
        EXPECT_TRUE(shown(c.target));
        room->removeItem(c.item);
    }
}

// Item 14, the number box, held.
class Room3NumberBox : public Room3 {
protected:
    void SetUp() override {
        Room3::SetUp();
        room->setFlag("opennumber");
        goTo("s17");
        take(14);
    }
    void setDials(std::initializer_list<int> states) {
        int i = 1;
        for (int s : states) {
            for (int t = 1; t < s; ++t) tap("room.panel10_mc..puzzlec3.z" + std::to_string(i));
            ++i;
        }
    }
};

TEST_F(Room3NumberBox, ClosedBeforeItIsSolvedTheBoxShutsAndItsDialsStartAfresh) {
    goTo("s4");  // the code is seen
    examine(14);
    tap("room.panel10_mc..numm");
    advance(300);
    tap("room.panel10_mc..puzzlec3.z1");
    closePanel(10);
    EXPECT_EQ(frameAt("room.panel10_mc.boxxx"), 1);
    EXPECT_EQ(frameAt("room.inventory.obj14"), 1);
    EXPECT_NE(slotOf(14), 0);
    examine(14);
    EXPECT_EQ(frameAt("room.panel10_mc.boxxx"), 1);
    tap("room.panel10_mc..numm");
    advance(300);
    EXPECT_EQ(frameAt("room.panel10_mc..puzzlec3.z1"), 1);
}

TEST_F(Room3NumberBox, TheCodeIsTakenOnlyOnceTheShelfHasBeenSeen) {
    examine(14);
    tap("room.panel10_mc..numm");
    advance(300);
    setDials({2, 3, 4, 5, 6, 7});
    advance(300);
    EXPECT_FALSE(flag("open25"));
    EXPECT_EQ(frameAt("room.panel10_mc.boxxx"), 2);
    closePanel(10);

    goTo("s4");
    goTo("s17");
    examine(14);
    tap("room.panel10_mc..numm");
    advance(300);
    setDials({2, 3, 4, 5, 6, 7});
    advance(300);
    EXPECT_TRUE(flag("open25"));
    EXPECT_EQ(frameAt("room.panel10_mc.boxxx"), 3);
    // Closed before its product is taken, the box comes back open.
    closePanel(10);
    EXPECT_EQ(frameAt("room.inventory.obj14"), 2);
    EXPECT_NE(slotOf(14), 0);
    examine(14);
    tap("room.panel10_mc..object15");
    closePanel(10);
    EXPECT_EQ(slotOf(14), 0);
    EXPECT_TRUE(flag("a15"));
    EXPECT_NE(slotOf(15), 0);
}

TEST_F(Room3, ThePanelOfABoxKeepsTheBoxUntilItsPieceIsTaken) {
    goTo("s1");
    take(1);
    examine(1);
    tap("room.panel1_mc..box1");
    closePanel(1);
    EXPECT_EQ(slotOf(1), 1);
    EXPECT_EQ(frameAt("room.inventory.obj1"), 2);
    examine(1);
    tap("room.panel1_mc..puzclue5");
    closePanel(1);
    EXPECT_EQ(slotOf(1), 0);
    EXPECT_TRUE(flag("a5"));
    EXPECT_EQ(inSlot(1), 5);
}

// The furniture that only opens (room/holder.h): what lies inside is taken in
// the close-up, and is only drawn, and gone once taken, in the views from afar.
TEST_F(Room3, AHolderGivesItsItemsInItsCloseUpOnlyAndShowsThemGoneEverywhere) {
    room->setFlag("opencolors");
    for (const char* view : {"bg1", "s17"}) {
        SCOPED_TRACE(view);
        goTo(view);
        EXPECT_EQ(frameAt("room.keycupboard"), 2);
        ASSERT_TRUE(shown("room.keycupboard.object7"));
        tap("room.keycupboard.object7");  // drawn only
        EXPECT_FALSE(flag("n7"));
    }
    goTo("s5");
    tap("room.keycupboard.object7");
    EXPECT_TRUE(flag("n7"));
    EXPECT_NE(slotOf(7), 0);
    EXPECT_FALSE(shown("room.keycupboard.object7"));
    EXPECT_TRUE(shown("room.keycupboard.object8"));
    for (const char* view : {"bg1", "s17", "s5"}) {
        SCOPED_TRACE(view);
        goTo(view);
        EXPECT_FALSE(shown("room.keycupboard.object7"));
        EXPECT_TRUE(shown("room.keycupboard.object8"));
    }
}

// The clock and the lamp finish their steps, and drop the blocker, even when
// the scene is left while they run.
TEST_F(Room3, TimedPropsFinishWhenTheirSceneIsLeftMidWay) {
    room->addstorage(*room->item(7), 7);
    goTo("s6");
    tap("room.clocker.clock1");
    useOn(7, 2);
    advance(500);
    goTo("bg1");
    advance(800);
    EXPECT_FALSE(blocked());
    EXPECT_EQ(frameAt("room.clocker"), 7);
    goTo("s6");
    EXPECT_EQ(frameAt("room.clocker"), 7);
    take(9);
    EXPECT_NE(slotOf(9), 0);

    room->addstorage(*room->item(16), 16);
    goTo("s21");
    useOn(16, 22);
    tap("room.zoomlite.switch1");
    goTo("bg1");
    advance(300);
    EXPECT_FALSE(blocked());
    goTo("s21");
    EXPECT_EQ(frameAt("room.zoomlite"), 4);
    tap("room.zoomlite.keycluee");
    EXPECT_EQ(scene(), "s27");
}

// freefun1..4: each removes its item once its puzzle is solved, and only once.
TEST_F(Room3, EachRemovalTakesItsItemOnceAndOnlyAfterItsPuzzle) {
    struct Case {
        int n;
        const char* when;
        int item;
    };
    const Case cases[] = {{1, "opencolors", 6}, {2, "opendiase", 15}, {3, "opennumber", 12}, {4, "openstick", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        room->addstorage(*room->item(c.item), c.item);
        room->addstorage(*room->item(7), 7);  // a bystander behind it
        room->freefun(c.n);
        EXPECT_NE(slotOf(c.item), 0);
        room->setFlag(c.when);
        room->freefun(c.n);
        EXPECT_EQ(slotOf(c.item), 0);
        EXPECT_TRUE(flag(("fr" + std::to_string(c.n)).c_str()));
        // Held again (as no play can do), a second call leaves it alone.
        room->addstorage(*room->item(c.item), c.item);
        room->freefun(c.n);
        EXPECT_NE(slotOf(c.item), 0);
        room->removeItem(c.item);
        room->removeItem(7);
    }
}

TEST_F(Room3, EverythingPressableIsFingerSizedAndClearOfTheOptionsButton) {
    const char* progress[] = {"ph10", "use22", "ph19", "openswap", "opencolors", "opennumber", "openstick",
                              "opendiase"};
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            for (const char* f : progress) room->setFlag(f);
        for (int frame = 1; frame <= room->totalFrames(); ++frame) {
            room->gotoAndStop(frame);
            advance(0);
            expectFingerSized(*room, "frame " + std::to_string(frame) + " pass " + std::to_string(pass));
        }
    }
}

// Once its stick is taken, the main scene's hotspot of a stick's close-up
// fades, but it still leads there; the hotspots of sticks still lying about,
// and of the shelf view that holds stick 25 among other things, stay bright.
TEST_F(Room3, AHotspotWhoseStickIsTakenFadesButStillLeadsToItsCloseUp) {
    struct Case {
        int hit;
        const char* scene;
        int stick;  // taken in this test, 0 for none
    };
    const Case cases[] = {{6, "s43", 17}, {9, "s9", 20}, {20, "s26", 26}, {7, "s7", 0}, {13, "s13", 0}, {3, "s4", 0}};
    for (const Case& c : cases)
        if (c.stick) {
            goTo(c.scene);
            tap("room.sticks" + std::to_string(c.stick));
        }
    goTo("s14");
    tap("room.sticks25");
    goTo("bg1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit);
        const std::string hit = "room.hit" + std::to_string(c.hit);
        if (c.stick)
            EXPECT_LT(at(hit).alpha, 0.5);
        else
            EXPECT_EQ(at(hit).alpha, 1);
        tap(hit);
        EXPECT_EQ(scene(), c.scene);
        tap("room.backbtn");
    }
}

// An examine panel slid in lies over the scene but must leave the options
// button free, whatever it shows.
TEST_F(Room3, EveryPanelSlidInLeavesTheOptionsButtonFree) {
    const std::pair<int, int> itemAndPanel[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 5}, {8, 6},
                                                {9, 7}, {10, 8}, {12, 9}, {14, 10}, {15, 11}};
    for (auto [k, m] : itemAndPanel) {
        SCOPED_TRACE(m);
        room->addstorage(*room->item(k), k);
        examine(k);
        Clip& panel = at("room.panel" + std::to_string(m) + "_mc");
        ASSERT_LT(panel.screenBounds().left, 600) << "slid in";
        EXPECT_FALSE(panel.screenBounds().intersects(Rect::of(10, 10, 90, 90)));
        closePanel(m);
        room->removeItem(k);  // the next one in the first slot again
    }
}

// Twenty hotspots share the main scene: none may lie over another, or part of
// the one below could not be pressed.
TEST_F(Room3, TheMainScenesHotspotsDoNotOverlap) {
    for (int a = 1; a <= 20; ++a)
        for (int b = a + 1; b <= 20; ++b) {
            Rect ra = at("room.hit" + std::to_string(a)).screenBounds();
            Rect rb = at("room.hit" + std::to_string(b)).screenBounds();
            Rect inner = Rect::of(rb.left + 2, rb.top + 2, rb.width() - 4, rb.height() - 4);  // touching is fine
            EXPECT_FALSE(ra.intersects(inner)) << "hit" << a << " and hit" << b;
        }
}

// A lock solved, left and entered again within its delay: the outcome still
// reaches the room, so the lock's flag, the scene it opens on and the
// furniture it opens agree, not a fresh lock over an opened flag.
struct LeftLock {
    const char* puzzle; const char* needs; const char* parent; const char* hotspot;
    std::vector<int> code; const char* solved; const char* opened;
};

class Room3LeftLock : public Room3, public ::testing::WithParamInterface<LeftLock> {};

TEST_P(Room3LeftLock, OpensAsItsFlagSaysWhenEnteredAgainWithinItsDelay) {
    const LeftLock c = GetParam();
    room->setFlag(c.needs);
    goTo(c.parent);
    tap(std::string("room.") + c.hotspot);
    advance(300);  // the dials take presses
    for (size_t d = 0; d < c.code.size(); ++d)
        for (int t = 1; t < c.code[d]; ++t) tap(std::string("room.") + c.puzzle + ".z" + std::to_string(d + 1));
    tap("room.backbtn");
    EXPECT_EQ(scene(), c.parent);
    tap(std::string("room.") + c.hotspot);  // back at once: a fresh lock
    EXPECT_FALSE(flag(c.solved));
    advance(300);
    EXPECT_TRUE(flag(c.solved));
    EXPECT_EQ(scene(), c.parent);
    EXPECT_EQ(frameAt(std::string("room.") + c.opened), 2);
}

INSTANTIATE_TEST_SUITE_P(Locks, Room3LeftLock, ::testing::Values(
    LeftLock{"puzzlec1", "ph9", "s5", "hita2", {1, 2, 3, 4}, "opencolors", "keycupboard"},
    LeftLock{"puzzlec2", "use4", "s17", "hita6", {6, 3, 5, 2}, "opennumber", "numcups"},
    LeftLock{"puzzlec4", "ph19", "s23", "hita4", {9, 6, 5, 7}, "opendoor", "escapeway"}),
    [](const auto& info) { return std::string(info.param.puzzle); });

// The book cupboard is drawn in the main scene, in its own close-up and beyond
// the window box's: each shows it as the flags have left it.
class Room3Cupboard : public Room3, public ::testing::WithParamInterface<const char*> {};

TEST_P(Room3Cupboard, ShowsTheSticksLaidAndWhetherItIsOpenOrEmptied) {
    room->setFlag("px3");
    room->setFlag("openstick");
    goTo(GetParam());
    EXPECT_EQ(frameAt("room.bookcups"), 2);
    EXPECT_EQ(frameAt("room.bookcups.framestick.s3"), 2);
    EXPECT_EQ(frameAt("room.bookcups.framestick.s4"), 1);
    room->setFlag("n12");
    goTo("s3");
    goTo(GetParam());
    EXPECT_EQ(frameAt("room.bookcups"), 3);
}

INSTANTIATE_TEST_SUITE_P(Scenes, Room3Cupboard, ::testing::Values("bg1", "s16", "s20"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(Room3, TheStickFramesNoteAsksForThePlanOnlyUntilItIsMended) {
    goTo("s15");
    EXPECT_TRUE(shown("room.mend_note"));
    room->setFlag("use3");
    goTo("s16");
    goTo("s15");
    EXPECT_FALSE(shown("room.mend_note"));
}

TEST_F(Room3, EveryLooseThingDrawnAtFullStrengthAnswersAPress) {
    // Every scene fresh, then with the furniture opened.
    expectLooseThingsAnswerInEveryScene(
        *room,
        {"ph10", "use22", "ph19", "openswap", "opencolors", "opennumber", "openstick", "opendiase"},
        [&] { advance(0); });
}

}  // namespace
}  // namespace esc::test
