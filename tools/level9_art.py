#!/usr/bin/env python3
"""Draws level 9 (the star tower on Varnholt hill, an observatory under its dome) and writes
modules/level9/art.json and modules/level9/room.json.

This script is the source of the level: edit it and run it again
(python3 tools/level9_art.py). Everything is drawn from plain shapes over the
shape kit (artkit.py); symbol names start with level9_, instance names are the
ones the room's tables drive. The room's tables are written here too, because
the timing game's windows and the puzzles' targets come from the same numbers
the pictures are drawn from.

What the player reads off the pictures:
- the star chart's six tiles must show the chart drawn in the notebook;
- the telescope is raised to the angle sketched in the notebook, on the arc's
  marks (60);
- the orrery's two arms carry their planets in the almanac's order, the sun
  at the left;
- the plate cabinet's three dials: the almanac gives each star colour its
  number, the telescope's eyepiece shows the three stars left to right (the
  two findings combined);
- the camera's finder: a star is caught by its button while it sits in its
  ring;
- the catalogue board's cards: the ones the developed plate shows.
"""
import json
import math
import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from artkit import (RoomArt, Symbols, badge, caption, card_art, child, closeup_backdrop, count_text, door_art,  # noqa: E402
                    doorway_art, ell, item_tile, key_art, keyhole_art, line, numbered_states, on, poly,
                    prop, rect, rounded, shifted, star, text, wall_and_floor, write)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "..", "modules", "level9")

S = Symbols()
sym = S.sym
LABELS = {"bg1": 1, "s1": 2, "s2": 3, "s3": 4, "s4": 5, "s5": 6, "s6": 7, "s7": 8, "s8": 9}
R = RoomArt(S, "level9", LABELS)

# ---------------------------------------------------------------- palette
NIGHT = "#14203a"       # the dome's inside, painted night blue
NIGHT_DARK = "#0b1326"
RIB = "#2c3b5c"
PANEL = "#5b3a24"       # the wainscot below the dome
PANEL_DARK = "#3a2414"
FLOOR = "#4a4f5c"
FLOOR_LINE = "#3a3e48"
WOOD = "#7a5230"
WOOD_DARK = "#4a2f1b"
WOOD_LIGHT = "#a0703f"
BRASS = "#d6a93c"
BRASS_DARK = "#8a6518"
BRASS_LIGHT = "#f0d27a"
IRON = "#3a3f48"
IRON_LIGHT = "#737b88"
PAPER = "#efe6cc"
INK = "#2a2230"
SKY = "#0a1020"
STARLIGHT = "#fff6d8"
RED, BLUE, YELLOW = "#e0523c", "#5aa0ff", "#f5d04a"
GREEN = "#4ab86a"

# ---------------------------------------------------------------- clipping (a picture cut into tiles)


def clip_poly(pts, x0, y0, x1, y1):
    """The polygon cut to the box (Sutherland-Hodgman)."""
    def cut(points, inside, meet):
        out = []
        for i, p in enumerate(points):
            q = points[i - 1]
            if inside(p):
                if not inside(q):
                    out.append(meet(q, p))
                out.append(p)
            elif inside(q):
                out.append(meet(q, p))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    for inside, meet in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                         (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        pts = cut(pts, inside, meet)
        if not pts:
            return []
    return pts


def clip_segment(a, b, x0, y0, x1, y1):
    """The part of the segment a-b inside the box, or None (Liang-Barsky)."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, a[0] - x0), (dx, x1 - a[0]), (-dy, a[1] - y0), (dy, y1 - a[1])):
        if p == 0:
            if q < 0:
                return None
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
    if t0 >= t1:
        return None
    return (a[0] + t0 * dx, a[1] + t0 * dy), (a[0] + t1 * dx, a[1] + t1 * dy)


# ---------------------------------------------------------------- the star chart (6 tiles, 3 x 2)
TILE = 150
CHART_W, CHART_H = 3 * TILE, 2 * TILE
# The chart: the milky way across it, the Swan's cross of stars, the Lyre, a
# crescent moon and the compass star; each star lies inside one tile.
BAND = [(0, 230), (120, 150), (300, 60), (450, 20), (450, 110), (300, 150), (140, 240), (0, 300)]
SWAN = [(70, 60), (190, 120), (300, 180), (400, 250)]
SWAN_WINGS = [(240, 40), (190, 120), (110, 215)]
LYRE = [(365, 50), (410, 75), (390, 120), (345, 105)]
STARS = SWAN + SWAN_WINGS[::2] + LYRE + [(40, 150), (260, 270), (170, 30), (430, 170)]


def chart_picture(x0, y0, x1, y1, dx=0, dy=0, s=1.0):
    """The part of the chart inside the box (x0, y0)-(x1, y1), moved by (dx, dy) and scaled by s."""
    def pl(p):
        return (dx + (p[0] - x0) * s, dy + (p[1] - y0) * s)

    a = [rect(dx, dy, (x1 - x0) * s, (y1 - y0) * s, SKY)]
    band = clip_poly(BAND, x0, y0, x1, y1)
    if len(band) >= 3:
        a.append(poly([pl(p) for p in band], "#2e3c66"))
    for path in (SWAN, SWAN_WINGS, LYRE + LYRE[:1]):
        for i in range(len(path) - 1):
            seg = clip_segment(path[i], path[i + 1], x0, y0, x1, y1)
            if seg:
                a.append(line([pl(seg[0]), pl(seg[1])], "#8fb0e8", max(2, 3 * s)))
    # the crescent moon in the top-left tile, the compass star bottom-right
    if x0 <= 30 <= x1 and y0 <= 30 <= y1:
        a += [ell(*pl((16, 14)), 52 * s, 52 * s, "#f2e6b0"), ell(*pl((32, 8)), 50 * s, 50 * s, SKY)]
    if x0 <= 400 <= x1 and y0 <= 280 <= y1:
        a.append(poly([pl(p) for p in star(380, 272, 22, 8, 4)], BRASS_LIGHT))
    for p in STARS:
        if x0 + 8 <= p[0] <= x1 - 8 and y0 + 8 <= p[1] <= y1 - 8:
            r = 9 if p in SWAN or p in LYRE[:1] else 6
            a.append(poly([pl(q) for q in star(p[0], p[1], r, r * 0.45, 5)], STARLIGHT))
    return a


def chart_tile(q, s=1.0):
    """Tile q (1..6, rows of three) of the chart, from (0, 0)."""
    cx, cy = TILE * ((q - 1) % 3), TILE * ((q - 1) // 3)
    return chart_picture(cx, cy, cx + TILE, cy + TILE, s=s) + [rect(0, 0, TILE * s, TILE * s, "#00000000", "#4a5a80", 2)]


def whole_chart(x, y, s):
    return chart_picture(0, 0, CHART_W, CHART_H, x, y, s)


# Frame f of a tile shows the chart's piece PIECE_OF_FRAME[f]; the target puts piece q at place q.
PIECE_OF_FRAME = {1: 5, 2: 3, 3: 1, 4: 6, 5: 2, 6: 4}
CHART_TARGET = [f for q in range(1, 7) for f, p in PIECE_OF_FRAME.items() if p == q]
sym("level9_tile", [a for f, q in PIECE_OF_FRAME.items() for a in on(chart_tile(q), f)], frames=6)
sym("level9_chart", None, [child("s%d" % i, "level9_tile", TILE * ((i - 1) % 3), TILE * ((i - 1) // 3), buttonMode=True)
                           for i in range(1, 7)])

# ---------------------------------------------------------------- the weights (the counted item) and the icons


def weight_art(cx, cy, s, col=IRON_LIGHT):
    """A clock drive's weight: a ringed iron cylinder with its hook."""
    return [rect(cx - 6 * s, cy - 46 * s, 12 * s, 20 * s, "#00000000", BRASS, 4 * s, r=6 * s),
            rect(cx - 22 * s, cy - 30 * s, 44 * s, 70 * s, col, "#1e2228", 3 * s, r=8 * s),
            rect(cx - 22 * s, cy - 12 * s, 44 * s, 8 * s, BRASS, BRASS_DARK, 1),
            rect(cx - 14 * s, cy - 24 * s, 8 * s, 56 * s, "#ffffff30", r=3 * s)]


def notebook_art(x, y, s, with_weight=False):
    a = [rect(x, y, 78 * s, 96 * s, "#3a2a5a", "#1c1430", 3 * s, r=6 * s), rect(x + 8 * s, y, 6 * s, 96 * s, "#241a3a"),
         poly(star(x + 46 * s, y + 40 * s, 22 * s, 9 * s, 5), BRASS_LIGHT)]
    if with_weight:
        a += weight_art(x + 74 * s, y + 70 * s, 0.5 * s)
    return a


def almanac_art(x, y, s):
    return [rect(x, y, 90 * s, 74 * s, "#2f5a52", "#14302a", 3 * s, r=5 * s), rect(x + 6 * s, y + 6 * s, 78 * s, 62 * s, "#00000000", BRASS, 2),
            ell(x + 16 * s, y + 24 * s, 26 * s, 26 * s, "#f5b03a"), ell(x + 50 * s, y + 30 * s, 12 * s, 12 * s, BLUE),
            ell(x + 66 * s, y + 32 * s, 10 * s, 10 * s, RED)]


def crank_art(x, y, s):
    return [rect(x, y, 80 * s, 14 * s, IRON_LIGHT, "#1e2228", 2, r=6 * s), rect(x + 66 * s, y - 36 * s, 14 * s, 50 * s, IRON_LIGHT, "#1e2228", 2, r=6 * s),
            rect(x + 60 * s, y - 56 * s, 26 * s, 26 * s, WOOD_LIGHT, WOOD_DARK, 2, r=10 * s),
            rect(x - 10 * s, y - 6 * s, 22 * s, 26 * s, BRASS, BRASS_DARK, 2, r=3 * s)]


def plate_art(x, y, s, exposed=False):
    a = [rect(x, y, 96 * s, 72 * s, "#b8bec8", "#15181c", 3 * s, r=4 * s), rect(x + 8 * s, y + 8 * s, 80 * s, 56 * s, "#5a7aa8" if not exposed else SKY)]
    a += [rect(x + 8 * s, y + 8 * s, 80 * s, 10 * s, "#ffffff20")]
    return a


sym("level9_obj1", item_tile() + weight_art(40, 56, 0.9) + weight_art(66, 60, 0.7), [count_text()])
sym("level9_obj2", item_tile() + on(notebook_art(14, 6, 0.9, True), 1) + on(notebook_art(14, 6, 0.9, False), 2) + badge(62, 60, 36), frames=2)
sym("level9_obj3", item_tile() + almanac_art(8, 16, 0.95) + badge(62, 60, 36))
sym("level9_obj4", item_tile() + crank_art(18, 72, 0.9))
sym("level9_obj5", item_tile() + plate_art(6, 18, 0.95))
sym("level9_obj6", item_tile() + key_art(26, 52, 1.0, BRASS, BRASS_DARK))
R.inventory(6)

sym("level9_object2", [rect(-12, -12, 130, 150, "#00000000")] + notebook_art(0, 0, 1.3))
sym("level9_object3", [rect(-10, -10, 150, 130, "#00000000")] + almanac_art(0, 0, 1.4))
sym("level9_object4", [rect(-20, -60, 150, 110, "#00000000")] + crank_art(0, 30, 1.2))
sym("level9_object5", [rect(-10, -10, 160, 130, "#00000000")] + plate_art(0, 0, 1.45))
sym("level9_object6", [rect(-20, -40, 140, 80, "#00000000")] + key_art(10, 0, 1.4, BRASS, BRASS_DARK))
for n in range(1, 4):
    art = [rect(-40, -60, 80, 120, "#00000000")] + weight_art(0, 6, 1.1)
    if n == 1:
        # Tucked into the notebook: taped to the page, with a word, so it reads as a thing to take
        # rather than a drawing; the tape and the word go with it.
        art = [rect(-70, -64, 140, 150, "#00000000"), rect(-44, -20, 88, 18, "#e8dcb0c0", "#b8a880", 1, r=3)] + \
            weight_art(0, 6, 1.1) + [text(-70, 64, 140, "a spare weight", 18, INK, bold=True)]
    sym("level9_weight%d" % n, art)

# ---------------------------------------------------------------- the desk and its drawer (s1)


def drawer_art():
    closed = [rect(0, 0, 400, 150, WOOD_LIGHT, WOOD_DARK, 4, r=6), rect(20, 20, 360, 110, "#00000000", "#00000040", 2, r=4)]
    opened = [rect(-30, 30, 460, 60, "#2a1a10"), poly([(-30, 90), (430, 90), (460, 210), (-60, 210)], WOOD_LIGHT, WOOD_DARK, 4),
              poly([(-20, 90), (420, 90), (440, 190), (-40, 190)], "#3a2616"), rect(-60, 210, 520, 50, WOOD, WOOD_DARK, 4)]
    return on(closed, 1) + on(opened, 2)


sym("level9_handle", [rect(0, 0, 150, 70, "#00000000"), rect(10, 20, 130, 30, BRASS, BRASS_DARK, 3, r=12)])
sym("level9_drawer", drawer_art(), [child("handle", "level9_handle", 125, 40, frames=1, buttonMode=True),
                                    child("object2", "level9_object2", 150, 58, frames=2, buttonMode=True)], frames=2)


def desk_art(x, y, w):
    return [rect(x, y, w, 30, WOOD_LIGHT, WOOD_DARK, 3), rect(x + 20, y + 30, w - 40, 300, WOOD, WOOD_DARK, 3)]


def lamp_art(x, y, s):
    return [ell(x - 30 * s, y + 90 * s, 120 * s, 40 * s, "#fff3c028"), poly([(x, y + 120 * s), (x + 60 * s, y + 120 * s), (x + 44 * s, y + 100 * s), (x + 16 * s, y + 100 * s)], BRASS, BRASS_DARK, 2),
            rect(x + 26 * s, y + 30 * s, 8 * s, 72 * s, BRASS_DARK), poly([(x - 20 * s, y + 40 * s), (x + 80 * s, y + 40 * s), (x + 56 * s, y), (x + 4 * s, y)], "#3a7a4a", "#1a3a22", 2),
            ell(x + 4 * s, y + 30 * s, 52 * s, 14 * s, "#fff3c0a0")]


def globe_art(x, y, s):
    return [rect(x + 40 * s, y + 150 * s, 40 * s, 20 * s, WOOD_DARK), ell(x, y, 120 * s, 120 * s, "#22304e", BRASS, 4 * s),
            poly(star(x + 40 * s, y + 44 * s, 10 * s, 4 * s, 5), STARLIGHT), poly(star(x + 80 * s, y + 70 * s, 8 * s, 3 * s, 5), STARLIGHT),
            line([(x + 60 * s, y - 10 * s), (x + 60 * s, y + 150 * s)], BRASS, 4 * s)]


# ---------------------------------------------------------------- the chart on the wall and its niche (s2)


def chart_frame():
    return [rect(-30, -80, CHART_W + 60, CHART_H + 110, WOOD, WOOD_DARK, 5, r=10), rect(-10, -66, CHART_W + 20, 48, "#1c232b", r=6),
            text(-10, -56, CHART_W + 20, "THE NORTHERN SKY", 26, STARLIGHT, bold=True), rect(0, 0, CHART_W, CHART_H, SKY, "#000000", 3)]


def niche(opened):
    a = [rect(60, CHART_H + 60, 330, 190, PANEL_DARK, "#20140a", 4, r=8)]
    if opened:
        a += [rect(74, CHART_H + 74, 302, 162, "#140c06"), poly([(60, CHART_H + 60), (390, CHART_H + 60), (420, CHART_H + 30), (30, CHART_H + 30)], PANEL, "#20140a", 3)]
    else:
        a += keyhole_art(225, CHART_H + 160, 0.9, BRASS) + [rect(90, CHART_H + 80, 270, 40, "#00000030", r=6),
                                                          text(90, CHART_H + 86, 270, "SET THE SKY", 22, STARLIGHT, bold=True)]
    return a


sym("level9_niche_door", [rect(0, 0, 330, 190, "#00000000")])
chart_solved = chart_frame() + whole_chart(0, 0, 1.0) + [rect(0, 0, CHART_W, CHART_H, "#00000000", GREEN, 5)] + niche(True)
sym("level9_chartwall", on(chart_frame() + niche(False), 1) + on(chart_solved, 2),
    [child("level9_chart", "level9_chart", 0, 0, frames=1),
     child("nichedoor", "level9_niche_door", 60, CHART_H + 60, frames=1, buttonMode=True),
     child("weight2", "level9_weight2", 150, CHART_H + 160, frames=2, buttonMode=True),
     child("object3", "level9_object3", 230, CHART_H + 100, frames=2, buttonMode=True)], frames=2)
sym("level9_chartwall_view", on(chart_frame() + [a for i in range(1, 7) for a in shifted(chart_tile(PIECE_OF_FRAME[i]), TILE * ((i - 1) % 3), TILE * ((i - 1) // 3))] + niche(False), 1) +
    on(chart_solved, 2), frames=2)

# ---------------------------------------------------------------- the telescope under the dome shutter (s3)
PIVOT = (470, 420)      # where the tube turns, in the telescope's coordinates
ARC_R = 250
AIM = 60                # degrees above the horizon the notebook sketches
TUBE_REST = 15


def rot(pts, deg, about=(0, 0)):
    """The points turned by deg (screen degrees: negative turns upwards) about a point."""
    a = math.radians(deg)
    c, s_ = math.cos(a), math.sin(a)
    return [(about[0] + p[0] * c - p[1] * s_, about[1] + p[0] * s_ + p[1] * c) for p in pts]


def tube_shapes(deg=0.0, about=(0, 0)):
    """The telescope's tube, pointing along +x from its pivot, turned by deg."""
    body = [(-110, -30), (360, -38), (360, 38), (-110, 30)]
    dew = [(300, -46), (400, -46), (400, 46), (300, 46)]
    eye = [(-150, -12), (-110, -12), (-110, 12), (-150, 12)]
    bands = [[(x, -36), (x + 14, -36), (x + 14, 36), (x, 36)] for x in (40, 200)]
    a = [poly(rot(body, deg, about), "#e8e4da", "#5a5a5a", 3), poly(rot(dew, deg, about), "#d0ccc0", "#5a5a5a", 3),
         poly(rot(eye, deg, about), IRON, "#111", 2)]
    a += [poly(rot(b, deg, about), BRASS, BRASS_DARK, 2) for b in bands]
    a += [ell(about[0] - 16, about[1] - 16, 32, 32, BRASS, BRASS_DARK, 3)]
    return a


sym("level9_tube", [poly([(-160, -60), (410, -60), (410, 60), (-160, 60)], "#00000000")] + tube_shapes())


def shutter(opened, top=-130):
    """The dome's slit over the telescope: shut plates, or the night sky through it."""
    a = [rect(300, top, 560, 110 - top, NIGHT_DARK, RIB, 4)]
    if opened:
        a += [rect(320, top, 520, 100 - top, "#060a16")]
        for i, (x, y) in enumerate([(360, -90), (420, 20), (500, -60), (600, 60), (660, -100), (720, 0), (790, 80), (560, -20), (450, 70)]):
            a.append(poly(star(x, y, 7 if i % 3 else 10, 3, 5), STARLIGHT))
    else:
        for i in range(int((110 - top) // 70)):
            a += [rect(320, 100 - 70 * (i + 1), 520, 64, "#3c4a66", "#1c2640", 3, r=4)] + [ell(340 + 60 * j, 112 - 70 * (i + 1), 8, 8, IRON_LIGHT) for j in range(9)]
    return a


def pier():
    return [poly([(PIVOT[0] - 60, PIVOT[1] + 20), (PIVOT[0] + 60, PIVOT[1] + 20), (PIVOT[0] + 90, 760), (PIVOT[0] - 90, 760)], IRON, "#111", 3),
            rect(PIVOT[0] - 40, PIVOT[1] - 10, 80, 40, IRON_LIGHT, "#111", 3, r=8)]


def arc_scale():
    """The altitude arc beside the pier: a mark and a number every 15 degrees."""
    cx, cy = PIVOT
    a = [line([(cx + ARC_R * math.cos(math.radians(-t)), cy + ARC_R * math.sin(math.radians(-t))) for t in range(0, 91, 5)], BRASS, 6)]
    for t in range(0, 91, 15):
        c, s_ = math.cos(math.radians(-t)), math.sin(math.radians(-t))
        a.append(line([(cx + (ARC_R - 16) * c, cy + (ARC_R - 16) * s_), (cx + (ARC_R + 16) * c, cy + (ARC_R + 16) * s_)], BRASS_LIGHT, 5))
        tx, ty = cx + (ARC_R + 46) * c, cy + (ARC_R + 46) * s_
        a += [rect(tx - 28, ty - 18, 56, 34, "#000000a0", r=8), text(tx - 28, ty - 14, 56, str(t), 22, BRASS_LIGHT, bold=True)]
    return a


def winch(opened):
    a = [rect(40, 200, 170, 300, PANEL, PANEL_DARK, 4, r=10), ell(60, 250, 130, 130, IRON, "#111", 4), ell(110, 300, 30, 30, "#0b0b0b", BRASS, 3),
         line([(125, 250), (125, 60)], "#b8b0a0", 4), text(40, 420, 170, "SHUTTER", 20, STARLIGHT, bold=True)]
    if opened:
        a += shifted(crank_art(0, 0, 1.0), 125, 320)
    return a


# The eyepiece: the three stars it shows once the tube is raised to 60, left to right.
EYE_STARS = [YELLOW, BLUE, RED]
STAR_NUMBER = {RED: 5, BLUE: 3, YELLOW: 8}     # the almanac's legend
LOCK_TARGET = [STAR_NUMBER[c] for c in EYE_STARS]


def eyepiece_view(cx, cy, r):
    a = [ell(cx - r - 12, cy - r - 12, 2 * r + 24, 2 * r + 24, IRON, "#111", 4), ell(cx - r, cy - r, 2 * r, 2 * r, SKY),
         line([(cx - r, cy), (cx + r, cy)], "#ffffff20", 2), line([(cx, cy - r), (cx, cy + r)], "#ffffff20", 2)]
    for i, col in enumerate(EYE_STARS):
        x = cx - r * 0.6 + r * 0.6 * i
        y = cy + (18 if i == 1 else -14)
        a += [ell(x - 26, y - 26, 52, 52, col + "40"), poly(star(x, y, 22, 9, 5), col)]
    return a + [rect(cx - 110, cy + r + 18, 220, 34, "#000000a0", r=8), text(cx - 110, cy + r + 23, 220, "IN THE EYEPIECE", 20, STARLIGHT, bold=True)]


def turn_arrow():
    """A curved arrow round the tube's end: the tube turns up and down by the finger."""
    cx, cy = PIVOT
    pts = [(cx + 450 * math.cos(math.radians(-t)), cy + 450 * math.sin(math.radians(-t))) for t in range(8, 43, 2)]

    def head(tip, back):
        dx, dy = tip[0] - back[0], tip[1] - back[1]
        d = math.hypot(dx, dy)
        ux, uy = dx / d, dy / d
        return poly([tip, (tip[0] - 26 * ux + 14 * uy, tip[1] - 26 * uy - 14 * ux), (tip[0] - 26 * ux - 14 * uy, tip[1] - 26 * uy + 14 * ux)], BRASS_LIGHT)

    return [line(pts, BRASS_LIGHT, 6), head(pts[-1], pts[-3]), head(pts[0], pts[2])]


def telescope_frame(opened, aimed):
    a = shutter(opened) + winch(opened) + arc_scale() + pier()
    if opened and not aimed:
        a += turn_arrow()
    if aimed:
        a += tube_shapes(-AIM, PIVOT) + eyepiece_view(930, 180, 130)
    return a


sym("level9_telescope", on(telescope_frame(False, False), 1) + on(telescope_frame(True, False), 2) + on(telescope_frame(True, True), 3),
    [R.tg("hitobj1", 85, 275, 80, 80) | {"frames": 1},
     child("tube", "level9_tube", PIVOT[0], PIVOT[1], frames=[[1, 2]], rotation=-TUBE_REST, buttonMode=True)], frames=3)
def telescope_seen(opened, deg):
    return shutter(opened, top=-600) + pier() + tube_shapes(deg, PIVOT)


sym("level9_telescope_view", on(telescope_seen(False, -TUBE_REST), 1) + on(telescope_seen(True, -TUBE_REST), 2) + on(telescope_seen(True, -AIM), 3), frames=3)

# ---------------------------------------------------------------- the orrery (s4): two arms of three planets
PLANET_R = 44


def planet(k, cx=60, cy=60, s=1.0):
    """Planet k (1..6, from the sun outwards): each its own size, colour and mark."""
    r = [18, 26, 28, 22, 48, 40][k - 1] * s
    col = ["#a8a0a0", "#e8c27a", "#3a7ad0", "#c8553a", "#d8a070", "#e8d08a"][k - 1]
    a = [ell(cx - r, cy - r, 2 * r, 2 * r, col, "#00000080", 2)]
    if k == 3:
        a += [poly([(cx - r * 0.6, cy - r * 0.3), (cx, cy - r * 0.6), (cx + r * 0.2, cy + r * 0.2), (cx - r * 0.4, cy + r * 0.4)], GREEN)]
    if k == 5:
        a += [rect(cx - r, cy - r * 0.35, 2 * r, r * 0.22, "#a86a40"), rect(cx - r * 0.95, cy + r * 0.15, 1.9 * r, r * 0.2, "#a86a40"),
              ell(cx + r * 0.2, cy + r * 0.2, r * 0.4, r * 0.25, "#c04a30")]
    if k == 6:
        a = [ell(cx - r * 1.5, cy - r * 0.35, 3 * r, r * 0.7, "#00000000", "#c8b070", 5 * s)] + a
    if k == 4:
        a += [ell(cx - r * 0.2, cy - r * 0.6, r * 0.5, r * 0.3, "#ffffff80")]
    return a


def orrery_piece(k):
    return [rect(0, 0, 120, 120, "#1c2440", BRASS_DARK, 3, r=60)] + planet(k)


numbered_states(S, "level9_planet", 6, orrery_piece, 120, 120)
# The arms as they start, and as the almanac draws them (pieces s1..s6, each row turned from its start).
ORRERY_TARGET = [1, 2, 3, 4, 5, 6]
ORRERY_START = [3, 1, 2, 5, 6, 4]
ROW_X, ROW_Y = 260, [60, 240]


def orrery_base(opened):
    a = [ell(40, 150, 180, 180, "#f5b03a", "#c07018", 4), ell(70, 180, 60, 40, "#fff0a060"),
         line([(130, 240), (ROW_X - 20, ROW_Y[1] + 60)], BRASS, 6), line([(130, 240), (ROW_X - 20, ROW_Y[0] + 60)], BRASS, 6)]
    for r in range(2):
        a.append(rect(ROW_X - 20, ROW_Y[r] - 20, 400, 160, "#00000000", BRASS, 3, r=20))
    a += [rect(100, 440, 600, 40, WOOD_LIGHT, WOOD_DARK, 3), rect(120, 480, 560, 150, WOOD, WOOD_DARK, 4, r=6)]
    if opened:
        a += [rect(150, 500, 500, 110, "#140c06", WOOD_DARK, 3, r=4), poly([(150, 610), (650, 610), (690, 650), (110, 650)], WOOD_LIGHT, WOOD_DARK, 3)]
    else:
        a += [rect(300, 535, 200, 30, BRASS, BRASS_DARK, 2, r=12)]
    return a


def orrery_solved():
    a = orrery_base(True)
    for i, k in enumerate(ORRERY_TARGET):
        a += shifted(orrery_piece(k), ROW_X + 120 * (i % 3), ROW_Y[i // 3])
    return a + [rect(ROW_X - 20, ROW_Y[0] - 20, 400, 340, "#00000000", GREEN, 5, r=20)]


sym("level9_orrery_puz", None, [child("s%d" % i, "level9_planet", 120 * ((i - 1) % 3), ROW_Y[(i - 1) // 3] - ROW_Y[0], buttonMode=True) for i in range(1, 7)])
sym("level9_orrery_wait", caption(0, 0, 400, "Its order is in the almanac", 22))
sym("level9_orrery", on(orrery_base(False), 1) + on(orrery_solved(), 2),
    [child("level9_orrery_puz", "level9_orrery_puz", ROW_X, ROW_Y[0], frames=1),
     child("level9_orrery_puz_waiting", "level9_orrery_wait", ROW_X, 390, frames=1, visible=False),
     child("weight3", "level9_weight3", 240, 560, frames=2, buttonMode=True),
     child("object4", "level9_object4", 420, 560, frames=2, buttonMode=True)], frames=2)
sym("level9_orrery_view", on(orrery_base(False) + [a for i, k in enumerate(ORRERY_START) for a in shifted(orrery_piece(k), ROW_X + 120 * (i % 3), ROW_Y[i // 3])], 1) +
    on(orrery_solved(), 2), frames=2)

# ---------------------------------------------------------------- the plate cabinet and its dials (s5)
CAB_W, CAB_H = 500, 520
DIAL_STATES = 8


def cabinet_closed():
    return [rect(0, 0, CAB_W, CAB_H, "#2f4a5a", "#14222a", 5, r=8), line([(CAB_W / 2, 10), (CAB_W / 2, CAB_H - 10)], "#14222a", 4),
            rect(60, 40, 380, 50, "#0e161c", r=6), text(60, 50, 380, "PHOTOGRAPHIC PLATES", 24, STARLIGHT, bold=True)]


def cabinet_open():
    a = [rect(0, 0, CAB_W, CAB_H, "#101a20", "#14222a", 5, r=8),
         poly([(0, 0), (-90, 30), (-90, CAB_H - 30), (0, CAB_H)], "#3f5f70", "#14222a", 3),
         poly([(CAB_W, 0), (CAB_W + 90, 30), (CAB_W + 90, CAB_H - 30), (CAB_W, CAB_H)], "#3f5f70", "#14222a", 3),
         rect(20, 330, CAB_W - 40, 16, "#3f5f70", "#14222a", 2)]
    for i in range(5):
        a.append(rect(300 + 30 * i, 230, 20, 100, "#3a3f48", "#111", 2))
    return a


def dial_state(k):
    return [ell(4, 4, 112, 112, "#0e161c", BRASS, 4), text(0, 30, 120, str(k), 52, STARLIGHT, bold=True)]


numbered_states(S, "level9_dial", DIAL_STATES, dial_state, 120, 120, back=[rect(0, 0, 120, 120, "#00000000")])


def lock_plate():
    a = [rect(-20, -20, 420, 160, "#0e161c", BRASS, 4, r=16)]
    # each dial wears a star, as the almanac's stars: a dial takes a star's number;
    # the eyepiece over them says which stars, in the order it shows them
    a += [ell(150, -132, 80, 80, SKY, IRON_LIGHT, 6), line([(154, -92), (226, -92)], "#ffffff30", 2), line([(190, -128), (190, -56)], "#ffffff30", 2)]
    a += [poly(star(166 + 24 * i, -92 + (6 if i == 1 else -5), 8, 3.5, 5), STARLIGHT) for i in range(3)]
    for i in range(3):
        a += [poly(star(60 + 130 * i, -38, 16, 6, 5), STARLIGHT)]
    return a


sym("level9_lock", lock_plate(), [child("z%d" % i, "level9_dial", 130 * (i - 1), 0, buttonMode=True) for i in range(1, 4)])
sym("level9_cabinet", on(cabinet_closed(), 1) + on(cabinet_open(), 2),
    [child("level9_lock", "level9_lock", 60, 220, frames=1),
     child("object5", "level9_object5", 120, 180, frames=2, buttonMode=True)], frames=2)
sym("level9_cabinet_view", on(cabinet_closed() + shifted(lock_plate(), 60, 220) + [a for i in range(3) for a in shifted(dial_state(1), 60 + 130 * i, 220)], 1) +
    on(cabinet_open(), 2), frames=2)

# ---------------------------------------------------------------- the catalogue board (s6): pick the plate's cards
CARD = 130
# Each card's sky: a little constellation (c) or a comet (m); the right ones are c1, c2, m1.
CONSTELLATIONS = {
    1: [(20, 90), (50, 40), (80, 70), (110, 30)],               # a zigzag of four
    2: [(30, 30), (100, 30), (100, 100), (30, 100), (30, 30)],  # a square
    3: [(20, 100), (65, 20), (110, 100)],                        # a roof
    4: [(20, 65), (50, 65), (80, 65), (110, 65)],                # a row
    5: [(65, 20), (65, 110), (20, 65), (110, 65)],               # a cross, drawn as two strokes
    6: [(20, 30), (60, 60), (110, 40), (90, 105)],               # a hook
}
COMETS = {1: (-30, "#8fd0ff"), 2: (30, "#ffb070"), 3: (150, "#c0ffc0")}  # tail angle and colour


def constellation(k, dx=0, dy=0, s=1.0):
    pts = [(dx + x * s, dy + y * s) for x, y in CONSTELLATIONS[k]]
    a = []
    if k == 5:
        a += [line(pts[:2], "#8fb0e8", 3), line(pts[2:], "#8fb0e8", 3)]
    else:
        a.append(line(pts, "#8fb0e8", 3))
    return a + [poly(star(x, y, 9 * s, 4 * s, 5), STARLIGHT) for x, y in pts]


def comet(k, dx=0, dy=0, s=1.0):
    ang, col = COMETS[k]
    hx, hy = dx + 65 * s, dy + 65 * s
    tail = rot([(0, -12 * s), (70 * s, -22 * s), (70 * s, 22 * s), (0, 12 * s)], ang)
    return [poly([(hx + x, hy + y) for x, y in tail], col + "80"), ell(hx - 14 * s, hy - 14 * s, 28 * s, 28 * s, col)]


def card_face(drawn, marked):
    a = [rect(0, 0, CARD, CARD, "#10182c", BRASS_LIGHT if marked else "#4a5a80", 6 if marked else 3, r=10)] + drawn
    if marked:
        a.append(rect(0, 0, CARD, CARD, "#f0d27a30", r=10))
    return a


for k in CONSTELLATIONS:
    sym("level9_c%d" % k, on(card_face(constellation(k), False), 1) + on(card_face(constellation(k), True), 2), frames=2)
for k in COMETS:
    sym("level9_m%d" % k, on(card_face(comet(k), False), 1) + on(card_face(comet(k), True), 2), frames=2)
CARD_ORDER = ["c4", "m2", "c1", "c6", "m1", "c3", "m3", "c5", "c2"]   # the board's three rows
sym("level9_cardboard", [rect(-16, -16, 3 * (CARD + 20) + 12, 3 * (CARD + 20) + 12, "#2a1a10", BRASS_DARK, 3, r=12)],
    [child(n, "level9_" + n, (CARD + 20) * (i % 3), (CARD + 20) * (i // 3), buttonMode=True) for i, n in enumerate(CARD_ORDER)])
sym("level9_cards", None, [child("puz", "level9_cardboard", 0, 0)])


def catalogue_frame(opened):
    a = [rect(0, 0, 820, 560, WOOD, WOOD_DARK, 5, r=12), rect(20, 16, 480, 48, "#1c232b", r=6),
         text(20, 26, 480, "PICK THE CARDS ON THE PLATE", 22, STARLIGHT, bold=True),
         rect(590, 300, 200, 220, "#2a1a10", "#111", 3, r=8)]
    if opened:
        a += [rect(604, 314, 172, 192, "#0c0806"), poly([(590, 300), (790, 300), (820, 270), (560, 270)], WOOD_LIGHT, WOOD_DARK, 3)]
    else:
        a += keyhole_art(690, 420, 0.9, BRASS)
    return a


def cards_picture(dx, dy):
    a = []
    for i, n in enumerate(CARD_ORDER):
        x, y = dx + (CARD + 20) * (i % 3), dy + (CARD + 20) * (i // 3)
        drawn = constellation(int(n[1])) if n[0] == "c" else comet(int(n[1]))
        a += shifted(card_face(drawn, False), x, y)
    return a


cards_xy = (50, 90)
sym("level9_cardslid", [rect(0, 0, 200, 220, "#00000000")])
sym("level9_catalogue", on(catalogue_frame(False), 1) + on(catalogue_frame(True) + cards_picture(*cards_xy) + [rect(cards_xy[0] - 16, cards_xy[1] - 16, 462, 462, "#00000000", GREEN, 5, r=12)], 2),
    [child("level9_cards", "level9_cards", *cards_xy, frames=1),
     child("keylid", "level9_cardslid", 590, 300, frames=1, buttonMode=True),
     child("object6", "level9_object6", 650, 410, frames=2, buttonMode=True)], frames=2)
sym("level9_catalogue_view", on(catalogue_frame(False) + cards_picture(*cards_xy), 1) + on(catalogue_frame(True) + cards_picture(*cards_xy), 2), frames=2)

# ---------------------------------------------------------------- the camera on its clock drive (s7): the timing game
FINDER = (560, 250, 230)     # the finder's centre and radius, in the camera's coordinates
LANES = [  # each star's lane: from x to x at y, lap frames, and its ring's centre
    {"y": 170, "x0": 360, "x1": 760, "lap": 60, "ring": 600},
    {"y": 330, "x0": 760, "x1": 360, "lap": 56, "ring": 480},
]
RING_R, STAR_R = 48, 16
BUTTON_X = 820               # the catch buttons, right of the finder, each level with its star's lane
FPS = 30


def lane_x(lane, f):
    return lane["x0"] + (lane["x1"] - lane["x0"]) * (f - 1) / (lane["lap"] - 1)


def lane_window(lane):
    """The frames on which the star sits wholly inside its ring."""
    fs = [f for f in range(1, lane["lap"] + 1) if abs(lane_x(lane, f) - lane["ring"]) <= RING_R - STAR_R]
    return [fs[0], fs[-1]]


WINDOWS = [lane_window(lane) for lane in LANES]
for n, lane in enumerate(LANES, 1):
    art = [rect(-30, -30, 60, 60, "#00000000")]
    for f in range(1, lane["lap"] + 1):
        x = lane_x(lane, f) - lane["ring"]
        art += [dict(a, frames=f) for a in ([ell(x - 26, -26, 52, 52, "#fff6d830"), ell(x - STAR_R, -STAR_R, 2 * STAR_R, 2 * STAR_R, STARLIGHT)])]
    sym("level9_drift%d" % n, art, frames=lane["lap"])


RING_COLOURS = [BRASS_LIGHT, "#6ad8e8"]   # each ring and its button share a colour


def shutter_button(n, caught):
    col = GREEN if caught else "#8a2a22"
    a = [rect(0, 0, 120, 90, "#1c232b", RING_COLOURS[n - 1], 4, r=14), ell(30, 15, 60, 60, col, RING_COLOURS[n - 1], 4)]
    if caught:
        a.append(line([(44, 42), (56, 56), (78, 28)], "#ffffff", 7))
    return a


for n in (1, 2):
    sym("level9_shutter%d" % n, on(shutter_button(n, False), 1) + on(shutter_button(n, True), 2), frames=2)


def camera_body(weights, plate, wound=None):
    cx, cy, r = FINDER
    a = [rect(60, 40, 960, 560, "#2a2f38", "#111", 5, r=14)]
    # the clock drive: the chain down the left, its hook and the weights
    a += [rect(90, 60, 150, 520, "#3a3f48", "#111", 3, r=10), ell(110, 80, 110, 110, BRASS, BRASS_DARK, 4), line([(165, 190), (165, 470)], "#b8b0a0", 5),
          text(90, 540, 150, "DRIVE", 20, STARLIGHT, bold=True)]
    if weights:
        # wound, the weights hang high on the chain; unwound, they rest at its foot
        dy = -150 if wound else 0
        a += weight_art(140, 360 + dy, 1.0) + weight_art(190, 420 + dy, 1.0) + weight_art(140, 480 + dy, 1.0)
    a += [ell(145, 115, 40, 40, "#1b1d20", BRASS_DARK, 3), rect(157, 127, 16, 16, "#444")]  # the winding square
    if wound:
        a += shifted(crank_art(0, 0, 0.9), 160, 135)
    # the plate slot on the right
    a += [rect(860, 420, 140, 150, "#15181c", "#737b88", 3, r=8), text(860, 540, 140, "PLATE", 20, STARLIGHT, bold=True)]
    if plate:
        a += plate_art(882, 440, 1.0)
    a += [ell(cx - r - 14, cy - r - 14, 2 * r + 28, 2 * r + 28, IRON, "#111", 4), ell(cx - r, cy - r, 2 * r, 2 * r, "#070b16")]
    for i, (x, y) in enumerate([(420, 120), (700, 110), (650, 420), (380, 380), (760, 260), (520, 60)]):
        a.append(ell(x - 3, y - 3, 6, 6, "#ffffff80"))
    return a


def rings():
    a = []
    for lane in LANES:
        col = RING_COLOURS[LANES.index(lane)]
        a += [ell(lane["ring"] - RING_R, lane["y"] - RING_R, 2 * RING_R, 2 * RING_R, "#00000000", col, 5),
              line([(lane["x0"], lane["y"]), (lane["x1"], lane["y"])], "#ffffff18", 2),
              line([(lane["ring"] + RING_R, lane["y"]), (BUTTON_X, lane["y"])], col + "60", 3)]
    return a


def developed_plate():
    """The plate as it came out: the two constellations and the comet the drive followed."""
    cx, cy, r = FINDER
    a = [rect(cx - 250, cy - 190, 500, 380, "#0e1420", BRASS, 4, r=10)]
    a += constellation(1, cx - 240, cy - 170, 1.2) + constellation(2, cx + 60, cy - 170, 1.2) + comet(1, cx - 100, cy + 10, 1.2)
    return a + caption(cx - 170, cy + 200, 340, "THE DEVELOPED PLATE", 22)


sym("level9_lever", [rect(0, 0, 120, 90, "#00000000")])
# The camera's frames: 1 bare, 2 its weights hung, 3 wound up by the crank, 4 the plate in and
# the game running, 5 the plate developed.
sym("level9_astro", on(camera_body(False, False), 1) + on(camera_body(True, False), 2) + on(camera_body(True, False, True), 3) +
    on(camera_body(True, True, True) + rings(), 4) + on(camera_body(True, True, True) + developed_plate(), 5),
    [R.tg("hitobj2", 110, 300, 110, 200) | {"frames": 1},
     R.tg("hitobj5", 120, 90, 90, 90) | {"frames": 2},
     R.tg("hitobj3", 870, 430, 120, 100) | {"frames": 3},
     child("finder", "level9_lever", FINDER[0] - 60, FINDER[1] - 45, frames=[[1, 3]], buttonMode=True)] +
    [child("star%d" % n, "level9_drift%d" % n, lane["ring"], lane["y"], frames=4) for n, lane in enumerate(LANES, 1)] +
    [child("b%d" % n, "level9_shutter%d" % n, BUTTON_X, lane["y"] - 45, frames=4, buttonMode=True) for n, lane in enumerate(LANES, 1)],
    frames=5)
sym("level9_astro_view", on(camera_body(False, False), 1) + on(camera_body(True, True, True), 2) + on(camera_body(True, True, True) + developed_plate(), 3), frames=3)

# ---------------------------------------------------------------- the door (s8)
DOOR_W, DOOR_H = 300, 560


def outside_view():
    a = [rect(0, 0, DOOR_W, DOOR_H, "#0c1428"), rect(0, 380, DOOR_W, 180, "#1c2a1c"), poly([(0, 400), (120, 330), (300, 380), (300, 420), (0, 430)], "#22331f")]
    for x, y in [(40, 60), (120, 120), (220, 50), (260, 200), (80, 230), (180, 290)]:
        a.append(poly(star(x, y, 8, 3, 5), STARLIGHT))
    return a + [ell(200, 80, 60, 60, "#f2e6b0")]


door_closed = door_art(DOOR_W, DOOR_H, WOOD_LIGHT, WOOD_DARK, WOOD, BRASS) + keyhole_art(DOOR_W - 32, DOOR_H / 2 + 60, 0.8, BRASS_DARK)
door_ajar = doorway_art(DOOR_W, DOOR_H, WOOD_DARK, "#0c1428") + [poly([(0, 0), (DOOR_W * 0.6, 40), (DOOR_W * 0.6, DOOR_H - 40), (0, DOOR_H)], WOOD_LIGHT, WOOD_DARK, 3)]
door_open = doorway_art(DOOR_W, DOOR_H, WOOD_DARK, "#0c1428") + outside_view()
sym("level9_knob", [rect(0, 0, 80, 80, "#00000000")])
sym("level9_door", on(door_closed, 1) + on(door_closed, 2) + on(door_ajar, 3) + on(door_open, 4),
    [child("knob", "level9_knob", DOOR_W - 72, DOOR_H / 2 - 56, frames=1, buttonMode=True),
     R.tg("hitobj4", DOOR_W - 80, DOOR_H / 2 + 30, 96, 96) | {"frames": 1}], frames=4)

# ---------------------------------------------------------------- the panels: the notebook and the almanac


def notebook_page():
    """The notebook open: the chart as it must hang, and the telescope raised to 60."""
    a = [rect(-340, -170, 620, 390, PAPER, "#8a7c60", 3, r=8), line([(-30, -166), (-30, 216)], "#b8a880", 3)]
    a += [text(-340, -156, 310, "The sky, as charted", 22, INK, bold=True)] + whole_chart(-320, -110, 0.62)
    a += [text(-30, -156, 310, "The telescope, set", 22, INK, bold=True)]
    px, py = 20, 150
    a += [line([(px + 140 * math.cos(math.radians(-t)), py + 140 * math.sin(math.radians(-t))) for t in range(0, 91, 5)], "#8a6518", 3),
          line([(px, py), (px + 150, py)], "#8a7c60", 2)]
    a += [poly(rot([(-20, -10), (170, -14), (170, 14), (-20, 10)], -AIM, (px, py)), "#6a6a7a", INK, 2)]
    lx, ly = px + 150 * math.cos(math.radians(-AIM)) + 6, py + 150 * math.sin(math.radians(-AIM)) - 30
    a += [rect(lx, ly, 70, 34, "#fff6d8", INK, 2, r=6), text(lx, ly + 4, 70, "%d" % AIM, 24, INK, bold=True)]
    return a


sym("level9_notebook_page", notebook_page(), [child("weight1", "level9_weight1", 200, 110, buttonMode=True)])
R.panel(1, [child("page", "level9_notebook_page", 0, 10)])


def almanac_page():
    """The almanac open: the planets from the sun on the orrery's two arms, and the star colours' numbers."""
    a = [rect(-340, -170, 620, 390, "#e8efe6", "#6a8a7a", 3, r=8), line([(-20, -166), (-20, 216)], "#9ab0a0", 3)]
    a += [text(-340, -156, 320, "From the sun", 22, INK, bold=True), ell(-330, -70, 70, 70, "#f5b03a", "#c07018", 3)]
    for i, k in enumerate(ORRERY_TARGET):
        x, y = -250 + 74 * (i % 3), -110 + 130 * (i // 3)
        a += [ell(x, y, 70, 70, "#1c2440", BRASS_DARK, 2)] + planet(k, x + 35, y + 35, 0.62)
    a += [line([(-260, -75), (-30, -75)], BRASS_DARK, 2), line([(-260, 55), (-30, 55)], BRASS_DARK, 2)]
    a += [text(-20, -156, 300, "Star colours", 22, INK, bold=True)]
    for i, col in enumerate([RED, BLUE, YELLOW]):
        y = -90 + 100 * i
        a += [poly(star(50, y, 34, 14, 5), col, INK, 2), text(100, y - 22, 60, "=", 32, INK, bold=True),
              rect(160, y - 32, 70, 64, "#fff6d8", INK, 2, r=8), text(160, y - 22, 70, str(STAR_NUMBER[col]), 36, INK, bold=True)]
    return a


sym("level9_almanac_page", almanac_page())
R.panel(2, [child("page", "level9_almanac_page", 0, 10)])

# ---------------------------------------------------------------- the main view


def wordless(symbol):
    """A view symbol without its words: scaled into the main view they would be too small to read."""
    S[symbol]["art"] = [a for a in S[symbol]["art"] if a["type"] != "text"]


for v in ("level9_chartwall_view", "level9_telescope_view", "level9_orrery_view", "level9_cabinet_view", "level9_catalogue_view", "level9_astro_view"):
    wordless(v)


def dome(horizon):
    """The dome's inside: night blue, its ribs meeting over the telescope, the wainscot round its foot."""
    a = [rect(0, 0, 1150, horizon, NIGHT)]
    for i in range(-6, 7):
        a.append(line([(575 + 30 * i, 0), (575 + 190 * i, horizon)], RIB, 6))
    for y in (120, 240):
        a.append(line([(0, y + 40), (575, y - 20), (1150, y + 40)], RIB, 4))
    for x, y in [(80, 40), (200, 90), (960, 60), (1080, 120), (760, 30), (350, 30)]:
        a.append(poly(star(x, y, 6, 2.5, 5), "#c8d0e880"))
    return a


def bg1_art():
    a = wall_and_floor(560, NIGHT, FLOOR, FLOOR_LINE, PANEL_DARK, stripe=None, dado=PANEL, dado_h=170, dado_rail=BRASS_DARK)
    a[0:1] = dome(560)
    a += [rect(0, 390, 1150, 170, PANEL), rect(0, 384, 1150, 8, BRASS_DARK)]
    # the desk and its lamp (under the chart), the globe
    a += [rect(270, 470, 240, 20, WOOD_LIGHT, WOOD_DARK, 3), rect(284, 490, 212, 110, WOOD, WOOD_DARK, 3), rect(360, 520, 60, 14, BRASS, r=6)]
    a += lamp_art(292, 398, 0.55) + card_art(360, 452, 60, 16, PAPER) + globe_art(440, 408, 0.4)
    # the door in the wainscot at the left
    a += shifted(door_art(120, 380, WOOD_LIGHT, WOOD_DARK, WOOD, BRASS)[1:], 110, 210)
    # the small table of the orrery
    a += [rect(990, 560, 130, 12, WOOD_DARK), rect(1040, 570, 30, 60, WOOD_DARK)]
    return a


def scaled(name, symbol, x, y, s):
    """A prop's display form in the main view, drawn small."""
    return prop(name, symbol, x, y, s)


R.scene("bg1", bg1_art(),
        child("chartview", "level9_chartwall_view", 296, 86, scale=0.36),
        scaled("teleview", "level9_telescope_view", 413, 294, 0.42),
        scaled("catalogueview", "level9_catalogue_view", 800, 84, 0.2),
        scaled("astroview", "level9_astro_view", 792, 236, 0.18),
        scaled("orreryview", "level9_orrery_view", 986, 410, 0.2),
        scaled("cabinetview", "level9_cabinet_view", 1000, 170, 0.24),
        R.hs("hit8", "bg1", 96, 196, 148, 404),
        R.hs("hit1", "bg1", 262, 394, 256, 210, badge_at="bottom"),
        R.hs("hit2", "bg1", 270, 56, 220, 206),
        R.hs("hit3", "bg1", 520, 60, 250, 500, badge_at="middle"),
        R.hs("hit6", "bg1", 786, 60, 190, 150),
        R.hs("hit7", "bg1", 786, 226, 190, 130),
        R.hs("hit5", "bg1", 984, 150, 150, 150),
        R.hs("hit4", "bg1", 984, 400, 150, 160))


def closeup(horizon=None, wall=NIGHT):
    return closeup_backdrop(wall, FLOOR, PANEL_DARK, FLOOR_LINE, horizon, width=1150, line_inset=1.5)


R.scene("s1", closeup(horizon=600, wall=PANEL) + desk_art(120, 300, 920) + lamp_art(190, 150, 1.3) + globe_art(820, 100, 1.3),
        prop("drawer", "level9_drawer", 370, 380))
R.scene("s2", closeup(wall=PANEL),
        prop("chartwall", "level9_chartwall", 350, 110))
R.scene("s3", closeup(horizon=640) + [rect(0, 600, 1150, 40, PANEL_DARK)],
        prop("telescope", "level9_telescope", 40, 130))
R.scene("s4", closeup(horizon=640, wall=PANEL),
        prop("orrery", "level9_orrery", 170, 30))
R.scene("s5", closeup(wall=PANEL),
        prop("cabinet", "level9_cabinet", 325, 120))
R.scene("s6", closeup(wall=PANEL),
        prop("catalogue", "level9_catalogue", 165, 110))
R.scene("s7", closeup(),
        prop("astro", "level9_astro", 40, 40))
R.scene("s8", closeup(horizon=640, wall=PANEL) + [rect(0, 600, 1150, 40, PANEL_DARK)],
        prop("door", "level9_door", 425, 60))
R.finish()

for name, symbol in S.items():
    for shape_ in symbol.get("art", []) + [c["shape"] for c in symbol.get("children", []) if "shape" in c]:
        assert shape_["type"] != "text" or shape_["size"] >= 18, (name, shape_["text"])

os.makedirs(OUT_DIR, exist_ok=True)
write(os.path.join(OUT_DIR, "art.json"), "Level 9: the star tower on Varnholt hill. Made by tools/level9_art.py; edit that and run it again.", rounded(S))

# ---------------------------------------------------------------- the room's tables


def press(path, when, say, frame=1, then=None):
    """A part that answers a press too early with the locked sound, a shake and a line."""
    return {"do": "press", "frame": frame, "path": path, "when": when, "then": then or [{"sound": "click"}], "say": say}


def catch(n):
    return {"button": "b%d" % n, "windows": [{"path": "star%d" % n, "frames": [WINDOWS[n - 1]]}], "mark": 2,
            "then": [{"sound": "click"}, {"stop": "star%d" % n}]}


ROOM = {
    "comment": "Level 9, the star tower on Varnholt hill: the notebook's chart sets the sky over a niche (a weight, the almanac); "
               "the almanac orders the orrery (a weight, the shutter's crank); the dome opened, the telescope raised to the notebook's "
               "angle shows three stars whose almanac numbers open the plate cabinet; three weights hung and wound by the crank run "
               "the camera's drive, the plate "
               "goes in and two stars are caught in their rings; the developed plate names the catalogue's cards, which give the door key.",
    "format": "escape-level-module",
    "version": 1,
    "level": 9,
    "room": {
        "items": 6,
        "zoomarr": [""] + ["s%d" % k for k in range(1, 9)],
        "scenes": [{"label": "s%d" % k, "parent": "bg1"} for k in range(1, 9)],
        "restores": [
            {"scenes": ["bg1"], "frames": [
                {"when": "openchart", "path": "chartview", "frame": 2},
                {"when": "use1", "path": "teleview", "frame": 2},
                {"when": "aimed", "path": "teleview", "frame": 3},
                {"when": "openorrery", "path": "orreryview", "frame": 2},
                {"when": "openlock", "path": "cabinetview", "frame": 2},
                {"when": "opencards", "path": "catalogueview", "frame": 2},
                {"when": "use3", "path": "astroview", "frame": 2},
                {"when": "photo", "path": "astroview", "frame": 3}]},
            {"scenes": ["s1"], "frames": [{"when": "draweropen", "path": "drawer", "frame": 2}]},
            {"scenes": ["s2"], "frames": [{"when": "openchart", "path": "chartwall", "frame": 2}]},
            {"scenes": ["s3"], "frames": [{"when": "use1", "path": "telescope", "frame": 2},
                                          {"when": "aimed", "path": "telescope", "frame": 3}]},
            {"scenes": ["s4"], "frames": [{"when": "openorrery", "path": "orrery", "frame": 2}]},
            {"scenes": ["s5"], "frames": [{"when": "openlock", "path": "cabinet", "frame": 2}]},
            {"scenes": ["s6"], "frames": [{"when": "opencards", "path": "catalogue", "frame": 2}]},
            {"scenes": ["s7"], "frames": [{"when": "use2", "path": "astro", "frame": 2},
                                          {"when": "use5", "path": "astro", "frame": 3},
                                          {"when": "use3", "path": "astro", "frame": 4},
                                          {"when": "photo", "path": "astro", "frame": 5}]},
        ],
        "uses": [
            {"item": 4, "targets": [1], "frames": [{"path": "telescope", "frame": 2}], "consume": False},
            {"item": 1, "targets": [2], "when": "allweights", "frames": [{"path": "astro", "frame": 2}], "advert": False},
            {"item": 4, "targets": [5], "frames": [{"path": "astro", "frame": 3}], "advert": False},
            {"item": 5, "targets": [3], "frames": [{"path": "astro", "frame": 4}], "advert": False},
            {"item": 6, "targets": [4], "block": True, "frames": [{"path": "door", "frame": 2}], "advert": False},
        ],
        "panels": [
            {"item": 2, "panel": 1, "frames": [{"when": "w1", "path": "", "frame": 2}]},
            {"item": 3, "panel": 2},
        ],
        "counted": [{"handler": 1, "item": 1, "counter": "weights", "text": "cnt_txt", "completeAt": 3,
                     "completeFlag": "allweights", "pieceFlag": "w", "prefixLength": 6}],
        "says": [
            {"scenes": ["s3"], "path": "telescope.tube", "when": "!use1", "line": "The dome's shutter is shut: wind it open first."},
            {"scenes": ["s3"], "path": "telescope.hitobj1", "when": "!use1", "line": "The shutter's winch has lost its crank."},
            {"scenes": ["s7"], "path": "astro.hitobj2", "when": "!use2", "line": "The drive's chain wants all three weights."},
            {"scenes": ["s7"], "path": "astro.hitobj5", "when": "!use5", "line": "The weights must be wound up: a crank fits here."},
            {"scenes": ["s7"], "path": "astro.hitobj3", "when": "!use3", "line": "The camera wants a photographic plate."},
            {"scenes": ["s6"], "path": "catalogue.level9_cards", "when": "!photo", "line": "Which cards? A photograph of the sky would say."},
        ],
        "slide": "vertical",
    },
    "props": {
        "level9_drawer": [
            {"do": "press", "frame": 1, "path": "handle", "then": [{"set": "draweropen"}, {"sound": "open"}, {"frame": 2}]},
            {"do": "pickable", "frame": 2, "path": "object2"},
        ],
        "level9_notebook_page": [{"do": "pieces", "frame": 1, "prefix": "weight", "from": 1, "to": 1, "handler": 1}],
        "level9_chartwall": [
            press("nichedoor", "openchart", "Locked. Set the sky above it first."),
            {"do": "pieces", "frame": 2, "prefix": "weight", "from": 2, "to": 2, "handler": 1},
            {"do": "pickable", "frame": 2, "path": "object3"},
        ],
        "level9_telescope": [
            {"do": "useTarget", "frame": 1, "path": "hitobj1"},
            {"do": "drag", "path": "tube", "by": "angle", "target": [-AIM - 5, -AIM + 5], "when": "use1", "flag": "aimed",
             "then": [{"sound": "solve"}, {"frame": 3}, {"advert": True}]},
        ],
        "level9_orrery": [
            {"do": "pieces", "frame": 2, "prefix": "weight", "from": 3, "to": 3, "handler": 1},
            {"do": "pickable", "frame": 2, "path": "object4"},
        ],
        "level9_cabinet": [{"do": "pickable", "frame": 2, "path": "object5"}],
        "level9_catalogue": [
            press("keylid", "opencards", "Locked. The right cards open it."),
            {"do": "pickable", "frame": 2, "path": "object6"},
        ],
        "level9_astro": [
            {"do": "useTarget", "frame": 1, "path": "hitobj2"},
            {"do": "useTarget", "frame": 2, "path": "hitobj5"},
            {"do": "useTarget", "frame": 3, "path": "hitobj3"},
            press("finder", "photo", "The drive has no weights to run it.", frame=1),
            press("finder", "photo", "The drive is not wound up.", frame=2),
            press("finder", "photo", "The camera has no plate in it.", frame=3),
            {"do": "timed", "frame": 4, "runners": ["star1", "star2"], "catches": [catch(1), catch(2)], "flag": "photo",
             "then": [{"sound": "solve"}, {"advert": True}, {"after": 800, "then": [{"frame": 5}]}]},
        ],
        "level9_door": [
            {"do": "useTarget", "frame": 1, "path": "hitobj4"},
            press("knob", "use4", "Locked. It needs its key."),
            {"do": "stepEvery", "ms": 300, "from": 2, "to": 3},
            {"do": "exitOn", "frame": 4},
        ],
    },
    "puzzles": [
        {"family": "tileSwap", "name": "level9_chart", "tiles": 6, "target": CHART_TARGET,
         "outcome": {"solvedFlag": "openchart", "next": {"clip": "chartwall", "frame": 2}}},
        {"family": "rotateThree", "name": "level9_orrery_puz", "pieces": 6, "start": ORRERY_START, "target": ORRERY_TARGET,
         "needs": ["n3"], "showsWaiting": True, "outcome": {"solvedFlag": "openorrery", "next": {"clip": "orrery", "frame": 2}}},
        {"family": "dialLock", "name": "level9_lock", "dials": 3, "states": DIAL_STATES, "target": LOCK_TARGET,
         "outcome": {"solvedFlag": "openlock", "next": {"clip": "cabinet", "frame": 2}}},
        {"family": "pickPieces", "name": "level9_cards", "holder": "puz",
         "families": [{"prefix": "c", "pieces": 6, "right": 2}, {"prefix": "m", "pieces": 3, "right": 1}],
         "needs": ["photo"], "outcome": {"solvedFlag": "opencards", "next": {"clip": "catalogue", "frame": 2}}},
    ],
}
with open(os.path.join(OUT_DIR, "room.json"), "w") as f:
    json.dump(ROOM, f, indent=1)
    f.write("\n")
print("wrote modules/level9/room.json; timing windows", WINDOWS, "of laps", [lane["lap"] for lane in LANES])
