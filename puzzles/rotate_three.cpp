#include "puzzles/rotate_three.h"

#include "room/room_base.h"

namespace esc {

void puzzlefl::onCreated() {
    after(0, [this] { start(); });
}

void puzzlefl::start() {
    for (int i = 1; i <= kPieces; ++i)
        if (Clip* p = piece(i)) {
            p->gotoAndStop(kStart[i - 1]);
            arm(*p, [this](Clip& self) { turn(self); });
        }
    // Until the card with the picture has been read the rows turn, but
    // dimmed: the puzzle is not taking solutions yet.
    drawWaiting([this] { return roomFlag("ph4"); }, "s", kPieces);
}

void puzzlefl::turn(Clip& pressed) {
    int n = numberAfter(pressed.name, "s");
    if (n < 1 || n > kPieces) return;
    int first = (n - 1) / 3 * 3 + 1;
    Clip* a = piece(first);
    Clip* b = piece(first + 1);
    Clip* c = piece(first + 2);
    if (!a || !b || !c) return;
    int fa = a->currentFrame(), fb = b->currentFrame(), fc = c->currentFrame();
    a->gotoAndStop(fb);
    b->gotoAndStop(fc);
    c->gotoAndStop(fa);
    if (!solved()) {
        if (familyShows("s", kTarget)) notYet();
        return;
    }
    disarmFamily("s", kPieces);
    settle(kOutcome, 0, /*advertToo=*/true);  // at once, then the advert
}

bool puzzlefl::solved() const { return familyShows("s", kTarget) && roomFlag("ph4"); }

}  // namespace esc
