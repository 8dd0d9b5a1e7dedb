// The real platform services on SDL2 that go with the window: links in the
// browser and the app around the game (quit, keep-awake, full screen). The
// sound has a plugin of its own (sound.h).
#pragma once

#include <functional>
#include <string>

#include <SDL.h>

#include "platform/services.h"

namespace esc::sdl {

class SdlLinks : public Links {
public:
    bool open(const std::string& url) override;
};

class SdlLifecycle : public Lifecycle {
public:
    // A windowed run (desktop work) ignores requests for full screen.
    SdlLifecycle(SDL_Window* w, bool windowed) : window_(w), windowed_(windowed) {}
    void quit() override { quitAsked = true; }
    void keepAwake() override { SDL_DisableScreenSaver(); }
    void alignTopLeft() override { topLeft = true; }      // the stage is always drawn from the top-left corner
    void stretchToScreen() override { stretched = true; } // and always stretched over the whole window
    void fullScreen() override;
    void toggleFullScreen();
    bool quitAsked = false, topLeft = false, stretched = false;
    // Run after every request for full screen (the window checks that it took).
    std::function<void()> afterFullScreenRequest;

private:
    SDL_Window* window_;
    bool windowed_;
};

}  // namespace esc::sdl
