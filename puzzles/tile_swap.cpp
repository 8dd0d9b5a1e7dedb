#include "puzzles/tile_swap.h"

#include <memory>

#include "platform/context.h"
#include "puzzles/random_number.h"
#include "room/room_base.h"

namespace esc {

namespace {
// reversed(4) gives {4, 3, 2, 1}, so as a target it wants tile 1 on frame 4.
std::vector<int> reversed(int n) {
    std::vector<int> v;
    for (int i = n; i >= 1; --i) v.push_back(i);
    return v;
}
}  // namespace

const std::vector<TileSwapRules>& tileSwaps() {
    static const std::vector<TileSwapRules> table = {
        {.name = "puzzlec1swap", .tiles = 16, .shuffled = true, .target = reversed(16),
         .outcome = {.solvedFlag = "openswap", .next = scene("s4")}},
        // Once solved it stays solved: built again later it never arms.
        {.name = "puzzledswap", .tiles = 4, .shuffled = true, .target = reversed(4),
         .outcome = {.solvedFlag = "openswap", .next = roomClip("frameswap", 2)}, .idleIf = "openswap"},
        {.name = "puzzlef1swap", .tiles = 4, .target = {4, 2, 1, 3}, .needs = {"ph6"},
         .outcome = {.solvedFlag = "openflower", .roomFunction = 2, .next = roomClip("happycup", 2)}},
        {.name = "puzzlefswap", .tiles = 4, .target = {2, 1, 4, 3}, .needs = {"ph4"},
         .outcome = {.solvedFlag = "openrose", .roomFunction = 1, .next = roomClip("rosecup", 2)}},
        {.name = "puzzleswap", .tiles = 16, .shuffled = true, .target = reversed(16), .needs = {"ph50"},
         .outcome = {.solvedFlag = "opennature", .roomFunction = 4, .next = roomClip("puzzswap", 3)}},
    };
    return table;
}

const TileSwapRules* tileSwapRules(std::string_view name) { return findRow(tileSwaps(), name); }

void TileSwap::onCreated() {
    if (!rules_.idleIf.empty() && roomFlag(rules_.idleIf)) return;
    after(kStartDelay, [this] { start(); });
}

void TileSwap::start() {
    std::vector<int> order;
    // Without a random source order stays empty, and tile i falls back to showing frame i below.
    if (rules_.shuffled && ctx().services.random)
        order = randomNumber::generateRandom(*ctx().services.random, 1, rules_.tiles);
    for (int i = 1; i <= rules_.tiles; ++i) {
        Clip* t = tile(i);
        if (!t) continue;
        t->gotoAndStop(i - 1 < (int)order.size() ? order[i - 1] : i);
        arm(*t, [this](Clip& self) { tap(self); });
    }
}

void TileSwap::tap(Clip& t) {
    if (picked_ == 0) {
        // The first tap of a pair picks the tile: it glows until the second tap
        // (on another tile: they swap; on the same one: it is put back).
        picked_ = numberAfter(t.name, "s");
        pickedFrame_ = t.currentFrame();
        mark(t, true);
    } else {
        if (Clip* p = tile(picked_)) {
            mark(*p, false);
            p->gotoAndStop(t.currentFrame());
        }
        t.gotoAndStop(pickedFrame_);
        picked_ = 0;
    }
    if (!solved()) {
        if (picked_ == 0 && familyShows("s", rules_.target)) notYet();
        return;
    }
    disarmFamily("s", rules_.tiles);
    advert();
    settle(rules_.outcome, kSuccessDelay);
}

// The picked tile keeps its picture as it is, framed inside its own edge: a
// glow or a fade would spill over its neighbours or show what lies under it.
void TileSwap::mark(Clip& t, bool picked) {
    Clip* frame = t.child("pick_mark");
    if (!picked) {
        if (frame) frame->visible = false;
        t.glow.reset();
        return;
    }
    if (!frame) {
        const Rect b = t.boundsIn(t);
        std::shared_ptr<Clip> made = b.empty() ? nullptr : ctx().library.create("room_tile_pick");
        if (!made) {
            t.glow = kPickedGlow;  // a stage without the common art
            return;
        }
        made->name = "pick_mark";
        made->passThrough = true;
        // The frame's art is 100 x 100 from its origin.
        made->x = b.left;
        made->y = b.top;
        made->scaleX = (b.right - b.left) / 100;
        made->scaleY = (b.bottom - b.top) / 100;
        t.addChild(made);
        frame = made.get();
    }
    frame->visible = true;
}

bool TileSwap::solved() const { return familyShows("s", rules_.target) && roomHas(rules_.needs); }

}  // namespace esc
