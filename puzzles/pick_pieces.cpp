#include "puzzles/pick_pieces.h"

#include "room/room_base.h"

namespace esc {

const std::vector<PickPiecesRules>& pickPiecesRows() {
    static const std::vector<PickPiecesRules> table = {
        // Room 4: five-pointed stars, vases with two handles and green leaves.
        {.name = "puzzlefmatch", .families = {{"s", 7, 4}, {"v", 4, 2}, {"l", 9, 7}}, .needs = {"use5"},
         .outcome = {.solvedFlag = "openmatch", .next = scene("s43")},
         .waitLine = "Which pieces? Something in the room will show you."},
    };
    return table;
}

const PickPiecesRules* pickPiecesRules(std::string_view name) { return findRow(pickPiecesRows(), name); }

const Clip* PickPieces::holderClip() const { return rules_.holder.empty() ? this : child(rules_.holder); }

Clip* PickPieces::piece(const PickFamily& f, int k) const {
    const Clip* holder = holderClip();
    return holder ? familyPiece(f.prefix, k, holder) : nullptr;
}

void PickPieces::onCreated() {
    after(rules_.armDelay, [this] {
        for (size_t f = 0; f < rules_.families.size(); ++f) armFamily((int)f);
    });
}

void PickPieces::armFamily(int family) {
    const PickFamily& f = rules_.families[(size_t)family];
    for (int k = 1; k <= f.pieces; ++k)
        if (Clip* p = piece(f, k)) arm(*p, [this, family](Clip& self) { press(self, family); });
}

void PickPieces::press(Clip& p, int family) {
    if (solved_) return;
    const PickFamily& f = rules_.families[(size_t)family];
    p.gotoAndStop(2);
    int k = numberAfter(p.name, f.prefix);
    if (!roomHas(rules_.needs) && !rules_.waitLine.empty())
        if (RoomBase* r = room()) r->say(rules_.waitLine);
    if (k >= 1 && k <= f.right && roomHas(rules_.needs)) {
        ++counters_[(size_t)family];
        disarm(p);
    } else {
        // Once the clue is in, a wrong piece says why every mark of its kind goes.
        if (roomHas(rules_.needs) && !rules_.missLine.empty())
            if (RoomBase* r = room()) r->say(rules_.missLine);
        counters_[(size_t)family] = 0;
        armFamily(family);
        after(rules_.unmarkDelay, [this, family] { unmark(family); });
    }
    for (size_t i = 0; i < rules_.families.size(); ++i)
        if (counters_[i] != rules_.families[i].right) return;
    // Every piece goes still, the wrong ones of the other families too: pressing
    // one of those would re-arm its family and let the puzzle be solved twice.
    solved_ = true;
    if (const Clip* holder = holderClip())
        for (const PickFamily& g : rules_.families) disarmFamily(g.prefix, g.pieces, holder);
    settle(rules_.outcome, rules_.successDelay, /*advertToo=*/true);  // the advert comes with the outcome
}

void PickPieces::unmark(int family) {
    // Clears the family as it stands now: a right piece counted in the
    // meantime loses its mark but keeps its count.
    const PickFamily& f = rules_.families[(size_t)family];
    for (int k = 1; k <= f.pieces; ++k)
        if (Clip* p = piece(f, k)) p->gotoAndStop(1);
}

}  // namespace esc
