// The prop clips of room 4 (see level4_props.h).
#include "rooms/level4_props.h"

#include <string>

#include "rooms/level4.h"

namespace esc {

namespace {

std::string num(const char* prefix, int k) { return prefix + std::to_string(k); }

// Every scene item object<k> directly inside the clip.
template <class Fn> void eachObject(Clip& c, Fn fn) {
    for (auto& ch : c.children())
        if (ch->alive() && numberAfter(ch->name, "object") > 0) fn(ch->name);
}

// The pieces of a counted item lying in a prop: pressable (the room's addfun1
// or addfun2) until taken, hidden once their own flag is set.
void countedPieces(Prop& prop, const char* prefix, int from, int to, const char* flagLetter, bool working,
                   void (Room::*take)(Clip&)) {
    Room* r = prop.room();
    if (!r) return;
    for (int n = from; n <= to; ++n) {
        Clip* piece = prop.child(num(prefix, n));
        if (!piece) continue;
        if (r->flag(num(flagLetter, n))) {
            piece->visible = false;
            continue;
        }
        if (!working) continue;
        piece->buttonMode = true;
        piece->on(PointerEvent::Press, "addfun", [r, take](Clip& self) { (r->*take)(self); });
    }
}

// The order the flower puzzle's pictures start in, as the bottle's label shows them.
constexpr int kBottleLabel[9] = {4, 2, 3, 7, 5, 6, 10, 8, 9};

void showBottleLabel(Prop& p, bool solved) {
    for (int i = 1; i <= 9; ++i)
        if (Clip* s = p.child(num("s", i))) s->gotoAndStop(solved ? i + 1 : kBottleLabel[i - 1]);
}

// The meter's timing game: each catch button's lamp is lit on frames 1 to 15
// of its blink (r1, r2, 30 frames, one second), the needle (rr1) goes round in
// 36 frames (1.2 seconds) over red (frames 7-12, 25-36) and blue (1-6, 25-30)
// stretches. Blink and lap differ in length, so every lamp meets every colour
// within six seconds, whatever the moment the game began.
constexpr int kLampLitTo = 15;
bool inRange(int f, int from, int to) { return f >= from && f <= to; }

}  // namespace

void SteppedProp::stepThroughFrames(double ms, std::initializer_list<int> frames) {
    std::vector<int> list(frames);
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        int from = list[i], to = list[i + 1];
        onFrame(from, [this, ms, from, to] {
            after(ms, [this, from, to] {
                if (currentFrame() == from) gotoAndStop(to);
            });
        });
    }
}

// --- the alarm clock ---

void r4_clock::onCreated() {
    onFrame(1, [this] { flagAndFrame("alaram", "ph2", 2); });
    onFrame(2, [this] {
        blockRoom();
        nextAfter(300);
    });
    onFrame(3, [this] {
        countedPieces(*this, "button", 1, 2, "k", true, &Room::addfun1);
        unblock();
    });
}

void r4_clock_view::onCreated() {
    onFrame(3, [this] { countedPieces(*this, "button", 1, 2, "k", false, &Room::addfun1); });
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
        if (Clip* lamp = child(num("r", which))) lamp->gotoAndPlay(12);
        if (Clip* button = child(num("s", which))) button->gotoAndStop(2);
    }
    if (mark1_ && mark2_) {
        setFlag("count3");
        gotoAndStop(3);
    }
}

void r4_meter_view::onCreated() {}

// --- the bookshelf and the holders ---

void r4_bookstall::onCreated() {
    onFrame(1, [this] { flagAndFrame("book1", "ph3", 2); });
    onFrame(2, [this] {
        pressable("book1", [this] {
            if (Room* r = room()) r->showScene("s24");
        });
    });
    onFrame(3, [this] { pickable("object2"); });
}

void r4_view::onCreated() {
    for (int f = 1; f <= totalFrames(); ++f)
        onFrame(f, [this] { eachObject(*this, [this](const std::string& n) { hideIfTaken(n); }); });
}

void r4_holder::onCreated() {
    for (int f = 1; f <= totalFrames(); ++f)
        onFrame(f, [this] { eachObject(*this, [this](const std::string& n) { pickable(n); }); });
}

void r4_opener::onCreated() {
    stepEvery(300, 2, 6);
    onFrame(7, [this] {
        eachObject(*this, [this](const std::string& n) { pickable(n); });
        unblock();
    });
}

// --- the tablet bottle ---

void r4_tabbottle::onCreated() {
    onFrame(1, [this] { showBottleLabel(*this, false); });
    onFrame(2, [this] {
        showBottleLabel(*this, true);  // the picture put right opened the bottle
        countedPieces(*this, "tablet", 10, 14, "l", true, &Room::addfun2);
    });
}

void r4_tabbottle_view::onCreated() {
    onFrame(1, [this] { showBottleLabel(*this, false); });
    onFrame(2, [this] {
        showBottleLabel(*this, true);
        countedPieces(*this, "tablet", 10, 14, "l", false, &Room::addfun2);
    });
}

// --- the hole panel close up ---

void r4_holes::onCreated() {
    onFrame(2, [this] {
        Room* r = room();
        if (!r) return;
        if (allHolePoints(*r)) {
            r->after(0, [r] { r->showScene("s43"); });
            return;
        }
        for (const HolePoint& p : kHolePoints) {
            pressable(num("clcr", p.point), [this, p] {
                Room* rr = room();
                if (!rr) return;
                if (Clip* point = child(num("clcr", p.point))) point->visible = false;
                rr->setFlag(p.flag);
                if (Clip* piece = child(num("s", p.piece))) piece->gotoAndStop(2);
                if (allHolePoints(*rr)) rr->showScene("s43");
            });
        }
    });
}

// --- the lamp, the pot ---

void r4_lamp::onCreated() {
    onFrame(2, [this] { nextAfter(300); });
    onFrame(3, [this] {
        // Lit, it brings the dark corner of its scene into the light.
        if (Room* r = room())
            if (Clip* shade = r->at("shade")) shade->visible = false;
        unblock();
    });
}

void r4_pot::onCreated() {
    onFrame(1, [this] { flagAndFrame("box1", "ph6", 2); });
    onFrame(2, [this] {
        blockRoom();
        nextAfter(300);
        // The blocker is the room's: it must come down even when the pot is
        // gone, as it is when the second press has moved on to the picture.
        if (Room* r = room()) r->after(300, [r] { r->block(false); });
    });
    onFrame(3, [this] {
        unblock();
        pressable("box1", [this] {
            Room* r = room();
            if (!r) return;
            // The lifting press still answers first: the pot is lifted once more.
            setFlag("ph6");
            gotoAndStop(2);
            r->showScene("s27");
        });
    });
}

void r4_pot_view::onCreated() {}

// --- the fireplace ---

void r4_fire_lighting::onCreated() {
    stepThroughFrames(300, {3, 5, 6, 7, 8});
    sceneAfter(8, 300, "s11");
}

void r4_fire::onCreated() {
    stepThroughFrames(300, {9, 10, 12, 13, 14, 15, 16, 18, 20, 22, 23, 24});
    onFrame(24, [this] {
        setFlag("ph15");
        pickable("object5");
        unblock();
    });
}

void r4_fire_view::onCreated() {
    onFrame(24, [this] {
        hideIfTaken("object5");
        pressable("box1", [this] {
            if (Room* r = room()) r->showScene("s11");
        });
    });
}

// --- the tape player and the television ---

void r4_player::onCreated() {
    onFrame(2, [this] { nextAfter(300); });
    sceneAfter(3, 300, "s15");
    onFrame(4, [this] { unblock(); });
}

void r4_tv::onCreated() {
    onFrame(2, [this] { unblock(); });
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
            if (Clip* g = child("glasmove")) g->gotoAndPlay(2);
        });
    });
}

void r4_glass::onCreated() {
    onFrame(2, [this] { blockRoom(); });
    onFrame(95, [this] {
        unblock();
        gotoAndStop(1);
    });
}

}  // namespace esc
