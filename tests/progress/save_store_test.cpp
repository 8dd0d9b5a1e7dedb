// The save store's rules: unlocking, first score and time kept, the reread of
// the final screen, and stores that cannot be used.
#include <gtest/gtest.h>

#include "platform/fakes.h"
#include "progress/save_store.h"

namespace esc {
namespace {

using nlohmann::json;

// Mainclass's working copies, in their start-up state.
struct Game {
    double selectCnt = 6;
    LevelValues gameScore{}, timeCount{};
    ProgressFields fields() { return {selectCnt, gameScore, timeCount}; }
};

// Remembers what was set aside.
class AsideStorage : public MemoryStorage {
public:
    void setAside(const std::string& name, const std::string& why, bool keptSome) override {
        (void)keptSome;
        aside.push_back(name + ": " + why);
        docs.erase(name);
    }
    std::vector<std::string> aside;
};

TEST(SaveStore, OpeningCopiesOnlyWhatIsStored) {
    MemoryStorage disk;
    Game fresh;
    SaveStore(&disk).open(fresh.fields());
    EXPECT_EQ(fresh.selectCnt, 6);
    EXPECT_EQ(fresh.gameScore, LevelValues{});

    disk.docs["Zedaz"] = {{"selectCnt", 8}, {"gameScore2", 40000}, {"timeCount2", 125}, {"timeCount18", 3}};
    Game g;
    g.timeCount[5] = 9;
    SaveStore(&disk).open(g.fields());
    EXPECT_EQ(g.selectCnt, 8);
    EXPECT_EQ(g.gameScore[2], 40000);
    EXPECT_EQ(g.timeCount[2], 125);
    EXPECT_EQ(g.timeCount[18], 3);
    EXPECT_EQ(g.timeCount[5], 9);
}

// selectCnt: the stored count, then at least lev + 1, while below 15.
TEST(SaveStore, UnlockRules) {
    struct Case {
        const char* what;
        json stored;       // the store before the run (null: fresh install)
        double inMemory;   // selectCnt just before the save (< 0: as opened)
        int lev;
        double expectField;
        json expectStored;  // selectCnt in the store afterwards (null: absent)
    };
    const Case cases[] = {
        {"fresh install, level 1", nullptr, -1, 1, 6, 6},
        {"fresh install, level 5", nullptr, -1, 5, 6, 6},
        {"fresh install, level 6", nullptr, -1, 6, 7, 7},
        {"never goes down", {{"selectCnt", 9}}, -1, 3, 9, 9},
        {"the stored count is read first", {{"selectCnt", 10}}, 8, 2, 10, 10},
        {"reaches 15", {{"selectCnt", 14}}, -1, 14, 15, 15},
        {"from 15 on neither read nor written", {{"selectCnt", 3}}, 15, 16, 15, 3},
        {"stored 15 stays", {{"selectCnt", 15}}, -1, 15, 15, 15},
        {"above 15 stays", {{"selectCnt", 20}}, -1, 25, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryStorage disk;
        if (!c.stored.is_null()) disk.docs["Zedaz"] = c.stored;
        Game g;
        SaveStore store(&disk);
        store.open(g.fields());
        if (c.inMemory >= 0) g.selectCnt = c.inMemory;
        EXPECT_TRUE(store.save(g.fields(), c.lev));
        EXPECT_EQ(g.selectCnt, c.expectField);
        json& doc = disk.docs["Zedaz"];
        EXPECT_EQ(doc.contains("selectCnt") ? doc["selectCnt"] : json(), c.expectStored);
    }
}

TEST(SaveStore, FirstPositiveScoreAndTimeStayForGood) {
    MemoryStorage disk;
    Game g;
    SaveStore store(&disk);
    store.open(g.fields());
    g.gameScore[3] = 50000;
    g.timeCount[3] = 100;
    g.timeCount[4] = 0;
    store.save(g.fields(), 3);
    EXPECT_EQ(disk.docs["Zedaz"]["gameScore3"], 50000);
    EXPECT_EQ(disk.docs["Zedaz"]["timeCount3"], 100);
    EXPECT_FALSE(disk.docs["Zedaz"].contains("timeCount4"));  // 0 is never stored
    EXPECT_FALSE(disk.docs["Zedaz"].contains("gameScore4"));

    // A faster second finish: the save resets the working copies to the first.
    g.gameScore[3] = 90000;
    g.timeCount[3] = 55;
    store.save(g.fields(), 3);
    EXPECT_EQ(g.gameScore[3], 50000);
    EXPECT_EQ(g.timeCount[3], 100);
    EXPECT_EQ(disk.docs["Zedaz"]["gameScore3"], 50000);

    // The same across a restart.
    Game next;
    SaveStore again(&disk);
    again.open(next.fields());
    next.gameScore[3] = 1;
    again.save(next.fields(), 3);
    EXPECT_EQ(next.gameScore[3], 50000);
}

TEST(SaveStore, UnfinishedLevelTimeIsStoredByTheNextSave) {
    MemoryStorage disk;
    Game g;
    SaveStore store(&disk);
    store.open(g.fields());
    g.timeCount[2] = 47;  // level 2 played for a while and left
    g.timeCount[1] = 80;  // level 1 finished
    g.gameScore[1] = 62500;
    store.save(g.fields(), 1);
    EXPECT_EQ(disk.docs["Zedaz"]["timeCount2"], 47);
    EXPECT_FALSE(disk.docs["Zedaz"].contains("gameScore2"));
    // Level 2 finished later, its clock having gone on: the stored time stays.
    g.timeCount[2] = 90;
    g.gameScore[2] = 55555;
    store.save(g.fields(), 2);
    EXPECT_EQ(g.timeCount[2], 47);
    EXPECT_EQ(disk.docs["Zedaz"]["timeCount2"], 47);
    EXPECT_EQ(disk.docs["Zedaz"]["gameScore2"], 55555);
}

TEST(SaveStore, FinalRefreshRereadsScoresAndTimesOnly) {
    MemoryStorage disk;
    disk.docs["Zedaz"] = {{"selectCnt", 7}, {"gameScore1", 100}, {"timeCount1", 5000}};
    Game g;
    SaveStore store(&disk);
    store.open(g.fields());
    g.selectCnt = 9;
    g.gameScore[1] = 1;
    g.timeCount[1] = 2;
    g.gameScore[2] = 33;
    g.timeCount[2] = 44;
    store.finalRefresh(g.fields());
    EXPECT_EQ(g.selectCnt, 9);
    EXPECT_EQ(std::make_pair(g.gameScore[1], g.timeCount[1]), std::make_pair(100, 5000));
    EXPECT_EQ(std::make_pair(g.gameScore[2], g.timeCount[2]), std::make_pair(33, 44));
}

TEST(SaveStore, NonsenseIsSetAsideAndTheGameStartsAfresh) {
    const json cases[] = {
        json::array({1, 2, 3}),
        "Zedaz",
        nullptr,
        7,
    };
    for (const json& doc : cases) {
        SCOPED_TRACE(doc.dump());
        AsideStorage disk;
        disk.docs["Zedaz"] = doc;
        Game g;
        SaveStore store(&disk);
        store.open(g.fields());
        EXPECT_EQ(g.selectCnt, 6);
        EXPECT_EQ(g.gameScore, LevelValues{});
        EXPECT_EQ(g.timeCount, LevelValues{});
        ASSERT_EQ(disk.aside.size(), 1u);
        EXPECT_EQ(disk.aside[0].rfind("Zedaz: ", 0), 0u);
        g.gameScore[1] = 5;
        store.save(g.fields(), 1);  // saves over a clean start
        EXPECT_EQ(disk.docs["Zedaz"], (json{{"selectCnt", 6}, {"gameScore1", 5}}));
    }
}

// Each value is checked as it is read: one out of its range is dropped (its
// field keeps the start-up value), the good ones around it are kept, the file
// as it was is set aside, and what was kept is stored again at once.
TEST(SaveStore, ValuesOutOfRangeAreDroppedAndTheRestKept) {
    const json good = {{"selectCnt", 9}, {"gameScore2", 40000}, {"timeCount2", 125}};
    struct Case {
        const char* key;
        json value;
    };
    const Case cases[] = {
        {"selectCnt", 0},          // would lock every level for good
        {"selectCnt", -3},
        {"selectCnt", 7.5},
        {"selectCnt", 1e19},       // no int holds it
        {"selectCnt", "seven"},
        {"gameScore4", -50},       // a negative score
        {"gameScore4", true},
        {"gameScore1", 1e300},
        {"gameScore5", kMaxScore + 1},
        {"timeCount3", 0.5},       // a fraction that would truncate to no time
        {"timeCount3", 2147483647},  // one tick from overflowing
        {"timeCount3", -1},
        {"timeCount2", nullptr},   // also drops a good key's value
        {"timeCount18", {{"n", 1}}},
        {"deep", json::parse(std::string(20, '[') + std::string(20, ']'))},  // nested under a key the game does not know
        {"long", std::string(300 * 1024, 'x')},
    };
    for (const Case& c : cases) {
        json doc = good;
        doc[c.key] = c.value;
        SCOPED_TRACE(doc.dump().substr(0, 200));
        AsideStorage disk;
        disk.docs["Zedaz"] = doc;
        Game g;
        SaveStore store(&disk);
        store.open(g.fields());
        ASSERT_EQ(disk.aside.size(), 1u);
        EXPECT_NE(disk.aside[0].find(c.key), std::string::npos) << disk.aside[0];

        json kept = good;
        kept.erase(c.key);
        EXPECT_EQ(disk.docs["Zedaz"], kept);  // written back without the bad value
        EXPECT_EQ(g.selectCnt, kept.value("selectCnt", 6));
        for (int n = 1; n <= kLevels; ++n) {
            EXPECT_EQ(g.gameScore[n], kept.value("gameScore" + std::to_string(n), 0));
            EXPECT_EQ(g.timeCount[n], kept.value("timeCount" + std::to_string(n), 0));
        }
    }
}

TEST(SaveStore, ValuesAtTheEdgesOfTheirRangesAreKept) {
    const json doc = {{"selectCnt", 1},          {"gameScore1", 0},       {"gameScore2", kMaxScore},
                      {"timeCount1", kMaxTime},  {"timeCount2", 3.0},     {"selectedTheme", "dark"},
                      {"volume", 0.25}};
    AsideStorage disk;
    disk.docs["Zedaz"] = doc;
    Game g;
    SaveStore store(&disk);
    store.open(g.fields());
    EXPECT_TRUE(disk.aside.empty()) << disk.aside[0];
    EXPECT_EQ(g.selectCnt, 1);
    EXPECT_EQ(g.gameScore[2], kMaxScore);
    EXPECT_EQ(g.timeCount[1], kMaxTime);
    EXPECT_EQ(g.timeCount[2], 3);
    store.save(g.fields(), 1);
    EXPECT_EQ(disk.docs["Zedaz"]["selectedTheme"], "dark");  // a plain value the game does not know stays
    EXPECT_EQ(disk.docs["Zedaz"]["selectCnt"], 2);
}

TEST(SaveStore, RefusedWriteChangesNothingInTheGame) {
    MemoryStorage disk;
    disk.failWrites = true;
    Game g;
    SaveStore store(&disk);
    store.open(g.fields());
    g.gameScore[6] = 700;
    g.timeCount[6] = 30;
    EXPECT_FALSE(store.save(g.fields(), 6));
    EXPECT_EQ(g.selectCnt, 7);
    EXPECT_TRUE(disk.docs.empty());
    // The open store still knows the first score, and a later write keeps it all.
    g.gameScore[6] = 999;
    disk.failWrites = false;
    EXPECT_TRUE(store.save(g.fields(), 6));
    EXPECT_EQ(g.gameScore[6], 700);
    EXPECT_EQ(disk.docs["Zedaz"], (json{{"selectCnt", 7}, {"gameScore6", 700}, {"timeCount6", 30}}));

    Game none;  // no storage at all
    SaveStore nowhere(nullptr);
    nowhere.open(none.fields());
    none.gameScore[1] = 3;
    EXPECT_FALSE(nowhere.save(none.fields(), 1));
    EXPECT_EQ(none.gameScore[1], 3);
}

}  // namespace
}  // namespace esc
