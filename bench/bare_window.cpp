// The least a windowed SDL program does before its first picture: open a
// 1280 x 720 window with a renderer made as the game makes its own, clear and
// present once, then print when that frame was presented (microseconds since
// the epoch, as `escape --first-frame` does) and quit. bench/speed.sh sets the
// game's start-up, exit and memory beside this one's. With --draw it also draws
// one blended triangle and one textured one before presenting: what any
// program that draws pays on top (a software OpenGL compiles its shaders then).
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    bool draw = argc > 1 && std::strcmp(argv[1], "--draw") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) { std::fprintf(stderr, "bare_window: %s\n", SDL_GetError()); return 1; }
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(w, -1, 0);
    SDL_SetRenderDrawColor(r, 32, 32, 32, 255);
    SDL_RenderClear(r);
    if (draw) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_Vertex v[3] = {{{10, 10}, {255, 0, 0, 128}, {0, 0}}, {{500, 10}, {0, 255, 0, 255}, {1, 0}},
                           {{10, 500}, {0, 0, 255, 255}, {0, 1}}};
        SDL_RenderGeometry(r, nullptr, v, 3, nullptr, 0);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0x80ff0000);
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(r, t, v, 3, nullptr, 0);
        SDL_DestroyTexture(t);
        SDL_FreeSurface(s);
    }
    SDL_RenderPresent(r);
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
    std::printf("first frame at %lld\n", (long long)us.count());
    std::fflush(stdout);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
