// The level modules read from the app's own package through SDL's RWops, as
// the Android app reads them from its APK: here the packed assets are a
// staged folder. The built modules come out whole with the digests the build
// ships, only addresses inside the packed assets are read, and a pipe, a
// folder or an oversized file in a module's place fails at once.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/event_loop.h"
#include "platform/net/packed_assets.h"

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void place(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class PackedAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("packed_assets_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string root() const { return dir_.string() + "/"; }
    fs::path dir_;
};

// Every module the build packed, at its content server path under the packed
// assets, arrives on the loop (never before it runs) byte for byte, with the
// digest the build ships for it.
TEST_F(PackedAssetsTest, BuiltModulesArriveWithTheirShippedDigests) {
    fs::create_directories(dir_ / "modules");
    fs::copy(fs::path(ESCAPE_MODULES_DIR) / "content", dir_ / "modules" / "content", fs::copy_options::recursive);
    auto shipped = nlohmann::json::parse(contents(fs::path(ESCAPE_MODULES_DIR) / "module_digests.json"));
    esc::EventLoop loop;
    esc::PackedAssets packed(loop, root());
    for (int level = 6; level <= 10; ++level) {
        std::string rel = "modules/content/game/varnholt/level" + std::to_string(level) + ".lvl";
        std::optional<esc::HttpResult> got;
        packed.get(std::string(esc::kPackedAssetPrefix) + rel, [&](esc::HttpResult r) { got = std::move(r); });
        EXPECT_FALSE(got) << "the result came before the loop ran";
        loop.advance(0);
        ASSERT_TRUE(got) << level;
        ASSERT_TRUE(got->ok) << level << ": " << got->error;
        EXPECT_EQ(std::string(got->bytes.begin(), got->bytes.end()), contents(dir_ / rel)) << level;
        EXPECT_EQ(got->sha256, shipped[std::to_string(level)].get<std::string>()) << level;
        EXPECT_EQ(packed.sha256Hex(got->bytes), got->sha256) << level;
    }
}

// Only a path of plain steps inside the packed assets is read; everything else
// is refused with its reason before anything is opened.
TEST_F(PackedAssetsTest, AddressesOutsideThePackedAssetsAreRefused) {
    place(dir_ / "x", "inside");
    place(dir_.parent_path() / ("outside_" + std::to_string(::getpid())), "outside");
    struct Case { std::string url; const char* says; };
    const std::string out = "../outside_" + std::to_string(::getpid());
    const Case cases[] = {
        {"file:///android_asset/" + out, "not an address of the packed assets"},
        {"file:///android_asset/a/../../" + out, "not an address of the packed assets"},
        {"file:///android_asset/%2e%2e/x", "not an address of the packed assets"},
        {"file:///android_asset//x", "not an address of the packed assets"},
        {"file:///android_asset/./x", "not an address of the packed assets"},
        {"file:///android_asset/x/", "not an address of the packed assets"},
        {"file:///android_asset/a\\x", "not an address of the packed assets"},
        {"file:///android_asset/x\n", "not an address of the packed assets"},
        {"file:///android_asset/", "not an address of the packed assets"},
        {"file:///android_assetx", "not an address of the packed assets"},
        {"file://" + dir_.string() + "/x", "not an address of the packed assets"},
        {"https://levels.example.com/game/varnholt/level6.lvl", "not in this build"},
        {"http://127.0.0.1:9/x", "not in this build"},
        {"file:///android_asset/missing", "no such file"},
        {"file:///android_asset/x/y", "no such file"},
    };
    for (const Case& c : cases) {
        esc::HttpResult r = esc::readPackedAsset(c.url, root(), 1 << 20);
        EXPECT_FALSE(r.ok) << c.url;
        EXPECT_TRUE(r.bytes.empty()) << c.url;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.url << " gave: " << r.error;
    }
    fs::remove(dir_.parent_path() / ("outside_" + std::to_string(::getpid())));
    // The scheme's case is the address's own business, as for any file: address.
    EXPECT_TRUE(esc::readPackedAsset("FILE:///android_asset/x", root(), 1 << 20).ok);
}

// What lies in a module's place must be a regular file within the cap: a pipe
// (which would block the reader for ever), a folder and an oversized file each
// fail at once; a file exactly at the cap, and an empty one, are read.
TEST_F(PackedAssetsTest, OnlyRegularFilesWithinTheCapAreRead) {
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    fs::create_directories(dir_ / "folder");
    place(dir_ / "big", std::string(1025, 'b'));
    place(dir_ / "full", std::string(1024, 'f'));
    place(dir_ / "empty", "");
    struct Case { const char* name; bool ok; const char* says; };
    const Case cases[] = {
        {"pipe", false, "the file is a pipe"},
        {"folder", false, "the file is a directory"},
        {"big", false, "the file is larger than allowed"},
        {"full", true, ""},
        {"empty", true, ""},
    };
    for (const Case& c : cases) {
        esc::HttpResult r = esc::readPackedAsset(std::string(esc::kPackedAssetPrefix) + c.name, root(), 1024);
        EXPECT_EQ(r.ok, c.ok) << c.name << ": " << r.error;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.name << " gave: " << r.error;
        if (c.ok) {
            EXPECT_EQ(r.bytes.size(), fs::file_size(dir_ / c.name)) << c.name;
        }
    }
}

}  // namespace
