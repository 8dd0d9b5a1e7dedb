/*
 * Lets the player load a colour from a swatch and put it on one region, then compares the whole
 * picture with the target. The room's flag diasee links the two presses: choose() sets it and
 * paint() clears it, so each load serves one region. The ring and the swatches' glow follow that
 * state.
 */
#include "puzzles/colouring.h"

#include "room/room_base.h"

namespace esc {

void puzzlec5::onCreated() {
    after(0, [this] { armAll(); });
}

void puzzlec5::armAll() {
    for (int k = 1; k <= kSwatches; ++k)
        if (Clip* s = swatch(k)) arm(*s, [this](Clip& self) { choose(self); });
    for (int j = 1; j <= kRegions; ++j)
        if (Clip* z = region(j)) arm(*z, [this](Clip& self) { paint(self); });
}

void puzzlec5::choose(Clip& s) {
    int k = numberAfter(s.name, "s");
    if (k < 1 || k > kSwatches) return;
    chosen_ = k;
    markLoaded(&s);
    if (RoomBase* r = room()) r->setFlag("diasee", true);
}

void puzzlec5::markLoaded(Clip* s) {
    if (s) {  // the colour asked for has come: the palette's glow goes at once
        // Raising the count makes a glow timer still pending from askForAColour() do nothing when
        // it fires.
        ++pickFirstMarks_;
        for (int k = 1; k <= kSwatches; ++k)
            if (Clip* other = swatch(k); other && other->glow == kPickFirstGlow) other->glow.reset();
    }
    Clip* ring = brush();
    if (!ring) return;
    ring->visible = s != nullptr;
    if (s) {
        ring->x = s->x;
        ring->y = s->y;
    }
}

void puzzlec5::askForAColour() {
    int mark = ++pickFirstMarks_;
    for (int k = 1; k <= kSwatches; ++k)
        if (Clip* s = swatch(k)) s->glow = kPickFirstGlow;
    after(kPickFirstMs, [this, mark] {
        if (mark != pickFirstMarks_) return;
        for (int k = 1; k <= kSwatches; ++k)
            if (Clip* s = swatch(k); s && s->glow == kPickFirstGlow) s->glow.reset();
    });
}

void puzzlec5::paint(Clip& z) {
    if (RoomBase* r = room(); r && r->flag("diasee")) {
        r->setFlag("diasee", false);
        markLoaded(nullptr);
        // A colour loaded in an earlier visit paints with this visit's choice,
        // which is none yet: the region goes blank.
        z.gotoAndStop(chosen_ + 1);
    } else {
        askForAColour();
    }
    // This runs even when nothing was painted, so a picture finished before ph18 was set is solved
    // by the next press on any region.
    if (!solved()) {
        // The picture is right here and only ph18 is missing.
        if (familyShows("z", kTarget)) notYet();
        return;
    }
    disarmFamily("s", kSwatches);
    disarmFamily("z", kRegions);
    advert();
    settle(kOutcome, kSuccessDelay);
}

bool puzzlec5::solved() const { return familyShows("z", kTarget) && roomFlag("ph18"); }

}  // namespace esc
