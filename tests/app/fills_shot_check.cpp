// Checks a headless run's shot of the gradient and shadow test art against the
// same reference pictures the renderer's test holds its own drawing to.
//   fills_shot_check SHOT.png REFERENCE_DIR
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <iterator>

#include "fill_references.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fills_shot_check SHOT.png REFERENCE_DIR\n");
        return 2;
    }
    SDL_Surface* png = IMG_Load(argv[1]);
    if (!png) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    int failed = 0;
    if (shot->w != 1280 || shot->h != 720) {
        std::fprintf(stderr, "the shot is %d x %d, not 1280 x 720\n", shot->w, shot->h);
        failed = 1;
    }
    for (const esc::test::FillCell& c : esc::test::kFillCells) {
        if (failed) break;
        std::string why = esc::test::compareFillCell(shot, c, argv[2]);
        if (!why.empty()) {
            std::fprintf(stderr, "%s\n", why.c_str());
            failed = 1;
        }
    }
    SDL_FreeSurface(shot);
    if (!failed) std::printf("the shot matches its %zu reference pictures\n", std::size(esc::test::kFillCells));
    return failed;
}
