// The stage rendered without a window, by SDL's software renderer into a
// 1280 x 720 surface: the same picture on every run, saved as PNG.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/stage.h"
#include "front_end.h"
#include "renderer.h"

namespace esc::sdl {

class Offscreen final : public Screenshots {
public:
    explicit Offscreen(RenderPaths paths, int width = (int)Stage::kWidth, int height = (int)Stage::kHeight);
    ~Offscreen() override;
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    // Draws the stage into the surface.
    void render(const Stage& stage);
    // Renders and writes a PNG; false with a message when it could not.
    bool savePng(const Stage& stage, const std::string& file, std::string& error) override;
    SDL_Surface* surface() const { return surface_; }
    Renderer& renderer() { return *renderer_; }
    SDL_Renderer* sdlRenderer() const { return sdl_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace esc::sdl
