// The save store in the browser: the desktop's file storage (progress/
// file_storage.h) on a folder that emscripten keeps in IndexedDB (IDBFS). The
// page fills the folder from the database before the game starts; after every
// write, and after a damaged file is kept aside, the folder goes back to the
// database in one IndexedDB transaction, so a tab killed mid-save leaves the
// old store or the new one, whole. Syncs run one at a time; a write made
// during one is carried by the next.
#pragma once

#include <string>

#include "progress/file_storage.h"

namespace esc {

class IdbStorage final : public Storage {
public:
    explicit IdbStorage(std::string dir) : files_(std::move(dir)) {}
    std::optional<nlohmann::json> read(const std::string& name) override;
    bool write(const std::string& name, const nlohmann::json& doc) override;
    void setAside(const std::string& name, const std::string& why, bool keptSome) override;

private:
    FileStorage files_;
};

// Sends the folder to the database now (or after the sync under way).
void syncStoreToDatabase();

}  // namespace esc
