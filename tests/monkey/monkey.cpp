// The monkey player: random presses (anywhere, and on clips that take them),
// drags, waits, back keys and focus changes over every screen and every room
// the art holds, from several seeds, on the virtual clock with the real store
// on disk. The game's invariants are checked after every event, and the store
// after every game:
//
//   - at most one clock runs, it is the current level's, and a wait of W ms
//     moves no clock by more than W / 1000 + 1 seconds;
//   - every score is 0 or the formula's score of its level's time, and times
//     and scores stay within the store's ranges;
//   - the inventory is packed from its first slot, no item holds two slots,
//     and the selected item is one that is held;
//   - the store on disk loads with no value dropped, nothing is ever kept
//     aside, and what it once held (first scores and times) never changes;
//   - the game reports nothing on stderr (but that a room is not built yet).
//
//   monkey [--events N] [--seeds K] [--first-seed S] [--assets DIR] [--log FILE]
//
// Exits with 1 when an invariant broke, printing each (seed, game and event,
// to replay it) and with 0 otherwise; either way the last lines give the
// figures: events, games, rooms, and the memory at start and end.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/context.h"
#include "platform/fakes.h"
#include "platform/find.h"
#include "platform/net/digest.h"
#include "progress/file_storage.h"
#include "progress/save_store.h"
#include "progress/scoring.h"
#include "puzzles/register.h"
#include "modules/module_room.h"
#include "room/room_base.h"
#include "rooms/register.h"
#include "shell/mainclass.h"
#include "shell/register.h"

namespace fs = std::filesystem;
using namespace esc;

namespace {

struct Options {
    long events = 100000;
    int seeds = 3;
    uint64_t firstSeed = 1;
    std::string assets = ESCAPE_SOURCE_ASSETS;
    std::string log = "monkey-stderr.log";
    std::string modules = ESCAPE_MODULES_DIR;  // the built level modules and their digests
    int trace = 0;  // a game whose every event is printed (to see how an invariant broke)
};

long residentKiB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

long peakKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The level modules the build packed (levels 6 to 10) and their digests, served
// to the game by the fake HTTP client as the content server would.
struct Modules {
    static constexpr const char* kServer = "https://content.invalid";
    std::map<int, std::string> bytes, digests;
    explicit Modules(const std::string& dir) {
        nlohmann::json d = nlohmann::json::parse(slurp(dir + "/module_digests.json"), nullptr, false);
        for (int n = 6; n <= 10; ++n) {
            std::string file = dir + "/content/game/varnholt/level" + std::to_string(n) + ".lvl";
            if (!d.is_object() || !d.contains(std::to_string(n)) || !fs::exists(file)) continue;
            bytes[n] = slurp(file);
            digests[n] = d[std::to_string(n)].get<std::string>();
        }
    }
};

// The rooms there are: level1 .. level5 of the art, whichever exist, then the
// level modules the build packed.
std::vector<int> roomsIn(const SymbolLibrary& library, const Modules& modules) {
    std::vector<int> rooms;
    for (int n = 1; n <= kLevels; ++n)
        if (library.find("level" + std::to_string(n))) rooms.push_back(n);
    for (auto& [n, b] : modules.bytes) rooms.push_back(n);
    return rooms;
}

// Everything the monkey found wrong, with where it happened.
struct Report {
    std::vector<std::string> broken;
    FILE* out = stdout;
    void fail(const std::string& where, const std::string& what) {
        if (broken.size() < 50) std::fprintf(out, "BROKEN %s: %s\n", where.c_str(), what.c_str());
        broken.push_back(where + ": " + what);
    }
};

// The game on a data folder that outlives it. A quit is followed by a new
// start-up on the same art and the same folder, as the player would start the
// app again (the art is loaded once: under the sanitizers that is most of the
// cost of a start).
class Game {
public:
    Game(const Options& o, const std::string& dataDir, uint64_t seed, const Modules& modules)
        : fakes_(ctx, seed), dataDir_(dataDir), modules_(modules), loader_(ctx) {
        ctx.services.modules = &loader_;
        ctx.services.digest = &digest_;
        ctx.library.assetDir = o.assets;
        registerShellClasses(ctx.library);
        registerRoomClasses(ctx.library);
        registerPuzzleClasses(ctx.library);
        faults_ = ctx.library.loadDir(o.assets);
        if (faults_.empty()) faults_ = ctx.library.validate();
        if (faults_.empty()) faults_ = shellAssetFaults(ctx.library);
        if (!faults_.empty()) return;
        startUp();
    }

    // The app ends (its clocks with it, as the process would) and starts again.
    void restart() {
        if (alive())
            for (int n = 1; n <= kLevels; ++n) main().stopClock(n);
        ctx.stage.setRoot(nullptr);
        settle();
        fakes_.app.quitAsked = false;
        startUp();
    }

    Context ctx;
    const std::vector<std::string>& faults() const { return faults_; }
    Mainclass& main() { return *static_cast<Mainclass*>(ctx.stage.root()); }
    bool quit() const { return fakes_.app.quitAsked || !alive(); }
    bool alive() const { return dynamic_cast<Mainclass*>(ctx.stage.root()) != nullptr; }
    std::string label() {
        const std::string* l = main().currentLabel();
        return l ? *l : std::to_string(main().currentFrame());
    }
    void settle() {
        ctx.loop.runUntilUs(ctx.loop.nowUs());
        fakes_.http.requests.clear();  // the fake's own record of addresses, not the game's memory
    }

    // Shown clips that take presses, with their centres on the stage.
    std::vector<Point> pressables() {
        std::vector<Point> out;
        std::vector<Clip*> stack{ctx.stage.root()};
        while (!stack.empty()) {
            Clip* c = stack.back();
            stack.pop_back();
            if (!c || !c->visible || !c->alive()) continue;
            if (c->hasHandlers(PointerEvent::Press) || c->hasHandlers(PointerEvent::Click)) {
                Rect r = c->screenBounds();
                Point p = r.centre();
                if (!r.empty() && p.x >= 0 && p.y >= 0 && p.x <= Stage::kWidth && p.y <= Stage::kHeight) out.push_back(p);
            }
            for (auto& ch : c->children()) stack.push_back(ch.get());
        }
        return out;
    }

    // Back into room n by the shell's own handlers, from wherever the game is.
    void headFor(int n) {
        Mainclass& m = main();
        std::string l = label();
        if (l == "playPage") m.playfun();
        else if (l == "escapepage") m.nextfunc();
        else if (l == "7") m.againfunc();
        else if (l == "levelpage") {
            Clip* coml = m.child("coml");
            Clip* strip = coml ? coml->child("comlevel") : nullptr;
            if (Clip* b = strip ? strip->child("levl" + std::to_string(n)) : nullptr) m.levelSelected(*b);
        } else if (l == "addlevel") {
            m.optionsFunc();  // the panel's level-select button is the way out
            settle();
            m.optionsLevSel();
        }
        settle();
    }

private:
    void startUp() {
        disk_ = std::make_unique<FileStorage>(dataDir_);  // a new run opens the folder afresh
        ctx.services.storage = disk_.get();
        ctx.stage.setRoot(ctx.library.create("Mainclass"));
        settle();
        main().setContentServer(Modules::kServer);
        main().shippedDigests = modules_.digests;
        for (auto& [n, b] : modules_.bytes) {
            HttpResult r;
            r.ok = true;
            r.status = 200;
            r.bytes.assign(b.begin(), b.end());
            fakes_.http.responses[main().URLArray[n]] = std::move(r);
        }
        ctx.loop.advance(6000);  // the preloader
    }

    Fakes fakes_;
    CryptoDigest digest_;  // the shipped digests are real ones
    std::string dataDir_;
    const Modules& modules_;
    GameModuleLoader loader_;
    std::unique_ptr<FileStorage> disk_;
    std::vector<std::string> faults_;
};

class Monkey {
public:
    Monkey(const Options& o, Report& r) : opt_(o), report_(r), modules_(o.modules) {}

    long events = 0;
    long inRooms = 0;  // events played with a room on the stage
    int games = 0;
    std::vector<int> rooms;
    std::map<int, size_t> mostFlags;  // the most progress flags seen set in a room of each level

    // A seed's run: the screens alone, then each room, all on one data folder,
    // so that later games start from what earlier ones stored.
    void runSeed(uint64_t seed, long eventsForSeed) {
        std::string dir = (fs::temp_directory_path() / ("escape-monkey-" + std::to_string(getpid()) + "-" + std::to_string(seed))).string();
        fs::remove_all(dir);
        stored_.clear();
        if (!probed_) {
            probed_ = true;
            Game probe(opt_, dir, seed, modules_);
            if (!probe.faults().empty()) {
                for (auto& f : probe.faults()) report_.fail("assets", f);
                return;
            }
            rooms = roomsIn(probe.ctx.library, modules_);
        }
        std::vector<int> targets{0};
        targets.insert(targets.end(), rooms.begin(), rooms.end());
        // The events shared out whole: the last target takes what does not divide.
        long each = eventsForSeed / (long)targets.size();
        for (size_t i = 0; i < targets.size(); ++i)
            session(seed, targets[i], i + 1 < targets.size() ? each : eventsForSeed - each * (long)(targets.size() - 1), dir);
        fs::remove_all(dir);
    }

private:
    // Games one after another (a quit through the exit dialog starts the next)
    // until `count` events have been played aiming at room `target` (0: none).
    void session(uint64_t seed, int target, long count, const std::string& dir) {
        std::mt19937_64 rng(seed * 7919 + (uint64_t)target);
        long done = 0;
        Game g(opt_, dir, rng(), modules_);
        for (auto& f : g.faults()) report_.fail("assets", f);
        if (!g.faults().empty()) return;
        for (bool first = true; done < count; first = false) {
            ++games;
            if (!first) g.restart();
            where_ = "seed " + std::to_string(seed) + " room " + std::to_string(target) + " game " + std::to_string(games);
            checkStore(dir);
            int away = 0;
            while (done < count && !g.quit()) {
                if (target && g.label() != "addlevel" && ++away > 12) {
                    away = 0;
                    g.headFor(target);
                }
                step(g, rng, where_ + " event " + std::to_string(done));
                ++done;
                ++events;
            }
            checkStore(dir);
            readLog();
        }
    }

    void step(Game& g, std::mt19937_64& rng, const std::string& at) {
        auto pick = [&](int n) { return (int)(rng() % (uint64_t)n); };
        auto anywhere = [&] {
            return Point{(double)pick(Stage::kWidth + 1), (double)pick(Stage::kHeight + 1)};
        };
        Mainclass& m = g.main();
        LevelValues before = m.timeCount;
        double waited = 0;
        int roll = pick(200);
        if (roll < 90) {
            std::vector<Point> targets = g.pressables();
            Point p = targets.empty() ? anywhere() : targets[(size_t)pick((int)targets.size())];
            if (opt_.trace == games) {
                Clip* hit = g.ctx.stage.hitTest(p);
                std::fprintf(report_.out, "TRACE press %s\n", hit ? hit->path().c_str() : "nothing");
            }
            tapAt(g.ctx.stage, p);
        } else if (roll < 120) {
            tapAt(g.ctx.stage, anywhere());
        } else if (roll < 136) {
            Point p = anywhere();
            g.ctx.stage.pointerDown(p);
            for (int k = pick(6); k > 0; --k) {
                p = {std::clamp(p.x + pick(201) - 100, 0.0, (double)Stage::kWidth),
                     std::clamp(p.y + pick(201) - 100, 0.0, (double)Stage::kHeight)};
                g.ctx.stage.pointerMove(p);
                g.ctx.loop.advance(16);
                waited += 16;
            }
            g.ctx.stage.pointerUp(p);
        } else if (roll < 190) {
            static const double kWaits[] = {0, 10, 100, 300, 400, 800, 1000, 2500, 6000, 60000};
            waited = kWaits[pick((int)std::size(kWaits))];
            g.ctx.loop.advance(waited);
        } else if (roll < 193) {
            g.ctx.stage.keyDown(Key::Back);
        } else {
            g.ctx.stage.focusChanged(pick(2) == 0);
        }
        g.settle();
        if (opt_.trace == games) {
            std::string running;
            for (int n = 1; n <= kLevels; ++n)
                if (m.tId[n]) running += " clock" + std::to_string(n);
            std::fprintf(report_.out, "TRACE %s: roll %d waited %.0f -> %s lev %d%s\n", at.c_str(), roll, waited,
                         g.label().c_str(), m.lev, running.c_str());
        }
        checkGame(g, before, waited, at);
    }

    void checkGame(Game& g, const LevelValues& before, double waited, const std::string& at) {
        if (!g.alive()) {
            report_.fail(at, "the game's root is gone");
            return;
        }
        Mainclass& m = g.main();
        int running = 0;
        for (int n = 1; n <= kLevels; ++n) running += m.tId[n] != 0;
        size_t intervals = g.ctx.loop.intervalCount();
        if (running > 1 || intervals != (size_t)running)
            report_.fail(at, std::to_string(running) + " clocks marked running, " + std::to_string(intervals) + " intervals set");
        if (running == 1 && (!isLevel(m.lev) || !m.tId[m.lev]))
            report_.fail(at, "a clock runs that is not the current level's (" + std::to_string(m.lev) + ")");
        for (int n = 1; n <= kLevels; ++n) {
            int t = m.timeCount[n], s = m.gameScore[n];
            if (t < 0 || t > kMaxTime || s < 0 || s > kMaxScore)
                report_.fail(at, "level " + std::to_string(n) + " has time " + std::to_string(t) + ", score " + std::to_string(s));
            if (s != 0 && s != scoreFor(t))
                report_.fail(at, "level " + std::to_string(n) + " scores " + std::to_string(s) + " for " + std::to_string(t) + " s");
            // A save may reset a time to the stored one; it never moves it on.
            if (t > before[n] && t - before[n] > (int)(waited / 1000) + 1)
                report_.fail(at, "level " + std::to_string(n) + "'s clock ran " + std::to_string(t - before[n]) + " s in " +
                                     std::to_string((int)waited) + " ms");
        }
        auto* room = dynamic_cast<RoomBase*>(m.levelRoom());
        if (!room || !room->onStage()) return;
        ++inRooms;
        if (roll_ % 64 == 0) {  // now and then: how far random play gets in the room
            nlohmann::json flags = room->debugState()["flags"];
            size_t& most = mostFlags[m.lev];
            most = std::max(most, flags.is_object() ? flags.size() : 0);
        }
        ++roll_;
        const Inventory& inv = room->inv();
        bool hole = false;
        std::map<int, int> slotOf;
        for (int s = 1; s <= Inventory::kSlots; ++s) {
            const auto& slot = inv.pos[s];
            if (slot.free != 1) { hole = true; continue; }
            if (hole) report_.fail(at, "the inventory has a gap before slot " + std::to_string(s));
            if (slotOf.count(slot.objId))
                report_.fail(at, "item " + std::to_string(slot.objId) + " holds slots " + std::to_string(slotOf[slot.objId]) +
                                     " and " + std::to_string(s));
            slotOf[slot.objId] = s;
            if (slot.objId < 1 || slot.objId > Inventory::kMaxItems || inv.obj[slot.objId].refid != s)
                report_.fail(at, "slot " + std::to_string(s) + " holds item " + std::to_string(slot.objId) + " that is not placed there");
        }
        if (room->selected() != 0 && !inv.holds(room->selected()))
            report_.fail(at, "item " + std::to_string(room->selected()) + " is selected but not held");
    }

    // The store as the next start-up would find it.
    void checkStore(const std::string& dir) {
        std::error_code ec;
        for (auto& e : fs::directory_iterator(dir, ec))
            if (e.path().filename().string().find("unreadable") != std::string::npos)
                report_.fail(where_, "the store was kept aside: " + e.path().filename().string());
        std::string text;
        {
            std::ifstream in(dir + "/Zedaz.json");
            if (!in) return;  // nothing saved yet
            std::stringstream ss;
            ss << in.rdbuf();
            text = ss.str();
        }
        nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        StoreCheck check = checkSaveStore(doc);
        for (auto& f : check.faults) report_.fail(where_, "the store holds " + f);
        if (doc.is_discarded() || !doc.is_object()) return;
        for (auto& [key, v] : doc.items()) {
            if (key == "selectCnt") {
                if (stored_.count(key) && v.get<double>() < stored_[key])
                    report_.fail(where_, "selectCnt went down from " + std::to_string(stored_[key]));
                stored_[key] = v.get<double>();
                continue;
            }
            if (stored_.count(key) && stored_[key] != v.get<double>())
                report_.fail(where_, key + " changed from " + std::to_string(stored_[key]) + " to " + v.dump());
            stored_[key] = v.get<double>();
        }
    }

    // What the game said on stderr since the last look.
    void readLog() {
        std::ifstream in(opt_.log);
        in.seekg(logRead_);
        std::string line;
        while (std::getline(in, line)) {
            logRead_ += (long)line.size() + 1;
            if (line.find("no room for level") != std::string::npos) continue;  // a room not built yet
            report_.fail(where_, "the game said: " + line);
        }
    }

    const Options& opt_;
    Report& report_;
    Modules modules_;
    std::string where_;
    std::map<std::string, double> stored_;
    long logRead_ = 0;
    bool probed_ = false;
    uint64_t roll_ = 0;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) return false;
        std::string v = argv[++i];
        char* end = nullptr;
        if (a == "--events") o.events = std::strtol(v.c_str(), &end, 10);
        else if (a == "--seeds") o.seeds = (int)std::strtol(v.c_str(), &end, 10);
        else if (a == "--first-seed") o.firstSeed = std::strtoull(v.c_str(), &end, 10);
        else if (a == "--assets") { o.assets = v; continue; }
        else if (a == "--log") { o.log = v; continue; }
        else if (a == "--trace") o.trace = (int)std::strtol(v.c_str(), &end, 10);
        else return false;
        if (!end || *end || v.empty()) return false;
    }
    return o.events > 0 && o.seeds > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: monkey [--events N] [--seeds K] [--first-seed S] [--assets DIR] [--log FILE]\n");
        return 2;
    }
    // The game's own stderr goes to the log, where the monkey reads it; a
    // sanitizer's report lands there too.
    FILE* out = stdout;
    if (!std::freopen(o.log.c_str(), "w", stderr)) {
        std::fprintf(out, "monkey: cannot write %s\n", o.log.c_str());
        return 2;
    }
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    std::printf("monkey: %ld events over %d seeds from %llu; the game's stderr goes to %s\n", o.events, o.seeds,
                (unsigned long long)o.firstSeed, o.log.c_str());
    std::fflush(stdout);

    Report report;
    Monkey monkey(o, report);
    auto begin = std::chrono::steady_clock::now();
    long startRss = 0, startPeak = 0;
    for (int k = 0; k < o.seeds; ++k) {
        long share = o.events / o.seeds;
        monkey.runSeed(o.firstSeed + (uint64_t)k, k + 1 < o.seeds ? share : o.events - share * (o.seeds - 1));
        if (k == 0) {
            startRss = residentKiB();
            startPeak = peakKiB();
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::string roomNames;
    for (int n : monkey.rooms) roomNames += " level" + std::to_string(n);
    std::printf("monkey: %ld events in %d games over the screens and%s; %.1f s (%.0f events/s)\n", monkey.events, monkey.games,
                roomNames.c_str(), seconds, monkey.events / std::max(seconds, 1e-9));
    std::string flags;
    for (auto& [lev, n] : monkey.mostFlags) flags += " level" + std::to_string(lev) + " " + std::to_string(n) + ",";
    if (!flags.empty()) flags.pop_back();
    std::printf("monkey: %ld events with a room on the stage; most progress flags set at once:%s\n", monkey.inRooms, flags.c_str());
    std::printf("monkey: resident memory after the first seed %ld KiB, at the end %ld KiB; peak %ld KiB then, %ld KiB at the end\n",
                startRss, residentKiB(), startPeak, peakKiB());
    std::printf("monkey: %zu broken invariants\n", report.broken.size());
    return report.broken.empty() ? 0 : 1;
}
