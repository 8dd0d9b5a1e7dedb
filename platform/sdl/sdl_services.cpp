// The real platform services (see sdl_services.h).
#include "sdl_services.h"

#include <cstdio>

namespace esc::sdl {

bool SdlLinks::open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    std::fprintf(stderr, "escape: cannot open %s: %s\n", url.c_str(), SDL_GetError());
    return false;
}

void SdlLifecycle::fullScreen() {
    if (windowed_ || !window_) return;
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (afterFullScreenRequest) afterFullScreenRequest();
}

void SdlLifecycle::toggleFullScreen() {
    if (!window_) return;
    // The desktop full-screen flag contains the plain full-screen bit, so this mask is non-zero in
    // either mode. Unlike fullScreen(), the toggle works in a windowed run too.
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!full && afterFullScreenRequest) afterFullScreenRequest();
}

}  // namespace esc::sdl
