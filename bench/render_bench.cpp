// The cost of one frame: a scene of 300 blended rectangles and 50 texts drawn
// through the game's renderer, beside the same primitives drawn with raw SDL
// calls, on SDL's software renderer at 1280 x 720; the same scene of every
// shape kind flat, with gradients and with shadows. Also the tree signature the
// real loop computes after each batch of events to decide whether to redraw.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/context.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/renderer.h"

namespace {

using namespace esc;

// Both ways of drawing loop over these same two counts, so changing one changes the scene and the
// raw SDL version together.
constexpr int kShapes = 300, kTexts = 50;

struct Place { float x, y, w, h; Uint8 r, g, b; };

// Places are worked out from the index, so each run draws the same picture. Shape 13 stands at x =
// 1261 % 1220 = 41 and y = 689 % 680 = 9, with red 13 * 37 = 481 wrapped to 225 by the cast. The
// largest x is 1219 and the largest y 679, so a 60 x 40 shape stays inside 1280 x 720.
std::vector<Place> places() {
    std::vector<Place> p;
    for (int i = 0; i < kShapes; ++i)
        p.push_back({(float)((i * 97) % 1220), (float)((i * 53) % 680), 60, 40, (Uint8)(i * 37), (Uint8)(i * 91), (Uint8)(i * 13)});
    return p;
}

// The trailing cc is the alpha that the raw SDL loop passes as 0xcc; the two must stay equal for
// the comparison to hold. Place 1 gives "#255b0dcc".
std::string hex(const Place& p) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02xcc", p.r, p.g, p.b);
    return buf;
}

// How the shapes are filled: one colour each, a two-stop gradient across each
// (linear, or radial from its middle), or one colour over a soft shadow.
enum class Fill { Flat, Linear, Radial, Shadowed };

// shapes: "rect" for the like-for-like comparison, "mixed" for every kind.
std::string sceneAsset(bool mixed, Fill fill = Fill::Flat) {
    const char* kinds[] = {"rect", "roundrect", "ellipse", "polygon"};
    std::ostringstream os;
    os << R"({"symbols": {"scene": {"children": [)";
    auto ps = places();
    for (int i = 0; i < kShapes; ++i) {
        const char* kind = mixed ? kinds[i % 4] : "rect";
        os << (i ? "," : "") << R"({"shape": {"type": ")" << kind << '"';
        if (fill == Fill::Linear)
            os << R"(, "gradient": {"type": "linear", "from": [0, 0], "to": [60, 40], "stops": [[0, ")" << hex(ps[i])
               << R"("], [1, "#ffffffcc"]]})";
        else if (fill == Fill::Radial)
            os << R"(, "gradient": {"type": "radial", "centre": [30, 20], "radius": [30, 20], "stops": [[0, "#ffffffcc"], [1, ")"
               << hex(ps[i]) << R"("]]})";
        else os << R"(, "fill": ")" << hex(ps[i]) << '"';
        if (fill == Fill::Shadowed) os << R"(, "shadow": {"dx": 4, "dy": 6, "blur": 8})";
        if (std::string(kind) == "polygon") os << R"(, "points": [[0, 0], [60, 10], [40, 40], [5, 30]])";
        else os << R"(, "w": 60, "h": 40)";
        if (std::string(kind) == "roundrect") os << R"(, "radius": 10)";
        os << R"(}, "x": )" << ps[i].x << R"(, "y": )" << ps[i].y << "}";
    }
    for (int i = 0; i < kTexts; ++i)
        os << R"(, {"shape": {"type": "text", "w": 200, "text": "Item )" << i << R"(", "size": 24}, "x": )" << (i % 5) * 250
           << R"(, "y": )" << (i / 5) * 70 << "}";
    os << "]}}}";
    return os.str();
}

sdl::RenderPaths paths() { return {ESCAPE_SOURCE_ASSETS, {ESCAPE_SOURCE_ASSETS "/fonts"}}; }

void sceneThroughRenderer(benchmark::State& state, bool mixed, Fill fill = Fill::Flat) {
    Context ctx;
    ctx.library.loadText(sceneAsset(mixed, fill), "bench.json");
    ctx.stage.setRoot(ctx.library.create("scene"));
    sdl::Offscreen off(paths());
    off.render(ctx.stage);  // fills the text cache
    for (auto _ : state) off.render(ctx.stage);
}

void BM_RendererRects(benchmark::State& state) { sceneThroughRenderer(state, false); }
void BM_RendererMixedShapes(benchmark::State& state) { sceneThroughRenderer(state, true); }
// The same 300 shapes of every kind with gradients and shadows: a gradient
// lays its colours on the same rows or triangles a flat fill does, and a
// shadow is one textured quad once baked (baked in the first frame, before
// the timing starts).
void BM_RendererLinearGradients(benchmark::State& state) { sceneThroughRenderer(state, true, Fill::Linear); }
void BM_RendererRadialGradients(benchmark::State& state) { sceneThroughRenderer(state, true, Fill::Radial); }
void BM_RendererShadowedShapes(benchmark::State& state) { sceneThroughRenderer(state, true, Fill::Shadowed); }

// The same scenes in a window, on the accelerated renderer the game plays
// with (under Xvfb: Mesa's OpenGL), where the rasteriser mixes per-vertex
// colours for every triangle alike. Each frame is read back by one pixel, so
// the time is that of the drawing done, not of the calls queued.
void sceneInWindow(benchmark::State& state, Fill fill) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError("no video: run under xvfb-run");
    SDL_Window* w = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info{};
    if (!r || SDL_GetRendererInfo(r, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) {
        if (r) SDL_DestroyRenderer(r);
        if (w) SDL_DestroyWindow(w);
        return state.SkipWithError("no accelerated renderer");
    }
    {
        Context ctx;
        ctx.library.loadText(sceneAsset(true, fill), "bench.json");
        ctx.stage.setRoot(ctx.library.create("scene"));
        sdl::Renderer renderer(r, paths());
        Uint32 px = 0;
        SDL_Rect one{0, 0, 1, 1};
        renderer.drawStage(ctx.stage);
        for (auto _ : state) {
            renderer.drawStage(ctx.stage);
            SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
        }
        state.SetLabel(info.name);
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
}
void BM_WindowMixedShapes(benchmark::State& state) { sceneInWindow(state, Fill::Flat); }
void BM_WindowLinearGradients(benchmark::State& state) { sceneInWindow(state, Fill::Linear); }
void BM_WindowRadialGradients(benchmark::State& state) { sceneInWindow(state, Fill::Radial); }
void BM_WindowShadowedShapes(benchmark::State& state) { sceneInWindow(state, Fill::Shadowed); }

void BM_RawSdlRects(benchmark::State& state) {
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
    TTF_Init();
    TTF_Font* font = TTF_OpenFont(ESCAPE_SOURCE_ASSETS "/fonts/DejaVuSans.ttf", 24);
    std::vector<SDL_Texture*> texts;
    std::vector<SDL_FRect> textRects;
    for (int i = 0; i < kTexts; ++i) {
        // Each text becomes a texture before the timing starts, matching the filled text cache on
        // the renderer's side; the timed loop only copies them.
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, ("Item " + std::to_string(i)).c_str(), SDL_Color{255, 255, 255, 255});
        texts.push_back(SDL_CreateTextureFromSurface(r, s));
        textRects.push_back({(float)((i % 5) * 250), (float)((i / 5) * 70), (float)s->w, (float)s->h});
        SDL_FreeSurface(s);
    }
    auto ps = places();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 32, 32, 32, 255);
        SDL_RenderClear(r);
        for (auto& p : ps) {
            SDL_SetRenderDrawColor(r, p.r, p.g, p.b, 0xcc);
            SDL_FRect rect{p.x, p.y, p.w, p.h};
            SDL_RenderFillRectF(r, &rect);
        }
        for (int i = 0; i < kTexts; ++i) SDL_RenderCopyF(r, texts[i], nullptr, &textRects[i]);
        SDL_RenderPresent(r);
    }
    // Textures and the renderer go before the surface, because the software renderer draws into
    // that surface until it is destroyed.
    for (auto* t : texts) SDL_DestroyTexture(t);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surf);
}

// Needs no renderer: the signature is computed from the stage alone, over the mixed scene.
void BM_TreeSignature(benchmark::State& state) {
    Context ctx;
    ctx.library.loadText(sceneAsset(true), "bench.json");
    ctx.stage.setRoot(ctx.library.create("scene"));
    for (auto _ : state) benchmark::DoNotOptimize(sdl::treeSignature(ctx.stage));
}

BENCHMARK(BM_RendererRects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSdlRects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RendererMixedShapes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RendererLinearGradients)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RendererRadialGradients)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RendererShadowedShapes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowMixedShapes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowLinearGradients)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowRadialGradients)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowShadowedShapes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeSignature)->Unit(benchmark::kMicrosecond);

}  // namespace
