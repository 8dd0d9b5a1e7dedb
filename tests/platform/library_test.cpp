// Asset files: a broken file is a clear message naming the file and the place.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "support/harness.h"

namespace esc {
namespace {

// Gives back the faults of one stage only: validate() runs just when the text itself loaded
// without a fault. The Context is new on each call, so symbols from one case cannot satisfy or
// clash with names in the next.
std::vector<std::string> load(const std::string& text) {
    Context ctx;
    auto faults = ctx.library.loadText(text, "assets/shell.json");
    if (faults.empty()) faults = ctx.library.validate();
    return faults;
}

// Each message pins the file, the path down to the faulty item and the reason. Indexes in the path
// count from 0 while frame numbers count from 1: in "frames": [1, 4] the bad 4 is frames[1]. For
// invalid JSON the place is a line and column instead; in that case's second line the second comma
// of "3,," is the 26th character.
TEST(Library, MalformedFilesGiveClearErrors) {
    struct Case { const char* what; const char* text; const char* message; };
    const Case cases[] = {
        {"unknown symbol",
         R"({"symbols": {"title": {"frames": 3, "children": [{"name": "sound1", "symbol": "sound2"}]}}})",
         "assets/shell.json: symbols.title.children[0]: unknown symbol 'sound2'"},
        {"bad frame number",
         R"({"symbols": {"b": {}, "title": {"frames": 3, "children": [{"symbol": "b", "frames": [1, 4]}]}}})",
         "assets/shell.json: symbols.title.children[0].frames[1]: bad frame number 4 (symbol 'title' has 3 frames)"},
        {"unknown label",
         R"({"symbols": {"b": {}, "title": {"frames": 3, "labels": {"bg1": 1}, "children": [{"symbol": "b", "frames": ["s9"]}]}}})",
         "assets/shell.json: symbols.title.children[0].frames[0]: unknown frame label 's9'"},
        {"label past the end",
         R"({"symbols": {"title": {"frames": 3, "labels": {"end": 9}}}})",
         "assets/shell.json: symbols.title.labels.end: bad frame number 9 (symbol has 3 frames)"},
        {"missing field",
         R"({"symbols": {"title": {"art": [{"type": "rect", "w": 10}]}}})",
         "assets/shell.json: symbols.title.art[0]: missing field 'h'"},
        {"child with neither symbol nor shape",
         R"({"symbols": {"title": {"children": [{"name": "x"}]}}})",
         "assets/shell.json: symbols.title.children[0]: missing field 'symbol' (or 'shape'; one of the two)"},
        {"misspelt field",
         R"({"symbols": {"b": {}, "title": {"children": [{"symbol": "b", "visibel": false}]}}})",
         "assets/shell.json: symbols.title.children[0]: unknown field 'visibel'"},
        {"bad colour",
         R"({"symbols": {"title": {"art": [{"type": "rect", "w": 1, "h": 1, "fill": "red"}]}}})",
         "assets/shell.json: symbols.title.art[0].fill: bad colour 'red'"},
        {"invalid JSON",
         "{\"symbols\": {\n  \"title\": { \"frames\": 3,, }\n}}",
         "assets/shell.json: invalid JSON at line 2, column 26"},
        {"no symbols", R"({"things": {}})", "assets/shell.json: missing field 'symbols'"},
        {"symbol holding itself",
         R"({"symbols": {"a": {"children": [{"symbol": "b"}]}, "b": {"children": [{"symbol": "a"}]}}})",
         "assets/shell.json: symbols.a: symbol contains itself (a > b > a)"},
        {"symbol twice in one file", R"({"symbols": {"a": {}, "b": {}, "a": {"frames": 2}}})",
         "assets/shell.json: symbols.a: symbol defined twice (first in assets/shell.json)"},
        {"unknown class", R"({"symbols": {"a": {"class": "Nobody"}}})",
         "assets/shell.json: symbols.a.class: unknown class 'Nobody'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto faults = load(c.text);
        // An ASSERT leaves the whole test, not just this case, which keeps faults[0] from being
        // read on an empty list.
        ASSERT_FALSE(faults.empty());
        // Only the start of the first fault is compared, so a message in the table may stop early
        // and further faults may follow. Which fault comes first therefore matters.
        EXPECT_EQ(faults[0].substr(0, std::string(c.message).size()), c.message) << faults[0];
    }
}

// Hostile art: every number is checked before it is used or cast, and the
// checks themselves cannot be driven into the stack's limits.
TEST(Library, HostileNumbersAndNestingAreRefusedAtLoad) {
    auto chain = [](int n, bool loop) {
        std::string t = R"({"symbols": {)";
        for (int i = 0; i < n; ++i) {
            int next = i + 1 < n ? i + 1 : (loop ? 0 : -1);
            t += "\"s" + std::to_string(i) + "\": {";
            if (next >= 0) t += R"("children": [{"symbol": "s)" + std::to_string(next) + "\"}]";
            t += i + 1 < n ? "}," : "}";
        }
        return t + "}}";
    };
    struct Case { const char* what; std::string text; const char* message; };
    const Case cases[] = {
        {"a frame count one below the int's end", R"({"symbols": {"a": {"frames": 2147483647}}})",
         "assets/shell.json: symbols.a.frames: expected a frame count from 1 to 10000"},
        {"a frame count past 32 bits", R"({"symbols": {"a": {"frames": 4294967297}}})",
         "assets/shell.json: symbols.a.frames: expected a frame count from 1 to 10000"},
        {"a fractional frame count", R"({"symbols": {"a": {"frames": 2.5}}})",
         "assets/shell.json: symbols.a.frames: expected a frame count"},
        {"a label's frame past 32 bits", R"({"symbols": {"a": {"frames": 3, "labels": {"x": 4294967297}}}})",
         "assets/shell.json: symbols.a.labels.x: bad frame number 4294967297"},
        {"a frame range past 32 bits",
         R"({"symbols": {"b": {}, "a": {"frames": 3, "children": [{"symbol": "b", "frames": [[1, 4294967298]]}]}}})",
         "assets/shell.json: symbols.a.children[0].frames[0]: bad frame number 4294967298"},
        {"a huge size", R"({"symbols": {"a": {"art": [{"type": "rect", "w": 1e308, "h": 1}]}}})",
         "assets/shell.json: symbols.a.art[0].w: expected a number from 0 to 100000, not 1e+308"},
        {"a negative height", R"({"symbols": {"a": {"art": [{"type": "rect", "w": 1, "h": -5}]}}})",
         "assets/shell.json: symbols.a.art[0].h: expected a number from 0 to 100000"},
        {"a huge scale", R"({"symbols": {"b": {}, "a": {"children": [{"symbol": "b", "scale": 1e200}]}}})",
         "assets/shell.json: symbols.a.children[0].scale: expected a number from -1000 to 1000"},
        {"an alpha above one", R"({"symbols": {"b": {}, "a": {"children": [{"symbol": "b", "alpha": 7}]}}})",
         "assets/shell.json: symbols.a.children[0].alpha: expected a number from 0 to 1"},
        {"a far point", R"({"symbols": {"a": {"art": [{"type": "line", "points": [[0, 0], [1e300, 1]]}]}}})",
         "assets/shell.json: symbols.a.art[0].points[1]: expected coordinates"},
        {"a huge font size", R"({"symbols": {"a": {"art": [{"type": "text", "text": "x", "w": 9, "size": 1e9}]}}})",
         "assets/shell.json: symbols.a.art[0].size: expected a number from 0 to 1000"},
        {"JSON 20,000 deep", R"({"symbols": {"a": {"comment": )" + std::string(20000, '[') + std::string(20000, ']') + "}}}",
         "assets/shell.json: (top): nested deeper than 64 levels"},
        {"JSON 20,000 deep and cut short", R"({"symbols": {"a": {"comment": )" + std::string(20000, '['),
         "assets/shell.json: (top): nested deeper than 64 levels"},
        {"a chain of 10,000 symbols", chain(10000, false),
         "assets/shell.json: symbols.s0: symbols nest 10000 deep in it (at most 64)"},
        {"a loop of 10,000 symbols", chain(10000, true), "assets/shell.json: symbols.s0: symbol contains itself (s0 > s1 >"},
        {"a number past a double (found by the fuzzer)", R"({"symbols": {"a": {"frames": 1e400}}})",
         "assets/shell.json: invalid JSON: number overflow parsing '1e400'"},
        {"an image outside the folder", R"({"symbols": {"a": {"art": [{"type": "image", "w": 1, "h": 1, "file": "../../etc/passwd"}]}}})",
         "assets/shell.json: symbols.a.art[0].file: expected a path inside the asset folder, not '../../etc/passwd'"},
        {"an image at an absolute path", R"({"symbols": {"a": {"art": [{"type": "image", "w": 1, "h": 1, "file": "/etc/passwd"}]}}})",
         "assets/shell.json: symbols.a.art[0].file: expected a path inside the asset folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto faults = load(c.text);
        ASSERT_FALSE(faults.empty());
        EXPECT_EQ(faults[0].substr(0, std::string(c.message).size()), c.message) << faults[0].substr(0, 300);
    }
}

// Image files are checked when the art is loaded, not when first drawn.
// The limit counts the file's own object: 64 levels in all read, 65 do not.
TEST(Library, NestingReadsUpToItsLimitAndNoFurther) {
    auto nested = [](int arrays) {
        return R"({"comment": )" + std::string(arrays, '[') + std::string(arrays, ']') + R"(, "symbols": {}})";
    };
    EXPECT_EQ(load(nested(63)), std::vector<std::string>{});
    EXPECT_EQ(load(nested(64)), std::vector<std::string>{"assets/shell.json: (top): nested deeper than 64 levels"});
}

// Image files are checked when the art is loaded, not when first drawn.
TEST(Library, MissingImagesAreReportedAtLoad) {
    Context ctx;
    // The folder has to be set before loadText(), as that call already looks for the image files.
    ctx.library.assetDir = ESCAPE_TEST_ASSETS;
    // The file name serves as the symbol name too, so the two loads into one library define
    // different symbols. It also explains the path in the expected fault, where "gone.png" after
    // "symbols." is the symbol.
    auto art = [](const std::string& file) {
        return "{\"symbols\": {\"" + file + "\": {\"art\": [{\"type\": \"image\", \"w\": 1, \"h\": 1, \"file\": \"" +
               file + "\"}]}}}";
    };
    EXPECT_EQ(ctx.library.loadText(art("front_tile.png"), "a.json"), std::vector<std::string>{});
    EXPECT_EQ(ctx.library.loadText(art("gone.png"), "b.json"),
              std::vector<std::string>{"b.json: symbols.gone.png.art[0].file: no image file 'gone.png' in the asset folder"});
    // Reading /dev/zero never reaches an end, so the refusal has to come from the kind of file and
    // not from its contents.
    EXPECT_EQ(ctx.library.loadFile("/dev/zero", "zero.json"),
              std::vector<std::string>{"zero.json: cannot be read (it is a device)"});
}

// Loading a file is all or nothing: "good" has no fault of its own, yet it stays out because "bad"
// asks for 0 frames, below the minimum of 1.
TEST(Library, AFaultyFileAddsNothing) {
    Context ctx;
    auto faults = ctx.library.loadText(R"({"symbols": {"good": {}, "bad": {"frames": 0}}})", "a.json");
    EXPECT_EQ(faults.size(), 1u);
    EXPECT_EQ(ctx.library.find("good"), nullptr);
}

TEST(Library, ShapesAndTextChildrenComeThrough) {
    Context ctx;
    auto faults = ctx.library.loadText(R"({"symbols": {"screen": {"frames": 2,
        "art": [{"type": "polygon", "points": [[0,0],[10,0],[5,8]], "fill": "#f00", "frames": 2}],
        "children": [{"name": "score_txt", "shape": {"type": "text", "text": "0", "w": 200, "size": 48, "align": "centre"}, "x": 5}]}}})",
                                       "a.json");
    // The streamed faults[0] is evaluated only when the assertion fails, that is when the list has
    // an entry.
    ASSERT_TRUE(faults.empty()) << faults[0];
    auto screen = ctx.library.create("screen");
    ctx.stage.setRoot(screen);
    // A child given as a text shape instead of a symbol still becomes a named Clip, and its string
    // is found in the clip's text field.
    Clip* txt = screen->child("score_txt");
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(txt->text, "0");
    // The polygon is placed on frame 2 only, so art(), which follows the current frame, is empty
    // on frame 1 and holds one shape after the move.
    EXPECT_EQ(screen->art().size(), 0u);
    screen->gotoAndStop(2);
    ASSERT_EQ(screen->art().size(), 1u);
    // Each digit of the short form is doubled, so "#f00" gives ff, 00, 00. An opaque alpha of ff
    // goes into the lowest byte, which makes 0xff0000ff.
    EXPECT_EQ(screen->art()[0]->fill, 0xff0000ffu);
}

// Colours as the art writes them: three, six or eight hex digits (the short
// form doubles each digit, the others are opaque unless they say otherwise).
TEST(Library, ColoursReadInEachOfTheirForms) {
    const struct {
        const char* fill;
        Color want;  // 0: refused
    } cases[] = {
        {"#f00", 0xff0000ffu}, {"#1a2", 0x11aa22ffu}, {"#123456", 0x123456ffu}, {"#AbCdEf", 0xabcdefffu},
        {"#12345678", 0x12345678u}, {"#12", 0}, {"#1234", 0}, {"#1234567", 0}, {"#12g", 0}, {"123456", 0}, {"#", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        Context ctx;
        std::string text = std::string(R"({"symbols": {"s": {"art": [{"type": "rect", "w": 1, "h": 1, "fill": ")") + c.fill + R"("}]}}})";
        auto faults = ctx.library.loadText(text, "a.json");
        if (!c.want) {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_EQ(faults[0], std::string("a.json: symbols.s.art[0].fill: bad colour '") + c.fill + "'");
            continue;
        }
        ASSERT_TRUE(faults.empty()) << faults[0];
        auto clip = ctx.library.create("s");
        ctx.stage.setRoot(clip);
        ASSERT_EQ(clip->art().size(), 1u);
        EXPECT_EQ(clip->art()[0]->fill, c.want);
    }
}

// Symbols read elsewhere (a module's) join the library as they are, shared
// and not copied; a name already taken adds none of them.
TEST(Library, SymbolsAddedWholeOrNotAtAll) {
    Context ctx;
    ASSERT_TRUE(ctx.library.loadText(R"({"symbols": {"room_slot": {}}})", "common.json").empty());
    auto symbol = [](const char* name) {
        auto s = std::make_shared<Symbol>();
        s->name = name;
        return std::shared_ptr<const Symbol>(s);
    };
    std::vector<std::shared_ptr<const Symbol>> clash = {symbol("level7#1/card"), symbol("room_slot")};
    EXPECT_FALSE(ctx.library.addSymbols(clash));
    EXPECT_EQ(ctx.library.find("level7#1/card"), nullptr);
    std::vector<std::shared_ptr<const Symbol>> fine = {symbol("level7#1/card"), symbol("level7#1/level7")};
    ASSERT_TRUE(ctx.library.addSymbols(fine));
    EXPECT_EQ(ctx.library.find("level7#1/card"), fine[0].get());
    EXPECT_TRUE(ctx.library.validate().empty());
}

// Each test writes its files in a folder of its own and of its process
// ("noted_assets", as the faults name it): tests run side by side, and other
// runs of the suite may share the temporary folder.
std::filesystem::path notedAssets(const char* test) {
    return std::filesystem::path(::testing::TempDir()) / (std::string(test) + "_" + std::to_string(::getpid())) / "noted_assets";
}

// A folder read with only some files first: the others wait for need(), which
// reads each once, checks what they name against everything read so far, and
// leaves a faulty file unread so that it is read again.
TEST(Library, NotedFilesAreReadWhenNeeded) {
    namespace fs = std::filesystem;
    fs::path dir = notedAssets("noted_read");
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto write = [&](const char* name, const std::string& text) { std::ofstream(dir / name) << text; };
    write("shell.json", R"({"symbols": {"frame_art": {}}})");
    write("room1.json", R"({"symbols": {"level1": {"children": [{"symbol": "frame_art"}, {"symbol": "band"}]}}})");
    write("common.json", R"({"symbols": {"band": {}}})");
    write("room2.json", R"({"symbols": {"level2": {"frames": 0}}})");

    Context ctx;
    const std::vector<std::string> first = {"shell.json"};
    ASSERT_EQ(ctx.library.loadDir(dir.string(), &first), std::vector<std::string>{});
    EXPECT_NE(ctx.library.find("frame_art"), nullptr);
    EXPECT_EQ(ctx.library.find("level1"), nullptr);

    EXPECT_EQ(ctx.library.need({"room1.json"}),
              std::vector<std::string>{"noted_assets/room1.json: symbols.level1.children[1]: unknown symbol 'band'"});
    EXPECT_EQ(ctx.library.need({"common.json", "room1.json"}), std::vector<std::string>{});
    EXPECT_NE(ctx.library.find("level1"), nullptr);

    const std::vector<std::string> broken = {
        "noted_assets/room2.json: symbols.level2.frames: expected a frame count from 1 to 10000"};
    EXPECT_EQ(ctx.library.need({"room2.json"}), broken);
    EXPECT_EQ(ctx.library.need({"room2.json"}), broken);  // read again, not taken as read
    write("room2.json", R"({"symbols": {"level2": {"frames": 2}}})");
    EXPECT_EQ(ctx.library.need({"room2.json", "never_there.json"}), std::vector<std::string>{});
    EXPECT_NE(ctx.library.find("level2"), nullptr);
}

// A level's file with a fault that only shows beside the others (a child of a
// symbol no file has, a symbol holding itself, the room left out) is taken out
// again whole: the other levels' files load as if it had never been read, and
// once mended it is read again and taken. A fault in the shared file fails
// every level until it is mended.
TEST(Library, AFileWithAFaultLeavesTheLibraryAsItWas) {
    namespace fs = std::filesystem;
    const std::string good3 = R"({"symbols": {"level3": {"children": [{"symbol": "band"}, {"symbol": "lamp3"}]}, "lamp3": {}}})";
    const std::string goodCommon = R"({"symbols": {"band": {}}})";
    const struct {
        const char* name;
        const char* file;
        std::string text, fault;
    } cases[] = {
        {"a child of a symbol no file has", "room3.json",
         R"({"symbols": {"level3": {"children": [{"symbol": "band"}, {"symbol": "nosuch"}]}, "lamp3": {}}})",
         "noted_assets/room3.json: symbols.level3.children[1]: unknown symbol 'nosuch'"},
        {"a symbol holding itself", "room3.json",
         R"({"symbols": {"level3": {"children": [{"symbol": "lamp3"}]}, "lamp3": {"children": [{"symbol": "lamp3"}]}}})",
         "noted_assets/room3.json: symbols.lamp3: symbol contains itself (lamp3 > lamp3)"},
        {"no room in the room's file", "room3.json", R"({"symbols": {}})",
         "noted_assets/room3.json: symbols: no symbol 'level3'"},
        {"the room's file without its room", "room3.json", R"({"symbols": {"lamp3": {}}})",
         "noted_assets/room3.json: symbols: no symbol 'level3'"},
        {"the shared file naming what no file has", "common.json", R"({"symbols": {"band": {"children": [{"symbol": "x"}]}}})",
         "noted_assets/common.json: symbols.band.children[0]: unknown symbol 'x'"},
    };
    const std::vector<std::string> level1 = {"common.json", "room1.json"}, level3 = {"common.json", "room3.json"};
    const std::map<std::string, std::string> room1 = {{"room1.json", "level1"}}, room3 = {{"room3.json", "level3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = notedAssets("noted_faults");
        fs::remove_all(dir);
        fs::create_directories(dir);
        auto write = [&](const char* name, const std::string& text) { std::ofstream(dir / name) << text; };
        write("shell.json", R"({"symbols": {"frame_art": {}}})");
        write("common.json", goodCommon);
        write("room1.json", R"({"symbols": {"level1": {"children": [{"symbol": "frame_art"}, {"symbol": "band"}]}}})");
        write("room3.json", good3);
        write(c.file, c.text);
        Context ctx;
        const std::vector<std::string> first = {"shell.json"};
        ASSERT_EQ(ctx.library.loadDir(dir.string(), &first), std::vector<std::string>{});
        size_t before = ctx.library.symbolNames().size();

        EXPECT_EQ(ctx.library.need(level3, room3), std::vector<std::string>{c.fault});
        bool shared = std::string(c.file) == "common.json";
        if (!shared) {
            EXPECT_EQ(ctx.library.symbolNames().size(), before + 1) << "only the shared file's band";
            EXPECT_EQ(ctx.library.find("lamp3"), nullptr);
            EXPECT_EQ(ctx.library.need(level1, room1), std::vector<std::string>{});
        } else {
            EXPECT_EQ(ctx.library.symbolNames().size(), before);
            EXPECT_EQ(ctx.library.need(level1, room1), std::vector<std::string>{c.fault});
        }
        EXPECT_EQ(ctx.library.need(level3, room3), std::vector<std::string>{c.fault}) << "read again, the same";

        write("room3.json", good3);
        write("common.json", goodCommon);
        EXPECT_EQ(ctx.library.need(level3, room3), std::vector<std::string>{}) << "the retry reads the mended file";
        EXPECT_NE(ctx.library.find("level3"), nullptr);
        EXPECT_EQ(ctx.library.need(level1, room1), std::vector<std::string>{});
    }
}

// A level module's symbols and classes form a group under its prefix: kept
// while the caller's hold or any clip built from them lives (a child outliving
// its room too), then removed with their factories and what those hold; the
// library's own symbols and other groups stay.
TEST(Library, AGroupLeavesTheLibraryWithItsLastClip) {
    Context ctx;
    ASSERT_TRUE(ctx.library.loadText(R"({"symbols": {"room_slot": {}}})", "common.json").empty());
    std::shared_ptr<const void> hold = ctx.library.holdGroup("level7#1/");
    std::shared_ptr<const void> other = ctx.library.holdGroup("level7#2/");
    ASSERT_TRUE(ctx.library.loadText(R"({"symbols": {
        "level7#1/level7": {"class": "level7#1/level7", "children": [{"name": "card", "symbol": "level7#1/card"},
                                                                    {"name": "slot", "symbol": "room_slot"}]},
        "level7#1/card": {}, "level7#2/level7": {}}})", "level7")
                    .empty());
    auto module = std::make_shared<int>(7);  // what a class's factory holds: the module
    std::weak_ptr<int> moduleGone = module;
    ctx.library.registerClass("level7#1/level7", [module] { return std::make_shared<Clip>(); });
    module.reset();
    ASSERT_TRUE(ctx.library.validate().empty());

    auto room = ctx.library.create("level7#1/level7");
    ctx.stage.setRoot(room);
    std::shared_ptr<Clip> card = room->children()[0];
    ASSERT_EQ(card->name, "card");
    hold.reset();
    EXPECT_NE(ctx.library.find("level7#1/card"), nullptr) << "the room still uses it";
    ctx.stage.setRoot(nullptr);
    room.reset();
    EXPECT_NE(ctx.library.find("level7#1/card"), nullptr) << "a clip of it is still held";
    EXPECT_TRUE(ctx.library.hasClass("level7#1/level7"));
    card.reset();
    EXPECT_EQ(ctx.library.find("level7#1/card"), nullptr);
    EXPECT_EQ(ctx.library.find("level7#1/level7"), nullptr);
    EXPECT_FALSE(ctx.library.hasClass("level7#1/level7"));
    EXPECT_TRUE(moduleGone.expired());
    EXPECT_NE(ctx.library.find("room_slot"), nullptr);
    EXPECT_NE(ctx.library.find("level7#2/level7"), nullptr);
    EXPECT_EQ(ctx.library.groupCount(), 1u);
    EXPECT_TRUE(ctx.library.validate().empty());
    other.reset();
    EXPECT_EQ(ctx.library.symbolNames(), std::vector<std::string>{"room_slot"});
    EXPECT_EQ(ctx.library.groupCount(), 0u);
}

// Faults are added one by one with ADD_FAILURE, which does not end the test, so a single run lists
// every remaining fault in the assets.
TEST(Library, LoadsTheGamesOwnAssetsCleanly) {
    test::Harness h;
    h.loadAssets();
    // Classes belong to higher layers; here only the files themselves are checked.
    for (auto& f : h.ctx.library.validate())
        if (f.find("unknown class") == std::string::npos) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace esc
