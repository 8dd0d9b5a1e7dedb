// The game in a real window: SDL events turned into the stage's pointer, key
// and focus input, the loop's clock following real time, and redraws only when
// the picture changed. Between events and due timers the loop sleeps.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "platform/context.h"
#include "front_end.h"
#include "renderer.h"
#include "sdl_services.h"

namespace esc::sdl {

class Window final : public GameWindow {
public:
    Window(Context& ctx, RenderPaths paths, WindowOptions opt);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool open(std::string& error) override;
    SdlLifecycle& lifecycle() override { return *lifecycle_; }

    // Runs the game at real speed until it asks to quit, `ms` of time has passed
    // (if given; the clock then stands exactly ms further on) or until() is true.
    void run(std::optional<double> ms = std::nullopt, const std::function<bool()>& until = {}) override;
    bool quitRequested() const override { return lifecycle_ && lifecycle_->quitAsked; }
    // Wakes a sleeping run() from any thread (new script input arrived).
    static void wake();

    // How many times the stage was drawn (for the idle measurements).
    uint64_t redraws() const override { return redraws_; }
    std::string rendererName() const override;
    // The pointer shows a hand over a button-mode clip that would take the press.
    bool handCursor() const { return hand_; }

private:
    void handle(const SDL_Event& e);
    void pointer(int kind, Point stagePoint);
    void setActive(bool active);
    void updateCursor(Point stagePoint);
    void redrawIfChanged();
    Point toStage(int windowX, int windowY);
    // The window's size as the display server has it right now.
    void realSize(int& w, int& h) const;
    // After a full-screen request: if no window manager carried it out, the
    // window stays as it was while SDL believes it covers the screen. Waits a
    // moment for the request to take; if it does not, the window becomes a
    // plain one of its real size, so drawing and the pointer agree with it.
    void settleFullScreen();

    Context& ctx_;
    RenderPaths paths_;
    WindowOptions opt_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SdlLifecycle> lifecycle_;
    std::optional<SDL_FingerID> finger_;  // the first finger down drives the pointer
    bool active_ = true;
    bool hand_ = false;
    SDL_Cursor* handCursor_ = nullptr;
    SDL_Cursor* arrowCursor_ = nullptr;
    bool dirty_ = true;
    uint64_t lastSignature_ = 0;
    uint64_t redraws_ = 0;
};

}  // namespace esc::sdl
