// Level modules: the start of levels 6 to 10. The module's file is fetched
// afresh from its address, its SHA-256 digest checked against the one the
// application ships, its bytes loaded into a room (services.modules) and the
// room put in place in the level screen's content holder.
//
// Every level screen, and every start of a module on it, draws a new ticket;
// a download or load that completes under an older ticket, or after the player
// left the level screen, is dropped, so only the latest start ever shows.
// While the module is on its way the loading indicator tells how far the
// download has come; when anything fails it says so in one line and offers to
// try again, and the options panel still leaves the level.
#include <cstdio>

#include "platform/context.h"
#include "shell/mainclass.h"

namespace esc {

namespace {
const char* kOpening = "Opening the room\u2026";
const char* kFailed = "This room could not be loaded.";

const char* stateName(Mainclass::ModuleState s) {
    switch (s) {
    case Mainclass::ModuleState::Fetching: return "fetching";
    case Mainclass::ModuleState::Checking: return "checking";
    case Mainclass::ModuleState::Loading: return "loading";
    case Mainclass::ModuleState::InPlace: return "in place";
    case Mainclass::ModuleState::Failed: return "failed";
    }
    return "";
}
}  // namespace

void Mainclass::setContentServer(std::string base) {
    while (!base.empty() && base.back() == '/') base.pop_back();
    URLArray.clear();
    if (base.empty()) return;
    for (int n = 6; n <= 10; ++n) URLArray[n] = base + kModulePath + std::to_string(n) + kModuleSuffix;
}

std::string Mainclass::digestFor(int level) const {
    if (auto it = settings_.moduleDigests.find(level); it != settings_.moduleDigests.end() && !it->second.empty())
        return it->second;
    auto it = shippedDigests.find(level);
    return it == shippedDigests.end() ? std::string() : it->second;
}

Clip* Mainclass::levelRoom() const {
    if (Clip* t = target(); t && t->onStage()) return t;
    return bgClip();
}

bool Mainclass::moduleCurrent(unsigned ticket) const {
    const std::string* label = currentLabel();
    return ticket == moduleTicket_ && label && *label == "addlevel" && module_.level == lev;
}

void Mainclass::showLoader(const std::string& status, bool failed) {
    Clip* l = child("loader_mc");
    if (!l) return;
    l->visible = true;
    if (failed) l->gotoAndStop(1);  // the ring stops turning: nothing is under way
    else if (!l->isPlaying()) l->gotoAndPlay(1);
    if (Clip* t = l->child("status_txt")) t->text = status;
    if (Clip* r = l->child("retry_btn")) {
        r->visible = failed;
        r->buttonMode = failed;
        if (failed) r->on(PointerEvent::Click, "retryModule", [this](Clip&) { retryModule(); });
        else r->off(PointerEvent::Click, "retryModule");
    }
}

// startFunc's module branch: only levels with an address are fetched. A
// level without one (no content server given anywhere, and no modules
// installed) fails at once, as any download that could not be made.
void Mainclass::startModule() {
    unsigned ticket = ++moduleTicket_;
    module_ = ModuleStatus{};
    module_.level = lev;
    pendingModule_.reset();
    target_.reset();
    auto it = URLArray.find(lev);
    if (it == URLArray.end()) {
        moduleFailed(URLArray.empty() ? "no content server is set (--content-server or contentServer in the settings)"
                                      : "level " + std::to_string(lev) + " has no module address");
        return;
    }
    showLoader(kOpening, false);
    Http* http = ctx().services.http;
    if (!http) {
        moduleFailed("no HTTP service");
        return;
    }
    std::weak_ptr<Clip> self = weak_from_this();
    auto me = [self]() { return std::static_pointer_cast<Mainclass>(self.lock()); };
    http->get(
        it->second,
        [me, ticket](HttpResult r) {
            if (auto m = me()) m->onBytesComplete(ticket, std::move(r));
        },
        [me, ticket](int64_t received, int64_t total) {
            if (auto m = me()) m->onModuleProgress(ticket, received, total);
        });
}

void Mainclass::onModuleProgress(unsigned ticket, int64_t received, int64_t total) {
    if (!moduleCurrent(ticket) || module_.state != ModuleState::Fetching) return;
    module_.received = received;
    module_.total = total;
    std::string status = kOpening;
    if (total > 0) status += " " + std::to_string(std::min<int64_t>(100, received * 100 / total)) + "%";
    else if (received > 0) status += " " + std::to_string((received + 1023) / 1024) + " KB";
    showLoader(status, false);
}

// The download is complete: check the digest, then load at the loop's next turn.
void Mainclass::onBytesComplete(unsigned ticket, HttpResult r) {
    if (!moduleCurrent(ticket) || module_.state != ModuleState::Fetching) return;  // left, or superseded
    if (!r.ok) {
        moduleFailed(r.error.empty() ? "the download failed" : r.error);
        return;
    }
    module_.received = module_.total = (int64_t)r.bytes.size();
    module_.state = ModuleState::Checking;
    std::string shipped = digestFor(lev);
    if (shipped.empty()) {
        moduleFailed("no digest is shipped for level " + std::to_string(lev));
        return;
    }
    // The client may have taken the digest on its own thread as the bytes came.
    Digest* digest = ctx().services.digest;
    if (r.sha256.empty() && !digest) {
        moduleFailed("no digest can be taken here");
        return;
    }
    if (!sameDigest(r.sha256.empty() ? digest->sha256Hex(r.bytes) : r.sha256, shipped)) {
        bool fromSettings = settings_.moduleDigests.count(lev) && !settings_.moduleDigests.at(lev).empty();
        moduleFailed(std::string("the file's digest does not match the one ") +
                     (fromSettings ? "the settings give (moduleDigests)" : "shipped"));
        return;
    }
    module_.state = ModuleState::Loading;
    std::weak_ptr<Clip> self = weak_from_this();
    ctx().loop.post([self, ticket, bytes = std::move(r.bytes)] {
        auto m = std::static_pointer_cast<Mainclass>(self.lock());
        if (!m || !m->moduleCurrent(ticket)) return;
        ModuleLoader* ldr = m->ctx().services.modules;
        ModuleLoad loaded;
        loaded.faults = m->ctx().library.need(levelAssetFiles(m->lev));  // the game's art a module draws on
        if (loaded.faults.empty()) {
            if (ldr) loaded = ldr->load(m->lev, bytes);
            else loaded.faults.push_back("level modules cannot be loaded here");
        }
        m->onChildComplete(ticket, std::move(loaded));
    });
}

void Mainclass::onChildComplete(unsigned ticket, ModuleLoad loaded) {
    if (!moduleCurrent(ticket) || module_.state != ModuleState::Loading) return;
    if (!loaded.root) {
        for (auto& f : loaded.faults) std::fprintf(stderr, "escape: %s\n", f.c_str());
        moduleFailed(loaded.faults.empty() ? "the module could not be loaded" : loaded.faults.front());
        return;
    }
    pendingModule_ = std::move(loaded.root);
    // Over the open options panel the room waits: in place, it would start its
    // clock under the panel that pauses it.
    if (!panelOpen_) putModuleInPlace();
}

void Mainclass::putModuleInPlace() {
    std::shared_ptr<Clip> room = std::move(pendingModule_);
    pendingModule_.reset();
    Clip* holder = child("cont_mc");
    if (!room || !holder) return;
    if (Clip* l = child("loader_mc")) {
        l->stop();
        l->visible = false;
    }
    target_ = room;
    module_.state = ModuleState::InPlace;
    holder->addChild(room);  // the room starts itself, and its clock, from its first frame
}

void Mainclass::moduleFailed(const std::string& why) {
    module_.state = ModuleState::Failed;
    module_.error = why;
    std::fprintf(stderr, "escape: level %d: %s\n", module_.level, why.c_str());
    showLoader(kFailed, true);
}

void Mainclass::retryModule() {
    if (module_.state != ModuleState::Failed || !child("cont_mc")) return;
    if (lev >= 1 && lev <= 5) startFunc();
    else startModule();
}

std::vector<std::string> Mainclass::levelAssetFiles(int level) {
    std::vector<std::string> files = {"room_common.json", "puzzles.json"};
    if (level >= 1 && level <= 5) files.push_back("room" + std::to_string(level) + ".json");
    return files;
}

nlohmann::json Mainclass::moduleDump() const {
    const std::string* label = currentLabel();
    if (module_.level == 0 || !label || *label != "addlevel") return nullptr;
    nlohmann::json j = {{"level", module_.level}, {"state", stateName(module_.state)}};
    if (module_.state == ModuleState::Failed) j["error"] = module_.error;
    if (module_.state == ModuleState::Fetching) {
        j["received"] = module_.received;
        j["total"] = module_.total;
    }
    return j;
}

}  // namespace esc
