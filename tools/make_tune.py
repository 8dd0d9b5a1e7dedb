#!/usr/bin/env python3
"""Makes the game's background tune, bgSound: a calm, slightly mysterious loop
(A minor, 84 beats a minute, 16 bars) built from a soft pad, a plucked bass
and a bell-like melody. Only the standard library is used to write the WAV;
oggenc (vorbis-tools) turns it into the small OGG that the game ships.

    tools/make_tune.py                  # writes assets/sound/bgSound.ogg
    tools/make_tune.py --wav out.wav    # the raw WAV only

The loop ends where it began (same chord, notes faded out), so playing it over
and over has no click at the seam."""

import argparse
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
BPM = 84
BEAT = 60.0 / BPM
BARS = 16
BEATS_PER_BAR = 4
LENGTH = BARS * BEATS_PER_BAR * BEAT


def freq(note):
    """MIDI note number to Hz."""
    return 440.0 * 2 ** ((note - 69) / 12.0)


# One chord a bar: Am, F, C, G, Am, Dm, E, E (twice).
CHORDS = [
    [57, 60, 64], [53, 57, 60], [48, 52, 55], [55, 59, 62],
    [57, 60, 64], [50, 53, 57], [52, 56, 59], [52, 56, 59],
] * 2

# Melody: (beat from the start, length in beats, note), over the chords above.
MELODY_A = [
    (0, 1.5, 76), (1.5, 0.5, 74), (2, 1, 72), (3, 1, 71),
    (4, 2, 69), (6, 1, 72), (7, 1, 76),
    (8, 1.5, 79), (9.5, 0.5, 77), (10, 1, 76), (11, 1, 74),
    (12, 3, 74), (15, 1, 71),
    (16, 1.5, 72), (17.5, 0.5, 71), (18, 1, 69), (19, 1, 72),
    (20, 2, 74), (22, 1, 77), (23, 1, 76),
    (24, 2, 76), (26, 1, 75), (27, 1, 71),
    (28, 4, 76),
]
MELODY = MELODY_A + [(b + 32, l, n - (12 if i % 5 == 4 else 0)) for i, (b, l, n) in enumerate(MELODY_A[:-1])] + [(60, 3, 69)]


def render():
    n = int(LENGTH * RATE)
    out = [0.0] * n
    rnd = random.Random(7)

    def add_note(start_s, dur_s, f, amp, attack, release, partials, vibrato=0.0):
        s0 = int(start_s * RATE)
        total = int((dur_s + release) * RATE)
        for i in range(total):
            j = s0 + i
            if j >= n:
                j -= n  # a note that rings past the end wraps to the start: a seamless loop
            t = i / RATE
            if t < attack:
                env = t / attack
            elif t < dur_s:
                env = 1.0
            else:
                env = max(0.0, 1.0 - (t - dur_s) / release)
            ph = 2 * math.pi * f * t + vibrato * math.sin(2 * math.pi * 5 * t)
            v = 0.0
            for k, (mult, a, decay) in enumerate(partials):
                v += a * math.sin(ph * mult) * math.exp(-decay * t)
            out[j] += amp * env * v

    bar_s = BEATS_PER_BAR * BEAT
    for b, chord in enumerate(CHORDS):
        for note in chord:
            detune = 1 + rnd.uniform(-0.002, 0.002)
            add_note(b * bar_s, bar_s, freq(note) * detune, 0.045, 0.6, 0.6,
                     [(1, 1.0, 0.0), (2, 0.25, 0.5), (3, 0.08, 1.0)])
        root = chord[0] - 12
        for beat in (0, 2):
            add_note(b * bar_s + beat * BEAT, BEAT * 1.5, freq(root), 0.16, 0.01, 0.25,
                     [(1, 1.0, 1.5), (2, 0.4, 3.0), (3, 0.15, 5.0)])
    for beat, length, note in MELODY:
        add_note(beat * BEAT, length * BEAT, freq(note), 0.11, 0.01, 0.9,
                 [(1, 1.0, 1.2), (2.01, 0.35, 2.5), (3.98, 0.12, 4.0)], vibrato=0.002)

    # A touch of echo (one and a half beats), wrapped around the loop as well.
    delay = int(1.5 * BEAT * RATE)
    wet = [out[(i - delay) % n] * 0.28 for i in range(n)]
    mixed = [a + b for a, b in zip(out, wet)]
    peak = max(1e-9, max(abs(v) for v in mixed))
    scale = 0.8 / peak
    return [int(max(-1.0, min(1.0, v * scale)) * 32767) for v in mixed]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(samples), *samples))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(here, "..", "assets", "sound", "bgSound.ogg"))
    ap.add_argument("--wav", help="write only this WAV file")
    args = ap.parse_args()
    samples = render()
    if args.wav:
        write_wav(args.wav, samples)
        return 0
    if not shutil.which("oggenc"):
        print("oggenc is missing (Debian package vorbis-tools)", file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "bgSound.wav")
        write_wav(wav, samples)
        os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
        subprocess.run(["oggenc", "-Q", "-q", "1", "-o", args.out, wav], check=True)
    print(args.out, os.path.getsize(args.out), "bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
