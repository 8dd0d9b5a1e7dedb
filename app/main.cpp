// escape: the game. Full screen by default; --windowed for desktop work;
// --headless --script FILE for scripted play on the virtual clock. The window
// front end, the sound and the downloads are plugins opened when first needed
// (app/plugins.h): a headless script never loads SDL unless it takes a shot.
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/asset_check.h"
#include "app/lazy_http.h"
#include "app/lazy_sound.h"
#include "app/plugins.h"
#include "platform/context.h"
#include "platform/fakes.h"
#include "platform/file_read.h"
#include "platform/folders.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "platform/sdl/front_end.h"
#include "modules/module_room.h"
#include "puzzles/register.h"
#include "rooms/register.h"
#include "shell/mainclass.h"
#include "shell/register.h"

#include "progress/file_storage.h"
#include "shell/shell_layers.h"

namespace fs = std::filesystem;
using namespace esc;

namespace {

const char* kUsage =
    "usage: escape [options]\n"
    "  --windowed          a window instead of full screen (F11 toggles)\n"
    "  --size WxH          the window's size (default 1280x720)\n"
    "  --headless          no window, no sound; the clock runs as fast as the CPU allows\n"
    "  --script FILE|-     play the commands of FILE (- : read them from standard input,\n"
    "                      answering each with one line)\n"
    "  --data-dir DIR      keep the save store in DIR (default: the user's data folder)\n"
    "  --seed N            repeatable random draws\n"
    "  --unlock N          levels 1 to N open from the start (to play a later level\n"
    "                      in a script without the ones before it)\n"
    "  --assets DIR        the asset folder (default: found beside the program, under\n"
    "                      the install prefix or in the source tree)\n"
    "  --symbols FILE      load only this symbol file (repeatable) instead of every\n"
    "                      *.json of the asset folder\n"
    "  --root SYMBOL       the root clip's symbol (default Mainclass)\n"
    "  --check-assets      read and check every asset file now (a level's files are\n"
    "                      otherwise read when it first starts), say so, and stop\n"
    "  --log-input         print every press and release in stage units\n"
    "  --where             print the asset folder and the save folder, then stop\n"
    "  --stats             at the end, print how often the window was redrawn\n"
    "  --first-frame       print when the first frame was presented (microseconds\n"
    "                      since the epoch), then stop (for start-up measurements)\n"
    "  --ad-placeholders   show a marked placeholder banner and interstitials where\n"
    "                      adverts would be (off by default: nothing covers the game)\n"
    "  --content-server URL  fetch the level modules from URL (http, https or file:)\n"
    "                      instead of the settings' server or the installed modules\n";

struct Options {
    bool windowed = false, headless = false, logInput = false, where = false, stats = false;
    bool adPlaceholders = false, firstFrame = false, checkAssets = false;
    int width = 1280, height = 720;
    std::optional<std::string> script, dataDir, assets, contentServer;
    std::optional<uint64_t> seed;
    int unlock = 0;
    std::vector<std::string> symbols;
    std::string root = "Mainclass";
};

// The largest window side asked for by --size.
constexpr uint64_t kMaxSide = 16384;

// Decimal digits only (no sign, no spaces), at most `most`.
bool wholeNumber(const std::string& v, uint64_t most, uint64_t& out) {
    if (v.empty() || v.size() > 20) return false;
    unsigned __int128 n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (unsigned)(c - '0');
    }
    if (n > most) return false;
    out = (uint64_t)n;
    return true;
}

// A content server's base address, to which each module's path is added: an
// http(s) address with a host, or a file: address of an absolute folder;
// nothing after the path (no query, no fragment), no spaces or control bytes.
bool contentAddress(const std::string& v) {
    if (v.empty() || v.size() > 2048) return false;
    for (char c : v)
        if ((unsigned char)c <= ' ' || c == 0x7f || c == '?' || c == '#') return false;
    auto after = [&](const char* scheme) -> std::optional<std::string> {
        size_t n = std::strlen(scheme);
        if (v.size() < n || strncasecmp(v.c_str(), scheme, n) != 0) return std::nullopt;
        return v.substr(n);
    };
    if (auto rest = after("file://")) return rest->size() > 1 && (*rest)[0] == '/' && rest->find_first_not_of('/') != std::string::npos;
    std::optional<std::string> rest = after("http://");
    if (!rest) rest = after("https://");
    if (!rest) return false;
    std::string host = rest->substr(0, rest->find('/'));
    if (size_t colon = host.rfind(':'); colon != std::string::npos && host.find(']') == std::string::npos) {
        uint64_t port = 0;
        if (!wholeNumber(host.substr(colon + 1), 65535, port) || port == 0) return false;
        host.resize(colon);
    }
    if (host.empty()) return false;
    for (char c : host)
        if (!std::isalnum((unsigned char)c) && c != '.' && c != '-' && c != '[' && c != ']' && c != ':') return false;
    return true;
}

bool parse(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) { error = a + " needs a value"; return false; }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--windowed") o.windowed = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--log-input") o.logInput = true;
        else if (a == "--where") o.where = true;
        else if (a == "--stats") o.stats = true;
        else if (a == "--ad-placeholders") o.adPlaceholders = true;
        else if (a == "--first-frame") o.firstFrame = true;
        else if (a == "--check-assets") o.checkAssets = o.headless = true;  // no window, no sound
        else if (a == "--script") { if (!value(v)) return false; o.script = v; }
        else if (a == "--data-dir") { if (!value(v)) return false; o.dataDir = v; }
        else if (a == "--assets") { if (!value(v)) return false; o.assets = v; }
        else if (a == "--symbols") { if (!value(v)) return false; o.symbols.push_back(v); }
        else if (a == "--root") { if (!value(v)) return false; o.root = v; }
        else if (a == "--content-server") {
            if (!value(v)) return false;
            if (!contentAddress(v)) {
                error = "--content-server needs an http, https or file: address (http://host/folder, file:///folder), not '" + v + "'";
                return false;
            }
            o.contentServer = v;
        }
        else if (a == "--seed") {
            if (!value(v)) return false;
            uint64_t n = 0;
            if (!wholeNumber(v, UINT64_MAX, n)) { error = "--seed needs a whole number, not '" + v + "'"; return false; }
            o.seed = n;
        } else if (a == "--unlock") {
            uint64_t n = 0;
            if (!value(v)) return false;
            if (!wholeNumber(v, 18, n) || n < 1) { error = "--unlock needs a level from 1 to 18, not '" + v + "'"; return false; }
            o.unlock = (int)n;
        } else if (a == "--size") {
            if (!value(v)) return false;
            size_t x = v.find('x');
            uint64_t w = 0, h = 0;
            if (x == std::string::npos || !wholeNumber(v.substr(0, x), kMaxSide, w) || !wholeNumber(v.substr(x + 1), kMaxSide, h) ||
                w < 1 || h < 1) {
                error = "--size needs WIDTHxHEIGHT, each from 1 to " + std::to_string(kMaxSide) + ", not '" + v + "'";
                return false;
            }
            o.width = (int)w;
            o.height = (int)h;
        } else if (a == "--help" || a == "-h") { std::fputs(kUsage, stdout); std::exit(0); }
        else { error = "unknown option '" + a + "'"; return false; }
    }
    if (o.headless && !o.script && !o.where && !o.checkAssets) { error = "--headless needs --script"; return false; }
    if (o.firstFrame && (o.headless || o.script)) { error = "--first-frame needs a window and no script"; return false; }
    return true;
}

bool looksLikeAssets(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec) && (fs::exists(p / "fonts" / "DejaVuSans.ttf", ec) || fs::exists(p / "Mainclass.json", ec));
}

// The asset folder: given, beside the program, under the install prefix, or the
// source tree of a build-tree program.
std::string findAssets(const Options& o) {
    if (o.assets) return *o.assets;
    std::vector<fs::path> tries;
    std::string exe = programDir();
    if (!exe.empty()) {
        tries.push_back(fs::path(exe) / "assets");
        tries.push_back(fs::path(exe) / ".." / "share" / "escape" / "assets");
    }
#ifdef ESCAPE_INSTALL_ASSETS
    tries.push_back(ESCAPE_INSTALL_ASSETS);
#endif
#ifdef ESCAPE_SOURCE_ASSETS
    tries.push_back(ESCAPE_SOURCE_ASSETS);
#endif
    for (auto& t : tries)
        if (looksLikeAssets(t)) return fs::weakly_canonical(t).string();
    return {};
}

// The built level modules (content/ and module_digests.json): beside the
// program, under the install prefix or in the build tree.
std::string findModules() {
    std::vector<fs::path> tries;
    std::string exe = programDir();
    if (!exe.empty()) tries.push_back(fs::path(exe) / ".." / "share" / "escape" / "modules");
#ifdef ESCAPE_INSTALL_MODULES
    tries.push_back(ESCAPE_INSTALL_MODULES);
#endif
#ifdef ESCAPE_BUILD_MODULES
    tries.push_back(ESCAPE_BUILD_MODULES);
#endif
    std::error_code ec;
    for (auto& t : tries)
        if (fs::exists(t / "module_digests.json", ec)) return fs::weakly_canonical(t).string();
    return {};
}

std::map<int, std::string> readDigests(const std::string& file) {
    std::map<int, std::string> out;
    std::ifstream in(file, std::ios::binary);
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) return out;
    for (auto& [k, v] : doc.items())
        if (v.is_string()) out[std::atoi(k.c_str())] = v.get<std::string>();
    return out;
}

// A script file is read whole, as any file the game does not control: a
// regular file only (a pipe or a device is refused at once, never read for
// ever), within a size cap, and no line longer than a command can be.
constexpr size_t kMaxScriptBytes = 16u << 20;
constexpr size_t kMaxScriptLine = 64u << 10;

// The lines of a script file, handed out one by one.
struct FileLines {
    std::string text;
    size_t at = 0;
    bool operator()(std::string& line) {
        if (at >= text.size()) return false;
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        line.assign(text, at, end - at);
        at = end + 1;
        return true;
    }
    // The number of the first line longer than kMaxScriptLine, or 0.
    size_t overlong() const {
        size_t n = 1;
        for (size_t from = 0; from < text.size(); ++n) {
            size_t end = std::min(text.find('\n', from), text.size());
            if (end - from > kMaxScriptLine) return n;
            from = end + 1;
        }
        return 0;
    }
};

// Standard input read on a thread of its own, so that a real window keeps
// drawing and handling events while the script waits for its next command
// (wake() rouses the window's sleeping loop).
class StdinLines {
public:
    explicit StdinLines(std::function<void()> wake) : reader_([this, wake = std::move(wake)] {
          std::string l;
          while (std::getline(std::cin, l)) {
              { std::lock_guard<std::mutex> g(m_); lines_.push_back(l); }
              wake();
          }
          { std::lock_guard<std::mutex> g(m_); eof_ = true; }
          wake();
      }) {}
    ~StdinLines() { reader_.detach(); }
    bool ready() {
        std::lock_guard<std::mutex> g(m_);
        return !lines_.empty() || eof_;
    }
    bool take(std::string& line) {
        std::lock_guard<std::mutex> g(m_);
        if (lines_.empty()) return false;
        line = std::move(lines_.front());
        lines_.pop_front();
        return true;
    }

private:
    std::mutex m_;
    std::deque<std::string> lines_;
    bool eof_ = false;
    std::thread reader_;
};

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    std::string error;
    if (!parse(argc, argv, opt, error)) {
        std::fprintf(stderr, "escape: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (opt.headless) {
        // Should a shot load SDL: nothing on screen or speaker, and the software
        // renderer, for the same pixels every run.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
    }

    std::string assets = findAssets(opt);
    if (assets.empty()) {
        std::fprintf(stderr, "escape: cannot find the asset folder (try --assets DIR)\n");
        return 1;
    }
    sdl::RenderPaths paths{assets, {(fs::path(assets) / "fonts").string()}};
#ifdef ESCAPE_SOURCE_ASSETS
    paths.fontDirs.push_back((fs::path(ESCAPE_SOURCE_ASSETS) / "fonts").string());
#endif
    paths.fontDirs.push_back("/usr/share/fonts/truetype/dejavu");

    std::string dataDir = opt.dataDir ? *opt.dataDir : userDataDir("escape");
    if (opt.where) {
        std::printf("assets %s\nsave store %s\n", assets.c_str(), dataDir.c_str());
        return 0;
    }

    auto ctx = std::make_unique<Context>();
    ctx->library.assetDir = assets;

    // --- services ---
    if (!dataDir.empty()) {
        std::error_code ec;
        fs::create_directories(dataDir, ec);
    } else {
        // The game plays on; what it would save is lost at the end of the run.
        std::fprintf(stderr, "escape: %s; progress is not kept\n",
                     opt.dataDir ? "the data folder given is empty (--data-dir \"\")"
                                 : "no user data folder is known (neither XDG_DATA_HOME nor HOME is set)");
    }
    std::unique_ptr<Storage> storage = std::make_unique<FileStorage>(dataDir);
    SeededRandom random(opt.seed ? *opt.seed : std::random_device{}());
    // Downloads on threads of their own; their results reach the loop as events.
    LazyHttp http(ctx->loop);
    GameModuleLoader moduleLoader(*ctx);
    FakeAds ads;
    FakeRating rating;
    FakeLinks fakeLinks;
    FakeSound fakeSound;
    HeadlessLifecycle headlessApp;
    sdl::FrontEnd* frontEnd = nullptr;
    std::unique_ptr<LazySound> sound;
    std::unique_ptr<sdl::GameWindow> window;

    Services& sv = ctx->services;
    sv = {&fakeSound, storage.get(), &http, &fakeLinks, &ads, &rating, &headlessApp, &random, &moduleLoader, &http};
    if (!opt.headless) {
        if (!(frontEnd = windowFrontEnd(error))) {
            std::fprintf(stderr, "escape: %s\n", error.c_str());
            return 1;
        }
        window = frontEnd->window(*ctx, paths, sdl::WindowOptions{opt.windowed, opt.width, opt.height, opt.logInput, "escape"});
        if (!window->open(error)) {
            std::fprintf(stderr, "escape: cannot open a window: %s\n", error.c_str());
            return 1;
        }
        sound = std::make_unique<LazySound>(assets);
        sv.sound = sound.get();
        sv.links = &frontEnd->links();
        sv.app = &window->lifecycle();
        ctx->loop.setWaker([frontEnd] { frontEnd->wake(); });
    }
    // The ad client only counts what the game asks for; placeholders that stand
    // where adverts would be are for demos and layout checks, and never in scripts,
    // which play the same in a window as headless.
    ShellLayers shellLayers(*ctx, opt.adPlaceholders && !opt.headless && !opt.script);

    // --- classes and assets ---
    registerShellClasses(ctx->library);
    registerRoomClasses(ctx->library);
    registerPuzzleClasses(ctx->library);
    std::vector<std::string> faults;
    if (opt.symbols.empty()) {
        // The title and the level select need only the shell's art: each level's
        // files are read (and checked) when it first starts, unless every file
        // is to be checked now.
        static const std::vector<std::string> atLaunch = {"shell.json"};
        bool lazily = opt.root == "Mainclass" && !opt.checkAssets;
        faults = ctx->library.loadDir(assets, lazily ? &atLaunch : nullptr);
    } else {
        for (auto& f : opt.symbols) {
            auto more = ctx->library.loadFile(f, fs::path(f).filename().string());
            faults.insert(faults.end(), more.begin(), more.end());
        }
    }
    if (faults.empty()) faults = ctx->library.validate();
    if (faults.empty() && opt.root == "Mainclass") faults = shellAssetFaults(ctx->library);
    // The rest of what the game reads, for a check of the game's own folder.
    if (faults.empty() && opt.checkAssets && opt.root == "Mainclass" && opt.symbols.empty())
        faults = gameAssetFaults(assets, ctx->library);
    for (auto& f : faults) std::fprintf(stderr, "escape: %s\n", f.c_str());
    if (opt.checkAssets) {
        if (faults.empty()) std::printf("assets %s: %zu symbols, no faults\n", assets.c_str(), ctx->library.symbolNames().size());
        return faults.empty() ? 0 : 1;
    }
    if (!faults.empty()) return 1;

    auto root = ctx->library.create(opt.root);
    if (!root) {
        std::fprintf(stderr, "escape: no symbol '%s' in the assets\n", opt.root.c_str());
        return 1;
    }
    // Where the level modules come from: the command line, else the settings'
    // content server, else the modules installed (or built) with the game.
    if (auto* m = dynamic_cast<Mainclass*>(root.get())) {
        std::string modules = findModules();
        if (!modules.empty()) m->shippedDigests = readDigests(modules + "/module_digests.json");
        if (opt.unlock > m->selectCnt) m->selectCnt = opt.unlock;
        if (opt.contentServer) m->setContentServer(*opt.contentServer);
        else if (m->settings().contentServer.empty() && !modules.empty()) m->setContentServer("file://" + modules + "/content");
    }
    ctx->stage.setRoot(root);
    ctx->loop.runUntilUs(ctx->loop.nowUs());

    int code = 0;
    if (opt.firstFrame) {
        window->run(std::nullopt, [&] { return window->redraws() > 0; });
        auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
        std::printf("first frame at %lld\n", (long long)us.count());
        std::fflush(stdout);
    } else if (opt.script) {
        std::unique_ptr<sdl::Screenshots> offscreen;
        ScriptHost host;
        // The first shot of a headless run is what loads SDL.
        host.shot = [&](const std::string& file, std::string& err) {
            if (!offscreen) {
                sdl::FrontEnd* shots = windowFrontEnd(err);
                if (!shots) return false;
                offscreen = shots->screenshots(paths);
            }
            return offscreen->savePng(ctx->stage, file, err);
        };
        host.aliases = [&] {
            Mainclass* m = Mainclass::of(*ctx->stage.root());
            return std::map<std::string, Clip*>{{"room", m ? m->levelRoom() : nullptr}};
        };
        host.quitRequested = [&] { return window ? window->quitRequested() : headlessApp.quitAsked; };
        if (window) host.wait = [&](double ms) { window->run(ms); };
        // On the virtual clock a download under way completes inside a wait,
        // before time moves on, and never between two commands.
        else host.settle = [&](double ms) { return http.waitIdle(ms); };
        ScriptRunner runner(*ctx, host);
        bool interactive = *opt.script == "-";
        std::function<bool(std::string&)> next;
        FileLines file;
        std::unique_ptr<StdinLines> input;
        if (!interactive) {
            FileRead f = readRegularFile(*opt.script, kMaxScriptBytes, /*followLinks=*/true);
            std::string why = f.status == FileRead::Absent ? "no such file" : f.status == FileRead::Refused ? "it " + f.why : "";
            if (!why.empty()) {
                std::fprintf(stderr, "escape: cannot read the script %s (%s)\n", opt.script->c_str(), why.c_str());
                return 1;
            }
            file.text = std::move(f.text);
            if (size_t n = file.overlong()) {
                std::fprintf(stderr, "escape: %s:%zu: a line longer than %zu characters\n", opt.script->c_str(), n, kMaxScriptLine);
                return 1;
            }
            next = std::ref(file);
        } else if (window) {
            input = std::make_unique<StdinLines>([frontEnd] { frontEnd->wake(); });
            next = [&](std::string& line) {
                window->run(std::nullopt, [&] { return input->ready(); });
                return !window->quitRequested() && input->take(line);
            };
        } else {
            next = [](std::string& line) { return (bool)std::getline(std::cin, line); };
        }
        code = runner.runAll(next, std::cout, std::cerr, interactive, *opt.script);
    } else {
        window->run();
    }
    if (opt.stats && window)
        std::fprintf(stderr, "escape: %llu redraws, %llu frame ticks in %.1f s (%s renderer)\n",
                     (unsigned long long)window->redraws(), (unsigned long long)ctx->loop.frameCount(),
                     ctx->loop.now() / 1000, window->rendererName().c_str());
    sv.sound->stopAll();
    if (sound) sound->leaveForExit();  // quitting does not wait for the audio threads
    ctx->stage.setRoot(nullptr);
    return code;
}
