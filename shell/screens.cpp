// The title, level-complete and final screens, the music, focus changes and
// the exit dialog on the back key.
#include <climits>

#include "platform/context.h"
#include "shell/mainclass.h"

namespace esc {

namespace {
constexpr const char* kTune = "bgSound";
constexpr int kForever = INT32_MAX;  // the tune's loop count
constexpr const char* kRateTitle = "Rate This App";
}  // namespace

// --- music ---

void Mainclass::startTune() {
    if (Sound* s = ctx().services.sound) s->playTune(kTune, kForever);
}

void Mainclass::stopAllSounds() {
    if (Sound* s = ctx().services.sound) s->stopAll();
}

// sound1 on the title and sound in the options panel: frame 1 shows the music
// on, frame 2 off; a click flips it.
void Mainclass::toggleMusic(Clip& toggle) {
    if (toggle.currentFrame() == 1) {
        pauseSoundVar = true;
        toggle.gotoAndStop(2);
        stopAllSounds();
    } else {
        pauseSoundVar = false;
        toggle.gotoAndStop(1);
        stopAllSounds();  // never twice over
        startTune();
    }
}

void Mainclass::muteFunc1() {
    if (Clip* t = child("sound1")) toggleMusic(*t);
}

void Mainclass::onActivate() {
    if (pauseSoundVar) return;
    stopAllSounds();
    startTune();
}

void Mainclass::onDeactivate() { stopAllSounds(); }

void Mainclass::listenForFocus(bool on) {
    if (!on) {
        ctx().stage.removeActivationListener("shell");
        return;
    }
    std::weak_ptr<Clip> self = weak_from_this();
    ctx().stage.addActivationListener("shell", [self, this](bool active) {
        auto keep = self.lock();
        if (!keep || !alive()) return;
        if (active) onActivate();
        else onDeactivate();
    });
}

// --- the title ---

void Mainclass::enterTitle() {
    stop();
    clearNotice();
    showChild("stopPanel", false);
    if (Clip* b = child("play_btn")) b->on(PointerEvent::Press, "playfun", [this](Clip&) { playfun(); });
    if (Clip* r = child("Rate_mc")) r->on(PointerEvent::Click, "ratefun2", [this](Clip&) { ratefun2(); });
    if (!bannerShown_) {
        // Once per run: the banner, then the rating service.
        bannerShown_ = true;
        if (Ads* ads = ctx().services.ads) ads->showBanner();
        if (Rating* rating = ctx().services.rating)
            rating->create({"", kRateTitle, "If you like this app, please rate it!", "Rate Now", "Ask Me Later",
                            "Don't ask again", 0, 6, 0});
    }
    stopAllSounds();
    Clip* toggle = child("sound1");
    if (!pauseSoundVar) startTune();
    if (toggle) toggle->gotoAndStop(pauseSoundVar ? 2 : 1);
    listenForFocus(true);
    if (toggle) {
        toggle->buttonMode = true;
        toggle->on(PointerEvent::Click, "muteFunc1", [this](Clip&) { muteFunc1(); });
    }
}

void Mainclass::playfun() {
    lev = 6;
    gotoAndStop("levelpage");
}

// Rate us: the prompt, or once it was answered a word of thanks (a press
// that showed nothing at all looked broken).
void Mainclass::ratefun2() {
    Rating* rating = ctx().services.rating;
    if (rating && rating->hasRated()) say(rating->declined() ? kNotAskedText : kThanksText);
    else askForRating();
}

void Mainclass::askForRating() {
    Rating* rating = ctx().services.rating;
    if (rating && !rating->hasRated()) rating->show(kRateTitle, "Please rate my app!");
}

// --- the line over the screen ---

namespace {
constexpr double kNoticeMs = 2500;
}

void Mainclass::say(const std::string& line) {
    notice_ = line;
    unsigned ticket = ++noticeTicket_;
    if (Clip* n = child("notice_mc")) {
        n->visible = true;
        if (Clip* t = n->child("notice_txt")) t->text = line;
    }
    after(kNoticeMs, [this, ticket] {
        if (ticket == noticeTicket_) clearNotice();
    });
}

// A new screen starts without the line of the last one.
void Mainclass::clearNotice() {
    ++noticeTicket_;
    notice_.clear();
    if (Clip* n = child("notice_mc")) n->visible = false;
}

std::string Mainclass::lockedText(int level) {
    return "Finish room " + std::to_string(level - 1) + " to open it.";
}

std::string Mainclass::levelName(int level) {
    return (level <= 5 ? "Room " : "Bonus room ") + std::to_string(level);
}

// --- level complete and the final screen ---

void Mainclass::wireResultScreen() {
    if (Clip* r = child("Rate_mc")) r->on(PointerEvent::Click, "ratefun2", [this](Clip&) { ratefun2(); });
    if (Clip* m = child("more_btn")) m->on(PointerEvent::Click, "decorefun", [this](Clip&) { decorefun(); });
}

void Mainclass::enterLevelComplete() {
    stop();
    clearNotice();
    if (Clip* b = child("nextbtnn")) b->on(PointerEvent::Press, "nextfunc", [this](Clip&) { nextfunc(); });
    if (Clip* t = child("levelscore_txt")) t->text = std::to_string(isLevel(lev) ? gameScore[lev] : 0);
    if (Clip* t = child("levelname_txt")) t->text = levelName(lev);
    if (Clip* t = child("leveltime_txt")) {
        ClockText c = clockText(isLevel(lev) ? timeCount[lev] : 0);
        t->text = c.min + ":" + c.sec;
    }
    if (Clip* t = child("savefail_txt")) t->text = saveFailed_ ? kSaveFailedText : "";
    wireResultScreen();
}

void Mainclass::nextfunc() { gotoAndStop("levelpage"); }

void Mainclass::enterFinal() {
    stop();
    clearNotice();
    Totals t = totalScrCalculation();
    if (Clip* c = child("totaltime_mc")) c->text = t.mint + ":" + t.sec;
    if (Clip* c = child("totalscore_mc")) c->text = std::to_string(t.overallScore);
    if (Clip* b = child("Again_btn")) b->on(PointerEvent::Press, "againfunc", [this](Clip&) { againfunc(); });
    // removeEventFun: no music reactions until the title is shown again; the rating prompt.
    listenForFocus(false);
    askForRating();
    wireResultScreen();
}

void Mainclass::againfunc() {
    final_refresh();
    gotoAndStop("playPage");
}

// --- the exit dialog ---

void Mainclass::handleBack() {
    if (Ads* ads = ctx().services.ads; ads && ads->dismiss()) return;
    if (Rating* rating = ctx().services.rating; rating && rating->dismiss()) return;
    if (exitDialogOpen_) return noFunclose1();
    if (panelOpen_) return closeOptionsPanel();
    const std::string* label = currentLabel();
    if (label && *label == "levelpage") return homefun();
    if (label && *label == "addlevel")
        if (auto* level = dynamic_cast<BackKeyTarget*>(levelRoom()); level && level->goBack()) return;
    showExitDialog();
}

void Mainclass::showExitDialog() {
    Clip* d = child("gamesClose_mc");
    if (!d) return;
    exitDialogOpen_ = true;
    ctx().loop.cancelTweens(*d);  // a fade still under way must not hide it again
    d->alpha = 1;
    d->visible = true;
    d->x = 647;
    d->y = 381;
    if (Clip* yes = d->child("yes_btn")) yes->on(PointerEvent::Press, "yesFunclose1", [this](Clip&) { yesFunclose1(); });
    if (Clip* no = d->child("no_btn")) no->on(PointerEvent::Press, "noFunclose1", [this](Clip&) { noFunclose1(); });
}

void Mainclass::yesFunclose1() {
    stopAllSounds();
    if (Lifecycle* app = ctx().services.app) app->quit();
}

void Mainclass::noFunclose1() {
    exitDialogOpen_ = false;
    Clip* d = child("gamesClose_mc");
    if (!d) return;
    std::weak_ptr<Clip> w = d->weak_from_this();
    ctx().loop.tween(d->shared_from_this(), {.alpha = 0.0}, 0.7, [w] {
        if (auto c = w.lock()) {
            c->visible = false;
            c->y = 1500;
        }
    });
}

}  // namespace esc
