#!/usr/bin/env python3
"""Draws level 10 (the clockmaker's vault) and writes modules/level10/art.json and room.json.

This script is the source of the level: its art and its tables. Edit it and run
it again (python3 tools/level10_art.py). Everything is drawn from plain shapes
over the shape kit (artkit.py); symbol names start with level10_, instance
names are the ones the tables at the end drive.

The room is two pages, the workshop and the vault, each with its close-ups.
What the player reads off the pictures:
- the shelf clock's face is whole when its numbers run round from the 12;
- whole, its coloured hands point at 4 (red), 8 (blue) and 2 (green);
- the notebook draws the safe's dials I, II, III with a red, a blue and a
  green hand: together with the face, the safe opens at 4, 8, 2;
- the enamel plate is painted as the vault's window is glazed;
- the music box's rows turn until each line runs on unbroken;
- the parts card draws the three gears the tray must give up (teeth and hole);
- the square winding key fits the music box and the vault door's clock.
"""
import json
import math
import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from artkit import (RoomArt, Symbols, card_art, caption, child, circle_pts, closeup_backdrop, count_text,  # noqa: E402
                    ell, item_tile, key_art, keyhole_art, line, numbered_states, on, poly, prop, rect, rounded,
                    shifted, text, wall_and_floor, write)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "modules", "level10")

S = Symbols()
sym = S.sym
LABELS = {"bg1": 1, "s1": 2, "s2": 3, "s3": 4, "s4": 5, "pg2": 6, "s5": 7, "s6": 8, "s7": 9}
PAGES = ("bg1", "pg2")
R = RoomArt(S, "level10", LABELS)

# ---------------------------------------------------------------- palette
WALL = "#6e4e3a"          # the workshop's panelled walls
DADO = "#4a3326"
RAIL = "#2e1f16"
FLOOR = "#8a6a48"
FLOOR_LINE = "#6a5034"
STONE = "#4d5566"         # the vault's stone
STONE_DARK = "#323846"
STONE_LINE = "#3b4252"
WOOD = "#7a4a2a"
WOOD_DARK = "#45271a"
WOOD_LIGHT = "#a26a3e"
BRASS = "#d9a93c"
BRASS_DARK = "#7f5e16"
STEEL = "#8c96a3"
STEEL_DARK = "#3c434d"
PAPER = "#f3ead4"
INK = "#3a2a1a"
ENAMEL = "#f6f1e4"
RED, BLUE, GREEN, GOLD = "#c8372d", "#2f63b8", "#3a9a4e", "#e0b02a"
HAND_COLOURS = {"red": RED, "blue": BLUE, "green": GREEN}


# ---------------------------------------------------------------- clock faces
def hand_shape(cx, cy, angle, length, col, width=12):
    """A clock hand from the centre out to `length` at `angle` (degrees from 12, clockwise), with a spade tip."""
    a = math.radians(angle)
    ux, uy = math.sin(a), -math.cos(a)
    px, py = -uy, ux
    tip = (cx + ux * length, cy + uy * length)
    base = (cx + ux * length * 0.72, cy + uy * length * 0.72)
    w = width / 2
    return [poly([(cx + px * w, cy + py * w), (base[0] + px * w, base[1] + py * w), (base[0] + px * w * 2.2, base[1] + py * w * 2.2),
                  tip, (base[0] - px * w * 2.2, base[1] - py * w * 2.2), (base[0] - px * w, base[1] - py * w),
                  (cx - px * w, cy - py * w)], col, "#1a1410", 2)]


# The shelf clock: its three coloured hands, each wholly inside one quarter of
# the face, so that the face can be cut into four tiles.
FACE_HANDS = [("red", 4), ("blue", 8), ("green", 2)]
TILE = 170


def face_quarter(q, s=1.0):
    """Quarter q (1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right) of the
    shelf clock's face in a box TILE x TILE (times s) from (0, 0). The 12, 3, 6
    and 9 are marks cut in two by the seams; the other hours are numbers."""
    t = TILE * s
    ox, oy = (0 if q in (1, 3) else -t), (0 if q in (1, 2) else -t)   # the face's centre is the quarter's inner corner
    cx, cy = t + ox, t + oy
    r = t * 0.96
    a = [rect(0, 0, t, t, "#2a2018")]
    a0 = {1: 180, 2: 270, 3: 90, 4: 0}[q]     # the quarter's arc (0 degrees points right, 90 down)
    a += [poly([(cx, cy)] + circle_pts(cx, cy, r, n=12, a0=a0, a1=a0 + 90), ENAMEL, "#8f7a52", 3)]
    for h in range(1, 13):
        ang = math.radians(h * 30)
        x, y = cx + math.sin(ang) * r * 0.78, cy - math.cos(ang) * r * 0.78
        if h % 3:
            if 0 <= x <= t and 0 <= y <= t:
                a.append(text(x - 30, y - 18 * s * 1.2, 60, str(h), max(18, int(34 * s)), INK, bold=True))
        else:
            # a mark of two halves across the seam: a wide wedge at 12, bars at 3, 6, 9
            big = h == 12
            L, W = r * (0.2 if big else 0.14), r * (0.13 if big else 0.05)
            x0, y0 = cx + math.sin(ang) * r * 0.92, cy - math.cos(ang) * r * 0.92
            x1, y1 = cx + math.sin(ang) * (r * 0.92 - L), cy - math.cos(ang) * (r * 0.92 - L)
            px, py = math.cos(ang), math.sin(ang)
            for side in (1, -1):
                pts = [(x0, y0), (x0 + px * W * side, y0 + py * W * side), (x1 + px * (W * 0.4 if big else W) * side, y1 + py * (W * 0.4 if big else W) * side), (x1, y1)]
                if all(-0.5 <= p[0] <= t + 0.5 and -0.5 <= p[1] <= t + 0.5 for p in pts):
                    a.append(poly(pts, INK))
    for col, hour in FACE_HANDS:
        ang = hour * 30
        quarter_of = 2 if ang < 90 else 4 if ang < 180 else 3 if ang < 270 else 1
        if quarter_of == q:
            a += hand_shape(cx, cy, ang, r * 0.66, HAND_COLOURS[col], 12 * s)
    a += [poly([(cx, cy)] + circle_pts(cx, cy, 16 * s, n=6, a0=a0, a1=a0 + 90), BRASS, BRASS_DARK, 2)]
    return a


def whole_face(x, y, s):
    t = TILE * s
    out = []
    for q in range(1, 5):
        out += shifted(face_quarter(q, s), x + t * ((q - 1) % 2), y + t * ((q - 1) // 2))
    return out


# The tiles' frames show the quarters out of order: frame f shows quarter PIECE_OF_FRAME[f].
PIECE_OF_FRAME = {1: 4, 2: 3, 3: 1, 4: 2}
FACE_TARGET = [f for q in range(1, 5) for f, p in PIECE_OF_FRAME.items() if p == q]   # [3, 4, 2, 1]
sym("level10_facetile", [a for f, q in PIECE_OF_FRAME.items() for a in on(face_quarter(q), f)], frames=4)
sym("level10_face", None, [child("s%d" % i, "level10_facetile", TILE * ((i - 1) % 2), TILE * ((i - 1) // 2), buttonMode=True) for i in range(1, 5)])


# ---------------------------------------------------------------- the safe's dials: I, II, III, each 1..12
DIALS = ["I", "II", "III"]
DIAL_HANDS = ["red", "blue", "green"]      # what the notebook draws in each dial
LOCK_TARGET = [dict(FACE_HANDS)[c] for c in DIAL_HANDS]   # [4, 8, 2]


def dial_state(k):
    return [ell(4, 4, 112, 112, "#1b1d22", STEEL, 4), ell(14, 14, 92, 92, ENAMEL),
            text(10, 34, 100, str(k), 40, INK, bold=True), poly([(52, 4), (68, 4), (60, 16)], RED)]


numbered_states(S, "level10_dial", 12, dial_state, 120, 120, back=[rect(0, 0, 120, 120, "#00000000")])
sym("level10_lock", [rect(-24, -24, 438, 206, "#262a31", BRASS, 4, r=14)] +
    [a for i, n in enumerate(DIALS) for a in caption(130 * i + 10, 128, 100, n, 24)],
    [child("z%d" % i, "level10_dial", 130 * (i - 1), 0, buttonMode=True) for i in range(1, 4)])


# ---------------------------------------------------------------- gears (the tray and the parts card)
def gear(cx, cy, r, teeth, hole, col=BRASS, dark=BRASS_DARK, sw=3):
    """A gear of `teeth` teeth, its hole round, square or triangle."""
    pts = []
    for i in range(teeth * 4):
        ang = 2 * math.pi * i / (teeth * 4)
        rr = r if i % 4 in (1, 2) else r * 0.78
        pts.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
    a = [poly(pts, col, dark, sw), ell(cx - r * 0.5, cy - r * 0.5, r, r, "#00000000", dark, 2)]
    h = r * 0.26
    hole_col = "#1b140c"
    if hole == "round":
        a.append(ell(cx - h, cy - h, 2 * h, 2 * h, hole_col))
    elif hole == "square":
        a.append(rect(cx - h, cy - h, 2 * h, 2 * h, hole_col))
    else:
        a.append(poly([(cx, cy - h * 1.2), (cx + h * 1.1, cy + h * 0.8), (cx - h * 1.1, cy + h * 0.8)], hole_col))
    return a


# pieces 1..3 are the ones the card asks for; 4..6 mix their teeth and holes
GEARS = {1: (6, "round"), 2: (8, "square"), 3: (12, "triangle"), 4: (6, "square"), 5: (8, "triangle"), 6: (12, "round")}
TRAY_PLACE = {5: 0, 1: 1, 6: 2, 2: 3, 4: 4, 3: 5}   # where each gear lies in the tray, row by row
GCELL = 140
for g, (teeth, hole) in GEARS.items():
    unmarked = [rect(0, 0, GCELL - 10, GCELL - 10, "#00000000")] + gear(65, 65, 56, teeth, hole)
    marked = [rect(0, 0, GCELL - 10, GCELL - 10, "#3a9a4e40", GREEN, 5, r=14)] + gear(65, 65, 56, teeth, hole)
    sym("level10_gear%d" % g, on(unmarked, 1) + on(marked, 2), frames=2)
sym("level10_puz", None, [child("g%d" % g, "level10_gear%d" % g, GCELL * (p % 3), GCELL * (p // 3), buttonMode=True)
                          for g, p in sorted(TRAY_PLACE.items())])
sym("level10_tray", None, [child("puz", "level10_puz", 0, 0)])


def tray_box():
    return [rect(-20, -70, 460, 380, WOOD, WOOD_DARK, 5, r=12), rect(0, -56, 420, 44, "#1c1610", r=6),
            text(0, -48, 420, "SPARE GEARS", 26, PAPER, bold=True), rect(-6, -6, 432, 292, "#2a1d12", r=8)]


def tray_solved():
    a = tray_box()
    # the three right gears meshed in a row, the others pushed aside
    a += gear(80, 140, 56, 6, "round") + gear(190, 140, 56, 8, "square") + gear(300, 140, 56, 12, "triangle")
    return a + [rect(40, 230, 340, 40, "#3a9a4e", r=10), text(40, 237, 340, "GEARS IN MESH", 24, PAPER, bold=True)]


sym("level10_traybox", on(tray_box(), 1) + on(tray_solved(), 2),
    [child("level10_tray", "level10_tray", 5, 5, frames=1)], frames=2)


# ---------------------------------------------------------------- item icons (105 x 105)
def notebook_art(x, y, s):
    return [rect(x, y, 80 * s, 96 * s, "#5a2a3a", "#2a1018", 3 * s, r=6 * s), rect(x + 8 * s, y, 6 * s, 96 * s, "#3a1a24"),
            ell(x + 30 * s, y + 30 * s, 36 * s, 36 * s, ENAMEL, BRASS, 2 * s),
            line([(x + 48 * s, y + 48 * s), (x + 48 * s, y + 36 * s)], INK, 2), line([(x + 48 * s, y + 48 * s), (x + 58 * s, y + 52 * s)], INK, 2)]


def brass_hand(x, y, s, angle=90):
    return hand_shape(x, y, angle, 70 * s, BRASS, 10 * s) + [ell(x - 7 * s, y - 7 * s, 14 * s, 14 * s, BRASS_DARK)]


def hands_icon(n):
    a = item_tile()
    for i in range(n):
        a += brass_hand(22, 30 + 22 * i, 0.9, 90)
    return a


def winding_key(x, y, s):
    """A clock's winding key: a butterfly grip on a shank with a square socket."""
    return [poly([(x, y), (x - 30 * s, y - 26 * s), (x - 36 * s, y + 26 * s)], BRASS, BRASS_DARK, 2),
            poly([(x, y), (x + 30 * s, y - 26 * s), (x + 36 * s, y + 26 * s)], BRASS, BRASS_DARK, 2),
            rect(x - 6 * s, y, 12 * s, 40 * s, BRASS, BRASS_DARK, 2), rect(x - 11 * s, y + 38 * s, 22 * s, 22 * s, BRASS_DARK),
            rect(x - 5 * s, y + 44 * s, 10 * s, 10 * s, "#1b140c")]


def tee_handle(x, y, s):
    return [rect(x - 44 * s, y - 10 * s, 88 * s, 20 * s, STEEL, STEEL_DARK, 2, r=8 * s), rect(x - 8 * s, y, 16 * s, 54 * s, STEEL, STEEL_DARK, 2),
            rect(x - 12 * s, y + 50 * s, 24 * s, 12 * s, STEEL_DARK)]


def parts_card_art(x, y, s):
    return card_art(x, y, 90 * s, 70 * s, PAPER) + gear(x + 24 * s, y + 36 * s, 16 * s, 6, "round", INK, INK, 1) + \
        gear(x + 62 * s, y + 36 * s, 16 * s, 12, "triangle", INK, INK, 1)


DOOR_KEY = ("#b8c0c8", "#4b535a")
sym("level10_obj1", item_tile() + on(notebook_art(14, 6, 0.9) + brass_hand(70, 84, 0.4, 60), 1) + on(notebook_art(14, 6, 0.9), 2), frames=2)
sym("level10_obj2", [a for n in range(1, 4) for a in on(hands_icon(n), n)], [count_text()], frames=3)
sym("level10_obj3", item_tile() + winding_key(52, 30, 0.95))
sym("level10_obj4", item_tile() + parts_card_art(8, 18, 1.0))
sym("level10_obj5", item_tile() + tee_handle(52, 26, 0.95))
sym("level10_obj6", item_tile() + key_art(28, 52, 0.95, *DOOR_KEY))
R.inventory(6)

# ---------------------------------------------------------------- scene items and pieces
sym("level10_object1", [rect(-14, -14, 140, 150, "#00000000")] + notebook_art(0, 0, 1.3))
sym("level10_object3", [rect(-50, -40, 100, 130, "#00000000")] + winding_key(0, 0, 1.2))
sym("level10_object4", [rect(-10, -10, 150, 120, "#00000000")] + parts_card_art(0, 0, 1.4))
sym("level10_object5", [rect(-60, -20, 120, 100, "#00000000")] + tee_handle(0, 0, 1.2))
sym("level10_object6", [rect(-30, -40, 140, 80, "#00000000")] + key_art(10, 0, 1.4, *DOOR_KEY))
for n in range(1, 4):
    art = [rect(-20, -40, 130, 80, "#00000000")] + brass_hand(0, 0, 1.3, 90)
    if n == 1:
        # Kept in the notebook: named, so it reads as a thing to take, not a picture (the word goes with it).
        art = [rect(-20, -40, 170, 110, "#00000000")] + brass_hand(0, 0, 1.3, 90) + \
            [text(-20, 34, 170, "a spare hand: take it", 18, INK, bold=True)]
    sym("level10_hand%d" % n, art)


# ---------------------------------------------------------------- the workbench (s1)
def bench_art(x, y, w):
    a = [rect(x, y, w, 36, WOOD_LIGHT, WOOD_DARK, 3), rect(x + 30, y + 36, 40, 260, WOOD, WOOD_DARK, 3),
         rect(x + w - 70, y + 36, 40, 260, WOOD, WOOD_DARK, 3), rect(x + 30, y + 200, w - 60, 20, WOOD, WOOD_DARK, 2)]
    return a


def bench_tools(x, y, s):
    """A loupe, tweezers and a half-built movement on the bench top."""
    return [ell(x, y - 40 * s, 80 * s, 80 * s, "#00000000", STEEL_DARK, 8 * s), ell(x + 10 * s, y - 30 * s, 60 * s, 60 * s, "#bcd8e830"),
            line([(x + 140 * s, y), (x + 260 * s, y - 30 * s)], STEEL, 6 * s), line([(x + 140 * s, y), (x + 260 * s, y - 14 * s)], STEEL, 6 * s)] + \
        gear(x + 380 * s, y - 40 * s, 40 * s, 10, "round", "#b08a3a", BRASS_DARK, 2) + gear(x + 440 * s, y - 20 * s, 26 * s, 14, "round", "#b08a3a", BRASS_DARK, 2)


# The tools are pressable so that a press on them answers (they are not for taking).
sym("level10_tools", [rect(-50, -100, 530, 110, "#00000000")] + bench_tools(0, 0, 1.0))
sym("level10_bench", [rect(0, 0, 10, 10, "#00000000")], [child("tools", "level10_tools", 470, 0, buttonMode=True),
                                                         child("object1", "level10_object1", 200, -130, buttonMode=True)])


# ---------------------------------------------------------------- the shelf clock (s2): the tile swap, then its drawer
def shelfclock_case(solved):
    a = [poly([(-40, 0), (420, 0), (380, -70), (0, -70)], WOOD, WOOD_DARK, 4),
         rect(-40, 0, 460, 420, WOOD_LIGHT, WOOD_DARK, 5, r=10), rect(-10, 20, 400, 380, "#2a2018", WOOD_DARK, 3, r=8)]
    if solved:
        a += whole_face(20, 30, 1.0)
    a += [rect(-60, 420, 500, 130, WOOD, WOOD_DARK, 5, r=8)]
    return a


def drawer_closed():
    return [rect(40, 440, 340, 90, WOOD_LIGHT, WOOD_DARK, 3, r=6), rect(170, 470, 80, 24, BRASS, BRASS_DARK, 2, r=10)]


def drawer_open():
    return [rect(40, 440, 340, 90, "#1b120a", WOOD_DARK, 3, r=6), poly([(40, 530), (380, 530), (420, 600), (0, 600)], WOOD_LIGHT, WOOD_DARK, 3),
            poly([(50, 530), (370, 530), (396, 584), (24, 584)], "#2e1d10")]


sym("level10_knob", [rect(0, 0, 340, 90, "#00000000")])
sym("level10_shelfclock", on(shelfclock_case(False) + drawer_closed(), 1) + on(shelfclock_case(True) + drawer_open(), 2),
    [child("level10_face", "level10_face", 20, 30, frames=1),
     child("drawer", "level10_knob", 40, 440, frames=1, buttonMode=True),
     child("hand2", "level10_hand2", 170, 556, frames=2, buttonMode=True)], frames=2)


# ---------------------------------------------------------------- the paint table (s3): the colouring, then the lid
PLATE_Q = 150    # the enamel plate: a shield of four quarters
SWATCH = {1: RED, 2: BLUE, 3: GOLD}
PLATE_COLOURS = [3, 1, 2, 1]         # gold, red / blue, red: as the vault's window is glazed
PLATE_TARGET = [c + 1 for c in PLATE_COLOURS]


def shield_quarter(i, s=1.0, fill=None):
    """Quarter i (1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right) of the shield, from (0, 0) of its box."""
    q = PLATE_Q * s
    if i in (1, 2):
        pts = [(0, 0), (q, 0), (q, q), (0, q)]
    elif i == 3:
        pts = [(0, 0), (q, 0), (q, q * 1.2), (q * 0.4, q * 0.9), (0, q * 0.3)]
    else:
        pts = [(0, 0), (q, 0), (q, q * 0.3), (q * 0.6, q * 0.9), (0, q * 1.2)]
    return [poly(pts, fill or "#d9d2c2", "#2a2018", 4 * s)]


def region_state(i, k):
    """Region i painted with colour k - 1 (frame 1: bare metal)."""
    return shield_quarter(i, 1.0, ENAMEL if k == 1 else SWATCH[k - 1])


for i in range(1, 5):
    sym("level10_region%d" % i, [a for k in range(1, 5) for a in on(region_state(i, k), k)], frames=4)


def paint_pot(col):
    return [rect(0, 0, 110, 110, "#00000000"), ell(6, 70, 98, 30, "#5a5f68"), rect(6, 30, 98, 56, "#6c737b", "#2a2e33", 2),
            ell(6, 16, 98, 30, col, "#2a2e33", 2)]


for k, col in SWATCH.items():
    sym("level10_pot%d" % k, paint_pot(col))
sym("level10_brush", [rect(-8, -8, 126, 126, "#00000000", "#fff6d8", 5, r=16)])
sym("level10_enamel", [rect(-20, -20, 340, 370, "#3a2a20", BRASS, 4, r=16)],
    [child("z%d" % i, "level10_region%d" % i, PLATE_Q * ((i - 1) % 2), PLATE_Q * ((i - 1) // 2), buttonMode=True) for i in range(1, 5)] +
    [child("s%d" % k, "level10_pot%d" % k, 380, 130 * (k - 1) - 10, buttonMode=True) for k in range(1, 4)] +
    [child("brush", "level10_brush", 380, -10, visible=False)])


def plate_painted(x, y, s=1.0):
    a = [rect(x - 20 * s, y - 20 * s, 340 * s, 370 * s, "#3a2a20", BRASS, 4, r=16)]
    for i in range(1, 5):
        a += shifted(shield_quarter(i, s, SWATCH[PLATE_COLOURS[i - 1]]), x + PLATE_Q * s * ((i - 1) % 2), y + PLATE_Q * s * ((i - 1) // 2))
    return a


def table_art(opened):
    a = [rect(-60, 420, 820, 40, WOOD_LIGHT, WOOD_DARK, 4), rect(-40, 460, 60, 200, WOOD, WOOD_DARK, 3), rect(680, 460, 60, 200, WOOD, WOOD_DARK, 3)]
    # the box under the plate: shut, its lid bears a keyhole-less brass plate
    if opened:
        a += [rect(560, 300, 180, 120, "#1b120a", WOOD_DARK, 3, r=6), poly([(560, 300), (740, 300), (760, 250), (540, 250)], WOOD, WOOD_DARK, 3)]
    else:
        a += [rect(560, 300, 180, 120, WOOD, WOOD_DARK, 3, r=6), rect(610, 340, 80, 30, BRASS, BRASS_DARK, 2, r=6)]
    return a


sym("level10_lid", [rect(0, 0, 180, 120, "#00000000")])
sym("level10_painttable", on(table_art(False), 1) + on(table_art(True) + plate_painted(40, 40), 2),
    [child("level10_enamel", "level10_enamel", 40, 40, frames=1),
     child("lid", "level10_lid", 560, 300, frames=1, buttonMode=True),
     child("hand3", "level10_hand3", 575, 310, frames=2, buttonMode=True),
     child("object5", "level10_object5", 700, 380, frames=2, buttonMode=True)], frames=2)


# ---------------------------------------------------------------- the great clock (s4)
GC_W = 380


def great_clock(hands, opened, s=1.0):
    """The tall case clock: its face (handless, or at ten past ten), the case door over the pendulum."""
    a = [rect(0, 0, GC_W, 640, WOOD, WOOD_DARK, 5, r=10), poly([(-20, 0), (GC_W + 20, 0), (GC_W / 2, -60)], WOOD_DARK),
         rect(30, 30, GC_W - 60, GC_W - 60, "#2a2018", WOOD_DARK, 3, r=8),
         ell(45, 45, GC_W - 90, GC_W - 90, ENAMEL, BRASS, 6)]
    cx = cy = GC_W / 2
    for h in range(1, 13):
        ang = math.radians(h * 30)
        a.append(text(cx + math.sin(ang) * 118 - 30, cy - math.cos(ang) * 118 - 18, 60, str(h), 30, INK, bold=True))
    if hands:
        a += hand_shape(cx, cy, 300, 80, BRASS_DARK, 12) + hand_shape(cx, cy, 60, 120, BRASS_DARK, 9) + hand_shape(cx, cy, 180, 130, BRASS, 4)
    a += [ell(cx - 12, cy - 12, 24, 24, BRASS_DARK)]
    dy = GC_W
    if opened:
        a += [rect(70, dy + 20, GC_W - 140, 230, "#1b120a", WOOD_DARK, 3, r=6),
              poly([(70, dy + 20), (20, dy + 40), (20, dy + 240), (70, dy + 250)], WOOD_LIGHT, WOOD_DARK, 3)]
    else:
        a += [rect(70, dy + 20, GC_W - 140, 230, WOOD_LIGHT, WOOD_DARK, 3, r=6), rect(100, dy + 50, GC_W - 200, 170, "#cfe4f030", "#00000040", 2, r=4)]
    if hands or opened:
        a += [line([(cx, dy + 30), (cx + (0 if opened else 30), dy + 190)], BRASS_DARK, 5),
              ell(cx - 28 + (0 if opened else 30), dy + 180, 56, 56, BRASS, BRASS_DARK, 3)]
    return a


sym("level10_casedoor", [rect(0, 0, GC_W - 140, 230, "#00000000")])
sym("level10_clock", on(great_clock(False, False), 1) + on(great_clock(True, False), 2) + on(great_clock(True, True), 3),
    [R.tg("hitobj1", GC_W / 2 - 70, GC_W / 2 - 70, 140, 140) | {"frames": 1},
     child("casedoor", "level10_casedoor", 70, GC_W + 20, frames=[[1, 2]], buttonMode=True),
     child("object3", "level10_object3", GC_W / 2 + 40, GC_W + 100, frames=3, buttonMode=True)], frames=3)
sym("level10_clock_view", on(great_clock(False, False), 1) + on(great_clock(True, False), 2) + on(great_clock(True, True), 3), frames=3)


# ---------------------------------------------------------------- the safe (s5), beside the gear tray
SAFE_W, SAFE_H = 460, 520


def safe_body():
    return [rect(0, 0, SAFE_W, SAFE_H, STEEL_DARK, "#1b1e23", 5, r=14), rect(20, 20, SAFE_W - 40, SAFE_H - 40, "#4a525e", "#1b1e23", 3, r=10)]


def safe_cover():
    """The geared cover over the dials: shut until the tray's gears mesh. Its
    three arbors stand empty, waiting for gears (which ones, the card says)."""
    a = [rect(40, 40, SAFE_W - 80, 240, "#6a4a2a", "#2a1a10", 4, r=10)]
    for x in (130, 230, 330):
        a += [ell(x - 58, 102, 116, 116, "#3a2616", "#2a1a10", 3), ell(x - 10, 150, 20, 20, STEEL, STEEL_DARK, 2)]
    return a


def handle_socket(fitted):
    a = [ell(SAFE_W / 2 - 50, 330, 100, 100, "#262a31", STEEL, 4)]
    a += [rect(SAFE_W / 2 - 12, 368, 24, 24, "#0c0d10")]
    if fitted:
        a += tee_handle(SAFE_W / 2, 340, 1.6)
    return a


def safe_dials_drawn():
    a = [rect(30, 40, 400, 190, "#262a31", BRASS, 4, r=14)]
    for i, n in enumerate(DIALS):
        a += shifted(dial_state(1), 54 + 130 * i, 64) + caption(64 + 130 * i, 192, 100, n, 24)
    return a


def safe_open():
    return [rect(0, 0, SAFE_W, SAFE_H, "#121418", "#1b1e23", 5, r=14), rect(30, 300, SAFE_W - 60, 14, STEEL_DARK),
            poly([(SAFE_W, 0), (SAFE_W + 80, 40), (SAFE_W + 80, SAFE_H - 40), (SAFE_W, SAFE_H)], STEEL_DARK, "#1b1e23", 4)]


sym("level10_cover", [rect(0, 0, SAFE_W - 80, 240, "#00000000")])
sym("level10_dialface", [rect(0, 0, 400, 190, "#00000000")])
sym("level10_safe", on(safe_body() + safe_cover() + handle_socket(False), 1) + on(safe_body() + safe_dials_drawn() + handle_socket(False), 2) +
    on(safe_body() + handle_socket(True), 3) + on(safe_open(), 4),
    [child("cover", "level10_cover", 40, 40, frames=1, buttonMode=True),
     child("dials", "level10_dialface", 30, 40, frames=2, buttonMode=True),
     R.tg("hitobj3", SAFE_W / 2 - 60, 320, 120, 120) | {"frames": [[1, 2]]},
     child("level10_lock", "level10_lock", 54, 64, frames=3),
     child("object6", "level10_object6", 160, 250, frames=4, buttonMode=True)], frames=4)


# ---------------------------------------------------------------- the music box (s6): wound, its rows turned
MB_W, MB_H = 720, 500
CELL = 150
# Each row's tune is a line that never repeats itself along the strip (a
# wave that climbs, one that falls), so its thirds join in one order only.
ROW_LINES = [
    lambda x: 120 - x * 0.18 + 25 * math.sin(x / 30),
    lambda x: 30 + x * 0.2 + 20 * math.sin(x / 22),
]
ROW_COLOURS = [GOLD, "#d05a8a"]


def cylinder_piece(row, third):
    """The third `third` (0..2) of row `row`'s strip: staff lines and the row's unbroken tune line."""
    a = [rect(0, 0, CELL, CELL, "#2b2230", "#6a5a40", 2)]
    for i in range(5):
        a.append(line([(0, 25 + 25 * i), (CELL, 25 + 25 * i)], "#ffffff30", 2))
    pts = [(x - third * CELL, ROW_LINES[row](x)) for x in range(third * CELL, (third + 1) * CELL + 1, 5)]
    a.append(line(pts, ROW_COLOURS[row], 12))
    if third == 0:
        a.append(ell(-2, ROW_LINES[row](0) - 14, 28, 28, ROW_COLOURS[row]))
    if third == 2:
        y = ROW_LINES[row](3 * CELL)
        a.append(poly([(CELL - 26, y - 18), (CELL, y), (CELL - 26, y + 18)], ROW_COLOURS[row]))
    return a


# piece frames 1..3 are row 1's thirds, 4..6 row 2's
sym("level10_cylpiece", [a for f in range(1, 7) for a in on(cylinder_piece((f - 1) // 3, (f - 1) % 3), f)], frames=6)
CYL_START = [2, 3, 1, 6, 4, 5]
sym("level10_cylinder", [rect(-16, -16, 3 * CELL + 32, 2 * CELL + 32 + 10, "#1a141c", BRASS, 4, r=12)],
    [child("s%d" % i, "level10_cylpiece", CELL * ((i - 1) % 3), (CELL + 10) * ((i - 1) // 3), buttonMode=True) for i in range(1, 7)])
sym("level10_waitnote", caption(0, 0, 450, "Wind the box to turn its rows", 22))


def music_box(opened):
    a = [rect(0, 120, MB_W, MB_H - 120, WOOD, WOOD_DARK, 5, r=12), rect(20, 140, MB_W - 40, MB_H - 160, "#2a1d14", WOOD_DARK, 2, r=8)]
    if opened:
        a += [poly([(0, 120), (MB_W, 120), (MB_W - 40, -20), (40, -20)], WOOD_LIGHT, WOOD_DARK, 4),
              poly([(60, 100), (MB_W - 60, 100), (MB_W - 84, 10), (84, 10)], "#6a2a3a")]
    else:
        a += [rect(-10, 90, MB_W + 20, 40, WOOD_LIGHT, WOOD_DARK, 4, r=8)]
    # the winding arbor on the side: a square socket in a brass boss
    a += [ell(MB_W - 10, 250, 90, 90, BRASS, BRASS_DARK, 3), rect(MB_W + 23, 283, 24, 24, "#1b140c")]
    return a


def cylinder_solved(x, y):
    a = [rect(x - 16, y - 16, 3 * CELL + 32, 2 * CELL + 42, "#1a141c", BRASS, 4, r=12)]
    for f in range(1, 7):
        i = f
        a += shifted(cylinder_piece((f - 1) // 3, (f - 1) % 3), x + CELL * ((i - 1) % 3), y + (CELL + 10) * ((i - 1) // 3))
    return a


sym("level10_mblid", [rect(0, 0, MB_W + 20, 64, "#00000000")])
sym("level10_musicbox", on(music_box(False), 1) + on(music_box(False), 2) + on(music_box(True) + cylinder_solved(50, 150), 3),
    [child("level10_cylinder", "level10_cylinder", 50, 150, frames=[[1, 2]]),
     child("level10_cylinder_waiting", "level10_waitnote", 50, 36, frames=[[1, 2]], visible=False),
     child("lid", "level10_mblid", -10, 76, frames=[[1, 2]], buttonMode=True),
     R.tg("hitobj2", MB_W - 20, 235, 120, 120) | {"frames": 1},
     child("object4", "level10_object4", 260, 20, frames=3, buttonMode=True)], frames=3)


# ---------------------------------------------------------------- the vault door (s7)
VD = 480    # the round door's size


def vault_door(key_in, wound, turn):
    """The round door: a keyhole left, a small clock right with its square winding socket, and the wheel."""
    cx = cy = VD / 2
    a = [ell(-30, -30, VD + 60, VD + 60, STONE_DARK), ell(0, 0, VD, VD, STEEL, STEEL_DARK, 8), ell(30, 30, VD - 60, VD - 60, "#7d8794", STEEL_DARK, 3)]
    for i in range(12):
        ang = math.radians(i * 30)
        a.append(ell(cx + math.cos(ang) * (VD / 2 - 16) - 8, cy + math.sin(ang) * (VD / 2 - 16) - 8, 16, 16, STEEL_DARK))
    # the wheel, its spokes turned by `turn` steps
    for k in range(3):
        ang = math.radians(turn * 30 + k * 60)
        dx, dy = math.cos(ang) * 110, math.sin(ang) * 110
        a.append(line([(cx - dx, cy - dy), (cx + dx, cy + dy)], STEEL_DARK, 16))
    a += [ell(cx - 36, cy - 36, 72, 72, BRASS, BRASS_DARK, 4)]
    # the keyhole's plate, and the key once in
    a += [rect(60, 300, 120, 120, "#5d666e", "#22262b", 3, r=12)] + keyhole_art(120, 360, 1.2, BRASS)
    if key_in:
        a += key_art(108, 360, 0.9, *DOOR_KEY)[2:]
    # the door's clock, with the winding key once in
    a += [ell(300, 300, 120, 120, ENAMEL, BRASS, 5), rect(348, 372, 24, 24, "#1b140c")] + hand_shape(360, 360, 0, 44, INK, 6) + hand_shape(360, 360, 90 if wound else 0, 34, INK, 6)
    if wound:
        a += winding_key(360, 330, 0.9)
    return a


def doorway():
    return [ell(-30, -30, VD + 60, VD + 60, STONE_DARK), ell(0, 0, VD, VD, "#fff1c8"), ell(60, 60, VD - 120, VD - 120, "#fffae8"),
            poly([(VD * 0.2, VD * 0.95), (VD * 0.8, VD * 0.95), (VD * 1.05, VD * 1.2), (-VD * 0.05, VD * 1.2)], "#fff1c860")]


def swung(k):
    """The door swinging open, k = 1..3."""
    w = VD * (1 - 0.28 * k)
    return doorway() + [ell(VD - w, 0, w, VD, STEEL, STEEL_DARK, 8)]


sym("level10_wheel", [rect(0, 0, 160, 160, "#00000000")])
door_frames = (on(vault_door(False, False, 0), 1) + on(vault_door(True, False, 0), 2) + on(vault_door(False, True, 0), 3) +
               on(vault_door(True, True, 2), 4) + on(swung(1), 5) + on(swung(2), 6) + on(doorway(), 7))
sym("level10_door", door_frames,
    [child("wheel", "level10_wheel", VD / 2 - 80, VD / 2 - 120, frames=[[1, 3]], buttonMode=True),
     R.tg("hitobj4", 50, 290, 140, 140) | {"frames": [1, 3]},
     R.tg("hitobj5", 290, 290, 140, 140) | {"frames": [1, 2]}], frames=7)


# ---------------------------------------------------------------- the panels: the notebook and the parts card
def notebook_page():
    """The notebook open: the safe's three dials, each with the coloured hand that sets it."""
    a = [rect(-370, -220, 650, 440, PAPER, "#8a7c60", 3, r=8), line([(-50, -216), (-50, 216)], "#b8a880", 3)]
    a += [text(-370, -206, 320, "The vault safe", 24, INK, bold=True)]
    # each row: a coloured hand pointing into the dial it sets (the hand's
    # hour is read off the shelf clock, not off this page)
    for i, (n, col) in enumerate(zip(DIALS, DIAL_HANDS)):
        y = -160 + 124 * i
        a += hand_shape(-345, y + 55, 90, 120, HAND_COLOURS[col], 14) + [ell(-353, y + 47, 16, 16, INK)]
        a += [ell(-200, y, 110, 110, ENAMEL, INK, 3), text(-200, y + 32, 110, n, 40, INK, bold=True)]
    a += [text(-50, -206, 320, "Hands for the great clock", 22, INK, bold=True)]
    a += [rect(-10, -150, 250, 140, "#e8dcbc", "#8a7c60", 2, r=6)]
    for i in range(5):
        a.append(line([(-20, 40 + 30 * i), (250, 40 + 30 * i)], "#a89a78", 2))
    return a


def parts_card():
    a = [rect(-370, -220, 650, 440, PAPER, "#8a7c60", 3, r=8), text(-370, -200, 650, "Parts: the vault's gear train", 26, INK, bold=True)]
    for i, g in enumerate((1, 2, 3)):
        teeth, hole = GEARS[g]
        a += gear(-230 + 190 * i, 10, 80, teeth, hole, "#f3ead400", INK, 4)
    a += [line([(-320, 130), (220, 130)], "#a89a78", 2), line([(-320, 160), (220, 160)], "#a89a78", 2)]
    return a


sym("level10_notebook", notebook_page(), [child("hand1", "level10_hand1", 20, -80, buttonMode=True)])
R.panel(1, [child("notebook", "level10_notebook", 0, 0)])
sym("level10_card", parts_card())
R.panel(2, [child("card", "level10_card", 0, 0)])


# ---------------------------------------------------------------- the pages and close-ups
def workshop_closeup(horizon=560):
    return closeup_backdrop(WALL, FLOOR, RAIL, FLOOR_LINE, horizon, width=1150, line_inset=1.5)


def vault_closeup(horizon=600):
    a = [rect(0, 0, 1150, 720, STONE)]
    for j, y in enumerate(range(0, 720, 60)):
        a.append(line([(0, y), (1150, y)], STONE_LINE, 3))
        for x in range((j % 2) * 60, 1150, 120):
            a.append(line([(x, y), (x, y + 60)], STONE_LINE, 3))
    a += [rect(0, horizon, 1150, 720 - horizon, STONE_DARK), rect(0, horizon, 1150, 10, "#23262e"),
          rect(0, 0, 1150, 40, "#00000030"), rect(0, 680, 1150, 40, "#00000030")]
    return a


def vault_window(x, y, s=1.0):
    """The vault's window: the shield of the clockmakers' guild, glazed in four colours."""
    a = [rect(x - 24 * s, y - 24 * s, 348 * s, 400 * s, "#2a2018", r=20 * s)]
    a += plate_painted(x, y, s)
    a += [line([(x + 150 * s, y - 18 * s), (x + 150 * s, y + 340 * s)], "#1a1410", 6 * s)]
    return a


def workshop_page():
    a = wall_and_floor(470, WALL, FLOOR, FLOOR_LINE, RAIL, stripe=None, dado=DADO, dado_h=120, dado_rail=RAIL)
    a += [rect(0, 0, 1150, 20, "#4a3326")]
    # the way to the vault: a low stone arch, iron door ajar
    a += [rect(24, 110, 150, 360, STONE_DARK, r=8), rect(38, 124, 122, 346, "#15171c"), poly([(38, 124), (100, 140), (100, 450), (38, 470)], STEEL_DARK)]
    a += bench_art(200, 360, 280) + shifted(notebook_art(0, 0, 0.8), 360, 290)
    # the shelf clock on its bracket, its face a blur of hours from here
    a += [rect(480, 330, 220, 16, WOOD_DARK), rect(500, 150, 180, 180, WOOD_LIGHT, WOOD_DARK, 4, r=8),
          ell(519, 169, 142, 142, "#2a2018"), ell(525, 175, 130, 130, ENAMEL, BRASS, 3)]
    for h in range(12):
        ang = math.radians(h * 30)
        a.append(ell(590 + math.sin(ang) * 50 - 5, 240 - math.cos(ang) * 50 - 5, 10, 10, INK))
    # the paint table, the enamel plate on it and three pots of colour
    a += [rect(720, 420, 250, 24, WOOD_LIGHT, WOOD_DARK, 3), rect(734, 444, 24, 120, WOOD, WOOD_DARK, 2), rect(934, 444, 24, 120, WOOD, WOOD_DARK, 2)]
    a += [rect(760, 330, 140, 90, "#3a2a20", BRASS, 3, r=8)]
    for k, col in SWATCH.items():
        a += [ell(760 + 46 * (k - 1), 400, 40, 16, col)]
    return a


def vault_page():
    a = vault_closeup(560)
    a += vault_window(440, 70, 0.6)
    # the safe and its gear tray on the left, the music box on its stand, the round door
    a += [rect(70, 250, 230, 260, STEEL_DARK, "#1b1e23", 4, r=10), rect(84, 264, 202, 232, "#4a525e", r=8),
          ell(160, 400, 50, 50, "#262a31", STEEL, 3), rect(306, 400, 68, 110, WOOD, WOOD_DARK, 3, r=6)]
    a += [ell(318, 418, 44, 44, "#2a1d12", BRASS_DARK, 3), ell(322, 464, 36, 36, "#2a1d12", BRASS_DARK, 3)]
    a += [rect(390, 420, 300, 30, STONE_DARK), rect(430, 450, 40, 110, STONE_DARK), rect(610, 450, 40, 110, STONE_DARK)]
    a += [rect(410, 320, 260, 100, WOOD, WOOD_DARK, 3, r=8), rect(400, 310, 280, 20, WOOD_LIGHT, WOOD_DARK, 2, r=6)]
    a += [ell(720, 170, 260, 260, STONE_DARK), ell(734, 184, 232, 232, STEEL, STEEL_DARK, 6), ell(820, 270, 60, 60, BRASS, BRASS_DARK, 3)]
    return a


def page_arrow(name, label, x, y, words, pointing):
    """A page turn: a big arrow with a caption, at least 60 x 60."""
    w, h = 130, 150
    pts = [(20, 40), (80, 40), (80, 14), (118, 64), (80, 114), (80, 88), (20, 88)]
    if pointing == "left":
        pts = [(w - px, py) for px, py in pts]
    art = [rect(0, 0, w, h, "#00000070", "#fff6d8c0", 3, r=14), poly(pts, "#fff6d8")] + caption(5, 116, w - 10, words, 20)
    return child(name, S.sym("level10_arrow_%s" % name, art), x, y, buttonMode=True)


R.scene("bg1", workshop_page(),
        prop("clockview", "level10_clock_view", 985, 72, 0.38),
        R.hs("hit1", "bg1", 196, 270, 290, 230, "Workbench", "middle"),
        R.hs("hit2", "bg1", 490, 120, 200, 230, "Shelf clock"),
        R.hs("hit3", "bg1", 716, 310, 255, 150, "Paint table"),
        R.hs("hit4", "bg1", 975, 40, 164, 410, "Great clock"),
        page_arrow("tovault", "bg1", 30, 470, "Vault", "left"))
R.scene("pg2", vault_page(),
        R.hs("vault1", "pg2", 50, 230, 330, 300, "The safe"),
        R.hs("vault2", "pg2", 396, 296, 290, 140, "Music box"),
        R.hs("vault3", "pg2", 716, 150, 270, 300, "Vault door"),
        page_arrow("toworkshop", "pg2", 1005, 470, "Workshop", "right"))
R.scene("s1", workshop_closeup(600) + bench_art(150, 360, 850),
        prop("bench", "level10_bench", 150, 360))
R.scene("s2", workshop_closeup(640) + [rect(300, 620, 560, 24, WOOD_DARK)],
        prop("shelfclock", "level10_shelfclock", 395, 90))
R.scene("s3", workshop_closeup(640),
        prop("painttable", "level10_painttable", 200, 30))
R.scene("s4", workshop_closeup(680),
        prop("clock", "level10_clock", 385, 70))
R.scene("s5", vault_closeup(620),
        prop("traybox", "level10_traybox", 70, 210),
        prop("safe", "level10_safe", 560, 100))
R.scene("s6", vault_closeup(640) + [rect(160, 560, 840, 40, STONE_DARK)],
        prop("musicbox", "level10_musicbox", 190, 130))
R.scene("s7", vault_closeup(650) + vault_window(60, 120, 0.4),
        prop("door", "level10_door", 420, 100))
S["level10_clock_view"]["art"] = [a for a in S["level10_clock_view"]["art"] if a["type"] != "text"]
room = R.finish()
# The pages have no back button: their arrows lead from one to the other.
for c in S[room]["children"]:
    if c.get("name") == "backbtn":
        c["frames"] = [[2, 5], [7, 9]]

# Every word in the room is readable on a phone: 18 stage units or more.
for name, symbol in S.items():
    for shape_ in symbol.get("art", []) + [c["shape"] for c in symbol.get("children", []) if "shape" in c]:
        assert shape_["type"] != "text" or shape_["size"] >= 18, (name, shape_["text"])

write(os.path.join(OUT, "art.json"), "Level 10: the clockmaker's vault. Made by tools/level10_art.py; edit that and run it again.", rounded(S))


# ================================================================ the room's tables
def press_say(frame, path, line_, when="never"):
    """A part that is not ready yet: a press answers with a shake and a line."""
    return {"do": "press", "frame": frame, "path": path, "when": when, "then": [{"refuse": True}], "say": line_}


def restore(scene, *rows):
    return {"scenes": [scene], "frames": [{"when": w, "path": p, "frame": f} for w, p, f in rows]}


ROOM = {
    "comment": "Level 10, the clockmaker's vault: the workshop's shelf clock, paint table and notebook give the great clock its three hands; "
               "it strikes and gives up its winding key, which plays the vault's music box; the box's parts card picks the gears that free the safe, "
               "whose dials the shelf clock and the notebook set together; the safe's key and the wound clock open the vault door, and the game ends.",
    "format": "escape-level-module",
    "version": 1,
    "level": 10,
    "room": {
        "items": 6,
        "form": "hub",
        "zoomarr": ["", "s1", "s2", "s3", "s4"],
        "scenes": [
            {"label": "bg1", "hotspots": [{"name": "tovault", "target": "pg2"}]},
            {"label": "pg2", "hotspots": [{"name": "vault1", "target": "s5"}, {"name": "vault2", "target": "s6"},
                                          {"name": "vault3", "target": "s7"}, {"name": "toworkshop", "target": "bg1"}]},
            {"label": "s1", "parent": "bg1"},
            {"label": "s2", "parent": "bg1"},
            {"label": "s3", "parent": "bg1"},
            {"label": "s4", "parent": "bg1"},
            {"label": "s5", "parent": "pg2"},
            {"label": "s6", "parent": "pg2"},
            {"label": "s7", "parent": "pg2"},
        ],
        "restores": [
            restore("bg1", ("use1", "clockview", 2), ("caseopen", "clockview", 3)),
            restore("s2", ("faceset", "shelfclock", 2)),
            restore("s3", ("enamelset", "painttable", 2)),
            restore("s4", ("use1", "clock", 2), ("caseopen", "clock", 3)),
            restore("s5", ("gearsset", "traybox", 2), ("gearsset", "safe", 2), ("use3", "safe", 3), ("safeopen", "safe", 4)),
            restore("s6", ("use2", "musicbox", 2), ("tuneset", "musicbox", 3)),
            restore("s7", ("use4 & !use5", "door", 2), ("use5 & !use4", "door", 3)),
        ],
        "uses": [
            {"item": 2, "targets": [1], "when": "allhands", "frames": [{"path": "clock", "frame": 2}]},
            {"item": 3, "targets": [2], "consume": False, "frames": [{"path": "musicbox", "frame": 2}]},
            {"item": 5, "targets": [3], "when": "gearsset", "frames": [{"path": "safe", "frame": 3}]},
            # The vault door takes its key and its wound clock in either order;
            # the second opens it, behind the blocker (no way back mid-swing).
            {"item": 6, "targets": [4], "when": "!use5", "advert": False, "frames": [{"path": "door", "frame": 2}]},
            {"item": 6, "targets": [4], "when": "use5", "advert": False, "block": True, "frames": [{"path": "door", "frame": 4}]},
            {"item": 3, "targets": [5], "when": "!use4", "consume": False, "advert": False, "frames": [{"path": "door", "frame": 3}]},
            {"item": 3, "targets": [5], "when": "use4", "consume": False, "advert": False, "block": True,
             "frames": [{"path": "door", "frame": 4}]},
        ],
        "panels": [
            {"item": 1, "panel": 1, "frames": [{"when": "h1", "path": "", "frame": 2}]},
            {"item": 4, "panel": 2},
        ],
        "counted": [{"handler": 1, "item": 2, "counter": "hands", "text": "cnt_txt", "completeAt": 3, "completeFlag": "allhands",
                     "pieceFlag": "h", "prefixLength": 4, "iconFrames": True}],
        "says": [
            {"scenes": ["s4"], "path": "clock.hitobj1", "when": "!use1", "line": "The face has lost its three hands"},
            {"scenes": ["s6"], "path": "musicbox.hitobj2", "when": "!use2", "line": "The box winds with a clock's winding key"},
            {"scenes": ["s5"], "path": "safe.hitobj3", "when": "!gearsset", "line": "The handle turns once the gears free the cover"},
            {"scenes": ["s5"], "path": "safe.hitobj3", "when": "gearsset & !use3", "line": "The safe's handle is missing"},
            {"scenes": ["s7"], "path": "door.hitobj4", "when": "!use4", "line": "The vault door's key goes here"},
            {"scenes": ["s7"], "path": "door.hitobj5", "when": "!use5", "line": "The door's clock winds with a winding key"},
        ],
        "slide": "vertical",
    },
    "props": {
        "level10_bench": [{"do": "holder"}, press_say(1, "tools", "The clockmaker's loupe and tweezers: nothing to take")],
        "level10_notebook": [{"do": "pieces", "frame": 1, "prefix": "hand", "from": 1, "to": 1, "handler": 1}],
        "level10_shelfclock": [press_say(1, "drawer", "The drawer opens once the face is whole"),
                               {"do": "pieces", "frame": 2, "prefix": "hand", "from": 2, "to": 2, "handler": 1}],
        "level10_painttable": [press_say(1, "lid", "The lid opens once the plate is enamelled"),
                               {"do": "pieces", "frame": 2, "prefix": "hand", "from": 3, "to": 3, "handler": 1},
                               {"do": "pickable", "frame": 2, "path": "object5"}],
        "level10_clock": [
            {"do": "useTarget", "frame": 1, "path": "hitobj1"},
            press_say(1, "casedoor", "The case stays shut while the clock is stopped"),
            press_say(2, "casedoor", "Listen: the clock is striking"),
            # Wound, the clock strikes three and its case springs open: on the
            # room's clock, so a player who walks away still finds it open.
            {"do": "on", "frame": 2, "then": [{"if": "!chimed", "then": [
                {"set": "chimed"}, {"sound": "bell1"},
                {"after": 700, "then": [{"sound": "bell2"}]},
                {"after": 1400, "then": [{"sound": "bell3"}]},
                {"after": 2100, "then": [{"set": "caseopen"}, {"sound": "open"}, {"room": "clock", "frame": 3}, {"room": "clockview", "frame": 3}]}]}]},
            {"do": "pickable", "frame": 3, "path": "object3"},
        ],
        "level10_musicbox": [
            {"do": "useTarget", "frame": 1, "path": "hitobj2"},
            press_say(1, "lid", "The lid opens when the box plays its tune"),
            press_say(2, "lid", "The lid opens when the box plays its tune"),
            # Wound once: the spring's click and a word, as the rows come alive.
            {"do": "on", "frame": 2, "then": [{"if": "!woundsaid", "then": [
                {"set": "woundsaid"}, {"sound": "click"}, {"say": "Wound: now its rows turn", "quiet": True}]}]},
            {"do": "on", "frame": 3, "then": [{"tones": [{"hz": 523, "ms": 180}, {"hz": 659, "ms": 180}, {"hz": 784, "ms": 180},
                                                          {"hz": 1047, "ms": 360}], "gap": 40}]},
            {"do": "pickable", "frame": 3, "path": "object4"},
        ],
        "level10_traybox": [{"do": "on", "frame": 2, "then": [{"if": "!use3", "then": [{"room": "safe", "frame": 2}]}]}],
        "level10_safe": [
            press_say(1, "cover", "The cover is geared shut: see the tray"),
            press_say(2, "dials", "The dials turn once the handle is in"),
            {"do": "useTarget", "frame": 1, "path": "hitobj3"},
            {"do": "useTarget", "frame": 2, "path": "hitobj3"},
            {"do": "pickable", "frame": 4, "path": "object6"},
        ],
        "level10_door": [
            {"do": "useTarget", "frame": 1, "path": "hitobj4"},
            {"do": "useTarget", "frame": 3, "path": "hitobj4"},
            {"do": "useTarget", "frame": 1, "path": "hitobj5"},
            {"do": "useTarget", "frame": 2, "path": "hitobj5"},
            press_say(1, "wheel", "The door wants its key and its clock wound"),
            press_say(2, "wheel", "The door wants its key and its clock wound"),
            press_say(3, "wheel", "The door wants its key and its clock wound"),
            {"do": "stepEvery", "ms": 400, "from": 4, "to": 6},
            {"do": "exitOn", "frame": 7},
        ],
    },
    "puzzles": [
        {"family": "tileSwap", "name": "level10_face", "tiles": 4, "target": FACE_TARGET,
         "outcome": {"solvedFlag": "faceset", "next": {"clip": "shelfclock", "frame": 2}}},
        {"family": "colouring", "name": "level10_enamel", "swatches": 3, "regions": 4, "target": PLATE_TARGET,
         "outcome": {"solvedFlag": "enamelset", "next": {"clip": "painttable", "frame": 2}}},
        {"family": "rotateThree", "name": "level10_cylinder", "pieces": 6, "start": CYL_START, "target": [1, 2, 3, 4, 5, 6],
         "needs": ["use2"], "showsWaiting": True, "outcome": {"solvedFlag": "tuneset", "next": {"clip": "musicbox", "frame": 3}}},
        {"family": "pickPieces", "name": "level10_tray", "holder": "puz", "families": [{"prefix": "g", "pieces": 6, "right": 3}],
         "missLine": "Not that gear: the tray lets them all drop",
         "outcome": {"solvedFlag": "gearsset", "next": {"clip": "traybox", "frame": 2}}},
        {"family": "dialLock", "name": "level10_lock", "dials": 3, "states": 12, "target": LOCK_TARGET,
         "outcome": {"solvedFlag": "safeopen", "next": {"clip": "safe", "frame": 4}}},
    ],
}
with open(os.path.join(OUT, "room.json"), "w") as f:
    json.dump(ROOM, f, indent=1)
    f.write("\n")
print("wrote", os.path.normpath(os.path.join(OUT, "room.json")))
