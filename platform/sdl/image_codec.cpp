#include "platform/sdl/image_codec.h"

#ifdef ESCAPE_LINKED_PLUGINS
#include <SDL_image.h>
#endif

namespace esc::sdl {

namespace {
#ifdef ESCAPE_LINKED_PLUGINS
// Linked with the front end: a program that carries its plugins inside (the
// Android app) has no library folder to open SDL2_image from by name.
const char* kLibrary = "SDL2_image, linked in";
#else
// The library's ABI name, as the system's loader finds any library the game links.
const char* kLibrary = "libSDL2_image-2.0.so.0";
#endif
constexpr int kInitPng = 0x2;  // IMG_INIT_PNG
}  // namespace

ImageCodec& ImageCodec::get() {
    static ImageCodec codec;
    return codec;
}

bool ImageCodec::open(std::string& why) {
    if (!tried_) {
        tried_ = true;
#ifdef ESCAPE_LINKED_PLUGINS
        init_ = IMG_Init;
        loadTexture_ = IMG_LoadTexture;
        savePngRw_ = IMG_SavePNG_RW;
#else
        lib_ = SDL_LoadObject(kLibrary);
        if (lib_) {
            init_ = (int (*)(int))SDL_LoadFunction(lib_, "IMG_Init");
            loadTexture_ = (SDL_Texture * (*)(SDL_Renderer*, const char*)) SDL_LoadFunction(lib_, "IMG_LoadTexture");
            savePngRw_ = (int (*)(SDL_Surface*, SDL_RWops*, int))SDL_LoadFunction(lib_, "IMG_SavePNG_RW");
        }
#endif
        if (!init_ || !loadTexture_ || !savePngRw_) {
            error_ = std::string("cannot open ") + kLibrary + " (" + SDL_GetError() + ")";
            loadTexture_ = nullptr;
            savePngRw_ = nullptr;
        } else {
            init_(kInitPng);
        }
    }
    if (!error_.empty()) why = error_;
    return error_.empty();
}

SDL_Texture* ImageCodec::loadTexture(SDL_Renderer* r, const std::string& path, std::string& why) {
    if (!open(why)) return nullptr;
    SDL_Texture* t = loadTexture_(r, path.c_str());
    if (!t) why = SDL_GetError();
    return t;
}

bool ImageCodec::savePng(SDL_Surface* surface, SDL_RWops* dst, std::string& why) {
    if (!open(why)) {
        // The stream is closed here too, as freedst does below, so the caller must not touch dst
        // after either outcome.
        SDL_RWclose(dst);
        return false;
    }
    if (savePngRw_(surface, dst, /*freedst=*/1) != 0) {
        why = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace esc::sdl
