// The rotate-three puzzles: picture pieces s1..sN in rows of three; a press on
// any piece of a row turns that row's pictures one place to the left (a, b, c
// become b, c, a), so three presses bring a row back. Solved when every piece
// shows its picture of the target while the room's precondition holds. One
// class for the family, configured by a row; room 4's puzzlefl is the game's
// own row (each of its rows starts one turn away from its place, so once ph4
// is set one press a row solves it).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzles/puzzle.h"

namespace esc {

struct RotateThreeRules {
    std::string name{};
    int pieces = 0;                    // s1..sN, N a multiple of three: rows s1-s3, s4-s6, ...
    std::vector<int> start{};          // the frame piece 1..N shows when the puzzle starts
    std::vector<int> target{};         // the frame piece 1..N must show
    std::vector<std::string> needs{};  // precondition
    Outcome outcome{};
    double armDelay = 0;               // from the puzzle's creation until it starts
    double successDelay = 0;           // 0: the outcome at once, in the solving press
    bool showsWaiting = false;         // drawn dimmed while `needs` is missing (Puzzle::drawWaiting)
};

const std::vector<RotateThreeRules>& rotateThreeRows();
const RotateThreeRules* rotateThreeRules(std::string_view name);

class RotateThree : public Puzzle {
public:
    static constexpr int kRow = 3;

    explicit RotateThree(const RotateThreeRules& rules) : rules_(rules) {}
    const RotateThreeRules& rules() const { return rules_; }
    Clip* piece(int i) const { return familyPiece("s", i); }

protected:
    void onCreated() override;

private:
    void start();
    void turn(Clip& pressed);
    bool solved() const;

    const RotateThreeRules& rules_;
};

}  // namespace esc
