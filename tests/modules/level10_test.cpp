// Level 10, the clockmaker's vault, as the build packed it: fetched from a
// loopback server through the real client, checked against the digest the
// build ships, and played through taps to the final screen, the whole chain
// and the places a player can go wrong on the way.
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/module_game.h"
#include "room/room_base.h"

namespace esc::test {
namespace {

const char* kLevel10Path = "/game/varnholt/level10.lvl";
std::string builtLevel10Bytes() { return readFile(std::string(ESCAPE_BUILD_MODULES "/content") + kLevel10Path); }

class Vault : public ModuleLevelTest {
protected:
    static constexpr int kSteps = 19;

    void SetUp() override {
        g.server.serve(kLevel10Path, {.body = builtLevel10Bytes()});
        g.boot();
        g.main().selectCnt = 10;
        g.main().shippedDigests = builtDigests();
        g.main().setContentServer(g.server.base());
        g.toLevelSelect();
        start();
    }
    // From the level select: the page of level 10, then its button.
    void start() {
        for (int i = 0; i < 7 && g.main().cc != 3; ++i) {  // page 3 holds levels 7 to 12
            g.tap(g.main().cc < 3 ? "prevlevel" : "nextlevel");
            g.advance(1000);
        }
        g.startLevel(10);
        g.settle();
        ASSERT_EQ(g.module().state, Mainclass::ModuleState::InPlace) << g.module().error;
        g.advance(100);
        room = dynamic_cast<RoomBase*>(g.main().levelRoom());
        ASSERT_TRUE(room);
    }
    // How often the game played the sound (the vault's clock strikes three).
    int heard(const std::string& name) { return (int)std::count(effects().begin(), effects().end(), name); }
    std::string scene() { return g.main().debugState()["room"]["scene"]; }
    void taps(std::initializer_list<const char*> paths) {
        for (const char* p : paths) tap(p);
    }
    void times(const std::string& path, int n) {
        for (int i = 0; i < n; ++i) tap(path);
    }
    // The workshop (bg1) or the vault (pg2), by its page arrow if not there already.
    void page(const char* label) {
        if (scene() != label) tap(std::string(label) == "bg1" ? "toworkshop" : "tovault");
        ASSERT_EQ(scene(), label);
    }
    void panel(const char* item, const char* close) {
        tap(item);
        g.advance(1000);
        ASSERT_TRUE(g.main().debugState()["room"]["panelOpen"]);
        tap(close);
        g.advance(1000);
    }

    // Steps from..to of the chain, each from its page and back to it.
    void play(int from = 1, int to = kSteps) {
        for (int step = from; step <= to; ++step) {
            page(step <= 9 ? "bg1" : "pg2");
            switch (step) {
                case 1: taps({"hit1", "bench.object1", "backbtn"}); break;               // the notebook
                case 2:                                                                 // its panel: the first hand
                    tap("inventory.obj1");
                    g.advance(1000);
                    taps({"panel1_mc.notebook.hand1", "panel1_mc.close1"});
                    g.advance(1000);
                    break;
                case 3:                                                                 // the shelf clock's face made whole
                    tap("hit2");
                    g.advance(100);  // the puzzle starts once its scene is built
                    for (int t : {1, 3, 2, 4, 3, 4}) tap("shelfclock.level10_face.s" + std::to_string(t));
                    g.advance(1000);
                    tap("backbtn");
                    break;
                case 4: taps({"hit2", "shelfclock.hand2", "backbtn"}); break;           // the second hand, in its drawer
                case 5:                                                                 // the plate glazed as the window
                    tap("hit3");
                    g.advance(100);
                    for (const char* t : {"s3", "z1", "s1", "z2", "s2", "z3", "s1", "z4"})
                        tap(std::string("painttable.level10_enamel.") + t);
                    g.advance(1000);
                    tap("backbtn");
                    break;
                case 6: taps({"hit3", "painttable.hand3", "backbtn"}); break;           // the third hand
                case 7: taps({"hit3", "painttable.object5", "backbtn"}); break;         // the safe's handle
                case 8:                                                                 // the hands on the great clock
                    taps({"hit4", "inventory.obj2", "clock.hitobj1"});
                    g.advance(2200);
                    tap("backbtn");
                    break;
                case 9: taps({"hit4", "clock.object3", "backbtn"}); break;              // the winding key in its case
                case 10: taps({"vault2", "inventory.obj3", "musicbox.hitobj2", "backbtn"}); break;  // the music box wound
                case 11:                                                                // its rows turned
                    tap("vault2");
                    g.advance(100);
                    times("musicbox.level10_cylinder.s1", 2);
                    tap("musicbox.level10_cylinder.s4");
                    g.advance(500);
                    tap("backbtn");
                    break;
                case 12: taps({"vault2", "musicbox.object4", "backbtn"}); break;        // the parts card
                case 13: panel("inventory.obj4", "panel2_mc.close2"); break;            // read: three gears
                case 14:                                                                // the gears the card draws
                    tap("vault1");
                    g.advance(400);
                    for (int p = 1; p <= 3; ++p) tap("traybox.level10_tray.puz.g" + std::to_string(p));
                    g.advance(1000);
                    tap("backbtn");
                    break;
                case 15: taps({"vault1", "inventory.obj5", "safe.hitobj3", "backbtn"}); break;  // the handle in the safe
                case 16:                                                                // the dials at 4, 8, 2
                    tap("vault1");
                    g.advance(400);
                    times("safe.level10_lock.z1", 3);
                    times("safe.level10_lock.z2", 7);
                    times("safe.level10_lock.z3", 1);
                    g.advance(1000);
                    tap("backbtn");
                    break;
                case 17: taps({"vault1", "safe.object6", "backbtn"}); break;            // the door key
                case 18: taps({"vault3", "inventory.obj6", "door.hitobj4", "backbtn"}); break;  // in the vault door
                case 19:                                                                // its clock wound: out
                    taps({"vault3", "inventory.obj3", "door.hitobj5"});
                    g.advance(1600);
                    break;
            }
        }
    }
};

TEST_F(Vault, TheWholeChainThroughTapsEndsTheGameOnTheFinalScreen) {
    EXPECT_NE(g.main().tId[10], 0);  // the clock runs from the room's start
    play();
    EXPECT_EQ(g.root().currentFrame(), 7);
    const int seconds = g.main().timeCount[10];
    EXPECT_GT(seconds, 0);
    EXPECT_EQ(g.main().gameScore[10], 5000000 / seconds);
    EXPECT_EQ(g.main().tId[10], 0);
    EXPECT_EQ(g.main().selectCnt, 11);
    nlohmann::json store = g.store();
    EXPECT_EQ(store["selectCnt"], 11);
    EXPECT_EQ(store["gameScore10"], g.main().gameScore[10]);
    EXPECT_EQ(store["timeCount10"], seconds);
    EXPECT_EQ(g.main().debugState()["module"], nullptr);
    EXPECT_EQ(g.server.requests(kLevel10Path), 1);
    // Only level 10 was played in this store: the totals are its own.
    EXPECT_EQ(g.at("totalscore_mc").text, std::to_string(g.main().gameScore[10]));
    EXPECT_EQ(g.at("totaltime_mc").text, "00:" + std::string(seconds < 10 ? "0" : "") + std::to_string(seconds));
    EXPECT_EQ(g.fakes.rating.shows, 1);
    // An interstitial on each solved puzzle and each use that moves the room
    // on (not the door's, which ends the game).
    EXPECT_EQ(g.main().debugState()["ads"]["interstitials"], 8);
}

// The chain's state after each step, seen from the room: what a step must
// have done before the next can be taken.
TEST_F(Vault, EachStepLeavesWhatTheNextNeeds) {
    struct Case {
        int step;
        const char* flag;  // null: the step only shows something (the card read)
        int hands;  // counted so far (the hands go on the clock, the count stays)
        int items;  // in the band
    };
    const Case cases[] = {
        {1, "n1", 0, 1},         {2, "h1", 1, 2},       {3, "faceset", 1, 2},   {4, "h2", 2, 2},
        {5, "enamelset", 2, 2},  {6, "allhands", 3, 2}, {7, "n5", 3, 3},        {8, "caseopen", 3, 2},
        {9, "n3", 3, 3},         {10, "use2", 3, 3},    {11, "tuneset", 3, 3},  {12, "n4", 3, 4},
        {13, nullptr, 3, 4},     {14, "gearsset", 3, 4}, {15, "use3", 3, 3},    {16, "safeopen", 3, 3},
        {17, "n6", 3, 4},        {18, "use4", 3, 3},
    };
    for (const Case& c : cases) {
        if (c.flag) {
            EXPECT_FALSE(room->flag(c.flag)) << "before step " << c.step;
        }
        play(c.step, c.step);
        if (c.flag) {
            EXPECT_TRUE(room->flag(c.flag)) << "after step " << c.step;
        }
        EXPECT_EQ(room->counter("hands"), c.hands) << "after step " << c.step;
        int held = 0;
        for (int k = 1; k <= 6; ++k) held += room->inv().holds(k) ? 1 : 0;
        EXPECT_EQ(held, c.items) << "after step " << c.step;
        EXPECT_EQ(scene(), c.step <= 9 ? "bg1" : "pg2") << "after step " << c.step;
    }
    play(19, 19);
    EXPECT_EQ(g.root().currentFrame(), 7);
}

// A use target pressed with an item that does not fit it: the item shakes
// red with the "wrong" sound, nothing is set, and the item stays in the band.
// (The notebook and the card are never tried: pressed in the band they open
// their panels.)
TEST_F(Vault, AUseTargetRefusesTheWrongItem) {
    struct Case {
        int playTo;  // the chain played this far first
        const char* page;
        const char* hotspot;
        int item;
        const char* target;
        const char* flag;  // what a fitting item would have set
    };
    const Case cases[] = {
        {5, "bg1", "hit4", 2, "clock.hitobj1", "use1"},      // two hands of three
        {7, "bg1", "hit4", 5, "clock.hitobj1", "use1"},      // the safe's handle on the clock
        {9, "pg2", "vault2", 5, "musicbox.hitobj2", "use2"},  // the handle in the music box
        {14, "pg2", "vault1", 3, "safe.hitobj3", "use3"},    // the winding key in the safe
        {17, "pg2", "vault3", 3, "door.hitobj4", "use4"},    // the winding key in the keyhole
        {17, "pg2", "vault3", 6, "door.hitobj5", "use5"},    // the door key in the clock
    };
    int played = 0;
    for (const Case& c : cases) {
        play(played + 1, c.playTo);
        played = c.playTo;
        page(c.page);
        effects().clear();
        tap(c.hotspot);
        tap("inventory.obj" + std::to_string(c.item));
        tap(c.target);
        EXPECT_EQ(heard("wrong"), 1) << c.target << " with item " << c.item;
        EXPECT_FALSE(room->flag(c.flag)) << c.target << " with item " << c.item;
        EXPECT_TRUE(room->inv().holds(c.item)) << c.target << " with item " << c.item;
        EXPECT_EQ(room->selected(), 0);
        g.advance(400);
        tap("backbtn");
    }
    play(played + 1);  // and the room still plays out
    EXPECT_EQ(g.root().currentFrame(), 7);
}

// Every thing that is not ready yet answers a press with the "locked" sound
// and a line that says what it waits for; a part pressed also shakes.
TEST_F(Vault, LockedThingsSaySoWhenPressed) {
    struct Case {
        const char* page;
        const char* hotspot;
        const char* part;
        const char* line;
        bool shakes;
    };
    const Case cases[] = {
        {"bg1", "hit1", "bench.tools", "The clockmaker's loupe and tweezers: nothing to take", true},
        {"bg1", "hit2", "shelfclock.drawer", "The drawer opens once the face is whole", true},
        {"bg1", "hit3", "painttable.lid", "The lid opens once the plate is enamelled", true},
        {"bg1", "hit4", "clock.casedoor", "The case stays shut while the clock is stopped", true},
        {"bg1", "hit4", "clock.hitobj1", "The face has lost its three hands", false},
        {"pg2", "vault1", "safe.cover", "The cover is geared shut: see the tray", true},
        {"pg2", "vault2", "musicbox.lid", "The lid opens when the box plays its tune", true},
        {"pg2", "vault2", "musicbox.hitobj2", "The box winds with a clock's winding key", false},
        {"pg2", "vault3", "door.wheel", "The door wants its key and its clock wound", true},
        {"pg2", "vault3", "door.hitobj4", "The vault door's key goes here", false},
        {"pg2", "vault3", "door.hitobj5", "The door's clock winds with a winding key", false},
    };
    for (const Case& c : cases) {
        page(c.page);
        effects().clear();
        tap(c.hotspot);
        const double x = g.at("room." + std::string(c.part)).x;
        tap(c.part);
        EXPECT_EQ(heard("locked"), 1) << c.part;
        EXPECT_EQ(room->caption(), c.line);
        g.advance(70);
        if (c.shakes) {
            EXPECT_NE(g.at("room." + std::string(c.part)).x, x) << c.part;
        }
        g.advance(400);
        EXPECT_EQ(g.at("room." + std::string(c.part)).x, x) << c.part;
        tap("backbtn");
    }
}

// What a blind player met: the T-handle held to the safe before its gears are
// in says why it waits (the item shakes, nothing is taken), the drawn dials
// before the handle say what they wait for, and the wound music box says so
// once, with no "locked" sound for good news.
TEST_F(Vault, TheSafeAndTheMusicBoxSayWhatTheyWaitFor) {
    play(1, 10);
    page("pg2");
    effects().clear();
    taps({"vault1", "inventory.obj5", "safe.hitobj3"});
    EXPECT_EQ(room->caption(), "The handle turns once the gears free the cover");
    EXPECT_EQ(heard("wrong"), 1);
    EXPECT_FALSE(room->flag("use3"));
    EXPECT_TRUE(room->inv().holds(5));
    tap("backbtn");

    play(11, 14);
    page("pg2");
    tap("vault1");
    tap("safe.dials");
    EXPECT_EQ(room->caption(), "The dials turn once the handle is in");
    taps({"inventory.obj5", "safe.hitobj3"});
    EXPECT_TRUE(room->flag("use3"));
    EXPECT_EQ(frameOf("safe"), 3);
    tap("backbtn");
}

TEST_F(Vault, TheWoundMusicBoxSaysSoOnceAndQuietly) {
    play(1, 9);
    page("pg2");
    effects().clear();
    taps({"vault2", "inventory.obj3", "musicbox.hitobj2"});
    EXPECT_EQ(room->caption(), "Wound: now its rows turn");
    EXPECT_EQ(heard("locked"), 0);
    EXPECT_EQ(heard("click"), 1);
    tap("backbtn");
    tap("vault2");
    EXPECT_EQ(frameOf("musicbox"), 2);
    EXPECT_EQ(heard("click"), 1) << "said once, not again on coming back";
    tap("backbtn");
}

// The great clock strikes three on the room's clock once its hands are on:
// a player who leaves at once, or comes back half way, still finds its case
// open, and the strike is heard once.
TEST_F(Vault, TheClockStrikesOnWhenItsSceneIsLeftWhileItRuns) {
    for (bool comeBack : {false, true}) {
        SCOPED_TRACE(comeBack);
        if (comeBack) {
            g.leaveThroughOptions("optionsPanel.levelSelectBtn");
            start();
        }
        play(1, 7);
        effects().clear();
        taps({"hit4", "inventory.obj2", "clock.hitobj1", "backbtn"});
        EXPECT_EQ(scene(), "bg1");
        EXPECT_FALSE(room->flag("caseopen"));
        if (comeBack) {
            g.advance(1000);
            tap("hit4");
            EXPECT_EQ(frameOf("clock"), 2);  // still striking
            g.advance(1200);
            EXPECT_EQ(frameOf("clock"), 3);  // opens in front of the player
            tap("backbtn");
        } else {
            g.advance(2200);
            EXPECT_EQ(frameOf("clockview"), 3);  // seen open from the workshop
        }
        EXPECT_TRUE(room->flag("caseopen"));
        for (const char* bell : {"bell1", "bell2", "bell3"}) EXPECT_EQ(heard(bell), 1) << bell;
        tap("hit4");
        EXPECT_EQ(frameOf("clock"), 3);
        EXPECT_TRUE(g.shown("room.clock.object3"));
        tap("backbtn");
    }
}

// The vault door takes its key and its wound clock in either order; the
// second opens it behind the blocker, so the way back cannot leave the door
// half open.
TEST_F(Vault, TheVaultDoorOpensInEitherOrderWithNoWayBackMidSwing) {
    play(1, 17);
    page("pg2");
    taps({"vault3", "inventory.obj3", "door.hitobj5"});
    EXPECT_EQ(frameOf("door"), 3);
    EXPECT_FALSE(g.shown("room.stop_mc"));
    taps({"inventory.obj6", "door.hitobj4"});
    EXPECT_TRUE(g.shown("room.stop_mc"));
    tap("backbtn");
    EXPECT_EQ(scene(), "s7");
    g.advance(1600);
    EXPECT_EQ(g.root().currentFrame(), 7);
}

// The notebook's panel keeps its hand until it is taken, however often it is
// closed; once taken, the hand is gone from the page and from the icon, and
// the notebook stays in the band (its dials are still wanted).
TEST_F(Vault, TheNotebookPanelClosedBeforeAndAfterItsHandIsTaken) {
    play(1, 1);
    expectPanelKeepsItsPieceUntilTaken(
        {.item = 1, .panel = 1, .piece = "notebook.hand1", .flag = "h1", .counter = "hands", .counted = 1});
}

// Left through the options panel and started again: the module is downloaded
// again and the room is a new one, while the level's clock carries on.
TEST_F(Vault, LeftThroughTheOptionsPanelAndStartedAgainItIsFetchedAgainAndFresh) {
    play(1, 10);
    g.advance(5000);
    const int seconds = g.main().timeCount[10];
    EXPECT_GE(seconds, 5);
    g.openOptions();  // the panel holds the clock
    g.advance(5000);
    EXPECT_EQ(g.main().timeCount[10], seconds);
    g.closeOptions();
    g.leaveThroughOptions("optionsPanel.levelSelectBtn");
    EXPECT_EQ(g.label(), "levelpage");
    EXPECT_EQ(g.main().debugState()["module"], nullptr);

    start();
    EXPECT_EQ(g.server.requests(kLevel10Path), 2);
    EXPECT_EQ(scene(), "bg1");
    for (const char* f : {"n1", "h1", "use1", "use2"}) EXPECT_FALSE(room->flag(f)) << f;
    EXPECT_EQ(room->counter("hands"), 0);
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(room->inv().holds(k)) << k;
    EXPECT_GE(g.main().timeCount[10], seconds);
    play();
    EXPECT_EQ(g.root().currentFrame(), 7);
    EXPECT_GT(g.main().gameScore[10], 0);
}

// Levels 1 to 9 finished in turn as the rooms' exits finish them (the clock
// scored, then the save), then level 10 played to its door: ten levels open
// and one more unlocked, the final screen's totals the sums of the ten, and
// its again button back on the title with the store read again.
TEST_F(Vault, FinishingLevelsOneToTenInTurnEndsOnTheTotals) {
    Mainclass& m = g.main();
    g.leaveThroughOptions("optionsPanel.levelSelectBtn");
    m.selectCnt = 1;
    for (int n = 1; n <= 10; ++n) m.timeCount[n] = 0;
    for (int n = 1; n <= 9; ++n) {
        m.lev = n;
        m.startClock(n);
        g.advance(1000.0 * (10 * n + 1));
        m.scoreFunc(n);
        m.incFunc();
        EXPECT_EQ(m.selectCnt, n + 1);
    }
    start();
    play();
    ASSERT_EQ(g.root().currentFrame(), 7);
    EXPECT_EQ(m.selectCnt, 11);
    EXPECT_EQ(g.store()["selectCnt"], 11);
    int score = 0, time = 0;
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(g.store()["gameScore" + std::to_string(n)], m.gameScore[n]) << n;
        score += m.gameScore[n];
        time += m.timeCount[n];
    }
    EXPECT_EQ(g.at("totalscore_mc").text, std::to_string(score));
    char mmss[16];
    std::snprintf(mmss, sizeof mmss, "%02d:%02d", time / 60, time % 60);
    EXPECT_EQ(g.at("totaltime_mc").text, mmss);

    const int stored = m.gameScore[3];
    m.gameScore[3] = 1;  // changed in memory only: the again button reads the store
    g.tap("Again_btn");
    EXPECT_EQ(g.label(), "playPage");
    EXPECT_EQ(m.gameScore[3], stored);
    EXPECT_EQ(m.selectCnt, 11);
}

}  // namespace
}  // namespace esc::test
