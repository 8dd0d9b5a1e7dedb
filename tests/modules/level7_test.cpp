// Level 7, the palm house, as the build packed it: fetched from a loopback
// server through the real client, checked against the digest the build ships,
// and played through taps, the whole chain and the places a player can go
// wrong on the way.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/module_game.h"
#include "room/room_base.h"

namespace esc::test {
namespace {

class PalmHouse : public ModuleLevelTest {
protected:
    void SetUp() override {
        g.server.serve(kLevel7Path, {.body = builtLevel7Bytes()});
        g.boot();
        g.main().selectCnt = 7;
        g.main().shippedDigests = builtDigests();
        g.main().setContentServer(g.server.base());
        g.toLevelSelect();
        start();
    }
    void start() {
        g.chooseLevel7();
        g.settle();
        ASSERT_EQ(g.module().state, Mainclass::ModuleState::InPlace) << g.module().error;
        g.advance(100);
        room = dynamic_cast<RoomBase*>(g.main().levelRoom());
        ASSERT_TRUE(room);
    }
    nlohmann::json caption() { return g.main().debugState()["room"]["caption"]; }

};

TEST_F(PalmHouse, TheWholeChainThroughTapsOpensTheDoorScoresAndSaves) {
    EXPECT_NE(g.main().tId[7], 0);  // the clock runs from the room's start
    g.playLevel7();
    g.expectEscapedAndSaved(7, kLevel7Path);
}

// The chain's state after each step, seen from the room: what a step must
// have done before the next can be taken. Step 5 only reads the notebook.
TEST_F(PalmHouse, EachStepLeavesWhatTheNextNeeds) {
    struct Case {
        int step;
        const char* flag;
        int packets;
        int items;  // items in the band after the step
    };
    const Case cases[] = {
        {1, "n2", 0, 1},        {2, "p1", 1, 2},       {3, "use1", 1, 1},      {4, "n3", 1, 2},
        {5, nullptr, 1, 2},     {6, "pickset", 1, 2},  {7, "n4", 1, 3},        {8, "p2", 2, 3},
        {9, "planset", 2, 3},   {10, "n5", 2, 4},      {11, "use2", 2, 3},     {12, "drained", 2, 3},
        {13, "allseeds", 3, 3}, {14, "grown", 3, 2},   {15, "openlock", 3, 2}, {16, "n6", 3, 3},
    };
    for (const Case& c : cases) {
        if (c.flag) {
            EXPECT_FALSE(room->flag(c.flag)) << "before step " << c.step;
        }
        g.playLevel7(c.step, c.step);
        if (c.flag) {
            EXPECT_TRUE(room->flag(c.flag)) << "after step " << c.step;
        }
        EXPECT_EQ(room->counter("packets"), c.packets) << "after step " << c.step;
        int held = 0;
        for (int k = 1; k <= 6; ++k) held += room->inv().holds(k) ? 1 : 0;
        EXPECT_EQ(held, c.items) << "after step " << c.step;
        EXPECT_EQ(g.main().debugState()["room"]["scene"], "bg1") << "after step " << c.step;
    }
}

// A use target pressed with an item that does not fit it: "wrong", nothing
// set, the item kept. (The notebook and the card open their panels instead.)
TEST_F(PalmHouse, AUseTargetRefusesTheWrongItem) {
    struct Case {
        int playTo;  // the chain played this far first
        const char* hotspot;
        int item;
        const char* target;
        const char* flag;  // what a fitting item would have set
    };
    const Case cases[] = {
        {2, "hit2", 1, "bed.hitobj1", "use1"},            // seeds are no spade
        {10, "hit6", 1, "propagator.hitobj3", "use3"},    // two packets of three
        {10, "hit6", 5, "propagator.hitobj3", "use3"},
        {10, "hit3", 1, "cistern.hitobj2", "use2"},
        {13, "hit8", 1, "door.hitobj4", "use4"},
    };
    int played = 0;
    for (const Case& c : cases) {
        g.playLevel7(played + 1, c.playTo);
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
    g.playLevel7(played + 1);  // and the room still plays out
    EXPECT_EQ(g.label(), "escapepage");
}

// What cannot act yet answers a press: the "locked" sound, a shake of the
// part where it shakes, and a line in the caption strip.
TEST_F(PalmHouse, ThingsThatCannotActYetSaySo) {
    struct Case {
        const char* hotspot;
        const char* part;
        bool shakes;
        const char* line;
    };
    const Case cases[] = {
        {"hit4", "board.box", true, "Shut fast. The beds on the board are still bare."},
        {"hit5", "staging.drawer", true, "Shut fast. It waits for the right orchids."},
        {"hit8", "door.knob", true, "Locked. Its key is kept somewhere in here."},
        {"hit3", "cistern.hitobj2", false, "The valve has lost its wheel."},
        {"hit3", "cistern.jar", false, "The jar lies out of reach under the water."},
        {"hit6", "propagator.hitobj3", false, "Three pots, three stakes: three kinds of seed."},
        {"hit5", "staging.level7_pick.puz.o1", false, "Which orchids? The gardener's notes would say."},
    };
    for (const Case& c : cases) {
        effects().clear();
        tap(c.hotspot);
        g.advance(400);
        const double x = g.at("room." + std::string(c.part)).x;
        tap(c.part);
        EXPECT_TRUE(heard("locked")) << c.part;
        EXPECT_EQ(caption(), c.line) << c.part;
        if (c.shakes) {
            g.advance(70);
            EXPECT_NE(g.at("room." + std::string(c.part)).x, x) << c.part;
        }
        g.advance(2500);
        EXPECT_EQ(g.at("room." + std::string(c.part)).x, x) << c.part;
        tap("backbtn");
    }
}

// Before the notebook is held every orchid picked is wrong, the right ones
// too; with it, a wrong one clears the picks and the three right ones still
// open the drawer.
TEST_F(PalmHouse, TheOrchidsAnswerOnlyTheNotebook) {
    auto pick = [&](int k) { tap("staging.level7_pick.puz.o" + std::to_string(k)); };
    tap("hit5");
    g.advance(400);
    for (int k : {1, 2, 3}) pick(k);
    g.advance(1000);
    EXPECT_FALSE(room->flag("pickset"));
    EXPECT_EQ(frameOf("staging.level7_pick.puz.o1"), 1);
    tap("backbtn");

    g.playLevel7(1, 4);
    tap("hit5");
    g.advance(400);
    pick(1);
    pick(2);
    pick(9);  // spotted, but pink
    g.advance(1000);
    EXPECT_FALSE(room->flag("pickset"));
    for (int k : {1, 2, 9}) EXPECT_EQ(frameOf("staging.level7_pick.puz.o" + std::to_string(k)), 1) << k;
    for (int k : {3, 1, 2}) pick(k);
    g.advance(1000);
    EXPECT_TRUE(room->flag("pickset"));
    EXPECT_EQ(frameOf("staging"), 2);
}

// The beds take the colours the two findings give together; a bed in the
// wrong colour keeps the box shut until it is painted again.
TEST_F(PalmHouse, TheBedsOpenTheBoxOnlyInTheirFlowersColours) {
    auto paint = [&](int swatch, int bed) {
        tap("board.level7_plan.s" + std::to_string(swatch));
        tap("board.level7_plan.z" + std::to_string(bed));
    };
    tap("hit4");
    g.advance(100);
    paint(1, 1);
    paint(3, 2);
    paint(2, 3);
    paint(3, 4);  // the second tulip bed painted blue
    g.advance(1000);
    EXPECT_FALSE(room->flag("planset"));
    EXPECT_EQ(frameOf("board"), 1);
    EXPECT_EQ(frameOf("board.level7_plan.z4"), 4);
    paint(1, 4);
    g.advance(1000);
    EXPECT_TRUE(room->flag("planset"));
    EXPECT_EQ(frameOf("board"), 2);
    EXPECT_TRUE(g.shown("room.board.object5"));
}

// The wheel let go short of its mark turns nothing; the cistern drains and
// the seedlings grow on the room's clock, so a player who leaves the scene at
// once finds them done when back.
TEST_F(PalmHouse, TimedStepsRunOnWhenTheirSceneIsLeft) {
    g.playLevel7(1, 11);
    tap("hit3");
    g.drag("cistern.wheel", {960, 320});  // a quarter turn the wrong way
    EXPECT_FALSE(room->flag("turned"));
    EXPECT_EQ(frameOf("cistern"), 2);

    g.drag("cistern.wheel", {840, 180});
    EXPECT_TRUE(room->flag("turned"));
    EXPECT_EQ(frameOf("cistern"), 3);
    tap("backbtn");
    EXPECT_FALSE(room->flag("drained"));
    g.advance(1500);
    EXPECT_TRUE(room->flag("drained"));
    EXPECT_EQ(frameOf("cisternview"), 2);
    tap("hit3");
    EXPECT_EQ(frameOf("cistern"), 4);
    tap("cistern.packet3");
    EXPECT_TRUE(room->flag("allseeds"));
    tap("backbtn");

    tap("hit6");
    tap("inventory.obj1");
    tap("propagator.hitobj3");
    EXPECT_EQ(frameOf("propagator"), 2);
    tap("backbtn");
    EXPECT_FALSE(room->flag("grown"));
    g.advance(2000);
    EXPECT_TRUE(room->flag("grown"));
    EXPECT_EQ(frameOf("propview"), 2);
    tap("hit6");
    EXPECT_EQ(frameOf("propagator"), 3);
}

// The catalogue card's panel keeps its packet until it is taken, however often
// it is closed; once taken, the packet is gone from the card and from the
// icon, and the card stays in the band (its colours are still wanted).
TEST_F(PalmHouse, TheCatalogueCardClosedBeforeAndAfterItsPacketIsTaken) {
    g.playLevel7(1, 7);
    expectPanelKeepsItsPieceUntilTaken(
        {.item = 4, .panel = 2, .piece = "catpage.packet2", .flag = "p2", .counter = "packets", .counted = 2});
    EXPECT_EQ(frameOf("inventory.obj1"), 2);  // two packets drawn on the icon
}

// Left through the options panel and started again: the module is downloaded
// again and the room is a new one, while the level's clock carries on.
TEST_F(PalmHouse, LeftThroughTheOptionsPanelAndStartedAgainItIsFetchedAgainAndFresh) {
    g.playLevel7(1, 6);
    g.advance(5000);
    const int seconds = g.main().timeCount[7];
    EXPECT_GE(seconds, 5);
    g.openOptions();
    g.advance(3000);  // the options panel holds the clock
    EXPECT_EQ(g.main().timeCount[7], seconds);
    g.tap("optionsPanel.levelSelectBtn");
    EXPECT_EQ(g.label(), "levelpage");
    EXPECT_EQ(g.main().debugState()["module"], nullptr);

    start();
    EXPECT_EQ(g.server.requests(kLevel7Path), 2);
    EXPECT_FALSE(room->flag("pickset"));
    EXPECT_EQ(room->counter("packets"), 0);
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(room->inv().holds(k)) << k;
    EXPECT_EQ(frameOf("stagingview"), 1);
    EXPECT_GE(g.main().timeCount[7], seconds);
    g.playLevel7();
    EXPECT_EQ(g.label(), "escapepage");
    EXPECT_GT(g.main().gameScore[7], 0);
}

}  // namespace
}  // namespace esc::test
