// The busiest frames of the game, drawn by its renderer on SDL's software
// renderer at 1280 x 720, each beside the very same SDL calls replayed raw:
//  - room 2 with its colour-box panel open over the lamp corner, reached by
//    playing tests/scripts/room2_chain.txt (--seed 7) up to it (BM_BusiestFrame...);
//  - for every room and level module, the costliest state its chain
//    (tests/scripts/<chain>_chain.txt, with its "# options:" line) passes
//    through, drawn from nothing after each command (BM_Busiest.../<chain>).
// The calls are caught on their way to SDL: this program defines the SDL
// functions the renderer draws with, and each of them notes its call (while a
// frame is being recorded) and passes it on to SDL's own.
//   bench_frame [--benchmark_* options]
#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "modules/module_room.h"
#include "platform/context.h"
#include "platform/fakes.h"
#include "platform/headless/script.h"
#include "platform/net/curl_http.h"
#include "platform/net/digest.h"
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
int SDL_SetRenderTarget(SDL_Renderer* r, SDL_Texture* t) {
    static auto f = real<int (*)(SDL_Renderer*, SDL_Texture*)>("SDL_SetRenderTarget");
    if (recording) calls.push_back([t](SDL_Renderer* r) { f(r, t); });
    return f(r, t);
}
int SDL_RenderSetScale(SDL_Renderer* r, float x, float y) {
    static auto f = real<int (*)(SDL_Renderer*, float, float)>("SDL_RenderSetScale");
    if (recording) calls.push_back([=](SDL_Renderer* r) { f(r, x, y); });
    return f(r, x, y);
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

// A state drawn again and again is measured as a window stands once it has
// drawn it a few times: its texts and shadows cached and its kept picture made
// (the picture is made on the second frame of a still scene). Timed from the
// first frame, each round would carry one or two frames drawn from nothing,
// tens of milliseconds over a few thousand copies of a picture.
void settle(sdl::Offscreen& off, const Stage& stage) {
    for (int i = 0; i < 4; ++i) off.render(stage);
}

void BM_BusiestFrame(benchmark::State& state) {
    Game& g = game();
    sdl::Offscreen off(paths());
    settle(off, g.ctx.stage);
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
    settle(off, g.ctx.stage);  // as the measured loop stands after its first rounds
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

// --- every room and level module ---

std::string chainFile(const std::string& chain) { return ESCAPE_SOURCE_DIR "/tests/scripts/" + chain + "_chain.txt"; }

// A chain's own options ("# options: --seed 7 --unlock 8"): its seed and the
// levels it opens.
struct ChainOptions {
    uint64_t seed = 1;
    int unlock = 0;
};
ChainOptions chainOptions(const std::string& chain) {
    ChainOptions o;
    std::ifstream in(chainFile(chain));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# options:", 0) != 0) continue;
        std::istringstream words(line.substr(10));
        for (std::string w, v; words >> w >> v;) {
            if (w == "--seed") o.seed = std::stoull(v);
            else if (w == "--unlock") o.unlock = std::stoi(v);
        }
        break;
    }
    return o;
}

// The game as `escape --headless` plays a chain: the real downloads (a file:
// address of the modules built with the game), digests and module loader.
struct ChainGame {
    Context ctx;
    Fakes fakes;
    CurlHttp http{ctx.loop};
    CryptoDigest digest;
    GameModuleLoader loader{ctx};
    ScriptHost host;
    std::unique_ptr<ScriptRunner> runner;
    std::vector<std::string> lines;
    size_t next = 0;  // the next line to run

    std::string chain;

    explicit ChainGame(const std::string& name) : fakes(ctx, chainOptions(name).seed), chain(name) {
        ctx.services.http = &http;
        ctx.services.digest = &digest;
        ctx.services.modules = &loader;
        ctx.library.assetDir = ESCAPE_SOURCE_ASSETS;
        registerShellClasses(ctx.library);
        registerRoomClasses(ctx.library);
        registerPuzzleClasses(ctx.library);
        for (auto& f : ctx.library.loadDir(ESCAPE_SOURCE_ASSETS)) std::fprintf(stderr, "bench_frame: %s\n", f.c_str());
        auto root = ctx.library.create("Mainclass");
        if (auto* m = dynamic_cast<Mainclass*>(root.get())) {
            std::ifstream in(ESCAPE_MODULES_DIR "/module_digests.json");
            const nlohmann::json digests = nlohmann::json::parse(in, nullptr, false);
            for (auto& [k, v] : digests.items())
                if (v.is_string()) m->shippedDigests[std::stoi(k)] = v.get<std::string>();
            int unlock = chainOptions(chain).unlock;
            if (unlock > m->selectCnt) m->selectCnt = unlock;
            m->setContentServer("file://" ESCAPE_MODULES_DIR "/content");
        }
        ctx.stage.setRoot(root);
        ctx.loop.runUntilUs(ctx.loop.nowUs());
        host.settle = [this](double ms) { return http.waitIdle(ms); };
        host.aliases = [this] {
            Mainclass* m = Mainclass::of(*ctx.stage.root());
            return std::map<std::string, Clip*>{{"room", m ? m->levelRoom() : nullptr}};
        };
        runner = std::make_unique<ScriptRunner>(ctx, host);
        std::ifstream in(chainFile(chain));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    // Runs the next line; false at the end or when it failed.
    bool step() {
        if (next >= lines.size()) return false;
        auto a = runner->run(lines[next]);
        if (!a.ok) {
            std::fprintf(stderr, "bench_frame: %s line %zu: %s: %s\n", chain.c_str(), next + 1, lines[next].c_str(), a.error.c_str());
            next = lines.size();
            return false;
        }
        ++next;
        return true;
    }
};

// The line after which the chain's picture costs most to draw from nothing.
size_t busiestLine(const std::string& chain) {
    ChainGame g(chain);
    sdl::Offscreen off(paths());
    size_t best = 0;
    double most = -1;
    while (g.step()) {
        const std::string& line = g.lines[g.next - 1];
        if (line.empty() || line[0] == '#') continue;
        off.render(g.ctx.stage);  // texts and images into their caches
        double fastest = 1e9;
        for (int i = 0; i < 3; ++i) {
            off.renderer().forgetStill();
            auto t0 = std::chrono::steady_clock::now();
            off.render(g.ctx.stage);
            fastest = std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        if (fastest > most) most = fastest, best = g.next;
    }
    return best;
}

// The chain played up to its busiest state, once per chain for all its benchmarks.
ChainGame& busiest(const std::string& chain) {
    static std::map<std::string, std::unique_ptr<ChainGame>> games;
    auto& g = games[chain];
    if (!g) {
        size_t line = busiestLine(chain);
        g = std::make_unique<ChainGame>(chain);
        while (g->next < line && g->step()) {}
        std::fprintf(stderr, "bench_frame: %s: the busiest state is after line %zu: %s\n", chain.c_str(), line,
                     line ? g->lines[line - 1].c_str() : "-");
    }
    return *g;
}

// The state drawn again and again, as a window redraws it while something in it moves.
void busiestFrame(benchmark::State& state, const std::string& chain) {
    ChainGame& g = busiest(chain);
    sdl::Offscreen off(paths());
    settle(off, g.ctx.stage);
    for (auto _ : state) off.render(g.ctx.stage);
}

// The SDL calls of one frame of the state, noted; `fromNothing`: the kept
// pictures forgotten first.
void record(sdl::Offscreen& off, ChainGame& g, bool fromNothing) {
    settle(off, g.ctx.stage);  // as the measured loop stands after its first rounds
    if (fromNothing) off.renderer().forgetStill();
    calls.clear();
    triangles = 0;
    recording = true;
    off.render(g.ctx.stage);
    recording = false;
}

void replay(benchmark::State& state, sdl::Offscreen& off) {
    SDL_Renderer* r = off.sdlRenderer();
    for (auto _ : state) {
        for (auto& c : calls) c(r);
        SDL_RenderPresent(r);
    }
    state.counters["calls"] = (double)calls.size();
    state.counters["triangles"] = (double)triangles;
}

// The same SDL calls as one such frame, replayed raw.
void busiestRawSdl(benchmark::State& state, const std::string& chain) {
    ChainGame& g = busiest(chain);
    sdl::Offscreen off(paths());
    record(off, g, false);
    replay(state, off);
}

// The same SDL calls as the state drawn from nothing, replayed raw.
void busiestRedrawnRawSdl(benchmark::State& state, const std::string& chain) {
    ChainGame& g = busiest(chain);
    sdl::Offscreen off(paths());
    record(off, g, true);
    replay(state, off);
}

// The state drawn from nothing, every kept picture forgotten (a scene's first frame).
void busiestRedrawn(benchmark::State& state, const std::string& chain) {
    ChainGame& g = busiest(chain);
    sdl::Offscreen off(paths());
    off.render(g.ctx.stage);
    for (auto _ : state) {
        off.renderer().forgetStill();
        off.render(g.ctx.stage);
    }
}

[[maybe_unused]] const bool chainsRegistered = [] {
    const char* chains[] = {"room1", "room2", "room3", "room4", "room5", "level6", "level7", "level8", "level9", "level10"};
    for (const char* c : chains) {
        std::string chain = c;
        benchmark::RegisterBenchmark(("BM_Busiest/" + chain).c_str(), busiestFrame, chain)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_BusiestRawSdl/" + chain).c_str(), busiestRawSdl, chain)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_BusiestRedrawn/" + chain).c_str(), busiestRedrawn, chain)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_BusiestRedrawnRawSdl/" + chain).c_str(), busiestRedrawnRawSdl, chain)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
