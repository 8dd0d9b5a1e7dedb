// SDL2_image, opened the first time a picture is read or written: the game's
// own art holds no image files, so a window normally never maps SDL2_image
// and the libraries under it (libpng, libjpeg, libtiff, libwebp and theirs).
// Headless shots open it on the first `shot`.
#pragma once

#include <string>

#include <SDL.h>

namespace esc::sdl {

class ImageCodec {
public:
    // The one codec of the process.
    static ImageCodec& get();

    // A texture of the image file, or null with why set.
    SDL_Texture* loadTexture(SDL_Renderer* r, const std::string& path, std::string& why);
    // The surface as PNG into dst (closed afterwards); false with why set.
    bool savePng(SDL_Surface* surface, SDL_RWops* dst, std::string& why);

private:
    bool open(std::string& why);

    bool tried_ = false;
    std::string error_;  // why the library could not be opened
    void* lib_ = nullptr;
    int (*init_)(int) = nullptr;
    SDL_Texture* (*loadTexture_)(SDL_Renderer*, const char*) = nullptr;
    int (*savePngRw_)(SDL_Surface*, SDL_RWops*, int) = nullptr;
};

}  // namespace esc::sdl
