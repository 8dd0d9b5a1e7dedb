// Loading the asset files: each file taken whole into a library (read, parse,
// check, build symbols), against a bare JSON parse of the same bytes.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/context.h"

namespace {

using namespace esc;

// Both benchmarks pick a file from this list by their range argument and label the result with its
// name, so load and bare parse compare file by file.
const char* const kFiles[] = {"shell.json", "room_common.json", "puzzles.json", "room1.json",
                              "room2.json", "room3.json", "room4.json",       "room5.json"};

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream os;
    os << in.rdbuf();
    return os.str();
}

void BM_LoadAssetFile(benchmark::State& state) {
    std::string name = kFiles[state.range(0)];
    std::string path = std::string(ESCAPE_SOURCE_ASSETS) + "/" + name;
    state.SetLabel(name);
    for (auto _ : state) {
        // A new Context each round keeps one load's symbols out of the next; making and destroying
        // it is timed too.
        Context ctx;
        auto faults = ctx.library.loadFile(path, name);
        benchmark::DoNotOptimize(faults.size());
    }
}
// Both ends count: 0 to 7 covers the eight entries of kFiles, so a longer list needs a higher end
// in both registrations.
BENCHMARK(BM_LoadAssetFile)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_JsonParseOnly(benchmark::State& state) {
    std::string name = kFiles[state.range(0)];
    // Read before the loop, so that only the parse is timed.
    std::string text = slurp(std::string(ESCAPE_SOURCE_ASSETS) + "/" + name);
    state.SetLabel(name);
    for (auto _ : state) {
        auto doc = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(doc.size());
    }
}
BENCHMARK(BM_JsonParseOnly)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace
