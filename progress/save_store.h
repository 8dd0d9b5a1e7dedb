// The save store "Zedaz": how many levels are unlocked and, per level, the
// first score and the first time saved. Opened once per run and kept open:
// the game reads it at start-up and after the final screen, and writes it
// whenever a level is finished.
//
// Keys (all numbers): selectCnt, gameScore1..gameScore18, timeCount1..timeCount18.
// A key never written is absent; a key is never deleted.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services.h"
#include "progress/levels.h"

namespace esc {

// The working copies the store is read into and saved from (Mainclass's fields).
struct ProgressFields {
    double& selectCnt;
    LevelValues& gameScore;
    LevelValues& timeCount;
};

class SaveStore {
public:
    static constexpr const char* kName = "Zedaz";

    // storage may be null: then nothing is kept across runs.
    explicit SaveStore(Storage* storage, std::string name = kName);

    // Opens the store and copies what it holds into the fields (selectCnt,
    // then the scores, then the times); absent keys leave the fields alone.
    // Every value is checked as it is read: a count, score or time that is not
    // a whole number in its range (levels.h) is dropped and the others are
    // kept; the file as it was is then kept aside by the storage and what was
    // kept is written back at once. A document that is not an object of keys
    // is kept aside whole and the game starts afresh.
    void open(ProgressFields f);

    // final_refresh: scores and times back from the store (selectCnt is not reloaded).
    void finalRefresh(ProgressFields f) const;

    // incFunc: the save after finishing level `lev`. Unlocks lev + 1 while fewer
    // than 15 levels are open, keeps the first positive score and time of every
    // level (the fields are reset to stored values), then writes the store.
    // Returns false when the device refused the write; the game goes on the same.
    bool save(ProgressFields f, int lev);

    const nlohmann::json& doc() const { return doc_; }
    bool holds(const std::string& key) const { return doc_.contains(key); }

private:
    Storage* storage_;
    std::string name_;
    nlohmann::json doc_ = nlohmann::json::object();
};

// A stored document checked key by key: what the game keeps of it, and why
// the rest was dropped (empty faults: the document is fine as it is).
struct StoreCheck {
    nlohmann::json kept = nlohmann::json::object();
    std::vector<std::string> faults;
};
StoreCheck checkSaveStore(const nlohmann::json& doc);

}  // namespace esc
