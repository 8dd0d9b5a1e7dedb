// The store on disk: readable files, unreadable ones kept aside, refused
// writes, and a writer killed at random moments.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "progress/file_storage.h"
#include "progress/save_store.h"
#include "progress/scoring.h"

namespace esc {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct TempDir {
    std::string path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "escape-store-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return (fs::path(path) / name).string(); }
};

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void spit(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Game {
    double selectCnt = 6;
    LevelValues gameScore{}, timeCount{};
    ProgressFields fields() { return {selectCnt, gameScore, timeCount}; }
};

TEST(FileStorage, WritesOneReadableFilePerStoreAndReadsItBack) {
    TempDir t;
    FileStorage disk(t.path + "/deeper/still");  // made on the first write
    EXPECT_EQ(disk.read("Zedaz"), std::nullopt);
    json doc = {{"selectCnt", 7}, {"gameScore1", 50000}, {"timeCount1", 100}};
    ASSERT_TRUE(disk.write("Zedaz", doc));
    ASSERT_TRUE(disk.write("rating", {{"rated", true}}));
    EXPECT_EQ(namesIn(t.path + "/deeper/still"), (std::vector<std::string>{"Zedaz.json", "rating.json"}));
    std::string text = slurp(disk.fileOf("Zedaz"));
    EXPECT_NE(text.find("\n  \"selectCnt\": 7"), std::string::npos) << text;  // one key a line
    EXPECT_EQ(FileStorage(disk.dir()).read("Zedaz"), doc);
    EXPECT_FALSE(disk.write("../escape", doc));
    EXPECT_FALSE(disk.write("", doc));
}

// Whatever is wrong with the file, the game starts afresh, the file is kept
// beside the store untouched, and stderr gets one line.
TEST(FileStorage, UnreadableStoreIsKeptAsideAndTheGameStartsAfresh) {
    const std::string good = json{{"selectCnt", 9}, {"gameScore2", 4000}}.dump(2);
    std::mt19937 rng(7);
    std::string noise(300, '\0');
    for (char& c : noise) c = (char)(rng() & 0xff);
    struct Case { const char* what; std::string bytes; };
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"random bytes", noise},
        {"empty", ""},
        {"wrong value types", R"({"selectCnt": "nine", "gameScore2": [4000]})"},
        {"not an object", "[9, 4000]"},
        {"a number past a double (found by the fuzzer)", R"({"selectCnt": 27e2222222222223})"},
        // The JSON reader would stop at the NUL and take the store before it.
        {"junk after a NUL", good + std::string("\0{\"selectCnt\": 1", 17)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir t;
        spit(t.file("Zedaz.json"), c.bytes);
        FileStorage disk(t.path);
        Game g;
        SaveStore store(&disk);
        testing::internal::CaptureStderr();
        store.open(g.fields());
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(g.selectCnt, 6);
        EXPECT_EQ(g.gameScore, LevelValues{});
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("Zedaz.json.unreadable"), std::string::npos) << err;
        EXPECT_EQ(slurp(t.file("Zedaz.json.unreadable")), c.bytes);

        // The next save makes a new store and leaves the kept file alone.
        g.gameScore[1] = 123;
        EXPECT_TRUE(store.save(g.fields(), 1));
        EXPECT_EQ(FileStorage(t.path).read("Zedaz"), (json{{"selectCnt", 6}, {"gameScore1", 123}}));
        EXPECT_EQ(slurp(t.file("Zedaz.json.unreadable")), c.bytes);

        // A second bad file does not overwrite the first one kept.
        spit(t.file("Zedaz.json"), "{{{");
        testing::internal::CaptureStderr();
        EXPECT_EQ(FileStorage(t.path).read("Zedaz"), std::nullopt);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(slurp(t.file("Zedaz.json.unreadable.1")), "{{{");
        EXPECT_EQ(slurp(t.file("Zedaz.json.unreadable")), c.bytes);
    }
}

// A store with values out of range is kept aside too, and its line says what
// the game goes on with: the values that could be used, or nothing.
TEST(FileStorage, TheLineOfAStoreKeptAsideSaysWhatTheGameGoesOnWith) {
    const struct {
        const char* what;
        std::string bytes;
        double selectCnt;
        const char* says;
    } cases[] = {
        {"one value out of range", R"({"selectCnt": 9, "gameScore2": -5})", 9, "going on with the values that could be used"},
        {"every value out of range", R"({"selectCnt": 0, "gameScore2": -5})", 6, "starting afresh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir t;
        spit(t.file("Zedaz.json"), c.bytes);
        FileStorage disk(t.path);
        Game g;
        testing::internal::CaptureStderr();
        SaveStore(&disk).open(g.fields());
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(g.selectCnt, c.selectCnt);
        EXPECT_NE(err.find("kept it as Zedaz.json.unreadable and " + std::string(c.says) + "\n"), std::string::npos) << err;
        EXPECT_EQ(slurp(t.file("Zedaz.json.unreadable")), c.bytes);
    }
}

TEST(FileStorage, UnwritableFolderRefusesTheWriteAndTheGameGoesOn) {
    TempDir t;
    spit(t.file("plain-file"), "x");
    FileStorage disk(t.file("plain-file") + "/store");  // a folder that cannot exist
    EXPECT_FALSE(disk.write("Zedaz", {{"selectCnt", 7}}));
    Game g;
    SaveStore store(&disk);
    store.open(g.fields());
    g.timeCount[6] = 12;
    g.gameScore[6] = scoreFor(12);
    EXPECT_FALSE(store.save(g.fields(), 6));
    EXPECT_EQ(g.selectCnt, 7);
    EXPECT_EQ(g.gameScore[6], 416666);
    EXPECT_EQ(namesIn(t.path), std::vector<std::string>{"plain-file"});

    // No data folder at all (the system gave none): nothing is read or written.
    FileStorage nowhere("");
    EXPECT_FALSE(nowhere.write("Zedaz", {{"selectCnt", 7}}));
    EXPECT_EQ(nowhere.read("Zedaz"), std::nullopt);
}

// Things that stand where the store's file should be. None may hang the game,
// be read through a link or grow without bound: each is kept aside with one
// line on stderr, the game starts afresh, and the next save makes a new store.
TEST(FileStorage, WhatIsNotARegularFileIsKeptAsideWithoutReadingIt) {
    struct Case {
        const char* what;
        std::function<void(const TempDir&, const std::string& store)> make;
        const char* says;
    };
    const Case cases[] = {
        {"a link to /dev/zero", [](const TempDir&, const std::string& f) { ASSERT_EQ(symlink("/dev/zero", f.c_str()), 0); }, "is a link"},
        {"a link to a good store outside the folder",
         [](const TempDir& t, const std::string& f) {
             spit(t.path + "/../outside-" + fs::path(t.path).filename().string(), R"({"selectCnt": 9})");
             ASSERT_EQ(symlink((t.path + "/../outside-" + fs::path(t.path).filename().string()).c_str(), f.c_str()), 0);
         },
         "is a link"},
        {"a FIFO", [](const TempDir&, const std::string& f) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); }, "is a pipe"},
        {"a directory", [](const TempDir&, const std::string& f) { ASSERT_TRUE(fs::create_directory(f)); }, "is a directory"},
        {"a file over the size cap",
         [](const TempDir&, const std::string& f) { spit(f, "{\"selectCnt\": 7, \"x\": \"" + std::string(FileStorage::kMaxBytes, 'x') + "\"}"); },
         "larger than 4 MiB"},
        {"nesting 20,000 deep", [](const TempDir&, const std::string& f) { spit(f, "{\"x\":" + std::string(20000, '[') + std::string(20000, ']') + "}"); },
         "nested deeper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir t;
        FileStorage disk(t.path);
        c.make(t, disk.fileOf("Zedaz"));
        testing::internal::CaptureStderr();
        auto begin = std::chrono::steady_clock::now();
        EXPECT_EQ(disk.read("Zedaz"), std::nullopt);
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_NE(err.find("Zedaz.json.unreadable"), std::string::npos) << err;
        EXPECT_TRUE(disk.write("Zedaz", {{"selectCnt", 6}}));
        EXPECT_EQ(FileStorage(t.path).read("Zedaz"), (json{{"selectCnt", 6}}));
        std::string outside = t.path + "/../outside-" + fs::path(t.path).filename().string();
        if (fs::exists(outside)) {  // never written through the link
            EXPECT_EQ(slurp(outside), R"({"selectCnt": 9})");
            fs::remove(outside);
        }
    }
}

// The temporary file of a write is made afresh: whatever stands at its name is
// never written through, and the save still goes through.
TEST(FileStorage, WhatStandsAtTheTemporaryNameIsNeverWrittenThrough) {
    TempDir t;
    std::string victim = t.path + "/../victim-" + fs::path(t.path).filename().string();
    spit(victim, "keep me");
    FileStorage disk(t.path);
    const std::string temp = disk.fileOf("Zedaz") + ".tmp";
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        if (round == 0) {
            ASSERT_EQ(symlink(victim.c_str(), temp.c_str()), 0);
        } else if (round == 1) {
            spit(temp, "left by a crash");
        } else {
            ASSERT_TRUE(fs::create_directory(temp));
        }
        json doc = {{"selectCnt", 7 + round}};
        ASSERT_TRUE(disk.write("Zedaz", doc));
        EXPECT_EQ(disk.read("Zedaz"), doc);
        EXPECT_EQ(slurp(victim), "keep me");
    }
    fs::remove(victim);
}

// A save that fails says why on stderr, once, and the kept store stays as it was.
TEST(FileStorage, RefusedWritesSayWhy) {
    struct Case {
        const char* what;
        std::function<std::string(const TempDir&)> make;  // the data folder
        const char* says;
    };
    const Case cases[] = {
        {"the data folder is a file", [](const TempDir& t) { spit(t.file("data"), "x"); return t.file("data"); }, "cannot be made"},
        {"a directory holds the store's name",
         [](const TempDir& t) {
             fs::create_directories(t.file("data/Zedaz.json/inside"));
             return t.file("data");
         },
         "cannot take the old one's place"},
        {"a read-only data folder",
         [](const TempDir& t) {
             fs::create_directory(t.file("data"));
             fs::permissions(t.file("data"), fs::perms::owner_read | fs::perms::owner_exec);
             return t.file("data");
         },
         "no temporary file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir t;
        FileStorage disk(c.make(t));
        if (std::string(c.what) == "a read-only data folder" && geteuid() == 0) continue;  // root writes anyway
        testing::internal::CaptureStderr();
        EXPECT_FALSE(disk.write("Zedaz", {{"selectCnt", 9}}));
        std::string err = testing::internal::GetCapturedStderr();
        fs::permissions(t.path, fs::perms::owner_all);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("progress could not be saved"), std::string::npos) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        if (fs::exists(t.file("data")) && fs::is_directory(t.file("data")))
            fs::permissions(t.file("data"), fs::perms::owner_all);
    }
}

// However many files were kept aside before, a new one never replaces one.
TEST(FileStorage, KeptFilesAreNeverReplaced) {
    TempDir t;
    FileStorage disk(t.path);
    spit(disk.fileOf("Zedaz") + ".unreadable", "first");
    for (int k = 1; k <= 1000; ++k) spit(disk.fileOf("Zedaz") + ".unreadable." + std::to_string(k), std::to_string(k));
    spit(disk.fileOf("Zedaz"), "{{{ the newest");
    testing::internal::CaptureStderr();
    EXPECT_EQ(disk.read("Zedaz"), std::nullopt);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(slurp(disk.fileOf("Zedaz") + ".unreadable"), "first");
    EXPECT_EQ(slurp(disk.fileOf("Zedaz") + ".unreadable.1000"), "1000");
    EXPECT_EQ(slurp(disk.fileOf("Zedaz") + ".unreadable.1001"), "{{{ the newest");
}

// A store whose fields all follow from one number k, every value within the
// store's ranges, padded so that writing its bytes takes long enough for kills
// to land inside it (a writer that rewrote the file in place would then leave
// it torn).
json stateOf(int k) {
    json doc = {{"selectCnt", 1 + k % kMaxSelectCnt}, {"round", k}};
    for (int n = 1; n <= kLevels; ++n) {
        doc["gameScore" + std::to_string(n)] = k * 100 + n;
        doc["timeCount" + std::to_string(n)] = k + n;
    }
    doc["note"] = std::string(100000 + (k % 5) * 25000, (char)('a' + k % 26));
    return doc;
}

// The k of a whole state, or -1 if the document is a mix or damaged.
int wholeState(const json& doc) {
    if (!doc.is_object() || !doc.contains("round") || !doc["round"].is_number_integer()) return -1;
    int k = doc["round"];
    return doc == stateOf(k) ? k : -1;
}

TEST(FileStorage, WriterKilledAtRandomMomentsLeavesTheOldOrTheNewStore) {
    TempDir t;
    // The kills spread over a few whole writes, however fast this disk is.
    auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(FileStorage(t.path).write("Zedaz", stateOf(0)));
    auto perWrite = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin) / 3;
    std::mt19937 rng(20261223);
    std::uniform_int_distribution<int> pause(0, (int)std::max<int64_t>(300, 3 * perWrite.count()));
    int last = 0;
    int midWrite = 0;  // trials where the store moved on after the child's last report
    for (int trial = 0; trial < 250; ++trial) {
        int pipefd[2];
        ASSERT_EQ(pipe(pipefd), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(pipefd[0]);
            FileStorage writer(t.path);
            for (int k = last + 1;; ++k) {
                if (!writer.write("Zedaz", stateOf(k))) _exit(3);
                if (::write(pipefd[1], &k, sizeof k) != sizeof k) _exit(4);
            }
        }
        close(pipefd[1]);
        // Once the writer is under way, kill it at a random moment.
        int confirmed = last, k = 0;
        if (read(pipefd[0], &k, sizeof k) == sizeof k) confirmed = k;
        usleep(pause(rng));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        while (read(pipefd[0], &k, sizeof k) == sizeof k) confirmed = k;
        close(pipefd[0]);

        testing::internal::CaptureStderr();
        std::optional<json> doc = FileStorage(t.path).read("Zedaz");
        std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(doc) << "trial " << trial << ": " << err;
        int found = wholeState(*doc);
        ASSERT_TRUE(found == confirmed || found == confirmed + 1)
            << "trial " << trial << ": confirmed " << confirmed << ", found " << found;
        midWrite += found == confirmed + 1;
        last = found;

        // The game's own reading, with its value checks, takes the whole state.
        Game g;
        FileStorage disk(t.path);
        SaveStore store(&disk);
        testing::internal::CaptureStderr();
        store.open(g.fields());
        err = testing::internal::GetCapturedStderr();
        ASSERT_EQ(err, "") << "trial " << trial;
        ASSERT_EQ(g.selectCnt, 1 + found % kMaxSelectCnt);
        ASSERT_EQ(g.gameScore[kLevels], found * 100 + kLevels);
        ASSERT_EQ(g.timeCount[1], found + 1);
    }
    for (auto& name : namesIn(t.path)) EXPECT_EQ(name.find("unreadable"), std::string::npos) << name;
    EXPECT_GE(last, 250);  // every trial's writer got going
    RecordProperty("killed_after_rename_before_report", midWrite);
}

}  // namespace
}  // namespace esc
