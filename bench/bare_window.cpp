// The least a windowed SDL program does before its first picture: open a
// 1280 x 720 window with a renderer made as the game makes its own, clear and
// present once, then print when that frame was presented (microseconds since
// the epoch, as `escape --first-frame` does) and quit. bench/speed.sh sets the
// game's start-up, exit and memory beside this one's.
#include <SDL.h>

#include <chrono>
#include <cstdio>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) { std::fprintf(stderr, "bare_window: %s\n", SDL_GetError()); return 1; }
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(w, -1, 0);
    SDL_SetRenderDrawColor(r, 32, 32, 32, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
    std::printf("first frame at %lld\n", (long long)us.count());
    std::fflush(stdout);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
