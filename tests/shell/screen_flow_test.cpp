// Start-up, the screens' moves, the music and the exit dialog.
#include <fstream>

#include "shell/preloader.h"
#include "shell/register.h"
#include "shell/shell_game.h"

namespace esc::test {
namespace {

// Checks how the shell moves between screens from the preloader to the exit dialog, and what must
// survive those moves: the mute choice, a single playing tune, one-time services and the clock.
// Most tests start with boot(), which ends on the title; the preloader ones set the root
// themselves to watch the frames before it. Time passes only through advance(), so a check can sit
// just before or just after a change. Focus and key events go straight to the stage, and the final
// screen is reached by sending the root to frame 7. The last test loads altered copies of the
// shell's art without running a game.
TEST(Preloader, TitleComesOneHundredFramesAndASecondAfterStartUp) {
    ShellGame g;
    auto m = g.ctx.library.create("Mainclass");
    g.ctx.stage.setRoot(m);
    // Stops 5 ms short of the change, to catch a title that comes too early.
    g.advance(ShellGame::kPreloadMs - 5);
    EXPECT_EQ(g.root().currentFrame(), 1);
    EXPECT_FALSE(g.fakes.sound.playing);
    // The 5 ms held back, one frame to pass through frame 2, and 1 ms of margin against rounding.
    g.advance(5 + 1000.0 / kFrameRate + 1);  // frame 2 is passed through on the next frame
    EXPECT_EQ(g.label(), "playPage");
    EXPECT_FALSE(g.root().isPlaying());
    EXPECT_TRUE(g.fakes.sound.playing);
}

TEST(Preloader, WaitsForTheContentAndMovesOnOnce) {
    ShellGame g;
    g.ctx.stage.setRoot(g.ctx.library.create("Mainclass"));
    auto* pre = g.root().childAs<PreloaderClass>("preloader");
    ASSERT_TRUE(pre);
    // Set by hand to hold the load at 40 of 100, however long the preloader runs.
    pre->bytesLoaded = 40;
    pre->bytesTotal = 100;
    g.advance(10000);
    EXPECT_EQ(pre->loadedval, 40);  // the paced figure stops at the real one
    EXPECT_EQ(g.root().currentFrame(), 1);
    pre->bytesLoaded = 100;
    // The paced figure climbs by one a frame, so going from 40 to 100 takes 60 frames. The
    // one-second wait starts only then, which is why the root is still on frame 1.
    g.advance(60 * 1000.0 / kFrameRate);  // 60 more frames: 100 reached, then 1 s
    EXPECT_EQ(g.root().currentFrame(), 1);
    // The wait itself, with two frames to spare for the move through frame 2 to the title.
    g.advance(1000 + 2 * 1000.0 / kFrameRate);
    ASSERT_EQ(g.label(), "playPage");
    // Later frames never send the root to the title again.
    g.toLevelSelect();
    g.advance(5000);
    EXPECT_EQ(g.label(), "levelpage");
    // One start of the tune shows that the title was entered once; a second move by the preloader
    // would have started it again.
    EXPECT_EQ(g.fakes.sound.starts, 1);
}

TEST(StartUp, StartsTheAdsAndAppliesTheDisplaySettings) {
    ShellGame g;
    g.boot();
    EXPECT_EQ(g.fakes.ads.starts, 1);
    EXPECT_EQ(g.fakes.ads.flags, 0);
    // Only the length is compared, so the key itself stays out of the test.
    EXPECT_EQ(g.fakes.ads.publisherKey.size(), 32u);
    EXPECT_TRUE(g.fakes.app.topLeft && g.fakes.app.stretched && g.fakes.app.full);
    EXPECT_GE(g.fakes.app.keepAwakes, 1);
    EXPECT_FALSE(g.shown("stopPanel"));
    // Banner and rating service once per run, however often the title is shown.
    g.toLevelSelect();
    g.startLevel(1);
    g.openOptions();
    g.tap("optionsPanel.menuBtn");
    ASSERT_EQ(g.label(), "playPage");
    // The title has been entered twice by now, at start-up and through the menu button, so a count
    // of 2 would mean its entry code repeats the set-up.
    EXPECT_EQ(g.fakes.ads.banners, 1);
    EXPECT_EQ(g.fakes.rating.creates, 1);
    EXPECT_EQ(g.fakes.rating.setup.title, "Rate This App");
    EXPECT_EQ(g.fakes.rating.setup.message, "If you like this app, please rate it!");
    EXPECT_EQ(g.fakes.rating.setup.rateText, "Rate Now");
    EXPECT_EQ(g.fakes.rating.setup.laterText, "Ask Me Later");
    EXPECT_EQ(g.fakes.rating.setup.neverText, "Don't ask again");
    EXPECT_EQ(std::make_tuple(g.fakes.rating.setup.a, g.fakes.rating.setup.b, g.fakes.rating.setup.c),
              std::make_tuple(0, 6, 0));
}

TEST(Music, MutedStaysMutedAcrossScreensAndFocusChanges) {
    ShellGame g;
    g.boot();
    g.tap("sound1");
    EXPECT_TRUE(g.main().pauseSoundVar);
    EXPECT_EQ(g.at("sound1").currentFrame(), 2);
    EXPECT_FALSE(g.fakes.sound.playing);
    // Taken after muting. From here on focus changes, a level and a second title entry must add
    // nothing to it.
    int starts = g.fakes.sound.starts;

    g.ctx.stage.focusChanged(false);
    g.ctx.stage.focusChanged(true);
    g.toLevelSelect();
    g.startLevel(2);
    g.openOptions();
    EXPECT_EQ(g.at("optionsPanel.sound").currentFrame(), 2);
    g.tap("optionsPanel.menuBtn");
    ASSERT_EQ(g.label(), "playPage");
    EXPECT_EQ(g.at("sound1").currentFrame(), 2);
    // A focus gain on the title is the case most likely to bring the tune back, so it is tried
    // again after the return.
    g.ctx.stage.focusChanged(true);
    EXPECT_EQ(g.fakes.sound.starts, starts);
    EXPECT_FALSE(g.fakes.sound.playing);
}

TEST(Music, TitleRestartsTheTuneFromItsStartAfterStoppingEverything) {
    ShellGame g;
    g.boot();
    EXPECT_EQ(g.fakes.sound.tune, "bgSound");
    // The largest 32-bit int, which in practice loops the tune without end.
    EXPECT_EQ(g.fakes.sound.loops, 2147483647);
    g.toLevelSelect();
    g.startLevel(1);
    g.openOptions();
    int stops = g.fakes.sound.stops, starts = g.fakes.sound.starts;
    g.tap("optionsPanel.menuBtn");
    EXPECT_GT(g.fakes.sound.stops, stops);
    // Exactly one more start, so the stop and the restart happen once for the one title entry.
    EXPECT_EQ(g.fakes.sound.starts, starts + 1);
    EXPECT_TRUE(g.fakes.sound.playing);
}

// A sound device that counts the tunes sounding at once.
class LayeredSound : public Sound {
public:
    // Adds a layer without ending the one before, so a start that no stopAll() precedes pushes the
    // peak to 2.
    void playTune(const std::string&, int) override { most = std::max(most, ++sounding); }
    void stopAll() override { sounding = 0; }
    // The peak survives stopAll(), which lets one check at the end catch an overlap that lasted
    // only for a moment.
    int sounding = 0, most = 0;
};

TEST(Music, TheTuneNeverPlaysTwiceOver) {
    ShellGame g;
    LayeredSound sound;
    // Swapped in before boot(), so that the first start on the title is counted too.
    g.ctx.services.sound = &sound;
    g.boot();
    g.ctx.stage.focusChanged(true);  // gained without having been lost
    g.tap("sound1");
    g.tap("sound1");
    g.toLevelSelect();
    g.startLevel(1);
    g.openOptions();
    g.tap("optionsPanel.sound");
    g.tap("optionsPanel.sound");
    g.tap("optionsPanel.menuBtn");
    g.ctx.stage.focusChanged(false);
    g.ctx.stage.focusChanged(true);
    g.ctx.stage.focusChanged(true);
    EXPECT_EQ(sound.sounding, 1);
    // The count above covers only the end state; this one covers the whole run.
    EXPECT_EQ(sound.most, 1);
}

TEST(Music, FocusReactionsPauseBetweenTheFinalScreenAndTheNextTitle) {
    ShellGame g;
    g.boot();
    g.ctx.stage.focusChanged(false);
    EXPECT_FALSE(g.fakes.sound.playing);
    g.ctx.stage.focusChanged(true);
    EXPECT_TRUE(g.fakes.sound.playing);

    g.root().gotoAndStop(7);  // a level module shows the final screen
    g.ctx.stage.focusChanged(false);
    EXPECT_TRUE(g.fakes.sound.playing);  // no reaction any more
    int starts = g.fakes.sound.starts;
    // Silences the device directly, behind the game's back. Any start after the focus gain would
    // then have to come from the focus reaction, which must be off here.
    g.fakes.sound.stopAll();
    g.ctx.stage.focusChanged(true);
    EXPECT_EQ(g.fakes.sound.starts, starts);

    g.tap("Again_btn");
    ASSERT_EQ(g.label(), "playPage");
    // Entering the title puts the reactions back: focus loss stops the tune and focus gain starts
    // it.
    g.ctx.stage.focusChanged(false);
    EXPECT_FALSE(g.fakes.sound.playing);
    g.ctx.stage.focusChanged(true);
    EXPECT_TRUE(g.fakes.sound.playing);
}

TEST(Music, TogglesOnTheTitleAndInThePanelAgree) {
    ShellGame g;
    g.boot();
    g.tap("sound1");  // off on the title
    g.toLevelSelect();
    g.startLevel(1);
    g.openOptions();
    g.tap("optionsPanel.sound");  // on again in the panel
    // Both buttons work on the same flag, so a tap in the panel undoes the mute set on the title,
    // and the title's button shows frame 1 on return.
    EXPECT_FALSE(g.main().pauseSoundVar);
    EXPECT_EQ(g.at("optionsPanel.sound").currentFrame(), 1);
    EXPECT_TRUE(g.fakes.sound.playing);
    g.tap("optionsPanel.menuBtn");
    EXPECT_EQ(g.at("sound1").currentFrame(), 1);
    EXPECT_TRUE(g.fakes.sound.playing);
}

// The back key on each screen with no way back of its own: the dialog at
// (647, 381), the app goes on (back_key_test.cpp has every screen and overlay).
TEST(ExitDialog, ShowsOnEveryScreenAndNoFadesItAway) {
    struct Case { const char* screen; std::function<void(ShellGame&)> go; };
    std::vector<Case> cases = {
        {"preloader", [](ShellGame& g) { g.ctx.stage.setRoot(g.ctx.library.create("Mainclass")); }},
        {"title", [](ShellGame& g) { g.boot(); }},
        {"level", [](ShellGame& g) { g.boot(); g.toLevelSelect(); g.startLevel(1); }},
        {"level complete", [](ShellGame& g) { g.boot(); g.toLevelSelect(); g.playLevel(1, 5); }},
        {"final", [](ShellGame& g) { g.boot(); g.root().gotoAndStop(7); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.screen);
        ShellGame g;
        c.go(g);
        int frame = g.root().currentFrame();
        EXPECT_FALSE(g.dialogShown());
        EXPECT_TRUE(g.ctx.stage.keyDown(Key::Back));  // the system's default (closing) is suppressed
        ASSERT_TRUE(g.dialogShown());
        Clip& d = g.at("gamesClose_mc");
        EXPECT_EQ(std::make_tuple(d.x, d.y, d.alpha), std::make_tuple(647.0, 381.0, 1.0));
        EXPECT_EQ(g.root().currentFrame(), frame);
        g.tap("gamesClose_mc.no_btn");
        g.advance(350);
        EXPECT_TRUE(g.dialogShown());
        EXPECT_LT(d.alpha, 1);
        g.advance(400);
        EXPECT_FALSE(g.dialogShown());
        EXPECT_EQ(g.root().child("gamesClose_mc")->y, 1500);
        EXPECT_TRUE(g.ctx.stage.keyDown(Key::Back));
        EXPECT_TRUE(g.dialogShown());
        EXPECT_FALSE(g.fakes.app.quitAsked);
    }
}

TEST(ExitDialog, BackKeyDuringTheFadeKeepsTheDialog) {
    ShellGame g;
    g.boot();
    g.ctx.stage.keyDown(Key::Back);
    g.tap("gamesClose_mc.no_btn");
    g.advance(300);
    g.ctx.stage.keyDown(Key::Back);
    // Long enough for the first fade to have ended. Had the second key press not cancelled it, the
    // dialog would be faded and parked by now.
    g.advance(1000);
    ASSERT_TRUE(g.dialogShown());
    EXPECT_EQ(g.at("gamesClose_mc").alpha, 1);
    EXPECT_EQ(g.at("gamesClose_mc").y, 381);
}

TEST(ExitDialog, YesStopsTheSoundAndQuitsOtherKeysAreIgnored) {
    ShellGame g;
    g.boot();
    // False leaves the key to the system's own handling; the back key returns true.
    EXPECT_FALSE(g.ctx.stage.keyDown(Key::Other));
    EXPECT_FALSE(g.dialogShown());
    g.ctx.stage.keyDown(Key::Back);
    g.tap("gamesClose_mc.yes_btn");
    EXPECT_TRUE(g.fakes.app.quitAsked);
    EXPECT_FALSE(g.fakes.sound.playing);
}

TEST(Screens, PlayAlwaysOpensThePageOfLevelSix) {
    ShellGame g;
    g.boot();
    g.main().selectCnt = 11;
    g.toLevelSelect();
    g.tap("prevlevel");
    g.advance(1000);
    // Moves the current level to 8, so the 6 found below must come from pressing play again and
    // not from a leftover value.
    g.startLevel(8);  // page 3
    g.openOptions();
    g.tap("optionsPanel.menuBtn");
    g.toLevelSelect();
    EXPECT_EQ(g.main().lev, 6);
    EXPECT_EQ(g.main().cc, 2);
    EXPECT_EQ(g.at("coml.comlevel").x, -2050);
}

// A still screen asks for no frames (the phone's battery): nothing plays,
// tweens or listens once the screen has settled.
TEST(Screens, SettledScreensAskForNoFrames) {
    ShellGame g;
    g.boot();
    EXPECT_FALSE(g.ctx.loop.animating()) << "title";
    g.toLevelSelect();
    g.tap("prevlevel");
    // The slide takes about a second; the check waits a little longer so that its last frame is
    // done.
    g.advance(1100);
    EXPECT_FALSE(g.ctx.loop.animating()) << "level select";
    g.tap("nextlevel");
    g.advance(1000);
    g.startLevel(1);
    // The level's clock is running here, so a ticking timer must not count as a reason to draw
    // frames.
    EXPECT_FALSE(g.ctx.loop.animating()) << "level with its room in place";
    g.openOptions();
    EXPECT_FALSE(g.ctx.loop.animating()) << "options panel";
    g.closeOptions();
    g.finishLevel();
    EXPECT_FALSE(g.ctx.loop.animating()) << "level complete";
    g.ctx.stage.keyDown(Key::Back);
    g.tap("gamesClose_mc.no_btn");
    // Outlasts the fade of the exit dialog, which would itself ask for frames.
    g.advance(800);
    EXPECT_FALSE(g.ctx.loop.animating()) << "after the exit dialog";
}

// The gold rail across the wall (y 520 to 532) is cut by no control but the
// title's Play button, which stands on it: each lies wholly above or below it.
TEST(Screens, ControlsClearTheGoldRail) {
    ShellGame g;
    g.boot();
    g.main().selectCnt = 10;
    auto clear = [&g](const std::string& path) {
        Rect r = g.at(path).screenBounds();
        EXPECT_TRUE(r.bottom <= 520 || r.top >= 532) << path << ": " << r.top << " to " << r.bottom;
    };
    for (const char* c : {"sound1", "Rate_mc", "social_btn"}) clear(c);
    g.toLevelSelect();
    for (int n = 1; n <= 6; ++n) clear("coml.comlevel.levl" + std::to_string(n));
    for (const char* c : {"nextlevel", "prevlevel", "home_btn", "more_btn", "page_dot0", "page_dot3"}) clear(c);
    g.tap("prevlevel");
    g.advance(1000);
    for (int n = 7; n <= 10; ++n) clear("coml.comlevel.levl" + std::to_string(n));
    g.tap("nextlevel");
    g.advance(1000);
    g.playLevel(2, 5);
    for (const char* c : {"nextbtnn", "Rate_mc", "more_btn", "levelscore_txt", "leveltime_txt"}) clear(c);
}

TEST(Screens, DumpFollowsTheContract) {
    ShellGame g;
    g.boot();
    g.toLevelSelect();
    g.startLevel(2);
    g.advance(3000);
    auto d = g.main().debugState();
    EXPECT_EQ(d["root"], (nlohmann::json{{"frame", 5}, {"label", "addlevel"}}));
    EXPECT_EQ(d["lev"], 2);
    EXPECT_EQ(d["selectCnt"].dump(), "6");
    EXPECT_EQ(d["cc"], 2);
    ASSERT_EQ(d["timeCount"].size(), 18u);
    EXPECT_EQ(d["timeCount"][1], 3);
    EXPECT_EQ(d["gameScore"].size(), 18u);
    EXPECT_EQ(d["muted"], false);
    EXPECT_EQ(d["ads"], (nlohmann::json{{"interstitials", 0}, {"banner", true}}));
    EXPECT_EQ(d["room"]["class"], "shell_standin_room");
    EXPECT_EQ(d["notice"], "");
    EXPECT_EQ(d["visible"], (nlohmann::json{{"stopPanel", false}, {"ophide", false}, {"loader_mc", false},
                                            {"options", true}, {"gamesClose_mc", false}}));
    g.root().gotoAndStop(3);
    d = g.main().debugState();
    EXPECT_EQ(d["root"]["label"], "playPage");
    EXPECT_TRUE(d["room"].is_null());
    EXPECT_EQ(d["visible"]["options"], false);
    EXPECT_EQ(d.dump().find(g.fakes.ads.publisherKey), std::string::npos);
}

}  // namespace
}  // namespace esc::test

namespace esc::test {
namespace {

// Art that lacks what the shell drives by name is refused at load, naming the
// symbol and the instance, instead of starting a game in which no level can be
// chosen.
TEST(ShellAssets, MissingInstancesTheShellNeedsAreReportedAtLoad) {
    std::ifstream in(ESCAPE_SOURCE_ASSETS "/shell.json");
    nlohmann::json shell = nlohmann::json::parse(in);
    {
        // The untouched art has to pass first; otherwise a fault below could not be put down to
        // the removed child.
        Context ctx;
        ASSERT_EQ(ctx.library.loadText(shell.dump(), "shell.json"), std::vector<std::string>{});
        EXPECT_EQ(shellAssetFaults(ctx.library), std::vector<std::string>{});
    }
    struct Case { const char* name; const char* fault; };
    const Case cases[] = {
        {"cont_mc", "shell.json: symbols.Mainclass.children: no child 'cont_mc' (the level screen's room holder)"},
        {"coml", "shell.json: symbols.Mainclass.children: no child 'coml' (the level select's strip)"},
        {"optionsPanel", "shell.json: symbols.Mainclass.children: no child 'optionsPanel' (the options panel)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy for each case, so that the children removed do not add up and one fault is
        // expected each time.
        nlohmann::json doc = shell;
        auto& kids = doc["symbols"]["Mainclass"]["children"];
        // erase() returns the next valid position, so the iterator moves on by itself only when
        // nothing was removed.
        for (auto it = kids.begin(); it != kids.end();)
            it = it->value("name", "") == c.name ? kids.erase(it) : it + 1;
        Context ctx;
        // Loading still succeeds without the child; it is shellAssetFaults() that has to find the
        // gap.
        ASSERT_EQ(ctx.library.loadText(doc.dump(), "shell.json"), std::vector<std::string>{});
        EXPECT_EQ(shellAssetFaults(ctx.library), std::vector<std::string>{c.fault});
    }
}

}  // namespace
}  // namespace esc::test
