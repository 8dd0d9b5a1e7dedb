// The levels that have a clock and a score: 1 to 18 (1 to 5 are the built-in
// rooms, 6 to 10 the level modules, the rest spare). Per-level values are kept
// in arrays indexed by the level number; index 0 is unused.
#pragma once

#include <array>

namespace esc {

constexpr int kLevels = 18;
// The final screen sums levels 1 to 10.
constexpr int kTotalledLevels = 10;

// The ranges of what the store holds. A level's clock stops at kMaxTime
// (some 31 years) instead of running past what an int holds; the best score
// is the one of a one-second escape; past the last level every level is open,
// so a count beyond kMaxSelectCnt says nothing more.
constexpr int kMaxTime = 999'999'999;
constexpr int kMaxScore = 5'000'000;
constexpr int kMaxSelectCnt = 100;

using LevelValues = std::array<int, kLevels + 1>;

inline bool isLevel(int n) { return n >= 1 && n <= kLevels; }

}  // namespace esc
