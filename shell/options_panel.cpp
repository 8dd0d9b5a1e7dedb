// The options panel of the level screen and the links of the shell.
//
// The panel drops in from above (563.5, -333.8) to (563.5, 333.8) over 0.5 s,
// pauses the level's clock and offers: close, back to the title, back to the
// level select, the music toggle and the level's walkthrough video.
#include "platform/context.h"
#include "shell/hotspot_hints.h"
#include "shell/mainclass.h"

namespace esc {

namespace {
constexpr double kPanelX = 563.5, kOpenY = 333.8, kClosedY = -333.8, kParkedY = -900;
constexpr double kSlideSeconds = 0.5;
}

void Mainclass::optionsFunc() {
    Clip* panel = child("optionsPanel");
    interAdFun();
    // The panel pauses the level's clock; closing it resumes only a clock that
    // ran (none runs while a level is still loading).
    if (!panelOpen_) clockWasRunning_ = isLevel(lev) && tId[lev] != 0;
    panelOpen_ = true;
    stopClock(lev);
    if (Clip* holder = child("cont_mc")) hideHotspotHints(*holder);
    const std::string* label = currentLabel();
    panelLabel_ = label ? *label : "";
    showChild("stopPanel", true);
    showChild("op_dim", true);
    if (!panel) return;
    ctx().loop.tween(panel->shared_from_this(), {.x = kPanelX, .y = kOpenY}, 0.5);
    if (Clip* c = panel->child("closeOp")) {
        c->buttonMode = true;
        c->on(PointerEvent::Click, "closeOptionsPanel", [this](Clip&) { closeOptionsPanel(); });
    }
    if (Clip* m = panel->child("menuBtn"); m && panelLabel_ == "addlevel") {
        m->buttonMode = true;
        m->on(PointerEvent::Click, "menuFunc", [this](Clip&) { menuFunc(); });
    }
    Clip* sound = panel->child("sound");
    if (sound) {
        sound->buttonMode = true;
        sound->on(PointerEvent::Click, "muteFunc", [this](Clip&) { muteFunc(); });
    }
    if (Clip* w = panel->child("walk_mc")) w->on(PointerEvent::Click, "walkFun", [this](Clip&) { walkFun(); });
    if (Clip* l = panel->child("levelSelectBtn")) {
        l->buttonMode = true;
        l->on(PointerEvent::Click, "optionsLevSel", [this](Clip&) { optionsLevSel(); });
    }
    if (Clip* h = panel->child("hintsBtn")) {
        h->buttonMode = true;
        h->on(PointerEvent::Click, "hintsFunc", [this](Clip&) { hintsFunc(); });
    }
    // The time the score will be made of, as the level's clock shows it.
    if (Clip* t = panel->child("clock_txt")) t->text = isLevel(lev) ? "Time " + min(lev) + ":" + sec(lev) : "";
    if (sound) sound->gotoAndStop(pauseSoundVar ? 2 : 1);
}

// "Show hotspots": the panel goes, and for a moment the pressable things of
// the scene in view are outlined.
void Mainclass::hintsFunc() {
    closeOptionsPanel();
    // Once the panel has slid out of the way.
    after(kSlideSeconds * 1000, [this] {
        if (Clip* holder = child("cont_mc")) showHotspotHints(*holder);
    });
}

void Mainclass::closeOptionsPanel() {
    panelOpen_ = false;
    if (clockWasRunning_) startClock(lev);
    clockWasRunning_ = false;
    if (pendingModule_) putModuleInPlace();
    showChild("stopPanel", false);
    showChild("op_dim", false);
    if (Clip* panel = child("optionsPanel"))
        ctx().loop.tween(panel->shared_from_this(), {.x = kPanelX, .y = kClosedY}, 0.5);
}

// Leaving the level from the panel: the clock stays paused, the panel is parked.
// The panel's buttons still take presses while it slides away after a close,
// which has started the clock again: leaving stops it whatever came before.
void Mainclass::menuFunc() {
    stopClock(lev);
    panelOpen_ = false;
    showChild("stopPanel", false);
    stopAllSounds();
    if (Clip* panel = child("optionsPanel")) {
        ctx().loop.cancelTweens(*panel);
        panel->y = kParkedY;
    }
    gotoAndStop("playPage");
}

void Mainclass::optionsLevSel() {
    stopClock(lev);
    panelOpen_ = false;
    showChild("stopPanel", false);
    if (Clip* panel = child("optionsPanel")) {
        ctx().loop.cancelTweens(*panel);
        panel->y = kParkedY;
    }
    gotoAndStop("levelpage");
}

void Mainclass::muteFunc() {
    if (Clip* panel = child("optionsPanel"))
        if (Clip* s = panel->child("sound")) toggleMusic(*s);
}

void Mainclass::walkFun() {
    if (lev < 1 || lev > kLastLevel) return;
    openLink(settings_.walkthrough[lev]);
}

void Mainclass::decorefun() { openLink(settings_.moreGames); }

// The game stays where it is; the line says the page is on its way, or that
// it could not be (no browser took it, or the game has no address for it).
void Mainclass::openLink(const std::string& url) {
    Links* links = ctx().services.links;
    bool opened = links && !url.empty() && links->open(url);
    say(opened ? kOpeningText : kOfflineText);
}

}  // namespace esc
