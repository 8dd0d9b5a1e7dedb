#!/usr/bin/env python3
"""Writes the game's icon: the title screen's door, standing open on a lit room,
under the night window's moon, in the shell's palette. Run it after changing the
picture (the files it writes are kept in the tree, so a build needs no renderer):

    python3 packaging/make_icon.py

It writes packaging/icons/hicolor/scalable/apps/ID.svg and renders each PNG size
beside it (hicolor/NxN/apps/ID.png), and the Android launcher icon of each screen
density (android/app/src/main/res/mipmap-*/ic_launcher.png), with rsvg-convert
(Debian's librsvg2-bin).
"""
import os
import shutil
import subprocess
import sys

APP_ID = "org.escaperooms.Escape"
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
# Android's launcher icon: 48 units at each density.
ANDROID = {"mdpi": 48, "hdpi": 72, "xhdpi": 96, "xxhdpi": 144, "xxxhdpi": 192}
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "icons", "hicolor")
ANDROID_RES = os.path.join(HERE, "..", "android", "app", "src", "main", "res")

# The shell's colours (shell/art/make_shell_art.py), so the menu entry looks like the title.
NIGHT = "#151a2e"
NIGHT2 = "#1f2740"
BRASS = "#e0b45a"
BRASS_DARK = "#8a6a2c"
LAMP = "#ffe3a3"
DOOR = "#3b2a1e"
DOOR_PANEL = "#4a3525"
SKY = "#0d1224"
PALE = "#eef1fa"


def svg():
    # A 256-unit tile. The shapes are few and large so the 16-pixel size still
    # reads as a door with light behind it.
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
        # the tile: the title's night wall, its lower band, its brass rail
        f'<rect x="8" y="8" width="240" height="240" rx="44" fill="{NIGHT}"/>',
        f'<path d="M8 196 H248 V204 Q248 248 204 248 H52 Q8 248 8 204 Z" fill="{NIGHT2}"/>',
        f'<rect x="8" y="192" width="240" height="6" fill="{BRASS_DARK}"/>',
        # the moon of the night window, top right, with two stars
        f'<circle cx="204" cy="60" r="20" fill="{LAMP}"/>',
        f'<circle cx="214" cy="53" r="18" fill="{NIGHT}"/>',
        f'<circle cx="176" cy="36" r="3" fill="{PALE}"/>',
        f'<circle cx="222" cy="100" r="3" fill="{PALE}"/>',
        # light falling from the doorway across the floor
        f'<path d="M68 206 H160 L196 244 H40 Z" fill="{BRASS}" opacity="0.5"/>',
        # the doorway: lit beyond, framed in brass
        f'<rect x="68" y="40" width="92" height="166" rx="6" fill="{LAMP}" stroke="{BRASS}" stroke-width="8"/>',
        # the door leaf, swung into the room on its left hinges
        f'<path d="M72 44 L116 60 V192 L72 202 Z" fill="{DOOR}" stroke="{BRASS}" stroke-width="4" stroke-linejoin="round"/>',
        f'<path d="M80 62 L106 71 V118 L80 113 Z" fill="{DOOR_PANEL}"/>',
        f'<path d="M80 128 L106 131 V180 L80 186 Z" fill="{DOOR_PANEL}"/>',
        f'<circle cx="108" cy="126" r="6" fill="{BRASS}"/>',
        '</svg>',
    ]
    return "\n".join(parts) + "\n"


def main():
    renderer = shutil.which("rsvg-convert")
    if not renderer:
        sys.exit("make_icon.py: rsvg-convert is missing (apt-get install librsvg2-bin)")
    scalable = os.path.join(OUT, "scalable", "apps", APP_ID + ".svg")
    os.makedirs(os.path.dirname(scalable), exist_ok=True)
    with open(scalable, "w", encoding="utf-8") as f:
        f.write(svg())
    pngs = [(os.path.join(OUT, f"{n}x{n}", "apps", APP_ID + ".png"), n) for n in SIZES]
    pngs += [(os.path.join(ANDROID_RES, f"mipmap-{d}", "ic_launcher.png"), n) for d, n in ANDROID.items()]
    for png, n in pngs:
        os.makedirs(os.path.dirname(png), exist_ok=True)
        subprocess.run([renderer, "-w", str(n), "-h", str(n), "-o", png, scalable], check=True)
    print(f"wrote {scalable} and {len(pngs)} PNG sizes")


if __name__ == "__main__":
    main()
