// The SDL front end as the program sees it: a plugin (escape_window.so) that the
// program opens only when it first needs a window or a screenshot, so that a
// scripted run never maps SDL and its many libraries. Nothing here includes SDL;
// the program and the plugin share these classes (same compiler, same build)
// and the plugin's one C factory below.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/context.h"
#include "platform/services.h"
#include "platform/stage.h"

namespace esc::sdl {

// Where the renderer looks for its files: images under assets, fonts (DejaVuSans.ttf,
// DejaVuSans-Bold.ttf) in the first font folder that has them.
struct RenderPaths {
    std::string assetDir;
    std::vector<std::string> fontDirs;
};

struct WindowOptions {
    bool windowed = false;      // desktop work: a plain window instead of full screen
    int width = 1280, height = 720;
    bool logInput = false;      // print every press and release in stage units
    std::string title = "escape";
};

// The game in a real window (window.h has the whole story).
class GameWindow {
public:
    virtual ~GameWindow() = default;
    virtual bool open(std::string& error) = 0;
    virtual Lifecycle& lifecycle() = 0;
    // Runs the game at real speed until it asks to quit, `ms` of time has passed
    // (if given; the clock then stands exactly ms further on) or until() is true.
    virtual void run(std::optional<double> ms = std::nullopt, const std::function<bool()>& until = {}) = 0;
    virtual bool quitRequested() const = 0;
    // How many times the stage was drawn (for the idle measurements).
    virtual uint64_t redraws() const = 0;
    virtual std::string rendererName() const = 0;
};

// The stage drawn without a window and saved as PNG.
class Screenshots {
public:
    virtual ~Screenshots() = default;
    // Renders and writes a PNG; false with a message when it could not.
    virtual bool savePng(const Stage& stage, const std::string& file, std::string& error) = 0;
};

// What the plugin offers. It lives as long as the process: the plugin is never
// closed, because SDL keeps threads and handlers of its own.
class FrontEnd {
public:
    // SDL's events, images and fonts; windows and sound start on their own.
    virtual bool init(std::string& error) = 0;
    virtual std::unique_ptr<GameWindow> window(Context& ctx, RenderPaths paths, WindowOptions opt) = 0;
    virtual std::unique_ptr<Screenshots> screenshots(RenderPaths paths) = 0;
    virtual Links& links() = 0;
    // Wakes a sleeping GameWindow::run() from any thread (new script input arrived).
    virtual void wake() = 0;

protected:
    ~FrontEnd() = default;
};

}  // namespace esc::sdl

// The plugin's factory: the one front end of the process, not yet started.
extern "C" esc::sdl::FrontEnd* escape_front_end();
