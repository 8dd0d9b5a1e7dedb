// A level module's way in: fetched from a loopback server by the game's HTTP
// client, its digest checked and its bytes loaded into a room, against a plain
// libcurl download of the same file from the same server (and the curl tool).
// BM_ModuleAgainstPlainDownload reports the ratio of the two.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include <curl/curl.h>

#include "modules/module_room.h"
#include "platform/context.h"
#include "platform/net/curl_http.h"
#include "platform/net/digest.h"
#include "support/http_server.h"

extern char** environ;

namespace {

using namespace esc;
using Clock = std::chrono::steady_clock;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Setup {
    Context ctx;
    test::TestHttpServer server;
    CurlHttp http{ctx.loop};
    GameModuleLoader loader{ctx};
    std::string bytes = readFile(ESCAPE_MODULES_DIR "/content/game/varnholt/level6.lvl");
    std::string digest = sha256Hex(bytes);
    std::string url = server.base() + "/game/varnholt/level6.lvl";
    Setup() {
        ctx.library.loadFile(ESCAPE_SOURCE_ASSETS "/room_common.json", "room_common.json");
        server.serve("/game/varnholt/level6.lvl", {.body = bytes});
    }
    // The game's way: download on the client's thread, handed to the loop,
    // digest, then the reader and the room.
    bool fetchCheckLoad() {
        std::shared_ptr<Clip> room;
        http.get(url, [&](HttpResult r) {
            if (!r.ok || !sameDigest(sha256Hex(r.bytes), digest)) return;
            room = loader.load(6, r.bytes).root;
        });
        http.waitIdle(5000);
        ctx.loop.advance(0);
        return room != nullptr;
    }
};

size_t sink(char*, size_t size, size_t n, void* user) {
    *static_cast<size_t*>(user) += size * n;
    return size * n;
}

// A plain download into memory on the calling thread.
size_t plainDownload(const std::string& url) {
    size_t got = 0;
    CURL* c = curl_easy_init();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, sink);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &got);
    curl_easy_perform(c);
    curl_easy_cleanup(c);
    return got;
}

Setup& setup() {
    static Setup s;
    return s;
}

void BM_FetchCheckLoad(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state)
        if (!s.fetchCheckLoad()) state.SkipWithError("the module did not load");
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)s.bytes.size());
}
BENCHMARK(BM_FetchCheckLoad)->Unit(benchmark::kMicrosecond);

void BM_PlainLibcurlDownload(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) benchmark::DoNotOptimize(plainDownload(s.url));
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)s.bytes.size());
}
BENCHMARK(BM_PlainLibcurlDownload)->Unit(benchmark::kMicrosecond);

// The curl program itself, one process per download.
void BM_CurlTool(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        pid_t pid;
        const char* argv[] = {"curl", "-s", "-o", "/dev/null", s.url.c_str(), nullptr};
        if (posix_spawnp(&pid, "curl", nullptr, nullptr, (char**)argv, environ) != 0) {
            state.SkipWithError("no curl");
            break;
        }
        waitpid(pid, nullptr, 0);
    }
}
BENCHMARK(BM_CurlTool)->Unit(benchmark::kMicrosecond);

// Both ways in turn, the same number of times: the ratio is the game's time
// over the plain download's.
void BM_ModuleAgainstPlainDownload(benchmark::State& state) {
    Setup& s = setup();
    double ours = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(plainDownload(s.url));
        auto t1 = Clock::now();
        s.fetchCheckLoad();
        auto t2 = Clock::now();
        plain += std::chrono::duration<double, std::micro>(t1 - t0).count();
        ours += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    double n = (double)state.iterations();
    state.counters["plain_us"] = plain / n;
    state.counters["module_us"] = ours / n;
    state.counters["ratio"] = plain > 0 ? ours / plain : 0;
}
BENCHMARK(BM_ModuleAgainstPlainDownload)->Unit(benchmark::kMicrosecond);

}  // namespace
