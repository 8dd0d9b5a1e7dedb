// Level 9, the star tower, as the build packed it: fetched from a loopback
// server through the real client, checked against the digest the build ships,
// and played through taps, the whole chain and the places a player can go
// wrong on the way.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "modules/module_game.h"
#include "room/room_base.h"

namespace esc::test {
namespace {

const char* kLevel9Path = "/game/varnholt/level9.lvl";

class StarTower : public ModuleLevelTest {
protected:
    void SetUp() override {
        g.server.serve(kLevel9Path, {.body = readFile(std::string(ESCAPE_BUILD_MODULES "/content") + kLevel9Path)});
        g.boot();
        g.main().selectCnt = 9;
        g.main().shippedDigests = builtDigests();
        g.main().setContentServer(g.server.base());
        g.toLevelSelect();
        g.tap("prevlevel");  // level 9 is on the page before the one Play opens
        g.advance(1000);
        start();
    }
    void start() {
        g.startLevel(9);
        g.settle();
        ASSERT_EQ(g.module().state, Mainclass::ModuleState::InPlace) << g.module().error;
        g.advance(100);
        room = dynamic_cast<RoomBase*>(g.main().levelRoom());
        ASSERT_TRUE(room);
    }
    void taps(std::initializer_list<const char*> paths) {
        for (const char* p : paths) tap(p);
    }
    void use(int item, const std::string& target) {
        tap("inventory.obj" + std::to_string(item));
        tap(target);
    }
    std::string caption() {
        auto c = g.main().debugState()["room"]["caption"];
        return c.is_string() ? c.get<std::string>() : "";
    }
    // The camera's two stars caught in their rings: the first star's window is
    // frames 32-41 of its 60-frame lap, the second's 36-43 of 56 (30 frames a second).
    void catchBothStars() {
        g.advance(1200);
        tap("astro.b1");
        g.advance(1950);
        tap("astro.b2");
    }

    // Steps from..to of the chain, each from the main view and back to it.
    static constexpr int kSteps = 21;
    void play(int from = 1, int to = kSteps) {
        const std::vector<std::function<void()>> steps = {
            [&] { taps({"hit1", "drawer.handle"}); },                                   // 1 the drawer
            [&] { taps({"drawer.object2", "backbtn"}); },                               // 2 the notebook
            [&] {                                                                       // 3 its weight
                tap("inventory.obj2");
                g.advance(1000);
                tap("panel1_mc.page.weight1");
                tap("panel1_mc.close1");
                g.advance(1000);
            },
            [&] {                                                                       // 4 the chart
                tap("hit2");
                g.advance(100);
                for (int t : {1, 3, 2, 5, 3, 5, 4, 6}) tap("chartwall.level9_chart.s" + std::to_string(t));
                g.advance(400);
            },
            [&] { tap("chartwall.weight2"); },                                          // 5 a weight
            [&] { taps({"chartwall.object3", "backbtn"}); },                            // 6 the almanac
            [&] {                                                                       // 7 read
                tap("inventory.obj3");
                g.advance(1000);
                tap("panel2_mc.close2");
                g.advance(1000);
            },
            [&] {                                                                       // 8 the orrery
                tap("hit4");
                g.advance(100);
                taps({"orrery.level9_orrery_puz.s1", "orrery.level9_orrery_puz.s4", "orrery.level9_orrery_puz.s4"});
                g.advance(400);
            },
            [&] { tap("orrery.weight3"); },                                             // 9 the last weight
            [&] { taps({"orrery.object4", "backbtn"}); },                               // 10 the crank
            [&] {                                                                       // 11 the shutter
                tap("hit3");
                use(4, "telescope.hitobj1");
            },
            [&] {                                                                       // 12 raised to 60
                g.drag("telescope.tube", {610, 377});  // 60 degrees up from the pivot at (510, 550)
                tap("backbtn");
            },
            [&] {                                                                       // 13 the dials 8 3 5
                tap("hit5");
                g.advance(400);
                for (auto [dial, presses] : {std::pair{1, 7}, {2, 2}, {3, 4}})
                    for (int i = 0; i < presses; ++i) tap("cabinet.level9_lock.z" + std::to_string(dial));
                g.advance(1000);
            },
            [&] { taps({"cabinet.object5", "backbtn"}); },                              // 14 the plate
            [&] {                                                                       // 15 the weights hung
                tap("hit7");
                use(1, "astro.hitobj2");
            },
            [&] { use(4, "astro.hitobj5"); },                                           // 16 wound up
            [&] { use(5, "astro.hitobj3"); },                                           // 17 the plate in
            [&] {                                                                       // 18 the two stars
                catchBothStars();
                g.advance(1000);
                tap("backbtn");
            },
            [&] {                                                                       // 19 the plate's cards
                tap("hit6");
                g.advance(400);
                taps({"catalogue.level9_cards.puz.c1", "catalogue.level9_cards.puz.m1", "catalogue.level9_cards.puz.c2"});
                g.advance(400);
            },
            [&] { taps({"catalogue.object6", "backbtn"}); },                            // 20 the key
            [&] {                                                                       // 21 the door
                tap("hit8");
                use(6, "door.hitobj4");
                g.advance(1000);
            },
        };
        for (int s = from; s <= to; ++s) steps[(size_t)s - 1]();
    }

};

TEST_F(StarTower, TheWholeChainThroughTapsOpensTheDoorScoresAndSaves) {
    EXPECT_NE(g.main().tId[9], 0);  // the clock runs from the room's start
    play();
    g.expectEscapedAndSaved(9, kLevel9Path);
    EXPECT_EQ(g.main().gameScore[9], 5000000 / g.main().timeCount[9]);
}

// The chain's state after each step, seen from the room: what a step must
// have done before the next can be taken. Five things are in the band at once
// once the plate is found: the weights, the notebook, the almanac, the crank
// (kept after the shutter, for the drive) and the plate.
TEST_F(StarTower, EachStepLeavesWhatTheNextNeeds) {
    struct Case {
        int step;
        const char* flag;
        int weights;
    };
    const Case cases[] = {
        {1, "draweropen", 0}, {2, "n2", 0},         {3, "w1", 1},     {4, "openchart", 1}, {5, "w2", 2},
        {6, "n3", 2},         {8, "openorrery", 2}, {9, "allweights", 3}, {10, "n4", 3},  {11, "use1", 3},
        {12, "aimed", 3},     {13, "openlock", 3},  {14, "n5", 3},    {15, "use2", 3},     {16, "use5", 3},
        {17, "use3", 3},      {18, "photo", 3},     {19, "opencards", 3}, {20, "n6", 3},
    };
    int played = 0;
    for (const Case& c : cases) {
        EXPECT_FALSE(room->flag(c.flag)) << "before step " << c.step;
        play(played + 1, c.step);
        played = c.step;
        EXPECT_TRUE(room->flag(c.flag)) << "after step " << c.step;
        EXPECT_EQ(room->counter("weights"), c.weights) << "after step " << c.step;
        if (c.step == 14) {
            for (int k : {1, 2, 3, 4, 5}) EXPECT_TRUE(room->inv().holds(k)) << "item " << k << " after step 14";
        }
    }
    play(played + 1);
    EXPECT_EQ(g.label(), "escapepage");
}

// A use target pressed with an item that does not fit it: the "wrong" sound,
// nothing set, the item still in the band. The weights count for nothing on
// the drive until all three are found.
TEST_F(StarTower, AUseTargetRefusesTheWrongItem) {
    struct Case {
        int playTo;  // the chain played this far first
        const char* hotspot;
        int item;
        const char* target;
        const char* flag;  // what a fitting item would have set
    };
    const Case cases[] = {
        {6, "hit7", 1, "astro.hitobj2", "use2"},       // two weights of three
        {10, "hit3", 1, "telescope.hitobj1", "use1"},  // the weights in the shutter's winch
        {10, "hit7", 4, "astro.hitobj2", "use2"},      // the crank on the weights' hook
        {14, "hit7", 5, "astro.hitobj2", "use2"},      // the plate on the drive's hook
        {14, "hit8", 5, "door.hitobj4", "use4"},       // the plate in the door
    };
    int played = 0;
    for (const Case& c : cases) {
        play(played + 1, c.playTo);
        played = c.playTo;
        effects().clear();
        tap(c.hotspot);
        use(c.item, c.target);
        EXPECT_TRUE(heard("wrong")) << c.target << " with item " << c.item;
        EXPECT_FALSE(room->flag(c.flag)) << c.target << " with item " << c.item;
        EXPECT_TRUE(room->inv().holds(c.item)) << c.target << " with item " << c.item;
        EXPECT_EQ(room->selected(), 0);
        g.advance(2500);
        tap("backbtn");
    }
    play(played + 1);  // and the room still plays out
    EXPECT_EQ(g.label(), "escapepage");
}

// Every locked thing answers a press: the "locked" sound, a shake, and a line
// that says what it waits for.
TEST_F(StarTower, LockedThingsSayWhatTheyWaitFor) {
    struct Case {
        const char* hotspot;
        const char* part;
        const char* line;
    };
    const Case cases[] = {
        {"hit2", "chartwall.nichedoor", "Locked. Set the sky above it first."},
        {"hit6", "catalogue.keylid", "Locked. The right cards open it."},
        {"hit7", "astro.finder", "The drive has no weights to run it."},
        {"hit8", "door.knob", "Locked. It needs its key."},
        {"hit3", "telescope.hitobj1", "The shutter's winch has lost its crank."},
    };
    for (const Case& c : cases) {
        effects().clear();
        tap(c.hotspot);
        const double x = g.at("room." + std::string(c.part)).x;
        tap(c.part);
        EXPECT_EQ(caption(), c.line) << c.part;
        EXPECT_TRUE(heard("locked")) << c.part;
        if (std::string(c.part).find("hitobj") == std::string::npos) {
            g.advance(70);
            EXPECT_NE(g.at("room." + std::string(c.part)).x, x) << c.part;
        }
        g.advance(2500);
        tap("backbtn");
    }
    // The telescope before the dome is open: its tube is turned, let go in its
    // window, and refused with the line.
    tap("hit3");
    g.drag("telescope.tube", {610, 377});
    EXPECT_FALSE(room->flag("aimed"));
    EXPECT_EQ(frameOf("telescope"), 1);
}

// The camera's game restarts when its scene is left half way: a star caught
// before leaving is free again, and nothing is set until both are caught in
// one go. Left after both are caught, before the plate is shown developed,
// the plate is there on the way back.
TEST_F(StarTower, LeavingTheCameraWhileItsGameRuns) {
    play(1, 17);
    ASSERT_EQ(frameOf("astro"), 4);
    g.advance(1200);
    tap("astro.b1");
    EXPECT_EQ(frameOf("astro.b1"), 2);
    tap("backbtn");
    g.advance(3000);
    EXPECT_FALSE(room->flag("photo"));
    tap("hit7");
    EXPECT_EQ(frameOf("astro"), 4);
    EXPECT_EQ(frameOf("astro.b1"), 1);

    // Out of its ring a press is a miss: the "wrong" sound, and the game goes on.
    effects().clear();
    g.advance(100);
    tap("astro.b1");
    EXPECT_TRUE(heard("wrong"));
    EXPECT_EQ(frameOf("astro.b1"), 1);

    tap("backbtn");
    tap("hit7");
    catchBothStars();
    EXPECT_TRUE(room->flag("photo"));
    tap("backbtn");  // before the plate shows developed
    g.advance(1000);
    tap("hit7");
    EXPECT_EQ(frameOf("astro"), 5);
    tap("backbtn");
    EXPECT_EQ(frameOf("astroview"), 3);
    play(19);
    EXPECT_EQ(g.label(), "escapepage");
}

// The notebook's panel keeps its weight until it is taken, however often it is
// closed; once taken, the weight is gone from the page and from the icon, and
// the notebook stays in the band (its chart and sketch are still wanted).
TEST_F(StarTower, TheNotebookPanelClosedBeforeAndAfterItsWeightIsTaken) {
    play(1, 2);
    expectPanelKeepsItsPieceUntilTaken(
        {.item = 2, .panel = 1, .piece = "page.weight1", .flag = "w1", .counter = "weights", .counted = 1});
}

// The orrery waits for the almanac: before it is found the arms turn, dimmed,
// and the right order counts for nothing; the catalogue's cards, before the
// plate is developed, are all wrong picks.
TEST_F(StarTower, PuzzlesWaitForTheirClues) {
    tap("hit4");
    g.advance(100);
    EXPECT_TRUE(g.shown("room.orrery.level9_orrery_puz_waiting"));
    taps({"orrery.level9_orrery_puz.s1", "orrery.level9_orrery_puz.s4", "orrery.level9_orrery_puz.s4"});
    g.advance(400);
    EXPECT_FALSE(room->flag("openorrery"));
    tap("backbtn");

    tap("hit6");
    g.advance(400);
    taps({"catalogue.level9_cards.puz.c1", "catalogue.level9_cards.puz.m1", "catalogue.level9_cards.puz.c2"});
    g.advance(400);
    EXPECT_FALSE(room->flag("opencards"));
    EXPECT_EQ(caption(), "Which cards? A photograph of the sky would say.");
}

// Left through the options panel and started again: the module is downloaded
// again and the room is a new one, while the level's clock carries on.
TEST_F(StarTower, LeftThroughTheOptionsPanelAndStartedAgainItIsFetchedAgainAndFresh) {
    play(1, 6);
    g.advance(5000);
    const int seconds = g.main().timeCount[9];
    EXPECT_GE(seconds, 5);
    g.leaveThroughOptions("optionsPanel.levelSelectBtn");
    EXPECT_EQ(g.label(), "levelpage");
    EXPECT_EQ(g.main().debugState()["module"], nullptr);

    start();
    EXPECT_EQ(g.server.requests(kLevel9Path), 2);
    EXPECT_FALSE(room->flag("openchart"));
    EXPECT_EQ(room->counter("weights"), 0);
    EXPECT_FALSE(room->inv().holds(2));
    EXPECT_FALSE(room->inv().holds(3));
    EXPECT_GE(g.main().timeCount[9], seconds);
    play();
    EXPECT_EQ(g.label(), "escapepage");
    EXPECT_GT(g.main().gameScore[9], 0);
}

}  // namespace
}  // namespace esc::test
