// Gradient fills and soft shadows on the software renderer: each against its
// reference picture, their colours at known points, the shadow baked once, and
// the cutting that lays gradients as per-vertex colours for a GPU.
#include <SDL_image.h>

#include <cmath>

#include "fill_references.h"
#include "platform/sdl/gradient.h"
#include "platform/sdl/offscreen.h"
#include "support/harness.h"

namespace esc::test::fills {
namespace {

struct Rgb {
    int r, g, b;
};
std::ostream& operator<<(std::ostream& os, Rgb c) { return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")"; }
bool near(Rgb a, Rgb b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
Rgb rgb(Color c) { return {red(c), green(c), blue(c)}; }
// Straight mixing of two colours, worked out here rather than by the code under test.
Rgb mix(Rgb a, Rgb b, double k) {
    return {(int)std::lround(a.r + (b.r - a.r) * k), (int)std::lround(a.g + (b.g - a.g) * k), (int)std::lround(a.b + (b.b - a.b) * k)};
}

constexpr Rgb kBackdrop{0xd8, 0xd0, 0xc0};

class FillsRenderTest : public Harness, public ::testing::Test {
protected:
    void SetUp() override {
        ctx.library.assetDir = ESCAPE_TEST_ASSETS;
        for (auto& f : ctx.library.loadFile(ESCAPE_TEST_ASSETS "/fills_test.json", "fills_test.json")) ADD_FAILURE() << f;
        checkLibrary();
        start("fills_root");
        off_ = std::make_unique<sdl::Offscreen>(sdl::RenderPaths{ESCAPE_TEST_ASSETS, {}});
        ASSERT_TRUE(off_->ok());
    }
    void shot() { off_->render(ctx.stage); }
    Rgb px(int x, int y) {
        Uint32 v = argbAt(off_->surface(), x, y);
        return {(int)(v >> 16) & 0xff, (int)(v >> 8) & 0xff, (int)v & 0xff};
    }
    std::unique_ptr<sdl::Offscreen> off_;
};

TEST_F(FillsRenderTest, EachFillAndTheShadowMatchTheirPictures) {
    shot();
    for (const FillCell& c : kFillCells) EXPECT_EQ(compareFillCell(off_->surface(), c, ESCAPE_TEST_ASSETS "/fills"), "");
}

TEST_F(FillsRenderTest, GradientColoursLandWhereTheyShould) {
    shot();
    const Rgb dark = rgb(0x203060ff), amber = rgb(0xe0a040ff), white{255, 255, 255};
    const Rgb core{255, 255, 255}, mid = rgb(0x60a0e0ff), rim = rgb(0x102040ff);
    // A pixel's colour is the gradient's at its centre.
    auto along = [](double from, double length, int px) { return (px + 0.5 - from) / length; };
    struct Case { const char* what; int x, y; Rgb want; };
    const Case cases[] = {
        // The plank: x 50..170, dark to amber to white from left to right, the same down the plank.
        {"plank, left end", 50, 110, mix(dark, amber, along(50, 120, 50) * 2)},
        {"plank, a quarter along", 80, 75, mix(dark, amber, along(50, 120, 80) * 2)},
        {"plank, its middle stop", 110, 145, mix(dark, amber, along(50, 120, 110) * 2)},
        {"plank, three quarters", 140, 110, mix(amber, white, along(50, 120, 140) * 2 - 1)},
        {"plank, right end", 169, 110, mix(amber, white, along(50, 120, 169) * 2 - 1)},
        // Turned a quarter round, the same plank's gradient runs down the screen.
        {"turned plank, top", 290, 52, mix(dark, amber, along(50, 120, 52) * 2)},
        {"turned plank, its middle stop", 260, 110, mix(dark, amber, along(50, 120, 110) * 2)},
        {"turned plank, bottom", 290, 168, mix(amber, white, along(50, 120, 168) * 2 - 1)},
        // The bulb: white at (455, 95), blue at 45 units out, dark at 75.
        {"bulb's highlight", 455, 95, core},
        {"bulb at the blue stop", 410 + 45 + 45, 95, mix(core, mid, 1)},
        {"bulb between highlight and blue", 455, 95 + 22, mix(core, mid, (22.5 / 75) / 0.6)},
        {"bulb near its rim", 410 + 118, 110, mix(mid, rim, (std::hypot(528.5 - 455, 110.5 - 95) / 75 - 0.6) / 0.4)},
        // The vignette is clear to half its radius.
        {"vignette's clear middle", 830, 110, rgb(0xf0f0f0ff)},
        {"vignette, clear to half way", 830 + 45, 110, rgb(0xf0f0f0ff)},
    };
    for (const Case& c : cases) EXPECT_TRUE(near(px(c.x, c.y), c.want, 5)) << c.what << " at (" << c.x << ", " << c.y << "): " << px(c.x, c.y) << ", not " << c.want;

    // Darker outwards, and darkest in the corners, which lie furthest out.
    EXPECT_LT(px(762, 110).r, px(830 + 60, 110).r) << "vignette, edge beside the clear middle";
    EXPECT_LT(px(762, 42).r, px(762, 110).r) << "vignette, corner beside the middle of an edge";
    EXPECT_LT(px(762, 42).r, 0x60) << "vignette's corner";

    // A translucent gradient over a concave outline covers every pixel once:
    // its colour along a row changes smoothly, without a pixel laid twice.
    for (int y : {60, 80, 130, 160}) {
        int xEnd = y < 90 ? 1065 : 985;
        for (int x = 955; x < xEnd; ++x) {
            double t = ((x + 0.5 - 950) + (y + 0.5 - 50)) / 240;
            Rgb want = mix(mix(kBackdrop, {0, 255, 0}, 128 / 255.0), mix(kBackdrop, {0, 0, 255}, 128 / 255.0), t);
            ASSERT_TRUE(near(px(x, y), want, 5)) << "notch at (" << x << ", " << y << "): " << px(x, y) << ", not " << want;
        }
    }
    EXPECT_TRUE(near(px(1030, 130), kBackdrop, 0)) << "the notch's cut-out corner stays bare";
}

TEST_F(FillsRenderTest, TheShadowFallsSoftlyBelowAndBesideItsShape) {
    shot();
    // The tile: x 580..660, y 60..140; its shadow 8 to the right and 10 down, blurred over 10.
    EXPECT_TRUE(near(px(620, 100), rgb(0xc04030ff), 2)) << "the tile is drawn over its shadow: " << px(620, 100);
    Rgb close = px(663, 110), further = px(670, 110), beyond = px(685, 110);
    EXPECT_LT(close.r, kBackdrop.r - 30) << "dark beside the tile: " << close;
    EXPECT_GT(further.r, close.r) << "fading out: " << further << " after " << close;
    EXPECT_TRUE(near(beyond, kBackdrop, 2)) << "gone past the blur: " << beyond;
    EXPECT_LT(px(620, 143).r, kBackdrop.r - 30) << "dark below the tile";
    EXPECT_TRUE(near(px(574, 100), kBackdrop, 3)) << "offset away from the left side: " << px(574, 100);
    EXPECT_TRUE(near(px(620, 52), kBackdrop, 3)) << "and from the top: " << px(620, 52);
    // The shadow keeps its hue: black at 0x90 laid over the backdrop, never tinted.
    EXPECT_NEAR(close.r * 1.0 / kBackdrop.r, close.b * 1.0 / kBackdrop.b, 0.03) << close;
}

TEST_F(FillsRenderTest, AShadowIsBakedOnceForEveryClipOfItsSymbol) {
    shot();
    EXPECT_EQ(off_->renderer().shadowBakes(), 1u) << "two tiles of one symbol share one baked shadow";
    Rgb first = px(663, 110);
    at("shadow").y += 300;
    at("shadow2").rotation = 30;
    for (int frame = 0; frame < 3; ++frame) shot();
    EXPECT_EQ(off_->renderer().shadowBakes(), 1u) << "moved and turned, drawn again, never baked again";
    EXPECT_TRUE(near(px(663, 410), first, 2)) << "the shadow moves with its shape: " << px(663, 410);
    // A shape child's shadow belongs to its clip: code that reshapes it gets a new one.
    loadAssetText(R"({"symbols": {"lone": {"children": [{"name": "slab",
        "shape": {"type": "rect", "w": 60, "h": 20, "fill": "#000", "shadow": {"dy": 6, "blur": 4}}, "x": 100, "y": 400}]}}})",
                  "lone.json");
    root().addChild(ctx.library.create("lone"));
    shot();
    EXPECT_EQ(off_->renderer().shadowBakes(), 2u);
    Shape* slab = at("lone.slab").ownShape();
    ASSERT_NE(slab, nullptr);
    slab->w = 200;
    shot();
    EXPECT_EQ(off_->renderer().shadowBakes(), 3u);
    EXPECT_LT(px(250, 425).r, kBackdrop.r - 20) << "the widened slab's shadow reaches its new end: " << px(250, 425);
}

// Art lying wholly off the stage is left out of a frame, but never art that
// reaches onto it: by its edge, by its stroke alone, by its shadow alone,
// mirrored into view, or as a line or polygon poking in from beyond an edge.
TEST_F(FillsRenderTest, ArtReachingOntoTheStageFromBeyondItIsDrawn) {
    loadAssetText(R"({"symbols": {"edges": {"children": [
        {"name": "back", "shape": {"type": "rect", "w": 1280, "h": 720, "fill": "#d8d0c0"}},
        {"name": "edge", "shape": {"type": "rect", "x": -100, "y": 100, "w": 104, "h": 40, "fill": "#ff0000"}},
        {"name": "stroke", "shape": {"type": "rect", "x": -100, "y": 200, "w": 99, "h": 40, "fill": "none",
                                     "stroke": "#ff0000", "strokeWidth": 8}},
        {"name": "shadow", "shape": {"type": "rect", "x": -60, "y": 300, "w": 50, "h": 40, "fill": "#ff0000",
                                     "shadow": {"dx": 20, "dy": 0, "blur": 2, "color": "#000000ff"}}},
        {"name": "mirrored", "shape": {"type": "rect", "x": 10, "y": 400, "w": 60, "h": 40, "fill": "#ff0000"},
         "x": 40, "scaleX": -1},
        {"name": "line", "shape": {"type": "line", "points": [[-50, 500], [3, 500]], "stroke": "#ff0000", "strokeWidth": 8}},
        {"name": "poly", "shape": {"type": "polygon", "points": [[1276, 600], [1400, 600], [1400, 640], [1276, 640]],
                                   "fill": "#ff0000"}},
        {"name": "gone", "shape": {"type": "rect", "x": -300, "y": 650, "w": 200, "h": 40, "fill": "#ff0000"}}]}}})",
                  "edges.json");
    start("edges");
    shot();
    auto redAt = [&](int x, int y) { Rgb c = px(x, y); return c.r > 200 && c.g < 80 && c.b < 80; };
    EXPECT_TRUE(redAt(1, 120)) << "a box by its last units: " << px(1, 120);
    EXPECT_TRUE(redAt(1, 220)) << "a box by its stroke: " << px(1, 220);
    EXPECT_LT(px(2, 320).r, 60) << "a box by its shadow: " << px(2, 320);
    EXPECT_TRUE(redAt(10, 420)) << "a mirrored box: " << px(10, 420);
    EXPECT_TRUE(redAt(1, 500)) << "a line: " << px(1, 500);
    EXPECT_TRUE(redAt(1278, 620)) << "a polygon from the right: " << px(1278, 620);
    EXPECT_TRUE(near(px(1, 670), kBackdrop, 2)) << "wholly off the stage: " << px(1, 670);
}

// Art with a great many large shadowed shapes (a module may hold 2000 shapes
// in a symbol) keeps the shadows that fit in a bounded budget of textures and
// draws the rest without theirs; the shapes themselves all draw.
TEST_F(FillsRenderTest, ManyLargeShadowsStayWithinTheirBudget) {
    std::string art = R"({"symbols": {"crowd": {"art": [)";
    for (int i = 0; i < 300; ++i)
        art += std::string(i ? "," : "") + R"({"type": "rect", "x": )" + std::to_string(i) +
               R"(, "y": 0, "w": 1200, "h": 700, "fill": "#30a060", "shadow": {"blur": 64}})";
    art += "]}}}";
    loadAssetText(art, "crowd.json");
    start("crowd");
    shot();
    EXPECT_GT(off_->renderer().shadowTexels(), 0u);
    EXPECT_LE(off_->renderer().shadowTexels(), sdl::ShadowCache::kTexelBudget);
    EXPECT_TRUE(near(px(1000, 600), {0x30, 0xa0, 0x60}, 2)) << px(1000, 600);
}

// Code may scale clips past any sense: gradients and shadows keep every cast
// defined (the sanitizer build checks them) and draw as before once it stops.
TEST_F(FillsRenderTest, RunawayScalesDrawWithoutOverflow) {
    const char* names[] = {"linear", "turned", "radial", "shadow", "vignette", "notch"};
    for (double big : {1e30, 1e300, -1e300, 1e-300}) {
        SCOPED_TRACE(big);
        std::vector<Clip> kept;
        for (const char* name : names) {
            Clip& c = at(name);
            c.scaleX = c.scaleY = big;
        }
        shot();
        for (const char* name : names) at(name).scaleX = at(name).scaleY = 1;
        shot();
        EXPECT_EQ(compareFillCell(off_->surface(), kFillCells[0], ESCAPE_TEST_ASSETS "/fills"), "");
    }
}

// Where a GPU draws the fill (no pixel rows), each triangle is cut into
// pieces laid with per-vertex colours. The pieces must cover the triangle
// exactly once, and the colour the rasteriser mixes inside each piece must be
// the gradient's: exactly for a linear one, closely for a radial one.
TEST(FillPieces, PiecesTileTheTriangleAndCarryTheGradient) {
    Gradient linear;
    linear.kind = Gradient::Kind::Linear;
    linear.from = {0, 0};
    linear.to = {100, 0};
    linear.stops = {{0, 0x000000ff}, {0.3, 0xff0000ff}, {0.7, 0x00ff00ff}, {1, 0xffffffff}};
    Gradient radial;
    radial.kind = Gradient::Kind::Radial;
    radial.centre = {50, 50};
    radial.rx = 60;
    radial.ry = 40;
    radial.stops = {{0, 0xffffffff}, {0.5, 0x2060a0ff}, {1, 0x000000ff}};
    // maxPieces: how many pieces a linear gradient's stops make at most (0: not counted).
    struct Case { const char* what; const Gradient* g; Matrix m; Point a, b, c; int tolerance; size_t maxPieces; };
    const Case cases[] = {
        {"linear across every stop", &linear, {}, {-20, 0}, {120, 10}, {40, 90}, 1, 12},
        {"linear between two stops", &linear, {}, {35, 0}, {65, 10}, {50, 90}, 1, 1},
        {"linear, shape turned and doubled", &linear, Matrix::transform(300, 200, 2, 2, 35), {0, 0}, {100, 0}, {100, 80}, 1, 12},
        {"radial round its centre", &radial, {}, {0, 0}, {110, 20}, {40, 100}, 6, 0},
        {"radial, shape mirrored", &radial, Matrix::transform(600, 100, -1, 1, 0), {10, 10}, {90, 30}, {50, 95}, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdl::Paint paint{{}, c.g, c.m.inverse(), 1, 1};
        Point a = c.m.apply(c.a), b = c.m.apply(c.b), cc = c.m.apply(c.c);
        std::vector<SDL_Vertex> verts;
        std::vector<int> idx;
        sdl::paintTriangle(paint, a, b, cc, verts, idx);
        ASSERT_EQ(idx.size() % 3, 0u);
        if (c.maxPieces) {
            EXPECT_LE(idx.size() / 3, c.maxPieces) << "cut only at the stops";
        }
        auto area = [](Point p, Point q, Point r) { return std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2; };
        double whole = area(a, b, cc), covered = 0;
        int worst = 0;
        for (size_t i = 0; i < idx.size(); i += 3) {
            const SDL_Vertex* v[3] = {&verts[idx[i]], &verts[idx[i + 1]], &verts[idx[i + 2]]};
            Point p[3];
            for (int k = 0; k < 3; ++k) p[k] = {v[k]->position.x, v[k]->position.y};
            covered += area(p[0], p[1], p[2]);
            // Inside the piece, at a few weights, the rasteriser's mix of the
            // corner colours against the gradient's own colour there.
            for (auto [u, w] : {std::pair{1 / 3.0, 1 / 3.0}, std::pair{0.6, 0.2}, std::pair{0.1, 0.8}}) {
                double z = 1 - u - w;
                Point q{p[0].x * u + p[1].x * w + p[2].x * z, p[0].y * u + p[1].y * w + p[2].y * z};
                SDL_Color want = paint.at(q);
                auto lerp = [&](Uint8 SDL_Color::*ch) { return v[0]->color.*ch * u + v[1]->color.*ch * w + v[2]->color.*ch * z; };
                for (auto ch : {&SDL_Color::r, &SDL_Color::g, &SDL_Color::b})
                    worst = std::max(worst, (int)std::lround(std::abs(lerp(ch) - want.*ch)));
            }
        }
        EXPECT_NEAR(covered, whole, whole * 1e-4) << "the pieces cover the triangle, once";
        EXPECT_LE(worst, c.tolerance) << "colour inside a piece against the gradient's";
    }
}

// Over a convex outline that holds its centre a radial gradient is laid as
// wedges from the centre: they cover the outline once, carry the gradient's
// colours closely, and stay few; with the centre outside, nothing is laid
// and the caller cuts triangles instead.
TEST(FillPieces, RadialWedgesCoverTheOutlineFromTheCentre) {
    Gradient g;
    g.kind = Gradient::Kind::Radial;
    g.centre = {40, 30};
    g.rx = 50;
    g.ry = 30;
    g.stops = {{0, 0xffffffff}, {0.4, 0xe0a040ff}, {1, 0x203060ff}};
    const std::vector<Point> box = {{0, 0}, {120, 0}, {120, 70}, {0, 70}};
    for (const Matrix& m : {Matrix{}, Matrix::transform(500, 300, 1.5, -1.5, 20)}) {
        sdl::Paint paint{{}, &g, m.inverse(), 1, 1};
        std::vector<Point> outline;
        for (Point p : box) outline.push_back(m.apply(p));
        std::vector<SDL_Vertex> verts;
        std::vector<int> idx;
        ASSERT_TRUE(sdl::radialFan(paint, outline, verts, idx));
        EXPECT_LT(idx.size() / 3, 200u) << "a few wedges, each cut at the stops";
        double covered = 0, whole = 120 * 70 * std::abs(m.a * m.d - m.b * m.c);
        int worst = 0;
        for (size_t i = 0; i < idx.size(); i += 3) {
            const SDL_Vertex* v[3] = {&verts[idx[i]], &verts[idx[i + 1]], &verts[idx[i + 2]]};
            auto P = [&](int k) { return Point{v[k]->position.x, v[k]->position.y}; };
            covered += std::abs((P(1).x - P(0).x) * (P(2).y - P(0).y) - (P(1).y - P(0).y) * (P(2).x - P(0).x)) / 2;
            Point q{(P(0).x + P(1).x + P(2).x) / 3, (P(0).y + P(1).y + P(2).y) / 3};
            SDL_Color want = paint.at(q);
            for (auto ch : {&SDL_Color::r, &SDL_Color::g, &SDL_Color::b}) {
                double mixed = (v[0]->color.*ch + v[1]->color.*ch + v[2]->color.*ch) / 3.0;
                worst = std::max(worst, (int)std::lround(std::abs(mixed - want.*ch)));
            }
        }
        EXPECT_NEAR(covered, whole, whole * 1e-4);
        EXPECT_LE(worst, 6);
    }
    g.centre = {200, 30};
    sdl::Paint outside{{}, &g, Matrix{}, 1, 1};
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    EXPECT_FALSE(sdl::radialFan(outside, box, verts, idx));
    EXPECT_TRUE(verts.empty() && idx.empty());
}

}  // namespace
}  // namespace esc::test::fills
