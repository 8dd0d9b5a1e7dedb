// The real window's input and loop on SDL's dummy video driver: SDL events,
// pushed as the system would send them, must reach the stage as presses in
// stage units, the back key, focus changes and quitting; and the loop must
// redraw only when the picture changed.
#include "platform/sdl/window.h"
#include "support/harness.h"

namespace esc::test {
namespace {

class WindowTest : public Harness, public ::testing::Test {
protected:
    void SetUp() override {
        for (auto& f : ctx.library.loadFile(ESCAPE_TEST_ASSETS "/front_test.json", "front_test.json")) ADD_FAILURE() << f;
        start("front_root");
        window = std::make_unique<sdl::Window>(ctx, sdl::RenderPaths{ESCAPE_TEST_ASSETS, {ESCAPE_SOURCE_ASSETS "/fonts"}},
                                               sdl::WindowOptions{true, 1600, 800, false, "escape-test"});
        std::string err;
        ASSERT_TRUE(window->open(err)) << err;
        ctx.services.app = &window->lifecycle();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        for (const char* b : {"front_btn", "box"}) {
            at(b).on(PointerEvent::Press, "log", [this, b](Clip&) { log.push_back(std::string(b) + " press"); });
            at(b).on(PointerEvent::Click, "log", [this, b](Clip&) { log.push_back(std::string(b) + " click"); });
        }
    }
    void TearDown() override { window.reset(); }

    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    void motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        push(e);
    }
    void key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        push(e);
    }
    void windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        push(e);
    }
    void pump(double ms = 5) { window->run(ms); }

    std::unique_ptr<sdl::Window> window;
    std::vector<std::string> log;
};

TEST_F(WindowTest, MouseArrivesInStageUnitsOfTheStretchedStage) {
    // 1600 x 800: stage x = window x / 1.25, stage y = window y * 0.9.
    mouse(SDL_MOUSEBUTTONDOWN, 1375, 611);
    mouse(SDL_MOUSEBUTTONUP, 1375, 611);
    pump();
    EXPECT_EQ(log, (std::vector<std::string>{"front_btn press", "front_btn click"}));
    EXPECT_NEAR(ctx.stage.pointer().x, 1100, 0.5);
    EXPECT_NEAR(ctx.stage.pointer().y, 550, 0.5);
    log.clear();
    mouse(SDL_MOUSEBUTTONDOWN, 250, 194);  // stage (200, 175): the red box
    mouse(SDL_MOUSEBUTTONUP, 250, 194);
    // Mouse events that SDL makes up from touches are not presses of their own.
    mouse(SDL_MOUSEBUTTONDOWN, 1375, 611, SDL_TOUCH_MOUSEID);
    pump();
    EXPECT_EQ(log, (std::vector<std::string>{"box press", "box click"}));
}

TEST_F(WindowTest, PointerShowsAHandOverButtonsThatWouldTakeThePress) {
    struct Case { const char* where; int x, y; bool hand; };
    const Case cases[] = {
        {"front_btn", 1375, 611, true},
        {"its caption, inside the button", 1375, 590, true},
        {"the red box", 250, 194, false},
        {"under_btn, beneath the blocker", 190, 700, false},
        {"under_btn, clear of the blocker", 350, 750, true},
    };
    for (auto& c : cases) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = c.x;
        e.motion.y = c.y;
        push(e);
        pump();
        EXPECT_EQ(window->handCursor(), c.hand) << c.where;
    }
}

TEST_F(WindowTest, OnlyTheFirstFingerDrivesThePointer) {
    finger(SDL_FINGERDOWN, 7, 200 / 1280.f, 175 / 720.f);   // on the box
    finger(SDL_FINGERDOWN, 8, 1100 / 1280.f, 550 / 720.f);  // a second finger on the button
    finger(SDL_FINGERUP, 8, 1100 / 1280.f, 550 / 720.f);
    finger(SDL_FINGERUP, 7, 200 / 1280.f, 175 / 720.f);
    pump();
    EXPECT_EQ(log, (std::vector<std::string>{"box press", "box click"}));
    // While a finger is down the mouse does not interfere.
    log.clear();
    finger(SDL_FINGERDOWN, 9, 200 / 1280.f, 175 / 720.f);
    mouse(SDL_MOUSEBUTTONDOWN, 1375, 611);
    finger(SDL_FINGERUP, 9, 200 / 1280.f, 175 / 720.f);
    pump();
    EXPECT_EQ(log, (std::vector<std::string>{"box press", "box click"}));
}

TEST_F(WindowTest, MouseAndFirstFingerMotionMoveThePointerInStageUnits) {
    // The box takes each press and so every move of its drag, wherever it goes.
    std::vector<Point> moves;
    at("box").on(PointerEvent::Move, "log", [&](Clip&) { moves.push_back(ctx.stage.pointer()); });
    mouse(SDL_MOUSEBUTTONDOWN, 250, 194);  // stage (200, 175)
    motion(1375, 611);                     // stage (1100, 550), off the box
    mouse(SDL_MOUSEBUTTONUP, 1375, 611);
    finger(SDL_FINGERDOWN, 7, 200 / 1280.f, 175 / 720.f);
    finger(SDL_FINGERMOTION, 8, 900 / 1280.f, 300 / 720.f);  // another finger moves nothing
    motion(800, 400);                                         // nor does the mouse meanwhile
    finger(SDL_FINGERMOTION, 7, 640 / 1280.f, 360 / 720.f);
    finger(SDL_FINGERUP, 7, 640 / 1280.f, 360 / 720.f);
    pump();
    const Point want[] = {{200, 175}, {1100, 550}, {200, 175}, {640, 360}};
    ASSERT_EQ(moves.size(), std::size(want));
    for (size_t i = 0; i < moves.size(); ++i) {
        EXPECT_NEAR(moves[i].x, want[i].x, 0.5) << "move " << i;
        EXPECT_NEAR(moves[i].y, want[i].y, 0.5) << "move " << i;
    }
}

TEST_F(WindowTest, BackKeyAndEscapeGoToTheGameWhichMayKeepThem) {
    int backs = 0;
    auto owner = std::make_shared<int>(0);
    ctx.stage.addKeyListener(owner, [&](KeyEvent& e) {
        if (e.key == Key::Back) { ++backs; e.preventDefault(); }
    });
    key(SDLK_AC_BACK);
    key(SDLK_ESCAPE);
    key(SDLK_a);
    pump();
    EXPECT_EQ(backs, 2);
    EXPECT_FALSE(window->quitRequested());
    owner.reset();
    key(SDLK_ESCAPE);  // nobody keeps it: the app closes, as the system's back key does
    pump();
    EXPECT_TRUE(window->quitRequested());
}

TEST_F(WindowTest, FocusChangesReachTheGameOnceEach) {
    std::vector<bool> seen;
    ctx.stage.addActivationListener("t", [&](bool on) { seen.push_back(on); });
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;  // a phone reports the same loss again
    push(bg);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    pump();
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(WindowTest, CloseButtonAsksTheGameToQuit) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    window->run(5000);  // returns at once when quitting
    EXPECT_TRUE(window->quitRequested());
    EXPECT_LT(ctx.loop.now(), 1000);
}

TEST_F(WindowTest, RedrawsOnlyWhenThePictureChanges) {
    pump(200);
    uint64_t first = window->redraws();
    EXPECT_EQ(first, 1u) << "a still scene is drawn once";
    pump(200);
    EXPECT_EQ(window->redraws(), first);
    at("box").x += 10;
    pump(20);
    EXPECT_EQ(window->redraws(), first + 1);
    // A half-second tween redraws on its frame ticks (30 a second), then stops.
    auto box = at("box").shared_from_this();
    ctx.loop.tween(box, {.x = 400.0}, 0.5);
    pump(700);
    uint64_t afterTween = window->redraws();
    EXPECT_GE(afterTween, first + 10);
    EXPECT_LE(afterTween, first + 20);
    pump(300);
    EXPECT_EQ(window->redraws(), afterTween);
    EXPECT_DOUBLE_EQ(at("box").x, 400);
}

}  // namespace
}  // namespace esc::test
