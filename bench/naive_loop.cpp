// The naive way to run a game: a plain SDL loop that redraws every frame at 60
// frames a second whether or not anything changed. The idle benchmark sets the
// game's CPU use on a still scene beside this one's.
//   naive_loop [seconds]
#include <SDL.h>

#include <cstdlib>

int main(int argc, char** argv) {
    double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* w = SDL_CreateWindow("naive", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720, 0);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, 0);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    Uint64 start = SDL_GetTicks64();
    int frame = 0;
    for (bool quit = false; !quit && SDL_GetTicks64() - start < seconds * 1000;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) quit = true;
        SDL_SetRenderDrawColor(r, 32, 32, 32, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < 300; ++i) {
            SDL_SetRenderDrawColor(r, i * 37, i * 91, i * 13, 0xcc);
            SDL_FRect rect{(float)((i * 97) % 1220), (float)((i * 53) % 680), 60, 40};
            SDL_RenderFillRectF(r, &rect);
        }
        SDL_RenderPresent(r);
        ++frame;
        Uint64 due = start + (Uint64)(frame * 1000 / 60);
        Uint64 now = SDL_GetTicks64();
        if (due > now) SDL_Delay((Uint32)(due - now));
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
