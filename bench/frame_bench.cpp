// The busiest frame of room 2: the colour-box panel open over the lamp corner,
// reached by playing tests/scripts/room2_chain.txt (--seed 7) up to it, drawn by
// the game's renderer on SDL's software renderer at 1280 x 720, beside the very
// same SDL calls replayed raw. The calls are caught on their way to SDL: this
// program defines the SDL functions the renderer draws with, and each of them
// notes its call (while a frame is being recorded) and passes it on to SDL's own.
//   bench_frame [--benchmark_* options]
#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <SDL.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/context.h"
#include "platform/fakes.h"
#include "platform/headless/script.h"
#include "platform/sdl/offscreen.h"
#include "puzzles/register.h"
#include "rooms/register.h"
#include "shell/mainclass.h"
#include "shell/register.h"

namespace {

bool recording = false;
std::vector<std::function<void(SDL_Renderer*)>> calls;
size_t triangles = 0;

template <class F> F real(const char* name) { return reinterpret_cast<F>(dlsym(RTLD_NEXT, name)); }

}  // namespace

// The drawing calls the renderer makes, noted and passed on.
extern "C" {
int SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int nv, const int* idx, int ni) {
    static auto f = real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int)>("SDL_RenderGeometry");
    if (recording) {
        triangles += ni / 3;
        calls.push_back([t, vs = std::vector<SDL_Vertex>(v, v + nv), is = std::vector<int>(idx, idx + ni)](SDL_Renderer* r) {
            f(r, t, vs.data(), (int)vs.size(), is.data(), (int)is.size());
        });
    }
    return f(r, t, v, nv, idx, ni);
}
int SDL_RenderFillRectF(SDL_Renderer* r, const SDL_FRect* rect) {
    static auto f = real<int (*)(SDL_Renderer*, const SDL_FRect*)>("SDL_RenderFillRectF");
    if (recording) calls.push_back([q = *rect](SDL_Renderer* r) { f(r, &q); });
    return f(r, rect);
}
int SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst) {
    static auto f = real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*)>("SDL_RenderCopyF");
    if (recording) calls.push_back([t, d = *dst](SDL_Renderer* r) { f(r, t, nullptr, &d); });
    return f(r, t, src, dst);
}
int SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_Rect* dst) {
    static auto f = real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*)>("SDL_RenderCopy");
    if (recording) calls.push_back([t](SDL_Renderer* r) { f(r, t, nullptr, nullptr); });
    return f(r, t, src, dst);
}
int SDL_SetRenderDrawColor(SDL_Renderer* r, Uint8 cr, Uint8 cg, Uint8 cb, Uint8 ca) {
    static auto f = real<int (*)(SDL_Renderer*, Uint8, Uint8, Uint8, Uint8)>("SDL_SetRenderDrawColor");
    if (recording) calls.push_back([=](SDL_Renderer* r) { f(r, cr, cg, cb, ca); });
    return f(r, cr, cg, cb, ca);
}
int SDL_RenderClear(SDL_Renderer* r) {
    static auto f = real<int (*)(SDL_Renderer*)>("SDL_RenderClear");
    if (recording) calls.push_back([](SDL_Renderer* r) { f(r); });
    return f(r);
}
int SDL_SetTextureColorMod(SDL_Texture* t, Uint8 cr, Uint8 cg, Uint8 cb) {
    static auto f = real<int (*)(SDL_Texture*, Uint8, Uint8, Uint8)>("SDL_SetTextureColorMod");
    if (recording) calls.push_back([=](SDL_Renderer*) { f(t, cr, cg, cb); });
    return f(t, cr, cg, cb);
}
int SDL_SetTextureAlphaMod(SDL_Texture* t, Uint8 a) {
    static auto f = real<int (*)(SDL_Texture*, Uint8)>("SDL_SetTextureAlphaMod");
    if (recording) calls.push_back([=](SDL_Renderer*) { f(t, a); });
    return f(t, a);
}
}

namespace {

using namespace esc;

// The game on the virtual clock with fake services, played up to the open colour box.
struct Game {
    Context ctx;
    Fakes fakes{ctx, 7};
    Game() {
        ctx.library.assetDir = ESCAPE_SOURCE_ASSETS;
        registerShellClasses(ctx.library);
        registerRoomClasses(ctx.library);
        registerPuzzleClasses(ctx.library);
        for (auto& f : ctx.library.loadDir(ESCAPE_SOURCE_ASSETS)) std::fprintf(stderr, "bench_frame: %s\n", f.c_str());
        ctx.stage.setRoot(ctx.library.create("Mainclass"));
        ctx.loop.runUntilUs(ctx.loop.nowUs());
        ScriptHost host;
        host.aliases = [&] {
            Mainclass* m = Mainclass::of(*ctx.stage.root());
            return std::map<std::string, Clip*>{{"room", m ? m->levelRoom() : nullptr}};
        };
        ScriptRunner runner(ctx, host);
        std::ifstream in(ESCAPE_SOURCE_DIR "/tests/scripts/room2_chain.txt");
        bool opened = false;
        for (std::string line; std::getline(in, line);) {
            auto a = runner.run(line);
            if (!a.ok) { std::fprintf(stderr, "bench_frame: %s: %s\n", line.c_str(), a.error.c_str()); break; }
            if (line == "tap room.inventory.obj12") opened = true;
            else if (opened && line.rfind("wait", 0) == 0) break;  // the panel has finished opening
        }
    }
};

Game& game() {
    static Game g;
    return g;
}

sdl::RenderPaths paths() { return {ESCAPE_SOURCE_ASSETS, {ESCAPE_SOURCE_ASSETS "/fonts"}}; }

void BM_BusiestFrame(benchmark::State& state) {
    Game& g = game();
    sdl::Offscreen off(paths());
    off.render(g.ctx.stage);  // fills the text cache
    for (auto _ : state) off.render(g.ctx.stage);
}

// The same frame when the picture below the panel must be drawn again (the
// first frame of the open panel, or one after the room behind it changed).
void BM_BusiestFrameRedrawnBelow(benchmark::State& state) {
    Game& g = game();
    sdl::Offscreen off(paths());
    off.render(g.ctx.stage);
    for (auto _ : state) {
        off.renderer().forgetStill();
        off.render(g.ctx.stage);
    }
}

void BM_BusiestFrameRawSdl(benchmark::State& state) {
    Game& g = game();
    sdl::Offscreen off(paths());
    off.render(g.ctx.stage);
    calls.clear();
    triangles = 0;
    recording = true;
    off.render(g.ctx.stage);
    recording = false;
    SDL_Renderer* r = off.sdlRenderer();
    for (auto _ : state) {
        for (auto& c : calls) c(r);
        SDL_RenderPresent(r);
    }
    state.counters["calls"] = (double)calls.size();
    state.counters["triangles"] = (double)triangles;
}

// A tap on the open panel's card, away from its pieces, over the whole tree:
// what a pointer event costs before anything is drawn.
void BM_TapOnOpenPanel(benchmark::State& state) {
    Game& g = game();
    for (auto _ : state) {
        g.ctx.stage.pointerDown({330, 150});
        g.ctx.stage.pointerUp({330, 150});
    }
}

BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusiestFrameRedrawnBelow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusiestFrameRawSdl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TapOnOpenPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
