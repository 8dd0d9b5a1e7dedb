// The selection puzzles: pick out the right pieces. A holder child of the
// puzzle (room 4's `puz`) holds families of two-frame pieces (1 unmarked,
// 2 marked), each family named by a prefix; in each, pieces 1..right are the
// right ones. A right piece pressed while the room's precondition holds
// counts once; any other press sends its family back to nothing counted and
// clears the family's marks a moment later. Every right piece counted:
// solved. One class for the family, configured by a row; room 4's
// puzzlefmatch (stars, vases and leaves) is the game's own row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzles/puzzle.h"

namespace esc {

struct PickFamily {
    std::string prefix{};  // pieces <prefix>1 .. <prefix><pieces>
    int pieces = 0;
    int right = 0;         // pieces 1..right are the right ones
};

struct PickPiecesRules {
    std::string name{};
    std::string holder = "puz";        // the child holding the pieces ("" = the puzzle itself)
    std::vector<PickFamily> families{};
    std::vector<std::string> needs{};  // precondition: without it every press is wrong
    Outcome outcome{};
    double armDelay = 300;             // from the puzzle's creation until its pieces take presses
    double unmarkDelay = 300;          // from a wrong press until its family's marks clear
    double successDelay = 200;         // from the solution to the outcome (the advert comes with it)
    std::string waitLine{};            // what a press says while the precondition is missing ("" = nothing)
    std::string missLine{};            // what a wrong piece says as its family's marks go ("" = nothing)
};

const std::vector<PickPiecesRules>& pickPiecesRows();
const PickPiecesRules* pickPiecesRules(std::string_view name);

class PickPieces : public Puzzle {
public:
    explicit PickPieces(const PickPiecesRules& rules) : rules_(rules), counters_(rules.families.size(), 0) {}
    const PickPiecesRules& rules() const { return rules_; }
    Clip* piece(const PickFamily& f, int k) const;
    // How many right pieces of family `family` (0-based, in the row's order) count now.
    int counted(int family) const { return counters_[(size_t)family]; }

protected:
    void onCreated() override;

private:
    const Clip* holderClip() const;
    void armFamily(int family);
    void press(Clip& piece, int family);
    void unmark(int family);

    const PickPiecesRules& rules_;
    std::vector<int> counters_;
    bool solved_ = false;
};

// Room 4's puzzle under the name its room and tests know it by.
using puzzlefmatch = PickPieces;

}  // namespace esc
