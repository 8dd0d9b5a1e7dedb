// puzzlefl: nine picture pieces s1..s9 in three rows of three; a press on any
// piece of a row turns that row's pictures one place to the left (a, b, c
// become b, c, a). Each row starts one turn away from its place, so once the
// room's ph4 is set one press per row solves it.
#pragma once

#include <array>

#include "puzzles/puzzle.h"

namespace esc {

class puzzlefl : public Puzzle {
public:
    static constexpr int kPieces = 9;
    static constexpr std::array<int, kPieces> kStart = {4, 2, 3, 7, 5, 6, 10, 8, 9};
    static constexpr std::array<int, kPieces> kTarget = {2, 3, 4, 5, 6, 7, 8, 9, 10};
    static inline const Outcome kOutcome{.solvedFlag = "openflower", .roomFunction = 1, .next = scene("s6")};

    Clip* piece(int i) const { return familyPiece("s", i); }

protected:
    void onCreated() override;

private:
    void start();
    void turn(Clip& pressed);
    bool solved() const;
};

}  // namespace esc
