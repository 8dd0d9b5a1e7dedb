// Offscreen rendering (see offscreen.h).
#include "offscreen.h"

#include <SDL_image.h>

namespace esc::sdl {

Offscreen::Offscreen(RenderPaths paths, int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) return;
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) return;
    renderer_ = std::make_unique<Renderer>(sdl_, std::move(paths));
}

Offscreen::~Offscreen() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::render(const Stage& stage) {
    if (!renderer_) return;
    renderer_->drawStage(stage);
    SDL_RenderPresent(sdl_);
}

bool Offscreen::savePng(const Stage& stage, const std::string& file, std::string& error) {
    if (!renderer_) { error = std::string("no software renderer: ") + SDL_GetError(); return false; }
    render(stage);
    if (IMG_SavePNG(surface_, file.c_str()) != 0) { error = IMG_GetError(); return false; }
    return true;
}

}  // namespace esc::sdl
