// puzzlefmatch: pick out the right pieces. The child `puz` holds three families
// of two-frame pieces (1 unmarked, 2 marked): s1..s7, v1..v4 and l1..l9. The
// right ones are s1..s4, v1..v2 and l1..l7. A right piece pressed while the
// room's use5 is set counts once; any other press sends its family back to
// nothing counted and clears the family's marks 300 ms later. All right
// pieces counted: solved.
#pragma once

#include <array>
#include <string>

#include "puzzles/puzzle.h"

namespace esc {

class puzzlefmatch : public Puzzle {
public:
    struct Family {
        const char* prefix;
        int pieces;
        int right;  // pieces 1..right are the right ones
    };
    static constexpr std::array<Family, 3> kFamilies{{{"s", 7, 4}, {"v", 4, 2}, {"l", 9, 7}}};
    static constexpr double kArmDelay = 300;
    static constexpr double kUnmarkDelay = 300;
    static constexpr double kSuccessDelay = 200;
    static inline const Outcome kOutcome{.solvedFlag = "openmatch", .next = scene("s43")};

    Clip* piece(const Family& f, int k) const;
    int counted(int family) const { return counters_[(size_t)family]; }

protected:
    void onCreated() override;

private:
    void armFamily(const Family& f);
    void press(Clip& piece, int family);
    void unmark(int family);

    std::array<int, 3> counters_{};
    bool solved_ = false;
};

}  // namespace esc
