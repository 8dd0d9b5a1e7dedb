// The program's folder and the user's data folder (see folders.h).
#include "folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace esc {

// The kernel's link to the running program, not argv[0] nor the working
// directory: both may name something else.
std::string programDir() {
    std::vector<char> buf(4096);
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n <= 0 || (size_t)n >= buf.size()) return {};
    std::string path(buf.data(), (size_t)n);
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return path.substr(0, slash + 1);
}

// $XDG_DATA_HOME/<app>/, else $HOME/.local/share/<app>/, each missing folder
// on the way made private to the user, as SDL_GetPrefPath("", app) does.
std::string userDataDir(const char* app) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string dir;
    if (xdg && *xdg) {
        dir = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) return {};
        dir = home;
        if (dir.back() != '/') dir += '/';
        dir += ".local/share";
    }
    if (dir.back() != '/') dir += '/';
    dir += app;
    dir += '/';
    for (size_t i = 1; i < dir.size(); ++i) {
        if (dir[i] != '/') continue;
        if (mkdir(dir.substr(0, i).c_str(), 0700) != 0 && errno != EEXIST) return {};
    }
    return dir;
}

}  // namespace esc
