#!/usr/bin/env python3
"""Makes the four tones of room 5's bell stand, bell1 .. bell4 (one per place on
the stand, s1 .. s4): a struck bell each, on its own pitch, ringing out in about
a second. Bells sound partials that are not whole multiples of the note, which
is what makes them sound like metal rather than a flute. Only the standard
library is used; the tones ship as small mono WAV files.

    tools/make_bells.py            # writes assets/sound/bell1.wav .. bell4.wav
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
LENGTH = 1.1  # seconds: as long as a bell swings on the stand, and a little more

# MIDI note of each place: the red bell the lowest, then blue, green, yellow.
NOTES = {1: 72, 2: 76, 3: 79, 4: 84}

# (multiple of the note, loudness, decay per second): a small hand bell's partials.
PARTIALS = [(0.5, 0.25, 2.0), (1.0, 1.0, 3.0), (1.19, 0.45, 4.0), (1.5, 0.3, 5.0), (2.0, 0.5, 5.5),
            (2.74, 0.2, 8.0), (3.76, 0.12, 11.0)]


def freq(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def render(note):
    f = freq(note)
    n = int(LENGTH * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        strike = min(1.0, t / 0.004)                  # a hard but click-free strike
        fade = min(1.0, (LENGTH - t) / 0.08)          # silent at the end
        v = sum(a * math.sin(2 * math.pi * f * m * t) * math.exp(-d * t) for m, a, d in PARTIALS)
        out.append(v * strike * fade)
    peak = max(abs(v) for v in out)
    return [int(v / peak * 0.7 * 32767) for v in out]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    outdir = os.path.join(here, "..", "assets", "sound")
    os.makedirs(outdir, exist_ok=True)
    for k, note in NOTES.items():
        path = os.path.normpath(os.path.join(outdir, "bell%d.wav" % k))
        samples = render(note)
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(struct.pack("<%dh" % len(samples), *samples))
        print(path, os.path.getsize(path), "bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
