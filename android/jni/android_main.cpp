// The game as the library SDL's Android activity loads (libmain.so): SDL
// calls SDL_main on its own thread once the activity is up. The art the APK
// carries is unpacked into the app's internal storage on a first start and
// after an update (apk_assets.h); the game is then started as on any other
// system, with its asset folder there and its save store in SDL's preference
// path. The level modules stay in the APK: its assets are the content server
// (file:///android_asset/, read through SDL's RWops at every level start and
// checked against the digests the staged settings carry), so levels 6 to 10
// play with no network.
#include <SDL.h>
#include <SDL_main.h>

#include <string>
#include <vector>

#include "apk_assets.h"
#include "platform/net/packed_assets.h"

// app/main.cpp's main, compiled under this name for Android (jni/CMakeLists.txt).
int escape_main(int argc, char** argv);

extern "C" int SDL_main(int, char*[]) {
    const char* internal = SDL_AndroidGetInternalStoragePath();
    char* pref = SDL_GetPrefPath("", "escape");
    if (!internal || !pref) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Escape", "The app's storage cannot be opened.", nullptr);
        return 1;
    }
    std::string game = std::string(internal) + "/game";
    esc::android::Unpacked u = esc::android::unpackAssets("", game);
    if (!u.ok) {
        SDL_Log("escape: %s", u.error.c_str());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Escape", ("The game's data cannot be unpacked: " + u.error).c_str(), nullptr);
        return 1;
    }
    std::vector<std::string> args = {"escape", "--assets", game + "/assets", "--data-dir", pref,
                                     "--content-server", std::string(esc::kPackedAssetPrefix) + "modules/content"};
    SDL_free(pref);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return escape_main((int)args.size(), argv.data());
}
