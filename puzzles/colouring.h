// The colouring puzzles: paint regions z1..zN from a palette of swatches
// s1..sK. A swatch press loads its colour; the next region pressed takes it
// (frame colour + 1; frame 1 is blank) and the colour must be loaded again for
// the one after. Whether a colour is loaded may be kept by the room (a flag of
// the row's choice: room 3 keeps it in diasee), so it outlasts a visit of the
// scene; the chosen colour does not. The ring `brush`, where the art has one,
// stands around the swatch whose colour is loaded, so the player sees which
// paint is on the brush. One class for the family, configured by a row; room
// 3's window puzzlec5 is the game's own row.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "puzzles/puzzle.h"

namespace esc {

struct ColouringRules {
    std::string name{};
    int swatches = 0;                  // s1..sK: colour k is swatch k
    int regions = 0;                   // z1..zN, each with frames 1..K + 1
    std::vector<int> target{};         // the frame region 1..N must show: its colour + 1
    std::vector<std::string> needs{};  // precondition
    std::string loadedFlag{};          // the room flag that keeps a loaded colour ("" = the puzzle keeps it)
    Outcome outcome{};
    double armDelay = 0;               // from the puzzle's creation until it takes presses
    double successDelay = 300;         // from the solution (and its advert) to the outcome
};

const std::vector<ColouringRules>& colouringRows();
const ColouringRules* colouringRules(std::string_view name);

// Room 3's window: the frame each of its 22 panes must show. Its walkthrough
// and its tests paint by it; its row in colouringRows() takes its target here.
struct puzzlec5 {
    static constexpr std::array<int, 22> kTarget = {3, 3, 3, 2, 2, 2, 9, 7, 6, 9, 7, 6, 9, 7, 6, 9, 6, 9, 5, 5, 5, 5};
};

class Colouring : public Puzzle {
public:
    // A pane pressed with no colour loaded: the swatches glow for a moment,
    // to say a colour comes first.
    static constexpr Glow kPickFirstGlow{0xffffff, 0.8, 10, 10, 2, 2};
    static constexpr double kPickFirstMs = 500;

    explicit Colouring(const ColouringRules& rules) : rules_(rules) {}
    const ColouringRules& rules() const { return rules_; }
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
    bool loaded() const;
    void setLoaded(bool on);
    void markLoaded(Clip* s);  // null: the ring is put away
    void askForAColour();
    bool solved() const;

    const ColouringRules& rules_;
    int pickFirstMarks_ = 0;  // only the latest call takes the glow away
    int chosen_ = 0;          // 0 until a swatch is pressed in this visit
    bool loaded_ = false;     // when the row keeps no room flag for it
};

}  // namespace esc
