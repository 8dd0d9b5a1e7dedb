// Tones made on the spot: a WAV the mixer can read, of the asked length, at
// the asked pitch, starting and ending in silence (no click) and never clipped.
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/tone.h"

namespace esc::test {
namespace {

uint32_t u32at(const std::vector<uint8_t>& b, size_t i) { return b[i] | b[i + 1] << 8 | b[i + 2] << 16 | (uint32_t)b[i + 3] << 24; }

TEST(Tone, AWavOfTheLengthAndPitchAskedForWithNoClick) {
    struct Case { double hz, ms; };
    for (const Case c : {Case{440, 300}, Case{1046.5, 120}, Case{110, 1000}}) {
        SCOPED_TRACE(c.hz);
        std::vector<uint8_t> wav = toneWav(c.hz, c.ms);
        ASSERT_GE(wav.size(), 44u);
        EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
        EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
        EXPECT_EQ(u32at(wav, 4), wav.size() - 8);
        EXPECT_EQ(u32at(wav, 24), 44100u);
        const size_t n = (size_t)(44100 * c.ms / 1000);
        EXPECT_EQ(u32at(wav, 40), n * 2);

        std::vector<int16_t> s = toneSamples(c.hz, c.ms);
        ASSERT_EQ(s.size(), n);
        EXPECT_LT(std::abs(s.front()), 300);
        EXPECT_LT(std::abs(s.back()), 300);
        int peak = 0, crossings = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            peak = std::max(peak, std::abs((int)s[i]));
            if (i && (s[i - 1] < 0) != (s[i] < 0)) ++crossings;
        }
        EXPECT_LT(peak, 32767);
        EXPECT_GT(peak, 8000);  // loud enough to hear
        // Over the part still sounding (the fall leaves the end near silence)
        // the fundamental crosses zero about twice a period.
        const double expected = 2 * c.hz * c.ms / 1000;
        EXPECT_NEAR(crossings, expected, expected * 0.25);
    }
}

}  // namespace
}  // namespace esc::test
