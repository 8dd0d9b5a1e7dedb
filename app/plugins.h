// The program's plugins: the window front end, the sound and the downloads,
// each a shared library opened the first time it is needed, so that a scripted
// run starts without SDL, the mixer or libcurl. A plugin is looked for only by
// absolute path: in the program's own folder, in the installed layout beside it
// (../lib/escape from bin/) and in the install folder fixed at build time; never
// in the working directory nor anywhere the environment names.
#pragma once

#include <string>

#include "platform/sdl/front_end.h"

namespace esc {

// A plugin of this build: its file's name and GNU build id (hex). The build
// writes the table (kBuildPlugins, ended by a null file) into the program.
struct PluginId {
    const char* file;
    const char* buildId;
};
extern const PluginId kBuildPlugins[];

// The plugins' files.
inline constexpr const char* kWindowPlugin = "escape_window.so";
inline constexpr const char* kSoundPlugin = "escape_sound.so";
inline constexpr const char* kNetPlugin = "escape_net.so";

// Where the plugin `file` is looked for first that exists (or the first place
// looked at, when there is none); empty when the program's folder is unknown.
std::string pluginPath(const char* file);

// Opens the plugin `file` and finds its factory `symbol`. Null on failure, with
// error "cannot load <what> (<path>): <reason>". Before the loader sees it, the
// file must be a regular file (a pipe would block the loader for ever), the one
// this build made (by its build id) and whole (one cut short would crash it).
void* openPlugin(const char* file, const char* symbol, const std::string& what, std::string& error);

// The same, typed by the factory's declaration: openPlugin<decltype(escape_sound)>(...).
template <class Factory>
Factory* openPlugin(const char* file, const char* symbol, const std::string& what, std::string& error) {
    return reinterpret_cast<Factory*>(openPlugin(file, symbol, what, error));
}

// "cannot load <what> (<path>): its factory made nothing": a factory that
// returns null is a plugin that is not there.
std::string madeNothing(const char* file, const std::string& what);

// The window front end, opened and started on the first call; null with a
// message when it cannot be (each later call gives the same answer).
sdl::FrontEnd* windowFrontEnd(std::string& error);

}  // namespace esc
