// The tile swaps: tiles s1..sN each carry a picture piece (the frame they show);
// a first tap picks a tile, a second tap exchanges the pictures of the two
// tiles. Solved when every tile shows its piece of the target while the
// room's precondition holds. One class for the family, configured by a row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzles/puzzle.h"

namespace esc {

struct TileSwapRules {
    std::string name{};
    int tiles = 0;
    bool shuffled = false;             // start from randomNumber, else tile i shows piece i
    std::vector<int> target{};         // the frame tile 1..N must show
    std::vector<std::string> needs{};  // precondition
    Outcome outcome{};
    std::string idleIf{};              // a room flag that, set at creation, leaves the puzzle unarmed
};

const std::vector<TileSwapRules>& tileSwaps();
const TileSwapRules* tileSwapRules(std::string_view name);

class TileSwap : public Puzzle {
public:
    static constexpr double kStartDelay = 0;
    static constexpr double kSuccessDelay = 300;
    // The mark of the tile picked by a first tap: a warm frame inside the tile
    // (room_tile_pick, as the child pick_mark); a glow where that art is missing.
    static constexpr Glow kPickedGlow{0xffc83c, 1, 10, 10, 4, 2};

    explicit TileSwap(const TileSwapRules& rules) : rules_(rules) {}
    const TileSwapRules& rules() const { return rules_; }
    Clip* tile(int i) const { return familyPiece("s", i); }
    int picked() const { return picked_; }  // the picked tile, 0 = none

protected:
    void onCreated() override;

private:
    void start();
    void tap(Clip& t);
    bool solved() const;
    void mark(Clip& t, bool picked);

    const TileSwapRules& rules_;
    int picked_ = 0;
    int pickedFrame_ = 0;
};

}  // namespace esc
