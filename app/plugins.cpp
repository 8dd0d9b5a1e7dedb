// Opening the program's plugins (see plugins.h).
#include "app/plugins.h"

#include <dlfcn.h>

#include <filesystem>
#include <vector>

#include "platform/folders.h"

namespace esc {

namespace {

// Where a plugin may lie, in the order looked at.
std::vector<std::string> candidates(const char* file) {
    std::vector<std::string> out;
    std::string dir = programDir();
    if (!dir.empty()) {
        out.push_back(dir + file);
#ifdef ESCAPE_PLUGIN_SUBDIR
        out.push_back(dir + ESCAPE_PLUGIN_SUBDIR "/" + file);
#endif
    }
#ifdef ESCAPE_INSTALL_PLUGINS
    out.push_back(std::string(ESCAPE_INSTALL_PLUGINS "/") + file);
#endif
    return out;
}

}  // namespace

void* openPlugin(const char* file, const char* symbol, const std::string& what, std::string& error) {
    std::vector<std::string> paths = candidates(file);
    if (paths.empty()) {
        error = "cannot load " + what + " (" + file + "): the program's own folder is unknown";
        return nullptr;
    }
    // The first that exists is the one; with none, the program's own folder is
    // named, and the loader's reason says the file is not there.
    std::string path = paths.front();
    std::error_code ec;
    for (auto& p : paths)
        if (std::filesystem::exists(p, ec)) {
            path = std::filesystem::path(p).lexically_normal().string();
            break;
        }
    // Every reference resolved now: a plugin from another build fails here, with
    // the symbol it lacks, and never halfway through play.
    void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* factory = lib ? dlsym(lib, symbol) : nullptr;
    if (!factory) {
        const char* why = dlerror();
        error = "cannot load " + what + " (" + path + "): " + (why ? why : "no factory");
        return nullptr;
    }
    return factory;
}

sdl::FrontEnd* windowFrontEnd(std::string& error) {
    static sdl::FrontEnd* frontEnd = nullptr;
    static std::string failed;
    if (!frontEnd && failed.empty()) {
        if (auto* make = openPlugin<decltype(escape_front_end)>(kWindowPlugin, "escape_front_end", "the window front end", failed)) {
            sdl::FrontEnd* f = make();
            if (f->init(failed)) frontEnd = f;
            else failed = "SDL: " + failed;
        }
    }
    error = failed;
    return frontEnd;
}

}  // namespace esc
