#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace esc {

namespace {

// Uses the largest unit that divides evenly, so the text is always exact: 4194304 gives "4 MiB",
// 2048 gives "2 KiB", 1536 gives "1536 bytes".
std::string sizeText(size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a directory";
    if (S_ISFIFO(mode)) return "is a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    if (S_ISSOCK(mode)) return "is a socket";
    return "is not a regular file";
}

}  // namespace

FileRead readRegularFile(const std::string& path, size_t maxBytes, bool followLinks) {
    FileRead r;
    // O_NONBLOCK keeps the open of a pipe without a writer from waiting, O_NOCTTY keeps a terminal
    // from becoming the controlling one, and O_CLOEXEC keeps the descriptor out of programs
    // started later.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (!followLinks) flags |= O_NOFOLLOW;
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        // Nothing at that path is no refusal: the result keeps its default status, Absent, with
        // `why` empty.
        if (errno == ENOENT || errno == ENOTDIR) return r;
        r.status = FileRead::Refused;
        r.why = errno == ELOOP && !followLinks ? "is a link" : std::strerror(errno);
        return r;
    }
    struct stat st {};
    bool statted = ::fstat(fd, &st) == 0;
    if (!statted || !S_ISREG(st.st_mode)) {
        r.status = FileRead::Refused;
        // The text is made before close(), which may change errno.
        r.why = statted ? kindOf(st.st_mode) : std::strerror(errno);
        ::close(fd);
        return r;
    }
    // Refuses by the reported size before any memory is set aside for the contents.
    if ((unsigned long long)st.st_size > maxBytes) {
        r.status = FileRead::Refused;
        r.why = "is larger than " + sizeText(maxBytes);
        ::close(fd);
        return r;
    }
    // Read straight into a buffer of the size fstat gave, then whatever more
    // there is: the file may change while we read, and the cap holds whatever
    // it becomes.
    auto fail = [&](std::string why) {
        r.status = FileRead::Refused;
        r.why = std::move(why);
        // A refused read never hands out part of a file.
        r.text.clear();
        ::close(fd);
        return r;
    };
    size_t have = 0;
    r.text.resize((size_t)st.st_size);
    while (have < r.text.size()) {
        ssize_t n = ::read(fd, r.text.data() + have, r.text.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(std::strerror(errno));
        if (n == 0) break;
        have += (size_t)n;
    }
    // If the file shrank, this cuts off the zero bytes that resize() put there: 100 expected and
    // 60 read leaves 60.
    r.text.resize(have);
    char buf[4096];
    // Runs at least once, since only a read of 0 bytes proves the end. It also picks up files that
    // report size 0 yet have contents, as many under /proc do.
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(std::strerror(errno));
        if (n == 0) break;
        // Tested before appending, so the text never grows past the cap.
        if (r.text.size() + (size_t)n > maxBytes) return fail("is larger than " + sizeText(maxBytes));
        r.text.append(buf, (size_t)n);
    }
    ::close(fd);
    r.status = FileRead::Ok;
    return r;
}

// One pass with a counter and no recursion, so deep input cannot exhaust the stack here.
// `[{"a":[1]}]` reaches depth 3: a limit of 3 accepts it, a limit of 2 stops at the third opening
// bracket.
bool jsonDepthWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Steps over the escaped character, so that `\"` does not end the string and brackets
            // after it are not counted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

std::optional<nlohmann::json> parseJson(std::string_view text, int maxDepth, std::string& why) {
    if (!jsonDepthWithin(text, maxDepth)) {
        why = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    // The JSON reader takes a NUL byte for the end of the text: whatever
    // follows one would pass unread.
    if (size_t nul = text.find('\0'); nul != std::string_view::npos) {
        why = "not valid JSON (a NUL byte at byte " + std::to_string(nul) + ")";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {  // also numbers too large for a double
        std::string msg = e.what();
        auto colon = msg.find("]: ");  // drop nlohmann's "[json.exception...]" prefix
        if (colon != std::string::npos) msg = msg.substr(colon + 3);
        why = "not valid JSON (" + msg + ")";
        return std::nullopt;
    }
}

}  // namespace esc
