// The back key on every screen and overlay: where the screen shows its own way
// back, the key takes it; only where there is none does it ask to leave.
#include "shell/shell_game.h"
#include "shell/shell_layers.h"

namespace esc::test {
namespace {

// What one press of the back key must have done.
enum class Then {
    AsksToLeave,       // the exit dialog shows, the screen stays
    DialogFades,       // the exit dialog's No: it fades and parks
    ToTitle,           // the level select's home button
    PanelCloses,       // the options panel's close: the clock runs again
    RoomGoesBack,      // the room's own way back (the stand-in's close-up)
    PromptCloses,      // the rating prompt, as "Ask Me Later"
    AdvertCloses,      // a placeholder interstitial
};

struct Case {
    const char* where;
    std::function<void(ShellGame&)> go;
    Then then;
};

std::string sceneOf(ShellGame& g) {
    const std::string* l = g.room() ? g.room()->currentLabel() : nullptr;
    return l ? *l : "";
}

void toLevel(ShellGame& g) {
    g.boot();
    g.toLevelSelect();
    g.startLevel(1);
}

TEST(BackKey, TakesTheWayBackEachScreenShows) {
    const std::vector<Case> cases = {
        {"preloader", [](ShellGame& g) { g.ctx.stage.setRoot(g.ctx.library.create("Mainclass")); }, Then::AsksToLeave},
        {"title", [](ShellGame& g) { g.boot(); }, Then::AsksToLeave},
        {"level select", [](ShellGame& g) { g.boot(); g.toLevelSelect(); }, Then::ToTitle},
        {"level select, mid-slide", [](ShellGame& g) { g.boot(); g.toLevelSelect(); g.tap("prevlevel"); g.advance(300); },
         Then::ToTitle},
        {"room's main scene", toLevel, Then::AsksToLeave},
        {"room's close-up", [](ShellGame& g) { toLevel(g); g.tap("room.hit1"); }, Then::RoomGoesBack},
        {"options panel", [](ShellGame& g) { toLevel(g); g.openOptions(); }, Then::PanelCloses},
        {"options panel over a close-up", [](ShellGame& g) { toLevel(g); g.tap("room.hit1"); g.openOptions(); },
         Then::PanelCloses},
        {"level still loading", [](ShellGame& g) { g.boot(); g.toLevelSelect(); g.startLevel(6); }, Then::AsksToLeave},
        {"level complete", [](ShellGame& g) { g.boot(); g.toLevelSelect(); g.playLevel(1, 5); }, Then::AsksToLeave},
        {"final screen", [](ShellGame& g) { g.boot(); g.root().gotoAndStop(7); g.tap("rate_dialog.later_btn"); },
         Then::AsksToLeave},
        {"exit dialog", [](ShellGame& g) { g.boot(); g.ctx.stage.keyDown(Key::Back); }, Then::DialogFades},
        {"exit dialog over the options panel",
         [](ShellGame& g) { toLevel(g); g.openOptions(); g.main().showExitDialog(); }, Then::DialogFades},
        {"rating prompt", [](ShellGame& g) { g.boot(); g.tap("Rate_mc"); }, Then::PromptCloses},
        {"rating prompt on the final screen", [](ShellGame& g) { g.boot(); g.root().gotoAndStop(7); },
         Then::PromptCloses},
        {"advert over the options panel", [](ShellGame& g) { toLevel(g); g.openOptions(); }, Then::AdvertCloses},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ShellGame g;
        // Placeholders only where the advert is the point: otherwise nothing covers the panel.
        ShellLayers layers(g.ctx, /*placeholders=*/c.then == Then::AdvertCloses);
        c.go(g);
        const int frame = g.root().currentFrame();
        const std::string scene = sceneOf(g);
        const bool panelWasOpen = g.shown("stopPanel") && g.root().currentFrame() == 5;

        EXPECT_TRUE(g.ctx.stage.keyDown(Key::Back)) << "the system never closes the game itself";
        g.advance(800);  // every fade and slide is over
        EXPECT_FALSE(g.fakes.app.quitAsked);

        EXPECT_EQ(g.dialogShown(), c.then == Then::AsksToLeave);
        EXPECT_EQ(g.root().currentFrame(), c.then == Then::ToTitle ? 3 : frame);
        if (c.then == Then::AsksToLeave) {
            EXPECT_EQ(g.at("gamesClose_mc").y, 381);
        }
        if (c.then == Then::DialogFades) {
            EXPECT_EQ(g.root().child("gamesClose_mc")->y, 1500);
        }
        if (c.then == Then::PanelCloses) {
            EXPECT_FALSE(g.shown("stopPanel"));
            EXPECT_EQ(g.at("optionsPanel").y, -333.8);
            EXPECT_NE(g.main().tId[1], 0) << "the clock runs again";
        } else if (panelWasOpen) {
            EXPECT_TRUE(g.shown("stopPanel")) << "the panel stays open under what was closed";
        }
        // Only the room's own way back moves the room.
        if (g.room()) {
            EXPECT_EQ(sceneOf(g), c.then == Then::RoomGoesBack ? "bg1" : scene);
        }
        EXPECT_FALSE(g.shown("rate_dialog"));
        if (c.then == Then::PromptCloses) {
            EXPECT_FALSE(layers.rating.hasRated()) << "closed is not answered";
        }
        EXPECT_FALSE(g.shown("ad_interstitial"));
    }
}

// Each press takes one way back, the topmost first, until only the question is left.
TEST(BackKey, PressedAgainGoesBackOneStepAtATime) {
    ShellGame g;
    ShellLayers layers(g.ctx, /*placeholders=*/true);
    g.boot();
    g.toLevelSelect();
    g.startLevel(1);
    g.tap("room.hit1");
    g.openOptions();
    ASSERT_TRUE(g.shown("ad_interstitial"));
    auto back = [&g] {
        g.ctx.stage.keyDown(Key::Back);
        g.advance(800);
    };
    back();
    EXPECT_FALSE(g.shown("ad_interstitial"));
    EXPECT_TRUE(g.shown("stopPanel"));
    back();
    EXPECT_FALSE(g.shown("stopPanel"));
    EXPECT_EQ(sceneOf(g), "s1");
    back();
    EXPECT_EQ(sceneOf(g), "bg1");
    EXPECT_FALSE(g.dialogShown());
    back();
    EXPECT_TRUE(g.dialogShown());
    back();
    EXPECT_FALSE(g.dialogShown());
    EXPECT_EQ(g.label(), "addlevel");
}

}  // namespace
}  // namespace esc::test
