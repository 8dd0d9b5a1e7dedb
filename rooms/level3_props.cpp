// The prop clips of room 3 (see level3_props.h).
#include "rooms/level3_props.h"

#include <string>

namespace esc {

namespace {

// The first child whose name starts with the prefix and goes on with a number, or "".
std::string numberedChild(const Clip& c, std::string_view prefix) {
    for (auto& ch : c.children())
        if (ch->alive() && numberAfter(ch->name, prefix) > 0) return ch->name;
    return {};
}

}  // namespace

void r3_box::onCreated() {
    onFrame(1, [this] {
        // The catch's own number picks the flag, so one class serves four boxes: box3 sets ph3,
        // which the panel row of item 3 reads to show the box open again.
        const std::string button = numberedChild(*this, "box");
        if (!button.empty()) flagAndFrame(button, "ph" + std::to_string(numberAfter(button, "box")), 2);
    });
    // The 1 is the counted row whose prefix length of 7 fits "puzclue": puzclue5 raises k5, the
    // flag that uses up item 1.
    onFrame(2, [this] { piece(numberedChild(*this, "puzclue"), 1); });
}

void r3_card::onCreated() {
    // Which card this is shows in the name of its pressable back.
    static const std::pair<const char*, const char*> cards[] = {{"puzclue", "ph9"}, {"diase", "ph18"}};
    onFrame(1, [this] {
        for (auto& [press, flagName] : cards)
            if (part(press)) flagAndFrame(press, flagName, 2);
    });
}

void r3_stick::onCreated() {
    static const std::pair<const char*, const char*> sticks[] = {{"cluestick", "ph11"}, {"astick", "ph12"}};
    onFrame(1, [this] {
        for (auto& [press, flagName] : sticks)
            if (part(press)) flagAndFrame(press, flagName, 2);
    });
    onFrame(2, [this] {
        pickable("object10");
        pickable("object11");
    });
}

void r3_greenbook::onCreated() {
    onFrame(1, [this] { flagAndFrame("books", "ph13", 2); });
    onFrame(2, [this] { flagAndFrame("books1", "ph14", 3); });
    onFrame(3, [this] { useTarget("hitobj4"); });
    // Frame 4 comes from item 13's use row, which also puts the blocker down; frame 5 must lift
    // it.
    stepEvery(300, 4, 4);
    unblockOn(5);
}

void r3_boxxx::onCreated() {
    onFrame(1, [this] { flagAndFrame("numm", "ph15", 2); });
    onFrame(3, [this] { pickable("object15"); });
}

void r3_puzclick::onCreated() {
    // Frame 2 sets ph5 and frame 5 sets ph8. The pieceFrames table in level3.cpp turns these flags
    // back into frames, so change both together.
    for (int f = 2; f <= 5; ++f) flagOn(f, "ph" + std::to_string(f + 3));
}

void r3_clocker::onCreated() {
    onFrame(1, [this] { flagAndFrame("clock1", "ph10", 2); });
    onFrame(2, [this] { useTarget("hitobj2"); });
    stepEvery(300, 3, 6);
    unblockOn(7);
    onFrame(7, [this] { pickable("object9"); });
}

void r3_clocker_view::onCreated() {
    onFrame(7, [this] { hideIfTaken("object9"); });
}

void r3_zoomlite::onCreated() {
    onFrame(2, [this] { flagAndFrame("switch1", "ph19", 3); });
    // The switch is a plain press with no use row to put the blocker down, so this frame does it
    // itself.
    roomOn(3, [](RoomBase& r) { r.block(true); });
    stepEvery(300, 3, 3);
    unblockOn(4);
    onFrame(4, [this] {
        if (Clip* beam = part("lights")) beam->passThrough = true;
        pressable("keycluee", [this] {
            if (RoomBase* r = room()) r->showScene("s27");
        });
    });
}

void r3_escapeway::onCreated() {
    // Nothing more to press on the way out.
    roomOn(2, [](RoomBase& r) { r.block(true); });
    // The opendoor restores also lead to frame 2, so a door once opened is still the way out when
    // its scene is rebuilt.
    exitOn(2);
}

void r3_panel8::onCreated() {
    // Target 3 takes item 11; the use3 it leaves is also what lets item 17 be laid.
    onFrame(1, [this] { useTarget("hitobj3"); });
}

}  // namespace esc
