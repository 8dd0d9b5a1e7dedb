// Level 8, the lighthouse lamp room, as the build packed it: fetched from a
// loopback server through the real client, checked against the digest the
// build ships, and played through taps, the whole chain and the places a
// player can go wrong on the way.
#include <gtest/gtest.h>

#include "modules/module_game.h"
#include "room/room_base.h"

namespace esc::test {
namespace {

const char* kLampRoomPath = "/game/varnholt/level8.lvl";
constexpr int kLampRoomSteps = 12;

class LampRoom : public ModuleLevelTest {
protected:
    void SetUp() override {
        g.server.serve(kLampRoomPath, {.body = readFile(std::string(ESCAPE_BUILD_MODULES "/content") + kLampRoomPath)});
        g.boot();
        g.main().selectCnt = 8;
        g.main().shippedDigests = builtDigests();
        g.main().setContentServer(g.server.base());
        g.toLevelSelect();
        start();
    }
    void start() {
        for (int i = 0; i < 7 && g.main().cc != 3; ++i) {  // the page of levels 7 to 12
            g.tap(g.main().cc < 3 ? "prevlevel" : "nextlevel");
            g.advance(1000);
        }
        g.startLevel(8);
        g.settle();
        ASSERT_EQ(g.module().state, Mainclass::ModuleState::InPlace) << g.module().error;
        g.advance(100);
        room = dynamic_cast<RoomBase*>(g.main().levelRoom());
        ASSERT_TRUE(room);
    }
    void taps(std::initializer_list<const char*> paths) {
        for (const char* p : paths) tap(p);
    }
    void openPanel(int item) {
        tap("inventory.obj" + std::to_string(item));
        g.advance(1000);
    }
    void closePanel(int panel) {
        tap("panel" + std::to_string(panel) + "_mc.close" + std::to_string(panel));
        g.advance(1000);
    }

    // Steps from..to of the chain, each from the main view back to it.
    void play(int from = 1, int to = kLampRoomSteps) {
        for (int step = from; step <= to; ++step) {
            switch (step) {
                case 1: taps({"hit1", "rack.object2", "rack.object3", "rack.object4", "backbtn"}); break;  // the tool rack
                case 2:                                                                                   // the log's cog
                    openPanel(2);
                    tap("panel1_mc.logpage.cog1");
                    closePanel(1);
                    break;
                case 3:                                                          // the chart, row by row
                    tap("hit2");
                    g.advance(100);
                    for (int piece : {1, 1, 4, 7, 7}) tap("chart.level8_chart.s" + std::to_string(piece));
                    g.advance(400);
                    taps({"chart.cog2", "backbtn"});
                    break;
                case 4:                                                          // the boat into the harbour
                    tap("hit5");
                    g.advance(400);
                    // 60 units a second; each wait brings the boat to the middle of the cell where it turns.
                    for (auto [button, ms] : {std::pair{2, 2000.0}, {1, 3250.0}, {2, 3250.0}, {3, 3250.0}, {2, 3250.0}, {1, 5000.0}}) {
                        tap("table.level8_maze.s" + std::to_string(button));
                        g.advance(ms);
                    }
                    taps({"table.cog3", "backbtn"});
                    break;
                case 5: taps({"hit3", "inventory.obj1", "works.hitobj1", "backbtn"}); break;  // the cogs on the drive
                case 6: taps({"hit3", "inventory.obj4", "works.hitobj2", "backbtn"}); break;  // oiled
                case 7:                                                                       // cranked: the lamp lit
                    taps({"hit3", "inventory.obj3", "works.hitobj3"});
                    g.advance(1000);
                    tap("backbtn");
                    break;
                case 8:                                                          // the fog signal on the bells
                    tap("hit6");
                    for (int bell : {3, 1, 4, 2, 3}) tap("bells.k" + std::to_string(bell));
                    taps({"bells.object5", "backbtn"});
                    break;
                case 9:                                                          // the flag card read
                    openPanel(5);
                    closePanel(2);
                    break;
                case 10:                                                         // the flags: 3, 1, 4 lights
                    tap("hit7");
                    g.advance(400);
                    for (int dial : {1, 1, 1, 2, 2, 3}) tap("strongbox.level8_lock.z" + std::to_string(dial));
                    g.advance(1000);
                    tap("backbtn");
                    break;
                case 11: taps({"hit7", "strongbox.object6", "backbtn"}); break;  // the door key
                case 12:                                                         // the gallery door
                    taps({"hit8", "inventory.obj6", "door.hitobj4"});
                    g.advance(1000);
                    break;
            }
        }
    }

};

TEST_F(LampRoom, TheWholeChainThroughTapsOpensTheDoorScoresAndSaves) {
    EXPECT_NE(g.main().tId[8], 0);  // the clock runs from the room's start
    play();
    g.expectEscapedAndSaved(8, kLampRoomPath);
}

// The chain's state after each step, seen from the room: what a step must
// have done before the next can be taken, and how many cogs are in hand.
TEST_F(LampRoom, EachStepLeavesWhatTheNextNeeds) {
    struct Case {
        int step;
        const char* flag;
        int cogs;
    };
    const Case cases[] = {
        {1, "n4", 0}, {2, "c1", 1}, {3, "c2", 2}, {4, "allcogs", 3}, {5, "use1", 3}, {6, "use2", 3},
        {7, "lamplit", 3}, {8, "n5", 3}, {10, "openbox", 3}, {11, "n6", 3},
    };
    int played = 0;
    for (const Case& c : cases) {
        EXPECT_FALSE(room->flag(c.flag)) << "before step " << c.step;
        play(played + 1, c.step);
        played = c.step;
        EXPECT_TRUE(room->flag(c.flag)) << "after step " << c.step;
        EXPECT_EQ(room->counter("cogs"), c.cogs) << "after step " << c.step;
        EXPECT_EQ(g.main().debugState()["room"]["scene"], "bg1") << "after step " << c.step;
    }
}

// A use target pressed with an item that does not fit it: the item shakes
// with the "wrong" sound, nothing is set, and the item stays in the band.
// The drive takes its three things in one order only.
TEST_F(LampRoom, AUseTargetRefusesTheWrongItem) {
    struct Case {
        int playTo;  // the chain played this far first
        const char* hotspot;
        int item;
        const char* target;
        const char* flag;  // what a fitting item would have set
    };
    const Case cases[] = {
        {1, "hit3", 3, "works.hitobj1", "use1"},  // the crank where the cogs go
        {2, "hit3", 1, "works.hitobj1", "use1"},  // one cog of three
        {4, "hit3", 4, "works.hitobj1", "use1"},  // the oil before the cogs
        {5, "hit3", 3, "works.hitobj2", "use2"},  // the crank before the oil
        {5, "hit8", 3, "door.hitobj4", "use4"},   // the crank is no key
    };
    int played = 0;
    for (const Case& c : cases) {
        play(played + 1, c.playTo);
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
    play(played + 1);  // and the room still plays out
    EXPECT_EQ(g.label(), "escapepage");
}

// Every locked thing answers a press: the "locked" sound, a shake and a line
// that says what it waits for.
TEST_F(LampRoom, LockedThingsSaySoWhenPressed) {
    struct Case {
        const char* hotspot;
        const char* part;
        const char* line;
    };
    const Case cases[] = {
        {"hit2", "chart.lid", "The chart's drawer is locked."},
        {"hit3", "works.plate", "Three cogs are missing from the drive."},
        {"hit4", "lamp.glass", "The lamp is dark: its drive stands still."},
        {"hit5", "table.lid", "The drawer is locked. The boat is not home."},
        {"hit6", "bells.lid", "The signal box opens to the fog signal."},
        {"hit6", "bells.k1", "The bell hammers hang still: no power yet."},
        {"hit7", "strongbox.lid", "Locked by its three flags."},
        {"hit8", "door.knob", "The gallery door is locked."},
    };
    for (const Case& c : cases) {
        effects().clear();
        tap(c.hotspot);
        const double x = g.at("room." + std::string(c.part)).x;
        tap(c.part);
        EXPECT_TRUE(heard("locked")) << c.part;
        EXPECT_EQ(room->caption(), c.line) << c.part;
        g.advance(70);
        EXPECT_NE(g.at("room." + std::string(c.part)).x, x) << c.part;
        g.advance(400);
        EXPECT_EQ(g.at("room." + std::string(c.part)).x, x) << c.part;
        tap("backbtn");
    }
}

// The drive's line follows what it still lacks.
TEST_F(LampRoom, TheDrivePlateSaysWhatItStillLacks) {
    const std::pair<int, const char*> cases[] = {
        {5, "The cogs are dry and stiff."},
        {6, "The drive wants winding with a crank."},
    };
    int played = 0;
    for (auto [playTo, line] : cases) {
        play(played + 1, playTo);
        played = playTo;
        tap("hit3");
        tap("works.plate");
        EXPECT_EQ(room->caption(), line);
        g.advance(2500);
        tap("backbtn");
    }
}

// The crank turns the drive for a moment before the lamp is lit: a player who
// leaves at once still finds it lit, on the drive, the lens and the main view.
TEST_F(LampRoom, TheLampIsLitEvenWhenTheDriveIsLeftWhileItTurns) {
    play(1, 6);
    taps({"hit3", "inventory.obj3", "works.hitobj3"});
    EXPECT_EQ(frameOf("works"), 4);
    tap("backbtn");
    EXPECT_FALSE(room->flag("lamplit"));
    g.advance(1000);
    EXPECT_TRUE(room->flag("lamplit"));
    EXPECT_TRUE(heard("solve"));
    EXPECT_EQ(frameOf("lampview"), 2);
    EXPECT_EQ(frameOf("worksview"), 6);
    tap("hit4");
    EXPECT_EQ(frameOf("lamp"), 2);
    tap("backbtn");
    tap("hit3");
    EXPECT_EQ(frameOf("works"), 6);
}

// The bells: the signal box plays the fog signal once they have power; a
// wrong bell starts the signal again; the whole signal opens the box.
TEST_F(LampRoom, TheFogSignalStartsAgainOnAWrongBell) {
    play(1, 7);
    tap("hit6");
    effects().clear();
    tap("bells.lid");
    g.advance(3000);
    const std::vector<std::string> tune = {"tone 392 350", "tone 262 350", "tone 523 350", "tone 330 350", "tone 392 350"};
    EXPECT_EQ(effects(), tune);
    EXPECT_EQ(room->caption(), "");
    effects().clear();
    for (int bell : {3, 1, 2}) tap("bells.k" + std::to_string(bell));  // the third is wrong
    EXPECT_TRUE(heard("wrong"));
    EXPECT_FALSE(room->flag("bellsrung"));
    for (int bell : {3, 1, 4, 2}) tap("bells.k" + std::to_string(bell));
    EXPECT_FALSE(room->flag("bellsrung"));
    EXPECT_EQ(frameOf("bells"), 1);
    tap("bells.k3");
    EXPECT_TRUE(room->flag("bellsrung"));
    EXPECT_EQ(frameOf("bells"), 2);
}

// The wall chart turns only dimmed and counts for nothing until the logbook,
// which shows it whole, is in hand.
TEST_F(LampRoom, TheChartTakesNoSolutionBeforeTheLogbook) {
    tap("hit2");
    g.advance(100);
    for (int piece : {1, 1, 4, 7, 7}) tap("chart.level8_chart.s" + std::to_string(piece));
    g.advance(400);
    EXPECT_FALSE(room->flag("openchart"));
    EXPECT_EQ(frameOf("chart"), 1);
    tap("backbtn");
    play(1, 1);
    tap("hit2");
    g.advance(100);
    for (int piece : {1, 1, 4, 7, 7}) tap("chart.level8_chart.s" + std::to_string(piece));  // the rows start afresh
    g.advance(400);
    EXPECT_TRUE(room->flag("openchart"));
}

// The logbook's panel keeps its cog until it is taken, however often it is
// closed; once taken, the cog is gone from the page and from the icon, and
// the logbook stays in the band (its chart and its signal are still wanted).
TEST_F(LampRoom, TheLogbookPanelClosedBeforeAndAfterItsCogIsTaken) {
    play(1, 1);
    expectPanelKeepsItsPieceUntilTaken(
        {.item = 2, .panel = 1, .piece = "logpage.cog1", .flag = "c1", .counter = "cogs", .counted = 1});
}

// Left through the options panel and started again: the module is downloaded
// again and the room is a new one, while the level's clock carries on.
TEST_F(LampRoom, LeftThroughTheOptionsPanelAndStartedAgainItIsFetchedAgainAndFresh) {
    play(1, 3);
    g.advance(5000);
    const int seconds = g.main().timeCount[8];
    EXPECT_GE(seconds, 5);
    g.leaveThroughOptions("optionsPanel.levelSelectBtn");
    EXPECT_EQ(g.label(), "levelpage");
    EXPECT_EQ(g.main().debugState()["module"], nullptr);

    start();
    EXPECT_EQ(g.server.requests(kLampRoomPath), 2);
    EXPECT_FALSE(room->flag("openchart"));
    EXPECT_EQ(room->counter("cogs"), 0);
    for (int item = 1; item <= 6; ++item) EXPECT_FALSE(room->inv().holds(item)) << item;
    EXPECT_GE(g.main().timeCount[8], seconds);
    play();
    EXPECT_EQ(g.label(), "escapepage");
    EXPECT_GT(g.main().gameScore[8], 0);
}

}  // namespace
}  // namespace esc::test
