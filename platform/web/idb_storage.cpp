// The save store in IndexedDB (see idb_storage.h).
#include "platform/web/idb_storage.h"

#include <emscripten.h>

// One sync at a time: a request during one is remembered and run after it.
// Module.escapeStore tells the page (and its tests) whether all is written.
EM_JS(void, esc_store_sync, (), {
    const s = Module.escapeStore || (Module.escapeStore = {syncing: false, again: false, failures: 0, syncs: 0});
    if (s.syncing) { s.again = true; return; }
    s.syncing = true;
    FS.syncfs(false, (err) => {
        s.syncing = false;
        s.syncs++;
        if (err) { s.failures++; console.error("escape: the save store could not be written to the browser's storage: " + err); }
        if (s.again) { s.again = false; _esc_store_sync_again(); }
    });
});

extern "C" EMSCRIPTEN_KEEPALIVE void esc_store_sync_again() { esc_store_sync(); }

namespace esc {

void syncStoreToDatabase() { esc_store_sync(); }

std::optional<nlohmann::json> IdbStorage::read(const std::string& name) {
    auto doc = files_.read(name);
    // A damaged file was kept aside: the database learns it too.
    syncStoreToDatabase();
    return doc;
}

bool IdbStorage::write(const std::string& name, const nlohmann::json& doc) {
    bool ok = files_.write(name, doc);
    if (ok) syncStoreToDatabase();
    return ok;
}

void IdbStorage::setAside(const std::string& name, const std::string& why, bool keptSome) {
    files_.setAside(name, why, keptSome);
    syncStoreToDatabase();
}

}  // namespace esc
