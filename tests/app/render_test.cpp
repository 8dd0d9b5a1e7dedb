// The renderer on the software renderer: the test art drawn offscreen and
// checked at known points, and the signature the real loop redraws by.
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/sdl/offscreen.h"
#include "support/harness.h"

namespace esc::test {
namespace {

struct Rgb {
    int r, g, b;
};

std::ostream& operator<<(std::ostream& os, Rgb c) { return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")"; }

Rgb pixel(SDL_Surface* s, int x, int y) {
    Uint32 v = ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x];
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return {r, g, b};
}

bool near(Rgb a, Rgb b, int tol = 6) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

constexpr Rgb kBackground{0x33, 0x44, 0x55};

class RenderTest : public Harness, public ::testing::Test {
protected:
    void SetUp() override {
        ctx.library.assetDir = ESCAPE_TEST_ASSETS;
        for (auto& f : ctx.library.loadFile(ESCAPE_TEST_ASSETS "/front_test.json", "front_test.json")) ADD_FAILURE() << f;
        checkLibrary();
        start("front_root");
    }
    sdl::Offscreen& shot(int w = 1280, int h = 720) {
        off_ = std::make_unique<sdl::Offscreen>(
            sdl::RenderPaths{ESCAPE_TEST_ASSETS, {std::string(ESCAPE_SOURCE_ASSETS) + "/fonts"}}, w, h);
        EXPECT_TRUE(off_->ok());
        off_->render(ctx.stage);
        return *off_;
    }
    Rgb px(int x, int y) { return pixel(off_->surface(), x, y); }
    // How many pixels of a box differ from a colour.
    int differing(int x0, int y0, int w, int h, Rgb from) {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) n += !near(px(x, y), from, 20);
        return n;
    }
    std::unique_ptr<sdl::Offscreen> off_;
};

TEST_F(RenderTest, ShapesLandAtTheirPlacesInTheirColours) {
    shot();
    struct Case { const char* what; int x, y; Rgb want; };
    const Case cases[] = {
        {"background", 20, 20, kBackground},
        {"rect", 200, 175, {255, 0, 0}},
        {"ellipse centre", 500, 200, {0, 255, 0}},
        {"outside the ellipse, inside its box", 405, 105, kBackground},
        {"polygon arm", 720, 250, {0, 0, 255}},
        {"polygon's concave notch", 850, 250, kBackground},
        {"round rect inside", 1080, 350, {255, 255, 255}},
        {"round rect cut-off corner", 1002, 302, kBackground},
        {"round rect stroke", 1080, 300, {0, 0, 0}},
        {"line", 250, 400, {255, 255, 0}},
        {"image left half", 520, 450, {255, 0, 0}},
        {"image right half", 580, 450, {0, 0, 255}},
        // front_bar is 50 x 10, turned 90 degrees and doubled: x 680..700, y 500..600.
        {"rotated and scaled bar", 690, 590, {0, 255, 255}},
        {"where the bar would be unrotated", 760, 505, kBackground},
        {"hidden clip", 1220, 670, kBackground},
        {"blocker over a button", 150, 620, {0, 0, 0}},
    };
    for (auto& c : cases) EXPECT_TRUE(near(px(c.x, c.y), c.want)) << c.what << " at (" << c.x << ", " << c.y << "): " << px(c.x, c.y);
}

// Code may scale clips past any sense (a runaway tween, nested scales): the
// renderer clamps sizes and positions before it casts them, so the drawing of
// every kind of shape stays defined (the sanitizer build checks the casts).
TEST_F(RenderTest, RunawayScalesAndPositionsDrawWithoutOverflow) {
    const char* names[] = {"box", "disc", "ell", "rounded", "stripe", "label", "tile", "glowy", "spin"};
    struct Kept { double x, y, scaleX, scaleY; };
    std::map<std::string, Kept> kept;
    for (const char* name : names) {
        Clip& c = at(name);
        kept[name] = {c.x, c.y, c.scaleX, c.scaleY};
    }
    at("glowy").glow = Glow{};
    for (double big : {1e30, 1e300, -1e300, 1e-300}) {
        SCOPED_TRACE(big);
        for (const char* name : names) {
            Clip& c = at(name);
            c.scaleX = c.scaleY = big;
            c.x = c.y = big;
        }
        shot();
        // Back to their places, the same renderer draws them as before.
        for (const char* name : names) {
            Clip& c = at(name);
            c.x = kept[name].x, c.y = kept[name].y, c.scaleX = kept[name].scaleX, c.scaleY = kept[name].scaleY;
        }
        shot();
        EXPECT_TRUE(near(px(200, 175), {255, 0, 0}));
    }
}

TEST_F(RenderTest, AlphaMultipliesDownTheTree) {
    // White at 0.5 inside a parent at 0.5 over the background: a quarter of the way to white.
    shot();
    Rgb want{0x33 + (255 - 0x33) / 4, 0x44 + (255 - 0x44) / 4, 0x55 + (255 - 0x55) / 4};
    EXPECT_TRUE(near(px(940, 540), want)) << px(940, 540);
}

TEST_F(RenderTest, EdgesAreSmoothed) {
    // Along a row crossing the disc's curved edge some pixels lie between green and the background.
    shot();
    int between = 0;
    for (int y = 110; y < 190; ++y)
        for (int x = 400; x < 460; ++x) {
            Rgb p = px(x, y);
            if (!near(p, kBackground, 3) && !near(p, {0, 255, 0}, 3)) ++between;
        }
    EXPECT_GT(between, 20);
}

// A translucent fill is laid once on every pixel it covers. The software
// rasteriser snaps corners to its grid, and a long thin triangle can turn over
// when snapped and cover its neighbours' pixels again: a fan from one corner of
// a wide flat shape (a drop shadow) left a line of dark dots along its lower edge.
TEST_F(RenderTest, TranslucentFillsCoverEachPixelOnce) {
    loadAssetText(R"({ "symbols": { "shadows": {
      "art": [ { "type": "rect", "x": 0, "y": 0, "w": 1280, "h": 720, "fill": "#ffffff" } ],
      "children": [
        { "name": "chest", "shape": { "type": "ellipse", "x": 10, "y": 330, "w": 500, "h": 30, "fill": "#00000040" }, "x": 300, "y": -300 },
        { "name": "cup", "shape": { "type": "ellipse", "x": 20, "y": 400, "w": 340, "h": 40, "fill": "#00000040" }, "x": 378, "y": -20, "scale": 0.3 },
        { "name": "urn", "shape": { "type": "ellipse", "x": 20, "y": 380, "w": 480, "h": 40, "fill": "#00000040" }, "x": 290.4, "y": -250.3, "scale": 1.1 },
        { "name": "floor", "shape": { "type": "ellipse", "x": 0, "y": 0, "w": 260, "h": 40, "fill": "#00000040" }, "x": 770, "y": 290 },
        { "name": "band", "shape": { "type": "roundrect", "x": 0, "y": 0, "w": 600, "h": 24, "radius": 12, "fill": "#00000040" }, "x": 100.5, "y": 400.25 },
        { "name": "sliver", "shape": { "type": "polygon", "points": [[0, 10], [300, 0], [700, 6], [1000, 20], [300, 26]], "fill": "#00000040" }, "x": 100.3, "y": 500.6 }
      ] } } })", "shadows.json");
    start("shadows");
    shot();
    // One layer of black at a quarter over white is 191; the rim only fades it
    // lighter. Each case: the box around the shape, and a row through its inside.
    const int once = 255 - 0x40;
    struct Case { const char* what; int x, y, w, h, row, from, to; };
    const Case cases[] = {
        {"the chest's shadow", 300, 20, 540, 50, 45, 320, 800},
        {"a cup's shadow at a third of its size", 380, 95, 120, 25, 106, 390, 480},
        {"the urn's shadow, scaled and off the grid", 300, 160, 560, 60, 189, 320, 832},
        {"a flat ellipse", 760, 280, 280, 60, 310, 780, 1020},
        {"a thin rounded band", 90, 390, 620, 45, 412, 102, 699},
        {"a thin convex polygon", 90, 490, 1020, 45, 515, 230, 960},
    };
    for (auto& c : cases) {
        int darker = 0, missed = 0;
        for (int y = c.y; y < c.y + c.h; ++y)
            for (int x = c.x; x < c.x + c.w; ++x) darker += px(x, y).g < once - 4;
        for (int x = c.from; x <= c.to; ++x) missed += px(x, c.row).g > once + 4;
        EXPECT_EQ(darker, 0) << c.what << ": pixels covered more than once";
        EXPECT_EQ(missed, 0) << c.what << ": pixels inside left uncovered";
    }
}

TEST_F(RenderTest, TextShowsTheClipsText) {
    shot();
    int hello = differing(100, 480, 300, 70, kBackground);
    EXPECT_GT(hello, 200) << "the label draws its text";
    at("label").text = "";
    shot();
    EXPECT_EQ(differing(100, 480, 300, 70, kBackground), 0) << "an empty text draws nothing";
    at("label").text = "Hello, a longer line";
    shot();
    EXPECT_GT(differing(100, 480, 400, 70, kBackground), hello) << "a longer text covers more";
}

TEST_F(RenderTest, GlowIsASoftHaloOfItsColour) {
    shot();
    EXPECT_TRUE(near(px(995, 150), kBackground));
    at("glowy").glow = Glow{0xffff00, 1, 10, 10, 2, 1};
    shot();
    Rgb close = px(997, 150), further = px(989, 150), box = px(1050, 150);
    EXPECT_GT(close.r, kBackground.r + 60) << "yellow next to the box: " << close;
    EXPECT_GT(close.g, kBackground.g + 60) << close;
    EXPECT_LT(further.r, close.r) << "fading out: " << further << " vs " << close;
    EXPECT_TRUE(near(box, {0x80, 0x80, 0x80})) << "the box itself draws over its halo: " << box;
}

TEST_F(RenderTest, HeldButtonLooksPressedUntilReleased) {
    shot();
    Rgb up = px(1100, 505);
    ctx.stage.pointerDown({1100, 550});
    ASSERT_EQ(ctx.stage.heldButton(), &at("front_btn"));
    shot();
    Rgb down = px(1100, 505);
    EXPECT_LT(down.r, up.r - 30) << "darker while held: " << down << " vs " << up;
    EXPECT_TRUE(near(px(1100, 500), kBackground)) << "and a little lower";
    ctx.stage.pointerUp({1100, 550});
    shot();
    EXPECT_TRUE(near(px(1100, 505), up));
}

TEST_F(RenderTest, StageStretchesToAnyOutputWithoutKeepingItsShape) {
    // 1600 x 800: x by 1.25, y by 10/9, from the top-left corner.
    shot(1600, 800);
    EXPECT_TRUE(near(px(250, 194), {255, 0, 0})) << "rect";
    EXPECT_TRUE(near(px(1599, 799), kBackground)) << "the stage reaches the far corner";
    EXPECT_TRUE(near(px(624, 222), {0, 255, 0})) << "ellipse centre";
    EXPECT_TRUE(near(px(112, 150), kBackground)) << "left of the rect";
}

TEST_F(RenderTest, ShotIsAPngOfTheStage) {
    shot();
    auto file = std::filesystem::temp_directory_path() / ("front_shot_" + std::to_string(::getpid()) + ".png");
    std::string err;
    ASSERT_TRUE(off_->savePng(ctx.stage, file.string(), err)) << err;
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(rgb->w, 1280);
    EXPECT_EQ(rgb->h, 720);
    EXPECT_TRUE(near(pixel(rgb, 200, 175), {255, 0, 0}));
    EXPECT_TRUE(near(pixel(rgb, 500, 200), {0, 255, 0}));
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(png);
    std::filesystem::remove(file);
}

TEST_F(RenderTest, SignatureChangesWithWhatIsShownOnly) {
    uint64_t before = sdl::treeSignature(ctx.stage);
    EXPECT_EQ(sdl::treeSignature(ctx.stage), before) << "a still scene";
    struct Case { const char* what; std::function<void()> change; bool shows; };
    const Case cases[] = {
        {"a clip moves", [&] { at("box").x += 1; }, true},
        {"a clip fades", [&] { at("box").alpha = 0.9; }, true},
        {"a text changes", [&] { at("label").text = "Bye"; }, true},
        {"a glow appears", [&] { at("glowy").glow = Glow{}; }, true},
        {"a clip hides", [&] { at("disc").visible = false; }, true},
        {"a clip changes frame", [&] { at("panel").gotoAndStop(2); }, true},
        {"code recolours a shape child", [&] { at("box").ownShape()->fill = 0x00ff00ff; }, true},
        {"a hidden clip moves", [&] { findPath(root(), "secret", {}, false).clips.at(0)->x += 5; }, false},
    };
    for (auto& c : cases) {
        uint64_t was = sdl::treeSignature(ctx.stage);
        c.change();
        EXPECT_EQ(sdl::treeSignature(ctx.stage) != was, c.shows) << c.what;
    }
    uint64_t was = sdl::treeSignature(ctx.stage);
    ctx.stage.pointerDown({1100, 550});
    EXPECT_NE(sdl::treeSignature(ctx.stage), was) << "a button is held";
}

// The renderer keeps a picture of what stood still since the last frame and
// draws only what comes after it over it. Whatever changes, before the
// picture's end, at it or after it, each frame must match what a fresh
// renderer (which draws everything) draws, pixel for pixel; and a steady
// animation must leave the still part to the picture.
TEST_F(RenderTest, KeptPictureFollowsEveryChange) {
    const sdl::RenderPaths paths{ESCAPE_TEST_ASSETS, {std::string(ESCAPE_SOURCE_ASSETS) + "/fonts"}};
    auto differingFromFresh = [&](sdl::Offscreen& kept) {
        sdl::Offscreen fresh(paths);
        fresh.render(ctx.stage);
        SDL_Surface *a = kept.surface(), *b = fresh.surface();
        int n = 0;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x) n += pixel(a, x, y).r != pixel(b, x, y).r || pixel(a, x, y).g != pixel(b, x, y).g ||
                                                 pixel(a, x, y).b != pixel(b, x, y).b;
        return n;
    };
    Clip& twin = *findPath(root(), "twin").clips.at(0);
    Clip& disc = at("disc");
    double heldAlpha = 0;
    struct Case { const char* what; std::function<void()> change; };
    // Each over a clip of the root and over a clip inside another (whose own
    // art and glow belong to the picture when the picture ends at it).
    for (const char* name : {"panel", "ghost.inner"}) {
        SCOPED_TRACE(name);
        Clip* it = &at(name);
        const Case cases[] = {
            {"nothing changes", [] {}},
            {"it moves", [&] { it->x += 30; }},
            {"it moves again: what lies before it stands still", [&] { it->x -= 20; }},
            {"and again", [&] { it->y += 10; }},
            {"a clip before it moves", [&] { at("box").x += 7; }},
            {"code recolours a shape", [&] { at("box").ownShape()->fill = 0x00ff00ff; }},
            {"a text changes", [&] { at("label").text = "Bye"; }},
            {"a clip hides or shows", [&] { disc.visible = !disc.visible; }},
            {"a button is held", [&] { ctx.stage.pointerDown({1100, 550}); }},
            {"and released", [&] { ctx.stage.pointerUp({1100, 550}); }},
            {"a clip after it moves", [&] { twin.y += 30; }},
            {"and again", [&] { twin.y -= 10; }},
            // With the picture ending past it, a button with no pressed frame of
            // its own: only its pressed look changes.
            {"a plain button is held", [&] {
                 at("glowy").buttonMode = true;
                 at("glowy").on(PointerEvent::Press, "test", [](Clip&) {});
                 ctx.stage.pointerDown({1050, 150});
             }},
            {"and let go", [&] { ctx.stage.pointerUp({1050, 150}); }},
            {"it moves while the clip after it still does", [&] { it->x += 5; twin.y += 5; }},
            {"the panel changes frame", [&] { at("panel").gotoAndStop(at("panel").currentFrame() == 3 ? 1 : 3); }},
            {"it fades out", [&] { it->alpha = 0; }},
            {"it fades back", [&] { it->alpha = 1; }},
            {"it hides", [&] { it->visible = false; }},
            {"a clip before it moves while it is hidden", [&] { at("box").y += 9; }},
            {"it shows again", [&] { it->visible = true; }},
            {"the clip holding it glows", [&] { it->parent()->glow = Glow{}; }},
            // Far enough to widen the halo, which the picture must not hold.
            {"it moves in the glow", [&] { it->x += 200, it->y -= 150; }},
            {"and back", [&] { it->x -= 200, it->y += 150; }},
            {"and out again", [&] { it->x += 200, it->y -= 150; }},
            {"and back again", [&] { it->x -= 200, it->y += 150; }},
            {"and the glow ends", [&] { it->parent()->glow.reset(); }},
            {"the clip holding it fades out", [&] { std::swap(it->parent()->alpha, heldAlpha); }},
            {"it moves unseen", [&] { it->x += 3; }},
            {"and the clip holding it fades back", [&] { std::swap(it->parent()->alpha, heldAlpha); }},
        };
        sdl::Offscreen kept(paths);
        ASSERT_TRUE(kept.ok());
        kept.render(ctx.stage);
        for (auto& c : cases) {
            c.change();
            kept.render(ctx.stage);
            EXPECT_EQ(differingFromFresh(kept), 0) << c.what;
        }
        // A steady animation: from its second frame on, all before it is kept,
        // also when the picture last ended before it (at the first clip).
        at("box").x += 1;
        kept.render(ctx.stage);
        const size_t early = kept.renderer().keptClips();
        for (int i = 0; i < 3; ++i) {
            it->x += 1;
            kept.render(ctx.stage);
        }
        EXPECT_GT(kept.renderer().keptClips(), early) << "the picture moved on to the animated clip";
        EXPECT_EQ(differingFromFresh(kept), 0) << "the animation";
        kept.renderer().forgetStill();  // the picture lost, as after a device reset
        it->x += 1;
        kept.render(ctx.stage);
        EXPECT_EQ(differingFromFresh(kept), 0) << "after the picture was lost";
    }
}

}  // namespace
}  // namespace esc::test
