// The yardstick of the page's start-up: a bare SDL page on the same SDL2 build
// that opens its canvas, draws one frame and says when (Module.escapeFirstFrame,
// as the game's page does). web/bench_page.sh sets the two side by side.
#include <emscripten.h>

#include <SDL.h>

namespace {
SDL_Renderer* renderer = nullptr;

void frame() {
    SDL_SetRenderDrawColor(renderer, 0x20, 0x20, 0x30, 0xff);
    SDL_RenderClear(renderer);
    SDL_Rect r{100, 100, 200, 120};
    SDL_SetRenderDrawColor(renderer, 0xe0, 0xb0, 0x50, 0xff);
    SDL_RenderFillRect(renderer, &r);
    SDL_RenderPresent(renderer);
    EM_ASM({ Module.escapeFirstFrame = performance.now(); });
    emscripten_cancel_main_loop();
}
}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", 0, 0, 1280, 720, SDL_WINDOW_ALLOW_HIGHDPI);
    renderer = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
    if (!renderer) return 1;
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
