#include "progress/file_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/file_read.h"

namespace esc {

namespace fs = std::filesystem;

namespace {

// Store names become file names: plain names only.
bool plainName(const std::string& name) {
    if (name.empty()) return false;
    return name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= (size_t)n;
    }
    return true;
}

// A new temporary file beside the store, opened for writing. O_EXCL with
// O_NOFOLLOW: whatever already stands at that name (a file left by a crash, a
// link planted there) is never written through. A leftover file or link is
// removed (unlink takes the name away, never what a link points at); when
// something that cannot be removed stands there, a fresh unique name is made.
int createTemp(const std::string& final, std::string& temp) {
    temp = final + ".tmp";
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temp.c_str(), flags, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
    if (::unlink(temp.c_str()) == 0) {
        fd = ::open(temp.c_str(), flags, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    std::string pattern = final + ".tmp.XXXXXX";
    fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd >= 0) {
        ::fchmod(fd, 0644);
        temp = pattern;
    }
    return fd;
}

// Renames without ever replacing what is at `to`.
bool renameNew(const std::string& from, const std::string& to) {
#ifdef __EMSCRIPTEN__
    // The browser page's file system has neither the flag nor hard links, and
    // nothing but the page writes it: look first, then rename.
    struct stat st;
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
#else
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a hard link fails on an existing name too.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
#endif
}

}  // namespace

FileStorage::FileStorage(std::string dir) : dir_(std::move(dir)) {}

std::string FileStorage::fileOf(const std::string& name) const { return (fs::path(dir_) / (name + ".json")).string(); }

std::optional<nlohmann::json> FileStorage::read(const std::string& name) {
    if (dir_.empty() || !plainName(name)) return std::nullopt;  // no data folder: nothing kept
    FileRead file = readRegularFile(fileOf(name), kMaxBytes, /*followLinks=*/false);
    if (file.status == FileRead::Absent) return std::nullopt;
    if (file.status == FileRead::Refused) {
        keepAside(name, "it " + file.why);
        return std::nullopt;
    }
    if (file.text.empty()) {
        keepAside(name, "the file is empty");
        return std::nullopt;
    }
    std::string why;
    std::optional<nlohmann::json> doc = parseJson(file.text, kMaxDepth, why);
    if (!doc) keepAside(name, why);
    return doc;
}

bool FileStorage::write(const std::string& name, const nlohmann::json& doc) {
    if (dir_.empty() || !plainName(name)) return false;  // nowhere to keep it: the run keeps nothing
    std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string why;
    if (writeFile(name, text, why)) return true;
    std::fprintf(stderr, "escape: progress could not be saved: %s: %s\n", fileOf(name).c_str(), why.c_str());
    return false;
}

bool FileStorage::writeFile(const std::string& name, const std::string& text, std::string& why) {
    if (pinned_.count(name)) {
        why = "an unusable file stands there that could not be kept aside";
        return false;
    }
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) {
        why = "the data folder cannot be made (" + ec.message() + ")";
        return false;
    }
    std::string final = fileOf(name);
    std::string temp;
    int fd = createTemp(final, temp);
    if (fd < 0) {
        why = std::string("no temporary file can be made (") + std::strerror(errno) + ")";
        return false;
    }
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    int err = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        why = std::string("writing failed (") + std::strerror(err) + ")";
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), final.c_str()) != 0) {
        why = std::string("the new file cannot take the old one's place (") + std::strerror(errno) + ")";
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk only with the folder.
    int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void FileStorage::setAside(const std::string& name, const std::string& why, bool keptSome) {
    if (plainName(name)) keepAside(name, why, keptSome);
}

void FileStorage::keepAside(const std::string& name, const std::string& why, bool keptSome) {
    const char* then = keptSome ? "going on with the values that could be used" : "starting afresh";
    std::string from = fileOf(name);
    std::string kept;
    int err = 0;
    // Numbered on and on: a kept file is never replaced by a later one.
    for (long k = 0; k < 1000000; ++k) {
        std::string to = from + ".unreadable" + (k ? "." + std::to_string(k) : "");
        if (renameNew(from, to)) {
            kept = to;
            break;
        }
        err = errno;
        if (err != EEXIST && err != ENOTEMPTY) break;
    }
    if (!kept.empty()) {
        std::fprintf(stderr, "escape: the store '%s' could not be used (%s); kept it as %s and %s\n", name.c_str(),
                     why.c_str(), fs::path(kept).filename().c_str(), then);
        return;
    }
    pinned_.insert(name);
    std::fprintf(stderr,
                 "escape: the store '%s' could not be used (%s) nor kept aside (%s); %s, and it "
                 "will not be saved over\n",
                 name.c_str(), why.c_str(), std::strerror(err), then);
}

}  // namespace esc
