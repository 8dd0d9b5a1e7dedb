// The puzzle families a module configures beside the dial lock: the reader's
// checks of each family's row, and one small module per family
// (tests/modules/content/rotate_three, pick_pieces, colouring: levels 8, 9
// and 10) fetched, checked, loaded and played through taps to its outcome.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "modules/module_game.h"
#include "modules/module_reader.h"
#include "platform/net/digest.h"
#include "shell/register.h"

namespace esc::test {
namespace {

using nlohmann::json;

std::string puzzleModuleBytes(int level) {
    return readFile(std::string(ESCAPE_PUZZLE_TEST_MODULES "/content/game/varnholt/level") + std::to_string(level) + ".lvl");
}

// --- the rows ---

// The test module (level 7) with one row of each new family and its art: a
// rotate-three of two rows (pieces of 4 frames), a selection of two families
// in a holder `board`, a colouring of three swatches and four regions.
json withRows() {
    json m = json::parse(testModuleBytes());
    json& sy = m["symbols"];
    json box = {{"type", "rect"}, {"w", 20}, {"h", 20}};
    sy["level7_tile"] = {{"frames", 4}, {"art", {box}}};
    sy["level7_mark"] = {{"frames", 2}, {"art", {box}}};
    sy["level7_pane"] = {{"frames", 4}, {"art", {box}}};
    json tiles = json::array(), marks = json::array(), paint = json::array();
    for (int i = 1; i <= 6; ++i) tiles.push_back({{"name", "s" + std::to_string(i)}, {"symbol", "level7_tile"}});
    for (const char* n : {"a1", "a2", "a3", "b1", "b2"}) marks.push_back({{"name", n}, {"symbol", "level7_mark"}});
    for (int k = 1; k <= 3; ++k) paint.push_back({{"name", "s" + std::to_string(k)}, {"shape", box}});
    for (int j = 1; j <= 4; ++j) paint.push_back({{"name", "z" + std::to_string(j)}, {"symbol", "level7_pane"}});
    sy["level7_rows"] = {{"children", tiles}};
    sy["level7_board"] = {{"children", marks}};
    sy["level7_pick"] = {{"children", {{{"name", "board"}, {"symbol", "level7_board"}}}}};
    sy["level7_paint"] = {{"children", paint}};
    json out = {{"solvedFlag", "opened"}, {"next", {{"scene", "s2"}}}};
    m["puzzles"].push_back({{"family", "rotateThree"}, {"name", "level7_rows"}, {"pieces", 6},
                            {"start", {2, 3, 4, 4, 2, 3}}, {"target", {3, 4, 2, 2, 3, 4}}, {"needs", {"n1"}},
                            {"showsWaiting", true}, {"outcome", out}});
    m["puzzles"].push_back({{"family", "pickPieces"}, {"name", "level7_pick"}, {"holder", "board"},
                            {"families", {{{"prefix", "a"}, {"pieces", 3}, {"right", 2}}, {{"prefix", "b"}, {"pieces", 2}, {"right", 1}}}},
                            {"needs", {"n2"}}, {"unmarkDelay", 500}, {"outcome", out}});
    m["puzzles"].push_back({{"family", "colouring"}, {"name", "level7_paint"}, {"swatches", 3}, {"regions", 4},
                            {"target", {2, 3, 4, 2}}, {"loadedFlag", "brushwet"}, {"outcome", out}});
    return m;
}
constexpr int kRows = 1, kPick = 2, kPaint = 3;  // the rows' places in puzzles[]

class PuzzleRows : public ::testing::Test {
protected:
    void SetUp() override {
        registerShellClasses(h.ctx.library);
        h.loadAssetFile(ESCAPE_SOURCE_ASSETS "/room_common.json", "room_common.json");
        h.loadAssetFile(ESCAPE_SOURCE_ASSETS "/shell.json", "shell.json");
    }
    ModuleRead read(const json& m) { return readModule(m.dump(), 7, h.ctx); }
    Harness h;
};

TEST_F(PuzzleRows, EachFamilyReadsIntoTheGamesRulesAndLoadsAsItsClass) {
    json m = withRows();
    ModuleRead r = read(m);
    ASSERT_TRUE(r.faults.empty()) << r.faults[0];
    ASSERT_EQ(r.module->rotateThrees.size(), 1u);
    const RotateThreeRules& rows = r.module->rotateThrees[0];
    EXPECT_EQ(rows.start, (std::vector<int>{2, 3, 4, 4, 2, 3}));
    EXPECT_EQ(rows.needs, std::vector<std::string>{"n1"});
    EXPECT_TRUE(rows.showsWaiting);
    EXPECT_EQ(rows.successDelay, 0) << "as the game's own: the outcome in the solving press";
    ASSERT_EQ(r.module->pickPieces.size(), 1u);
    const PickPiecesRules& pick = r.module->pickPieces[0];
    EXPECT_EQ(pick.holder, "board");
    ASSERT_EQ(pick.families.size(), 2u);
    EXPECT_EQ(pick.families[1].prefix, "b");
    EXPECT_EQ(pick.families[1].right, 1);
    EXPECT_EQ(pick.unmarkDelay, 500);
    EXPECT_EQ(pick.successDelay, 200) << "a default the row leaves unsaid";
    ASSERT_EQ(r.module->colourings.size(), 1u);
    const ColouringRules& paint = r.module->colourings[0];
    EXPECT_EQ(paint.target, (std::vector<int>{2, 3, 4, 2}));
    EXPECT_EQ(paint.loadedFlag, "brushwet");
    EXPECT_EQ(paint.outcome.next.target, "s2");

    // Loaded, each row's symbol is its family's class with the module's row.
    std::string bytes = m.dump();
    GameModuleLoader loader(h.ctx);
    ModuleLoad l = loader.load(7, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    ASSERT_TRUE(l.root) << l.faults[0];
    auto symbol = [&](const std::string& name) {
        for (auto& s : h.ctx.library.symbolNames())
            if (s.size() > name.size() && s.compare(s.size() - name.size() - 1, std::string::npos, "/" + name) == 0) return s;
        return std::string();
    };
    auto rotate = h.ctx.library.createAs<RotateThree>(symbol("level7_rows"));
    ASSERT_TRUE(rotate);
    EXPECT_EQ(rotate->rules().pieces, 6);
    auto picker = h.ctx.library.createAs<PickPieces>(symbol("level7_pick"));
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->rules().families.size(), 2u);
    auto painter = h.ctx.library.createAs<Colouring>(symbol("level7_paint"));
    ASSERT_TRUE(painter);
    EXPECT_EQ(painter->rules().swatches, 3);
}

struct Refusal {
    const char* name;
    std::function<void(json&)> change;
    std::string message;  // one of the faults, whole
};

// Each fault refuses the module whole and names its place.
TEST_F(PuzzleRows, EachFaultOfARowIsRefusedWithItsPlace) {
    auto row = [](json& m, int i) -> json& { return m["puzzles"][i]; };
    const Refusal refusals[] = {
        // rotateThree
        {"pieces not in rows of three", [&](json& m) { row(m, kRows)["pieces"] = 7; },
         "level7: puzzles[1].pieces: expected a multiple of 3, the pieces in rows of three"},
        {"pieces past the bound", [&](json& m) { row(m, kRows)["pieces"] = 42; },
         "level7: puzzles[1].pieces: expected a whole number from 3 to 39"},
        {"a start short of a piece", [&](json& m) { row(m, kRows)["start"].erase(5); },
         "level7: puzzles[1].start: expected 6 frames, one per piece"},
        {"no target", [&](json& m) { row(m, kRows).erase("target"); }, "level7: puzzles[1]: missing field 'target'"},
        {"a target no turn reaches", [&](json& m) { row(m, kRows)["target"] = {3, 2, 4, 2, 3, 4}; },
         "level7: puzzles[1].target: pieces s1..s3 cannot turn from 2, 3, 4 to 3, 2, 4"},
        {"a picture past the pieces' frames",
         [&](json& m) {
             row(m, kRows)["start"] = {2, 3, 5, 4, 2, 3};
             row(m, kRows)["target"] = {3, 5, 2, 2, 3, 4};
         },
         "level7: puzzles[1].pieces: piece s1 has 4 frames, fewer than its 5 states"},
        {"a piece missing", [&](json& m) { m["symbols"]["level7_rows"]["children"].erase(5); },
         "level7: puzzles[1].pieces: no piece s6 in level7_rows"},
        {"a frame that is not a number", [&](json& m) { row(m, kRows)["start"][0] = "2"; },
         "level7: puzzles[1].start[0]: expected a whole number from 1 to 400"},
        {"a need that is no flag name", [&](json& m) { row(m, kRows)["needs"] = {"n 1"}; },
         "level7: puzzles[1].needs[0]: expected a name"},
        {"waiting said as text", [&](json& m) { row(m, kRows)["showsWaiting"] = "yes"; },
         "level7: puzzles[1].showsWaiting: expected true or false"},
        {"a negative delay", [&](json& m) { row(m, kRows)["successDelay"] = -1; },
         "level7: puzzles[1].successDelay: expected a number from 0 to 10000"},
        {"an unknown field", [&](json& m) { row(m, kRows)["turns"] = 2; }, "level7: puzzles[1]: unknown field 'turns'"},
        {"no outcome", [&](json& m) { row(m, kRows).erase("outcome"); }, "level7: puzzles[1]: missing field 'outcome'"},
        {"an outcome in a scene the room lacks", [&](json& m) { row(m, kRows)["outcome"]["next"]["scene"] = "s9"; },
         "level7: puzzles[1].outcome.next.scene: no scene 's9'"},
        {"a room function past freefun4", [&](json& m) { row(m, kRows)["outcome"]["roomFunction"] = 5; },
         "level7: puzzles[1].outcome.roomFunction: expected a whole number from 0 to 4"},
        // pickPieces
        {"more right pieces than pieces", [&](json& m) { row(m, kPick)["families"][0]["right"] = 4; },
         "level7: puzzles[2].families[0].right: more right pieces than the family's 3"},
        {"a family with no right piece", [&](json& m) { row(m, kPick)["families"][1]["right"] = 0; },
         "level7: puzzles[2].families[1].right: expected a whole number from 1 to 40"},
        {"one prefix for two families", [&](json& m) { row(m, kPick)["families"][1]["prefix"] = "a"; },
         "level7: puzzles[2].families[1].prefix: a second family 'a'"},
        {"a bad prefix", [&](json& m) { row(m, kPick)["families"][0]["prefix"] = "a-"; },
         "level7: puzzles[2].families[0].prefix: bad piece prefix"},
        {"an unknown field of a family", [&](json& m) { row(m, kPick)["families"][0]["wrong"] = 1; },
         "level7: puzzles[2].families[0]: unknown field 'wrong'"},
        {"no families", [&](json& m) { row(m, kPick)["families"] = json::array(); },
         "level7: puzzles[2].families: expected at least one family of pieces"},
        {"families not a list", [&](json& m) { row(m, kPick)["families"] = json::object(); },
         "level7: puzzles[2].families: expected a list"},
        {"a piece the holder lacks", [&](json& m) { row(m, kPick)["families"][1]["pieces"] = 3; },
         "level7: puzzles[2].families[1]: no piece b3 in level7_board"},
        {"a piece of one frame", [&](json& m) { m["symbols"]["level7_mark"]["frames"] = 1; },
         "level7: puzzles[2].families[0]: piece a1 has 1 frames, fewer than its 2 states"},
        {"a holder the puzzle lacks", [&](json& m) { row(m, kPick)["holder"] = "puz"; },
         "level7: puzzles[2].holder: no clip 'puz' (no 'puz' in level7_pick)"},
        {"no holder: the pieces are the puzzle's own", [&](json& m) { row(m, kPick)["holder"] = ""; },
         "level7: puzzles[2].families[0]: no piece a1 in level7_pick"},
        {"a holder that is a path", [&](json& m) { row(m, kPick)["holder"] = "board.a1"; },
         "level7: puzzles[2].holder: bad holder name 'board.a1'"},
        {"an unmarking past the bound", [&](json& m) { row(m, kPick)["unmarkDelay"] = 20000; },
         "level7: puzzles[2].unmarkDelay: expected a number from 0 to 10000"},
        {"a need that is not a list", [&](json& m) { row(m, kPick)["needs"] = "n2"; },
         "level7: puzzles[2].needs: expected a list"},
        {"a pick's outcome clip the room lacks", [&](json& m) { row(m, kPick)["outcome"]["next"] = {{"clip", "chest"}, {"frame", 2}}; },
         "level7: puzzles[2].outcome.next.clip: no clip 'chest' (no 'chest' in level7)"},
        // colouring
        {"a colour past the palette", [&](json& m) { row(m, kPaint)["target"][2] = 5; },
         "level7: puzzles[3].target[2]: expected a whole number from 1 to 4"},
        {"a target short of a region", [&](json& m) { row(m, kPaint)["target"].erase(3); },
         "level7: puzzles[3].target: expected 4 frames, one per region"},
        {"a swatch missing", [&](json& m) { row(m, kPaint)["swatches"] = 4; },
         "level7: puzzles[3].swatches: no piece s4 in level7_paint"},
        {"regions without a frame per colour",
         [&](json& m) {
             m["symbols"]["level7_paint"]["children"].push_back({{"name", "s4"}, {"shape", {{"type", "rect"}, {"w", 9}, {"h", 9}}}});
             row(m, kPaint)["swatches"] = 4;
         },
         "level7: puzzles[3].regions: piece z1 has 4 frames, fewer than its 5 states"},
        {"no regions", [&](json& m) { row(m, kPaint)["regions"] = 0; },
         "level7: puzzles[3].regions: expected a whole number from 1 to 200"},
        {"no swatches said", [&](json& m) { row(m, kPaint).erase("swatches"); }, "level7: puzzles[3]: missing field 'swatches'"},
        {"a loaded flag that is no name", [&](json& m) { row(m, kPaint)["loadedFlag"] = "brush wet"; },
         "level7: puzzles[3].loadedFlag: bad flag name 'brush wet'"},
        {"a colouring's solved flag missing", [&](json& m) { row(m, kPaint)["outcome"].erase("solvedFlag"); },
         "level7: puzzles[3].outcome: missing field 'solvedFlag'"},
        {"a second row for one symbol", [&](json& m) { row(m, kPaint)["name"] = "level7_rows"; },
         "level7: puzzles[3].name: symbol 'level7_rows' is given a class twice"},
        // any family
        {"a family the game lacks", [&](json& m) { row(m, kPaint)["family"] = "slidingTiles"; },
         "level7: puzzles[3].family: unknown puzzle family 'slidingTiles' (known: dialLock, tileSwap, ballMaze, "
         "rotateThree, pickPieces, colouring)"},
    };
    for (const Refusal& f : refusals) {
        SCOPED_TRACE(f.name);
        json m = withRows();
        f.change(m);
        ModuleRead r = read(m);
        EXPECT_FALSE(r.module);
        EXPECT_NE(std::find(r.faults.begin(), r.faults.end(), f.message), r.faults.end())
            << (r.faults.empty() ? std::string("no fault") : r.faults[0]);
    }
}

// Every value of the new rows replaced by a value of each other kind: each is
// answered with faults or a module, never anything else.
TEST_F(PuzzleRows, AnyValueOfAnyKindInTheRowsIsAnsweredWithFaultsNotACrash) {
    json good = withRows();
    const json others[] = {nullptr, -1, 0, 4294967297LL, 2.5, "x", json::array(), json::object(), true};
    std::vector<json::json_pointer> paths;
    std::function<void(const json&, const json::json_pointer&)> walk = [&](const json& j, const json::json_pointer& p) {
        paths.push_back(p);
        if (j.is_object())
            for (auto& [k, v] : j.items()) walk(v, p / k);
        else if (j.is_array())
            for (size_t i = 0; i < j.size(); ++i) walk(j[i], p / i);
    };
    for (int i : {kRows, kPick, kPaint}) walk(good["puzzles"][i], json::json_pointer("/puzzles/" + std::to_string(i)));
    for (const auto& p : paths)
        for (const json& o : others) {
            json m = good;
            m[p] = o;
            ModuleRead r = read(m);
            EXPECT_EQ(r.module == nullptr, !r.faults.empty()) << p.to_string();
        }
}

// --- the modules, played ---

using State = Mainclass::ModuleState;

class PuzzleModule : public ::testing::Test {
protected:
    // From the title to the room of the module of `level`, served by the
    // loopback server and shipped with its digest.
    void start(int level) {
        std::string bytes = puzzleModuleBytes(level);
        ASSERT_FALSE(bytes.empty());
        g.bootForModules();
        g.main().selectCnt = 10;
        g.main().shippedDigests[level] = sha256Hex(bytes);
        g.server.serve("/game/varnholt/level" + std::to_string(level) + ".lvl", {.body = bytes});
        g.toLevelSelect();
        for (int i = 0; i < 7 && g.main().cc != 3; ++i) {  // page 3 holds levels 7 to 12
            g.tap(g.main().cc < 3 ? "prevlevel" : "nextlevel");
            g.advance(1000);
        }
        g.startLevel(level);
        g.settle();
        ASSERT_EQ(g.module().state, State::InPlace) << g.module().error;
        ASSERT_EQ(g.main().debugState()["room"]["class"], "level" + std::to_string(level));
    }
    bool flag(const std::string& f) { return g.main().debugState()["room"]["flags"].value(f, false); }
    std::string scene() { return g.main().debugState()["room"]["scene"]; }
    int frame(const std::string& path) { return g.at(path).currentFrame(); }
    std::vector<int> frames(const std::string& prefix, int n) {
        std::vector<int> f;
        for (int i = 1; i <= n; ++i) f.push_back(frame(prefix + std::to_string(i)));
        return f;
    }
    ModuleGame g;
};

// Level 8: the picture in two rows waits, dimmed, for the card; once it is
// taken a row turned away and back, with the other in place, solves it at
// once and shows the whole picture.
TEST_F(PuzzleModule, TheRotateThreeModuleWaitsForItsCardAndSolvesInTheTurningPress) {
    start(8);
    g.tap("room.hit1");
    g.advance(100);
    EXPECT_EQ(scene(), "s1");
    const std::string p = "room.level8_rows.s";
    EXPECT_EQ(frames(p, 6), (std::vector<int>{4, 2, 3, 7, 5, 6}));
    EXPECT_EQ(g.at(p + "1").alpha, Puzzle::kWaitingAlpha);
    EXPECT_TRUE(g.shown("room.level8_rows_waiting"));
    g.tap(p + "2");
    g.tap(p + "6");
    EXPECT_EQ(frames(p, 6), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(flag("openrows")) << "in place, but the card is not taken";

    g.tap("room.object1");
    g.advance(250);
    EXPECT_EQ(g.at(p + "1").alpha, 1);
    EXPECT_FALSE(g.shown("room.level8_rows_waiting"));
    g.tap(p + "4");
    g.tap(p + "5");
    EXPECT_FALSE(flag("openrows"));
    g.tap(p + "6");  // the third turn brings the row back
    EXPECT_TRUE(flag("openrows"));
    EXPECT_EQ(scene(), "s2");
}

// Level 9: the pick waits for its card (every press wrong), a wrong circle
// sends only the circles back, and the gold circles with the green square
// open the chest 200 ms after the last.
TEST_F(PuzzleModule, ThePickPiecesModuleOpensItsChestWhenOnlyTheRightPiecesArePicked) {
    start(9);
    g.tap("room.hit1");
    g.advance(100);
    g.advance(300);  // armed
    const std::string p = "room.level9_pick.puz.";
    g.tap(p + "c1");
    EXPECT_EQ(frame(p + "c1"), 2);
    g.advance(300);
    EXPECT_EQ(frame(p + "c1"), 1) << "before the card every pick is wrong";
    EXPECT_TRUE(g.main().debugState()["room"]["caption"].is_null()) << "the miss line waits for the card";

    g.tap("room.object1");
    g.tap(p + "c1");
    g.tap(p + "q1");
    g.tap(p + "c3");  // a grey circle: the circles start again
    EXPECT_EQ(g.main().debugState()["room"]["caption"], "Not that one: its kind starts again");
    g.advance(300);
    EXPECT_EQ(frame(p + "c1"), 1);
    EXPECT_EQ(frame(p + "q1"), 2) << "the squares keep theirs";
    g.tap(p + "c2");
    g.tap(p + "c1");
    EXPECT_EQ(frame("room.chest"), 1);
    g.advance(199);
    EXPECT_FALSE(flag("openpick"));
    g.advance(1);
    EXPECT_TRUE(flag("openpick"));
    EXPECT_EQ(frame("room.chest"), 2);
}

// Level 10: a swatch loads its colour (kept by the room's flag), one load
// paints one pane, and the window painted as the sketch shows it moves the
// room on 300 ms later.
TEST_F(PuzzleModule, TheColouringModulePaintsPaneByPaneToTheSketch) {
    start(10);
    g.tap("room.hit1");
    g.advance(100);
    const std::string p = "room.level10_paint.";
    g.tap(p + "s1");
    EXPECT_TRUE(flag("brushwet"));
    EXPECT_TRUE(g.shown(p + "brush"));
    g.tap(p + "z1");
    EXPECT_FALSE(flag("brushwet"));
    g.tap(p + "z2");
    EXPECT_EQ(frames(p + "z", 4), (std::vector<int>{2, 1, 1, 1})) << "no colour loaded for the second pane";
    const int colours[] = {2, 3, 1};  // panes 2 to 4
    for (int j = 2; j <= 4; ++j) {
        g.tap(p + "s" + std::to_string(colours[j - 2]));
        g.tap(p + "z" + std::to_string(j));
    }
    EXPECT_EQ(frames(p + "z", 4), (std::vector<int>{2, 3, 4, 2}));
    EXPECT_FALSE(flag("openwindow"));
    g.advance(300);
    EXPECT_TRUE(flag("openwindow"));
    EXPECT_EQ(scene(), "s2");
}

}  // namespace
}  // namespace esc::test
