// The save store "Zedaz": how many levels are unlocked and, per level, the
// first score and the first time saved. Opened once per run and kept open:
// the game reads it at start-up and after the final screen, and writes it
// whenever a level is finished.
//
// Keys (all numbers): selectCnt, gameScore1..gameScore18, timeCount1..timeCount18.
// A key never written is absent; a key is never deleted.
#pragma once

#include <string>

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
    // A document that makes no sense (not an object, a value that is not a
    // number) is kept aside by the storage and the game starts afresh.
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

// Why a stored document cannot serve as the store (empty when it can).
std::string saveStoreFault(const nlohmann::json& doc);

}  // namespace esc
