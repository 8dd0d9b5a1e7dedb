// Comparing the gradient and shadow art with its reference pictures (see fill_references.h).
#include "fill_references.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

namespace esc::test {

Uint32 argbAt(SDL_Surface* s, int x, int y) { return ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x]; }

std::string compareFillCell(SDL_Surface* shot, const FillCell& c, const std::string& dir) {
    std::string file = dir + "/" + c.name + ".png";
    if (std::getenv("ESCAPE_WRITE_FILL_REFERENCES")) {
        SDL_Surface* crop = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect from{c.x, c.y, c.w, c.h};
        SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(shot, &from, crop, nullptr);
        int rc = IMG_SavePNG(crop, file.c_str());
        SDL_FreeSurface(crop);
        return rc == 0 ? "" : "cannot write " + file;
    }
    SDL_Surface* png = IMG_Load(file.c_str());
    if (!png) return "cannot read " + file + ": " + IMG_GetError();
    SDL_Surface* ref = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    std::string out;
    bool sized = ref->w == c.w && ref->h == c.h;
    if (!sized) out = file + " is not " + std::to_string(c.w) + " x " + std::to_string(c.h);
    int bad = 0, worst = 0;
    for (int y = 0; sized && y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            Uint32 a = argbAt(shot, c.x + x, c.y + y), b = argbAt(ref, x, y);
            int diff = 0;
            for (int shift : {16, 8, 0}) diff = std::max(diff, std::abs((int)((a >> shift) & 0xff) - (int)((b >> shift) & 0xff)));
            if (diff <= kFillTolerance) continue;
            if (!bad++) out = std::string(c.name) + ": first differs at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            worst = std::max(worst, diff);
        }
    if (bad) out += ", " + std::to_string(bad) + " pixels beyond the tolerance, by up to " + std::to_string(worst);
    SDL_FreeSurface(ref);
    return out;
}

}  // namespace esc::test
