#include "puzzles/rotate_three.h"

#include "room/room_base.h"

namespace esc {

const std::vector<RotateThreeRules>& rotateThreeRows() {
    static const std::vector<RotateThreeRules> table = {
        // Room 4's flower picture: until the card with the picture has been
        // read the rows turn, but dimmed, as the puzzle takes no solution yet.
        {.name = "puzzlefl", .pieces = 9, .start = {4, 2, 3, 7, 5, 6, 10, 8, 9}, .target = {2, 3, 4, 5, 6, 7, 8, 9, 10},
         .needs = {"ph4"}, .outcome = {.solvedFlag = "openflower", .roomFunction = 1, .next = scene("s6")},
         .showsWaiting = true},
    };
    return table;
}

const RotateThreeRules* rotateThreeRules(std::string_view name) { return findRow(rotateThreeRows(), name); }

void RotateThree::onCreated() {
    after(rules_.armDelay, [this] { start(); });
}

void RotateThree::start() {
    for (int i = 1; i <= rules_.pieces; ++i)
        if (Clip* p = piece(i)) {
            if (i - 1 < (int)rules_.start.size()) p->gotoAndStop(rules_.start[(size_t)i - 1]);
            arm(*p, [this](Clip& self) { turn(self); });
        }
    if (rules_.showsWaiting) drawWaiting([this] { return roomHas(rules_.needs); }, "s", rules_.pieces);
}

void RotateThree::turn(Clip& pressed) {
    int n = numberAfter(pressed.name, "s");
    if (n < 1 || n > rules_.pieces) return;
    int first = (n - 1) / kRow * kRow + 1;
    Clip* a = piece(first);
    Clip* b = piece(first + 1);
    Clip* c = piece(first + 2);
    if (!a || !b || !c) return;
    int fa = a->currentFrame(), fb = b->currentFrame(), fc = c->currentFrame();
    a->gotoAndStop(fb);
    b->gotoAndStop(fc);
    c->gotoAndStop(fa);
    if (!solved()) {
        if (familyShows("s", rules_.target)) notYet();
        return;
    }
    disarmFamily("s", rules_.pieces);
    settle(rules_.outcome, rules_.successDelay, /*advertToo=*/true);  // the outcome, then the advert
}

bool RotateThree::solved() const { return familyShows("s", rules_.target) && roomHas(rules_.needs); }

}  // namespace esc
