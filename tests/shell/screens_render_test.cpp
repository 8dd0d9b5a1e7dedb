// Every shell screen drawn by the software renderer: the art is there, and the
// looks the player reads the state from differ (open and locked rooms, music
// on and off). With ESCAPE_SHOTS_DIR set, each screen is also saved as a PNG.
#include <cstdlib>
#include <set>
#include <filesystem>

#include "platform/sdl/offscreen.h"
#include "shell/shell_game.h"
#include "shell/shell_layers.h"

namespace esc::test {
namespace {

// Draws the shell's screens off-screen and reads pixels back, to show that they are not blank and
// that states look different. The fixture ties one game, its layers and a renderer together;
// shot() draws the stage, saves it if asked and samples its colours. The pixel helpers read the
// surface as it was last drawn, so a change in the game needs a new render before they are used. A
// single test then walks the screens in playing order, with each step starting from the state the
// last one left.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, Rgb c) { return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")"; }
// The tolerance applies to each channel by itself: 0xe0 still matches 0xec, but not 0xed.
bool near(Rgb a, Rgb b, int tol = 12) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
constexpr Rgb kBrass{0xe0, 0xb4, 0x5a}, kLocked{0x26, 0x2d, 0x45};

class ShellScreens : public ::testing::Test {
protected:
    ShellGame g;
    // Built from the game's context, so it must stay declared after g: members are constructed in
    // order and destroyed in reverse.
    ShellLayers layers{g.ctx, /*placeholders=*/true};
    std::unique_ptr<sdl::Offscreen> off{std::make_unique<sdl::Offscreen>(
        sdl::RenderPaths{ESCAPE_SOURCE_ASSETS, {std::string(ESCAPE_SOURCE_ASSETS) + "/fonts"}})};

    void shot(const std::string& name) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(off->ok());
        off->render(g.ctx.stage);
        if (const char* dir = std::getenv("ESCAPE_SHOTS_DIR")) {
            std::filesystem::create_directories(dir);
            std::string err;
            EXPECT_TRUE(off->savePng(g.ctx.stage, std::string(dir) + "/" + name + ".png", err)) << err;
        }
        // Not blank: many colours across the stage.
        std::set<uint32_t> seen;
        // A coarse grid of 20 rows by 32 columns, 640 points in all, is enough to tell a drawn
        // screen from an empty one.
        for (int y = 5; y < 720; y += 37)
            for (int x = 5; x < 1280; x += 41) {
                Rgb c = px(x, y);
                seen.insert((uint32_t)(c.r << 16 | c.g << 8 | c.b));
            }
        EXPECT_GE(seen.size(), 4u) << name;
    }
    Rgb px(int x, int y) {
        SDL_Surface* s = off->surface();
        // The pitch counts bytes, so the row is found through a byte pointer before the cast; the
        // read needs four bytes per pixel.
        Uint32 v = ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x];
        Uint8 r, gg, b;
        SDL_GetRGB(v, s->format, &r, &gg, &b);
        return {r, gg, b};
    }
    std::vector<Rgb> pixelsOf(const std::string& path) {
        Rect r = g.at(path).screenBounds();
        std::vector<Rgb> out;
        for (int y = (int)r.top; y < (int)r.bottom; ++y)
            for (int x = (int)r.left; x < (int)r.right; ++x) out.push_back(px(x, y));
        return out;
    }
    // A point inside a clip's art near its left edge, clear of its text.
    Rgb fillOf(const std::string& path) {
        Rect r = g.at(path).screenBounds();
        return px((int)r.left + 12, (int)(r.top + r.bottom) / 2);
    }
};

TEST_F(ShellScreens, EveryScreenDraws) {
    g.ctx.stage.setRoot(g.ctx.library.create("Mainclass"));
    g.advance(2000);
    shot("1-preloader");
    g.advance(3000);
    ASSERT_EQ(g.label(), "playPage");
    shot("2-title");
    // Music on and off look different.
    std::vector<Rgb> on = pixelsOf("sound1");
    g.tap("sound1");
    off->render(g.ctx.stage);
    std::vector<Rgb> offLook = pixelsOf("sound1");
    int differ = 0;
    for (size_t i = 0; i < on.size(); ++i) differ += !near(on[i], offLook[i]);
    EXPECT_GT(differ, 100);
    g.tap("sound1");

    g.main().selectCnt = 3;
    g.toLevelSelect();
    shot("3-level-select-page2");
    EXPECT_TRUE(near(fillOf("coml.comlevel.levl1"), kBrass)) << fillOf("coml.comlevel.levl1");
    EXPECT_TRUE(near(fillOf("coml.comlevel.levl3"), kBrass));
    EXPECT_TRUE(near(fillOf("coml.comlevel.levl4"), kLocked)) << fillOf("coml.comlevel.levl4");
    g.tap("nextlevel");
    g.advance(500);
    shot("4-level-select-sliding");
    g.advance(500);
    g.tap("nextlevel");
    g.advance(1000);
    shot("5-level-select-page0");
    for (int i = 0; i < 3; ++i) {
        g.tap("prevlevel");
        g.advance(1000);
    }
    shot("6-level-select-page3");
    g.tap("nextlevel");
    g.advance(1000);

    g.main().createRoom = [](int) { return std::shared_ptr<Clip>(); };
    g.startLevel(2);
    g.advance(200);
    shot("7-level-not-loaded");  // no room: the loader says so and offers the retry
    g.openOptions();
    g.tap("ad_interstitial.ad_close");
    shot("8-options-panel");
    g.tap("optionsPanel.levelSelectBtn");

    g.main().createRoom = nullptr;
    g.main().gameScore[2] = 50000;
    g.main().lev = 2;
    g.root().gotoAndStop("escapepage");
    shot("9-level-complete");
    for (int n = 1; n <= 10; ++n) {
        g.main().timeCount[n] = 60 + (n == 10 ? 5 : 0);
        g.main().gameScore[n] = 50000000 / g.main().timeCount[n];
    }
    g.root().gotoAndStop(7);
    shot("10-final-with-rating");
    g.tap("rate_dialog.later_btn");
    shot("11-final");
    g.ctx.stage.keyDown(Key::Back);
    shot("12-exit-dialog");
}

// The best score there is (a one-second escape, seven digits) fits its room's
// tile: the text's ink keeps a margin from both edges.
TEST_F(ShellScreens, SevenDigitScoreFitsItsTile) {
    g.boot();
    g.main().gameScore[1] = kMaxScore;
    g.toLevelSelect();
    ASSERT_EQ(g.at("coml.comlevel.levl1.score_txt").text, "Score 5000000");
    off->render(g.ctx.stage);
    Rect tile = g.at("coml.comlevel.levl1").screenBounds();
    Rect line = g.at("coml.comlevel.levl1.score_txt").screenBounds();
    int inkLeft = 1 << 20, inkRight = -1;
    for (int y = (int)line.top; y < (int)line.bottom; ++y)
        for (int x = (int)tile.left; x < (int)tile.right; ++x)
            if (near(px(x, y), {0x0b, 0x0e, 0x19}, 40)) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
    ASSERT_GE(inkRight, 0) << "the score is drawn";
    EXPECT_GE(inkLeft, tile.left + 8);
    EXPECT_LE(inkRight, tile.right - 8);
}

}  // namespace
}  // namespace esc::test
