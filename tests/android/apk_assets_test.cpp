// The APK's assets unpacked into the app's storage, through SDL's RWops: the
// real staged assets round-trip byte for byte, an unchanged manifest writes
// nothing, and a forged manifest writes nothing anywhere.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "apk_assets.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void put(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class ApkAssets : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("apk_assets_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // FROM as the unpacker takes it: a folder path ending in '/'.
    std::string from(const fs::path& p) const { return p.string() + "/"; }
    fs::path dir_;
};

// The tutorial: the game's real assets, staged as the APK carries them, come
// out in the app's folder exactly as staged, with the module digests in the
// settings; the modules stay in the APK only (the game reads them from there
// at every level start); a second start finds everything in place.
TEST_F(ApkAssets, RealAssetsRoundTripAndAreLeftAloneOnTheNextStart) {
    if (std::string(ESCAPE_PYTHON).empty()) GTEST_SKIP() << "no python3 to stage the assets";
    fs::path staged = dir_ / "apk", app = dir_ / "files" / "game";
    std::string cmd = std::string(ESCAPE_PYTHON) + " " ESCAPE_SOURCE_DIR "/android/stage_assets.py " ESCAPE_SOURCE_DIR
                      "/assets " ESCAPE_MODULES_DIR " " + staged.string() + " >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    esc::android::Unpacked u = esc::android::unpackAssets(from(staged), app.string());
    ASSERT_TRUE(u.ok) << u.error;
    EXPECT_TRUE(u.fresh);
    int compared = 0;
    for (auto& e : fs::recursive_directory_iterator(staged)) {
        if (!e.is_regular_file() || e.path().filename() == "manifest.txt") continue;
        fs::path rel = fs::relative(e.path(), staged);
        if (*rel.begin() == "modules") continue;
        ASSERT_EQ(slurp(app / rel), slurp(e.path())) << rel;
        ++compared;
    }
    EXPECT_EQ(compared, u.files);
    EXPECT_TRUE(fs::exists(app / "assets" / "shell.json"));
    EXPECT_TRUE(fs::exists(staged / "modules" / "content" / "game" / "varnholt" / "level6.lvl"));
    EXPECT_FALSE(fs::exists(app / "modules"));
    auto settings = nlohmann::json::parse(slurp(app / "assets" / "config" / "settings.json"));
    auto digests = nlohmann::json::parse(slurp(fs::path(ESCAPE_MODULES_DIR) / "module_digests.json"));
    EXPECT_EQ(settings["moduleDigests"]["6"], digests["6"]);

    auto before = fs::last_write_time(app / "assets" / "shell.json");
    u = esc::android::unpackAssets(from(staged), app.string());
    ASSERT_TRUE(u.ok) << u.error;
    EXPECT_FALSE(u.fresh);
    EXPECT_EQ(fs::last_write_time(app / "assets" / "shell.json"), before);
}

// An update brings a new stamp: the files are written again over the old ones.
TEST_F(ApkAssets, NewStampUnpacksAgain) {
    fs::path apk = dir_ / "apk", app = dir_ / "app";
    put(apk / "a/b.txt", "one");
    put(apk / "manifest.txt", "escape-assets 1 s1\n3 a/b.txt\n");
    ASSERT_TRUE(esc::android::unpackAssets(from(apk), app.string()).ok);
    put(apk / "a/b.txt", "two!");
    put(apk / "manifest.txt", "escape-assets 1 s2\n4 a/b.txt\n");
    esc::android::Unpacked u = esc::android::unpackAssets(from(apk), app.string());
    ASSERT_TRUE(u.ok) << u.error;
    EXPECT_TRUE(u.fresh);
    EXPECT_EQ(slurp(app / "a/b.txt"), "two!");
    EXPECT_EQ(slurp(app / ".stamp"), "s2\n");
}

// A damaged or forged manifest is refused with a line naming the fault, and
// nothing is written inside the app's folder or beside it.
TEST_F(ApkAssets, ForgedManifestsWriteNothing) {
    struct Case { const char* manifest; const char* says; };
    const Case cases[] = {
        {"escape-assets 1 s\n3 ../x\n", "line 2"},
        {"escape-assets 1 s\n3 /tmp/x\n", "line 2"},
        {"escape-assets 1 s\n3 a//x\n", "line 2"},
        {"escape-assets 1 s\n3 a/./x\n", "line 2"},
        {"escape-assets 1 s\n3 a\\x\n", "line 2"},
        {"escape-assets 1 s\nx\n", "line 2"},
        {"escape-assets 1 s\n-3 x\n", "line 2"},
        {"escape-assets 1 s\n99999999999999 x\n", "line 2"},
        {"escape-assets 2 s\n3 x\n", "line 1"},
        {"something else\n", "line 1"},
        {"escape-assets 1 s\n5 x\n", "the manifest says 5"},
        {"escape-assets 1 s\n3 missing\n", "cannot open"},
    };
    for (const Case& c : cases) {
        fs::path apk = dir_ / "apk", app = dir_ / "app";
        fs::remove_all(apk);
        fs::remove_all(app);
        put(apk / "x", "abc");
        put(apk / "manifest.txt", c.manifest);
        esc::android::Unpacked u = esc::android::unpackAssets(from(apk), app.string());
        EXPECT_FALSE(u.ok) << c.manifest;
        EXPECT_NE(u.error.find(c.says), std::string::npos) << c.manifest << " gave: " << u.error;
        EXPECT_FALSE(fs::exists(app / ".stamp")) << c.manifest;
        EXPECT_FALSE(fs::exists(dir_ / "x")) << c.manifest;
        EXPECT_FALSE(fs::exists(app / "x")) << c.manifest;
    }
}

}  // namespace
