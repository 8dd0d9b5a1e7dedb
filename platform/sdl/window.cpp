// The real window and loop (see window.h).
#include "window.h"

#include <SDL_syswm.h>
#ifdef ESC_HAVE_X11
#include <X11/Xlib.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace esc::sdl {

namespace {
// The type is registered on the first call and kept in the static, so open(), wake() and later
// calls all share one event number.
Uint32 wakeEvent() {
    static Uint32 type = SDL_RegisterEvents(1);
    return type;
}
enum { Down, Move, Up };
}  // namespace

Window::Window(Context& ctx, RenderPaths paths, WindowOptions opt) : ctx_(ctx), paths_(std::move(paths)), opt_(std::move(opt)) {}

// Goes in reverse order of creation: renderer_ draws through sdl_, and sdl_ draws into window_, so
// each is released before what it depends on. The null checks cover an open() that failed halfway
// or was never called.
Window::~Window() {
    if (handCursor_) SDL_FreeCursor(handCursor_);
    if (arrowCursor_) SDL_FreeCursor(arrowCursor_);
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
}

std::string Window::rendererName() const {
    SDL_RendererInfo info{};
    if (!sdl_ || SDL_GetRendererInfo(sdl_, &info) != 0) return "none";
    return info.name;
}

// The event carries no data and handle() lets it fall through to default. Its arrival alone ends
// the wait in run(), which then goes round and looks at the loop's timers again.
void Window::wake() {
    SDL_Event e{};
    e.type = wakeEvent();
    SDL_PushEvent(&e);
}

// On failure the reason is left in error and whatever was already created stays for the
// destructor. sdl_ is then still null, which makes run() return at once.
bool Window::open(std::string& error) {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // the game decides what back does
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");        // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) { error = SDL_GetError(); return false; }
    // With no display SDL falls back to a driver that shows nothing: the game
    // would run unseen until killed. Only a driver asked for by name may do that.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) && !(asked && *asked)) {
        error = "no display could be opened (is DISPLAY set?); `escape --headless --script FILE` plays without one";
        return false;
    }
    // With high density allowed, the renderer's output can have more pixels than the window has
    // units, so sizes for drawing come from the renderer and not from the window.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!opt_.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(opt_.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, opt_.width, opt_.height, flags);
    if (!window_) { error = SDL_GetError(); return false; }
    // Frames are presented only when something changed, so waiting for the
    // display's refresh costs nothing on a still scene and stops tearing in motion.
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The second try drops the demand for acceleration and vsync and takes any driver that works;
    // the last one asks for software by name.
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, 0);
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) { error = SDL_GetError(); return false; }
    renderer_ = std::make_unique<Renderer>(sdl_, paths_);
    lifecycle_ = std::make_unique<SdlLifecycle>(window_, opt_.windowed);
    lifecycle_->afterFullScreenRequest = [this] { settleFullScreen(); };
    SDL_DisableScreenSaver();
    wakeEvent();
    // The window was created full screen without going through lifecycle_, so its callback has not
    // run and the check is made here.
    if (!opt_.windowed) settleFullScreen();
    return true;
}

// SDL's own figure can be the size it asked for. On X11 the server is asked for the size the
// window really has; elsewhere SDL's figure stands.
void Window::realSize(int& w, int& h) const {
    SDL_GetWindowSize(window_, &w, &h);
#ifdef ESC_HAVE_X11
    SDL_SysWMinfo info;
    // SDL refuses to fill in the struct unless the caller's version is set first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
        XWindowAttributes a;
        if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a)) {
            w = a.width;
            h = a.height;
        }
    }
#endif
}

// Blocks for up to about 600 ms, comparing SDL's size with the real one every 20 ms, since a
// window manager answers late. Where realSize() has only SDL's figure the two agree on the first
// pass. Pumping only gathers events; they stay queued for run().
void Window::settleFullScreen() {
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) return;
    const Uint64 giveUpAt = SDL_GetTicks64() + 600;
    int w = 0, h = 0, rw = 0, rh = 0;
    for (;;) {
        SDL_PumpEvents();
        SDL_GetWindowSize(window_, &w, &h);
        realSize(rw, rh);
        if (rw == w && rh == h) return;  // it took
        if (SDL_GetTicks64() >= giveUpAt) break;
        SDL_Delay(20);
    }
    std::fprintf(stderr, "escape: full screen did not take (no window manager?): playing in a %dx%d window\n", rw, rh);
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, rw, rh);
    // No resize event follows (the window never changed), so the renderer's
    // viewport is told by hand.
    SDL_RenderSetScale(sdl_, 1, 1);
    SDL_RenderSetViewport(sdl_, nullptr);
    dirty_ = true;
}

// With an output twice the stage's width the horizontal scale is 2, so output pixel 100 becomes
// stage x 50. SDL's conversion also allows for window units that differ from output pixels.
Point Window::toStage(int wx, int wy) {
    // The stage fills the window in both directions; the renderer's scale maps it.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    SDL_RenderSetScale(sdl_, w / (float)Stage::kWidth, h / (float)Stage::kHeight);
    float lx = 0, ly = 0;
    SDL_RenderWindowToLogical(sdl_, wx, wy, &lx, &ly);
    return {lx, ly};
}

void Window::pointer(int kind, Point p) {
    if (opt_.logInput && kind != Move) {
        // The hit is looked up before the stage gets the event, because the game's response may
        // move or hide the clip.
        Clip* hit = ctx_.stage.hitTest(p);
        std::printf("%s %.1f %.1f %s\n", kind == Down ? "press" : "release", p.x, p.y, hit ? hit->path().c_str() : "-");
        std::fflush(stdout);
    }
    switch (kind) {
    case Down: ctx_.stage.pointerDown(p); break;
    case Move: ctx_.stage.pointerMove(p); break;
    default: ctx_.stage.pointerUp(p); break;
    }
    updateCursor(p);
}

void Window::updateCursor(Point p) {
    bool hand = false;
    // The clip hit may be a plain part inside a button, so its ancestors are searched as well.
    for (Clip* c = ctx_.stage.hitTest(p); c && !hand; c = c->parent()) hand = c->buttonMode;
    if (hand == hand_) return;
    hand_ = hand;
    if (!handCursor_) handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (!arrowCursor_) arrowCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (SDL_Cursor* c = hand ? handCursor_ : arrowCursor_) SDL_SetCursor(c);
}

void Window::setActive(bool active) {
    if (active == active_) return;  // a focus change and an app switch may both report it
    active_ = active;
    ctx_.stage.focusChanged(active);
}

void Window::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        lifecycle_->quit();
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A mouse is ignored while a finger is down, so the stage follows one pointer at a time.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) break;
        pointer(e.type == SDL_MOUSEBUTTONDOWN ? Down : Up, toStage(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) break;
        pointer(Move, toStage(e.motion.x, e.motion.y));
        break;
    case SDL_FINGERDOWN:
        if (finger_) break;  // only the first finger plays
        finger_ = e.tfinger.fingerId;
        // SDL gives touches as fractions of the window, so 0.5 is the middle of the stage and
        // toStage() is not needed.
        pointer(Down, {e.tfinger.x * Stage::kWidth, e.tfinger.y * Stage::kHeight});
        break;
    case SDL_FINGERMOTION:
        // An empty finger_ equals no id, so movement without an accepted press is dropped.
        if (finger_ == e.tfinger.fingerId) pointer(Move, {e.tfinger.x * Stage::kWidth, e.tfinger.y * Stage::kHeight});
        break;
    case SDL_FINGERUP:
        if (finger_ != e.tfinger.fingerId) break;
        finger_.reset();
        pointer(Up, {e.tfinger.x * Stage::kWidth, e.tfinger.y * Stage::kHeight});
        break;
    case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_AC_BACK || e.key.keysym.sym == SDLK_ESCAPE) {
            // Unless the game suppresses it, the back key closes the app.
            if (!ctx_.stage.keyDown(Key::Back)) lifecycle_->quit();
        } else if (e.key.keysym.sym == SDLK_F11) {
            lifecycle_->toggleFullScreen();
        } else {
            ctx_.stage.keyDown(Key::Other);
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
    case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
            // The window needs a new picture though the stage, and so its signature, may be
            // unchanged.
            dirty_ = true;
            break;
        default: break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        renderer_->forgetStill();
        dirty_ = true;
        break;
    default: break;
    }
}

void Window::redrawIfChanged() {
    uint64_t sig = treeSignature(ctx_.stage);
    if (!dirty_ && sig == lastSignature_) return;
    renderer_->drawStage(ctx_.stage);
    SDL_RenderPresent(sdl_);
    lastSignature_ = sig;
    dirty_ = false;
    ++redraws_;
}

// Loop time follows the real clock from where the loop stood at entry. Each round runs what is
// due, handles waiting events, redraws if needed, tests for the end, then sleeps. Without ms it
// runs until a quit or until() says so.
void Window::run(std::optional<double> ms, const std::function<bool()>& until) {
    if (!sdl_) return;
    EventLoop& loop = ctx_.loop;
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t realStart = SDL_GetPerformanceCounter();
    const int64_t loopStart = loop.nowUs();
    const std::optional<int64_t> endUs = ms ? std::optional<int64_t>(loopStart + (int64_t)std::llround(*ms * 1000)) : std::nullopt;
    auto realNow = [&] {
        int64_t t = loopStart + (int64_t)((SDL_GetPerformanceCounter() - realStart) * 1000000 / freq);
        // Held at the end time, so a late wake-up never runs the loop past the span asked for.
        return endUs ? std::min(t, *endUs) : t;
    };
    auto handleNow = [&](const SDL_Event& e) {
        loop.runUntilUs(realNow());  // what fell due before the input runs first
        handle(e);
        loop.runUntilUs(loop.nowUs());  // and what the input set off for "now" runs before the next event
    };
    SDL_Event e;
    for (;;) {
        loop.runUntilUs(realNow());
        while (SDL_PollEvent(&e)) handleNow(e);
        redrawIfChanged();
        // Tested after the redraw, so the last state reached is on screen when run() returns.
        if (quitRequested() || (until && until())) return;
        int64_t now = realNow();
        if (endUs && now >= *endUs) return;
        // Sleep until the next timer, tween step or frame tick, or an event.
        std::optional<int64_t> wakeAt = loop.nextDueUs();
        if (endUs) wakeAt = wakeAt ? std::min(*wakeAt, *endUs) : *endUs;
        bool got;
        if (!wakeAt) got = SDL_WaitEvent(&e);
        else got = SDL_WaitEventTimeout(&e, (int)std::clamp<int64_t>((*wakeAt - now + 999) / 1000, 0, 1000000));
        if (got) handleNow(e);
    }
}

}  // namespace esc::sdl
