// The options panel: the paused clock, its controls and the links.
#include "shell/shell_game.h"

namespace esc::test {
namespace {

// Plays the shell like a user: a fresh ShellGame is booted, taken to a level and tapped through
// dotted clip paths, while advance() moves its time on in milliseconds. Results are read from the
// clips, from the game's state in main() and from the fakes that stand in for ads, sound and
// links. Because the cases in a loop build their own ShellGame, no clock, mute or unlock state
// carries over. Opening the panel shows an interstitial and stops the level's timer, and closing
// it starts the timer again without restarting the room.
TEST(OptionsPanel, OpensOverTheLevelAndClosesBackToTheSameScene) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    g.startLevel(1);
    g.tap("room.hit1");
    ASSERT_EQ(*g.room()->currentLabel(), "s1");
    g.openOptions();
    Clip& panel = g.at("optionsPanel");
    EXPECT_EQ(std::make_pair(panel.x, panel.y), std::make_pair(563.5, 333.8));
    EXPECT_TRUE(g.shown("stopPanel"));
    EXPECT_TRUE(g.shown("op_dim"));  // the paused level shows dimmed
    EXPECT_EQ(g.fakes.ads.interstitials, 1);
    // A zero id means that the level's clock has no timer running; the nonzero check after the
    // close proves it was started again.
    EXPECT_EQ(g.main().tId[1], 0);
    // The level takes no presses while the panel is open.
    g.tapXY(640, 360 + 300);
    g.tap("room.exit_btn");
    EXPECT_EQ(g.label(), "addlevel");

    g.closeOptions();
    // Closed, the panel is parked above the stage at the negative of its open y.
    EXPECT_EQ(panel.y, -333.8);
    EXPECT_FALSE(g.shown("stopPanel"));
    EXPECT_FALSE(g.shown("op_dim"));
    EXPECT_EQ(*g.room()->currentLabel(), "s1");
    EXPECT_NE(g.main().tId[1], 0);
    // Still one start: closing uncovers the same room rather than building it anew.
    EXPECT_EQ(g.room()->starts, 1);
}

// Five times: 3 s of play, 2 s with the panel open. Only the play counts.
TEST(OptionsPanel, ClockCountsOnlyWhileThePanelIsClosed) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    g.startLevel(2);
    for (int i = 0; i < 5; ++i) {
        g.advance(3000);
        g.tap("options");
        g.advance(2000);
        // Checked after the 2 s pause, so the rounds give 3, 6, 9, 12 and 15; a clock that ran on
        // under the panel would show 5 in the first.
        EXPECT_EQ(g.main().timeCount[2], 3 * (i + 1));
        g.tap("optionsPanel.closeOp");
    }
    g.advance(1000);
    EXPECT_EQ(g.main().timeCount[2], 16);
    EXPECT_EQ(g.main().min(2), "00");
    EXPECT_EQ(g.main().sec(2), "16");
    EXPECT_EQ(g.fakes.ads.interstitials, 5);
}

TEST(OptionsPanel, LeavingAndComingBackResumesTheClock) {
    struct Case { const char* button; const char* screen; };
    for (Case c : {Case{"optionsPanel.levelSelectBtn", "levelpage"}, Case{"optionsPanel.menuBtn", "playPage"}}) {
        SCOPED_TRACE(c.button);
        ShellGame g;
        g.boot();
        g.toLevelSelect();
        g.startLevel(3);
        g.advance(42000);
        g.openOptions();
        g.tap(c.button);
        ASSERT_EQ(g.label(), c.screen);
        EXPECT_FALSE(g.shown("stopPanel"));
        EXPECT_EQ(g.main().bgClip(), nullptr);  // the room went with the level screen
        g.advance(10000);
        // The 10 s spent on another screen must not be added to the 42.
        EXPECT_EQ(g.main().timeCount[3], 42);  // paused while away
        // The menu button leads to the title, so that case needs one more step before a level can
        // be chosen.
        if (g.label() == "playPage") g.toLevelSelect();
        g.startLevel(3);
        g.advance(8000);
        EXPECT_EQ(g.main().timeCount[3], 50);
        g.finishLevel();
        // 50 s of play gives 5000000 / 50 = 100000, so the score rests on both visits together.
        EXPECT_EQ(g.at("levelscore_txt").text, "100000");
    }
}

TEST(OptionsPanel, MenuStopsTheSoundAndTheTitleRestartsItUnlessMuted) {
    for (bool muted : {false, true}) {
        SCOPED_TRACE(muted);
        ShellGame g;
        g.boot();
        if (muted) g.tap("sound1");
        g.toLevelSelect();
        g.startLevel(1);
        g.openOptions();
        // Counted just before the tap, since earlier steps may have stopped the sound too.
        int stops = g.fakes.sound.stops;
        g.tap("optionsPanel.menuBtn");
        EXPECT_GT(g.fakes.sound.stops, stops);
        EXPECT_EQ(g.fakes.sound.playing, !muted);
        EXPECT_EQ(g.at("sound1").currentFrame(), muted ? 2 : 1);
    }
}

TEST(OptionsPanel, SoundEffectsFollowTheMusicToggle) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    g.startLevel(1);
    LevelHost& host = g.main();
    host.sfx("pick");
    g.openOptions();
    g.tap("optionsPanel.sound");  // the music off: the effects go quiet too
    g.closeOptions();
    host.sfx("wrong");
    g.openOptions();
    g.tap("optionsPanel.sound");
    g.closeOptions();
    host.sfx("solve");
    // "wrong" was asked for while muted and is dropped, not held back until the sound returns.
    EXPECT_EQ(g.fakes.sound.effects, (std::vector<std::string>{"pick", "solve"}));
}

TEST(OptionsPanel, ShowsTheLevelsTimeAndItsHotspotsButton) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    g.startLevel(2);
    g.advance(65000);
    g.openOptions();
    EXPECT_EQ(g.at("optionsPanel.clock_txt").text, "Time 01:05");
    int clock = g.main().timeCount[2];
    g.tap("optionsPanel.hintsBtn");
    EXPECT_FALSE(g.shown("stopPanel")) << "the panel closes";
    g.advance(600);
    EXPECT_TRUE(g.shown("cont_mc.hotspot_hints"));
    g.advance(3000);
    EXPECT_FALSE(g.shown("cont_mc.hotspot_hints"));
    // 600 ms and 3000 ms have passed since the close, which makes three whole ticks: 65 becomes
    // 68.
    EXPECT_EQ(g.main().timeCount[2], clock + 3) << "the clock runs on as after any close";
}

TEST(OptionsPanel, WalkthroughOpensTheLinkOfLevelsOneToTenOnly) {
    struct Case { int level; bool opens; };
    for (Case c : {Case{1, true}, Case{5, true}, Case{10, true}, Case{11, false}}) {
        SCOPED_TRACE(c.level);
        ShellGame g;
        g.boot();
        // Raised before the level select opens, so that levels up to 11 can be started.
        g.main().selectCnt = 11;
        g.toLevelSelect();
        // The level select opens on the page of level 6; higher levels need one page more, and the
        // second lets the slide finish.
        if (c.level > 6) {
            g.tap("prevlevel");
            g.advance(1000);
        }
        g.startLevel(c.level);
        g.openOptions();
        g.tap("optionsPanel.walk_mc");
        ASSERT_EQ(g.fakes.links.opened.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_EQ(g.fakes.links.opened[0], g.main().settings().walkthrough[c.level]);
            // The closing plus sign keeps level 1 from matching a link for level 10.
            EXPECT_NE(g.fakes.links.opened[0].find("level+" + std::to_string(c.level) + "+"), std::string::npos);
        }
        EXPECT_EQ(g.label(), "addlevel");
    }
}

TEST(Links, MoreGamesOnEveryScreenThatHasItAndTheSocialPage) {
    ShellGame g;
    g.boot();
    const Settings& s = g.main().settings();
    g.tap("social_btn");
    g.toLevelSelect();
    g.tap("more_btn");
    // Leaves the game on the level-complete screen, whose button is tapped next.
    g.playLevel(1, 10);
    g.tap("more_btn");
    g.root().gotoAndStop(7);
    g.tap("more_btn");
    EXPECT_EQ(g.fakes.links.opened,
              (std::vector<std::string>{s.socialPage, s.moreGames, s.moreGames, s.moreGames}));
}

TEST(Overlays, OphideCoversTheOptionsButton) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    g.startLevel(1);
    g.root().child("ophide")->visible = true;  // a room opens an examine panel
    g.tap("options");
    // The covered tap has to leave the clock running as well as the panel closed.
    EXPECT_EQ(g.main().tId[1] != 0, true);
    EXPECT_FALSE(g.shown("stopPanel"));
    g.root().child("ophide")->visible = false;
    g.tap("options");
    EXPECT_TRUE(g.shown("stopPanel"));
}

}  // namespace
}  // namespace esc::test
