// The level select: a strip of level buttons paged by two arrows, the page
// buttons under it and a sideways swipe, and the start of the chosen level on
// the level screen.
//
// The strip (coml.comlevel) shows page p at x = -50 - 1000 p, pages 0 to 3
// (help, scores, rooms, bonus rooms); nextlevel goes one page back (the strip
// slides right), prevlevel one page on. While the strip slides, stopPanel
// swallows presses and the arrows are unwired.
#include <cmath>
#include <cstdio>

#include "platform/context.h"
#include "shell/mainclass.h"

namespace esc {

namespace {
constexpr int kPages = Mainclass::kPages;
// How far a press must travel sideways, and more sideways than up or down, to page.
constexpr double kSwipeUnits = 60;
double pageX(int page) { return -50.0 - 1000.0 * page; }
}  // namespace

// The dots under the strip light the page in view (or on its way into view).
void Mainclass::showPage() const {
    for (int p = 0; p < kPages; ++p)
        if (Clip* d = child("page_dot" + std::to_string(p))) d->gotoAndStop(p == cc ? 2 : 1);
}

Clip* Mainclass::strip() const {
    Clip* coml = child("coml");
    return coml ? coml->child("comlevel") : nullptr;
}

void Mainclass::enterLevelSelect() {
    stop();
    clearNotice();
    swiping_ = false;
    showChild("stopPanel", false);
    if (Clip* m = child("more_btn")) m->on(PointerEvent::Click, "decorefun", [this](Clip&) { decorefun(); });
    if (Clip* h = child("home_btn")) {
        h->buttonMode = true;
        h->on(PointerEvent::Click, "homefun", [this](Clip&) { homefun(); });
    }
    for (int p = 0; p < kPages; ++p)
        if (Clip* d = child("page_dot" + std::to_string(p))) {
            d->buttonMode = true;
            d->on(PointerEvent::Click, "pageDotFun", [this, p](Clip&) { pageDotFun(p); });
        }
    // A press anywhere on the page, on a level button too (it bubbles up to coml).
    for (const char* area : {"swipe_mc", "coml"})
        if (Clip* a = child(area)) a->on(PointerEvent::Press, "swipeStart", [this](Clip&) { swipeStart(); });
    if (lev == 6) cc = 2;  // after Play, and after level 6
    if (Clip* s = strip()) s->x = pageX(cc);
    showChild("nextlevel", cc != 0);
    showChild("prevlevel", cc != kPages - 1);
    showPage();
    bigf();
    Clip* s = strip();
    if (!s) return;
    // Levels up to selectCnt are live; a locked one says what opens it. Past
    // the last level there is no button, whatever the count says. A button
    // answers on release, so that a swipe starting on it pages instead.
    for (int n = 1; n <= kLastLevel; ++n) {
        Clip* b = s->child("levl" + std::to_string(n));
        if (!b) continue;
        if (n <= selectCnt) {
            b->gotoAndStop(2);
            // An escaped room shows its first score on its button.
            if (Clip* t = b->child("score_txt")) t->text = gameScore[n] > 0 ? "Score " + std::to_string(gameScore[n]) : "";
            b->buttonMode = true;
        }
        b->on(PointerEvent::Click, "levelSelected", [this](Clip& self) { levelSelected(self); });
    }
}

// bigf: the arrows take presses again and the blocker goes.
void Mainclass::bigf() {
    if (Clip* n = child("nextlevel")) n->on(PointerEvent::Press, "nextfunction", [this](Clip&) { nextfunction(); });
    if (Clip* p = child("prevlevel")) p->on(PointerEvent::Press, "prevlevelfun", [this](Clip&) { prevlevelfun(); });
    showChild("stopPanel", false);
}

// Both page moves first unwire the arrows, so no second press is taken while
// the strip moves; when the guard lets the page change, the strip slides one
// page (1000 units) over 1 s behind the blocker and bigf ends the slide.
void Mainclass::slideStrip(bool allowed, int step) {
    if (Clip* next = child("nextlevel")) next->off(PointerEvent::Press, "nextfunction");
    if (Clip* prev = child("prevlevel")) prev->off(PointerEvent::Press, "prevlevelfun");
    Clip* s = strip();
    if (s && allowed) {
        cc += step;
        aa = s->x - 1000 * step;
        showChild("stopPanel", true);
        ctx().loop.tween(s->shared_from_this(), {.x = aa}, 1.0, [this] { bigf(); });
    } else {
        bigf();  // nothing moves: the arrows must not stay dead
    }
}

void Mainclass::nextfunction() {
    slideStrip(cc > 0 && cc < kPages, -1);
    if (cc == 0) showChild("nextlevel", false);
    else showChild("prevlevel", true);
    showPage();
}

void Mainclass::prevlevelfun() {
    slideStrip(cc >= 0 && cc < kPages - 1, +1);
    if (cc == kPages - 1) showChild("prevlevel", false);
    else showChild("nextlevel", true);
    showPage();
}

// A page button: the strip slides straight to its page, as an arrow would.
void Mainclass::pageDotFun(int page) {
    if (page < 0 || page >= kPages || page == cc) return;
    slideStrip(true, page - cc);
    showChild("nextlevel", cc != 0);
    showChild("prevlevel", cc != kPages - 1);
    showPage();
}

void Mainclass::homefun() { gotoAndStop("playPage"); }

void Mainclass::swipeStart() {
    swiping_ = true;
    swipeFrom_ = ctx().stage.pointer();
    ctx().stage.addReleaseListener("swipe", [this] { swipeEnd(); });
}

// Released after a sideways swipe: the finger moving right shows the page
// before (as nextlevel), moving left the page after (as prevlevel); an arrow
// hidden at an end page means there is no page that way.
void Mainclass::swipeEnd() {
    ctx().stage.removeReleaseListener("swipe");
    if (!swiping_) return;
    swiping_ = false;
    const std::string* label = currentLabel();
    if (!label || *label != "levelpage") return;
    Point to = ctx().stage.pointer();
    double dx = to.x - swipeFrom_.x, dy = to.y - swipeFrom_.y;
    if (std::abs(dx) < kSwipeUnits || std::abs(dx) < std::abs(dy)) return;
    Clip* arrow = child(dx > 0 ? "nextlevel" : "prevlevel");
    if (!arrow || !arrow->visible) return;
    if (dx > 0) nextfunction();
    else prevlevelfun();
}

// The level comes from the button's name: what follows "levl" ("levl10" -> 10).
void Mainclass::levelSelected(Clip& button) {
    // The release of a swipe that began on the button pages; it does not start the level.
    if (swiping_ && std::abs(ctx().stage.pointer().x - swipeFrom_.x) >= kSwipeUnits) return;
    int n = numberAfterChars(button.name, 4);
    if (n < 1 || n > kLastLevel) return;
    if (n > selectCnt) return say(lockedText(n));
    lev = n;
    gotoAndStop("addlevel");
}

// --- the level screen ---

void Mainclass::enterLevel() {
    stop();
    clearNotice();
    // A new level screen: whatever an earlier one was still fetching is dropped.
    ++moduleTicket_;
    module_ = {};
    pendingModule_.reset();
    target_.reset();
    panelOpen_ = false;
    after(10, [this] { startFunc(); });
    showChild("stopPanel", false);
    showChild("ophide", false);
    if (Clip* o = options()) {
        o->visible = true;
        o->buttonMode = true;
        o->on(PointerEvent::Click, "optionsFunc", [this](Clip&) { optionsFunc(); });
    }
    showLoader("Opening the room\u2026", false);  // the indicator turns until a level is in place
    if (Clip* l = child("loader_mc")) l->gotoAndPlay(1);
}

void Mainclass::startFunc() {
    Clip* holder = child("cont_mc");
    if (!holder) return;  // the level screen was left within 10 ms
    showChild("ophide", false);
    showChild("stopPanel", false);
    if (lev >= 1 && lev <= 5) {
        // A faulty file names itself on stderr; the screen says the room could
        // not be loaded and offers to try again, as for a level module.
        // The level's own file must hold its room.
        std::string file = "room" + std::to_string(lev) + ".json", symbol = "level" + std::to_string(lev);
        if (std::vector<std::string> faults = ctx().library.need(levelAssetFiles(lev), {{file, symbol}}); !faults.empty()) {
            for (auto& f : faults) std::fprintf(stderr, "escape: %s\n", f.c_str());
            module_ = ModuleStatus{};
            module_.level = lev;
            moduleFailed(faults.front());
            return;
        }
        module_ = ModuleStatus{};
        std::shared_ptr<Clip> room = createRoom ? createRoom(lev) : nullptr;
        if (!room) {
            // Art loaded whole from chosen files, without this level's room.
            module_.level = lev;
            moduleFailed("no symbol '" + symbol + "' (the room of level " + std::to_string(lev) + ")");
            return;
        }
        if (Clip* l = child("loader_mc")) {
            l->stop();
            l->visible = false;
        }
        setBgClip(room);
        holder->addChild(room);  // the room starts itself from its first frame
        return;
    }
    // Levels 6 to 10 are level modules fetched from the content server; until
    // one is in place the loading indicator stays and the options panel works.
    startModule();
}

}  // namespace esc
