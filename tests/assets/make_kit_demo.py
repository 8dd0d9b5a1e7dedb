#!/usr/bin/env python3
"""Writes tests/assets/kit_demo.json: a corner of a room drawn with the shape
kit's lit pieces (a wall lit from the upper left, a floor going back, a wooden
table, a metal box, a window's glass, a curtain, a lamp's pool of light and a
vignette), the light of one RoomArt falling on all of them."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
from artkit import Light, Symbols, cloth, deep_floor, glass, light_pool, lit_wall, metal, rect, vignette, wood, write  # noqa: E402

S = Symbols()
light = Light(1, 0.6, warm="#ffe8b0", depth=8)
W, H, HORIZON = 640, 360, 250
art = lit_wall(0, 0, W, HORIZON, "#7a8a9a", light)
art += deep_floor(0, HORIZON, W, H - HORIZON, "#8a6a48", light, boards=6)
# The window, its glass over a pale sky, and the curtain beside it.
art += [rect(60, 40, 150, 130, "#4a3a2a", r=4), rect(70, 50, 130, 110, "#bcd8ee")]
art += glass(70, 50, 130, 110, "#a0c8e0", light)
art += cloth(220, 30, 70, 200, "#8a2a3a", light, folds=4)
# A table of wood and a metal box on it.
art += wood(330, 190, 240, 24, "#a0703a", light, grain=3)
art += wood(350, 214, 18, 100, "#8a5e30", light, grain=1)
art += wood(532, 214, 18, 100, "#8a5e30", light, grain=1, seed=2)
art += metal(420, 140, 90, 50, "#9aa4ae", light, r=6)
art += [light_pool(450, 80, 160, 90, light.warm, 0x50)]
art += [vignette(W, H, strength=0xb0)]
S.sym("kit_demo_root", art)
write(os.path.join(HERE, "kit_demo.json"),
      "The shape kit's lit pieces in one small corner of a room. Made by tests/assets/make_kit_demo.py; edit that and run it again.", S)
