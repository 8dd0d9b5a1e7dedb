// Inventory: the band of thirty slots on the right of a room. Items are kept
// packed from slot 1; the band shows five slots at a time and two page buttons
// move through pages of five.
//
// The state lives here; the clips are the room's children `inventory` (slots
// pos1..pos30 and items obj1..objK inside it), `next_inv`, `prev_inv` and their
// blockers `next_hit`, `prev_hit`.
#pragma once

#include <array>

#include "platform/clip.h"

namespace esc {

class Inventory {
public:
    static constexpr int kSlots = 30;
    static constexpr int kMaxItems = 64;
    // Where a slot of a page before the one shown waits, out of view.
    static constexpr double kParkX = 0.45, kParkY = -428.6;

    struct Slot { int free = 0; int objId = 0; };  // free: 1 = taken (sic)
    struct Item { int id = 0; int refid = 0; };

    // The room whose children are the band and its buttons.
    void attach(Clip* room) { room_ = room; }

    // Once per room: record the base places, empty every slot, page 0, both
    // page buttons disabled.
    void setup();

    int getfreespace();                // the first empty slot, now taken; 0 if none
    void placeobj(int k);              // draw item k at its slot and tie them
    bool addstorage(int k);            // into the first empty slot; false if none
    bool holds(int k) const;           // item k has a slot
    bool remove(int k);                // hide, free the slot, pack; false if not held
    void move_inv();                   // pack, then refresh the next button
    void movenext_inv();
    void moveprev_inv();
    void checkout();

    // --- state, indexed as the room's fields are (1-based) ---
    std::array<Slot, kSlots + 1> pos{};
    std::array<Item, kMaxItems + 1> obj{};
    std::array<double, kSlots + 1> xpos{}, ypos{};
    int scount1 = 0, scount2 = 0, scount3 = 0;
    bool inVar1 = false, inVar2 = false, inVar3 = false;
    int space = 0;

    Clip* band() const { return room_ ? room_->child("inventory") : nullptr; }
    Clip* slotClip(int s) const;
    Clip* itemClip(int k) const;

private:
    void moveSlot(int s, double x, double y);  // the slot and its item
    void refreshNext(bool forward);
    void setPrev(bool enabled);
    void setButton(const char* button, const char* blocker, bool enabled, double disabledAlpha);

    Clip* room_ = nullptr;
};

}  // namespace esc
