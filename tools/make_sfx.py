#!/usr/bin/env python3
"""Makes the game's short sound effects, soft and in the key of the tune (A minor),
as small mono WAV files written with the standard library only:

    pick    an item taken: two quick rising plucks
    wrong   a wrong code or a use that does nothing: a low, muffled falling pair
    solve   a puzzle solved: a bell arpeggio up to the octave
    click   a dial step or a button: a tiny wooden tick
    open    a door, drawer or panel opening: a breathy sweep under a warm tone

    tools/make_sfx.py                   # writes every effect to assets/sound/
    tools/make_sfx.py --out DIR pick    # only the named ones, into DIR

Every effect starts and ends at silence (short fades), so none clicks, and the
noise is seeded, so the files come out the same on every run."""

import argparse
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK = 0.5  # effects sit under the tune, never above it
RELEASE = 0.02


def freq(note):
    """MIDI note number to Hz."""
    return 440.0 * 2 ** ((note - 69) / 12.0)


class Track:
    def __init__(self, seconds):
        self.samples = [0.0] * int(seconds * RATE)

    def tone(self, start, dur, f, amp, partials, attack=0.005, glide=0.0):
        """A note with its own exponentially decaying partials: (multiple, level, decay)."""
        s0 = int(start * RATE)
        phase = 0.0
        for i in range(int(dur * RATE)):
            j = s0 + i
            if j >= len(self.samples):
                break
            t = i / RATE
            env = min(1.0, t / attack) if attack > 0 else 1.0
            env *= min(1.0, (dur - t) / RELEASE)  # every note ends at silence, never cut off
            # a glide bends the pitch by that many semitones over the note
            phase += 2 * math.pi * f * 2 ** (glide * t / dur / 12.0) / RATE
            v = sum(a * math.sin(phase * m) * math.exp(-d * t) for m, a, d in partials)
            self.samples[j] += amp * env * v

    def noise(self, start, dur, amp, smooth_from, smooth_to, seed, shape):
        """Noise through a one-pole low-pass whose smoothing moves from one value to
        another (more smoothing: darker), under the envelope shape(t in 0..1)."""
        rnd = random.Random(seed)
        s0 = int(start * RATE)
        n = int(dur * RATE)
        y = 0.0
        for i in range(n):
            j = s0 + i
            if j >= len(self.samples):
                break
            u = i / n
            k = smooth_from + (smooth_to - smooth_from) * u
            y += (rnd.uniform(-1, 1) - y) * (1 - k)
            self.samples[j] += amp * shape(u) * y

    def pcm(self):
        """Normalised to PEAK with 3 ms fades at both ends, as 16-bit samples."""
        fade = int(0.003 * RATE)
        n = len(self.samples)
        out = list(self.samples)
        for i in range(min(fade, n)):
            out[i] *= i / fade
            out[n - 1 - i] *= i / fade
        peak = max(1e-9, max(abs(v) for v in out))
        return [int(v / peak * PEAK * 32767) for v in out]


PLUCK = [(1, 1.0, 9.0), (2, 0.3, 16.0), (3, 0.1, 24.0)]
BELL = [(1, 1.0, 3.5), (2.76, 0.25, 6.0), (5.4, 0.08, 10.0)]
WARM = [(1, 1.0, 3.0), (2, 0.2, 6.0)]


def pick():
    t = Track(0.32)
    t.tone(0.00, 0.30, freq(76), 0.6, PLUCK)  # E5
    t.tone(0.07, 0.25, freq(81), 0.7, PLUCK)  # A5
    return t


def wrong():
    t = Track(0.42)
    # two soft low notes falling a semitone, rounded off so they sound gentle, not a buzzer
    t.tone(0.00, 0.18, freq(52), 0.7, [(1, 1.0, 6.0), (3, 0.15, 12.0)], attack=0.01, glide=-0.5)
    t.tone(0.16, 0.26, freq(51), 0.7, [(1, 1.0, 6.0), (3, 0.15, 12.0)], attack=0.01, glide=-1.0)
    return t


def solve():
    t = Track(1.1)
    for k, note in enumerate([69, 72, 76, 81]):  # A C E A
        t.tone(0.09 * k, 1.1 - 0.09 * k, freq(note), 0.5, BELL)
    return t


def click():
    t = Track(0.05)
    t.noise(0.0, 0.05, 0.6, 0.3, 0.6, seed=1, shape=lambda u: math.exp(-u * 9))
    t.tone(0.0, 0.05, 1800, 0.4, [(1, 1.0, 90.0)], attack=0.0005)
    return t


def open_():
    t = Track(0.55)
    # air moving as the thing swings open: a swell of dark noise, brightening a little
    t.noise(0.0, 0.55, 0.5, 0.97, 0.9, seed=2, shape=lambda u: math.sin(math.pi * u) ** 2)
    t.tone(0.05, 0.50, freq(57), 0.35, WARM, attack=0.08, glide=2.0)  # A3 rising to B3
    return t


def locked():
    t = Track(0.5)
    # right, but not yet: two even mid notes that ask rather than refuse
    t.tone(0.00, 0.22, freq(67), 0.5, WARM, attack=0.01)  # G4
    t.tone(0.18, 0.30, freq(67), 0.45, WARM, attack=0.01)
    return t


EFFECTS = {"pick": pick, "wrong": wrong, "solve": solve, "click": click, "open": open_, "locked": locked}


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(samples), *samples))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(here, "..", "assets", "sound"), help="the folder to write into")
    ap.add_argument("names", nargs="*", help="effects to make (default: all of %s)" % ", ".join(EFFECTS))
    args = ap.parse_args()
    unknown = [n for n in args.names if n not in EFFECTS]
    if unknown:
        print("no such effect: %s" % ", ".join(unknown), file=sys.stderr)
        return 2
    os.makedirs(args.out, exist_ok=True)
    for name in args.names or EFFECTS:
        path = os.path.join(args.out, name + ".wav")
        write_wav(path, EFFECTS[name]().pcm())
        print(path, os.path.getsize(path), "bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
