// The prop clips of room 4 (see level4_props.h).
#include "rooms/level4_props.h"

#include <string>

#include "rooms/level4.h"

namespace esc {

namespace {


// Every scene item object<k> directly inside the clip.
template <class Fn> void eachObject(Clip& c, Fn fn) {
    for (auto& ch : c.children())
        if (ch->alive() && numberAfter(ch->name, "object") > 0) fn(ch->name);
}

// The order the flower puzzle's pictures start in, as the bottle's label shows them.
constexpr int kBottleLabel[9] = {4, 2, 3, 7, 5, 6, 10, 8, 9};

void showBottleLabel(Prop& p, bool solved) {
    for (int i = 1; i <= 9; ++i)
        if (Clip* s = p.child(numbered("s", i))) s->gotoAndStop(solved ? i + 1 : kBottleLabel[i - 1]);
}

// The meter's timing game: each catch button's lamp is lit on frames 1 to 15
// of its blink (r1, r2, 30 frames, one second), the needle (rr1) goes round in
// 36 frames (1.2 seconds) over red (frames 7-12, 25-36) and blue (1-6, 25-30)
// stretches. Blink and lap differ in length, so every lamp meets every colour
// within six seconds, whatever the moment the game began.
constexpr int kLampLitTo = 15;
bool inRange(int f, int from, int to) { return f >= from && f <= to; }

}  // namespace

// --- the alarm clock ---

void r4_clock::onCreated() {
    onFrame(1, [this] { flagAndFrame("alaram", "ph2", 2); });
    roomOn(2, [](RoomBase& r) { r.block(true); });
    stepEvery(300, 2, 2);
    onFrame(3, [this] {
        piece("button1", 1);
        piece("button2", 1);
    });
    unblockOn(3);
}

void r4_clock_view::onCreated() {
    onFrame(3, [this] {
        pieceDrawn("button1", 1);
        pieceDrawn("button2", 1);
    });
}

// --- the meter ---

bool r4_meter::firstWindowOpen() const {
    Clip* lamp = child("r1");
    Clip* needle = child("rr1");
    if (!lamp || !needle) return false;
    int n = needle->currentFrame();
    return inRange(lamp->currentFrame(), 1, kLampLitTo) && (inRange(n, 7, 12) || inRange(n, 25, 36));
}

bool r4_meter::secondWindowOpen() const {
    Clip* lamp = child("r2");
    Clip* needle = child("rr1");
    if (!lamp || !needle) return false;
    int n = needle->currentFrame();
    return inRange(lamp->currentFrame(), 1, kLampLitTo) && (inRange(n, 1, 6) || inRange(n, 25, 30));
}

void r4_meter::onCreated() {
    onFrame(2, [this] { startGame(); });
}

void r4_meter::startGame() {
    for (const char* lamp : {"r1", "r2"})
        if (Clip* c = child(lamp)) c->gotoAndPlay(2);
    if (Clip* needle = child("rr1"))
        if (!needle->isPlaying()) needle->play();
    pressable("s1", [this] { press(1); });
    pressable("s2", [this] { press(2); });
}

void r4_meter::press(int which) {
    // A press out of its window is simply lost; a caught lamp stays caught
    // (its button shows the tick) and its blink goes on from the middle.
    bool& mark = which == 1 ? mark1_ : mark2_;
    if (!mark && (which == 1 ? firstWindowOpen() : secondWindowOpen())) {
        mark = true;
        if (Clip* lamp = child(numbered("r", which))) lamp->gotoAndPlay(12);
        if (Clip* button = child(numbered("s", which))) button->gotoAndStop(2);
    }
    if (mark1_ && mark2_) {
        setFlag("count3");
        gotoAndStop(3);
    }
}

// --- the bookshelf, the blue box and the stones ---

void r4_bookstall::onCreated() {
    onFrame(1, [this] { flagAndFrame("book1", "ph3", 2); });
    onFrame(2, [this] {
        pressable("book1", [this] {
            if (RoomBase* r = room()) r->showScene("s24");
        });
    });
    onFrame(3, [this] { pickable("object2"); });
}

void r4_opener::onCreated() {
    stepEvery(300, 2, 6);
    onFrame(7, [this] { eachObject(*this, [this](const std::string& n) { pickable(n); }); });
    unblockOn(7);
}

// --- the tablet bottle ---

void r4_tabbottle::onCreated() {
    onFrame(1, [this] { showBottleLabel(*this, false); });
    onFrame(2, [this] {
        showBottleLabel(*this, true);  // the picture put right opened the bottle
        for (int t = 10; t <= 14; ++t) piece(numbered("tablet", t), 2);
    });
}

void r4_tabbottle_view::onCreated() {
    onFrame(1, [this] { showBottleLabel(*this, false); });
    onFrame(2, [this] {
        showBottleLabel(*this, true);
        for (int t = 10; t <= 14; ++t) pieceDrawn(numbered("tablet", t), 2);
    });
}

// --- the hole panel close up ---

void r4_holes::onCreated() {
    onFrame(2, [this] {
        RoomBase* r = room();
        if (!r) return;
        if (allHolePoints(*r)) {
            r->after(0, [r] { r->showScene("s43"); });
            return;
        }
        for (const HolePoint& p : kHolePoints) {
            pressable(numbered("clcr", p.point), [this, p] {
                RoomBase* rr = room();
                if (!rr) return;
                if (Clip* point = child(numbered("clcr", p.point))) point->visible = false;
                rr->setFlag(p.flag);
                if (Clip* piece = child(numbered("s", p.piece))) piece->gotoAndStop(2);
                if (allHolePoints(*rr)) rr->showScene("s43");
            });
        }
    });
}

// --- the lamp, the pot ---

void r4_lamp::onCreated() {
    stepEvery(300, 2, 2);
    roomOn(3, [](RoomBase& r) {
        // Lit, it brings the dark corner of its scene into the light.
        if (Clip* shade = r.at("shade")) shade->visible = false;
        r.block(false);
    });
}

void r4_pot::onCreated() {
    onFrame(1, [this] { flagAndFrame("box1", "ph6", 2); });
    // The pot is lifted behind the blocker. Its second press moves on to the
    // picture under it and throws the pot away mid-lift: the room still
    // finishes the lift, so the blocker comes down over the picture too.
    roomOn(2, [](RoomBase& r) { r.block(true); });
    stepEvery(300, 2, 2);
    unblockOn(3);
    onFrame(3, [this] {
        pressable("box1", [this] {
            RoomBase* r = room();
            if (!r) return;
            // The lifting press still answers first: the pot is lifted once more.
            setFlag("ph6");
            gotoAndStop(2);
            r->showScene("s27");
        });
    });
}

// --- the fireplace ---

void r4_fire_lighting::onCreated() {
    stepThrough(300, {3, 5, 6, 7, 8});
    sceneAfter(8, 300, "s11");
}

void r4_fire::onCreated() {
    stepThrough(300, {9, 10, 12, 13, 14, 15, 16, 18, 20, 22, 23, 24});
    flagOn(24, "ph15");
    unblockOn(24);
    onFrame(24, [this] { pickable("object5"); });
}

void r4_fire_view::onCreated() {
    onFrame(24, [this] {
        hideIfTaken("object5");
        pressable("box1", [this] {
            if (RoomBase* r = room()) r->showScene("s11");
        });
    });
}

// --- the tape player and the television ---

void r4_player::onCreated() {
    stepEvery(300, 2, 2);
    sceneAfter(3, 300, "s15");
    unblockOn(4);
}

void r4_tv::onCreated() {
    unblockOn(2);
}

// --- the exit ---

void r4_lock::onCreated() {
    stepEvery(300, 2, 5);
    sceneAfter(6, 300, "s22");
}

void r4_door::onCreated() {
    exitOn(7);
}

// --- the panels' props ---

void r4_yboxx::onCreated() {
    onFrame(1, [this] { flagAndFrame("numclue", "ph1", 2); });
    onFrame(3, [this] { pickable("object9"); });
}

void r4_card::onCreated() {
    onFrame(1, [this] { flagAndFrame("numclue", "ph4", 2); });
}

void r4_blackbook::onCreated() {
    onFrame(1, [this] { flagAndFrame("box1", "ph5", 2); });
    onFrame(2, [this] { useTarget("hitobj14"); });
    onFrame(3, [this] {
        pressable("GLASS", [this] {
            setFlag("ph16");
            // The magnifier leaves its place to glide over the word.
            if (Clip* glass = child("GLASS")) glass->visible = false;
            if (Clip* g = child("glasmove")) g->gotoAndPlay(2);
        });
    });
}

void r4_glass::onCreated() {
    roomOn(2, [](RoomBase& r) { r.block(true); });
    unblockOn(95);
    onFrame(95, [this] {
        gotoAndStop(1);
        // back in its place beside the page, ready to read the word again
        if (Clip* glass = parent() ? parent()->child("GLASS") : nullptr) glass->visible = true;
    });
}

}  // namespace esc
