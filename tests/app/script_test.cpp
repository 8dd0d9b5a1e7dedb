// Scripted play against the front end's test art: commands, their errors, the
// dump keys, trees, and how a whole script runs from a file or from a pipe.
#include <cmath>
#include <numbers>
#include <sstream>

#include "platform/headless/script.h"
#include "support/harness.h"

namespace esc::test {
namespace {

// The root of the test art, with a dump shaped like the game's.
class DumpingRoot : public Clip {
public:
    // The `root` key is left out on purpose of the shape: tests that read `root.frame` or
    // `root.label` therefore depend on the runner adding it. `gameScore` holds three numbers so
    // that a position past the end, the fourth, can be asked for too.
    nlohmann::json debugState() const override {
        return {{"gameScore", {10, 20, 30}}, {"room", {{"scene", "s5"}, {"flags", {{"use1", true}}}, {"selected", nullptr}}}};
    }
};

// Each test gets a fresh stage, runner and set of records. Commands go in through `run` or
// `runAll`, and their effects are read back from `presses`, `rootPresses`, the fakes and the two
// output streams.
class ScriptTest : public Harness, public ::testing::Test {
protected:
    void SetUp() override {
        // The class is tied to the symbol before `start` creates the root. Registered later, the
        // root would already exist without `debugState`, and the `expect` tests would have no
        // scores or room to read.
        ctx.library.registerClass<DumpingRoot>("front_root");
        ctx.library.assetDir = ESCAPE_TEST_ASSETS;  // the test art draws its images from there
        for (auto& f : ctx.library.loadFile(ESCAPE_TEST_ASSETS "/front_test.json", "front_test.json")) ADD_FAILURE() << f;
        // A fatal failure here leaves `SetUp` at once and keeps the test body from running, so
        // `start` is not reached without its symbol.
        ASSERT_TRUE(ctx.library.find("front_root")) << "test art missing";
        start("front_root");
        // The lambda reads the fake's flag at the time it is called, so a quit asked for in the
        // middle of a script is seen by the next check.
        host.quitRequested = [this] { return fakes.app.quitAsked; };
        runner = std::make_unique<ScriptRunner>(ctx, host);
        // Both buttons log into one list, which keeps the order of events between them as well as
        // within each. `b` points at a string literal, so the copies held by the handlers stay
        // valid after the loop ends.
        for (const char* b : {"front_btn", "under_btn"}) {
            at(b).on(PointerEvent::Press, "count", [this, b](Clip&) { presses.push_back(std::string(b) + " press"); });
            at(b).on(PointerEvent::Click, "count", [this, b](Clip&) { presses.push_back(std::string(b) + " click"); });
        }
        root().on(PointerEvent::Press, "count", [this](Clip&) { ++rootPresses; });
    }
    ScriptRunner::Answer run(const std::string& line) { return runner->run(line); }
    // Feeds `text` line by line the way a file or a pipe would; the reader's false at the end of
    // the text is what ends the script. `s.txt` is the name that file errors are prefixed with.
    // `out` and `err` are not cleared between calls, so a second run in the same test adds to the
    // first one's output.
    int runAll(const std::string& text, bool interactive) {
        std::istringstream in(text);
        return runner->runAll([&](std::string& l) { return (bool)std::getline(in, l); }, out, err, interactive, "s.txt");
    }

    ScriptHost host;
    // Declared after `host`, so it is destroyed before it. Tests that change `host.aliases` build
    // a new runner afterwards, so that the change does not rest on how the runner keeps its host.
    std::unique_ptr<ScriptRunner> runner;
    std::vector<std::string> presses;
    // Counts presses that arrive at the root, including those that bubble up from a clip below.
    // `presses` covers just the two buttons, so this is how a tap on anything else is noticed.
    int rootPresses = 0;
    std::ostringstream out, err;
};

TEST_F(ScriptTest, BadCommandsFailNamingWhatWentWrong) {
    struct Case { const char* line; const char* message; };
    // Messages are matched as substrings, so a row may give just the telling part. `far` has its
    // centre at x 1425 on a stage 1280 wide, so the tap is refused although the clip is shown.
    const Case cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"tap nothing", "tap nothing: no shown clip 'nothing'"},
        {"tap front_btn.nothing", "no shown clip 'nothing' below 'front_btn'"},
        {"tap secret", "no shown clip 'secret'"},
        {"tap twin", "'twin' names 2 shown clips"},
        {"tap far", "the centre of 'far' (1425, 125) lies outside the stage"},
        {"tap room.box", "'room' is not there now"},
        {"press nothing", "press nothing: no shown clip 'nothing'"},
        {"tap", "usage: tap PATH"},
        {"tapxy 1", "usage: tapxy X Y"},
        {"tapxy 1 up", "usage: tapxy X Y"},
        {"pressxy 1", "usage: pressxy X Y"},
        {"move 1", "usage: move X Y"},
        {"move left 5", "usage: move X Y"},
        {"wait -5", "usage: wait MS"},
        {"wait soon", "usage: wait MS"},
        {"key home", "usage: key back"},
        {"focus maybe", "usage: focus lost|gained"},
        {"expect root.frame", "usage: expect KEY VALUE"},
        {"shot out.png", "shot: this run cannot render"},
        {"tree nothing", "tree nothing: no shown clip 'nothing'"},
        {"expectframe panel 2", "expectframe panel: expected 2, got 1 (\"closed\")"},
        {"expectframe panel open", "expectframe panel: expected open, got 1 (\"closed\")"},
        {"expectvisible secret true", "expectvisible secret: expected true, got false"},
        {"expectvisible box maybe", "usage: expectvisible PATH true|false"},
    };
    // An alias that is known but has no clip at present gets its own message, "is not there now",
    // instead of the one for a name that matches nothing. The null pointer stands for that state.
    host.aliases = [] { return std::map<std::string, Clip*>{{"room", nullptr}}; };
    runner = std::make_unique<ScriptRunner>(ctx, host);
    for (auto& c : cases) {
        auto a = run(c.line);
        // A line with an unknown word such as `jump` still counts as a command. `command` and `ok`
        // are separate answers, and a failing line must set the first and clear the second.
        EXPECT_TRUE(a.command) << c.line;
        EXPECT_FALSE(a.ok) << c.line;
        EXPECT_NE(a.error.find(c.message), std::string::npos) << c.line << "\n  said: " << a.error << "\n  want: " << c.message;
    }
}

// Hostile lines: numbers are plain decimals, waits the game cannot pass in a
// moment are refused, values cannot nest without bound, points stay on the
// stage. Each is one clear error and the game's clock has not moved.
TEST_F(ScriptTest, HostileLinesAreRefusedBeforeTheyReachTheGame) {
    // `line` is a `std::string` because one row holds a zero byte: its 8 characters are `wait 5`,
    // the zero and an `x`. As a plain C string it would end at the zero and read as the valid
    // `wait 5`.
    struct Case { std::string line; const char* message; };
    // Two kinds of refusal are told apart. `1e400` does not fit a double and gets the usage text,
    // while `1e12` is a readable number and is stopped by the limit. `expectframe panel 0x1` must
    // fail although the panel is on frame 1, which shows that hex is not read as a number there
    // either.
    const Case cases[] = {
        {"wait 0x10", "usage: wait MS"},
        {"wait inf", "usage: wait MS"},
        {"wait nan", "usage: wait MS"},
        {"wait +5", "usage: wait MS"},
        {"wait 1e400", "usage: wait MS"},
        {std::string("wait 5\0x", 8), "usage: wait MS"},
        {"wait 1e12", "wait: at most 86400000 ms"},
        {"wait 3.1e14", "wait: at most 86400000 ms"},
        {"wait 1e16", "wait: at most 86400000 ms"},
        {"tapxy 0x10 5", "usage: tapxy X Y"},
        {"tapxy -1 5", "tapxy: (-1, 5) lies outside the stage"},
        {"tapxy 1281 5", "lies outside the stage"},
        {"tapxy 5 1e300", "lies outside the stage"},
        {"pressxy 640 -3", "pressxy: (640, -3) lies outside the stage"},
        {"move 1e300 0", "move: the point lies too far off the stage"},
        {"expectframe panel 0x1", "expectframe panel: expected 0x1"},
        {"expect gameScore " + std::string(20000, '[') + std::string(20000, ']'), "nests deeper than 64 levels"},
        {"expect gameScore \xff\xfe", "expect gameScore: expected \""},  // not UTF-8 (found by the fuzzer)
    };
    double before = ctx.loop.now();
    for (auto& c : cases) {
        // Cut to 40 characters, since the nested row alone carries 40000 brackets and would flood
        // the report. The error text below is cut for the same reason.
        SCOPED_TRACE(c.line.substr(0, 40));
        auto a = run(c.line);
        EXPECT_TRUE(a.command);
        EXPECT_FALSE(a.ok);
        EXPECT_NE(a.error.find(c.message), std::string::npos) << "said: " << a.error.substr(0, 200);
    }
    EXPECT_EQ(ctx.loop.now(), before);
    EXPECT_TRUE(presses.empty());
    // The limit is inclusive: 24 x 60 x 60 x 1000 = 86400000 ms. Running it on the same runner
    // also shows that the refused lines left it working.
    EXPECT_TRUE(run("wait 86400000").ok);  // a day is the most, and passes
    EXPECT_EQ(ctx.loop.now(), before + 86400000);
    // Both bounds belong to the stage, so x 1280 is accepted here while 1281 is refused above.
    EXPECT_TRUE(run("tapxy 1280 720").ok);  // the stage's corner is on it
}

// A tap is sent to a point, and the stage decides which clip lies there. `ok` therefore says that
// the tap was made, not that the named clip received it.
TEST_F(ScriptTest, TapsGoThroughTheRealHitTesting) {
    EXPECT_TRUE(run("tap front_btn").ok);
    EXPECT_EQ(presses, (std::vector<std::string>{"front_btn press", "front_btn click"}));
    presses.clear();
    // Cleared so that the count further down covers just the two taps on the blocker, without what
    // the first tap added.
    rootPresses = 0;
    // under_btn's centre lies under the blocker `cover`, which takes the tap.
    EXPECT_TRUE(run("tap under_btn").ok);
    // The same spot given as coordinates, so naming a clip and naming a point are shown to end at
    // the same blocker.
    EXPECT_TRUE(run("tapxy 150 620").ok);
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(rootPresses, 2) << "presses bubble from the blocker to the root";
    // A press and a release are the two halves of a tap; the pressed look is held in between.
    EXPECT_TRUE(run("press front_btn").ok);
    EXPECT_EQ(ctx.stage.heldButton(), &at("front_btn"));
    // `presses` was empty before the press, so the missing click here proves that the click waits
    // for the release.
    EXPECT_EQ(presses, (std::vector<std::string>{"front_btn press"}));
    EXPECT_TRUE(run("release").ok);
    EXPECT_EQ(ctx.stage.heldButton(), nullptr);
    EXPECT_EQ(presses, (std::vector<std::string>{"front_btn press", "front_btn click"}));
}

// `centre` names the point a tap would press: a driver pressing there itself
// (the browser page's test, with real touches) reaches the same clip.
TEST_F(ScriptTest, CentreIsWhereATapPresses) {
    auto a = run("centre front_btn");
    ASSERT_TRUE(a.ok) << a.error;
    auto p = nlohmann::json::parse(a.output);
    EXPECT_TRUE(run("tapxy " + std::to_string(p["x"].get<double>()) + " " + std::to_string(p["y"].get<double>())).ok);
    EXPECT_EQ(presses, (std::vector<std::string>{"front_btn press", "front_btn click"}));
    a = run("centre no_such_clip");
    EXPECT_FALSE(a.ok);
    EXPECT_NE(a.error.find("centre no_such_clip: "), std::string::npos) << a.error;
    EXPECT_FALSE(run("centre").ok);
}

TEST_F(ScriptTest, PathsReachTheRoomAliasAndAnyDepth) {
    // `room` now stands for the button, so `room.caption` resolves to the caption inside it. The
    // double dot searches at any depth below the clip before it, and so a path that starts with
    // the dots is refused.
    host.aliases = [this] { return std::map<std::string, Clip*>{{"room", &at("front_btn")}}; };
    runner = std::make_unique<ScriptRunner>(ctx, host);
    EXPECT_TRUE(run("tap room.caption").ok);
    EXPECT_TRUE(run("expectvisible front_btn..caption true").ok);
    auto a = run("tap ..caption");
    EXPECT_FALSE(a.ok);
}

TEST_F(ScriptTest, ExpectComparesOneValueOfTheDump) {
    struct Case { const char* line; bool ok; const char* message; };
    // Positions in an array count from 1: `gameScore.3` is 30, and `gameScore.4` is past the end
    // and reads as nothing. An expected `false` is met by a missing key, an expected `true` is
    // not. A bare word and a quoted one both compare as the same string.
    const Case cases[] = {
        {"expect gameScore.3 30", true, ""},
        {"expect gameScore.1 10", true, ""},
        {"expect gameScore.3 20", false, "expect gameScore.3: expected 20, got 30"},
        {"expect gameScore.4 30", false, "expected 30, got nothing"},
        {"expect room.scene s5", true, ""},
        {"expect room.scene \"s5\"", true, ""},
        {"expect room.scene s3", false, "expect room.scene: expected \"s3\", got \"s5\""},
        {"expect room.flags.use1 true", true, ""},
        {"expect room.flags.use2 false", true, ""},  // only the flags that are set are listed
        {"expect room.flags.use2 true", false, "expected true, got nothing"},
        {"expect room.selected null", true, ""},
        {"expect root.frame 1", true, ""},  // filled in from the root clip
        {"expect root.label intro", true, ""},
        {"expect root.label play", false, "expect root.label: expected \"play\", got \"intro\""},
    };
    for (auto& c : cases) {
        auto a = run(c.line);
        EXPECT_EQ(a.ok, c.ok) << c.line << ": " << a.error;
        if (!c.ok) {
            EXPECT_NE(a.error.find(c.message), std::string::npos) << c.line << "\n  said: " << a.error;
        }
    }
    // `play` is the label of frame 2. The second look at `root.frame` must give the new frame, so
    // the dump is taken afresh for each command.
    ctx.stage.root()->gotoAndStop("play");
    EXPECT_TRUE(run("expect root.frame 2").ok);
}

TEST_F(ScriptTest, WaitRunsTheClockAndCommandsFinishTheirTurn) {
    bool late = false, now = false;
    // Due at exactly 300. The tap adds no time, so 299 ms must leave it waiting and 1 ms more must
    // run it; the final check of the clock confirms that the sum is 300.
    ctx.loop.delay(300, [&] { late = true; });
    // The zero delay is queued from inside the press handler, so it can run only if the command
    // lets the loop finish what is due before it returns.
    at("front_btn").on(PointerEvent::Press, "soon", [&](Clip&) { ctx.loop.delay(0, [&] { now = true; }); });
    EXPECT_TRUE(run("tap front_btn").ok);
    EXPECT_TRUE(now) << "what a command sets off for now runs before the next command";
    EXPECT_TRUE(run("wait 299").ok);
    EXPECT_FALSE(late);
    EXPECT_TRUE(run("wait 1").ok);
    EXPECT_TRUE(late);
    EXPECT_DOUBLE_EQ(ctx.loop.now(), 300);
}

TEST_F(ScriptTest, TreeShowsAClipAndItsSubtree) {
    auto a = run("tree panel");
    ASSERT_TRUE(a.ok) << a.error;
    auto j = nlohmann::json::parse(a.output);
    EXPECT_EQ(j["name"], "panel");
    EXPECT_EQ(j["class"], "front_panel");
    EXPECT_EQ(j["frame"], 1);
    EXPECT_EQ(j["label"], "closed");
    EXPECT_EQ(j["x"], 300);
    EXPECT_EQ(j["children"].size(), 0u);
    at("panel").gotoAndStop("open");
    // The earlier output was text fixed at frame 1, so the tree has to be asked for again after
    // the jump. `open` is frame 3, the frame on which `knob` exists, and the two `expectframe`
    // lines accept it by number and by label.
    j = nlohmann::json::parse(run("tree panel").output);
    ASSERT_EQ(j["children"].size(), 1u);
    EXPECT_EQ(j["children"][0]["name"], "knob");
    EXPECT_EQ(j["children"][0]["class"], nullptr);
    EXPECT_TRUE(run("expectframe panel 3").ok);
    EXPECT_TRUE(run("expectframe panel open").ok);
    // Hidden clips can be looked at too.
    j = nlohmann::json::parse(run("tree secret").output);
    EXPECT_EQ(j["visible"], false);
    j = nlohmann::json::parse(run("tree front_btn").output);
    EXPECT_EQ(j["children"][0]["text"], "Press");
    // A glow shows only where there is one, so trees of clips without one read as they always did.
    j = nlohmann::json::parse(run("tree glowy").output);
    EXPECT_FALSE(j.contains("glow"));
    // The values follow the order of the expected keys: colour, alpha, the two blurs, strength,
    // quality. All differ, so a swapped pair would show.
    at("glowy").glow = Glow{0xff8800, 0.5, 6, 8, 2, 3};
    j = nlohmann::json::parse(run("tree glowy").output);
    EXPECT_EQ(j["glow"], nlohmann::json::parse(
                             R"({"color": "#ff8800", "alpha": 0.5, "blurX": 6, "blurY": 8, "strength": 2, "quality": 3})"));
    // 0x0000ff is just 255; written without padding to six digits it would come out as `#ff`.
    at("glowy").glow = Glow{0x0000ff};
    EXPECT_EQ(nlohmann::json::parse(run("tree glowy").output)["glow"]["color"], "#0000ff") << "leading zeros kept";
}

TEST_F(ScriptTest, MoveBetweenPressAndReleaseDragsThePressedClip) {
    // The bar `spin` turns about its end to face the pointer while its own press is held.
    Clip& spin = at("spin");
    // The pointer is taken in the parent's coordinates because `x` and `y` of the clip are in that
    // space too. Without the `pressTarget` check the bar would also turn on the hover before the
    // press and on moves after the release.
    spin.on(PointerEvent::Move, "turn", [](Clip& self) {
        if (self.stage().pressTarget() != &self) return;
        Point p = self.parent()->pointer();
        self.rotation = std::atan2(p.y - self.y, p.x - self.x) * 180 / std::numbers::pi;
    });
    std::vector<std::string> got;
    const std::pair<PointerEvent, const char*> logged[] = {
        {PointerEvent::Over, "over"}, {PointerEvent::Out, "out"}, {PointerEvent::Move, "move"}};
    // Logs three events on two clips so that the order between them can be checked. Once `spin` is
    // pressed it goes on getting the moves wherever the pointer is, while over and out still
    // follow what lies under the pointer; `box` gets an over and an out but no move.
    for (auto [ev, what] : logged)
        for (const char* name : {"spin", "box"})
            at(name).on(ev, "log", [&got, name, what](Clip&) { got.push_back(std::string(name) + " " + what); });

    const char* script =
        "move 690 550\n"   // hovering over the bar
        "press spin\n"
        "move 820 500\n"   // to its right
        "move 700 400\n"   // straight above its end
        "move 200 175\n"   // onto the red box
        "release\n"
        "move 640 700\n";  // nothing held: moving turns nothing
    EXPECT_EQ(runAll(script, false), 0) << err.str();
    // The bar's end is at (700, 500) and the last held move is to (200, 175), so the angle is
    // atan2(-325, -500), about -147 degrees. The move to (640, 700) comes after the release and
    // must not alter it.
    EXPECT_NEAR(spin.rotation, std::atan2(175 - 500, 200 - 700) * 180 / std::numbers::pi, 1e-9);
    EXPECT_EQ(got, (std::vector<std::string>{"spin over", "spin move", "spin out", "spin move", "spin move",
                                             "box over", "spin move", "box out"}));
    EXPECT_EQ(presses, std::vector<std::string>{}) << "a drag from the bar clicks no button";
}

TEST_F(ScriptTest, PressAtAPointDragsWhatLiesThere) {
    Clip& spin = at("spin");
    spin.on(PointerEvent::Move, "turn", [](Clip& self) {
        if (self.stage().pressTarget() != &self) return;
        Point p = self.parent()->pointer();
        self.rotation = std::atan2(p.y - self.y, p.x - self.x) * 180 / std::numbers::pi;
    });
    // The point (690, 550) lies on the bar, so this is the same drag as naming `spin`, begun by
    // coordinates.
    EXPECT_EQ(runAll("pressxy 690 550\nmove 200 175\nrelease\nmove 640 700\n", false), 0) << err.str();
    EXPECT_NEAR(spin.rotation, std::atan2(175 - spin.y, 200 - spin.x) * 180 / std::numbers::pi, 1e-9);
    EXPECT_EQ(presses, std::vector<std::string>{});
}

TEST_F(ScriptTest, SoundEffectsThatPlayAsksForAreRecordedInOrder) {
    // One effect hangs on the click and the other on the press, and a tap causes both events, so
    // each tapped clip adds exactly one entry.
    at("front_btn").on(PointerEvent::Click, "sfx", [this](Clip&) { ctx.services.sound->playEffect("click"); });
    at("box").on(PointerEvent::Press, "sfx", [this](Clip&) { ctx.services.sound->playEffect("pick"); });
    for (const char* line : {"tap front_btn", "tap box", "tap front_btn"}) EXPECT_TRUE(run(line).ok) << line;
    EXPECT_EQ(fakes.sound.effects, (std::vector<std::string>{"click", "pick", "click"}));
    EXPECT_EQ(fakes.sound.starts, 0) << "an effect is not the tune";
}

TEST_F(ScriptTest, VisibleMeansShownWithEveryAncestor) {
    struct Case { const char* line; bool ok; };
    // `panel.knob` does not exist on the panel's first frame, yet asking for `false` succeeds: a
    // clip that is absent counts as not shown instead of being an unknown name.
    const Case cases[] = {
        {"expectvisible box true", true},
        {"expectvisible secret false", true},
        {"expectvisible panel.knob false", true},  // not on the panel's current frame
        {"expectvisible front_btn.caption true", true},
    };
    for (auto& c : cases) EXPECT_EQ(run(c.line).ok, c.ok) << c.line;
    // Only the button is hidden and the caption's own flag is left alone, so the answer must come
    // from walking up the parents.
    at("front_btn").visible = false;
    EXPECT_TRUE(run("expectvisible front_btn.caption false").ok);
}

TEST_F(ScriptTest, KeysAndFocusReachTheGame) {
    std::vector<bool> focus;
    ctx.stage.addActivationListener("t", [&](bool on) { focus.push_back(on); });
    EXPECT_TRUE(run("focus lost").ok);
    EXPECT_TRUE(run("focus gained").ok);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));

    // The listener lasts as long as its owner. Dropping the sole reference with `reset` is what
    // ends it, and the second back key then finds nobody to prevent the default.
    auto owner = std::make_shared<int>(0);
    ctx.stage.addKeyListener(owner, [](KeyEvent& e) { e.preventDefault(); });
    EXPECT_TRUE(run("key back").ok);
    EXPECT_FALSE(fakes.app.quitAsked) << "the game kept the back key for itself";
    owner.reset();
    // Unheeded, the back key does what the system does: the app closes and the script ends.
    EXPECT_EQ(runAll("key back\ntapxy 10 10\n", false), 0);
    EXPECT_TRUE(fakes.app.quitAsked);
    // A tap on the stage would have bubbled a press to the root, so zero shows that the line after
    // the quit was not run. The return value of 0 means that closing the app is a normal end, not
    // an error.
    EXPECT_EQ(rootPresses, 0);
}

TEST_F(ScriptTest, FromAFileTheFirstErrorEndsTheRun) {
    const char* script = "# a comment\n\ntapxy 1 1\ndump\nexpect root.frame 2\ntapxy 2 2\n";
    EXPECT_EQ(runAll(script, false), 1);
    EXPECT_EQ(err.str(), "s.txt:5: expect root.frame: expected 2, got 1\n");
    EXPECT_EQ(rootPresses, 1);
    auto dump = nlohmann::json::parse(out.str());  // the dump's one line, nothing else
    EXPECT_EQ(dump["root"]["frame"], 1);
}

TEST_F(ScriptTest, FromAPipeEveryCommandIsAnsweredAndErrorsDoNotStop) {
    const char* script = "# a comment\n\ntapxy 1 1\nexpect root.frame 2\ntree box\nbogus\ntapxy 2 2\n";
    // Failed commands do not change the return value here; they are reported as answers on `out`,
    // in step with the others, and `err` stays empty.
    EXPECT_EQ(runAll(script, true), 0);
    std::istringstream lines(out.str());
    std::vector<std::string> answers;
    for (std::string l; std::getline(lines, l);) answers.push_back(l);
    // Fatal, because the checks below index into the list and would read past its end if an answer
    // were missing.
    ASSERT_EQ(answers.size(), 5u) << out.str();
    EXPECT_EQ(answers[0], "ok");
    EXPECT_EQ(answers[1], "error: line 4: expect root.frame: expected 2, got 1");
    EXPECT_EQ(nlohmann::json::parse(answers[2])["name"], "box");
    EXPECT_EQ(answers[3], "error: line 6: unknown command 'bogus'");
    EXPECT_EQ(answers[4], "ok");
    EXPECT_EQ(rootPresses, 2);
    EXPECT_TRUE(err.str().empty());
}

}  // namespace
}  // namespace esc::test
