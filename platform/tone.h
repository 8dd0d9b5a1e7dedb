// Tones made on the spot: a struck-bell sound of a given pitch and length, as
// a mono 16-bit WAV file in memory, for the sound to play like any effect. A
// level module describes its tunes as pitches and lengths, never as sound files.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace esc {

// The samples of one tone: the pitch with two soft overtones, a 5 ms rise (no
// click) and a fall that fades it out by its end.
inline std::vector<int16_t> toneSamples(double hz, double ms, int rate = 44100) {
    const int n = std::max(1, (int)(rate * std::clamp(ms, 1.0, 10000.0) / 1000));
    const int rise = std::min(n, rate / 200);
    std::vector<int16_t> out((size_t)n);
    const double w = 2 * M_PI * std::clamp(hz, 20.0, 20000.0) / rate;
    for (int i = 0; i < n; ++i) {
        double env = std::exp(-4.0 * i / n) * (1.0 - (double)i / n);
        if (i < rise) env *= (double)i / rise;
        double v = std::sin(w * i) + 0.35 * std::sin(2 * w * i) + 0.15 * std::sin(3 * w * i);
        out[(size_t)i] = (int16_t)std::lround(std::clamp(v / 1.5 * env, -1.0, 1.0) * 0.6 * 32767);
    }
    return out;
}

// The tone as the bytes of a WAV file (RIFF, PCM, mono, 16 bits).
inline std::vector<uint8_t> toneWav(double hz, double ms, int rate = 44100) {
    std::vector<int16_t> samples = toneSamples(hz, ms, rate);
    const uint32_t data = (uint32_t)(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + data);
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back((uint8_t)(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { out.push_back((uint8_t)v); out.push_back((uint8_t)(v >> 8)); };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF"); u32(36 + data); tag("WAVE");
    tag("fmt "); u32(16); u16(1); u16(1); u32((uint32_t)rate); u32((uint32_t)rate * 2); u16(2); u16(16);
    tag("data"); u32(data);
    for (int16_t s : samples) u16((uint16_t)s);
    return out;
}

}  // namespace esc
