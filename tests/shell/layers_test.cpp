// The shell's own ad client and rating dialog, and the settings file.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "shell/settings.h"
#include "shell/shell_game.h"
#include "shell/shell_layers.h"

namespace esc::test {
namespace {

// With placeholders off, the ad layer builds no clips, so its counters are the only sign of what
// the game asked for. Booting must account for one start and one banner, and one interstitial must
// have been asked for by the time the options are open.
TEST(Ads, WithoutPlaceholdersNothingIsShownButCallsAreCounted) {
    ShellGame g;
    ShellLayers layers(g.ctx, /*placeholders=*/false);
    g.boot();
    EXPECT_EQ(layers.ads.starts, 1);
    EXPECT_TRUE(layers.ads.hasKey());
    EXPECT_EQ(layers.ads.banners, 1);
    g.toLevelSelect();
    g.startLevel(1);
    g.openOptions();
    EXPECT_EQ(layers.ads.interstitials, 1);
    // The debug state repeats the interstitial count and reports the banner as true even though no
    // banner clip exists: it tells what was requested, not what is drawn.
    EXPECT_EQ(g.main().debugState()["ads"], (nlohmann::json{{"interstitials", 1}, {"banner", true}}));
    EXPECT_EQ(layers.ads.banner(), nullptr);
    EXPECT_EQ(layers.ads.interstitial(), nullptr);
}

TEST(Ads, PlaceholderBannerLetsPressesThroughAndTheInterstitialCloses) {
    ShellGame g;
    ShellLayers layers(g.ctx, /*placeholders=*/true);
    g.boot();
    ASSERT_TRUE(g.shown("ad_banner"));
    Rect b = g.at("ad_banner").screenBounds();
    // The banner must keep to the bottom strip of the stage, between 640 and 720, at most 80 units
    // high.
    EXPECT_GE(b.top, 640);
    EXPECT_LE(b.bottom, 720);
    EXPECT_NE(g.at("ad_banner.label").text.find("PLACEHOLDER"), std::string::npos);
    g.toLevelSelect();
    g.startLevel(1);
    // The room lies under the banner: presses there are the room's.
    EXPECT_EQ(g.ctx.stage.hitTest({640, 690}), g.room());
    g.openOptions();
    ASSERT_TRUE(g.shown("ad_interstitial"));
    g.tap("optionsPanel.closeOp");  // covered by the advert
    // The stop panel serves as the sign that the options are still open. The same tap works once
    // the advert is closed, so only the advert can have kept this one from the button.
    EXPECT_TRUE(g.shown("stopPanel"));
    g.tap("ad_interstitial.ad_close");
    EXPECT_FALSE(g.shown("ad_interstitial"));
    g.tap("optionsPanel.closeOp");
    EXPECT_FALSE(g.shown("stopPanel"));
    EXPECT_TRUE(g.shown("ad_banner"));  // the banner is never hidden
}

// Both lie over the whole game, the exit dialog included: the back key puts
// them away, and only that; pressed again it asks to leave, and the dialog
// takes presses.
TEST(Layers, BackKeyDismissesThemBeforeAnythingElse) {
    ShellGame g;
    ShellLayers layers(g.ctx, /*placeholders=*/true);
    g.boot();
    g.tap("Rate_mc");
    ASSERT_TRUE(g.shown("rate_dialog"));
    g.ctx.stage.keyDown(Key::Back);
    EXPECT_FALSE(g.shown("rate_dialog"));
    EXPECT_FALSE(layers.rating.hasRated());
    EXPECT_FALSE(g.dialogShown());
    g.ctx.stage.keyDown(Key::Back);
    ASSERT_TRUE(g.dialogShown());
    EXPECT_EQ(g.ctx.stage.hitTest(g.at("gamesClose_mc.no_btn").screenBounds().centre()), &g.at("gamesClose_mc.no_btn"));
    g.tap("gamesClose_mc.no_btn");
    g.advance(700);

    g.toLevelSelect();
    g.startLevel(1);
    g.openOptions();
    ASSERT_TRUE(g.shown("ad_interstitial"));
    g.ctx.stage.keyDown(Key::Back);
    EXPECT_FALSE(g.shown("ad_interstitial"));
    EXPECT_FALSE(g.dialogShown());
    EXPECT_TRUE(g.shown("stopPanel")) << "the options panel is still open";
    g.tap("optionsPanel.closeOp");
    EXPECT_FALSE(g.shown("stopPanel"));
}

TEST(Rating, DialogShowsTheTextsAndRemembersTheRightAnswers) {
    struct Case { const char* button; bool remembered; const char* then; };
    for (Case c : {Case{"rate_dialog.rate_btn", true, Mainclass::kThanksText},
                   Case{"rate_dialog.never_btn", true, Mainclass::kNotAskedText},
                   Case{"rate_dialog.later_btn", false, ""}}) {
        SCOPED_TRACE(c.button);
        MemoryStorage disk;  // outlives the runs
        for (int run = 0; run < 2; ++run) {
            ShellGame g;
            g.ctx.services.storage = &disk;
            ShellLayers layers(g.ctx, false);
            g.boot();
            g.tap("Rate_mc");
            if (run == 1 && c.remembered) {
                EXPECT_FALSE(g.shown("rate_dialog"));
                EXPECT_EQ(g.main().notice(), c.then) << "the answer is told truly after a restart too";
                continue;
            }
            ASSERT_TRUE(g.shown("rate_dialog"));
            EXPECT_EQ(g.at("rate_dialog.title_txt").text, "Rate This App");
            EXPECT_EQ(g.at("rate_dialog.message_txt").text, "Please rate my app!");
            EXPECT_EQ(g.at("rate_dialog.rate_btn.label").text, "Rate Now");
            EXPECT_EQ(g.at("rate_dialog.later_btn.label").text, "Ask Me Later");
            EXPECT_EQ(g.at("rate_dialog.never_btn.label").text, "Don't ask again");
            g.tap("play_btn");  // behind the dialog: not taken
            EXPECT_EQ(g.label(), "playPage");
            g.tap(c.button);
            EXPECT_FALSE(g.shown("rate_dialog"));
            g.tap("Rate_mc");
            EXPECT_EQ(g.shown("rate_dialog"), !c.remembered);
            if (c.remembered) {
                EXPECT_EQ(g.main().notice(), c.then);
            }
        }
    }
}

TEST(Settings, ShippedFileHasEveryValue) {
    std::vector<std::string> faults;
    Settings s = Settings::load(Settings::fileIn(ESCAPE_SOURCE_ASSETS), faults);
    // The message is evaluated only when the check fails, which means the list has an entry, so
    // faults[0] is not read from an empty list.
    EXPECT_TRUE(faults.empty()) << faults[0];
    EXPECT_EQ(s.publisherKey.size(), 32u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the link begins with https. Walkthroughs are indexed by level number, from 1.
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(s.walkthrough[n].rfind("https://", 0), 0u) << n;
    EXPECT_FALSE(s.moreGames.empty());
    EXPECT_FALSE(s.socialPage.empty());
    EXPECT_TRUE(s.contentServer.empty());  // the modules installed with the game
}

TEST(Settings, FaultsNameTheFieldButNeverTheKey) {
    const std::string secret = "0123456789abcdef0123456789abcdeZ";  // 32 characters, one not hex
    // One document mixes good and bad fields to show that parsing carries on after a fault.
    // Walkthrough 2 is simply absent and must be named too. Digest 4 is refused although its text
    // is hex, digest 7 has letters outside hex, and digest 6 is kept.
    nlohmann::json doc = {{"publisherKey", secret}, {"contentServer", "ftp://x"}, {"moreGames", 3},
                          {"socialPage", "https://s"}, {"walkthroughs", {{"1", "https://w1"}}},
                          {"moduleDigests", {{"6", "abc"}, {"4", "00"}, {"7", "xyz"}}}};
    std::vector<std::string> faults;
    Settings s = Settings::parse(doc, faults);
    // All the messages are joined so that one search covers the whole list: the key must not turn
    // up in the message of another field either.
    std::string all;
    for (auto& f : faults) all += f + "\n";
    EXPECT_EQ(all.find(secret), std::string::npos);
    EXPECT_NE(all.find("settings.publisherKey"), std::string::npos);
    EXPECT_NE(all.find("settings.contentServer"), std::string::npos);
    EXPECT_NE(all.find("settings.moreGames"), std::string::npos);
    EXPECT_NE(all.find("settings.walkthroughs.2"), std::string::npos);
    EXPECT_NE(all.find("settings.moduleDigests.4"), std::string::npos);
    EXPECT_NE(all.find("settings.moduleDigests.7"), std::string::npos);
    // A refused key is left empty, while the valid fields beside it keep their values.
    EXPECT_TRUE(s.publisherKey.empty());
    EXPECT_EQ(s.socialPage, "https://s");
    EXPECT_EQ(s.walkthrough[1], "https://w1");
    EXPECT_EQ(s.moduleDigests, (std::map<int, std::string>{{6, "abc"}}));
}

// Settings files that are not what they should be: each is one clear fault,
// at once (no pipe or device hangs the start), and the game starts without them.
TEST(Settings, HostileFilesAreOneFaultEach) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's directory.
    std::string dir = (fs::temp_directory_path() / ("escape-settings-" + std::to_string(getpid()))).string();
    fs::create_directories(dir);
    struct Case { const char* what; std::function<void(const std::string&)> make; const char* says; };
    // The stream is a temporary, so it is flushed and closed by the end of the statement and the
    // file is complete before it is loaded.
    auto write = [](const std::string& f, const std::string& text) { std::ofstream(f, std::ios::binary) << text; };
    // Each case breaks one rule only. The large file is one byte past the limit, the 5000 brackets
    // are balanced so that just their depth is wrong, and the number is far beyond the largest
    // double, about 1.8e308.
    const Case cases[] = {
        {"a FIFO", [](const std::string& f) { mkfifo(f.c_str(), 0644); }, "cannot be read (it is a pipe)"},
        {"a link to /dev/zero", [](const std::string& f) { (void)symlink("/dev/zero", f.c_str()); }, "cannot be read (it is a device)"},
        {"a directory", [](const std::string& f) { fs::create_directory(f); }, "cannot be read (it is a directory)"},
        {"too large", [&](const std::string& f) { write(f, std::string(Settings::kMaxBytes + 1, ' ')); }, "larger than 1 MiB"},
        {"nested deep", [&](const std::string& f) { write(f, std::string(5000, '[') + std::string(5000, ']')); }, "nested deeper than 8"},
        {"not JSON", [&](const std::string& f) { write(f, "publisherKey = 1"); }, "not valid JSON"},
        {"a number past a double (found by the fuzzer)", [&](const std::string& f) { write(f, "{\"x\": 41643804923e695}"); }, "not valid JSON"},
        {"a link that is too long", [&](const std::string& f) {
             write(f, nlohmann::json{{"moreGames", "https://" + std::string(5000, 'a')}}.dump()); }, "settings.moreGames: expected an http(s) link"},
        {"a link with a line break", [&](const std::string& f) {
             // The dump writes the line break as an escape, so the file is valid JSON and the
             // break gets as far as the check of the link.
             write(f, nlohmann::json{{"moreGames", "https://a\nb"}}.dump()); }, "settings.moreGames: expected an http(s) link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file = dir + "/settings.json";
        // Every case uses the same path, so what the last one left must go first. Otherwise a
        // write could block on the pipe or follow the link to the device. Removing a link leaves
        // its target alone.
        fs::remove_all(file);
        c.make(file);
        std::vector<std::string> faults;
        Settings s = Settings::load(file, faults);
        std::string all;
        for (auto& f : faults) all += f + "\n";
        EXPECT_NE(all.find(c.says), std::string::npos) << all;
        EXPECT_TRUE(s.moreGames.empty());
    }
    fs::remove_all(dir);
}

// The addresses are keyed by level number, not by position: 7 is present, while 5 and 11 are not.
// The slash that ends the server address must not be doubled in the result.
TEST(Settings, ModuleAddressesComeFromTheContentServer) {
    ShellGame g;
    g.boot();
    g.main().setContentServer("https://levels.example.com/");
    ASSERT_EQ(g.main().URLArray.size(), 5u);
    EXPECT_EQ(g.main().URLArray.at(7), "https://levels.example.com/game/varnholt/level7.lvl");
    EXPECT_EQ(g.main().URLArray.count(5), 0u);
    EXPECT_EQ(g.main().URLArray.count(11), 0u);
}

}  // namespace
}  // namespace esc::test
