// A level module's way in: fetched from nginx on loopback (the README's site,
// gzip_static) by the game's HTTP client, its digest checked, its bytes read
// and loaded into a room and the room put on the stage, against a plain
// libcurl download of the same file from the same server (and the curl tool).
// The modules: a small one (the tests' study, 6.5 KB), the real levels 6 to
// 10, and level 6 grown to 1 MB with art that compresses as a real room's
// does; each served precompressed and, under /plain, without the .gz beside
// it. BM_ModuleAgainstPlainDownload alternates the game's way and the plain
// download and reports the ratio of the two. Arguments: the module (0 small,
// 1-5 levels 6-10, 6 the 1 MB one) and, where there are two, whether it
// travels gzipped (1) or as it is (0).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include "modules/module_room.h"
#include "platform/context.h"
#include "platform/net/curl_http.h"
#include "platform/net/digest.h"
#include "support/nginx_server.h"

extern char** environ;

namespace {

using namespace esc;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Level 6 with art added until the file holds `bytes`: symbols of rectangles
// and polygons at positions and in colours drawn from a fixed seed.
std::string grown(const std::string& module, size_t bytes) {
    nlohmann::json doc = nlohmann::json::parse(module);
    std::mt19937 rng(6);
    auto n = [&](int most) { return (int)(rng() % (unsigned)most); };
    auto colour = [&] {
        char c[8];
        std::snprintf(c, sizeof c, "#%06x", (unsigned)(rng() & 0xffffff));
        return std::string(c);
    };
    for (int k = 1; doc.dump().size() < bytes; ++k) {
        nlohmann::json art = nlohmann::json::array();
        for (int i = 0; i < 400; ++i) {
            if (i % 4 == 3)
                art.push_back({{"type", "polygon"}, {"fill", colour()},
                               {"points", {{n(1150), n(720)}, {n(1150), n(720)}, {n(1150), n(720)}, {n(1150), n(720)}}}});
            else
                art.push_back({{"type", "rect"}, {"x", n(1150)}, {"y", n(720)}, {"w", 1 + n(300)}, {"h", 1 + n(300)}, {"fill", colour()}});
        }
        doc["symbols"]["level6_art" + std::to_string(k)] = {{"art", art}};
    }
    return doc.dump();
}

void write(const fs::path& file, const std::string& bytes, bool gzipped) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    if (gzipped) {
        std::string cmd = "gzip -9 -n -k -f '" + file.string() + "'";
        if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "module_bench: gzip failed\n");
    }
}

struct Served {
    std::string name;  // its folder
    int level = 0;
    std::string bytes, digest;
    size_t gzBytes = 0;
};

struct Setup {
    fs::path root = fs::temp_directory_path() / ("escape-bench-" + std::to_string(::getpid()));
    std::vector<Served> modules;  // small, level6 .. level10, large
    std::unique_ptr<test::NginxServer> nginx;
    Context ctx;
    CurlHttp http{ctx.loop};
    GameModuleLoader loader{ctx};

    Setup() {
        auto real = [](int level) {
            return readFile(ESCAPE_MODULES_DIR "/content/game/varnholt/level" + std::to_string(level) + ".lvl");
        };
        modules.push_back({"small", 7, readFile(ESCAPE_SMALL_MODULE)});
        for (int level = 6; level <= 10; ++level) modules.push_back({"level" + std::to_string(level), level, real(level)});
        modules.push_back({"large", 6, grown(real(6), 1 << 20)});
        for (Served& s : modules) {
            std::string file = "game/varnholt/level" + std::to_string(s.level) + ".lvl";
            write(root / s.name / file, s.bytes, true);
            write(root / "plain" / s.name / file, s.bytes, false);
            s.digest = sha256Hex(s.bytes);
            s.gzBytes = fs::file_size(root / s.name / (file + ".gz"));
        }
        nginx = std::make_unique<test::NginxServer>(root.string());
        if (!nginx->ready()) std::fprintf(stderr, "module_bench: nginx did not start\n");
        for (auto& f : {"room_common.json", "puzzles.json"})
            ctx.library.loadFile(std::string(ESCAPE_SOURCE_ASSETS "/") + f, f);
        for (const Served& s : modules)
            std::printf("module %-8s level %2d: %8zu bytes, %7zu gzipped\n", s.name.c_str(), s.level, s.bytes.size(), s.gzBytes);
    }
    ~Setup() {
        nginx.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::string url(const Served& m, bool gzipped) const {
        return nginx->base() + (gzipped ? "/" : "/plain/") + m.name + "/game/varnholt/level" + std::to_string(m.level) + ".lvl";
    }

    // The game's way: the download on the client's thread (its digest taken
    // as the bytes arrive), handed to the loop, the digest compared, the art
    // the module draws on, the reader, the room, and the room on the stage
    // (its first frame built). The room of the last round goes first, and
    // with it what its module added to the library.
    bool fetchCheckLoad(const Served& m, bool gzipped) {
        ctx.stage.setRoot(nullptr);
        ctx.loop.advance(0);
        std::shared_ptr<Clip> room;
        http.get(url(m, gzipped), [&](HttpResult r) {
            if (!r.ok || !sameDigest(r.sha256, m.digest)) return;
            if (!ctx.library.need({"room_common.json", "puzzles.json"}).empty()) return;
            room = loader.load(m.level, r.bytes).root;
        });
        http.waitIdle(5000);
        ctx.loop.advance(0);
        if (room) ctx.stage.setRoot(room);
        return room != nullptr;
    }
};

size_t sink(char* data, size_t size, size_t n, void* user) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(user);
    bytes->insert(bytes->end(), data, data + size * n);
    return size * n;
}

// A plain download into memory on the calling thread: no compression asked
// for, nothing checked, the bytes kept as a download must keep them.
size_t plainDownload(const std::string& url) {
    std::vector<uint8_t> got;
    CURL* c = curl_easy_init();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, sink);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &got);
    curl_easy_perform(c);
    curl_easy_cleanup(c);
    return got.size();
}

Setup& setup() {
    static Setup s;
    return s;
}

const Served& moduleAt(benchmark::State& state) { return setup().modules.at((size_t)state.range(0)); }
bool gzippedAt(benchmark::State& state) { return state.range(1) != 0; }
std::string label(const Served& m, bool gzipped) { return m.name + (gzipped ? " gzip" : " plain"); }

void EachModuleBothWays(benchmark::internal::Benchmark* b) {
    for (int64_t m = 0; m < 7; ++m)
        for (int64_t gz : {0, 1}) b->Args({m, gz});
}

// The two halves of the game's way apart: the download with its digest...
void BM_FetchAndDigest(benchmark::State& state) {
    Setup& s = setup();
    const Served& m = moduleAt(state);
    bool gz = gzippedAt(state);
    state.SetLabel(label(m, gz));
    for (auto _ : state) {
        bool same = false;
        s.http.get(s.url(m, gz), [&](HttpResult r) { same = r.ok && sameDigest(r.sha256, m.digest); });
        s.http.waitIdle(5000);
        s.ctx.loop.advance(0);
        if (!same) state.SkipWithError("the download failed");
    }
}
// The download runs on the client's thread: the wall time is what counts.
BENCHMARK(BM_FetchAndDigest)->Apply(EachModuleBothWays)->UseRealTime()->Unit(benchmark::kMicrosecond);

// ...and the check and load of bytes in memory (the reader, the room, its
// first frame, and the unloading of the last round's).
void BM_CheckAndLoad(benchmark::State& state) {
    Setup& s = setup();
    const Served& m = moduleAt(state);
    state.SetLabel(m.name);
    std::vector<uint8_t> bytes(m.bytes.begin(), m.bytes.end());
    for (auto _ : state) {
        s.ctx.stage.setRoot(nullptr);
        auto room = s.loader.load(m.level, bytes).root;
        if (!room) state.SkipWithError("the module did not load");
        s.ctx.stage.setRoot(room);
    }
    s.ctx.stage.setRoot(nullptr);
}
BENCHMARK(BM_CheckAndLoad)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

void BM_FetchCheckLoad(benchmark::State& state) {
    Setup& s = setup();
    const Served& m = moduleAt(state);
    bool gz = gzippedAt(state);
    state.SetLabel(label(m, gz));
    for (auto _ : state)
        if (!s.fetchCheckLoad(m, gz)) state.SkipWithError("the module did not load");
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)m.bytes.size());
}
BENCHMARK(BM_FetchCheckLoad)->Apply(EachModuleBothWays)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_PlainLibcurlDownload(benchmark::State& state) {
    Setup& s = setup();
    const Served& m = moduleAt(state);
    state.SetLabel(m.name);
    for (auto _ : state) benchmark::DoNotOptimize(plainDownload(s.url(m, false)));
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)m.bytes.size());
}
BENCHMARK(BM_PlainLibcurlDownload)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

// The curl program itself, one process per download (the 1 MB module).
void BM_CurlTool(benchmark::State& state) {
    Setup& s = setup();
    std::string url = s.url(moduleAt(state), false);
    for (auto _ : state) {
        pid_t pid;
        const char* argv[] = {"curl", "-s", "-o", "/dev/null", url.c_str(), nullptr};
        if (posix_spawnp(&pid, "curl", nullptr, nullptr, (char**)argv, environ) != 0) {
            state.SkipWithError("no curl");
            break;
        }
        waitpid(pid, nullptr, 0);
    }
}
BENCHMARK(BM_CurlTool)->Arg(6)->Unit(benchmark::kMicrosecond);

// Both ways in turn, the same number of times: the ratio is the game's time
// (fetch, digest, check, load) over a plain download of the same file from
// the same server. The plain download takes the file as it is.
void BM_ModuleAgainstPlainDownload(benchmark::State& state) {
    Setup& s = setup();
    const Served& m = moduleAt(state);
    bool gz = gzippedAt(state);
    std::string plainUrl = s.url(m, false);
    state.SetLabel(label(m, gz));
    double ours = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(plainDownload(plainUrl));
        auto t1 = Clock::now();
        if (!s.fetchCheckLoad(m, gz)) state.SkipWithError("the module did not load");
        auto t2 = Clock::now();
        plain += std::chrono::duration<double, std::micro>(t1 - t0).count();
        ours += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    double n = (double)state.iterations();
    state.counters["plain_us"] = plain / n;
    state.counters["module_us"] = ours / n;
    state.counters["ratio"] = plain > 0 ? ours / plain : 0;
}
BENCHMARK(BM_ModuleAgainstPlainDownload)->Apply(EachModuleBothWays)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
