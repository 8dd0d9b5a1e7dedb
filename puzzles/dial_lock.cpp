#include "puzzles/dial_lock.h"

#include <algorithm>

#include "platform/context.h"
#include "platform/stage.h"
#include "room/room_base.h"

namespace esc {

const std::vector<DialLockRules>& dialLocks() {
    // A target needs one entry per dial, each from 1 to states, in dial order. For puzzle1, {2, 2,
    // 4} is 1 + 1 + 3 = 5 presses away from the starting row of ones. Fields a row leaves out take
    // the defaults of DialLockRules, such as the prefix "z" and a success delay of 300.
    static const std::vector<DialLockRules> table = {
        // The table lock of room 1, opened by the lid of its holder.
        {.name = "puzzle1", .prefix = "s", .dials = 3, .states = 4, .target = {2, 2, 4}, .needs = {"ph13"},
         .outcome = {.solvedFlag = "ph14", .next = holder(3)}, .successDelay = 100, .lockedBy = "ph14"},
        // Room 3.
        {.name = "puzzlec1", .dials = 4, .states = 4, .target = {1, 2, 3, 4}, .needs = {"ph9"},
         .outcome = {.solvedFlag = "opencolors", .roomFunction = 1, .next = scene("s5")}},
        {.name = "puzzlec2", .dials = 4, .states = 10, .target = {6, 3, 5, 2}, .needs = {"use4"},
         .outcome = {.solvedFlag = "opennumber", .roomFunction = 3, .next = scene("s17")}},
        {.name = "puzzlec3", .dials = 6, .states = 7, .target = {2, 3, 4, 5, 6, 7}, .needs = {"ph16", "n14"},
         .outcome = {.solvedFlag = "open25", .next = roomClip("panel10_mc.boxxx", 3)}},
        {.name = "puzzlec4", .dials = 4, .states = 10, .target = {9, 6, 5, 7}, .needs = {"ph19"},
         .outcome = {.solvedFlag = "opendoor", .next = scene("s23")}},
        // Room 5.
        {.name = "puzzlee1", .dials = 5, .states = 10, .target = {5, 6, 8, 3, 4}, .needs = {"openswap"},
         .outcome = {.solvedFlag = "opennumber", .next = scene("s2")}},
        {.name = "puzzlee2", .dials = 4, .states = 10, .target = {6, 9, 3, 7}, .needs = {"ph5"},
         .outcome = {.solvedFlag = "opennum", .next = scene("s6")}},
        {.name = "puzzlee3", .dials = 4, .states = 10, .target = {6, 9, 8, 7}, .needs = {"openenter"},
         .outcome = {.solvedFlag = "opencup", .next = scene("s16")}},
        {.name = "puzzlee4", .dials = 12, .states = 4, .target = {2, 1, 3, 4, 4, 2, 4, 1, 1, 4, 3, 3}, .needs = {"ph3"},
         .outcome = {.solvedFlag = "openarrow", .roomFunction = 1, .next = roomClip("panel1_mc.brbox", 3)}},
        // Room 2.
        {.name = "puzzlef2", .dials = 15, .states = 4, .target = {1, 2, 3, 3, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         .needs = {"ph7"}, .outcome = {.solvedFlag = "openhappy", .roomFunction = 3, .next = roomClip("cluesscup", 2)}},
        {.name = "puzzlef3", .dials = 4, .states = 4, .target = {4, 3, 2, 1}, .needs = {"use10"},
         .outcome = {.solvedFlag = "opencolors", .next = roomClip("panel6_mc.colorbox", 3)}},
        // Room 4: each lock is reachable before what it needs is found, so it
        // shows that it waits.
        {.name = "puzzleff1", .dials = 4, .states = 10, .target = {5, 6, 8, 7}, .needs = {"ph6"},
         .outcome = {.solvedFlag = "opennumber", .next = roomClip("panel1_mc.yboxx", 3)}, .showsWaiting = true},
        {.name = "puzzleff2", .dials = 4, .states = 10, .target = {3, 6, 9, 7}, .needs = {"count3"},
         .outcome = {.solvedFlag = "opennum", .next = scene("s3")}, .showsWaiting = true},
        {.name = "puzzleff3", .dials = 5, .states = 26, .target = {18, 1, 9, 19, 5}, .needs = {"ph16"},
         .outcome = {.solvedFlag = "openletter", .roomFunction = 2, .next = scene("s21")}, .showsWaiting = true},
    };
    return table;
}

const DialLockRules* dialLockRules(std::string_view name) { return findRow(dialLocks(), name); }

void DialLock::onCreated() {
    // Every dial starts in state 1, its first frame; presses count once armed.
    after(rules_.armDelay, [this] { armDials(); });
}

void DialLock::armDials() {
    for (int i = 1; i <= rules_.dials; ++i)
        if (Clip* d = dial(i)) {
            arm(*d, [this](Clip& self) { turn(self); });
            markBackwards(*d);
        }
    if (rules_.showsWaiting) drawWaiting([this] { return roomHas(rules_.needs); }, rules_.prefix, rules_.dials);
}

void DialLock::turn(Clip& d) {
    if (!rules_.lockedBy.empty() && roomFlag(rules_.lockedBy)) return;  // opened in an earlier visit
    int s = d.currentFrame();
    if (backwards(d)) d.gotoAndStop(s <= 1 ? rules_.states : s - 1);
    else d.gotoAndStop(s >= rules_.states ? 1 : s + 1);
    if (!open()) {
        if (familyShows(rules_.prefix, rules_.target)) notYet();
        return;
    }
    disarmFamily(rules_.prefix, rules_.dials);
    if (rules_.advert) advert();
    settle(rules_.outcome, rules_.successDelay);
}

bool DialLock::backwards(Clip& d) {
    Rect b = d.screenBounds();
    return !b.empty() && d.stage().pointer().y > b.top + (b.bottom - b.top) * 2 / 3;
}

// A small arrow at the foot of the dial: pressing there turns it back, so a
// wheel of letters is never 25 presses round. It takes no press of its own.
void DialLock::markBackwards(Clip& d) {
    if (d.child("back_arrow")) return;
    Rect b = d.screenBounds();
    if (b.empty()) return;
    std::shared_ptr<Clip> arrow = ctx().library.create("room_dial_back");
    if (!arrow) return;  // a test stage without the common art
    arrow->name = "back_arrow";
    arrow->passThrough = true;
    Point top = d.globalToLocal({b.left, b.top}), bottom = d.globalToLocal({b.right, b.bottom});
    const double w = bottom.x - top.x, h = bottom.y - top.y;
    // The arrow's art is 40 wide and 16 high about its middle.
    const double k = std::clamp(w * 0.3 / 40, 0.2, 3.0);
    arrow->scaleX = arrow->scaleY = k;
    arrow->x = top.x + w / 2;
    arrow->y = bottom.y - h * 0.03 - 8 * k;
    d.addChild(arrow);
}

bool DialLock::open() const { return familyShows(rules_.prefix, rules_.target) && roomHas(rules_.needs); }

}  // namespace esc
