// Room 1's rules: the hub pages and their back button, the golden eggs and their
// count, selection and use flags, the knife's two uses, the panels, and the
// props whose rules could break: the egg tray, the keypad, the clock and the
// timed steps of a scene left midway.
#include <algorithm>
#include <tuple>

#include "room1_fixture.h"
#include "room/cond.h"
#include "rooms/level1_props.h"

namespace esc::test {
namespace {

// --- the hub pages ---

struct Way { int page; int hotspot; const char* scene; };

// WithParamInterface is mixed in instead of TestWithParam because Room1 is already a gtest
// fixture; TestWithParam would bring in a second ::testing::Test base. The other parameterised
// classes below are built the same way.
class Room1Ways : public Room1, public ::testing::WithParamInterface<Way> {};

// The page number of the Way serves twice: it picks the wall to enter from, and it names the wall
// the back button must return to. The empty backArray at the end shows that the way back was used
// up, so nothing is left over for the next scene.
TEST_P(Room1Ways, TheBackButtonLeadsToTheWallTheSceneWasEnteredFrom) {
    const Way w = GetParam();
    enter(w.page, w.hotspot);
    EXPECT_EQ(scene(), w.scene);
    ASSERT_TRUE(shown("room.back_btn"));
    tap("room.back_btn");
    EXPECT_EQ(scene(), "pg" + std::to_string(w.page));
    EXPECT_TRUE(room->debugState()["backArray"].empty());
}

// Every hotspot of the three walls; nothing leads to "s18".
INSTANTIATE_TEST_SUITE_P(EveryHotspot, Room1Ways, ::testing::Values(
    Way{1, 1, "s7"}, Way{1, 2, "s4"}, Way{1, 3, "s5"}, Way{1, 4, "s17"}, Way{1, 5, "s14"},
    Way{2, 1, "s20"}, Way{2, 2, "s3"}, Way{2, 3, "s12"}, Way{2, 4, "s8"}, Way{2, 5, "s9"}, Way{2, 6, "s15"},
    Way{2, 7, "s13"}, Way{2, 8, "s2"},
    Way{3, 1, "s10"}, Way{3, 2, "s1"}, Way{3, 3, "s19"}, Way{3, 4, "s16"}, Way{3, 5, "s11"}, Way{3, 6, "s6"}),
    [](const auto& info) { return std::string(info.param.scene); });

// Each button is tapped on the wall reached by the tap before it, so the order matters: pg1, pg2,
// pg3, then back by way of pg2. A failed step also makes the later ones fail.
TEST_F(Room1, ThePageButtonsWalkAlongTheThreeWalls) {
    EXPECT_EQ(scene(), "pg1");
    tap("room.backbutton");
    EXPECT_EQ(scene(), "pg2");
    tap("room.pre1_btn");
    EXPECT_EQ(scene(), "pg3");
    tap("room.back_btn1");
    EXPECT_EQ(scene(), "pg2");
    tap("room.pre_btn");
    EXPECT_EQ(scene(), "pg1");
}

// Returns to pg1 twice, once with the back button from a close-up and once from the neighbouring
// wall. The timer id is first asserted to be nonzero; without that, comparing it at the end could
// pass as 0 against 0. Item 6 is given first so that a rebuilt inventory band would show as an
// empty slot.
TEST_F(Room1, ComingBackToTheFirstWallStartsNoSecondClock) {
    const int clock = shell->tId[1];
    ASSERT_NE(clock, 0);
    give(6);
    enter(1, 2);
    tap("room.back_btn");
    tap("room.backbutton");
    tap("room.pre_btn");
    EXPECT_EQ(shell->tId[1], clock);
    EXPECT_EQ(slotOf(6), 1) << "the band is not set up again";
    EXPECT_FALSE(shell->ophide()->visible);
}

// --- the golden eggs ---

TEST_F(Room1, TheEggsShareOneSlotAndShowTheirCountUnderTheFinger) {
    // Item 6 goes in first and takes slot 1, so the eggs' shared slot is 2. The eggs are given as
    // 2, 1, 3 to show that the slot does not depend on which egg is found first.
    give(6);
    giveEgg(2);
    EXPECT_EQ(slotOf(1), 2);
    giveEgg(1);
    giveEgg(3);
    EXPECT_EQ(slotOf(1), 2) << "the second and third egg take no slot of their own";
    EXPECT_EQ(takenSlots(), 2);
    EXPECT_EQ(room->stonecount(), 3);
    EXPECT_EQ(room->sncnt(), 3);

    // A press brings the pointer over the item first: a finger sees the count too.
    select(1);
    EXPECT_TRUE(shown("room.name_txt"));
    EXPECT_EQ(at("room.name_txt").text, "3Eggs");
    tapXY(600, 650);  // away: the pointer leaves the eggs
    EXPECT_FALSE(shown("room.name_txt"));
    select(6);
    EXPECT_FALSE(shown("room.name_txt")) << "no count over other items";
}

TEST_F(Room1, TheCountReadsOneEggOrSeveralEggs) {
    // The eggs pile up over the passes, so pass n holds n eggs and the same number serves as the
    // expected icon frame. The tap at the end of each pass moves the pointer off the icon, so the
    // next select brings it over the eggs afresh and the text is written with the new count.
    for (auto [eggs, text] : {std::pair{1, "1Egg"}, {2, "2Eggs"}, {3, "3Eggs"}}) {
        giveEgg(eggs);
        select(1);
        EXPECT_EQ(at("room.name_txt").text, text);
        EXPECT_EQ(obj(1).currentFrame(), eggs) << "the icon draws the eggs held";
        tapXY(600, 650);
    }
    // One drop takes the count from 3 to 2, and two more take it to 0. zoomin is then called
    // directly, standing in for the pointer coming over the icon, to check the empty count.
    room->dropEgg();
    goTo("pg2");
    EXPECT_EQ(obj(1).currentFrame(), 2) << "one egg in the tray, two drawn, on any wall";
    for (int k = 0; k < 2; ++k) room->dropEgg();
    room->zoomin(obj(1));
    EXPECT_FALSE(shown("room.name_txt")) << "no eggs held, no count";
}

// Follows the eggs from refusal to the tray's prize. Every press on the tray ends the selection,
// whether it is refused or accepted, so h1 must be set again by select(1) before each egg. That is
// why the taps without a select in front of them are expected to change nothing.
TEST_F(Room1, TheTrayTakesNoEggUntilAllThreeAreFoundThenOneAPress) {
    giveEgg(1);
    giveEgg(2);
    enter(3, 5);
    select(1);
    tap("room.tray.s1");
    EXPECT_FALSE(flag("ph31")) << "two eggs of three: refused even with the eggs pressed";
    EXPECT_EQ(frameAt("room.tray.s1"), 1);
    EXPECT_FALSE(glows(1));
    EXPECT_FALSE(flag("h1"));

    giveEgg(3);
    tap("room.tray.s1");
    EXPECT_FALSE(flag("ph31")) << "the eggs were not pressed again";
    select(1);
    tap("room.tray.s1");
    EXPECT_TRUE(flag("ph31"));
    EXPECT_EQ(room->stonecount(), 2);
    tap("room.tray.s2");
    EXPECT_FALSE(flag("ph32")) << "each egg needs the eggs pressed anew";
    select(1);
    tap("room.tray.s2");
    // Selecting here also brings the pointer over the eggs, so the count can be read: three found,
    // two already in the tray, one left.
    select(1);
    EXPECT_EQ(at("room.name_txt").text, "1Egg");
    tap("room.tray.s3");
    EXPECT_EQ(slotOf(1), 1) << "the eggs leave 300 ms after the last one goes in";
    advance(300);
    EXPECT_EQ(slotOf(1), 0);
    EXPECT_EQ(frameAt("room.tray"), 2);
    take(18);
    EXPECT_EQ(slotOf(18), 1);
}

// --- selection and use flags ---

TEST_F(Room1, PressingAThenBLeavesOnlyBGlowingAndOnlyBsUseFlag) {
    // A selection shows in three places that must change together: the glow of the icon, the glow
    // of its slot and the item's h flag. All three are checked for the item left and for the item
    // chosen.
    give(6);
    give(8);
    select(6);
    select(8);
    EXPECT_FALSE(glows(6));
    EXPECT_FALSE(slotGlows(6));
    EXPECT_TRUE(glows(8));
    EXPECT_TRUE(slotGlows(8));
    EXPECT_FALSE(flag("h6"));
    EXPECT_TRUE(flag("h8"));
}

TEST_F(Room1, AWrongItemOnATargetCostsOnlyTheSelection) {
    give(6);
    enter(1, 4);  // the television wants the working remote
    select(6);
    tap("room.tv.tv_mc");
    EXPECT_EQ(frameAt("room.tv"), 1);
    EXPECT_EQ(slotOf(6), 1);
    EXPECT_FALSE(flag("h6"));
    EXPECT_FALSE(glows(6));
}

// Every use target of the room answers a misfit the same way: the item shakes
// in its slot with the "wrong" sound, stays, and the selection ends.
// Pressed with nothing in hand, too early, each thing says why it cannot act yet.
struct TooEarly { const char* name; int page, hotspot; const char* target; const char* line; };

class Room1TooEarly : public Room1, public ::testing::WithParamInterface<TooEarly> {};

TEST_P(Room1TooEarly, SaysWhyWithTheLockedSound) {
    const TooEarly c = GetParam();
    enter(c.page, c.hotspot);
    fakes.sound.effects.clear();
    tap(c.target);
    EXPECT_EQ(playedRoom()->caption(), c.line);
    ASSERT_FALSE(fakes.sound.effects.empty());
    EXPECT_EQ(fakes.sound.effects.back(), "locked");
    advance(RoomBase::kCaptionMs);
    EXPECT_EQ(playedRoom()->caption(), "");
}

// The same line said again blinks the strip and holds it afresh: a second
// press that changed nothing on screen would read as unheard.
TEST_F(Room1, TheSameLineSaidAgainBlinksAndStaysItsFullTime) {
    enter(2, 8);
    tap("room.cage.hitg");
    EXPECT_EQ(at("room.caption_mc").alpha, 1);
    advance(1000);
    tap("room.cage.hitg");
    EXPECT_LT(at("room.caption_mc").alpha, 1);
    advance(RoomBase::kCaptionBlinkMs);
    EXPECT_EQ(at("room.caption_mc").alpha, 1);
    advance(RoomBase::kCaptionMs - RoomBase::kCaptionBlinkMs - 1);
    EXPECT_NE(playedRoom()->caption(), "") << "held for its full time from the second press";
    advance(1);
    EXPECT_EQ(playedRoom()->caption(), "");
}

INSTANTIATE_TEST_SUITE_P(Things, Room1TooEarly, ::testing::Values(
    TooEarly{"feeder", 2, 8, "room.cage.hitg", "The bird will not come down for nothing."},
    TooEarly{"planter", 3, 6, "room.hits_mc.hits", "Dig here? Not with bare hands."},
    TooEarly{"television", 1, 4, "room.tv.tv_mc", "The screen is dark. No remote, no picture."},
    TooEarly{"eggCups", 3, 5, "room.tray.s1", "Three cups for three eggs. Bring all three."},
    TooEarly{"gum", 2, 1, "room.plaque.gum", "Gum, stuck fast. It needs a blade."},
    TooEarly{"chest", 2, 3, "room.chest.hit_key", "The chest is locked."},
    TooEarly{"winder", 1, 3, "room.winder.hit1", "The clock has stopped. It needs winding."}),
    [](const auto& info) { return std::string(info.param.name); });

// Every use target of the room answers a misfit the same way: the item shakes
// in its slot with the "wrong" sound, stays, and the selection ends.
struct Misfit { const char* name; int page, hotspot; int item; const char* target; };

class Room1Misfit : public Room1, public ::testing::WithParamInterface<Misfit> {};

// One body serves a wrong item and an item that is right but not yet complete: the single egg is
// refused by its count, not by its kind. Both must leave the item in its slot with its h flag
// cleared.
TEST_P(Room1Misfit, ShakesTheItemAndSoundsWrong) {
    const Misfit c = GetParam();
    if (c.item == 1) giveEgg(1);
    else give(c.item);
    enter(c.page, c.hotspot);
    select(c.item);
    // Clearing the list after the select makes sure that whatever is found afterwards was played
    // by the tap on the target.
    fakes.sound.effects.clear();
    const double home = room->slot(slotOf(c.item))->x;
    tap(c.target);
    ASSERT_FALSE(fakes.sound.effects.empty());
    EXPECT_EQ(fakes.sound.effects.back(), "wrong");
    // The shake is sampled every 35 ms for 350 ms and only the largest distance from home is kept,
    // so the test depends on neither the direction nor the rhythm of the movement. The exact
    // comparison after the loop needs the shake to have ended within that time, with no remainder
    // left in x.
    double furthest = 0;
    for (int i = 0; i < 10; ++i) {
        advance(35);
        furthest = std::max(furthest, std::abs(obj(c.item).x - home));
    }
    EXPECT_GT(furthest, 3) << "the item shakes";
    EXPECT_EQ(obj(c.item).x, home) << "and comes to rest in its slot";
    EXPECT_NE(slotOf(c.item), 0);
    EXPECT_FALSE(flag(("h" + std::to_string(c.item)).c_str()));
}

INSTANTIATE_TEST_SUITE_P(Targets, Room1Misfit, ::testing::Values(
    Misfit{"feeder", 2, 8, 4, "room.cage.hitg"},        // the clock key in the bird's feeder
    Misfit{"planter", 3, 6, 6, "room.hits_mc.hits"},    // the knife on the soil
    Misfit{"television", 1, 4, 6, "room.tv.tv_mc"},     // the knife on the television
    Misfit{"oneEgg", 3, 5, 1, "room.tray.s1"}),         // one egg of three in the tray
    [](const auto& info) { return std::string(info.param.name); });

// With panel 1 open, pressing item 7 arms it for use inside the panel instead of opening its own
// panel 4. Closing must then undo both selections: the slot glow of item 2, which opened the
// panel, and the glow of item 7. It also brings back the icon of item 2, which is hidden while its
// panel shows.
TEST_F(Room1, AnExaminableItemPressedWhileAPanelIsOpenIsOnlySelected) {
    give(2);
    give(7);
    select(2);
    ASSERT_EQ(room->openPanel(), 1);
    EXPECT_TRUE(shown("room.panel_mc"));
    EXPECT_TRUE(shell->ophide()->visible);
    EXPECT_FALSE(obj(2).visible);
    EXPECT_TRUE(slotGlows(2)) << "the selection stays while the panel is open";
    select(7);
    EXPECT_EQ(room->openPanel(), 1);
    EXPECT_FALSE(shown("room.panel4_mc"));
    EXPECT_TRUE(flag("h7"));
    EXPECT_TRUE(glows(7));
    tap("room.panel1_mc.close1");
    EXPECT_FALSE(room->panelvar1());
    EXPECT_FALSE(shown("room.panel_mc"));
    EXPECT_FALSE(shell->ophide()->visible);
    EXPECT_TRUE(obj(2).visible);
    EXPECT_FALSE(glows(7));
    EXPECT_FALSE(slotGlows(2));
}

// The glow and the use flag part ways here: the icon keeps a pale glow after the change of wall,
// but h8 is gone. The tap on the soil shows that the flag decides, since a glowing trowel still
// does nothing.
TEST_F(Room1, TurningToTheStudyLeavesThePressedItemPaleAndUnarmed) {
    give(8);
    goTo("pg2");
    select(8);
    tap("room.pre1_btn");
    EXPECT_EQ(scene(), "pg3");
    EXPECT_FALSE(flag("h8"));
    ASSERT_TRUE(obj(8).glow.has_value());
    EXPECT_EQ(obj(8).glow->color, 0xffff99u);
    tap("room.sr_mc.hits");
    EXPECT_EQ(frameAt("room.sr_mc"), 1) << "the trowel must be pressed again";
    EXPECT_EQ(slotOf(8), 1);
}

// The knife serves the plaque's gum and item 2's box, in either order, and
// leaves only after the second.
class Room1Knife : public Room1, public ::testing::WithParamInterface<bool> {
protected:
    // Ends with the back button, so the player stands on a wall again and onBox can follow. The
    // order inside matters too: the scene is entered before the knife is selected, so the
    // selection is made where it is used.
    void onGum() {
        enter(2, 1);
        select(6);
        tap("room.plaque.gum");
        advance(200);
        EXPECT_TRUE(flag("ph13"));
        tap("room.back_btn");
    }
    // Selecting item 2 opens its panel, and only then is the knife selected, so that it is armed
    // for the target inside. The 900 ms let the box finish opening before ph12 is read and the
    // panel is closed.
    void onBox() {
        select(2);
        select(6);
        tap("room.panel1_mc..hit_mc");
        advance(900);
        EXPECT_TRUE(flag("ph12"));
        EXPECT_FALSE(flag("h6"));
        tap("room.panel1_mc.close1");
    }
};

TEST_P(Room1Knife, LeavesAfterItsSecondUseWhicheverComesFirst) {
    const bool gumFirst = GetParam();
    give(6);
    give(2);
    if (gumFirst) onGum(); else onBox();
    EXPECT_EQ(slotOf(6), 1) << "one use of two: the knife stays";
    EXPECT_FALSE(glows(6));
    if (gumFirst) onBox(); else onGum();
    EXPECT_EQ(slotOf(6), 0);
    // The knife has two leave flags, mi6 and mi61, where other items have one. Both must be down
    // again once it has gone.
    EXPECT_FALSE(flag("mi6") || flag("mi61"));
}

INSTANTIATE_TEST_SUITE_P(Order, Room1Knife, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "GumFirst" : "BoxFirst"; });

// The box is closed twice with different results. The first time the clock key is still inside, so
// item 2 returns to slot 2 with its open picture, frame 4. The second time the key has been taken,
// so item 2 leaves, and the key ends in the slot the box had held.
TEST_F(Room1, ItemTwoComesBackOpenUntilTheClockKeyIsTakenThenLeaves) {
    give(6);
    give(2);
    select(2);
    select(6);
    tap("room.panel1_mc..hit_mc");
    advance(900);
    tap("room.panel1_mc.close1");
    EXPECT_EQ(slotOf(2), 2);
    EXPECT_EQ(obj(2).currentFrame(), 4);
    EXPECT_TRUE(obj(2).visible);
    select(2);
    take(4);
    tap("room.panel1_mc.close1");
    EXPECT_EQ(slotOf(2), 0);
    EXPECT_EQ(slotOf(4), 2);
}

// --- the safe's keypad ---

struct Code { const char* keys; bool opens; };

class Room1Keypad : public Room1, public ::testing::WithParamInterface<Code> {};

// ph28 has to be set before the scene is entered, because the keypad takes note of it when it is
// shown. Each character of the code names one key, so '5' becomes room.micro.l5. The 200 ms give
// the door time to reach frame 3, or to show that it stays on 1.
TEST_P(Room1Keypad, OpensOnlyOnOneFiveNineEnteredCleanly) {
    room->setFlag("ph28");
    enter(3, 4);
    for (const char* k = GetParam().keys; *k; ++k) tap(std::string("room.micro.l") + *k);
    advance(200);
    EXPECT_EQ(flag("ph29"), GetParam().opens);
    EXPECT_EQ(frameAt("room.micro"), GetParam().opens ? 3 : 1);
}

// The expected results are those of a lock that starts over at a wrong key and does not count that
// key as a new first one. In 1159 the second 1 is wrong and is dropped, so 5 and 9 match nothing.
// In 155159 the second 5 clears the try, and the 1 after it begins a clean 159.
INSTANTIATE_TEST_SUITE_P(Codes, Room1Keypad, ::testing::Values(
    Code{"159", true}, Code{"155", false}, Code{"1159", false}, Code{"951", false},
    Code{"1551159", false}, Code{"155159", true}, Code{"5159", true}),
    [](const auto& info) { return std::string("keys") + info.param.keys; });

// The display under the keys: what has been typed of the current try; a wrong
// key lights it red on the digits typed, and it clears a moment later unless
// a new try has begun meanwhile.
struct Typed { const char* keys; const char* shown; bool red; const char* later; };

class Room1KeypadDisplay : public Room1, public ::testing::WithParamInterface<Typed> {};

TEST_P(Room1KeypadDisplay, ShowsTheTryAndLightsRedOnAWrongKey) {
    const Typed c = GetParam();
    room->setFlag("ph28");
    enter(3, 4);
    EXPECT_EQ(at("room.micro.code_txt").text, "");
    for (const char* k = c.keys; *k; ++k) tap(std::string("room.micro.l") + *k);
    EXPECT_EQ(at("room.micro.code_txt").text, c.shown);
    EXPECT_EQ(shown("room.micro.red_mc"), c.red);
    advance(l1_micro::kWrongMs);
    EXPECT_EQ(at("room.micro.code_txt").text, c.later);
    EXPECT_FALSE(shown("room.micro.red_mc"));
}

INSTANTIATE_TEST_SUITE_P(Tries, Room1KeypadDisplay, ::testing::Values(
    Typed{"1", "1", false, "1"},
    Typed{"15", "1 5", false, "1 5"},
    Typed{"7", "7", true, ""},
    Typed{"157", "1 5 7", true, ""},
    Typed{"11", "1 1", true, ""},      // a second 1 is wrong, not a fresh start
    Typed{"171", "1", false, "1"}),    // a new try right after a wrong key is not wiped
    [](const auto& info) { return std::string("keys") + info.param.keys; });

TEST_F(Room1, AWrongCodeSoundsLockedAndTheKeypadStillOpensAfterIt) {
    room->setFlag("ph28");
    enter(3, 4);
    fakes.sound.effects.clear();
    for (const char* k : {"l1", "l5", "l5"}) tap(std::string("room.micro.") + k);
    EXPECT_NE(std::find(fakes.sound.effects.begin(), fakes.sound.effects.end(), "locked"), fakes.sound.effects.end());
    for (const char* k : {"l1", "l5", "l9"}) tap(std::string("room.micro.") + k);
    EXPECT_EQ(at("room.micro.code_txt").text, "1 5 9");
    EXPECT_FALSE(shown("room.micro.red_mc"));
    advance(200);
    EXPECT_TRUE(flag("ph29"));
}

// The same three keys are pressed twice, and between the two tries only the scene is left and
// entered again. This pins down that the flag is read on showing, not at each press.
TEST_F(Room1, TheKeypadWorksOnlyWhenShownAfterTheTelevisionIsOn) {
    enter(3, 4);
    room->setFlag("ph28");  // turned on while the safe was on view
    for (const char* k : {"l1", "l5", "l9"}) tap(std::string("room.micro.") + k);
    advance(200);
    EXPECT_FALSE(flag("ph29"));
    tap("room.back_btn");
    tap("room.hit4");
    for (const char* k : {"l1", "l5", "l9"}) tap(std::string("room.micro.") + k);
    advance(200);
    EXPECT_TRUE(flag("ph29"));
}

// --- the clock ---

TEST(Room1ClockHand, PointsAtTheFingerInWholeDegreesWithinAHalfTurn) {
    // Screen y grows downward, so angles run clockwise from three o'clock and straight down is 90.
    // The last two cases fix how halves are rounded: 0.5 gives 1 and -0.5 gives 0, where
    // std::round would give -1.
    struct Case { Point p; int offset; int rotation; };
    const Case cases[] = {
        {{100, 0}, 195, 165},     // at three o'clock: 0 - 195, brought into range
        {{-100, 0}, 109, 71},     // at nine: 180 - 109
        {{0, -100}, 109, 161},    // at twelve: -90 - 109 = -199 -> 161
        {{0, 100}, 0, 90},        // straight down
        {{100, 100 * std::tan(0.5 * M_PI / 180)}, 0, 1},  // half a degree rounds up
        {{100, -100 * std::tan(0.5 * M_PI / 180)}, 0, 0},  // minus a half rounds up too
    };
    for (const Case& c : cases)
        EXPECT_EQ(l1_clock::handRotation({0, 0}, c.p, c.offset), c.rotation) << c.p.x << "," << c.p.y;
}

// The angles are directions on the dial, clockwise from three o'clock: 0 is three, 30 is four and
// 180 is nine. A small hand at 0 with a big hand at 180 therefore reads a quarter to three.
struct ClockCase { bool wound; double small, big; bool opens; };

class Room1Clock : public Room1, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(Room1Clock, OpensOnlyWoundAndWithBothHandsInTheirWindows) {
    const ClockCase c = GetParam();
    if (c.wound) room->setFlag("last2");
    enter(1, 3);
    // Counted after the scene is entered, so an advert asked for on the way in does not enter into
    // the comparison.
    const int ads = adverts();
    hands.setClock(c.small, c.big);
    EXPECT_EQ(flag("ph10"), c.opens);
    EXPECT_EQ(frameAt("room.clock"), c.opens ? 3 : 1);
    EXPECT_EQ(adverts(), ads + (c.opens ? 1 : 0)) << "the big hand's move that opens it asks for an advert";
}

// The first refusals each change one thing from the opening case: the winding, the small hand or
// the big hand. The last one swaps the hands, so a check that ignored which hand is which would
// fail. The cases only bracket the windows: 175 and 180 are inside for the big hand, 200 is
// outside.
INSTANTIATE_TEST_SUITE_P(Times, Room1Clock, ::testing::Values(
    ClockCase{true, 0, 180, true},       // a quarter to three
    ClockCase{true, -8, 175, true},      // near enough
    ClockCase{false, 0, 180, false},     // not wound
    ClockCase{true, 30, 180, false},     // the small hand at four
    ClockCase{true, 0, 200, false},      // the big hand past the window
    ClockCase{true, 180, 0, false}),     // the hands the other way round
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Room1, AHandStopsWhenTheFingerLiftsAnywhere) {
    room->setFlag("last2");
    enter(1, 3);
    Clip& hand = at("room.clock.s_mc");
    Rect b = hand.screenBounds();
    ctx.stage.pointerDown({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
    ctx.stage.pointerMove({600, 300});
    advance(100);
    const double held = hand.rotation;
    ctx.stage.pointerUp({900, 650});  // far from the clock
    ctx.stage.pointerMove({300, 600});
    advance(100);
    EXPECT_EQ(hand.rotation, held);
}

// A finger that lands near a hand takes it, and a flick that presses, moves and
// lifts within one frame still leaves the hand where the finger lifted.
struct GrabCase { const char* hand; double along, across; };

// The grip is given relative to the hand, not to the screen: along is the distance from the pivot
// in the direction the hand points, and across is the distance sideways from that line. A grip
// thus stays on its spot wherever the hand happens to stand.
class Room1Grab : public Room1, public ::testing::WithParamInterface<GrabCase> {};

TEST_P(Room1Grab, AQuickFlickTurnsTheHandToWhereTheFingerLifts) {
    const GrabCase c = GetParam();
    room->setFlag("last2");
    enter(1, 3);
    const bool big = std::string(c.hand) == "b_mc";
    const int offset = big ? l1_clock::kBigOffset : l1_clock::kSmallOffset;
    Clip& hand = at(std::string("room.clock.") + c.hand);
    const Point pivot = at("room.clock").localToGlobal({hand.x, hand.y});
    // Adding the offset undoes handRotation's subtraction and gives the direction the hand points
    // in on screen. The press point is then (along, across) turned by that angle about the pivot.
    // For a hand pointing at three o'clock, along 100 and across 40 land 100 px right of the pivot
    // and 40 px below it.
    const double a = (hand.rotation + offset) * M_PI / 180;
    const Point press{pivot.x + c.along * std::cos(a) - c.across * std::sin(a),
                      pivot.y + c.along * std::sin(a) + c.across * std::cos(a)};
    const Point lift{pivot.x + 120, pivot.y + 90};  // well away from where it pointed
    // No time passes between these three calls, so the hand must be turned by the events
    // themselves and not by a later frame. The lift point lies 120 right and 90 down, about 36.9
    // degrees, so the expected rotation is 37 less the offset.
    ctx.stage.pointerDown(press);
    ctx.stage.pointerMove(lift);
    ctx.stage.pointerUp(lift);
    EXPECT_EQ(hand.rotation, l1_clock::handRotation(pivot, lift, offset));
    advance(100);
    ctx.stage.pointerMove({pivot.x - 150, pivot.y});
    advance(100);
    EXPECT_EQ(hand.rotation, l1_clock::handRotation(pivot, lift, offset)) << "let go, it stays";
}

INSTANTIATE_TEST_SUITE_P(Grips, Room1Grab, ::testing::Values(
    GrabCase{"s_mc", 15, 0},      // on the small hand by the pivot, inside the big hand's grip
    GrabCase{"s_mc", 40, 0},
    GrabCase{"s_mc", 60, 0},      // on the small hand
    GrabCase{"s_mc", 138, 0},     // just past its tip
    GrabCase{"s_mc", 100, 40},    // beside it
    GrabCase{"b_mc", 100, 0},     // on the big hand
    GrabCase{"b_mc", 190, -40}),  // past its tip and to one side
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Room1, AStoppedClocksHandsDoNotTurnAndSayWhy) {
    enter(1, 3);
    for (const char* h : {"room.clock.s_mc", "room.clock.b_mc"}) {
        Clip& hand = at(h);
        const double before = hand.rotation;
        Rect b = hand.screenBounds();
        ctx.stage.pointerDown({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
        ctx.stage.pointerMove({600, 300});
        advance(100);
        ctx.stage.pointerUp({600, 300});
        EXPECT_EQ(hand.rotation, before) << h;
        EXPECT_EQ(room->caption(), l1_clock::kNotWound) << h;
    }
}

// Plays the winning setting with raw pointer events, and no frame passes between the two hands.
// The small hand is flicked to the right, to three, and the big hand to the left, to nine. The
// pivot is the point (200, 200) in the clock's own coordinates, turned into stage coordinates.
TEST_F(Room1, FlicksWithinOneFrameStillOpenTheClock) {
    room->setFlag("last2");
    enter(1, 3);
    const Point pivot = at("room.clock").localToGlobal({200, 200});
    for (auto [hand, to] : {std::pair{"room.clock.s_mc", Point{pivot.x + 150, pivot.y}},
                            std::pair{"room.clock.b_mc", Point{pivot.x - 150, pivot.y}}}) {
        Rect b = at(hand).screenBounds();
        ctx.stage.pointerDown({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
        ctx.stage.pointerMove(to);
        ctx.stage.pointerUp(to);
    }
    EXPECT_TRUE(flag("ph10"));
    EXPECT_EQ(frameAt("room.clock"), 3);
}

// Frame 2 of a hand is its marked look. It is checked twice, since it has to appear on a clock
// already on view when the winding ends and also on one built anew when the scene is entered
// again.
TEST_F(Room1, TheHandsShowWhereToTakeThemOnceTheClockIsWound) {
    give(4);
    enter(1, 3);
    EXPECT_EQ(frameAt("room.clock.s_mc"), 1);
    select(4);
    tap("room.winder.hit1");
    advance(400);
    ASSERT_TRUE(flag("last2"));
    for (const char* h : {"room.clock.s_mc", "room.clock.b_mc"}) EXPECT_EQ(frameAt(h), 2) << h;
    tap("room.back_btn");
    tap("room.hit3");
    for (const char* h : {"room.clock.s_mc", "room.clock.b_mc"}) EXPECT_EQ(frameAt(h), 2) << h << ", coming back";
}

TEST_F(Room1, AnOpenedClockStaysOpenWithItsHandsHidden) {
    room->setFlag("last2");
    enter(1, 3);
    hands.setClock(0, 180);
    tap("room.back_btn");
    tap("room.hit3");
    EXPECT_EQ(frameAt("room.clock"), 3);
    EXPECT_FALSE(shown("room.clock.s_mc"));
    take(5);
    EXPECT_EQ(slotOf(5), 1);
}

// --- timed steps of a scene left midway ---

// A use started and the scene left at once: the item is gone, and the prop's
// steps still reach their final state, shown when the scene is entered again.
struct Midway { const char* name; int item; int page, hotspot; const char* target; int wait; const char* doneFlag;
                const char* prop; int last; };

class Room1Midway : public Room1, public ::testing::WithParamInterface<Midway> {};

// The item must be gone before any time has passed, which shows that it is spent at the press and
// not at the end of the steps. The back button returns to the wall the scene was entered from, so
// the same hotspot number leads in again for the last check.
TEST_P(Room1Midway, StepsFinishWithoutTheirProp) {
    const Midway m = GetParam();
    give(m.item);
    enter(m.page, m.hotspot);
    select(m.item);
    tap(m.target);
    tap("room.back_btn");
    EXPECT_EQ(slotOf(m.item), 0);
    advance(m.wait);
    EXPECT_TRUE(flag(m.doneFlag));
    tap("room.hit" + std::to_string(m.hotspot));
    EXPECT_EQ(frameAt(m.prop), m.last);
}

INSTANTIATE_TEST_SUITE_P(Props, Room1Midway, ::testing::Values(
    Midway{"chest", 16, 2, 3, "room.chest.hit_key", 600, "ph30", "room.chest", 4},
    Midway{"television", 20, 1, 4, "room.tv.tv_mc", 300, "ph28", "room.tv", 3},
    Midway{"winder", 4, 1, 3, "room.winder.hit1", 300, "last2", "room.winder", 3},
    Midway{"planter", 8, 3, 6, "room.hits_mc.hits", 300, "ph15", "room.hits_mc", 3}),
    [](const auto& info) { return std::string(info.param.name); });

// ph17, the clue from the book, is set before entering, and advance(0) lets the dials begin to
// take presses. The advert is counted right after the last dial turn, while the book and ph18 are
// checked only after the scene has been left for 400 ms: the opening must not depend on the
// bookcase still being shown.
TEST_F(Room1, ABookcaseLeftDuringItsOpeningStillTakesTheBookAndOpens) {
    give(7);
    room->setFlag("ph17");
    enter(2, 6);
    advance(0);
    const int ads = adverts();
    for (auto [dial, turns] : {std::pair{1, 1}, {2, 2}, {3, 2}, {4, 1}})
        for (int t = 0; t < turns; ++t) tap("room.bookcase.dials.g" + std::to_string(dial));
    EXPECT_EQ(adverts(), ads + 1);
    tap("room.back_btn");
    advance(400);
    EXPECT_EQ(slotOf(7), 0);
    EXPECT_TRUE(flag("ph18"));
    tap("room.hit6");
    EXPECT_EQ(frameAt("room.bookcase"), 3);
    take(11);
    EXPECT_EQ(slotOf(11), 1);
}

// Left and entered again within the lock's delay: the outcome reaches the
// bookcase standing there now, so it opens as its flag says, not fresh and shut.
TEST_F(Room1, ABookcaseLeftAndEnteredAgainWithinItsDelayOpensAsItsFlagSays) {
    give(7);
    room->setFlag("ph17");
    enter(2, 6);
    advance(0);
    for (auto [dial, turns] : {std::pair{1, 1}, {2, 2}, {3, 2}, {4, 1}})
        for (int t = 0; t < turns; ++t) tap("room.bookcase.dials.g" + std::to_string(dial));
    tap("room.back_btn");
    tap("room.hit6");  // back at once: a new bookcase, its dials fresh
    EXPECT_FALSE(flag("ph18"));
    advance(400 + 200);
    EXPECT_TRUE(flag("ph18"));
    EXPECT_EQ(frameAt("room.bookcase"), 3);
    take(11);
    EXPECT_EQ(slotOf(11), 1);
}

TEST_F(Room1, TheLocksTurnWithoutTheirClueButOpenOnlyWithIt) {
    give(12);
    enter(3, 3);
    advance(0);
    // 4 2 4 5 set before the parcel was unwrapped: nothing.
    for (auto [dial, turns] : {std::pair{1, 3}, {2, 1}, {3, 3}, {4, 4}})
        for (int t = 0; t < turns; ++t) tap("room.dra.dials.g" + std::to_string(dial));
    EXPECT_EQ(frameAt("room.dra.dials.g4"), 5);
    advance(600);
    EXPECT_FALSE(flag("ph22"));
    room->setFlag("ph21");
    // Five presses take the dial through its five frames and back to where it stood, so the code
    // is completed by a press made after ph21 was set.
    for (int t = 0; t < 5; ++t) tap("room.dra.dials.g4");  // round once more: 5 -> 1 -> ... -> 5
    advance(600);
    EXPECT_TRUE(flag("ph22"));
    EXPECT_EQ(slotOf(12), 0);
    EXPECT_EQ(frameAt("room.dra"), 3);
}

TEST_F(Room1, TheBirdcageKeepsThePlayerInItsSceneWhileTheBirdComesDown) {
    give(9);
    enter(2, 8);
    select(9);
    tap("room.cage.hitg");
    EXPECT_FALSE(shown("room.back_btn"));
    // Stops 1 ms short of the 2100 ms wait and then takes the last step, so a button that returns
    // too early is caught as surely as one that returns too late.
    advance(2099);
    EXPECT_FALSE(shown("room.back_btn"));
    advance(1);
    EXPECT_TRUE(shown("room.back_btn"));
    EXPECT_TRUE(flag("ph16"));
    tap("room.cage.stone2");
    EXPECT_EQ(room->stonecount(), 1);
}

// --- what the walls and close-ups show when they are shown again ---

struct Seen { const char* flags; const char* page; const char* clip; int frame; const char* gone; };

class Room1Seen : public Room1, public ::testing::WithParamInterface<Seen> {};

TEST_P(Room1Seen, FurnitureShowsTheStateItWasLeftIn) {
    const Seen c = GetParam();
    const Cond flags(c.flags);
    for (const Cond::Term& t : flags.terms()) room->setFlag(t.flag);
    goTo("s18");  // away first: what is shown is built anew when its frame comes back
    goTo(c.page);
    EXPECT_EQ(frameAt(c.clip), c.frame);
    if (*c.gone) {
        EXPECT_FALSE(shown(std::string(c.clip) + "." + c.gone)) << "what was taken is no longer drawn";
    }
}

// Some props add up their flags: the dress stands on frame 3 after ph2 and ph3, and on 7 after
// five steps and n2. The last two rows belong together: the clock shows open only with both ph10
// and last2, and ph10 alone leaves it on frame 1.
INSTANTIATE_TEST_SUITE_P(Views, Room1Seen, ::testing::Values(
    Seen{"ph14 & n7", "pg2", "room.table", 3, "sobj7_mc"},
    Seen{"ph2 & ph3 & ph4 & ph5 & ph6 & n2", "pg2", "room.rock.dress_mc", 7, "tab"},
    Seen{"ph2 & ph3", "pg2", "room.rock.dress_mc", 3, ""},
    Seen{"ph16 & sn2", "pg2", "room.cage", 9, "egg_mc"},
    Seen{"ph7 & n3", "pg2", "room.pillow_mc", 2, "object3"},
    Seen{"ph8", "pg2", "room.flower_mc", 2, ""},
    Seen{"ph1 & sn1", "pg3", "room.draw_mc", 2, "sobj1_mc"},
    Seen{"ph11 & n16", "pg3", "room.armchair", 2, "sobj16_mc"},
    Seen{"ph29 & n15", "pg3", "room.micro", 3, "flow_mc"},
    Seen{"ph15 & n9", "pg3", "room.sr_mc", 3, "object9"},
    Seen{"ph31 & ph32 & ph33", "pg3", "room.tray", 2, ""},
    Seen{"ph28", "pg1", "room.tv", 3, ""},
    Seen{"ph2 & ph3 & ph4", "s13", "room.coat", 4, ""},
    Seen{"ph16", "s2", "room.cage", 9, ""},
    Seen{"ph18 & n11", "s15", "room.bookcase", 3, "object11"},
    Seen{"ph22", "s19", "room.dra", 3, ""},
    Seen{"ph10 & last2", "s5", "room.clock", 3, "s_mc"},
    Seen{"ph10", "s5", "room.clock", 1, ""}),
    [](const auto& info) { return std::string(info.param.page) + "_" + std::to_string(info.index); });

// The icon is brought up to date when the panel closes, so every stage is closed before it is
// read. The parcel goes from frame 1 to 2, 3 and 4, one layer a time. The remote stands on 3 after
// two steps and on 6 after five; item 13 has to be selected with the panel already open to be used
// inside it.
TEST_F(Room1, TheParcelsAndTheRemotesIconsFollowTheFurthestStepOnClosing) {
    give(12);
    const char* layers[] = {"room.panel3_mc.nest_mc", "room.panel3_mc..nest1_mc", "room.panel3_mc..nest3_mc"};
    for (int step = 0; step < 3; ++step) {
        select(12);
        tap(layers[step]);
        tap("room.panel3_mc.close3");
        EXPECT_EQ(obj(12).currentFrame(), step + 2);
        EXPECT_TRUE(obj(12).visible);
    }
    give(14);
    give(13);
    select(14);
    taps({"room.panel5_mc..r1_mc", "room.panel5_mc..back_mc"});
    tap("room.panel5_mc.close5");
    EXPECT_EQ(obj(14).currentFrame(), 3);
    select(14);
    select(13);
    taps({"room.panel5_mc..bat_mc", "room.panel5_mc..r3_mc", "room.panel5_mc..remo_mc"});
    tap("room.panel5_mc.close5");
    EXPECT_EQ(obj(14).currentFrame(), 6);
    EXPECT_EQ(slotOf(14), 2) << "kept until the working remote is taken";
    select(14);
    take(20);
    tap("room.panel5_mc.close5");
    EXPECT_EQ(slotOf(14), 0);
}

// --- the art: what a finger presses ---

TEST_F(Room1, EveryPressableThingIsFingerSizedAndClearOfTheOptionsButton) {
    const Rect corner = Rect::of(10, 10, 90, 90);
    std::vector<std::string> labels = {"pg1", "pg2", "pg3"};
    for (int s = 1; s <= 20; ++s) labels.push_back("s" + std::to_string(s));
    for (const std::string& label : labels) {
        goTo(label);
        // Walks the clip tree with a stack of its own. A clip that is hidden or no longer alive is
        // dropped before its children are added, so nothing under it is measured. Children are
        // added before the buttonMode check, so a button inside a plain container is still found.
        std::vector<Clip*> todo{room};
        while (!todo.empty()) {
            Clip* c = todo.back();
            todo.pop_back();
            if (!c->visible || !c->alive()) continue;
            for (auto& ch : c->children()) todo.push_back(ch.get());
            if (!c->buttonMode || c == room) continue;
            Rect b = c->screenBounds();
            if (b.empty() || b.right <= 0 || b.left >= 1280 || b.bottom <= 0 || b.top >= 720) continue;  // parked
            EXPECT_GE(b.width(), 60) << label << ": " << c->path();
            EXPECT_GE(b.height(), 60) << label << ": " << c->path();
            EXPECT_FALSE(b.intersects(corner)) << label << ": " << c->path();
        }
    }
}

// The items are tested one at a time: each is given, stepped through all its frames against its
// slot's bounds, and then made to leave, so the band never fills up.
TEST_F(Room1, EveryIconKeepsInsideItsSlotInEveryFrame) {
    // Items 10, 17 and 21 are never found here; the eggs come as eggs.
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 18, 19, 20}) {
        if (k == 1) giveEgg(1);
        else give(k);
        Clip& icon = obj(k);
        // The box's tokens are drawn on its icon as they go in: show all four.
        for (int i = 1; i <= 4 && k == 3; ++i) icon.child("f" + std::to_string(i))->alpha = 1;
        const Rect in = room->slot(slotOf(k))->screenBounds();
        for (int f = 1; f <= icon.totalFrames(); ++f) {
            icon.gotoAndStop(f);
            const Rect b = icon.screenBounds();
            EXPECT_TRUE(b.left >= in.left && b.right <= in.right && b.top >= in.top && b.bottom <= in.bottom)
                << "item " << k << " frame " << f << ": " << b.left << "," << b.top << " .. " << b.right << "," << b.bottom
                << " in " << in.left << "," << in.top << " .. " << in.right << "," << in.bottom;
        }
        // Setting the leave flag and calling moveinventory takes the item out without playing its
        // use. The knife needs its second flag as well, or it would stay and the assertion below
        // would stop the test.
        room->setFlag("mi" + std::to_string(k));
        if (k == 6) room->setFlag("mi61");
        room->moveinventory();
        ASSERT_EQ(slotOf(k), 0);
    }
}

// Furniture seen from a wall stays inside the frame of the hotspot that leads
// to it, in each of its states: nothing moved aside seems to float off.
struct Framed { const char* page; const char* prop; const char* hotspot; };

class Room1Framed : public Room1, public ::testing::WithParamInterface<Framed> {};

// The hotspot's bounds are read once, and the prop is then set to each of its frames in turn
// without touching any flag. A margin of 2 px is allowed on every side.
TEST_P(Room1Framed, AWallsFurnitureStaysInsideItsHotspotInEveryState) {
    const Framed c = GetParam();
    goTo(c.page);
    const Rect frame = at(std::string("room.") + c.hotspot).screenBounds();
    Clip& prop = at(std::string("room.") + c.prop);
    for (int f = 1; f <= prop.totalFrames(); ++f) {
        prop.gotoAndStop(f);
        const Rect b = prop.screenBounds();
        EXPECT_TRUE(b.left >= frame.left - 2 && b.right <= frame.right + 2 && b.top >= frame.top - 2 && b.bottom <= frame.bottom + 2)
            << c.prop << " frame " << f << ": " << b.left << "," << b.top << " .. " << b.right << "," << b.bottom;
    }
}

INSTANTIATE_TEST_SUITE_P(Walls, Room1Framed, ::testing::Values(
    Framed{"pg2", "flower_mc", "hit5"},   // the tulips, lifted out of their vase
    Framed{"pg2", "pillow_mc", "hit2"},   // the pillow, pushed aside
    Framed{"pg3", "tray", "hit5"}),       // the egg tray, full and tilted up
    [](const auto& info) { return std::string(info.param.prop); });

// The list holds the names found on any of the walls, and those a wall does not have are passed
// over. Starting j at i + 1 compares each pair once and never a clip with itself.
TEST_F(Room1, NoHotspotOfAWallLiesOverAnother) {
    for (const char* page : {"pg1", "pg2", "pg3"}) {
        goTo(page);
        std::vector<Clip*> pressable;
        for (const char* name : {"hit1", "hit2", "hit3", "hit4", "hit5", "hit6", "hit7", "hit8", "sr_mc",
                                 "backbutton", "pre_btn", "pre1_btn", "back_btn1"})
            if (Clip* c = room->child(name)) pressable.push_back(c);
        for (size_t i = 0; i < pressable.size(); ++i)
            for (size_t j = i + 1; j < pressable.size(); ++j)
                EXPECT_FALSE(pressable[i]->screenBounds().intersects(pressable[j]->screenBounds()))
                    << page << ": " << pressable[i]->name << " and " << pressable[j]->name;
    }
}

}  // namespace
}  // namespace esc::test
