// The prop clips of room 2 (see level2_props.h).
#include "rooms/level2_props.h"

#include <string>

namespace esc {

namespace {

// Every scene item object<k> directly inside the clip.
template <class Fn> void eachObject(Clip& c, Fn fn) {
    for (auto& ch : c.children())
        if (ch->alive() && numberAfter(ch->name, "object") > 0) fn(ch->name);
}

}  // namespace

void r2_handle::onCreated() {
    // One button per frame; each one pressed lights its lamp and frees the next.
    for (int f = 1; f <= 3; ++f)
        onFrame(f, [this, f] { flagAndFrame("press" + std::to_string(f), "ph" + std::to_string(f), f + 1); });
    onFrame(4, [this] {
        hideIfTaken("object1");
        pressable("press4", [this] {
            if (RoomBase* r = room()) r->showScene("s2");
        });
    });
}

void r2_handle_view::onCreated() {
    onFrame(4, [this] { hideIfTaken("object1"); });
}

void r2_boxx::onCreated() {
    stepEvery(300, 2, 4);
    onFrame(5, [this] { pickable("object3"); });
    unblockOn(5);
}

void r2_box4::onCreated() {
    onFrame(1, [this] { flagAndFrame("brbox", "ph5", 2); });
    onFrame(2, [this] { pickable("object5"); });
}

void r2_card::onCreated() {
    // Which card this is shows in the name of its pressable back.
    static const std::pair<const char*, const char*> cards[] = {
        {"clue1", "ph4"}, {"clues", "ph6"}, {"happy", "ph7"}, {"fll", "ph50"}};
    onFrame(1, [this] {
        for (auto& [press, flagName] : cards)
            if (part(press)) flagAndFrame(press, flagName, 2);
    });
}

void r2_colorbox::onCreated() {
    onFrame(1, [this] { flagAndFrame("numm", "ph8", 2); });
    onFrame(3, [this] { pickable("object13"); });
}

void r2_holder::onCreated() {
    for (int f = 1; f <= totalFrames(); ++f)
        onFrame(f, [this] { eachObject(*this, [this](const std::string& n) { pickable(n); }); });
}

void r2_holder_view::onCreated() {
    onFrame(1, [this] {
        // A cup's tiles, seen from afar, in the order they start in.
        for (int i = 1; i <= 16; ++i)
            if (Clip* t = part("s" + std::to_string(i))) t->gotoAndStop(i);
    });
    for (int f = 1; f <= totalFrames(); ++f)
        onFrame(f, [this] { eachObject(*this, [this](const std::string& n) { hideIfTaken(n); }); });
}

void r2_scrow::onCreated() {
    stepEvery(100, 2, 7);
    // The screwdriver comes back to the band after each screw but the last;
    // with the last one out the mirror swings open.
    roomOn(8, [](RoomBase& r) {
        r.block(false);
        Clip* screwdriver = r.item(5);
        if (r.allFlags({"use2", "use3", "use4", "use5"})) {
            if (screwdriver) screwdriver->visible = false;
            RoomBase* room = &r;
            room->after(300, [room] { room->toFrame("mirrorframe", 2); });
        } else if (screwdriver) {
            screwdriver->visible = true;
        }
    });
}

void r2_cluebox::onCreated() {
    stepEvery(300, 2, 3);
    sceneAfter(4, 300, "s9");
}

void r2_cluebox_open::onCreated() {
    onFrame(5, [this] { pickable("object8"); });
    unblockOn(5);
}

void r2_alamary::onCreated() {
    stepEvery(300, 2, 3);
    sceneAfter(4, 300, "bg1");
}

void r2_alamary_open::onCreated() {
    onFrame(4, [this] {
        hideIfTaken("object11");
        hideIfTaken("object12");
        pressable("zoomdr", [this] {
            if (RoomBase* r = room()) r->showScene("s18");
        });
        pressable("zoomdr1", [this] {
            if (RoomBase* r = room()) r->showScene("s20");
        });
    });
    unblockOn(4);
}

void r2_light::onCreated() {
    stepEvery(300, 2, 3);
    sceneAfter(4, 300, "s17");
}

void r2_light_lit::onCreated() {
    unblockOn(4);
}

void r2_escapeway::onCreated() {
    stepEvery(300, 2, 4);
    sceneAfter(5, 300, "s20");
}

void r2_escapeway_door::onCreated() {
    exitOn(6);
}

void r2_panel1::onCreated() {
    onFrame(1, [this] { useTarget("hitobj1"); });
}

}  // namespace esc
