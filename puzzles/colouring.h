// puzzlec5: paint 22 regions z1..z22 from a palette of nine swatches s1..s9.
// A swatch press loads its colour; the next region pressed takes it (frame
// colour + 1; frame 1 is blank) and the colour must be loaded again for the
// one after. Whether a colour is loaded is kept by the room (its flag diasee),
// so it outlasts a visit of the scene; the chosen colour does not. The ring
// `brush` stands around the swatch whose colour is loaded, so the player sees
// which paint is on the brush.
#pragma once

#include <array>

#include "puzzles/puzzle.h"

namespace esc {

class puzzlec5 : public Puzzle {
public:
    static constexpr int kSwatches = 9;
    static constexpr int kRegions = 22;
    // The frame region 1..22 must show: colour + 1.
    static constexpr std::array<int, kRegions> kTarget = {3, 3, 3, 2, 2, 2, 9, 7, 6, 9, 7,
                                                          6, 9, 7, 6, 9, 6, 9, 5, 5, 5, 5};
    static inline const Outcome kOutcome{.solvedFlag = "opendiase", .roomFunction = 2, .next = scene("s20")};
    static constexpr double kSuccessDelay = 300;
    // A pane pressed with no colour loaded: the swatches glow for a moment,
    // to say a colour comes first.
    static constexpr Glow kPickFirstGlow{0xffffff, 0.8, 10, 10, 2, 2};
    static constexpr double kPickFirstMs = 500;

    Clip* swatch(int k) const { return familyPiece("s", k); }
    Clip* region(int j) const { return familyPiece("z", j); }
    Clip* brush() const { return child("brush"); }
    int chosen() const { return chosen_; }

protected:
    void onCreated() override;

private:
    void armAll();
    void choose(Clip& s);
    void paint(Clip& z);
    void markLoaded(Clip* s);  // null: the ring is put away
    void askForAColour();

    int pickFirstMarks_ = 0;  // only the latest call takes the glow away
    bool solved() const;

    int chosen_ = 0;  // 0 until a swatch is pressed in this visit
};

}  // namespace esc
