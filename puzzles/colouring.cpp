#include "puzzles/colouring.h"

#include "room/room_base.h"

namespace esc {

const std::vector<ColouringRules>& colouringRows() {
    static const std::vector<ColouringRules> table = {
        {.name = "puzzlec5", .swatches = 9, .regions = 22,
         .target = {puzzlec5::kTarget.begin(), puzzlec5::kTarget.end()}, .needs = {"ph18"}, .loadedFlag = "diasee",
         .outcome = {.solvedFlag = "opendiase", .roomFunction = 2, .next = scene("s20")}},
    };
    return table;
}

const ColouringRules* colouringRules(std::string_view name) { return findRow(colouringRows(), name); }

void Colouring::onCreated() {
    after(rules_.armDelay, [this] { armAll(); });
}

void Colouring::armAll() {
    for (int k = 1; k <= rules_.swatches; ++k)
        if (Clip* s = swatch(k)) arm(*s, [this](Clip& self) { choose(self); });
    for (int j = 1; j <= rules_.regions; ++j)
        if (Clip* z = region(j)) arm(*z, [this](Clip& self) { paint(self); });
}

bool Colouring::loaded() const { return rules_.loadedFlag.empty() ? loaded_ : roomFlag(rules_.loadedFlag); }

void Colouring::setLoaded(bool on) {
    if (rules_.loadedFlag.empty()) loaded_ = on;
    else if (RoomBase* r = room()) r->setFlag(rules_.loadedFlag, on);
}

void Colouring::choose(Clip& s) {
    int k = numberAfter(s.name, "s");
    if (k < 1 || k > rules_.swatches) return;
    chosen_ = k;
    markLoaded(&s);
    setLoaded(true);
}

void Colouring::markLoaded(Clip* s) {
    if (s) {  // the colour asked for has come: the palette's glow goes at once
        ++pickFirstMarks_;
        for (int k = 1; k <= rules_.swatches; ++k)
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

void Colouring::askForAColour() {
    int mark = ++pickFirstMarks_;
    for (int k = 1; k <= rules_.swatches; ++k)
        if (Clip* s = swatch(k)) s->glow = kPickFirstGlow;
    after(kPickFirstMs, [this, mark] {
        if (mark != pickFirstMarks_) return;
        for (int k = 1; k <= rules_.swatches; ++k)
            if (Clip* s = swatch(k); s && s->glow == kPickFirstGlow) s->glow.reset();
    });
}

void Colouring::paint(Clip& z) {
    if (room() && loaded()) {
        setLoaded(false);
        markLoaded(nullptr);
        // A colour loaded in an earlier visit paints with this visit's choice,
        // which is none yet: the region goes blank.
        z.gotoAndStop(chosen_ + 1);
    } else {
        askForAColour();
    }
    if (!solved()) {
        if (familyShows("z", rules_.target)) notYet();
        return;
    }
    disarmFamily("s", rules_.swatches);
    disarmFamily("z", rules_.regions);
    advert();
    settle(rules_.outcome, rules_.successDelay);
}

bool Colouring::solved() const { return familyShows("z", rules_.target) && roomHas(rules_.needs); }

}  // namespace esc
