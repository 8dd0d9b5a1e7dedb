// Mainclass: start-up, the overlays and the dump of the game's state.
#include "shell/mainclass.h"

#include <cstdio>

#include "platform/context.h"
#include "platform/find.h"

namespace esc {

// Entry 0 is filled too: min() and sec() fall back to it for a number that is no level, so such a
// call gets the text of a zero clock.
Mainclass::Mainclass() {
    for (auto& t : clockText_) t = clockText(0);
}

// Null when the stage's root is not a Mainclass, since the cast is dynamic.
Mainclass* Mainclass::of(const Clip& anyClip) { return dynamic_cast<Mainclass*>(anyClip.stage().root()); }

// Start-up, in order: the screens' hooks, the blocker hidden, the ad network
// started, display settings and keep-awake, the back key, the module addresses,
// and last the saved progress.
void Mainclass::onCreated() {
    setHook(1, [this] { enterPreloader(); });
    setHook("playPage", [this] { enterTitle(); });
    setHook("levelpage", [this] { enterLevelSelect(); });
    setHook("addlevel", [this] { enterLevel(); });
    setHook("escapepage", [this] { enterLevelComplete(); });
    setHook(7, [this] { enterFinal(); });
    showChild("stopPanel", false);

    std::vector<std::string> faults;
    // Faults in the settings are only printed; start-up goes on with what load returned.
    settings_ = Settings::load(Settings::fileIn(ctx().library.assetDir), faults);
    for (auto& f : faults) std::fprintf(stderr, "escape: %s\n", f.c_str());
    if (Ads* ads = ctx().services.ads) ads->start(settings_.publisherKey, 0);

    if (onStage()) initFun2();  // otherwise when the root joins the stage (frame 1)
    if (Lifecycle* app = ctx().services.app) app->keepAwake();
    // The listener holds the root weakly, so it does not keep it alive. shared_from_this needs an
    // owning shared_ptr, which is why this cannot move into the constructor.
    std::weak_ptr<Mainclass> self = std::static_pointer_cast<Mainclass>(shared_from_this());
    ctx().stage.addKeyListener(self, [self](KeyEvent& ev) {
        if (ev.key != Key::Back) return;  // other keys are not ours
        ev.preventDefault();              // the system must not close the app
        if (auto m = self.lock()) m->handleBack();
    });

    setContentServer(settings_.contentServer);

    // A maker set beforehand is kept; the default turns level 3 into the symbol "level3".
    if (!createRoom)
        createRoom = [this](int level) { return ctx().library.create("level" + std::to_string(level)); };

    store_ = SaveStore(ctx().services.storage);
    store_.open(fields());
    // The constructor's texts stand at zero, so they are rebuilt from timeCount once the store has
    // been opened.
    for (int n = 1; n <= kLevels; ++n) clockText_[n] = clockText(timeCount[n]);
}

// Both onCreated and enterPreloader may call this; the flag lets only the first call through, even
// when there is no app service.
void Mainclass::initFun2() {
    if (displaySet_) return;
    displaySet_ = true;
    if (Lifecycle* app = ctx().services.app) {
        app->keepAwake();
        app->alignTopLeft();
        app->stretchToScreen();
        app->fullScreen();
    }
}

void Mainclass::enterPreloader() {
    stop();
    if (onStage()) initFun2();
    showChild("stopPanel", false);
}

// A name with no child on the current frame is skipped, so callers need not check which screen is
// up.
void Mainclass::showChild(const char* name, bool shown) const {
    if (Clip* c = child(name)) c->visible = shown;
}

nlohmann::json Mainclass::debugState() const {
    using nlohmann::json;
    json j;
    const std::string* label = currentLabel();
    j["root"] = {{"frame", currentFrame()}, {"label", label ? json(*label) : json(nullptr)}};
    j["lev"] = lev;
    if (selectCnt == (double)(int64_t)selectCnt) j["selectCnt"] = (int64_t)selectCnt;
    else j["selectCnt"] = selectCnt;
    j["cc"] = cc;
    j["timeCount"] = std::vector<int>(timeCount.begin() + 1, timeCount.end());
    j["gameScore"] = std::vector<int>(gameScore.begin() + 1, gameScore.end());
    j["muted"] = pauseSoundVar;
    j["ads"] = {{"interstitials", interstitials_}, {"banner", bannerShown_}};
    Clip* room = levelRoom();
    j["room"] = room && room->onStage() ? room->debugState() : json(nullptr);
    j["module"] = moduleDump();
    j["notice"] = notice_;
    auto shown = [this](const char* name) {
        Clip* c = child(name);
        return c != nullptr && isShown(*c);
    };
    j["visible"] = {{"stopPanel", shown("stopPanel")},
                    {"ophide", shown("ophide")},
                    {"loader_mc", shown("loader_mc")},
                    {"options", shown("options")},
                    {"gamesClose_mc", shown("gamesClose_mc")}};
    return j;
}

}  // namespace esc
