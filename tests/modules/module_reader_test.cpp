// The module reader: the test module reads whole, and each kind of fault is
// refused whole with a message naming where it is.
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "modules/module_game.h"
#include "modules/module_reader.h"
#include "modules/module_room.h"
#include "shell/register.h"

namespace esc::test {
namespace {

using nlohmann::json;

// The game's shared art (what a module may place) and the shell's classes
// (what it may not).
class ReaderTest : public ::testing::Test {
protected:
    // The table row that places shell_preloader expects a refusal for running code, not for an
    // unknown symbol, so the shell's classes and art must be in the library before a module is
    // read.
    void SetUp() override {
        registerShellClasses(h.ctx.library);
        h.loadAssetFile(ESCAPE_SOURCE_ASSETS "/room_common.json", "room_common.json");
        h.loadAssetFile(ESCAPE_SOURCE_ASSETS "/shell.json", "shell.json");
    }
    // Level 7 is the level the test module declares. The row that rewrites the module's own level
    // to 8 relies on this default to produce the mismatch.
    ModuleRead read(const std::string& bytes, int level = 7, ModuleLimits limits = {}) {
        return readModule(bytes, level, h.ctx, limits);
    }
    Harness h;
};

TEST_F(ReaderTest, TheTestModuleReadsIntoTheRoomTablesItWrites) {
    ModuleRead r = read(testModuleBytes());
    // The message after << is evaluated only when the check fails, and then there is at least one
    // fault, so faults[0] exists.
    ASSERT_TRUE(r.faults.empty()) << r.faults[0];
    ASSERT_TRUE(r.module);
    const RoomDef& d = r.module->room;
    EXPECT_EQ(d.level, 7);
    EXPECT_EQ(d.items, 2);
    // Entry 0 is the empty string and the scene names start at index 1, so the fault row that
    // writes 's9' to index 2 replaces 's2'.
    EXPECT_EQ(d.zoomarr, (std::vector<std::string>{"", "s1", "s2"}));
    // Sizes are checked with ASSERT because it leaves the test at once, where EXPECT would go on
    // and index past the end of a short vector.
    ASSERT_EQ(d.uses.size(), 2u);
    EXPECT_EQ(d.uses[1].item, 2);
    EXPECT_TRUE(d.uses[1].block);
    EXPECT_FALSE(d.uses[1].advert);
    EXPECT_TRUE(d.uses[1].consume);  // a default the module leaves unsaid
    ASSERT_EQ(d.restores.size(), 2u);
    EXPECT_EQ(d.restores[0].frames[0].when.text(), "use1");
    ASSERT_EQ(r.module->dialLocks.size(), 1u);
    // One state for each of three dials. The 'bad puzzle row' fault cuts this list to two and
    // expects the count to be named.
    EXPECT_EQ(r.module->dialLocks[0].target, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(r.module->dialLocks[0].outcome.next.kind, NextView::RoomClip);
    ASSERT_EQ(r.module->props.size(), 2u);
}

// One row of the table below: change edits a freshly parsed copy of the test module, and name
// labels the row when a check fails.
struct Fault {
    const char* name;
    std::function<void(json&)> change;
    std::string message;  // a part of one of the faults
};

// A ball maze of two checkpoints and a wall each side, added to the module.
void addMaze(json& m, int checkpoints) {
    json box = {{"type", "rect"}, {"w", 20}, {"h", 20}};
    json children = {{{"name", "ball"}, {"shape", box}}};
    // The pieces stay the same whatever checkpoints says. With 2 the row matches k1 and k2; with 3
    // it asks for k3, which is not here, and that is the fault one row looks for.
    for (const char* n : {"s1", "s2", "s3", "s4", "k1", "k2", "r1", "l1"}) children.push_back({{"name", n}, {"shape", box}});
    m["symbols"]["level7_maze"] = {{"children", children}};
    // The row goes after the test module's own dial lock, so faults in it are reported under
    // puzzles[1].
    m["puzzles"].push_back({{"family", "ballMaze"}, {"name", "level7_maze"}, {"checkpoints", checkpoints},
                            {"sideWalls", 1}, {"innerWalls", 1}, {"startX", 5}, {"startY", 6},
                            {"outcome", {{"solvedFlag", "openmaze"}, {"next", {{"scene", "s2"}}}}}});
}

// Symbols fan0 .. fan<levels>, each placing the next `times` times: few
// symbols, within every bound of the file, but times^levels clips.
void fanOut(json& m, int levels, int times) {
    for (int i = 0; i < levels; ++i) {
        json children = json::array();
        for (int k = 0; k < times; ++k) children.push_back({{"symbol", "fan" + std::to_string(i + 1)}});
        m["symbols"]["fan" + std::to_string(i)] = {{"children", children}};
    }
    m["symbols"]["fan" + std::to_string(levels)] = {{"art", {{{"type", "rect"}, {"w", 5}, {"h", 5}}}}};
}

json polygon(int points) {
    json pts = json::array();
    for (int i = 0; i < points; ++i) pts.push_back({i % 100, i / 100});
    return {{"type", "polygon"}, {"points", pts}, {"fill", "#123456"}};
}

// Depth 0 gives one empty array and each turn wraps it once more, so nest(30) is 31 arrays inside
// each other. Under the module's top object that is well past the limit of 24 levels.
json nest(int depth) {
    json j = json::array();
    for (int i = 0; i < depth; ++i) j = json::array({j});
    return j;
}

TEST_F(ReaderTest, EachFaultRefusesTheWholeModuleWithItsMessage) {
    const Fault faults[] = {
        {"unknown symbol", [](json& m) { m["symbols"]["level7_lock"]["children"][0]["symbol"] = "nosuch"; },
         "level7: symbols.level7_lock.children[0]: unknown symbol 'nosuch'"},
        // The art's own schema, checked on the module's parse as the game's files are.
        {"bad colour", [](json& m) { m["symbols"]["level7_key"]["art"][0]["fill"] = "#12345"; },
         "level7: symbols.level7_key.art[0].fill: bad colour '#12345'"},
        {"unknown child field", [](json& m) { m["symbols"]["level7_lock"]["children"][0]["colour"] = 1; },
         "level7: symbols.level7_lock.children[0]: unknown field 'colour'"},
        {"bad path", [](json& m) { m["room"]["restores"][0]["frames"][0]["path"] = "drawer.knob"; },
         "level7: room.restores[0].frames[0].path: no clip 'drawer.knob' (no 'knob' in drawer)"},
        {"frame the clip lacks", [](json& m) { m["room"]["uses"][0]["frames"][0]["frame"] = 9; },
         "level7: room.uses[0].frames[0].path: 'drawer' has no frame 9 (it has 4)"},
        {"no such use target", [](json& m) { m["room"]["uses"][1]["targets"][0] = 12; },
         "level7: room.uses[1].targets[0]: no use target hitobj12"},
        {"item beyond the room's", [](json& m) { m["room"]["uses"][0]["item"] = 5; },
         "level7: room.uses[0].item: no item 5 (the room has 2)"},
        {"unknown scene", [](json& m) { m["room"]["zoomarr"][2] = "s9"; }, "level7: room.zoomarr[2]: no scene 's9'"},
        {"unknown field", [](json& m) { m["room"]["uses"][0]["effect"] = "anything"; },
         "level7: room.uses[0]: unknown field 'effect'"},
        {"bad condition", [](json& m) { m["room"]["restores"][0]["frames"][0]["when"] = "use1 & & x"; },
         "level7: room.restores[0].frames[0].when: bad condition 'use1 & & x'"},
        {"unknown puzzle family", [](json& m) { m["puzzles"][0]["family"] = "slidingTiles"; },
         "level7: puzzles[0].family: unknown puzzle family 'slidingTiles'"},
        {"bad puzzle row", [](json& m) { m["puzzles"][0]["target"] = {1, 2}; },
         "level7: puzzles[0].target: expected 3 states, one per dial"},
        {"dial with fewer states than the row", [](json& m) { m["puzzles"][0]["states"] = 5; },
         "level7: puzzles[0].dials: piece z1 has 3 frames, fewer than its 5 states"},
        {"puzzle without its symbol", [](json& m) { m["puzzles"][0]["name"] = "level7_safe"; },
         "level7: puzzles[0].name: no symbol 'level7_safe' in the module"},
        {"maze without all its checkpoints", [](json& m) { addMaze(m, 3); },
         "level7: puzzles[1].checkpoints: no piece k3 in level7_maze"},
        {"unknown prop action", [](json& m) { m["props"]["level7_door"][0]["do"] = "openLink"; },
         "level7: props.level7_door[0].do: unknown prop action 'openLink'"},
        {"prop action on a frame the prop lacks", [](json& m) { m["props"]["level7_door"][2]["frame"] = 7; },
         "level7: props.level7_door[2].frame: expected a whole number from 1 to 4"},
        {"a class of the game's code", [](json& m) { m["symbols"]["level7_door"]["class"] = "level2"; },
         "level7: symbols.level7_door.class: a module cannot bind a symbol to the game's code"},
        {"placing a symbol that runs code",
         [](json& m) { m["symbols"]["level7_lock"]["children"][0]["symbol"] = "shell_preloader"; },
         "symbol 'shell_preloader' runs the game's own code"},
        {"a frame count past the bound", [](json& m) { m["symbols"]["level7_dial"]["frames"] = 4294967297LL; },
         "level7: symbols.level7_dial.frames: expected a frame count from 1 to 400"},
        {"a shape type that is not text", [](json& m) { m["symbols"]["level7_key"]["art"][0]["type"] = 5; },
         "level7: symbols.level7_key.art[0]: missing field 'type'"},
        {"an image file", [](json& m) { m["symbols"]["level7_key"]["art"][0] = {{"type", "image"}, {"file", "../../etc/passwd"}, {"w", 9}, {"h", 9}}; },
         "level7: symbols.level7_key.art[0]: a module cannot read image files"},
        {"over-deep nesting of symbols",
         [](json& m) {
             for (int i = 0; i < 13; ++i)
                 m["symbols"]["deep" + std::to_string(i)] = {{"children", {{{"symbol", "deep" + std::to_string(i + 1)}}}}};
             m["symbols"]["deep13"] = json::object();
         },
         "symbols nested deeper than 12"},
        {"a symbol holding itself", [](json& m) { m["symbols"]["loop"] = {{"children", {{{"symbol", "loop"}}}}}; },
         "level7: symbols.loop: symbols nested deeper than 12"},
        {"over-deep nesting of the file", [](json& m) { m["comment"] = nest(30); },
         "level7: (file): nesting deeper than 24 levels"},
        {"over-long name", [](json& m) { m["room"]["uses"][0]["flag"] = std::string(100, 'x'); },
         "level7: room.uses[0].flag: expected text of at most 64 characters"},
        {"over-long file", [](json& m) { m["comment"] = std::string(5 << 20, ' '); }, "allowed"},
        {"another format version", [](json& m) { m["version"] = 2; },
         "level7: version: format version 2; this game reads version 1"},
        {"another level's module", [](json& m) { m["level"] = 8; },
         "level7: level: expected 7, the level this module was fetched for"},
        // Numbers past an int are checked whole, never cut to their low bits first.
        {"a version that cuts to 1", [](json& m) { m["version"] = 4294967297LL; },
         "level7: version: format version 4294967297; this game reads version 1"},
        {"a level that cuts to 7", [](json& m) { m["level"] = 4294967303LL; },
         "level7: level: expected 7, the level this module was fetched for"},
        {"an item count that cuts to 2", [](json& m) { m["room"]["items"] = 4294967298LL; },
         "level7: room.items: expected a whole number from"},
        {"a frame past 2^63", [](json& m) { m["room"]["uses"][0]["frames"][0]["frame"] = 18446744073709551615ULL; },
         "level7: room.uses[0].frames[0].frame: expected a whole number from 1"},
        {"a dial target that cuts to 2", [](json& m) { m["puzzles"][0]["target"][0] = 4294967298LL; },
         "level7: puzzles[0].target[0]: expected a whole number from 1 to 3"},
        // What a module builds and draws is bounded, not only how deep it nests.
        {"symbols placing symbols, 10^5 clips", [](json& m) { fanOut(m, 5, 10); },
         "level7: symbols.fan0: builds more than 20000 clips with all it places"},
        {"symbols placing symbols, 10^11 clips", [](json& m) { fanOut(m, 11, 10); },
         "level7: symbols.fan0: builds more than 20000 clips with all it places"},
        {"a polygon of 330,000 points", [](json& m) { m["symbols"]["level7_key"]["art"][0] = polygon(330000); },
         "level7: symbols.level7_key.art[0].points: more than 1000 points"},
        {"a polygon placed until it draws too many points",
         [](json& m) {
             m["symbols"]["blob"] = {{"art", {polygon(1000)}}};
             m["symbols"]["blobs"] = {{"children", json::array()}};
             for (int i = 0; i < 201; ++i) m["symbols"]["blobs"]["children"].push_back({{"symbol", "blob"}});
         },
         "level7: symbols.blobs: draws more than 200000 polygon points with all it places"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        json m = json::parse(testModuleBytes());
        f.change(m);
        ModuleRead r = read(m.dump());
        EXPECT_FALSE(r.module);
        std::string all;
        for (auto& x : r.faults) all += x + "\n";
        EXPECT_NE(all.find(f.message), std::string::npos) << all;
    }
}

TEST_F(ReaderTest, AMazeRowGivesTheGamesMazeItsLayout) {
    json m = json::parse(testModuleBytes());
    addMaze(m, 2);
    // The bytes are kept because the same module is read twice: here by the reader alone, and
    // further down by the loader.
    std::string bytes = m.dump();
    ModuleRead r = read(bytes);
    ASSERT_TRUE(r.faults.empty()) << r.faults[0];
    ASSERT_EQ(r.module->ballMazes.size(), 1u);
    const BallMazeRules& b = r.module->ballMazes[0];
    EXPECT_EQ(b.checkpoints, 2);
    EXPECT_EQ(b.lastNeeds, "");  // the room's own maze waits for use3; a module's only if it says so
    EXPECT_EQ(b.outcome.next.target, "s2");

    // Loaded, the maze's symbol is the game's maze with the module's row.
    GameModuleLoader loader(h.ctx);
    ModuleLoad l = loader.load(7, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    ASSERT_TRUE(l.root) << l.faults[0];
    std::string maze;
    // Loaded symbols carry a prefix before the slash, so the maze is found by its ending.
    // '/level7_maze' is 12 characters long, and the size test also keeps size() - 12 from wrapping
    // round on shorter names.
    for (auto& name : h.ctx.library.symbolNames())
        if (name.size() > 12 && name.compare(name.size() - 12, 12, "/level7_maze") == 0) maze = name;
    auto clip = h.ctx.library.createAs<puzzenter>(maze);
    ASSERT_TRUE(clip) << maze;
    // Both values were written by addMaze, so finding them on the created clip shows that the
    // module's row reached it.
    EXPECT_EQ(clip->rules().checkpoints, 2);
    EXPECT_EQ(clip->rules().startX, 5);
}

// The module's art comes out named for this load: every symbol under one
// prefix of its own, every placement of a module symbol following it there,
// and the game's art placed under its own names.
TEST_F(ReaderTest, TheArtIsNamedForItsLoad) {
    ModuleRead first = read(testModuleBytes()), second = read(testModuleBytes());
    ASSERT_TRUE(first.module && second.module);
    const Module& m = *first.module;
    EXPECT_EQ(m.prefix.rfind("level7#", 0), 0u);
    EXPECT_NE(m.prefix, second.module->prefix);
    std::set<std::string> names;
    for (const auto& s : m.symbols) names.insert(s->name);
    ASSERT_TRUE(names.count(m.prefix + "level7"));
    size_t own = 0, game = 0;
    for (const auto& s : m.symbols) {
        EXPECT_EQ(s->name.rfind(m.prefix, 0), 0u) << s->name;
        for (const Placement& p : s->children) {
            if (p.symbol.empty()) continue;
            bool mine = p.symbol.rfind(m.prefix, 0) == 0;
            EXPECT_EQ(mine ? names.count(p.symbol) : (size_t)(h.ctx.library.find(p.symbol) != nullptr), 1u) << p.symbol;
            (mine ? own : game) += 1;
        }
    }
    EXPECT_GT(own, 0u);
    EXPECT_GT(game, 0u);  // the room's back button, slots, blocker
}

// One module read once and put in place twice while the first still plays:
// each room has names of its own, and once both are gone the library is as
// it was.
TEST_F(ReaderTest, AModuleInstalledTwiceGetsTwoRooms) {
    ModuleRead r = read(testModuleBytes());
    ASSERT_TRUE(r.module);
    size_t before = h.ctx.library.symbolNames().size();
    std::vector<std::string> faults;
    std::shared_ptr<Clip> one = installModule(h.ctx, r.module, faults);
    std::shared_ptr<Clip> two = installModule(h.ctx, r.module, faults);
    ASSERT_TRUE(one && two) << (faults.empty() ? "" : faults[0]);
    EXPECT_EQ(h.ctx.library.find(r.module->symbols[0]->name), r.module->symbols[0].get()) << "the first shares the module's art";
    EXPECT_EQ(h.ctx.library.groupCount(), 2u);
    EXPECT_EQ(h.ctx.library.symbolNames().size(), before + 2 * r.module->symbols.size());
    h.ctx.stage.setRoot(two);
    EXPECT_NE(two->child("inventory"), nullptr);
    h.ctx.stage.setRoot(nullptr);
    one.reset();
    two.reset();
    EXPECT_EQ(h.ctx.library.groupCount(), 0u);
    EXPECT_EQ(h.ctx.library.symbolNames().size(), before);
}

TEST_F(ReaderTest, NotJsonAtAllIsRefused) {
    const struct {
        const char* name;
        std::string bytes, fault;
    } cases[] = {
        {"cut short", "{\"format\": \"escape-level-module\", ", "level7: (file): not valid JSON"},
        // The JSON reader would stop at the NUL and take the module before it.
        {"junk after a NUL", testModuleBytes() + std::string("\0junk{", 6),
         "level7: (file): not valid JSON (a NUL byte at byte " + std::to_string(testModuleBytes().size()) + ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModuleRead r = read(c.bytes);
        EXPECT_FALSE(r.module);
        ASSERT_EQ(r.faults.size(), 1u);
        EXPECT_EQ(r.faults[0], c.fault);
    }
}

// The file's bracket limit (24) counts every level, the top object's too: a
// comment nested to the limit still reads, one level more is refused, the
// same way however the nesting is spelled.
TEST_F(ReaderTest, NestingUpToTheLimitReadsAndOneLevelMoreIsRefused) {
    const struct {
        const char* name;
        json comment;
        bool reads;
    } cases[] = {
        {"arrays to the limit", nest(22), true},
        {"arrays one past it", nest(23), false},
        {"objects one past it", [] {
             json j = json::object();
             for (int i = 0; i < 23; ++i) j = json{{"in", j}};
             return j;
         }(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json m = json::parse(testModuleBytes());
        m["comment"] = c.comment;
        ModuleRead r = read(m.dump());
        EXPECT_EQ(r.module != nullptr, c.reads);
        if (!c.reads) {
            EXPECT_EQ(r.faults, std::vector<std::string>{"level7: (file): nesting deeper than 24 levels"});
        }
    }
}

}  // namespace
}  // namespace esc::test

namespace esc::test {
namespace {

// Every value of the test module replaced by a value of each other kind: the
// reader must answer each with faults or a module, and never fail otherwise.
std::string facilitiesBytes() { return readFile(std::string(ESCAPE_TEST_MODULES "/content") + "/game/varnholt/level8.lvl"); }

TEST_F(ReaderTest, AnyValueOfAnyKindIsAnsweredWithFaultsNotACrash) {
    for (int level : {7, 8}) {
        SCOPED_TRACE(level);
        json good = json::parse(level == 7 ? testModuleBytes() : facilitiesBytes());
        const json others[] = {nullptr, -1, 4294967297LL, 2.5, "x", json::array(), json::object(), true};
        std::vector<json::json_pointer> paths;
        std::function<void(const json&, const json::json_pointer&)> walk = [&](const json& j, const json::json_pointer& p) {
            if (!p.empty()) paths.push_back(p);
            if (j.is_object())
                for (auto& [k, v] : j.items()) walk(v, p / k);
            else if (j.is_array())
                for (size_t i = 0; i < j.size(); ++i) walk(j[i], p / i);
        };
        walk(good, json::json_pointer());
        int refused = 0;
        for (size_t i = 0; i < paths.size(); i += 3) {  // a third of them keeps the test quick
            for (const json& o : others) {
                json m = good;
                m[paths[i]] = o;
                ModuleRead r = read(m.dump(), level);
                EXPECT_EQ(r.module == nullptr, !r.faults.empty()) << paths[i].to_string();
                refused += r.module ? 0 : 1;
            }
        }
        EXPECT_GT(refused, 0);
    }
}

}  // namespace
}  // namespace esc::test

namespace esc::test {
namespace {

TEST_F(ReaderTest, TheFacilitiesModuleReadsEveryActionAndStep) {
    ModuleRead r = read(facilitiesBytes(), 8);
    ASSERT_TRUE(r.faults.empty()) << r.faults[0];
    EXPECT_TRUE(r.module->room.hub);
    std::map<std::string, const PropAction*> first;
    for (const PropDef& p : r.module->props)
        for (const PropAction& a : p.actions) first.emplace(a.action, &a);
    for (const char* d : {"press", "holder", "pieces", "drag", "timed", "code", "showIf", "hideIf"}) EXPECT_TRUE(first.count(d)) << d;
    const PropAction& code = *first["code"];
    EXPECT_EQ(code.code, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(code.then.size(), 3u);
    EXPECT_EQ(code.then[1].kind, Step::Tones);
    EXPECT_EQ(code.then[1].ms, 50);
    const PropAction& timed = *first["timed"];
    ASSERT_EQ(timed.catches.size(), 1u);
    EXPECT_EQ(timed.catches[0].windows[0].ranges, (std::vector<std::pair<int, int>>{{1, 5}}));
    EXPECT_EQ(timed.then[0].kind, Step::After);
    EXPECT_EQ(timed.then[0].then[0].kind, Step::Frame);
}

// The part and room steps carry a frame of their own: read as what they are,
// not as two steps in one.
TEST_F(ReaderTest, PartAndRoomStepsCarryTheirFrame) {
    json m = json::parse(facilitiesBytes());
    m["props"]["level8_box"][0]["then"] = {{{"part", "lid"}, {"frame", 1}}, {{"room", "flagpole"}, {"frame", 1}}, {{"frame", 2}}};
    ModuleRead r = read(m.dump(), 8);
    ASSERT_TRUE(r.faults.empty()) << r.faults[0];
    const PropAction* press = nullptr;
    for (const PropDef& p : r.module->props)
        for (const PropAction& a : p.actions)
            if (!press && a.action == "press" && a.then.size() == 3) press = &a;
    ASSERT_TRUE(press);
    const Step::Kind kinds[] = {Step::Part, Step::RoomClip, Step::Frame};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(press->then[i].kind, kinds[i]) << i;
        EXPECT_EQ(press->then[i].frame, i == 2 ? 2 : 1) << i;
    }
    EXPECT_EQ(press->then[1].path, "flagpole");
}

// A step that shows a frame of a part or of a room clip names the frame as
// its field: it is that one step, not a "frame" step beside it.
TEST_F(ReaderTest, PartAndRoomStepsTakeTheirFrameAsAField) {
    json m = json::parse(facilitiesBytes());
    m["props"]["level8_meter"][1]["then"] = {{{"part", "lamp"}, {"frame", 7}}, {{"room", "sign"}, {"frame", 2}}};
    ModuleRead r = read(m.dump(), 8);
    ASSERT_TRUE(r.faults.empty()) << r.faults[0];
    for (const PropDef& p : r.module->props) {
        if (p.symbol != "level8_meter") continue;
        const std::vector<Step>& then = p.actions[1].then;
        ASSERT_EQ(then.size(), 2u);
        EXPECT_EQ(then[0].kind, Step::Part);
        EXPECT_EQ(then[0].path, "lamp");
        EXPECT_EQ(then[0].frame, 7);
        EXPECT_EQ(then[1].kind, Step::RoomClip);
        EXPECT_EQ(then[1].path, "sign");
        EXPECT_EQ(then[1].frame, 2);
    }
    m["props"]["level8_meter"][1]["then"] = {{{"room", "sign"}, {"frame", 3}}};  // the sign has two frames
    r = read(m.dump(), 8);
    ASSERT_FALSE(r.faults.empty());
    EXPECT_NE(r.faults[0].find("props.level8_meter[1].then[0].room"), std::string::npos) << r.faults[0];
}

// Each refusal of the actions and steps, on the facilities module.
TEST_F(ReaderTest, EachFaultOfAnActionOrStepNamesItsPlace) {
    auto prop = [](const char* symbol, int i) { return json::json_pointer(std::string("/props/") + symbol + "/" + std::to_string(i)); };
    struct Case {
        const char* name;
        json::json_pointer where;
        const char* key;
        json value;  // null: the key is removed
        std::string message;
    };
    const Case cases[] = {
        {"a press with no steps", prop("level8_box", 0), "then", json::array(), "props.level8_box[0].then: a press needs steps"},
        {"a press on a missing part", prop("level8_box", 0), "path", "nolid", "props.level8_box[0].path: no clip 'nolid'"},
        {"a step of no known kind", prop("level8_box", 0), "then", {{{"launch", "x"}}}, "props.level8_box[0].then[0]: unknown step"},
        {"two steps in one", prop("level8_box", 0), "then", {{{"set", "a"}, {"frame", 2}}},
         "props.level8_box[0].then[0]: one step at a time"},
        {"a frame the prop lacks", prop("level8_box", 0), "then", {{{"frame", 4}}},
         "props.level8_box[0].then[0].frame: expected a whole number from 1 to 3"},
        {"a sound the game lacks", prop("level8_box", 0), "then", {{{"sound", "../../x"}}},
         "props.level8_box[0].then[0].sound: no sound effect '../../x'"},
        {"a tone out of hearing", prop("level8_keys", 0), "tones", {{{"hz", 9}, {"ms", 100}}, {{"hz", 500}, {"ms", 100}}, {{"hz", 600}, {"ms", 100}}},
         "props.level8_keys[0].tones[0].hz: expected a number from 50 to 4000"},
        {"tones not one per key", prop("level8_keys", 0), "tones", {{{"hz", 500}, {"ms", 100}}},
         "props.level8_keys[0].tones: expected one tone per key (3)"},
        {"a code key that is not there", prop("level8_keys", 0), "code", {3, 4},
         "props.level8_keys[0].code[1]: expected a whole number from 1 to 3"},
        {"steps nested too deep", prop("level8_box", 0), "then",
         {{{"after", 1}, {"then", {{{"after", 1}, {"then", {{{"after", 1}, {"then", {{{"after", 1}, {"then", {{{"after", 1}, {"then", {{{"set", "a"}}}}}}}}}}}}}}}}}},
         "steps nested deeper than 4"},
        {"a condition that is not one", prop("level8_box", 0), "when", "n1 &", "props.level8_box[0].when: bad condition 'n1 &'"},
        {"an angle window past a turn", prop("level8_wheel", 0), "target", {80, 200},
         "props.level8_wheel[0].target: expected degrees [from, to] within -180 to 180"},
        {"a drag by angle given a line", prop("level8_wheel", 0), "from", {0, 0}, "a drag by angle has a pivot, not a line"},
        {"a line of no length", prop("level8_slider", 0), "to", {0, 0}, "props.level8_slider[0].to: the line has no length"},
        {"a drag of another kind", prop("level8_slider", 0), "by", "spin", "props.level8_slider[0].by: expected \"angle\" or \"line\""},
        {"a timed game with no buttons", prop("level8_meter", 1), "catches", json::array(),
         "props.level8_meter[1].catches: a timed game needs a button to catch"},
        {"a window of frames backwards", prop("level8_meter", 1), "catches",
         {{{"button", "b1"}, {"windows", {{{"path", "lamp"}, {"frames", {{5, 1}}}}}}}},
         "props.level8_meter[1].catches[0].windows[0].frames[0]: expected frames [from, to]"},
        {"pieces past the shelf's", prop("level8_shelf", 0), "to", 4, "props.level8_shelf[0].to: no clip 'coin4'"},
        {"pieces of an uncounted handler", prop("level8_shelf", 0), "handler", 2,
         "props.level8_shelf[0].handler: no counted item of handler 2"},
        {"showIf to a frame the prop lacks", prop("level8_sign", 0), "to", 3,
         "props.level8_sign[0].to: expected a whole number from 1 to 2"},
        {"a room of another form", json::json_pointer("/room"), "form", "maze", "room.form: expected \"stack\" or \"hub\""},
        {"a line too long for the strip", prop("level8_box", 0), "say", std::string(61, 'x'),
         "props.level8_box[0].say: expected a line of 1 to 60 characters"},
        {"a quiet line that is not a yes or no", prop("level8_box", 0), "then", {{{"say", "Wound."}, {"quiet", "yes"}}},
         "props.level8_box[0].then[0].quiet: expected true or false"},
        {"a line and an else", prop("level8_box", 0), "else", {{{"sound", "wrong"}}},
         "props.level8_box[0].say: a press says its line only when it has no 'else'"},
        {"a line said in no scene", json::json_pointer("/room/says/0"), "scenes", json::array(),
         "room.says[0].scenes: a line needs the scenes it is said in"},
        {"a line of an unknown scene", json::json_pointer("/room/says/0"), "scenes", {"s9"}, "room.says[0].scenes[0]: no scene 's9'"},
        {"a counter set and changed at once", prop("level8_counter", 0), "then", {{{"count", "taps"}, {"to", 1}, {"by", 1}}},
         "props.level8_counter[0].then[0]: a count step sets the counter 'to' a value or changes it 'by' one"},
        {"a room clip that is not there", prop("level8_counter", 0), "then", {{{"roomHide", "pole"}}},
         "props.level8_counter[0].then[0].roomHide: no clip 'pole'"},
        {"silent keys with tones", prop("level8_keys", 0), "silent", true, "props.level8_keys[0].silent: silent keys have no tones"},
        {"a drag checked some other time", prop("level8_slider", 0), "check", "often",
         "props.level8_slider[0].check: expected \"release\" or \"follow\""},
        {"a slide of no kind", json::json_pointer("/room"), "slide", "sideways",
         "room.slide: expected \"horizontal\", \"vertical\" or \"none\""},
        {"a line on a missing clip", json::json_pointer("/room/says/0"), "path", "nosign", "room.says[0].path: no clip 'nosign'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json m = json::parse(facilitiesBytes());
        if (c.value.is_null()) m[c.where].erase(c.key);
        else m[c.where][c.key] = c.value;
        ModuleRead r = read(m.dump(), 8);
        EXPECT_FALSE(r.module);
        std::string all;
        for (auto& x : r.faults) all += x + "\n";
        EXPECT_NE(all.find(c.message), std::string::npos) << all;
    }
}

}  // namespace
}  // namespace esc::test
