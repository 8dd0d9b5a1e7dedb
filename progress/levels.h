// The levels that have a clock and a score: 1 to 18 (1 to 5 are the built-in
// rooms, 6 to 10 the level modules, the rest spare). Per-level values are kept
// in arrays indexed by the level number; index 0 is unused.
#pragma once

#include <array>

namespace esc {

constexpr int kLevels = 18;
// The final screen sums levels 1 to 10.
constexpr int kTotalledLevels = 10;

using LevelValues = std::array<int, kLevels + 1>;

inline bool isLevel(int n) { return n >= 1 && n <= kLevels; }

}  // namespace esc
