// Unpacking the APK's assets through SDL's RWops (see apk_assets.h).
#include "apk_assets.h"

#include <SDL.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace esc::android {

namespace {

constexpr int64_t kMaxManifest = 1 << 20;    // some thousands of lines
constexpr int64_t kMaxFile = 64ll << 20;     // well over the largest asset
constexpr int kMaxFiles = 20000;

// The whole of an asset, or false with why set.
bool readAsset(const std::string& path, int64_t cap, std::string& out, std::string& why) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) { why = path + ": cannot open (" + SDL_GetError() + ")"; return false; }
    int64_t size = SDL_RWsize(rw);
    if (size < 0 || size > cap) {
        SDL_RWclose(rw);
        why = path + (size < 0 ? ": size unknown" : ": larger than " + std::to_string(cap) + " bytes");
        return false;
    }
    out.resize((size_t)size);
    size_t got = 0;
    while (got < out.size()) {
        size_t n = SDL_RWread(rw, out.data() + got, 1, out.size() - got);
        if (n == 0) break;
        got += n;
    }
    SDL_RWclose(rw);
    if (got != out.size()) { why = path + ": cut short after " + std::to_string(got) + " bytes"; return false; }
    return true;
}

// A relative path that stays inside the folder: no empty, "." or ".." step,
// no leading slash, no backslash.
bool safePath(const std::string& p) {
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos || p.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        std::string step = p.substr(start, end - start);
        if (step.empty() || step == "." || step == "..") return false;
        start = end + 1;
    }
    return true;
}

bool makeDirs(const std::string& dir) {
    for (size_t i = 1; i <= dir.size(); ++i) {
        if (i < dir.size() && dir[i] != '/') continue;
        std::string d = dir.substr(0, i);
        if (mkdir(d.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// Written beside its place, synced, then renamed over it.
bool writeFile(const std::string& path, const std::string& bytes, std::string& why) {
    size_t slash = path.rfind('/');
    if (slash != std::string::npos && !makeDirs(path.substr(0, slash))) {
        why = path + ": cannot make its folder (" + std::strerror(errno) + ")";
        return false;
    }
    std::string part = path + ".part";
    int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) { why = part + ": " + std::strerror(errno); return false; }
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += (size_t)n;
    }
    bool ok = done == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || std::rename(part.c_str(), path.c_str()) != 0) {
        why = path + ": cannot write (" + std::strerror(errno) + ")";
        ::unlink(part.c_str());
        return false;
    }
    return true;
}

std::string readStamp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string s;
    std::getline(in, s);
    return s;
}

}  // namespace

Unpacked unpackAssets(const std::string& from, const std::string& to) {
    Unpacked r;
    std::string text;
    if (!readAsset(from + "manifest.txt", kMaxManifest, text, r.error)) return r;

    std::istringstream lines(text);
    std::string line, magic, stamp;
    int version = 0;
    std::getline(lines, line);
    std::istringstream head(line);
    if (!(head >> magic >> version >> stamp) || magic != "escape-assets" || version != 1) {
        r.error = from + "manifest.txt: line 1: expected 'escape-assets 1 STAMP'";
        return r;
    }
    struct Entry { int64_t size; std::string path; };
    std::vector<Entry> entries;
    for (int n = 2; std::getline(lines, line); ++n) {
        if (line.empty()) continue;
        size_t space = line.find(' ');
        std::string size = line.substr(0, space);
        bool digits = !size.empty() && size.size() <= 12 && size.find_first_not_of("0123456789") == std::string::npos;
        std::string path = space == std::string::npos ? "" : line.substr(space + 1);
        if (!digits || !safePath(path) || std::stoll(size) > kMaxFile || (int)entries.size() >= kMaxFiles) {
            r.error = from + "manifest.txt: line " + std::to_string(n) + ": expected 'SIZE PATH' within the folder, not '" + line + "'";
            return r;
        }
        entries.push_back({std::stoll(size), path});
    }
    r.files = (int)entries.size();

    std::string dir = to;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (readStamp(dir + "/.stamp") == stamp) { r.ok = true; return r; }
    if (!makeDirs(dir)) { r.error = dir + ": cannot make the folder (" + std::strerror(errno) + ")"; return r; }
    ::unlink((dir + "/.stamp").c_str());  // from here on the folder is half new until the stamp is back
    for (const Entry& e : entries) {
        std::string bytes;
        if (!readAsset(from + e.path, kMaxFile, bytes, r.error)) return r;
        if ((int64_t)bytes.size() != e.size) {
            r.error = from + e.path + ": " + std::to_string(bytes.size()) + " bytes, the manifest says " + std::to_string(e.size);
            return r;
        }
        if (!writeFile(dir + "/" + e.path, bytes, r.error)) return r;
    }
    if (!writeFile(dir + "/.stamp", stamp + "\n", r.error)) return r;
    r.ok = r.fresh = true;
    return r;
}

}  // namespace esc::android
