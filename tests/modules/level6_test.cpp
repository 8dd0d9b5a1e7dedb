// Level 6, the signal box, as the build packed it: fetched from a loopback
// server through the real client, checked against the digest the build ships,
// and played through taps, the whole chain and the places a player can go
// wrong on the way.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "modules/module_game.h"
#include "room/room_base.h"

namespace esc::test {
namespace {

class SignalBox : public ModuleLevelTest {
protected:
    void SetUp() override {
        g.server.serve(kLevel6Path, {.body = builtLevel6Bytes()});
        g.boot();
        g.main().selectCnt = 6;
        g.main().shippedDigests = builtDigests();
        g.main().setContentServer(g.server.base());
        g.toLevelSelect();
        start();
    }
    void start() {
        g.startLevel(6);
        g.settle();
        ASSERT_EQ(g.module().state, Mainclass::ModuleState::InPlace) << g.module().error;
        g.advance(100);
        room = dynamic_cast<RoomBase*>(g.main().levelRoom());
        ASSERT_TRUE(room);
    }

};

TEST_F(SignalBox, TheWholeChainThroughTapsOpensTheDoorScoresAndSaves) {
    EXPECT_NE(g.main().tId[6], 0);  // the clock runs from the room's start
    g.playLevel6();
    g.expectEscapedAndSaved(6, kLevel6Path);
}

// The chain's state after each step, seen from the room: what a step must
// have done before the next can be taken.
TEST_F(SignalBox, EachStepLeavesWhatTheNextNeeds) {
    struct Case {
        int step;
        const char* flag;
        int lenses;
    };
    const Case cases[] = {
        {1, "l1", 1}, {2, "draweropen", 1}, {3, "n2", 1}, {4, "l2", 2}, {5, "opendiagram", 2},
        {6, "alllenses", 3}, {7, "use1", 3}, {8, "openlock", 3}, {9, "n3", 3}, {10, "use2", 3},
        {11, "pointsset", 3}, {12, "openroute", 3}, {13, "n4", 3},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(room->flag(c.flag)) << "before step " << c.step;
        g.playLevel6(c.step, c.step);
        EXPECT_TRUE(room->flag(c.flag)) << "after step " << c.step;
        EXPECT_EQ(room->counter("lenses"), c.lenses) << "after step " << c.step;
        EXPECT_EQ(g.main().debugState()["room"]["scene"], "bg1") << "after step " << c.step;
    }
}

// A use target pressed with an item that does not fit it: the item shakes
// red with the "wrong" sound, nothing is set, and the item stays in the band.
// (The logbook is never tried: pressed in the band it opens its panel.)
TEST_F(SignalBox, AUseTargetRefusesTheWrongItem) {
    struct Case {
        int playTo;  // the chain played this far first
        const char* hotspot;
        int item;
        const char* target;
        const char* flag;  // what a fitting item would have set
    };
    const Case cases[] = {
        {4, "hit4", 1, "lantern.hitobj1", "use1"},  // two glasses of three
        {6, "hit6", 1, "levers.hitobj2", "use2"},   // all three, in the lever's lock
        {6, "hit8", 1, "door.hitobj3", "use3"},
        {9, "hit8", 3, "door.hitobj3", "use3"},     // Annett's key in the door
    };
    int played = 0;
    for (const Case& c : cases) {
        g.playLevel6(played + 1, c.playTo);
        played = c.playTo;
        effects().clear();
        tap(c.hotspot);
        tap("inventory.obj" + std::to_string(c.item));
        tap(c.target);
        EXPECT_TRUE(heard("wrong")) << c.target << " with item " << c.item;
        EXPECT_FALSE(room->flag(c.flag)) << c.target << " with item " << c.item;
        EXPECT_TRUE(room->inv().holds(c.item)) << c.target << " with item " << c.item;
        EXPECT_EQ(room->selected(), 0);
        g.advance(400);
        tap("backbtn");
    }
    g.playLevel6(played + 1);  // and the room still plays out
    EXPECT_EQ(g.label(), "escapepage");
}

// Every locked thing answers a press with the "locked" sound, a shake and a
// line that says what it waits for.
TEST_F(SignalBox, LockedThingsSaySoWhenPressed) {
    struct Case {
        const char* hotspot;
        const char* part;
        const char* line;
    };
    const Case cases[] = {
        {"hit3", "board.hatch", "The hatch opens once the diagram reads right"},
        {"hit6", "levers.grip", "Lever 4 is held by its lock"},
        {"hit7", "routeboard.keylid", "The key box opens once the train has run its route"},
        {"hit8", "door.knob", "The door is locked"},
    };
    for (const Case& c : cases) {
        effects().clear();
        tap(c.hotspot);
        const double x = g.at("room." + std::string(c.part)).x;
        tap(c.part);
        EXPECT_TRUE(heard("locked")) << c.part;
        EXPECT_EQ(room->caption(), c.line);
        g.advance(70);
        EXPECT_NE(g.at("room." + std::string(c.part)).x, x) << c.part;
        g.advance(400);
        EXPECT_EQ(g.at("room." + std::string(c.part)).x, x) << c.part;
        tap("backbtn");
    }
}

// Lever 4 sets the points a second after it is pulled: the step runs on the
// room's clock, so a player who leaves the lever frame at once still finds the
// points set on the route board.
TEST_F(SignalBox, ThePointsAreSetEvenWhenTheLeverFrameIsLeftAtOnce) {
    g.playLevel6(1, 10);
    tap("hit6");
    g.drag("levers.handle", {635, 480});
    EXPECT_TRUE(room->flag("pulled"));
    EXPECT_EQ(frameOf("levers"), 3);
    tap("backbtn");
    EXPECT_FALSE(room->flag("pointsset"));
    g.advance(1000);
    EXPECT_TRUE(room->flag("pointsset"));
    tap("hit7");
    EXPECT_EQ(frameOf("routeboard.level6_maze.points"), 2);
    tap("backbtn");
    tap("hit6");
    EXPECT_EQ(frameOf("levers"), 3);  // still pulled when seen again
}

// Let go short of the mark, the lever sets nothing; before the points are set
// the train reaches station 3 and can go no further.
TEST_F(SignalBox, TheLeverShortOfItsMarkAndTheTrainWithoutPoints) {
    g.playLevel6(1, 10);
    tap("hit6");
    g.drag("levers.handle", {635, 300});  // half way down the slot
    EXPECT_FALSE(room->flag("pulled"));
    EXPECT_EQ(frameOf("levers"), 2);
    tap("backbtn");

    tap("hit7");
    g.advance(400);
    for (auto [button, ms] : {std::pair{2, 2383.0}, {3, 1917.0}, {2, 3917.0}, {1, 3917.0}, {2, 1200.0}}) {
        tap("routeboard.level6_maze.s" + std::to_string(button));
        g.advance(ms);
    }
    EXPECT_TRUE(g.shown("room.routeboard.level6_maze.unpowered"));
    EXPECT_FALSE(room->flag("openroute"));
    g.advance(3000);  // on into the buffer: back to the start
    EXPECT_FALSE(room->flag("openroute"));
    EXPECT_EQ(frameOf("routeboard"), 1);
}

// The logbook's panel keeps its glass until it is taken, however often it is
// closed; once taken, the glass is gone from the page and from the icon, and
// the logbook stays in the band (its diagram is still wanted).
TEST_F(SignalBox, TheLogbookPanelClosedBeforeAndAfterItsGlassIsTaken) {
    g.playLevel6(1, 3);
    expectPanelKeepsItsPieceUntilTaken(
        {.item = 2, .panel = 1, .piece = "logpage.lens2", .flag = "l2", .counter = "lenses", .counted = 2});
}

// Left through the options panel and started again: the module is downloaded
// again and the room is a new one, while the level's clock carries on.
TEST_F(SignalBox, LeftThroughTheOptionsPanelAndStartedAgainItIsFetchedAgainAndFresh) {
    g.playLevel6(1, 4);
    g.advance(5000);
    const int seconds = g.main().timeCount[6];
    EXPECT_GE(seconds, 5);
    g.leaveThroughOptions("optionsPanel.levelSelectBtn");
    EXPECT_EQ(g.label(), "levelpage");
    EXPECT_EQ(g.main().debugState()["module"], nullptr);

    start();
    EXPECT_EQ(g.server.requests(kLevel6Path), 2);
    EXPECT_FALSE(room->flag("l1"));
    EXPECT_EQ(room->counter("lenses"), 0);
    EXPECT_FALSE(room->inv().holds(1));
    EXPECT_FALSE(room->inv().holds(2));
    EXPECT_GE(g.main().timeCount[6], seconds);
    g.playLevel6();
    EXPECT_EQ(g.label(), "escapepage");
    EXPECT_GT(g.main().gameScore[6], 0);
}

}  // namespace
}  // namespace esc::test
