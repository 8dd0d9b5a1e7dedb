// The program's folder and the save folder found without SDL are the very ones
// SDL names, so a game that no longer asks SDL still finds the saves it made.
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/folders.h"

namespace esc {
namespace {

std::string sdlString(char* p) {
    std::string s = p ? p : "";
    SDL_free(p);
    return s;
}

// Sets an environment variable (or unsets it) for one scope.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~EnvVar() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(FoldersTest, SaveFolderIsSdlsPreferencePath) {
    namespace fs = std::filesystem;
    fs::path tmp = fs::temp_directory_path() / ("escape-folders-" + std::to_string(getpid()));
    fs::remove_all(tmp);
    fs::create_directories(tmp / "home");
    struct Case {
        const char* what;
        std::optional<std::string> xdg, home;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME, created on the way", (tmp / "xdg" / "deep").string(), (tmp / "home").string()},
        {"XDG_DATA_HOME with a trailing slash", (tmp / "xdg2").string() + "/", (tmp / "home").string()},
        {"HOME alone: .local/share made", std::nullopt, (tmp / "home").string()},
        {"HOME with a trailing slash", std::nullopt, (tmp / "home").string() + "/"},
    };
    for (const Case& c : cases) {
        EnvVar xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        std::string ours = userDataDir("escape-test");
        EXPECT_EQ(ours, sdlString(SDL_GetPrefPath("", "escape-test"))) << c.what;
        EXPECT_TRUE(fs::is_directory(ours)) << c.what;
    }
    fs::remove_all(tmp);
}

TEST(FoldersTest, ProgramFolderIsSdlsBasePath) {
    std::string ours = programDir();
    EXPECT_EQ(ours, sdlString(SDL_GetBasePath()));
    EXPECT_EQ(ours.front(), '/');
    EXPECT_EQ(ours.back(), '/');
}

}  // namespace
}  // namespace esc
