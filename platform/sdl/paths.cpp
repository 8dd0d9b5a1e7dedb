/*
 * Starts SDL with its font and image libraries and asks it for folders, copying each returned
 * string before freeing it and turning null into an empty string.
 */
#include "paths.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace esc::sdl {

static std::string take(char* p) {
    std::string s = p ? p : "";
    SDL_free(p);
    return s;
}

bool initSdl(std::string& error) {
    if (SDL_Init(SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        error = SDL_GetError();
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    return true;
}

std::string programDir() { return take(SDL_GetBasePath()); }
std::string userDataDir(const char* app) { return take(SDL_GetPrefPath("", app)); }

}  // namespace esc::sdl
