// The inventory's algorithms: placing, removing, packing and paging.
#include "room/inventory.h"

#include <string>

namespace esc {

Clip* Inventory::slotClip(int s) const {
    Clip* b = band();
    return b && s >= 1 && s <= kSlots ? b->child("pos" + std::to_string(s)) : nullptr;
}

Clip* Inventory::itemClip(int k) const {
    Clip* b = band();
    return b && k >= 1 ? b->child("obj" + std::to_string(k)) : nullptr;
}

void Inventory::setup() {
    for (int s = 1; s <= kSlots; ++s) {
        if (Clip* c = slotClip(s)) { xpos[s] = c->x; ypos[s] = c->y; }
        pos[s] = {};
    }
    obj = {};
    scount1 = scount2 = scount3 = 0;
    inVar1 = inVar2 = inVar3 = false;
    setButton("next_inv", "next_hit", false, 0.5);
    setPrev(false);
}

int Inventory::getfreespace() {
    for (int s = 1; s <= kSlots; ++s) {
        if (pos[s].free == 0) {
            pos[s].free = 1;
            return s;
        }
    }
    return 0;
}

void Inventory::placeobj(int k) {
    int s = obj[k].refid;
    if (s < 1 || s > kSlots) return;
    pos[s].objId = k;
    Clip* slot = slotClip(s);
    Clip* it = itemClip(k);
    if (slot && it) { it->x = slot->x; it->y = slot->y; }
}

bool Inventory::holds(int k) const {
    if (k < 1 || k > kMaxItems) return false;
    int s = obj[k].refid;
    return s >= 1 && s <= kSlots && pos[s].free == 1 && pos[s].objId == k;
}

bool Inventory::addstorage(int k) {
    if (k < 1 || k > kMaxItems) return false;
    // An item never takes two slots (a second pick-up of the same thing would
    // otherwise leave a ghost slot that packing can never close).
    if (holds(k)) return true;
    space = getfreespace();
    if (space == 0) return false;
    obj[k].refid = space;
    obj[k].id = k;
    placeobj(k);
    return true;
}

bool Inventory::remove(int k) {
    if (Clip* it = itemClip(k)) it->visible = false;
    // A stale refid may name a slot that packing has since given to another item:
    // only free the slot if it is still this item's.
    if (!holds(k)) return false;
    int s = obj[k].refid;
    pos[s] = {};
    obj[k].refid = 0;
    move_inv();
    return true;
}

void Inventory::move_inv() {
    for (int pass = 0; pass < kSlots; ++pass) {
        int e = 0;
        for (int s = 1; s < kSlots; ++s)
            if (pos[s].free == 0) { e = s; break; }
        if (e == 0 || pos[e + 1].free != 1) continue;
        int j = pos[e + 1].objId;
        pos[e] = {1, j};
        pos[e + 1] = {};
        if (j >= 1 && j <= kMaxItems) {
            obj[j].refid = e;
            Clip* slot = slotClip(e);
            Clip* it = itemClip(j);
            if (slot && it) { it->x = slot->x; it->y = slot->y; }
        }
    }
    refreshNext(false);
}

void Inventory::checkout() {
    inVar1 = pos[6].free == 1;
    inVar2 = pos[11].free == 1;
    inVar3 = pos[16].free == 1;
}

void Inventory::moveSlot(int s, double x, double y) {
    if (Clip* c = slotClip(s)) { c->x = x; c->y = y; }
    if (pos[s].free == 1)
        if (Clip* it = itemClip(pos[s].objId)) { it->x = x; it->y = y; }
}

void Inventory::movenext_inv() {
    if (scount1 < 4) {
        ++scount1;
        checkout();
    }
    scount2 = 5 * scount1;
    for (int s = 1; s <= kSlots; ++s) {
        if (s <= scount2) moveSlot(s, kParkX, kParkY);
        else moveSlot(s, xpos[s - scount2], ypos[s - scount2]);
    }
    setPrev(true);
    refreshNext(true);
}

void Inventory::moveprev_inv() {
    checkout();
    int q = scount1;
    if (q < 1) return;  // nothing before page 0 (its button is blocked anyway)
    scount3 = 5 * (q - 1);
    for (int s = scount3 + 1; s <= kSlots; ++s) moveSlot(s, xpos[s - scount3], ypos[s - scount3]);
    scount1 = q - 1;
    setPrev(scount1 != 0);
    refreshNext(false);
}

void Inventory::refreshNext(bool forward) {
    checkout();
    bool enabled = false;
    switch (scount1) {
        case 0: enabled = inVar1; break;
        case 1: enabled = inVar2; break;
        case 2: enabled = inVar3; break;
        default: enabled = false; break;  // page 3 is the last one
    }
    // A forward move onto page 2 or 3 that ends the pages is drawn a little brighter.
    double dim = forward && (scount1 == 2 || scount1 == 3) ? 0.58 : 0.5;
    setButton("next_inv", "next_hit", enabled, dim);
}

void Inventory::setPrev(bool enabled) { setButton("prev_inv", "prev_hit", enabled, 0.5); }

void Inventory::setButton(const char* button, const char* blocker, bool enabled, double disabledAlpha) {
    if (!room_) return;
    if (Clip* hit = room_->child(blocker)) hit->visible = !enabled;
    if (Clip* b = room_->child(button)) b->alpha = enabled ? 1 : disabledAlpha;
}

}  // namespace esc
