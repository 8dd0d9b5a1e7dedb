// Fuzz target: a save store file as the game reads it at start-up, then a save
// over it. Whatever the bytes, the fields come out within their ranges and
// the store written back passes its own checks.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/fakes.h"
#include "platform/file_read.h"
#include "progress/file_storage.h"
#include "progress/save_store.h"
#include "progress/scoring.h"

using namespace esc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    std::optional<nlohmann::json> doc = parseJson(text, FileStorage::kMaxDepth, why);
    if (!doc) return 0;
    // Taken whole or not at all: never the document before a NUL and the junk after it.
    if (text.find('\0') != std::string_view::npos) __builtin_trap();
    MemoryStorage disk;
    disk.docs[SaveStore::kName] = std::move(*doc);
    double selectCnt = 6;
    LevelValues gameScore{}, timeCount{};
    ProgressFields f{selectCnt, gameScore, timeCount};
    SaveStore store(&disk);
    store.open(f);
    auto inRange = [&] {
        if (!(selectCnt >= 1 && selectCnt <= kMaxSelectCnt)) return false;
        for (int n = 1; n <= kLevels; ++n)
            if (gameScore[n] < 0 || gameScore[n] > kMaxScore || timeCount[n] < 0 || timeCount[n] > kMaxTime) return false;
        return true;
    };
    if (!inRange()) __builtin_trap();
    timeCount[3] += 1;
    gameScore[3] = scoreFor(timeCount[3]);
    store.save(f, 3);
    if (!inRange()) __builtin_trap();
    if (!checkSaveStore(disk.docs[SaveStore::kName]).faults.empty()) __builtin_trap();
    (void)disk.docs[SaveStore::kName].dump();
    return 0;
}
