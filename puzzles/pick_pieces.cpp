#include "puzzles/pick_pieces.h"

#include "room/room_base.h"

namespace esc {

Clip* puzzlefmatch::piece(const Family& f, int k) const {
    Clip* puz = child("puz");
    return puz ? familyPiece(f.prefix, k, puz) : nullptr;
}

void puzzlefmatch::onCreated() {
    after(kArmDelay, [this] {
        for (const Family& f : kFamilies) armFamily(f);
    });
}

void puzzlefmatch::armFamily(const Family& f) {
    int family = int(&f - kFamilies.data());
    for (int k = 1; k <= f.pieces; ++k)
        if (Clip* p = piece(f, k)) arm(*p, [this, family](Clip& self) { press(self, family); });
}

void puzzlefmatch::press(Clip& p, int family) {
    if (solved_) return;
    const Family& f = kFamilies[(size_t)family];
    p.gotoAndStop(2);
    int k = numberAfter(p.name, f.prefix);
    if (k >= 1 && k <= f.right && roomFlag("use5")) {
        ++counters_[(size_t)family];
        disarm(p);
    } else {
        counters_[(size_t)family] = 0;
        armFamily(f);
        after(kUnmarkDelay, [this, family] { unmark(family); });
    }
    for (size_t i = 0; i < kFamilies.size(); ++i)
        if (counters_[i] != kFamilies[i].right) return;
    // Every piece goes still, the wrong ones of the other families too: pressing
    // one of those would re-arm its family and let the puzzle be solved twice.
    solved_ = true;
    if (Clip* puz = child("puz"))
        for (const Family& g : kFamilies) disarmFamily(g.prefix, g.pieces, puz);
    settle(kOutcome, kSuccessDelay, /*advertToo=*/true);  // the advert comes with the outcome
}

void puzzlefmatch::unmark(int family) {
    // Clears the family as it stands now: a right piece counted in the
    // meantime loses its mark but keeps its count.
    const Family& f = kFamilies[(size_t)family];
    for (int k = 1; k <= f.pieces; ++k)
        if (Clip* p = piece(f, k)) p->gotoAndStop(1);
}

}  // namespace esc
