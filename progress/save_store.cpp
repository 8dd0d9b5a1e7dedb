#include "progress/save_store.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace esc {

namespace {

std::string scoreKey(int n) { return "gameScore" + std::to_string(n); }
std::string timeKey(int n) { return "timeCount" + std::to_string(n); }

// Keys the game does not know are kept for whatever wrote them, as long as
// they are plain values: nothing nested (deep values are copied and printed
// by recursion), no huge texts, not too many.
constexpr size_t kMaxOtherKeys = 32;
constexpr size_t kMaxOtherText = 256 * 1024;

// A whole number from lo to hi, checked before any cast.
bool wholeIn(const nlohmann::json& v, double lo, double hi) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    return std::isfinite(d) && d == std::trunc(d) && d >= lo && d <= hi;
}

int asInt(const nlohmann::json& v) { return (int)v.get<double>(); }

void copyIfPresent(const nlohmann::json& doc, const std::string& key, int& field) {
    if (auto it = doc.find(key); it != doc.end()) field = asInt(*it);
}

struct Range {
    double lo, hi;
};

// The range of a key of the game's own, or nullptr for a key it does not know.
const Range* rangeOf(const std::string& key) {
    static const Range count{1, kMaxSelectCnt}, score{0, kMaxScore}, time{0, kMaxTime};
    if (key == "selectCnt") return &count;
    for (int n = 1; n <= kLevels; ++n) {
        if (key == scoreKey(n)) return &score;
        if (key == timeKey(n)) return &time;
    }
    return nullptr;
}

}  // namespace

StoreCheck checkSaveStore(const nlohmann::json& doc) {
    StoreCheck c;
    if (!doc.is_object()) {
        c.faults.push_back("not an object of keys");
        return c;
    }
    size_t others = 0;
    for (auto& [key, v] : doc.items()) {
        if (const Range* r = rangeOf(key)) {
            if (wholeIn(v, r->lo, r->hi)) c.kept[key] = v;
            else
                c.faults.push_back(key + " is " + (v.is_number() ? v.dump() : std::string(v.type_name())) +
                                   ", not a whole number from " + std::to_string((int64_t)r->lo) + " to " +
                                   std::to_string((int64_t)r->hi));
            continue;
        }
        bool plain = v.is_primitive() && (!v.is_string() || v.get_ref<const std::string&>().size() <= kMaxOtherText);
        if (plain && others < kMaxOtherKeys) {
            c.kept[key] = v;
            ++others;
        } else {
            c.faults.push_back("the unknown key '" + key.substr(0, 40) + "' holds more than a plain value");
        }
    }
    return c;
}

SaveStore::SaveStore(Storage* storage, std::string name) : storage_(storage), name_(std::move(name)) {}

void SaveStore::open(ProgressFields f) {
    doc_ = nlohmann::json::object();
    if (!storage_) return;
    std::optional<nlohmann::json> stored = storage_->read(name_);
    if (!stored) return;  // none yet (or unreadable, which the storage has kept aside)
    StoreCheck check = checkSaveStore(*stored);
    if (!check.faults.empty()) {
        // The file as it was is kept for a look; what could be used is stored
        // again at once, so a quit before the next save loses none of it.
        std::string why = check.faults[0];
        if (check.faults.size() > 1) why += " (and " + std::to_string(check.faults.size() - 1) + " more)";
        storage_->setAside(name_, why, !check.kept.empty());
        if (!check.kept.empty()) storage_->write(name_, check.kept);
    }
    doc_ = std::move(check.kept);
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
        if (f.selectCnt < lev + 1) f.selectCnt = std::min(lev + 1, kMaxSelectCnt);
        doc_["selectCnt"] = (int64_t)f.selectCnt;
    }
    // The first positive score and time of a level stay for good; what the
    // store takes stays within its ranges.
    auto keepFirst = [&](const std::string& key, int& field, int most) {
        if (field <= 0) return;
        copyIfPresent(doc_, key, field);
        doc_[key] = std::min(field, most);
    };
    for (int n = 1; n <= kLevels; ++n) keepFirst(scoreKey(n), f.gameScore[n], kMaxScore);
    for (int n = 1; n <= kLevels; ++n) keepFirst(timeKey(n), f.timeCount[n], kMaxTime);
    return storage_ && storage_->write(name_, doc_);
}

}  // namespace esc
