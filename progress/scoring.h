// Level scores and the figures of the result screens.
#pragma once

#include <cstdint>
#include <string>

#include "progress/levels.h"

namespace esc {

// The score of an escape after `seconds`: 50000 / seconds * 100 in floating
// point, truncated (100 s -> 50000). No time (0 s) scores 0.
int scoreFor(int seconds);

// At least two digits, with a leading "0": 7 -> "07", 123 -> "123".
std::string twoDigits(int64_t n);

// A clock's minutes and seconds (min<N>, sec<N>); minutes are not capped.
struct ClockText {
    std::string min, sec;
};
ClockText clockText(int64_t seconds);

// "mm:ss" for the final screen: 605 -> "10:05", 7420 -> "123:40".
std::string minutesSeconds(int64_t seconds);

// totalScrCalculation: the sums over levels 1 to 10 shown on the final screen.
struct Totals {
    int64_t overallScore = 0;
    int64_t overallTime = 0;  // seconds
    std::string mint, sec;    // overallTime's minutes and seconds
};
Totals totalScrCalculation(const LevelValues& timeCount, const LevelValues& gameScore);

}  // namespace esc
