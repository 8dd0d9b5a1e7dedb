// The engine core's hot paths: building a big tree from assets, entering frames
// with hooks, and hit testing.
#include <benchmark/benchmark.h>

#include <sstream>

#include "platform/context.h"

namespace {

using namespace esc;

// A scene of 10 groups x 49 items (+ the groups and the root: 500 clips), with
// 100 frames, on each of which half the items change.
std::string sceneAsset() {
    std::ostringstream os;
    os << R"({"symbols": {"item": {"frames": 2, "art": [{"type": "rect", "w": 20, "h": 20}]},)";
    os << R"("group": {"children": [)";
    for (int i = 0; i < 49; ++i)
        os << (i ? "," : "") << R"({"name": "i)" << i << R"(", "symbol": "item", "x": )" << (i % 7) * 25 << R"(, "y": )"
           << (i / 7) * 25 << "}";
    os << R"(]}, "scene": {"frames": 100, "children": [)";
    for (int g = 0; g < 10; ++g)
        os << (g ? "," : "") << R"({"name": "g)" << g << R"(", "symbol": "group", "x": )" << (g % 5) * 250 << R"(, "y": )"
           << (g / 5) * 300 << "}";
    os << R"(, {"name": "flicker", "symbol": "group", "frames": [[1, 50]]}]}}})";
    return os.str();
}

struct Scene {
    Context ctx;
    Scene() {
        auto faults = ctx.library.loadText(sceneAsset(), "bench.json");
        if (!faults.empty()) throw std::runtime_error(faults[0]);
    }
};

void BuildTree500(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        auto root = s.ctx.library.create("scene");
        s.ctx.stage.setRoot(root);
        benchmark::DoNotOptimize(root->children().size());
    }
}
BENCHMARK(BuildTree500)->Unit(benchmark::kMicrosecond);

void Enter100FramesWithHooks(benchmark::State& state) {
    Scene s;
    auto root = s.ctx.library.create("scene");
    s.ctx.stage.setRoot(root);
    int hooks = 0;
    for (int f = 1; f <= 100; ++f) root->setHook(f, [&] { ++hooks; root->child("g0")->child("i0")->gotoAndStop(2); });
    for (auto _ : state) {
        for (int f = 1; f <= 100; ++f) root->gotoAndStop(f);  // frame 51 drops a 50-clip group, frame 1 rebuilds it
    }
    benchmark::DoNotOptimize(hooks);
}
BENCHMARK(Enter100FramesWithHooks)->Unit(benchmark::kMicrosecond);

void HitTest1000Points(benchmark::State& state) {
    Scene s;
    auto root = s.ctx.library.create("scene");
    s.ctx.stage.setRoot(root);
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < 1000; ++i)
            hits += s.ctx.stage.hitTest({double((i * 37) % 1280), double((i * 91) % 720)}) != nullptr;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(HitTest1000Points)->Unit(benchmark::kMicrosecond);

}  // namespace
