// Storage in files: one readable JSON file per store name in a folder
// (<dir>/<name>.json). Writes are crash-safe: the document goes to a temporary
// file that is flushed to disk and renamed over the old one, and the folder is
// flushed too, so a crash at any moment leaves the old or the new file whole.
// A file that cannot be read is kept aside (<name>.json.unreadable, numbered if
// that exists) with one line on stderr, and the game starts afresh.
#pragma once

#include <string>

#include "platform/services.h"

namespace esc {

class FileStorage : public Storage {
public:
    explicit FileStorage(std::string dir);

    std::optional<nlohmann::json> read(const std::string& name) override;
    bool write(const std::string& name, const nlohmann::json& doc) override;
    void setAside(const std::string& name, const std::string& why) override;

    const std::string& dir() const { return dir_; }
    std::string fileOf(const std::string& name) const;

private:
    void keepAside(const std::string& name, const std::string& why);
    std::string dir_;
};

}  // namespace esc
