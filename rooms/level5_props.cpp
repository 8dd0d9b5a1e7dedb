// The prop clips of room 5 (see level5_props.h).
#include "rooms/level5_props.h"

#include <string>

namespace esc {

namespace {

std::string bell(int k) { return "s" + std::to_string(k); }
std::string button(int k) { return "button" + std::to_string(k); }

}  // namespace

void r5_ballcupboard::onCreated() {
    onFrame(2, [this] {
        for (int k = 3; k <= 6; ++k) piece(button(k), 1);
    });
}

void r5_ballcupboard_view::onCreated() {
    onFrame(2, [this] {
        for (int k = 3; k <= 6; ++k) pieceDrawn(button(k), 1);
    });
}

void r5_dingbell::onCreated() {
    onFrame(2, [this] {
        pressable("bally", [this] {
            setFlag("ph5");
            blockRoom();
            ring(0);
        });
        if (!flag("ph5")) return;
        for (int k = 1; k <= 4; ++k)
            if (Clip* b = part(bell(k))) b->gotoAndStop(kRest);
    });
    // Rung before: the bells hang still and the room is free.
    roomOn(2, [](RoomBase& r) {
        if (r.flag("ph5")) r.block(false);
    });
}

// Rings the i-th bell of the order, with its own tone, and calls the next one
// after its gap. The calls belong to the stand: leaving the scene stops the
// ringing with it.
void r5_dingbell::ring(int i) {
    if (i >= 4) return;
    const int k = kOrder[i];
    if (Clip* b = part(bell(k))) b->gotoAndPlay(2);
    if (RoomBase* r = room()) r->sfx("bell" + std::to_string(k));
    after(i == 0 ? kFirstGap : kLaterGap, [this, i] { ring(i + 1); });
}

void r5_bell::onCreated() {
    onFrame(r5_dingbell::kRest, [this] { stop(); });
    unblockOn(r5_dingbell::kRest);
}

void r5_scrowcup::onCreated() {
    onFrame(2, [this] {
        pickable("object1");
        pickable("object9");
    });
}

void r5_scrowcup_view::onCreated() {
    onFrame(2, [this] {
        hideIfTaken("object1");
        hideIfTaken("object9");
    });
}

void r5_keycupboard::onCreated() {
    onFrame(2, [this] { pickable("object8"); });
}

void r5_keycupboard_view::onCreated() {
    onFrame(2, [this] { hideIfTaken("object8"); });
}

void r5_table::onCreated() {
    stepEvery(300, 2, 5);
    unblockOn(6);
    onFrame(6, [this] { pickable("object2"); });
}

void r5_table_view::onCreated() {
    onFrame(6, [this] { hideIfTaken("object2"); });
}

void r5_boxx::onCreated() {
    stepEvery(300, 2, 6);
    unblockOn(7);
    onFrame(7, [this] {
        pickable("object4");
        pickable("object5");
    });
}

void r5_boxx_view::onCreated() {
    onFrame(7, [this] {
        hideIfTaken("object4");
        hideIfTaken("object5");
    });
}

void r5_lock::onCreated() {
    stepEvery(300, 2, 4);
    sceneAfter(5, 300, "s19");
}

void r5_door::onCreated() { exitOn(6); }

void r5_brbox::onCreated() {
    onFrame(1, [this] { flagAndFrame("blackbox", "ph1", 2); });
    onFrame(3, [this] { pickable("object6"); });
}

void r5_books::onCreated() {
    onFrame(1, [this] { flagAndFrame("books", "ph2", 2); });
    onFrame(2, [this] { useTarget("hitobj3"); });
}

void r5_clue::onCreated() {
    onFrame(1, [this] { flagAndFrame("clpaper", "ph3", 2); });
}

}  // namespace esc
