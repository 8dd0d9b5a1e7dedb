// The window front end's plugin (see front_end.h): SDL started once, then
// windows, screenshots without one and links in the browser.
#include "front_end.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "offscreen.h"
#include "sdl_services.h"
#include "window.h"

namespace esc::sdl {
namespace {

class SdlFrontEnd final : public FrontEnd {
public:
    bool init(std::string& error) override {
        if (started_) return true;
        if (SDL_Init(SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
            error = SDL_GetError();
            return false;
        }
        started_ = true;
        return true;
    }
    std::unique_ptr<GameWindow> window(Context& ctx, RenderPaths paths, WindowOptions opt) override {
        return std::make_unique<Window>(ctx, std::move(paths), std::move(opt));
    }
    std::unique_ptr<Screenshots> screenshots(RenderPaths paths) override { return std::make_unique<Offscreen>(std::move(paths)); }
    Links& links() override { return links_; }
    void wake() override { Window::wake(); }

private:
    bool started_ = false;
    SdlLinks links_;
};

}  // namespace
}  // namespace esc::sdl

extern "C" esc::sdl::FrontEnd* escape_front_end() {
    static esc::sdl::SdlFrontEnd frontEnd;
    return &frontEnd;
}
