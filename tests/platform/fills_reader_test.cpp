// Gradients and shadows in asset files: read into the shape whole, or refused
// with the place and the reason, like every other field.
#include <string>

#include <gtest/gtest.h>

#include "platform/context.h"

namespace esc {
namespace {

// A symbol "a" whose one art shape carries the given fields.
std::string withShape(const std::string& fields) {
    return R"({"symbols": {"a": {"art": [{"type": "rect", "w": 100, "h": 50, )" + fields + "}]}}}";
}

TEST(Fills, GradientsAndShadowsComeThrough) {
    Context ctx;
    auto faults = ctx.library.loadText(R"({"symbols": {"a": {"art": [
        {"type": "rect", "w": 100, "h": 50,
         "gradient": {"type": "linear", "from": [0, 0], "to": [100, 0], "stops": [[0, "#000"], [0.25, "#ff000080"], [1, "#fff"]]},
         "shadow": {"dx": 3, "dy": -2, "blur": 12, "color": "#10203040"}},
        {"type": "ellipse", "w": 80, "h": 40, "gradient": {"type": "radial", "centre": [40, 20], "radius": [40, 20],
                                                           "stops": [[0, "#fff"], [1, "#ffffff00"]]}},
        {"type": "polygon", "points": [[0,0],[9,0],[0,9]], "gradient": {"type": "radial", "centre": [0, 0], "radius": 9,
                                                                         "stops": [[0, "#fff"], [1, "#000"]]}, "shadow": {}}]}}})",
                                       "a.json");
    ASSERT_TRUE(faults.empty()) << faults[0];
    const Symbol* a = ctx.library.find("a");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->art.size(), 3u);

    const Shape& lin = a->art[0].shape;
    ASSERT_TRUE(lin.gradient && lin.shadow);
    EXPECT_TRUE(lin.hasFill);
    EXPECT_EQ(lin.gradient->kind, Gradient::Kind::Linear);
    ASSERT_EQ(lin.gradient->stops.size(), 3u);
    EXPECT_EQ(lin.gradient->stops[1].color, 0xff000080u);
    EXPECT_EQ(lin.gradient->stops[1].at, 0.25);
    EXPECT_EQ(lin.shadow->dx, 3);
    EXPECT_EQ(lin.shadow->dy, -2);
    EXPECT_EQ(lin.shadow->blur, 12);
    EXPECT_EQ(lin.shadow->color, 0x10203040u);
    // Colours along it: the stops themselves, halfway between two, and the end
    // colours held before and past the ends.
    struct Along { double x; Color want; };
    for (Along c : {Along{-50, 0x000000ffu}, Along{0, 0x000000ffu}, Along{12.5, 0x800000c0u}, Along{25, 0xff000080u},
                    Along{62.5, 0xff8080c0u}, Along{100, 0xffffffffu}, Along{400, 0xffffffffu}})
        EXPECT_EQ(lin.gradient->colorAt(Point{c.x, 33}), c.want) << "at x " << c.x;

    const Shape& rad = a->art[1].shape;
    ASSERT_TRUE(rad.gradient);
    EXPECT_FALSE(rad.shadow);
    EXPECT_EQ(rad.gradient->kind, Gradient::Kind::Radial);
    EXPECT_EQ(rad.gradient->rx, 40);
    EXPECT_EQ(rad.gradient->ry, 20);
    // The radii make an ellipse of equal position: the rim is 1 on both axes.
    EXPECT_DOUBLE_EQ(rad.gradient->position({80, 20}), 1);
    EXPECT_DOUBLE_EQ(rad.gradient->position({40, 0}), 1);
    EXPECT_DOUBLE_EQ(rad.gradient->position({60, 20}), 0.5);

    const Shape& poly = a->art[2].shape;
    ASSERT_TRUE(poly.gradient && poly.shadow);
    EXPECT_EQ(poly.gradient->rx, 9);
    EXPECT_EQ(poly.gradient->ry, 9);
    ShadowStyle defaults;
    EXPECT_EQ(poly.shadow->blur, defaults.blur);
    EXPECT_EQ(poly.shadow->color, defaults.color);
}

TEST(Fills, BrokenGradientsAndShadowsAreRefusedWithTheirPlace) {
    const std::string lin = R"("type": "linear", "from": [0, 0], "to": [100, 0], )";
    const std::string two = R"("stops": [[0, "#000"], [1, "#fff"]])";
    struct Case { const char* what; std::string text; const char* message; };
    const Case cases[] = {
        {"fill and gradient both", withShape(R"("fill": "#fff", "gradient": {)" + lin + two + "}"),
         "a.json: symbols.a.art[0]: 'fill' and 'gradient' both given (one of the two)"},
        {"unknown kind", withShape(R"("gradient": {"type": "conic", )" + two + "}"),
         "a.json: symbols.a.art[0].gradient.type: expected linear or radial, not 'conic'"},
        {"no kind", withShape(R"("gradient": {)" + two + "}"), "a.json: symbols.a.art[0].gradient: missing field 'type'"},
        {"not an object", withShape(R"("gradient": "#fff")"), "a.json: symbols.a.art[0].gradient: expected an object"},
        {"one stop", withShape(R"("gradient": {)" + lin + R"("stops": [[0, "#000"]]})"),
         "a.json: symbols.a.art[0].gradient.stops: expected a list of 2 to 4 stops"},
        {"five stops",
         withShape(R"("gradient": {)" + lin + R"("stops": [[0, "#000"], [0.2, "#000"], [0.4, "#000"], [0.6, "#000"], [1, "#000"]]})"),
         "a.json: symbols.a.art[0].gradient.stops: expected a list of 2 to 4 stops"},
        {"no stops", withShape(R"("gradient": {"type": "linear", "from": [0, 0], "to": [1, 0]})"),
         "a.json: symbols.a.art[0].gradient: missing field 'stops'"},
        {"stops backwards", withShape(R"("gradient": {)" + lin + R"("stops": [[0.6, "#000"], [0.2, "#fff"]]})"),
         "a.json: symbols.a.art[0].gradient.stops[1]: stops run backwards (0.2 after 0.6)"},
        {"stop past the end", withShape(R"("gradient": {)" + lin + R"("stops": [[0, "#000"], [1.5, "#fff"]]})"),
         "a.json: symbols.a.art[0].gradient.stops[1]: expected a position from 0 to 1, not 1.5"},
        {"stop without a colour", withShape(R"("gradient": {)" + lin + R"("stops": [[0, "#000"], [1, "none"]]})"),
         "a.json: symbols.a.art[0].gradient.stops[1]: a stop needs a colour, not 'none'"},
        {"stop with a bad colour", withShape(R"("gradient": {)" + lin + R"("stops": [[0, "#000"], [1, "white"]]})"),
         "a.json: symbols.a.art[0].gradient.stops[1].color: bad colour 'white'"},
        {"stop not a pair", withShape(R"("gradient": {)" + lin + R"("stops": [[0, "#000"], 1]})"),
         "a.json: symbols.a.art[0].gradient.stops[1]: expected [position, \"#colour\"]"},
        {"linear without an end", withShape(R"("gradient": {"type": "linear", "from": [0, 0], )" + two + "}"),
         "a.json: symbols.a.art[0].gradient: missing field 'to'"},
        {"linear of no length", withShape(R"("gradient": {"type": "linear", "from": [5, 5], "to": [5, 5], )" + two + "}"),
         "a.json: symbols.a.art[0].gradient.to: must differ from 'from'"},
        {"linear end far off", withShape(R"("gradient": {"type": "linear", "from": [0, 0], "to": [1e9, 0], )" + two + "}"),
         "a.json: symbols.a.art[0].gradient.to: expected coordinates from -100000 to 100000"},
        {"radial's field on a linear", withShape(R"("gradient": {)" + lin + R"("radius": 4, )" + two + "}"),
         "a.json: symbols.a.art[0].gradient: unknown field 'radius'"},
        {"radial of no size", withShape(R"("gradient": {"type": "radial", "centre": [0, 0], "radius": [5, 0], )" + two + "}"),
         "a.json: symbols.a.art[0].gradient.radius: expected a radius above 0"},
        {"radial without a radius", withShape(R"("gradient": {"type": "radial", "centre": [0, 0], )" + two + "}"),
         "a.json: symbols.a.art[0].gradient: missing field 'radius'"},
        {"radial radius out of range", withShape(R"("gradient": {"type": "radial", "centre": [0, 0], "radius": 1e300, )" + two + "}"),
         "a.json: symbols.a.art[0].gradient.radius: expected a number from 0 to 100000, not 1e+300"},
        {"shadow blur too wide", withShape(R"("shadow": {"blur": 500})"),
         "a.json: symbols.a.art[0].shadow.blur: expected a number from 0 to 64, not 500"},
        {"shadow far off", withShape(R"("shadow": {"dx": -4000})"),
         "a.json: symbols.a.art[0].shadow.dx: expected a number from -1000 to 1000, not -4000"},
        {"shadow without a colour", withShape(R"("shadow": {"color": "none"})"),
         "a.json: symbols.a.art[0].shadow.color: a shadow needs a colour, not 'none'"},
        {"shadow's misspelt field", withShape(R"("shadow": {"offset": 4})"),
         "a.json: symbols.a.art[0].shadow: unknown field 'offset'"},
        {"gradient on a line",
         R"({"symbols": {"a": {"art": [{"type": "line", "points": [[0,0],[5,5]], "gradient": {"type": "linear", "from": [0, 0], "to": [1, 0], "stops": [[0, "#000"], [1, "#fff"]]}}]}}})",
         "a.json: symbols.a.art[0].gradient: only rect, roundrect, ellipse and polygon shapes take a gradient"},
        {"shadow on a text",
         R"({"symbols": {"a": {"children": [{"shape": {"type": "text", "text": "hi", "w": 50, "shadow": {}}}]}}})",
         "a.json: symbols.a.children[0].shape.shadow: only rect, roundrect, ellipse and polygon shapes take a shadow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Context ctx;
        auto faults = ctx.library.loadText(c.text, "a.json");
        ASSERT_FALSE(faults.empty());
        EXPECT_EQ(faults[0], c.message);
        EXPECT_EQ(ctx.library.find("a"), nullptr) << "a faulty file adds nothing";
    }
}

// The shape kit's lit pieces (tools/artkit.py), as its demo corner of a room
// uses them, write only what the reader takes.
TEST(Fills, TheKitsLitPiecesLoadCleanly) {
    Context ctx;
    auto faults = ctx.library.loadFile(ESCAPE_TEST_ASSETS "/kit_demo.json", "kit_demo.json");
    ASSERT_TRUE(faults.empty()) << faults[0];
    const Symbol* demo = ctx.library.find("kit_demo_root");
    ASSERT_NE(demo, nullptr);
    int gradients = 0, shadows = 0;
    for (const ArtItem& a : demo->art) {
        gradients += a.shape.gradient.has_value();
        shadows += a.shape.shadow.has_value();
    }
    EXPECT_GT(gradients, 0);
    EXPECT_GT(shadows, 0);
}

}  // namespace
}  // namespace esc
