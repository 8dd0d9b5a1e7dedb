// The packed assets' reader (see packed_assets.h).
#include "platform/net/packed_assets.h"

#include <SDL.h>
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#ifndef __ANDROID__
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif

#include "platform/web/sha256.h"

namespace esc {

namespace {

// The asset's path inside the packed assets, or "" when the address names
// none: a relative path of plain steps (no "..", "." or empty step, no
// %-escape, backslash or control byte).
std::string assetPath(const std::string& url) {
    size_t n = std::strlen(kPackedAssetPrefix);
    if (url.size() <= n || strncasecmp(url.c_str(), "file:", 5) != 0 || url.compare(5, n - 5, kPackedAssetPrefix + 5) != 0)
        return {};
    std::string path = url.substr(n);
    for (char c : path)
        if ((unsigned char)c < ' ' || c == 0x7f || c == '%' || c == '\\') return {};
    for (size_t start = 0; start <= path.size();) {
        size_t end = std::min(path.find('/', start), path.size());
        std::string_view step(path.data() + start, end - start);
        if (step.empty() || step == "." || step == "..") return {};
        start = end + 1;
    }
    return path;
}

// The asset opened for reading, or null with why set. On Android SDL reads a
// relative path from the APK, where no pipe or device can be; elsewhere the
// file is opened here without blocking and must be a regular file before
// SDL reads it.
SDL_RWops* openAsset(const std::string& path, std::string& why) {
#ifdef __ANDROID__
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) why = "no such file";
    return rw;
#else
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        why = errno == ENOENT || errno == ENOTDIR ? "no such file" : "the file could not be read (" + std::string(std::strerror(errno)) + ")";
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = S_ISFIFO(st.st_mode) ? "the file is a pipe" : S_ISDIR(st.st_mode) ? "the file is a directory" : "the file is not a regular file";
        ::close(fd);
        return nullptr;
    }
    FILE* f = ::fdopen(fd, "rb");
    SDL_RWops* rw = f ? SDL_RWFromFP(f, SDL_TRUE) : nullptr;
    if (!rw) {
        why = std::string("the file could not be read (") + (f ? SDL_GetError() : std::strerror(errno)) + ")";
        if (f) std::fclose(f);
        else ::close(fd);
    }
    return rw;
#endif
}

}  // namespace

HttpResult readPackedAsset(const std::string& url, const std::string& root, int64_t maxBytes) {
    HttpResult r;
    std::string path = assetPath(url);
    if (path.empty()) {
        bool network = strncasecmp(url.c_str(), "http:", 5) == 0 || strncasecmp(url.c_str(), "https:", 6) == 0;
        r.error = network ? "downloads over the network are not in this build (only the modules it carries)"
                          : std::string("not an address of the packed assets (") + kPackedAssetPrefix + "...)";
        return r;
    }
    SDL_RWops* rw = openAsset(root + path, r.error);
    if (!rw) return r;
    Sint64 size = SDL_RWsize(rw);
    if (size < 0 || size > maxBytes) {
        r.error = size < 0 ? "the file's size is unknown" : "the file is larger than allowed";
        SDL_RWclose(rw);
        return r;
    }
    // One byte more than the size is asked for: a file that grew since is
    // refused, not cut.
    std::vector<uint8_t> bytes((size_t)size + 1);
    size_t got = 0;
    while (got < bytes.size()) {
        size_t n = SDL_RWread(rw, bytes.data() + got, 1, bytes.size() - got);
        if (n == 0) break;
        got += n;
    }
    SDL_RWclose(rw);
    if (got != (size_t)size) {
        r.error = got < (size_t)size ? "the file could not be read (cut short after " + std::to_string(got) + " of " + std::to_string(size) + " bytes)"
                                     : "the file changed while it was read";
        return r;
    }
    bytes.resize(got);
    r.ok = true;
    r.sha256 = plainSha256Hex(bytes.data(), bytes.size());
    r.bytes = std::move(bytes);
    return r;
}

void PackedAssets::get(const std::string& url, std::function<void(HttpResult)> done) { get(url, std::move(done), {}); }

void PackedAssets::get(const std::string& url, std::function<void(HttpResult)> done, HttpProgress progress) {
    HttpResult r = readPackedAsset(url, root_, maxBytes_);
    // Handed over as a download's result is, so it lands at the same turn of
    // the loop (in scripted play: inside the next wait, never between commands).
    loop_.postFromThread([done = std::move(done), progress = std::move(progress), r = std::move(r)]() mutable {
        if (r.ok && progress) progress((int64_t)r.bytes.size(), (int64_t)r.bytes.size());
        done(std::move(r));
    });
}

std::string PackedAssets::sha256Hex(const std::vector<uint8_t>& bytes) { return plainSha256Hex(bytes.data(), bytes.size()); }

}  // namespace esc
