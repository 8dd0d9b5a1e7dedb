// Opening the program's plugins (see plugins.h).
#include "app/plugins.h"

#ifdef ESCAPE_LINKED_PLUGINS
#include <string_view>

#include "platform/net/http_plugin.h"
#include "platform/sdl/sound_plugin.h"

namespace esc {

namespace {

// The factories linked into the program, under the names a plugin exports
// them by: the rest of the program opens them as it opens a plugin and never
// knows the difference.
struct LinkedFactory {
    const char* file;
    const char* symbol;
    void* factory;
};
const LinkedFactory kLinked[] = {
    {kWindowPlugin, "escape_front_end", reinterpret_cast<void*>(&escape_front_end)},
    {kSoundPlugin, "escape_sound", reinterpret_cast<void*>(&escape_sound)},
    {kNetPlugin, "escape_http", reinterpret_cast<void*>(&escape_http)},
};

}  // namespace

std::string pluginPath(const char* file) { return std::string(file) + ", linked in"; }

void* openPlugin(const char* file, const char* symbol, const std::string& what, std::string& error) {
    for (const LinkedFactory& f : kLinked)
        if (std::string_view(f.file) == file && std::string_view(f.symbol) == symbol) return f.factory;
    error = "cannot load " + what + " (" + file + "): it is not linked into this build";
    return nullptr;
}

}  // namespace esc

#else  // the plugins are files beside the program

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>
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

// Whether the file at `path` is this build's `file`: "" when it is, else why not.
std::string notThisBuild(const std::string& path, const char* file) {
    const PluginId* id = kBuildPlugins;
    while (id->file && std::string_view(id->file) != file) ++id;
    if (!id->file) return "it is not a plugin of this build";
    // Opened without blocking: a pipe or a device in its place is refused here.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::strerror(errno);
    struct stat st {};
    std::string why;
    char head[8192];
    ssize_t got = 0;
    if (::fstat(fd, &st) != 0) why = std::strerror(errno);
    else if (S_ISFIFO(st.st_mode)) why = "it is a pipe";
    else if (!S_ISREG(st.st_mode)) why = "it is not a regular file";
    else if ((got = ::pread(fd, head, sizeof head, 0)) < 0) why = std::strerror(errno);
    ::close(fd);
    if (!why.empty()) return why;
    // The build id note, as the build found it: namesz 4, descsz 20, type 3, "GNU\0".
    static constexpr char kNote[] = {4, 0, 0, 0, 20, 0, 0, 0, 3, 0, 0, 0, 'G', 'N', 'U', 0};
    std::string_view bytes(head, (size_t)got);
    size_t at = bytes.find(std::string_view(kNote, sizeof kNote));
    std::string buildId;
    if (at != std::string_view::npos && at + sizeof kNote + 20 <= bytes.size()) {
        static constexpr char kHex[] = "0123456789abcdef";
        for (size_t i = 0; i < 20; ++i) {
            unsigned char c = (unsigned char)bytes[at + sizeof kNote + i];
            buildId += kHex[c >> 4];
            buildId += kHex[c & 15];
        }
    }
    if (buildId != id->buildId)
        return "not the plugin of this build (build id " + (buildId.empty() ? std::string("none") : buildId) +
               "; this build's is " + id->buildId + ")";
    // Whole: everything the loader maps lies within the file (a file cut short
    // would fault when the loader touches the missing pages), and so do the
    // section headers at the end. Stripping keeps both true, and the build id.
    auto u16 = [&](size_t at) { uint16_t v; std::memcpy(&v, head + at, 2); return (uint64_t)v; };
    auto u64 = [&](size_t at) { uint64_t v; std::memcpy(&v, head + at, 8); return v; };
    uint64_t size = (uint64_t)st.st_size;
    bool whole = got >= 64 && std::memcmp(head, "\x7f" "ELF\x02\x01", 6) == 0;  // 64-bit, little-endian
    if (whole) {
        uint64_t phoff = u64(32), shoff = u64(40), phentsize = u16(54), phnum = u16(56), shentsize = u16(58), shnum = u16(60);
        whole = phentsize >= 56 && phoff + phnum * phentsize <= (uint64_t)got && shoff <= size &&
                shnum * shentsize <= size - shoff;
        for (uint64_t i = 0; whole && i < phnum; ++i) {
            size_t ph = (size_t)(phoff + i * phentsize);
            uint32_t type;
            std::memcpy(&type, head + ph, 4);
            uint64_t offset = u64(ph + 8), filesz = u64(ph + 32);
            if (type == 1 /* PT_LOAD */ && (offset > size || filesz > size - offset)) whole = false;
        }
    }
    if (!whole) return "the file is cut short or damaged (" + std::to_string(size) + " bytes)";
    return {};
}

}  // namespace

std::string pluginPath(const char* file) {
    std::vector<std::string> paths = candidates(file);
    if (paths.empty()) return {};
    // The first that exists is the one; with none, the program's own folder is
    // named, and the reason says the file is not there.
    std::error_code ec;
    for (auto& p : paths)
        if (std::filesystem::exists(std::filesystem::symlink_status(p, ec)) || std::filesystem::exists(p, ec))
            return std::filesystem::path(p).lexically_normal().string();
    return paths.front();
}

void* openPlugin(const char* file, const char* symbol, const std::string& what, std::string& error) {
    std::string path = pluginPath(file);
    if (path.empty()) {
        error = "cannot load " + what + " (" + file + "): the program's own folder is unknown";
        return nullptr;
    }
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        error = "cannot load " + what + " (" + path + "): No such file or directory";
        return nullptr;
    }
    if (std::string why = notThisBuild(path, file); !why.empty()) {
        error = "cannot load " + what + " (" + path + "): " + why;
        return nullptr;
    }
    // Every reference resolved now: a missing symbol fails here, and never
    // halfway through play.
    void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* factory = lib ? dlsym(lib, symbol) : nullptr;
    if (!factory) {
        const char* why = dlerror();
        error = "cannot load " + what + " (" + path + "): " + (why ? why : "no factory");
        return nullptr;
    }
    return factory;
}

}  // namespace esc

#endif

namespace esc {

std::string madeNothing(const char* file, const std::string& what) {
    return "cannot load " + what + " (" + pluginPath(file) + "): its factory made nothing";
}

sdl::FrontEnd* windowFrontEnd(std::string& error) {
    static sdl::FrontEnd* frontEnd = nullptr;
    static std::string failed;
    if (!frontEnd && failed.empty()) {
        if (auto* make = openPlugin<decltype(escape_front_end)>(kWindowPlugin, "escape_front_end", "the window front end", failed)) {
            sdl::FrontEnd* f = make();
            if (!f) failed = madeNothing(kWindowPlugin, "the window front end");
            else if (f->init(failed)) frontEnd = f;
            else failed = "SDL: " + failed;
        }
    }
    error = failed;
    return frontEnd;
}

}  // namespace esc
