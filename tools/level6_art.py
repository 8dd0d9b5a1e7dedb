#!/usr/bin/env python3
"""Draws level 6 (the signal box at Varnholt junction) and writes modules/level6/art.json.

This script is the source of the level's art: edit it and run it again
(python3 tools/level6_art.py). Everything is drawn over the shape kit
(artkit.py), lit by the box's one window: wood with its grain, iron and brass
with their shine, soft shadows falling down to the right, the floor going back
and the scene's edges darkened. Symbol names start with level6_, instance
names are the ones modules/level6/room.json drives.

The clues are drawn flat and bright, with no light laid over them, so that they
read as well as ever.

What the player reads off the pictures:
- the track diagram's four tiles must match the diagram drawn in the logbook;
- the lantern, once its three lenses are in, shows the colours of the
  cupboard's three dials, left to right;
- lever 4 is pulled down to the white mark on its slot;
- the route board's train runs past stations 1, 2 and 3 along the drawn track.
"""
import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from artkit import (Light, RoomArt, Symbols, badge, child, count_text, darker, deep_floor, ell,  # noqa: E402
                    filled, glass, gradient, item_tile, key_art, keyhole_art, lighter, light_pool, line,
                    lit_wall, numbered_states, on, poly, prop, rect, rounded, shadowed, shifted, text, vignette,
                    with_alpha, wood, write)
from level_light import Lit, by_frame, coarse, flat, is_grain, outlined, soft_vignette  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "modules", "level6", "art.json")

S = Symbols()
sym = S.sym
LABELS = {"bg1": 1, "s1": 2, "s2": 3, "s3": 4, "s4": 5, "s5": 6, "s6": 7, "s7": 8, "s8": 9}
# The box is lit by its one window, high on the left of the main view: the
# light falls down to the right in every scene and close-up, so all shadows
# agree.
LIGHT = Light(1, 0.75, warm="#fff0c8", depth=7)
R = RoomArt(S, "level6", LABELS, light=LIGHT)

# ---------------------------------------------------------------- palette
WALL = "#c9d3b4"        # the box's pale green paint
DADO = "#3d5c46"
RAIL = "#24382b"
FLOOR = "#7b3f30"       # red linoleum
FLOOR_LINE = "#5f2f24"
WOOD = "#7a5230"
WOOD_DARK = "#4a2f1b"
WOOD_LIGHT = "#9c6c40"
IRON = "#34383e"
IRON_LIGHT = "#6c737b"
BRASS = "#d4a73a"
BRASS_DARK = "#8f6b1c"
PAPER = "#f2ead2"
INK = "#2e2418"
RED, YELLOW, GREEN = "#d23a2e", "#f0c428", "#3aa65a"
LENS = {1: RED, 2: YELLOW, 3: GREEN}  # the dial's states, and the lenses' colours
LEVER_COLOURS = [RED, YELLOW, "#d8d8d8", "#202020", "#2f5f9e"]  # lever 4, black, works the points



# ---------------------------------------------------------------- the window's light on the shapes
K = Lit(LIGHT)
lit, shiny, polished, cast, floor_shadow = K.lit, K.shiny, K.polished, K.cast, K.floor_shadow
glossy, fitting = K.glossy, K.fitting


def lens(cx, cy, r, col, rim="#3a3a3a", glowing=False, raised=False):
    """A round coloured glass in its rim: brightest where the window catches
    it, its colour whole across the middle (the colour is what a player reads);
    glowing, it throws its colour round it."""
    a = [light_pool(cx, cy, r * 2.3, r * 2.3, col, 0xd0)] if glowing else []
    ring = shiny(ell(cx - r - 4, cy - r - 4, 2 * r + 8, 2 * r + 8, rim))
    face = gradient([(0, lighter(col, 0.4)), (0.5, col), (1, darker(col, 0.18))],
                    centre=(cx - r * 0.35, cy - r * 0.35), radius=r * 1.4)
    a += [cast(ring, 4) if raised else ring, filled(ell(cx - r, cy - r, 2 * r, 2 * r, col), face),
          ell(cx - r * 0.6, cy - r * 0.7, r * 0.6, r * 0.45, "#ffffff80" if glowing else "#ffffff50")]
    return a


# ---------------------------------------------------------------- the track picture (the diagram's four tiles)
TILE = 170
# The picture's quarters: 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right.
# The tiles' frames show them out of order: frame f shows quarter PIECE_OF_FRAME[f].
PIECE_OF_FRAME = {1: 3, 2: 1, 3: 4, 4: 2}
TARGET = [f for q in range(1, 5) for f, p in PIECE_OF_FRAME.items() if p == q]  # [2, 4, 1, 3]


def track(pts, w=10):
    """A length of line on the diagram: a white stroke on the dark board."""
    return line(pts, "#f4f1e6", w)


def quarter(q, s=1.0):
    """Quarter q of the track diagram in a box TILE x TILE (times s) from (0, 0).
    It is the clue the logbook's picture is matched against: flat, bright lines
    on the dark board, no light over it."""
    t = TILE * s
    a = [rect(0, 0, t, t, "#1f2b36"), rect(0, 0, t, t, "#00000000", "#56697a", 2)]
    m = t * 0.62   # the main line, across both top quarters
    if q == 1:     # the box itself, its home signal and the loop going down
        a += [track([(0, m), (t, m)]), track([(t * 0.3, m), (t * 0.3, t)]),
              rect(t * 0.12, t * 0.12, t * 0.3, t * 0.22, "#c9d3b4", "#f4f1e6", 2), ell(t * 0.62, t * 0.3, t * 0.16, t * 0.16, RED)]
    elif q == 2:   # the platform and the branch leaving to the top
        a += [track([(0, m), (t, m)]), track([(t * 0.2, m), (t, t * 0.15)]),
              rect(t * 0.1, m + t * 0.1, t * 0.7, t * 0.1, YELLOW), ell(t * 0.74, m + t * 0.22, t * 0.16, t * 0.16, GREEN)]
    elif q == 3:   # the loop coming down, its siding and buffer stop
        a += [track([(t * 0.3, 0), (t * 0.3, t * 0.45), (t * 0.55, t * 0.7), (t, t * 0.7)]), track([(t * 0.3, t * 0.45), (t * 0.3, t * 0.86)]),
              rect(t * 0.18, t * 0.86, t * 0.24, t * 0.07, RED)]
    else:          # the loop running into the tunnel
        a += [track([(0, t * 0.7), (t * 0.72, t * 0.7)]),
              poly([(t * 0.62, t * 0.42), (t * 0.96, t * 0.42), (t * 0.96, t * 0.96), (t * 0.62, t * 0.96)], "#5b4634"),
              ell(t * 0.66, t * 0.52, t * 0.26, t * 0.4, "#0b0b0b")]
    return a


def whole_picture(x, y, s):
    """The diagram as it must read: the four quarters in place."""
    t = TILE * s
    a = []
    for q in range(1, 5):
        a += shifted(quarter(q, s), x + t * ((q - 1) % 2), y + t * ((q - 1) // 2))
    return a


# The quarter 3 line that runs up into quarter 1: drawn inside its own tile only.
sym("level6_tile", [a for f, q in PIECE_OF_FRAME.items() for a in on(quarter(q), f)], frames=4)


# ---------------------------------------------------------------- item icons (105 x 105)
# The band is drawn again whenever anything moves in the scene: its icons take
# gradients but no shadows.
def lens_icon():
    """Frame n holds n glasses, clear until all three are in hand (the order they are found in varies)."""
    places = ((34, 40), (70, 40), (52, 70))
    a = item_tile()
    for n in (1, 2, 3):
        for i in range(n):
            col = (RED, GREEN, YELLOW)[i] if n == 3 else "#cfd8dc"
            a += on(lens(places[i][0], places[i][1], 16, col), n)
    return a


def logbook_art(x, y, s, with_lens):
    a = [lit(rect(x, y, 80 * s, 96 * s, "#2f4f3a", "#14241a", 3 * s, r=6 * s)), rect(x + 8 * s, y, 6 * s, 96 * s, "#1a3022"),
         rect(x + 16 * s, y + 17 * s, 60 * s, 29 * s, PAPER, r=3 * s), text(x + 16 * s, y + 21 * s, 60 * s, "LOG", max(18, 18 * s), INK, bold=True)]
    if with_lens:
        a += lens(x + 74 * s, y + 80 * s, 14 * s, GREEN)
    return a


sym("level6_obj1", lens_icon(), [count_text()], frames=3)
sym("level6_obj2", item_tile() + on(logbook_art(14, 6, 0.9, True), 1) + on(logbook_art(14, 6, 0.9, False), 2) + badge(62, 60, 36), frames=2)
ANNETT = "#c9a24a"
sym("level6_obj3", item_tile() + polished(key_art(28, 52, 0.95, ANNETT, BRASS_DARK)) + [
    rect(60, 66, 36, 30, PAPER, INK, 2, r=4), text(60, 68, 36, "4", 22, INK, bold=True)])
sym("level6_obj4", item_tile() + polished(key_art(26, 52, 1.0, "#9aa4ad", "#4b535a")))
R.inventory(4)

# ---------------------------------------------------------------- scene items and pieces
sym("level6_object2", [rect(-10, -10, 130, 136, "#00000000")] + logbook_art(0, 0, 1.3, False))
sym("level6_object3", [rect(-16, -40, 150, 96, "#00000000")] + polished(key_art(14, 0, 1.5, ANNETT, BRASS_DARK)) + [
    cast(rect(76, 12, 44, 38, PAPER, INK, 2, r=4), 3), text(76, 16, 44, "4", 26, INK, bold=True)])
sym("level6_object4", [rect(-20, -40, 140, 80, "#00000000")] + polished(key_art(10, 0, 1.4, "#9aa4ad", "#4b535a")))
for n, col in ((1, RED), (2, GREEN), (3, YELLOW)):
    sym("level6_lens%d" % n, [ell(-8, -8, 92, 92, "#00000000")] + lens(38, 38, 30, col, raised=True))


# ---------------------------------------------------------------- the stove (s1)
def stove_art(x, y, s, lit_=True):
    a = [lit(rect(x + 110 * s, 0, 50 * s, y + 10 * s, IRON, "#1b1d20", 2)),                      # the pipe up
         cast(lit(rect(x, y, 270 * s, 330 * s, IRON, "#1b1d20", 4, r=14 * s), 0.22, 0.35)),
         cast(shiny(rect(x - 12 * s, y - 10 * s, 294 * s, 24 * s, IRON_LIGHT, "#1b1d20", 3, r=6 * s)), 3),
         rect(x + 50 * s, y + 90 * s, 170 * s, 120 * s, "#1b1d20", IRON_LIGHT, 3, r=10 * s)]
    if lit_:
        # the coal's glow, hottest at its heart
        a += [filled(ell(x + 56 * s, y + 100 * s, 158 * s, 104 * s, "#000"),
                     gradient([(0, "#ffe070"), (0.3, "#f59a30"), (0.7, "#c8401880"), (1, "#c8401800")],
                              centre=(x + 135 * s, y + 170 * s), radius=(80 * s, 60 * s)))]
    for i in range(5):
        a.append(lit(rect(x + 62 * s + i * 32 * s, y + 92 * s, 8 * s, 116 * s, IRON), 0.3, 0.3))
    a += [lit(rect(x + 20 * s, y + 330 * s, 30 * s, 30 * s, IRON)), lit(rect(x + 220 * s, y + 330 * s, 30 * s, 30 * s, IRON))]
    if lit_:   # the fire's warmth on the stove's front
        a.append(light_pool(x + 135 * s, y + 160 * s, 150 * s, 130 * s, "#ff9a40", 0x30))
    return a


def scuttle_art(x, y, s):
    return [lit(poly([(x, y), (x + 200 * s, y - 20 * s), (x + 220 * s, y + 130 * s), (x + 20 * s, y + 140 * s)], "#2a2c30", "#111214", 3), 0.25, 0.3),
            ell(x + 10 * s, y - 40 * s, 190 * s, 70 * s, "#151515")] + [
        lit(ell(x + (20 + 34 * i) * s, y - (30 - 8 * (i % 2)) * s, 40 * s, 30 * s, "#262626"), 0.3, 0.2) for i in range(5)] + [
        rect(x + 80 * s, y - 70 * s, 60 * s, 12 * s, "#00000000", IRON_LIGHT, 6)]


def kettle_art(x, y, s):
    return [cast(shiny(ell(x, y, 120 * s, 90 * s, "#b8bec4", "#5d666e", 3)), 5), shiny(rect(x + 40 * s, y - 14 * s, 40 * s, 18 * s, "#5d666e", r=6 * s)),
            shiny(poly([(x + 110 * s, y + 30 * s), (x + 160 * s, y), (x + 164 * s, y + 12 * s), (x + 114 * s, y + 50 * s)], "#b8bec4", "#5d666e", 2))]


# ---------------------------------------------------------------- the desk and its drawer (s2)
def drawer_art():
    closed = wood(0, 0, 380, 150, WOOD_LIGHT, LIGHT, grain=4, r=6) + [outlined(0, 0, 380, 150, WOOD_DARK, 4, r=6),
                                                                    rect(20, 20, 340, 110, "#00000000", "#00000040", 2, r=4)]
    opened = [filled(rect(-30, 30, 440, 60, "#2a1a10"), gradient([(0, "#120b06"), (1, "#3a2616")], start=(0, 30), end=(0, 90))),
              lit(poly([(-30, 90), (410, 90), (440, 200), (-60, 200)], WOOD_LIGHT, WOOD_DARK, 4)),
              filled(poly([(-20, 90), (400, 90), (420, 180), (-40, 180)], "#3a2616"), gradient([(0, "#24170c"), (1, "#4a321c")], start=(0, 90), end=(0, 180)))]
    opened += wood(-60, 200, 500, 50, WOOD, LIGHT, grain=2) + [outlined(-60, 200, 500, 50, WOOD_DARK, 4)]
    return on(closed, 1) + on(opened, 2)


sym("level6_handle", [rect(0, 0, 140, 64, "#00000000"), cast(fitting(rect(10, 18, 120, 28, BRASS, BRASS_DARK, 3, r=12)), 4)])
sym("level6_drawer", drawer_art(), [child("handle", "level6_handle", 120, 44, frames=1, buttonMode=True),
                                    child("object2", "level6_object2", 135, 60, frames=2, buttonMode=True)], frames=2)


def desk_top(x, y, w):
    return wood(x, y, w, 30, WOOD_LIGHT, LIGHT, grain=2, raised=False) + [outlined(x, y, w, 30, WOOD_DARK, 3)]


def desk_body(x, y, w, h):
    return wood(x, y, w, h, WOOD, LIGHT, grain=5, seed=1) + [outlined(x, y, w, h, WOOD_DARK, 3)]


def telephone_art(x, y, s):
    return [cast(shiny(rect(x, y + 60 * s, 120 * s, 50 * s, "#151515", r=10 * s)), 5), shiny(rect(x + 50 * s, y, 20 * s, 64 * s, "#151515")),
            cast(shiny(ell(x + 30 * s, y - 20 * s, 60 * s, 30 * s, "#151515")), 4), ell(x + 40 * s, y + 70 * s, 40 * s, 30 * s, "#e8e2cc")]


def register_art(x, y, s):
    a = [lit(rect(x, y, 220 * s, 150 * s, PAPER, "#00000060", 2, r=8), 0.3, 0.08)]
    for i in range(6):
        a.append(line([(x + 14 * s, y + (26 + 20 * i) * s), (x + 206 * s, y + (26 + 20 * i) * s)], "#8a7c60", 2))
    return a + [line([(x + 80 * s, y + 14 * s), (x + 80 * s, y + 140 * s)], "#b0413e", 2)]


# ---------------------------------------------------------------- the diagram board (s3)
BOARD_W, BOARD_H = 560, 560


def board_frame(lit_):
    a = wood(0, 0, BOARD_W, BOARD_H, WOOD, LIGHT, grain=7, r=10) + [outlined(0, 0, BOARD_W, BOARD_H, WOOD_DARK, 5, r=10),
                                                                   rect(20, 20, BOARD_W - 40, 60, "#1c232b", r=6),
                                                                   text(20, 32, BOARD_W - 40, "VARNHOLT JUNCTION", 26, "#f4f1e6", bold=True)]
    # the dark field the tiles lie in, sunk into the board
    a += [rect(100, 96, 360, 360, "#11181f", "#000000", 3), line([(100, 457), (461, 457), (461, 96)], "#ffffff30", 2)]
    # the hatch below the diagram, where the board keeps its spare lens
    return a


def hatch_closed():
    return wood(200, 470, 160, 74, WOOD_DARK, LIGHT, grain=2, r=6, raised=False) + [
        outlined(200, 470, 160, 74, "#2a1a10", 3, r=6), cast(fitting(ell(266, 496, 28, 28, BRASS, BRASS_DARK, 2)), 3)]


def hatch_open():
    return [filled(rect(200, 470, 160, 74, "#1a100a", "#2a1a10", 3, r=6), gradient([(0, "#080503"), (1, "#2a1a10")], start=(0, 470), end=(0, 544))),
            cast(lit(poly([(200, 470), (360, 470), (380, 440), (180, 440)], WOOD_DARK, "#2a1a10", 2), 0.3, 0.2), 4)]


sym("level6_hatch", [rect(-10, -10, 180, 94, "#00000000")] + shifted(hatch_closed(), -200, -470))
# The diagram as a tile swap: its four tiles inside the board's dark field.
sym("level6_diagram", None, [child("s%d" % i, "level6_tile", TILE * ((i - 1) % 2), TILE * ((i - 1) // 2), buttonMode=True) for i in range(1, 5)])
solved = board_frame(True) + whole_picture(110, 106, 1.0) + hatch_open() + [
    light_pool(118, 104, 26, 26, GREEN, 0xa0), light_pool(442, 104, 26, 26, GREEN, 0xa0),
    ell(100 + 8, 96 + 8, 20, 20, GREEN), ell(460 - 28, 96 + 8, 20, 20, GREEN)]
sym("level6_board", by_frame(board_frame(False), solved),
    [child("level6_diagram", "level6_diagram", 110, 106, frames=1),
     child("hatch", "level6_hatch", 200, 470, frames=1, buttonMode=True),
     child("lens3", "level6_lens3", 238, 452, frames=2, buttonMode=True)], frames=2)
# The board as the main view shows it: tiles shuffled, then set.
sym("level6_board_view", by_frame(board_frame(False) + [a for i in range(1, 5) for a in shifted(quarter(PIECE_OF_FRAME[i]), 110 + TILE * ((i - 1) % 2), 106 + TILE * ((i - 1) // 2))] + hatch_closed(),
                                  solved), frames=2)


# ---------------------------------------------------------------- the lantern (s4): three lenses, then lit
LIT_ORDER = [2, 1, 3]   # left to right when lit: yellow, red, green (the cupboard's combination)


def lantern_art(lit_):
    a = [rect(120, -60, 160, 24, "#00000000", IRON, 10, r=12),                 # the handle
         lit(poly([(60, 0), (340, 0), (310, -40), (90, -40)], IRON, "#111", 3), 0.3, 0.3),
         cast(lit(rect(40, 0, 320, 260, "#2c2f33", "#111", 4, r=14), 0.25, 0.35)), cast(shiny(rect(30, 260, 340, 30, IRON, "#111", 3, r=6)), 4)]
    for i in range(3):
        cx = 100 + 100 * i
        if lit_:
            a += lens(cx, 130, 36, LENS[LIT_ORDER[i]], "#111", glowing=True)
        else:
            a += [ell(cx - 40, 90, 80, 80, "#111"),
                  filled(ell(cx - 34, 96, 68, 68, "#3b4046"), gradient([(0, "#5a6068"), (1, "#24282d")], centre=(cx - 12, 118), radius=46)),
                  ell(cx - 20, 104, 20, 14, "#ffffff30")]
    return a


sym("level6_lantern", by_frame(lantern_art(False), lantern_art(True)),
    [R.tg("hitobj1", 40, 70, 320, 120) | {"frames": 1}], frames=2)
sym("level6_lantern_view", by_frame(lantern_art(False), lantern_art(True)), frames=2)


# ---------------------------------------------------------------- the cupboard and its lock (s5)
CUP_W, CUP_H = 480, 500


def cupboard_closed():
    return wood(0, 0, CUP_W / 2, CUP_H, WOOD, LIGHT, grain=3, r=8) + wood(CUP_W / 2, 0, CUP_W / 2, CUP_H, WOOD, LIGHT, grain=3, r=8, seed=2) + [
        outlined(0, 0, CUP_W, CUP_H, WOOD_DARK, 5, r=8), line([(CUP_W / 2, 10), (CUP_W / 2, CUP_H - 10)], WOOD_DARK, 4),
        rect(24, 24, CUP_W / 2 - 44, CUP_H - 48, "#00000000", "#00000030", 3, r=6),
        rect(CUP_W / 2 + 20, 24, CUP_W / 2 - 44, CUP_H - 48, "#00000000", "#00000030", 3, r=6),
        rect(60, 40, 360, 50, "#1c232b", r=6), text(60, 50, 360, "LAMP ROOM STORES", 24, "#f4f1e6", bold=True)]


def cupboard_open():
    a = [cast(filled(rect(0, 0, CUP_W, CUP_H, "#2a1a10", WOOD_DARK, 5, r=8),
                     gradient([(0, "#0e0804"), (0.5, "#2a1a10"), (1, "#3a2818")], start=(0, 0), end=(0, CUP_H)))),
         lit(poly([(0, 0), (-90, 30), (-90, CUP_H - 30), (0, CUP_H)], WOOD_LIGHT, WOOD_DARK, 3), 0.25, 0.2),
         lit(poly([(CUP_W, 0), (CUP_W + 90, 30), (CUP_W + 90, CUP_H - 30), (CUP_W, CUP_H)], WOOD_LIGHT, WOOD_DARK, 3), 0.05, 0.35)]
    a += wood(20, 300, CUP_W - 40, 16, WOOD_LIGHT, LIGHT, grain=1)
    # a furled red flag and a tin of oil on the shelf, the key's hook above
    a += [lit(poly([(60, 290), (74, 150), (90, 150), (80, 290)], "#8a6a3a")), lit(poly([(74, 150), (130, 170), (84, 230)], RED)),
          cast(shiny(rect(330, 220, 80, 80, "#4a6a8a", "#223344", 2, r=6)), 5), shiny(ell(CUP_W / 2 - 8, 90, 16, 16, BRASS))]
    return a


def dial_state(k):
    """A dial showing colour k: a steel bezel round a flat face of the colour, its gloss where the window falls."""
    face = gradient([(0, lighter(LENS[k], 0.3)), (0.45, LENS[k]), (1, darker(LENS[k], 0.15))], centre=(46, 44), radius=64)
    return [shiny(ell(6, 6, 108, 108, "#3a3e44")), filled(ell(14, 14, 92, 92, LENS[k]), face), ell(30, 24, 30, 20, "#ffffff50")]


numbered_states(S, "level6_dial", 3, dial_state, 120, 120, back=[rect(0, 0, 120, 120, "#00000000")])
sym("level6_lock", [cast(lit(rect(-20, -20, 400, 160, "#1c232b", BRASS, 4, r=16), 0.2, 0.2))],
    [child("z%d" % i, "level6_dial", 130 * (i - 1), 0, buttonMode=True) for i in range(1, 4)])
sym("level6_cupboard", on(cupboard_closed(), 1) + on(cupboard_open(), 2),
    [child("level6_lock", "level6_lock", 60, 220, frames=1),
     child("object3", "level6_object3", 150, 130, frames=2, buttonMode=True)], frames=2)
sym("level6_cupboard_view", on(cupboard_closed() + [lit(rect(40, 200, 400, 160, "#1c232b", BRASS, 4, r=16), 0.2, 0.2)] +
                               [a for i in range(3) for a in shifted(dial_state(1), 60 + 130 * i, 220)], 1) + on(cupboard_open(), 2), frames=2)


# ---------------------------------------------------------------- the lever frame (s6)
LEVER_X = [110, 270, 430, 590, 860]   # slot centres, in the frame's coordinates; the lock sits between 4 and 5
SLOT_TOP, SLOT_BOTTOM = 60, 430                # the grip travels from 90 to 330 (its top)
GRIP_UP, GRIP_DOWN = 90, 330


def grip_art(col):
    """A lever's grip. Lever 4's is dragged: gradients only, no shadow on it."""
    return [rect(0, 0, 100, 70, "#00000000"), shiny(rect(38, 30, 24, 60, "#8d939a", "#3a3e44", 2)),
            glossy(rect(6, 4, 88, 34, col, "#e8e2cc" if col == LEVER_COLOURS[3] else "#111", 3, r=14)),
            shiny(rect(22, 44, 56, 14, "#b8bec4", "#3a3e44", 2, r=5))]


def frame_art(pulled):
    a = [cast(lit(rect(0, 0, 960, 520, "#5b636d", "#111", 4, r=10), 0.18, 0.3), 9), lit(rect(0, 470, 960, 50, IRON_LIGHT, "#111", 3), 0.15, 0.25)]
    for i, x in enumerate(LEVER_X):
        a += [rect(x - 18, SLOT_TOP, 36, SLOT_BOTTOM - SLOT_TOP, "#0c0d0f", "#50555c", 2, r=10),
              rect(x - 46, 440, 92, 28, PAPER, INK, 2, r=4), text(x - 46, 441, 92, str(i + 1), 22, INK, bold=True)]
        if i != 3:
            a += shifted(grip_art(LEVER_COLOURS[i]), x - 50, GRIP_UP)
    x4 = LEVER_X[3]
    # the white mark: where lever 4's grip comes to rest when pulled, beside its slot
    a += [rect(x4 - 68, GRIP_DOWN + 4, 14, 34, "#ffffff", "#999", 1), rect(x4 + 54, GRIP_DOWN + 4, 14, 34, "#ffffff", "#999", 1)]
    if pulled:
        a += shifted(grip_art(LEVER_COLOURS[3]), x4 - 50, GRIP_DOWN)
    return a


def lever_lock(opened):
    """The lock on lever 4's slot: shut, it holds the lever; with its key in and turned, it lets it go."""
    x4 = LEVER_X[3]
    # the plate is brushed, not polished: a sheen on it would wash out the lamp
    a = [cast(lit(rect(x4 + 70, 40, 130, 130, "#5d666e", "#22262b", 3, r=10), 0.12, 0.22), 5)] + keyhole_art(x4 + 135, 100, 1.1, BRASS)
    a[1] = fitting(a[1])
    if opened:
        a += polished(key_art(x4 + 122, 100, 1.0, ANNETT, BRASS_DARK)[2:])
    return a + lock_lamp(x4 + 94, 150, GREEN if opened else RED, glowing=opened)


def lock_lamp(cx, cy, col, glowing):
    """The lock's little lamp, set in a dark socket so that it stands out on
    the plate: red while the lock holds, green (and lit, like the diagram's
    lamps) once it lets go."""
    a = [light_pool(cx, cy, 30, 30, col, 0xc0)] if glowing else []
    return a + [ell(cx - 13, cy - 13, 26, 26, "#111418"), ell(cx - 10, cy - 10, 20, 20, col), ell(cx - 6, cy - 7, 7, 5, "#ffffff70")]


sym("level6_grip", grip_art(LEVER_COLOURS[3]))
sym("level6_levers", by_frame(frame_art(False) + lever_lock(False), frame_art(False) + lever_lock(True), frame_art(True) + lever_lock(True)),
    [child("grip", "level6_grip", LEVER_X[3] - 50, GRIP_UP, frames=1, buttonMode=True),
     R.tg("hitobj2", LEVER_X[3] + 70, 40, 130, 130) | {"frames": 1},
     child("handle", "level6_grip", LEVER_X[3] - 50, GRIP_UP, frames=2, buttonMode=True)], frames=3)
sym("level6_levers_view", by_frame(frame_art(False) + lever_lock(False) + shifted(grip_art(LEVER_COLOURS[3]), LEVER_X[3] - 50, GRIP_UP),
                                   frame_art(True) + lever_lock(True)), frames=2)


# ---------------------------------------------------------------- the route board (s7): the ball maze
CELL = 120
PATH = {(0, 1), (1, 1), (1, 2), (2, 2), (3, 2), (3, 1), (3, 0), (4, 0)}   # (column, row) the track runs through
WALLS = [(c, r) for r in range(3) for c in range(5) if (c, r) not in PATH]
STATIONS = [(2, 2), (3, 1), (4, 0)]


def maze_track():
    """The track through the route cells, as rails from cell centre to cell centre."""
    order = [(0, 1), (1, 1), (1, 2), (2, 2), (3, 2), (3, 1), (3, 0), (4, 0)]
    pts = [(8, CELL * 1.5)] + [(CELL * c + CELL / 2, CELL * r + CELL / 2) for c, r in order] + [(CELL * 5 - 8, CELL / 2)]
    return [line(pts, "#6f5a40", 26), line(pts, "#c8c2b0", 4)]


def station_art(n, lit_):
    return [rect(0, 0, 70, 70, "#00000000"), rect(2, 2, 66, 66, "#f4f1e6" if lit_ else "#3a4652", GREEN if lit_ else "#9aa8b4", 3, r=10),
            text(0, 18, 70, str(n), 30, INK if lit_ else "#f4f1e6", bold=True)]


for n in range(1, 4):
    sym("level6_station%d" % n, on(station_art(n, False), 1) + on(station_art(n, True), 2), frames=2)
sym("level6_wallblock", [lit(rect(0, 0, CELL, CELL, "#2f4a36", "#1d2e22", 2), 0.15, 0.25)] + [
    ell(14 + 34 * i, 30 + 24 * (i % 2), 30, 30, "#3d6147") for i in range(3)] + [
    ell(20 + 34 * i, 34 + 24 * (i % 2), 12, 9, "#5e8a6280") for i in range(3)])
sym("level6_side", [rect(0, 0, 10, 10, "#1c232b")])
# The train moves every frame: a gradient, no shadow.
sym("level6_train", [rect(0, 0, 28, 28, "#00000000"),
                     filled(ell(0, 0, 28, 28, "#ffd24a", "#7a5a12", 3), gradient([(0, "#fff0a0"), (1, "#e0a820")], centre=(10, 10), radius=18)),
                     ell(8, 8, 12, 12, "#fff6d8")])


def arrow_button(d, active):
    pts = {1: [(40, 14), (66, 58), (14, 58)], 2: [(22, 14), (66, 40), (22, 66)],
           3: [(14, 22), (66, 22), (40, 66)], 4: [(58, 14), (58, 66), (14, 40)]}[d]
    return [lit(rect(0, 0, 80, 80, "#4a6a8a" if active else "#26323e", "#c8d6e4", 3, r=14), 0.25, 0.3), poly(pts, "#fff6d8")]


for d in range(1, 5):
    sym("level6_arrow%d" % d, on(arrow_button(d, False), 1) + on(arrow_button(d, True), 2), frames=2)


def points_art(set_):
    """The points sign at the last station: a red cross until lever 4 has moved them, then a green arrow."""
    a = [rect(0, 0, 96, 96, "#1c232b", "#9aa8b4", 2, r=8), text(0, 68, 96, "LEVER 4", 18, "#f4f1e6", bold=True)]
    if set_:
        a += [poly([(18, 40), (54, 12), (54, 26), (80, 26), (80, 44), (54, 44), (54, 58)], GREEN)]
    else:
        a += [line([(32, 14), (64, 54)], RED, 9), line([(64, 14), (32, 54)], RED, 9)]
    return a


sym("level6_points", on(points_art(False), 1) + on(points_art(True), 2), frames=2)
MAZE_W, MAZE_H = CELL * 5, CELL * 3
START = (20, 166)
maze_kids = [child("l%d" % (i + 1), "level6_wallblock", CELL * c, CELL * r) for i, (c, r) in enumerate(WALLS)]
maze_kids += [child("r1", "level6_side", 0, -10, scaleX=MAZE_W / 10), child("r2", "level6_side", 0, MAZE_H, scaleX=MAZE_W / 10),
              child("r3", "level6_side", -10, 0, scaleY=MAZE_H / 10), child("r4", "level6_side", MAZE_W, 0, scaleY=MAZE_H / 10)]
maze_kids += [child("k%d" % (n + 1), "level6_station%d" % (n + 1), CELL * c + 25, CELL * r + 25) for n, (c, r) in enumerate(STATIONS)]
maze_kids += [child("points", "level6_points", CELL * 4 + 12, CELL + 12)]
maze_kids += [child("ball", "level6_train", *START)]
BUTTONS = {1: (770, 0), 4: (680, 84), 2: (860, 84), 3: (770, 168)}
maze_kids += [child("s%d" % d, "level6_arrow%d" % d, *BUTTONS[d], buttonMode=True) for d in range(1, 5)]
sym("level6_bump_note", [rect(-20, 0, 640, 48, "#7a2a22", r=6), text(-20, 11, 640, "Off the rails: the train is back at the start", 22, "#fff6d8")])
sym("level6_unpowered_note", [rect(0, 0, 600, 44, "#1c232be0", r=10), text(0, 9, 600, "Station 3: its points are set by lever 4", 22, "#fff6d8")])
maze_kids += [child("bump", "level6_bump_note", 0, -62, visible=False),  # over the board's title, for a moment
              child("unpowered", "level6_unpowered_note", 0, MAZE_H + 20, visible=False)]
FIELD = "#8aa070"
sym("level6_maze", [lit(rect(0, 0, MAZE_W, MAZE_H, FIELD), 0.12, 0.12)] + maze_track(), maze_kids)


def routeboard_frame():
    return wood(0, 0, 1000, 520, "#5a4028", LIGHT, grain=8, r=12) + [outlined(0, 0, 1000, 520, WOOD_DARK, 5, r=12),
                                                                    rect(20, 16, 640, 48, "#1c232b", r=6),
                                                                    text(20, 26, 640, "ROUTE BOARD: RUN THE TRAIN 1, 2, 3", 24, "#f4f1e6", bold=True)]


def keybox(opened):
    a = [cast(lit(rect(730, 350, 220, 150, "#2a2d31", "#111", 4, r=10), 0.25, 0.3))]
    if opened:
        a += [filled(rect(744, 364, 192, 122, "#0c0d0f"), gradient([(0, "#040405"), (1, "#202328")], start=(0, 364), end=(0, 486))),
              cast(lit(poly([(730, 350), (950, 350), (980, 316), (700, 316)], "#3c4046", "#111", 3), 0.3, 0.2), 4)]
    else:
        a += keyhole_art(840, 440, 0.9, BRASS) + [text(730, 366, 220, "KEYS", 22, "#f4f1e6", bold=True)]
    return a


sym("level6_keybox_lid", [rect(0, 0, 220, 150, "#00000000")])
def maze_picture(lit_):
    """The maze as drawn on the board, for the views: fields, woods, track and stations."""
    a = [lit(rect(40, 80, MAZE_W, MAZE_H, FIELD), 0.12, 0.12)] + shifted(maze_track(), 40, 80)
    for c, r in WALLS:
        a += shifted(S["level6_wallblock"]["art"], 40 + CELL * c, 80 + CELL * r)
    for n, (c, r) in enumerate(STATIONS):
        a += shifted(station_art(n + 1, lit_), 40 + CELL * c + 25, 80 + CELL * r + 25)
    return a


set_board = routeboard_frame() + maze_picture(True) + [
    rect(40, 80, MAZE_W, MAZE_H, "#3aa65a30"), rect(160, 420, 360, 56, "#1c232be0", GREEN, 3, r=10),
    text(160, 431, 360, "ROUTE SET", 30, "#f4f1e6", bold=True)] + keybox(True)
sym("level6_routeboard", by_frame(routeboard_frame() + keybox(False), set_board),
    [child("level6_maze", "level6_maze", 40, 80, frames=1),
     child("keylid", "level6_keybox_lid", 730, 350, frames=1, buttonMode=True),
     child("object4", "level6_object4", 800, 430, frames=2, buttonMode=True)], frames=2)
sym("level6_routeboard_view", by_frame(routeboard_frame() + maze_picture(False) + keybox(False), set_board), frames=2)


# ---------------------------------------------------------------- the door (s8)
DOOR_W, DOOR_H = 300, 560


def outside_view():
    return [filled(rect(0, 0, DOOR_W, DOOR_H, "#9fc8e8"), gradient([(0, "#78aad8"), (0.55, "#cde6f4")], start=(0, 0), end=(0, 300))),
            filled(rect(0, 300, DOOR_W, 260, "#7f9a5a"), gradient([(0, "#6a8a4c"), (1, "#94ac68")], start=(0, 300), end=(0, 560))),
            poly([(0, 420), (DOOR_W, 380), (DOOR_W, 400), (0, 450)], "#6f5a40"), lit(rect(0, 470, DOOR_W, 90, "#8a8070")),
            rect(0, 470, DOOR_W, 12, "#5a5040"), shiny(rect(220, 150, 10, 230, "#3a3e44")), rect(230, 160, 56, 14, GREEN)]


def door_leaf(w, h, panels=2):
    """A panelled door's leaf from (0, 0), standing a little out of its frame: wood
    with its grain, sunk panels shaded on the window's side, a brass knob."""
    a = wood(0, 0, w, h, WOOD_LIGHT, LIGHT, grain=4) + [outlined(0, 0, w, h, WOOD_DARK, 3)]
    ph = (h - 40 * (panels + 1)) / panels
    for i in range(panels):
        py = 40 + i * (ph + 40)
        a += [lit(rect(24, py, w - 48, ph, WOOD, WOOD_DARK, 2, r=4), 0.1, 0.2),
              rect(34, py + 10, w - 68, ph - 20, "#00000000", "#00000030", 2, r=3)]
    a += [cast(fitting(ell(w - 46, h / 2 - 14, 28, 28, BRASS, BRASS_DARK, 2)), 4)]
    return a


def door_frame(w, h, beyond=None):
    """The door's frame, and what shows through it with the door open."""
    a = [lit(rect(-14, -14, w + 28, h + 14, WOOD_DARK, r=4), 0.2, 0.3)]   # flush with the wall: its leaf casts the shadow
    if beyond:
        a.append(filled(rect(0, 0, w, h, beyond), gradient([(0, "#0e0804"), (1, "#3a2616")], start=(0, 0), end=(w, h))))
    return a


def daylight_in(w, h):
    """The daylight that falls in on the floor through the open door."""
    return [filled(poly([(0, h), (w, h), (w + 60, h + 40), (-60, h + 40)], "#000"),
                   gradient([(0, "#fff3c070"), (1, "#fff3c000")], start=(0, h), end=(0, h + 40)))]


door_closed = door_frame(DOOR_W, DOOR_H) + door_leaf(DOOR_W, DOOR_H) + keyhole_art(DOOR_W - 32, DOOR_H / 2 + 50, 0.8, BRASS_DARK)
door_closed[len(door_closed) - 3] = shiny(door_closed[len(door_closed) - 3])
door_ajar = door_frame(DOOR_W, DOOR_H, "#2a1a10") + daylight_in(DOOR_W, DOOR_H) + [
    cast(lit(poly([(0, 0), (DOOR_W * 0.6, 40), (DOOR_W * 0.6, DOOR_H - 40), (0, DOOR_H)], WOOD_LIGHT, WOOD_DARK, 3), 0.3, 0.2))]
door_open = door_frame(DOOR_W, DOOR_H, "#2a1a10") + daylight_in(DOOR_W, DOOR_H) + outside_view()
sym("level6_knob", [rect(0, 0, 80, 80, "#00000000")])
sym("level6_door", by_frame(door_closed, door_closed, door_ajar, door_open),
    [child("knob", "level6_knob", DOOR_W - 72, DOOR_H / 2 - 80, frames=1, buttonMode=True),
     R.tg("hitobj3", DOOR_W - 80, DOOR_H / 2 + 20, 96, 96) | {"frames": 1}], frames=4)


# ---------------------------------------------------------------- the logbook's panel
def logpage_art():
    """The logbook's open page, kept left of the panel's close button."""
    a = [rect(-340, -170, 620, 390, PAPER, "#8a7c60", 3, r=8),
         filled(rect(-34, -166, 8, 382, "#000"), gradient([(0, "#8a7c6000"), (0.5, "#8a7c6050"), (1, "#8a7c6000")], start=(-34, 0), end=(-26, 0))),
         line([(-30, -166), (-30, 216)], "#b8a880", 3)]
    a += [text(-340, -156, 310, "The diagram, as set", 22, INK, bold=True)] + whole_picture(-312, -116, 0.75)
    a += [text(-30, -156, 310, "Spare lamp glass", 22, INK, bold=True),
          rect(50, -110, 150, 150, "#e8dcbc", "#8a7c60", 2, r=6)]
    for i in range(4):
        a.append(line([(0, 80 + 28 * i), (250, 80 + 28 * i)], "#a89a78", 2))
    return a


sym("level6_logpage", logpage_art(), [child("lens2", "level6_lens2", 87, -73, buttonMode=True)])
R.panel(1, [child("logpage", "level6_logpage", 0, 10)])


def wordless(symbol):
    """A view symbol without its words (scaled into the main view they would be
    too small to read) nor its wood's grain (too fine to see at that size)."""
    S[symbol]["art"] = [a for a in S[symbol]["art"] if a["type"] != "text" and not is_grain(a)]


for v in ("level6_board_view", "level6_cupboard_view", "level6_levers_view", "level6_routeboard_view"):
    wordless(v)


# ---------------------------------------------------------------- the scenes
def floor_depth(x, y, w, h):
    """The seams of the linoleum's strips, closer together the further back they lie."""
    return [line([(x, rnd_(y + h * (i / 6) ** 1.7)), (x + w - 1.5, rnd_(y + h * (i / 6) ** 1.7))], with_alpha(FLOOR_LINE, 0xa0), 2)
            for i in range(1, 6)]


def rnd_(v):
    return round(v, 1)


def closeup(wall=WALL, horizon=None):
    """A close view's backdrop: the box's paint with the window's light across
    it, the linoleum going back under it, the edges darkened."""
    top = horizon or 720
    a = lit_wall(0, 0, 1150, top, wall, LIGHT) + [rect(x, 0, 42, top, "#ffffff0a") for x in range(0, 1150, 96)]
    if horizon:
        a += deep_floor(0, horizon, 1150, 720 - horizon, FLOOR, LIGHT) + floor_depth(0, horizon, 1150, 720 - horizon)
        a += [lit(rect(0, horizon, 1150, 12, RAIL), 0.25, 0.3)]
    return a + [soft_vignette(1150, 720, strength=0x90)]


def outside(x, y, w, h):
    """What the box's window looks over: the fields, the main line and a signal."""
    return [filled(rect(x, y + h * 0.55, w, h * 0.45, "#7f9a5a"), gradient([(0, "#6e8a50"), (1, "#8ea864")], start=(x, y + h * 0.55), end=(x, y + h))),
            poly([(x, y + h * 0.8), (x + w, y + h * 0.68), (x + w, y + h * 0.74), (x, y + h * 0.9)], "#6f5a40"),
            rect(x + w * 0.72, y + h * 0.2, 8, h * 0.5, "#3a3e44"), rect(x + w * 0.72 + 8, y + h * 0.22, 46, 12, RED),
            ell(x + 30, y + 18, 70, 28, "#ffffff"), ell(x + 70, y + 8, 60, 30, "#ffffff")]


def window(x, y, w, h, frame, view, bars=2):
    """The box's window: its painted frame, the sky and the view, the glass's
    sheen over them, glazing bars and a sill casting its shadow on the wall."""
    a = [lit(rect(x - 10, y - 10, w + 20, h + 20, frame, r=4), 0.3, 0.2),
         filled(rect(x, y, w, h, "#9fc8e8"), gradient([(0, "#80b4e0"), (1, "#d4ecf8")], start=(x, y), end=(x, y + h * 0.6)))] + view
    a += glass(x, y, w, h, "#e0f0fa", LIGHT)[1:]   # its sheen and rim: a tint would only grey the view
    for i in range(1, bars + 1):
        a.append(lit(rect(x + w * i / (bars + 1) - 4, y, 8, h, frame), 0.3, 0.2))
    a += [lit(rect(x, y + h / 2 - 4, w, 8, frame), 0.3, 0.2), cast(lit(rect(x - 20, y + h + 8, w + 40, 16, frame, "#00000040", 2), 0.3, 0.2), 5)]
    return a


def bg1_art():
    horizon = 500
    a = lit_wall(0, 0, 1150, horizon, WALL, LIGHT, glow=False)
    a += [lit(rect(0, horizon - 130, 1150, 130, DADO), 0.18, 0.3), lit(rect(0, horizon - 136, 1150, 8, RAIL), 0.3, 0.3),
          lit(rect(0, 0, 1150, 22, "#a9b494"), 0.15, 0.25)]
    # the window's light falling on the wall below and beside it
    a += [light_pool(330, 260, 300, 170, LIGHT.warm, 0x40)]
    a += deep_floor(0, horizon, 1150, 720 - horizon, FLOOR, LIGHT) + floor_depth(0, horizon, 1150, 720 - horizon)
    a += [lit(rect(0, horizon, 1150, 10, RAIL), 0.3, 0.3)]
    # and the patch of daylight it throws across the floor
    a += [light_pool(620, 620, 330, 80, LIGHT.warm, 0x38)]
    a += window(140, 40, 280, 190, "#e8e2cc", outside(140, 40, 280, 190), bars=2)
    a += [floor_shadow(26, 490, 180, 30, 0xa0)] + stove_art(40, 330, 0.48)   # round its feet, on the floor
    a += [floor_shadow(214, 536, 240, 30)] + desk_top(210, 430, 230) + desk_body(226, 460, 198, 90) + [
        cast(shiny(rect(296, 480, 60, 14, BRASS, r=6)), 2)]
    a += telephone_art(236, 380, 0.45) + register_art(330, 400, 0.38)
    a += [shiny(rect(320, 300, 110, 8, IRON)), shiny(rect(320, 300, 8, 30, IRON))]   # the lantern's bracket
    a += [floor_shadow(990, 494, 170, 36)]
    a += [lit(rect(982, 108, 150, 400, WOOD_DARK, r=4), 0.2, 0.3)]
    a += shifted(door_leaf(126, 380), 994, 120)
    a += [floor_shadow(826, 262, 140, 24, 0x60)]   # under the cupboard, on the wall
    a += [floor_shadow(476, 512, 340, 40, 0x60)]   # the lever frame's foot
    return a + [vignette(1150, 720, strength=0x80)]


def scaled(name, symbol, x, y, s):
    """A prop's display form in the main view, drawn small."""
    return prop(name, symbol, x, y, s)


R.scene("bg1", bg1_art(),
        scaled("boardview", "level6_board_view", 480, 34, 0.3),
        child("routeview", "level6_routeboard_view", 676, 60, scaleX=0.138, scaleY=0.2),
        scaled("lanternview", "level6_lantern_view", 318, 238, 0.28),
        scaled("cupboardview", "level6_cupboard_view", 828, 140, 0.26),
        scaled("leversview", "level6_levers_view", 478, 340, 0.33),
        R.hs("hit1", "bg1", 22, 290, 170, 270),
        R.hs("hit2", "bg1", 204, 400, 244, 160, badge_at="bottom"),
        R.hs("hit3", "bg1", 470, 26, 186, 176),
        R.hs("hit7", "bg1", 670, 26, 150, 176),
        R.hs("hit4", "bg1", 300, 230, 150, 150, badge_at="middle"),
        R.hs("hit6", "bg1", 470, 330, 340, 210),
        R.hs("hit5", "bg1", 818, 124, 144, 170),
        R.hs("hit8", "bg1", 976, 100, 162, 420))

R.scene("s1", closeup(horizon=560) + [floor_shadow(250, 540, 290, 50)] + stove_art(240, 200, 1.0) + kettle_art(300, 112, 1.0) +
        [floor_shadow(700, 590, 250, 44)] + scuttle_art(700, 470, 1.0),
        child("lens1", "level6_lens1", 800, 360, buttonMode=True))
R.scene("s2", closeup(horizon=600) + [floor_shadow(130, 612, 920, 40)] + desk_top(120, 300, 920) + desk_body(140, 330, 880, 300) +
        telephone_art(180, 170, 1.0) + register_art(700, 150, 0.9),
        prop("drawer", "level6_drawer", 380, 380))
R.scene("s3", closeup(),
        prop("board", "level6_board", 300, 90))
R.scene("s4", closeup(horizon=600) + [light_pool(580, 300, 380, 260, LIGHT.warm, 0x30), floor_shadow(380, 588, 400, 36),
                                     cast(lit(rect(340, 460, 480, 20, IRON), 0.3, 0.3), 5), cast(lit(rect(560, 480, 20, 120, IRON), 0.3, 0.3), 5)],
        prop("lantern", "level6_lantern", 380, 170))
R.scene("s5", closeup(),
        prop("cupboard", "level6_cupboard", 335, 130))
R.scene("s6", closeup(horizon=620),
        prop("levers", "level6_levers", 95, 110))
R.scene("s7", closeup(),
        prop("routeboard", "level6_routeboard", 75, 130))
R.scene("s8", closeup(horizon=640) + [lit(rect(0, 600, 1150, 40, RAIL), 0.25, 0.3)],   # the door sits in the wall: no shadow on the floor
        prop("door", "level6_door", 425, 60))
R.finish()

# Every word in the room is readable on a phone: 18 stage units or more (the
# views scaled into the main view carry none).
for name, symbol in S.items():
    for shape_ in symbol.get("art", []) + [c["shape"] for c in symbol.get("children", []) if "shape" in c]:
        assert shape_["type"] != "text" or shape_["size"] >= 18, (name, shape_["text"])

# What is drawn afresh in most frames stays flat: the band's icons, the
# logbook's panel (parked beside the stage while shut), and the route board's
# train and the buttons drawn over it while it runs, and lever 4's grip.
flat(S, ["level6_obj%d" % k for k in range(1, 5)] + ["level6_lens2", "level6_logpage", "level6_train", "level6_grip"] +
     ["level6_arrow%d" % d for d in range(1, 5)])

write(OUT, "Level 6: the signal box at Varnholt junction. Made by tools/level6_art.py; edit that and run it again.", coarse(rounded(S)))
