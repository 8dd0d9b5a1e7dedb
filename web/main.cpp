// The game as a browser page (WebAssembly): the window front end, the sound and
// the downloads linked in, the save store in IndexedDB, and scripted play
// through the page (?script=URL, or the JavaScript hook page.js puts on
// Module.escape). The browser owns the loop: each animation frame moves the
// game's clock on by the real time that passed, handles the input SDL
// gathered and redraws what changed. A scripted run holds the clock still and
// lets only its own waits move it, so it plays as the headless desktop run.
#include <emscripten.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "modules/module_room.h"
#include "platform/context.h"
#include "platform/fakes.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "platform/sdl/sdl_services.h"
#include "platform/sdl/sound.h"
#include "platform/sdl/window.h"
#include "platform/web/fetch_http.h"
#include "platform/web/idb_storage.h"
#include "puzzles/register.h"
#include "rooms/register.h"
#include "shell/mainclass.h"
#include "shell/register.h"
#include "shell/shell_layers.h"

using namespace esc;

namespace {

// Where the page's files lie in its file system (pre.js and the packed assets).
const char* kAssets = "/assets";
const char* kDigests = "/modules/module_digests.json";
const char* kSaveDir = "/save";

// How long a frame may spend on script lines before the browser gets it back.
constexpr double kScriptSliceMs = 25;
// How long a scripted wait holds for a download under way (as the desktop does).
constexpr double kDownloadWaitMs = 20000;

struct Options {
    std::optional<uint64_t> seed;
    std::string script, scriptName, contentServer;
};

// The page's answers: appended to <pre id="script-answers"> (script files) or
// handed to the promise of a hook call (id >= 0).
EM_JS(void, esc_answer, (int id, const char* text), {
    const t = UTF8ToString(text);
    if (id >= 0) { Module.escape.answered(id, t); return; }
    const pre = document.getElementById("script-answers");
    if (pre) pre.textContent += t;
});

EM_JS(void, esc_first_frame, (), {
    Module.escapeFirstFrame = performance.now();
    if (Module.onEscapeFirstFrame) Module.onEscapeFirstFrame();
});

EM_JS(void, esc_ended, (), {
    if (Module.onEscapeEnded) Module.onEscapeEnded();
});

std::map<int, std::string> readDigests(const std::string& file) {
    std::map<int, std::string> out;
    std::ifstream in(file, std::ios::binary);
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) return out;
    for (auto& [k, v] : doc.items())
        if (v.is_string()) out[std::atoi(k.c_str())] = v.get<std::string>();
    return out;
}

class Page {
public:
    struct Line {
        std::string text;
        int id = -1;  // -1: a line of the script file
        int number = 0;
    };

    bool start(const Options& opt, std::string& error);
    void frame();
    void command(std::string text, int id) { queue_.push_back({std::move(text), id, 0}); }
    void holdClock(bool hold) { held_ = hold; }
    Context& ctx() { return *ctx_; }

private:
    bool runLine(const Line& line, std::string& out);
    void runScript();

    std::unique_ptr<Context> ctx_ = std::make_unique<Context>();
    std::unique_ptr<IdbStorage> storage_;
    std::unique_ptr<SeededRandom> random_;
    std::unique_ptr<FetchHttp> http_;
    std::unique_ptr<GameModuleLoader> modules_;
    std::unique_ptr<sdl::SdlSound> sound_;
    std::unique_ptr<ShellLayers> layers_;
    std::unique_ptr<sdl::Window> window_;
    std::unique_ptr<ScriptRunner> runner_;
    std::shared_ptr<Clip> root_;
    FakeAds ads_;
    FakeRating rating_;
    sdl::SdlLinks links_;

    std::deque<Line> queue_;
    std::string scriptName_;
    bool scripted_ = false;  // a script file is playing: the clock moves only by its waits
    bool held_ = false;      // the hook holds the clock (a test driving real touches)
    double waitingSince_ = -1;
    double lastMs_ = 0;
    bool drewFirst_ = false, ended_ = false;
};

bool Page::start(const Options& opt, std::string& error) {
    if (SDL_Init(SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        error = std::string("SDL: ") + SDL_GetError();
        return false;
    }
    Context& ctx = *ctx_;
    ctx.library.assetDir = kAssets;
    storage_ = std::make_unique<IdbStorage>(kSaveDir);
    random_ = std::make_unique<SeededRandom>(opt.seed ? *opt.seed : std::random_device{}());
    http_ = std::make_unique<FetchHttp>(ctx.loop);
    modules_ = std::make_unique<GameModuleLoader>(ctx);
    sound_ = std::make_unique<sdl::SdlSound>(kAssets);

    sdl::RenderPaths paths{kAssets, {std::string(kAssets) + "/fonts"}};
    // The page sizes the canvas itself (page.js): a size unlike the canvas's
    // makes SDL follow the canvas from the start and on every resize.
    window_ = std::make_unique<sdl::Window>(ctx, paths, sdl::WindowOptions{true, 16, 9, false, "escape"});
    if (!window_->open(error)) return false;

    Services& sv = ctx.services;
    sv = {sound_.get(), storage_.get(), http_.get(), &links_, &ads_, &rating_, &window_->lifecycle(), random_.get(), modules_.get(), http_.get()};
    layers_ = std::make_unique<ShellLayers>(ctx, false);

    registerShellClasses(ctx.library);
    registerRoomClasses(ctx.library);
    registerPuzzleClasses(ctx.library);
    // As on the desktop: the shell's art now, each level's when it first starts.
    static const std::vector<std::string> atLaunch = {"shell.json"};
    std::vector<std::string> faults = ctx.library.loadDir(kAssets, &atLaunch);
    if (faults.empty()) faults = ctx.library.validate();
    if (faults.empty()) faults = shellAssetFaults(ctx.library);
    if (!faults.empty()) {
        error = faults.front();
        return false;
    }
    root_ = ctx.library.create("Mainclass");
    if (!root_) {
        error = "no symbol 'Mainclass' in the assets";
        return false;
    }
    if (auto* m = dynamic_cast<Mainclass*>(root_.get())) {
        m->shippedDigests = readDigests(kDigests);
        if (!opt.contentServer.empty()) m->setContentServer(opt.contentServer);
    }
    ctx.stage.setRoot(root_);
    ctx.loop.runUntilUs(ctx.loop.nowUs());

    ScriptHost host;
    host.shot = [](const std::string&, std::string& err) {
        err = "the page takes no shots (the browser's own screenshot shows the canvas)";
        return false;
    };
    host.aliases = [this] {
        Mainclass* m = Mainclass::of(*ctx_->stage.root());
        return std::map<std::string, Clip*>{{"room", m ? m->levelRoom() : nullptr}};
    };
    host.quitRequested = [this] { return window_->quitRequested(); };
    host.wait = [this](double ms) { ctx_->loop.advance(ms); };
    runner_ = std::make_unique<ScriptRunner>(ctx, std::move(host));

    if (!opt.script.empty()) {
        std::ifstream in(opt.script);
        std::string text;
        int n = 0;
        while (std::getline(in, text)) queue_.push_back({text, -1, ++n});
        scriptName_ = opt.scriptName.empty() ? opt.script : opt.scriptName;
        scripted_ = true;
    }
    lastMs_ = emscripten_get_now();
    return true;
}

// One line: false when a script file's command failed (out says how).
bool Page::runLine(const Line& line, std::string& out) {
    ScriptRunner::Answer a = runner_->run(line.text);
    if (!a.command) return true;
    if (!a.ok) {
        if (line.id >= 0) out = "error: " + a.error;
        else out = "script failed: " + scriptName_ + ":" + std::to_string(line.number) + ": " + a.error;
        return false;
    }
    out = a.output.empty() ? "ok" : a.output;
    return true;
}

void Page::runScript() {
    const double started = emscripten_get_now();
    std::string answers;
    while (!queue_.empty() && emscripten_get_now() - started < kScriptSliceMs) {
        const Line& line = queue_.front();
        // A wait lets no time pass while a download is under way: it completes
        // first, as in the desktop's scripted play.
        if (http_->underWay() && line.text.rfind("wait", 0) == 0) {
            double now = emscripten_get_now();
            if (waitingSince_ < 0) waitingSince_ = now;
            if (now - waitingSince_ < kDownloadWaitMs) break;
        }
        waitingSince_ = -1;
        std::string out;
        bool ok = runLine(line, out);
        int id = line.id;
        bool fromFile = id < 0;
        queue_.pop_front();
        // A hook call always gets its answer: empty for a blank line or a comment.
        if (!fromFile) esc_answer(id, out.c_str());
        else if (!out.empty()) answers += out + "\n";
        if (fromFile && !ok) {
            // The rest of the file is dropped; hook lines queued behind it still run.
            while (!queue_.empty() && queue_.front().id < 0) queue_.pop_front();
            scripted_ = false;
        }
        if (window_->quitRequested()) break;
    }
    if (scripted_ && (window_->quitRequested() || std::none_of(queue_.begin(), queue_.end(), [](const Line& l) { return l.id < 0; }))) {
        answers += "script done\n";
        scripted_ = false;
    }
    if (!answers.empty()) esc_answer(-1, answers.c_str());
}

void Page::frame() {
    if (ended_) return;
    double now = emscripten_get_now();
    // Real time moves the game on, unless a script holds the clock.
    if (!scripted_ && !held_) ctx_->loop.runUntilUs(ctx_->loop.nowUs() + (int64_t)((now - lastMs_) * 1000));
    lastMs_ = now;
    // Input and redraw at the clock's present moment (no time passes in it).
    window_->run(0.0);
    if (!queue_.empty()) {
        runScript();
        window_->run(0.0);
    }
    if (!drewFirst_ && window_->redraws() > 0) {
        drewFirst_ = true;
        esc_first_frame();
    }
    if (window_->quitRequested()) {
        // The player left through the exit dialog: a page cannot close its tab,
        // so the game stops and the page says so.
        ended_ = true;
        sound_->stopAll();
        emscripten_cancel_main_loop();
        esc_ended();
    }
}

Page* page = nullptr;

bool wholeNumber(const char* s, uint64_t& out) {
    if (!*s) return false;
    unsigned __int128 n = 0;
    for (const char* p = s; *p; ++p) {
        if (*p < '0' || *p > '9' || p - s >= 20) return false;
        n = n * 10 + unsigned(*p - '0');
    }
    if (n > UINT64_MAX) return false;
    out = (uint64_t)n;
    return true;
}

}  // namespace

extern "C" {

// The hook (page.js): one script command, answered through Module.escape.
EMSCRIPTEN_KEEPALIVE void escape_command(const char* line, int id) {
    if (page) page->command(line, id);
    else esc_answer(id, "error: the game has not started");
}

EMSCRIPTEN_KEEPALIVE void escape_hold_clock(int hold) {
    if (page) page->holdClock(hold != 0);
}

// The browser's back gesture reaches the game as the back key.
EMSCRIPTEN_KEEPALIVE void escape_back_key() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_AC_BACK;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&e);
}

// The page hidden or shown again: focus lost and gained.
EMSCRIPTEN_KEEPALIVE void escape_focus(int gained) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
}

}  // extern "C"

int main(int argc, char** argv) {
    Options opt;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        const char* v = argv[i + 1];
        if (a == "--seed") {
            uint64_t n = 0;
            if (!wholeNumber(v, n)) {
                std::string line = std::string("script failed: the seed '") + v + "' is not a whole number\n";
                esc_answer(-1, line.c_str());
                return 1;
            }
            opt.seed = n;
        } else if (a == "--script") opt.script = v;
        else if (a == "--script-name") opt.scriptName = v;
        else if (a == "--content-server") opt.contentServer = v;
    }
    static Page thePage;
    std::string error;
    if (!thePage.start(opt, error)) {
        std::fprintf(stderr, "escape: %s\n", error.c_str());
        std::string line = "script failed: the game could not start: " + error + "\n";
        if (!opt.script.empty()) esc_answer(-1, line.c_str());
        return 1;
    }
    page = &thePage;
    emscripten_set_main_loop([] { page->frame(); }, 0, false);
    return 0;
}
