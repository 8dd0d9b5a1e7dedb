#include "progress/file_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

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

// The whole file, or false when it cannot be opened or read (absent: exists = false).
bool readAll(const std::string& path, std::string& out, bool& exists) {
    exists = true;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        exists = errno != ENOENT && errno != ENOTDIR;
        return false;
    }
    char buf[8192];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (n == 0) break;
        out.append(buf, (size_t)n);
    }
    ::close(fd);
    return ok;
}

}  // namespace

FileStorage::FileStorage(std::string dir) : dir_(std::move(dir)) {}

std::string FileStorage::fileOf(const std::string& name) const { return (fs::path(dir_) / (name + ".json")).string(); }

std::optional<nlohmann::json> FileStorage::read(const std::string& name) {
    if (dir_.empty() || !plainName(name)) return std::nullopt;  // no data folder: nothing kept
    std::string text;
    bool exists = false;
    if (!readAll(fileOf(name), text, exists)) {
        if (exists) keepAside(name, std::string("cannot be read: ") + std::strerror(errno));
        return std::nullopt;
    }
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        keepAside(name, text.empty() ? "the file is empty" : "not valid JSON");
        return std::nullopt;
    }
    return doc;
}

bool FileStorage::write(const std::string& name, const nlohmann::json& doc) {
    if (dir_.empty() || !plainName(name)) return false;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) return false;
    std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string final = fileOf(name);
    std::string temp = final + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), final.c_str()) != 0) {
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

void FileStorage::setAside(const std::string& name, const std::string& why) {
    if (plainName(name)) keepAside(name, why);
}

void FileStorage::keepAside(const std::string& name, const std::string& why) {
    std::string from = fileOf(name);
    std::string to = from + ".unreadable";
    std::error_code ec;
    for (int k = 1; fs::exists(to, ec) && k < 1000; ++k) to = from + ".unreadable." + std::to_string(k);
    if (::rename(from.c_str(), to.c_str()) == 0)
        std::fprintf(stderr, "escape: the store '%s' could not be used (%s); kept it as %s and starting afresh\n",
                     name.c_str(), why.c_str(), fs::path(to).filename().c_str());
    else
        std::fprintf(stderr, "escape: the store '%s' could not be used (%s) nor kept aside (%s); starting afresh\n",
                     name.c_str(), why.c_str(), std::strerror(errno));
}

}  // namespace esc
