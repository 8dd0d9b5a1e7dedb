// Storage in files: one readable JSON file per store name in a folder
// (<dir>/<name>.json). Writes are crash-safe: the document goes to a temporary
// file, created afresh (never an existing file or a link), that is flushed to
// disk and renamed over the old one, and the folder is flushed too, so a crash
// at any moment leaves the old or the new file whole.
//
// Only a regular file of at most kMaxBytes is read, never through a link and
// never blocking (a pipe or a device in its place is refused at once). A file
// that cannot be used is kept aside (<name>.json.unreadable, numbered when that
// exists; a kept file is never replaced) with one line on stderr, and the game
// starts afresh. When it cannot even be kept aside, it is left in place and
// never written over: saves of that store fail instead.
//
// A write that fails says so on stderr, once per failed write.
#pragma once

#include <set>
#include <string>

#include "platform/services.h"

namespace esc {

class FileStorage : public Storage {
public:
    static constexpr size_t kMaxBytes = 4u << 20;
    // Stores are flat records; this leaves room for whatever a later version adds.
    static constexpr int kMaxDepth = 32;

    explicit FileStorage(std::string dir);

    std::optional<nlohmann::json> read(const std::string& name) override;
    bool write(const std::string& name, const nlohmann::json& doc) override;
    void setAside(const std::string& name, const std::string& why, bool keptSome) override;

    const std::string& dir() const { return dir_; }
    std::string fileOf(const std::string& name) const;

private:
    void keepAside(const std::string& name, const std::string& why, bool keptSome = false);
    bool writeFile(const std::string& name, const std::string& text, std::string& why);
    std::string dir_;
    std::set<std::string> pinned_;  // unusable files that could not be kept aside
};

}  // namespace esc
