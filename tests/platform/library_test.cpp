// Asset files: a broken file is a clear message naming the file and the place.
#include <gtest/gtest.h>

#include "support/harness.h"

namespace esc {
namespace {

std::vector<std::string> load(const std::string& text) {
    Context ctx;
    auto faults = ctx.library.loadText(text, "assets/shell.json");
    if (faults.empty()) faults = ctx.library.validate();
    return faults;
}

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
        {"unknown class", R"({"symbols": {"a": {"class": "Nobody"}}})",
         "assets/shell.json: symbols.a.class: unknown class 'Nobody'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto faults = load(c.text);
        ASSERT_FALSE(faults.empty());
        EXPECT_EQ(faults[0].substr(0, std::string(c.message).size()), c.message) << faults[0];
    }
}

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
    ASSERT_TRUE(faults.empty()) << faults[0];
    auto screen = ctx.library.create("screen");
    ctx.stage.setRoot(screen);
    Clip* txt = screen->child("score_txt");
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(txt->text, "0");
    EXPECT_EQ(screen->art().size(), 0u);
    screen->gotoAndStop(2);
    ASSERT_EQ(screen->art().size(), 1u);
    EXPECT_EQ(screen->art()[0]->fill, 0xff0000ffu);
}

TEST(Library, LoadsTheGamesOwnAssetsCleanly) {
    test::Harness h;
    h.loadAssets();
    // Classes belong to higher layers; here only the files themselves are checked.
    for (auto& f : h.ctx.library.validate())
        if (f.find("unknown class") == std::string::npos) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace esc
