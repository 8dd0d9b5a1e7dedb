#include "progress/save_store.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace esc {

namespace {

std::string scoreKey(int n) { return "gameScore" + std::to_string(n); }
std::string timeKey(int n) { return "timeCount" + std::to_string(n); }

bool fitsInt(const nlohmann::json& v) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    return std::isfinite(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max();
}

int asInt(const nlohmann::json& v) { return (int)std::trunc(v.get<double>()); }

void copyIfPresent(const nlohmann::json& doc, const std::string& key, int& field) {
    if (auto it = doc.find(key); it != doc.end()) field = asInt(*it);
}

}  // namespace

std::string saveStoreFault(const nlohmann::json& doc) {
    if (!doc.is_object()) return "not an object of keys";
    if (auto it = doc.find("selectCnt"); it != doc.end() && !(it->is_number() && std::isfinite(it->get<double>())))
        return "selectCnt is not a number";
    for (int n = 1; n <= kLevels; ++n)
        for (const std::string& key : {scoreKey(n), timeKey(n)})
            if (auto it = doc.find(key); it != doc.end() && !fitsInt(*it)) return key + " is not a whole number";
    return {};
}

SaveStore::SaveStore(Storage* storage, std::string name) : storage_(storage), name_(std::move(name)) {}

void SaveStore::open(ProgressFields f) {
    doc_ = nlohmann::json::object();
    if (!storage_) return;
    std::optional<nlohmann::json> stored = storage_->read(name_);
    if (!stored) return;  // none yet (or unreadable, which the storage has kept aside)
    std::string fault = saveStoreFault(*stored);
    if (!fault.empty()) {
        storage_->setAside(name_, fault);
        return;
    }
    doc_ = std::move(*stored);
    if (auto it = doc_.find("selectCnt"); it != doc_.end()) f.selectCnt = it->get<double>();
    finalRefresh(f);
}

void SaveStore::finalRefresh(ProgressFields f) const {
    for (int n = 1; n <= kLevels; ++n) copyIfPresent(doc_, scoreKey(n), f.gameScore[n]);
    for (int n = 1; n <= kLevels; ++n) copyIfPresent(doc_, timeKey(n), f.timeCount[n]);
}

bool SaveStore::save(ProgressFields f, int lev) {
    // Unlock: the count never goes down, and from 15 on it is left alone.
    if (f.selectCnt < 15) {
        if (auto it = doc_.find("selectCnt"); it != doc_.end()) f.selectCnt = it->get<double>();
        if (f.selectCnt < lev + 1) f.selectCnt = lev + 1;
        // Kept as a whole number in the file when it is one.
        if (f.selectCnt == std::trunc(f.selectCnt) && std::abs(f.selectCnt) < 1e15) doc_["selectCnt"] = (int64_t)f.selectCnt;
        else doc_["selectCnt"] = f.selectCnt;
    }
    // The first positive score and time of a level stay for good.
    auto keepFirst = [&](const std::string& key, int& field) {
        if (field <= 0) return;
        copyIfPresent(doc_, key, field);
        doc_[key] = field;
    };
    for (int n = 1; n <= kLevels; ++n) keepFirst(scoreKey(n), f.gameScore[n]);
    for (int n = 1; n <= kLevels; ++n) keepFirst(timeKey(n), f.timeCount[n]);
    return storage_ && storage_->write(name_, doc_);
}

}  // namespace esc
