/*
 * Turns whole seconds into a level's score and clock text and sums the levels for the final
 * screen, without keeping any state between calls.
 */
#include "progress/scoring.h"

#include <cmath>
#include <limits>

namespace esc {

int scoreFor(int seconds) {
    if (seconds <= 0) return 0;
    // The fraction is kept until the cast: 7 s gives 714285.71, returned as 714285.
    double score = 50000.0 / seconds * 100.0;
    return (int)std::trunc(score);
}

std::string twoDigits(int64_t n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

ClockText clockText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    return {twoDigits(seconds / 60), twoDigits(seconds % 60)};
}

std::string minutesSeconds(int64_t seconds) {
    ClockText t = clockText(seconds);
    return t.min + ":" + t.sec;
}

Totals totalScrCalculation(const LevelValues& timeCount, const LevelValues& gameScore) {
    Totals t;
    for (int n = 1; n <= kTotalledLevels; ++n) {
        // The sums are 64-bit because ten times of kMaxTime come to 9999999990, more than a 32-bit
        // int holds.
        t.overallScore += gameScore[n];
        t.overallTime += timeCount[n];
    }
    ClockText c = clockText(t.overallTime);
    t.mint = c.min;
    t.sec = c.sec;
    return t;
}

}  // namespace esc
