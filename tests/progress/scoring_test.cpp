// The score formula and the figures of the result screens.
#include <gtest/gtest.h>

#include "progress/scoring.h"

namespace esc {
namespace {

// The division comes after the multiplication and drops the fraction once: 5000000 / 7 gives
// 714285, where truncating 50000 / 7 first would give 714200. Zero and negative seconds score 0
// instead of being divided by.
TEST(Score, FiftyThousandOverTheSecondsTimesHundredTruncated) {
    struct Case { int seconds, score; };
    const Case cases[] = {{100, 50000}, {3, 1666666}, {7, 714285}, {1, 5000000}, {0, 0},
                          {-4, 0}, {6000, 833}, {15625, 320}, {2000000, 2}};
    for (Case c : cases) EXPECT_EQ(scoreFor(c.seconds), c.score) << c.seconds << " s";
}

TEST(ClockTexts, TwoDigitsAtLeastAndMinutesUncapped) {
    struct Case { int64_t seconds; const char *min, *sec, *joined; };
    const Case cases[] = {{0, "00", "00", "00:00"},     {9, "00", "09", "00:09"},      {65, "01", "05", "01:05"},
                          {605, "10", "05", "10:05"},   {425, "07", "05", "07:05"},    {6000, "100", "00", "100:00"},
                          {7420, "123", "40", "123:40"}};
    for (const Case& c : cases) {
        ClockText t = clockText(c.seconds);
        EXPECT_EQ(t.min, c.min) << c.seconds;
        EXPECT_EQ(t.sec, c.sec) << c.seconds;
        EXPECT_EQ(minutesSeconds(c.seconds), c.joined);
    }
}

TEST(Totals, SumLevelsOneToTenOnly) {
    LevelValues times{}, scores{};
    for (int n = 1; n <= kLevels; ++n) {
        // Levels above ten get large values, so a sum that ran on to them would miss the expected
        // figures by far.
        times[n] = n <= 10 ? 60 : 7777;
        scores[n] = n <= 10 ? n : 100000;
    }
    // Nine levels of 60 s and one of 65 make 605 s, which gives the seconds text a leading zero to
    // keep.
    times[10] = 65;
    Totals t = totalScrCalculation(times, scores);
    EXPECT_EQ(t.overallTime, 605);
    EXPECT_EQ(t.overallScore, 55);
    EXPECT_EQ(t.mint + ":" + t.sec, "10:05");
    // Ten best scores (1 s each) do not overflow.
    scores.fill(scoreFor(1));
    EXPECT_EQ(totalScrCalculation(times, scores).overallScore, 10 * 5000000LL);
}

}  // namespace
}  // namespace esc
