#!/usr/bin/env python3
"""Draws level 8 (the lamp room of Skerry Point lighthouse) and writes modules/level8/art.json.

This script is the source of the level's art: edit it and run it again
(python3 tools/level8_art.py). Everything is drawn from plain shapes over the
shape kit (artkit.py); symbol names start with level8_, instance names are the
ones modules/level8/room.json drives.

What the player reads off the pictures:
- the wall chart's nine pieces must make the chart drawn in the keeper's logbook;
- the chart table's boat sails past buoys 1 and 2 into the harbour, 3, between the reefs;
- the fog bells are rung in the order the logbook draws them (by size and ribbon;
  once the bells have power, a press on their signal box plays it too);
- the lit lamp shows three groups of lights, left to right; the flag card says how
  many lights each signal flag stands for: the strongbox's three flags follow.
"""
import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from artkit import (RoomArt, Symbols, badge, card_art, child, circle_pts, closeup_backdrop, count_text,  # noqa: E402
                    door_art, doorway_art, ell, item_tile, key_art, keyhole_art, line, numbered_states, on, poly,
                    prop, rect, rounded, shifted, star, text, wall_and_floor, window_art, write)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "modules", "level8", "art.json")

S = Symbols()
sym = S.sym
LABELS = {"bg1": 1, "s1": 2, "s2": 3, "s3": 4, "s4": 5, "s5": 6, "s6": 7, "s7": 8, "s8": 9}
R = RoomArt(S, "level8", LABELS)

# ---------------------------------------------------------------- palette
WALL = "#e9e2d0"          # whitewashed iron plates
WALL_DARK = "#b9ae94"
FLOOR = "#3f4a55"         # the chequered iron floor
FLOOR_LINE = "#2c343c"
RAIL = "#7a2a22"          # the red-painted rails and trims
IRON = "#2f343a"
IRON_LIGHT = "#68717a"
BRASS = "#d4a73a"
BRASS_DARK = "#8a661c"
WOOD = "#6e4a2c"
WOOD_DARK = "#432a17"
WOOD_LIGHT = "#94683e"
PAPER = "#f2ead2"
INK = "#2e2418"
SEA = "#1f4d6e"
SEA_DEEP = "#173a55"
SHALLOW = "#4f8fa8"
LAND = "#b9a86a"
GRASS = "#6f8f4a"
RED, BLUE, GREEN, YELLOW, WHITE = "#c8362b", "#2f5f9e", "#3a9a55", "#f0c428", "#f6f2e6"
LIGHT = "#fff1a8"

# ---------------------------------------------------------------- the wall chart (rotate three)
TILE = 150
CELL_PX = 15   # the chart is drawn on a grid of 15-unit cells, so its nine pieces join exactly


def chart_colour(x, y):
    """The chart's colour at (x, y) of its 450 x 450: the headland and its lighthouse,
    the bay, the reefs, a ship and the compass rose, each crossing the pieces' edges."""
    import math
    coast = 170 + 60 * math.sin(y / 70.0) + (y - 225) * 0.25      # the headland's edge, land to the left
    if ((x - 372) ** 2 + (y - 78) ** 2) < 44 ** 2:                # the compass rose
        if abs(x - 372) < 8 or abs(y - 78) < 8:
            return RED
        return WHITE
    if 300 < y < 335 and 250 < x < 360:                           # a ship's hull
        return WOOD if y > 312 else (WHITE if 285 < x < 325 else WOOD)
    if 270 < y < 300 and 298 < x < 312:                           # its mast
        return INK
    if x < coast:
        if 90 < x < 135 and 60 < y < 195:                         # the lighthouse, red and white bands
            return RED if (y // 30) % 2 == 0 else WHITE
        if 75 < x < 150 and 195 <= y < 215:
            return INK
        return GRASS if x < coast - 40 else LAND
    if ((x - 250) ** 2 + (y - 420) ** 2) < 45 ** 2 or ((x - 405) ** 2 + (y - 250) ** 2) < 30 ** 2:
        return "#3a3a3a"                                          # reefs
    if x < coast + 35:
        return SHALLOW
    return SEA if (x + y) % 150 < 120 else SEA_DEEP


def chart_piece(col, row, s=1.0, dx=0, dy=0):
    """One ninth of the chart, from its own corner (dx, dy), scale s: runs of one colour per grid row."""
    a = []
    t = TILE
    for j in range(t // CELL_PX):
        y = row * t + j * CELL_PX + CELL_PX / 2
        run_start, run_col = 0, None
        for i in range(t // CELL_PX + 1):
            c = chart_colour(col * t + i * CELL_PX + CELL_PX / 2, y) if i < t // CELL_PX else None
            if c != run_col:
                if run_col is not None:
                    a.append(rect(dx + run_start * CELL_PX * s, dy + j * CELL_PX * s, (i - run_start) * CELL_PX * s, CELL_PX * s + 1, run_col))
                run_start, run_col = i, c
    a.append(rect(dx, dy, t * s, t * s, "#00000000", "#2e241860", 2))
    return a


def whole_chart(x, y, s):
    a = []
    for q in range(9):
        a += chart_piece(q % 3, q // 3, s, x + TILE * s * (q % 3), y + TILE * s * (q // 3))
    return a


# Piece frame f shows ninth f of the chart (1 top-left .. 9 bottom-right, row by row).
sym("level8_piece", [a for f in range(1, 10) for a in on(chart_piece((f - 1) % 3, (f - 1) // 3), f)], frames=9)
CHART_START = [2, 3, 1, 6, 4, 5, 8, 9, 7]   # each row of three turned out of place
sym("level8_chart", None, [child("s%d" % i, "level8_piece", TILE * ((i - 1) % 3), TILE * ((i - 1) // 3), frames=None, buttonMode=True)
                           for i in range(1, 10)])
sym("level8_chart_waiting", [rect(0, 0, 450, 44, "#1c232be0", r=10), text(0, 10, 450, "Which chart? The keeper's log has it", 20, "#fff6d8")])


# ---------------------------------------------------------------- item icons (105 x 105)
def cog_art(cx, cy, r, col=BRASS, dark=BRASS_DARK, teeth=10):
    return [poly(star(cx, cy, r, r * 0.78, teeth), col, dark, 2), ell(cx - r * 0.6, cy - r * 0.6, r * 1.2, r * 1.2, col, dark, 2),
            ell(cx - r * 0.22, cy - r * 0.22, r * 0.44, r * 0.44, "#2a2014")]


def logbook_art(x, y, s, with_cog):
    a = [rect(x, y, 80 * s, 96 * s, "#1f3c5a", "#0f1f30", 3 * s, r=6 * s), rect(x + 8 * s, y, 6 * s, 96 * s, "#132a40"),
         rect(x + 16 * s, y + 17 * s, 60 * s, 29 * s, PAPER, r=3 * s), text(x + 16 * s, y + 21 * s, 60 * s, "LOG", max(18, 18 * s), INK, bold=True)]
    if with_cog:
        a += cog_art(x + 74 * s, y + 80 * s, 16 * s)
    return a


def crank_art(x, y, s):
    return [rect(x, y, 70 * s, 14 * s, IRON_LIGHT, IRON, 2, r=6 * s), rect(x + 56 * s, y - 40 * s, 14 * s, 54 * s, IRON_LIGHT, IRON, 2, r=6 * s),
            rect(x + 50 * s, y - 62 * s, 26 * s, 30 * s, WOOD_LIGHT, WOOD_DARK, 2, r=10 * s),
            rect(x - 8 * s, y - 4 * s, 18 * s, 22 * s, IRON, "#111", 2, r=3 * s)]


def oilcan_art(x, y, s):
    return [ell(x, y + 20 * s, 70 * s, 56 * s, RED, "#5a1a14", 2), rect(x + 26 * s, y + 4 * s, 18 * s, 20 * s, IRON_LIGHT, IRON, 2),
            poly([(x + 40 * s, y + 8 * s), (x + 92 * s, y - 30 * s), (x + 96 * s, y - 24 * s), (x + 46 * s, y + 18 * s)], IRON_LIGHT, IRON, 2),
            rect(x - 14 * s, y + 30 * s, 16 * s, 30 * s, "#00000000", IRON, 5 * s, r=8 * s)]


def flagcard_art(x, y, s):
    a = card_art(x, y, 80 * s, 64 * s, PAPER)
    for i, k in enumerate((1, 2, 3, 4)):
        a += shifted(flag_art(k, 0.24 * s), x + (8 + 36 * (i % 2)) * s, y + (6 + 28 * (i // 2)) * s)
    return a


sym("level8_obj1", item_tile() + cog_art(52, 46, 32), [count_text()])
sym("level8_obj2", item_tile() + on(logbook_art(14, 6, 0.9, True), 1) + on(logbook_art(14, 6, 0.9, False), 2) + badge(62, 60, 36), frames=2)
sym("level8_obj3", item_tile() + crank_art(22, 78, 0.95))
sym("level8_obj4", item_tile() + oilcan_art(18, 26, 0.8))
DOTS = {1: 2, 2: 4, 3: 1, 4: 3}   # how many lights each signal flag stands for (the flag card)


def flag_art(k, s):
    """Signal flag k in a box 120 x 90 (times s) from (0, 0)."""
    w, h = 120 * s, 90 * s
    a = [rect(0, 0, w, h, WHITE, "#222", 2)]
    if k == 1:    # red and white, split on the diagonal
        a += [poly([(0, 0), (w, 0), (0, h)], RED)]
    elif k == 2:  # blue with a white square
        a += [rect(0, 0, w, h, BLUE), rect(w * 0.3, h * 0.3, w * 0.4, h * 0.4, WHITE)]
    elif k == 3:  # yellow and black chequers
        a += [rect(0, 0, w, h, YELLOW), rect(0, 0, w / 2, h / 2, "#1a1a1a"), rect(w / 2, h / 2, w / 2, h / 2, "#1a1a1a")]
    else:         # a red cross on white
        a += [rect(w * 0.4, 0, w * 0.2, h, RED), rect(0, h * 0.38, w, h * 0.24, RED)]
    return a + [rect(0, 0, w, h, "#00000000", "#222", 2)]


sym("level8_obj5", item_tile() + flagcard_art(12, 18, 1.0) + badge(62, 60, 36))
sym("level8_obj6", item_tile() + key_art(26, 52, 1.0, BRASS, BRASS_DARK))
R.inventory(6)

# ---------------------------------------------------------------- scene items and pieces
sym("level8_object2", [rect(-10, -10, 130, 140, "#00000000")] + logbook_art(0, 0, 1.3, False))
sym("level8_object3", [rect(-30, -90, 150, 140, "#00000000")] + crank_art(0, 20, 1.3))
sym("level8_object4", [rect(-30, -60, 170, 150, "#00000000")] + oilcan_art(0, 0, 1.2))
sym("level8_object5", [rect(-10, -10, 150, 124, "#00000000")] + flagcard_art(0, 0, 1.6))
sym("level8_object6", [rect(-20, -40, 140, 80, "#00000000")] + key_art(10, 0, 1.4, BRASS, BRASS_DARK))
for n in range(1, 4):
    sym("level8_cog%d" % n, [ell(-6, -6, 92, 92, "#00000000")] + cog_art(40, 40, 38))

# ---------------------------------------------------------------- the desk and its tool rack (s1): a holder of three
sym("level8_rack", [rect(0, 0, 760, 300, WOOD, WOOD_DARK, 4, r=8), rect(0, 230, 760, 22, WOOD_LIGHT, WOOD_DARK, 3)] +
    [ell(80 + 200 * i, 30, 22, 22, BRASS, BRASS_DARK, 2) for i in range(4)],
    [child("object2", "level8_object2", 60, 80, buttonMode=True),
     child("object3", "level8_object3", 330, 150, buttonMode=True),
     child("object4", "level8_object4", 560, 120, buttonMode=True)])


# The rack as the main view draws it: what is still on it, drawn small.
sym("level8_rack_view", S["level8_rack"]["art"], [dict(c, buttonMode=False) for c in S["level8_rack"]["children"]])


def desk_art(x, y, w):
    return [rect(x, y, w, 30, WOOD_LIGHT, WOOD_DARK, 3), rect(x + 20, y + 30, w - 40, 260, WOOD, WOOD_DARK, 3),
            rect(x + 60, y + 60, w - 120, 80, WOOD_LIGHT, WOOD_DARK, 2, r=4)]


def oil_lamp_art(x, y, s):
    return [ell(x, y + 80 * s, 80 * s, 30 * s, BRASS, BRASS_DARK, 2), rect(x + 20 * s, y, 40 * s, 86 * s, "#ffffff40", "#ffffff90", 2, r=18 * s),
            ell(x + 30 * s, y + 30 * s, 20 * s, 30 * s, "#ffd24a")]


# ---------------------------------------------------------------- the wall chart's frame (s2)
def chart_frame(opened):
    a = [rect(-30, -30, 510, 510, WOOD, WOOD_DARK, 5, r=8), rect(-6, -6, 462, 462, "#00000000", WOOD_DARK, 3)]
    a += [rect(120, 480, 210, 90, WOOD_DARK, "#2a1a10", 3, r=6)]
    if opened:
        a += whole_chart(0, 0, 1.0) + [rect(130, 490, 190, 70, "#1a100a", r=4),
                                       poly([(120, 480), (330, 480), (350, 450), (100, 450)], WOOD_LIGHT, "#2a1a10", 2)]
    else:
        a += [ell(212, 512, 26, 26, BRASS, BRASS_DARK, 2)] + keyhole_art(225, 545, 0.4, BRASS_DARK)
    return a


sym("level8_chartdrawer", [rect(0, 0, 210, 90, "#00000000")])
sym("level8_chartframe", on(chart_frame(False), 1) + on(chart_frame(True), 2),
    [child("level8_chart", "level8_chart", 0, 0, frames=1),
     child("level8_chart_waiting", "level8_chart_waiting", 0, -84, frames=1),
     child("lid", "level8_chartdrawer", 120, 480, frames=1, buttonMode=True),
     child("cog2", "level8_cog2", 185, 470, frames=2, buttonMode=True)], frames=2)
sym("level8_chart_view", on([rect(-30, -30, 510, 510, WOOD, WOOD_DARK, 5)] +
                           [a for i in range(9) for a in chart_piece((CHART_START[i] - 1) % 3, (CHART_START[i] - 1) // 3, 1.0,
                                                                     TILE * (i % 3), TILE * (i // 3))], 1) +
    on([rect(-30, -30, 510, 510, WOOD, WOOD_DARK, 5)] + whole_chart(0, 0, 1.0), 2), frames=2)


# ---------------------------------------------------------------- the clockwork (s3): cogs, oil, crank, then it turns
def works_art(stage):
    """The drive under the lamp: 1 bare axles, 2 the cogs on, 3 oiled, 4-6 the crank turning."""
    a = [rect(0, 0, 760, 440, "#4a525b", "#15181b", 5, r=14), rect(20, 20, 720, 400, "#343a41", r=10),
         rect(330, -120, 100, 120, IRON_LIGHT, "#15181b", 3)]          # the shaft up to the lamp
    axles = [(170, 200), (380, 150), (560, 250)]
    for x, y in axles:
        a += [ell(x - 14, y - 14, 28, 28, "#b8bec4", "#15181b", 2)]
    if stage >= 2:
        for i, (x, y) in enumerate(axles):
            spin = (stage - 4) * 12 if stage >= 4 else 0
            dull = stage == 2
            a += [poly(star(x, y, 86 - 10 * i, 68 - 8 * i, 12, rot=-90 + spin * (1 if i % 2 == 0 else -1)),
                       "#9c8a5a" if dull else BRASS, BRASS_DARK, 3),
                  ell(x - 30, y - 30, 60, 60, "#8a7a50" if dull else BRASS, BRASS_DARK, 2), ell(x - 10, y - 10, 20, 20, "#2a2014")]
        if dull:   # dry and rusty: brown spots
            a += [ell(x + dx, y + dy, 12, 10, "#7a4a2a") for x, y in axles for dx, dy in ((-40, -30), (30, 20), (10, -50))]
        else:      # oiled: it shines
            a += [ell(x - 40, y - 60, 30, 16, "#ffffff60") for x, y in axles]
    a += [ell(640, 330, 60, 60, "#1b1d20", "#b8bec4", 3), ell(660, 350, 20, 20, "#000")]   # the winding hole
    if stage >= 4:
        ang = [0, 120, 240][stage - 4]
        import math
        ex, ey = 670 + 70 * math.cos(math.radians(ang)), 360 + 70 * math.sin(math.radians(ang))
        a += [line([(670, 360), (ex, ey)], IRON_LIGHT, 14), ell(ex - 20, ey - 20, 40, 40, WOOD_LIGHT, WOOD_DARK, 3)]
    if stage == 6:
        a += [rect(250, 380, 260, 34, "#1c232be0", GREEN, 2, r=8), text(250, 385, 260, "RUNNING", 22, "#f4f1e6", bold=True)]
    return a


sym("level8_works", [a for f in range(1, 7) for a in on(works_art(f), f)],
    [R.tg("hitobj1", 80, 60, 580, 280) | {"frames": 1},
     R.tg("hitobj2", 80, 60, 580, 280) | {"frames": 2},
     R.tg("hitobj3", 620, 310, 100, 100) | {"frames": 3},
     child("plate", "level8_plate", 40, 340, frames=[[1, 3]], buttonMode=True)], frames=6)
sym("level8_works_view", [a for f in range(1, 7) for a in on(works_art(f), f) if a["type"] != "text"], frames=6)
sym("level8_plate", [rect(0, 0, 170, 70, "#00000000"), rect(4, 4, 162, 62, BRASS, BRASS_DARK, 2, r=8),
                     text(4, 20, 162, "DRIVE", 22, INK, bold=True)])

# ---------------------------------------------------------------- the great lens (s4)
GROUPS = [3, 1, 4]   # the lit lamp's three groups of lights, left to right (the strongbox's flags by the card)


def lamp_art(lit):
    a = [poly([(120, 0), (460, 0), (520, 60), (60, 60)], IRON, "#111", 3),                      # the canopy
         rect(60, 60, 460, 340, "#2a3a44" if not lit else "#f8e8a0", "#111", 4, r=20)]
    for i in range(3):
        x = 80 + 146 * i
        a += [rect(x, 80, 130, 300, "#3d5563" if not lit else "#fff6c8", "#20303a", 3, r=16)]
        for j in range(5):   # the lens's glass rings
            a.append(line([(x + 10, 110 + 55 * j), (x + 120, 110 + 55 * j)], "#ffffff30" if not lit else "#e0b84060", 4))
        if lit:
            n = GROUPS[i]
            for d in range(n):
                cy = 230 - (n - 1) * 30 + 60 * d
                a += [ell(x + 35, cy - 30, 60, 60, "#ffb80060"), ell(x + 45, cy - 20, 40, 40, LIGHT, "#e08a00", 3)]
    a += [rect(40, 400, 500, 40, IRON_LIGHT, "#111", 3, r=6), rect(250, 440, 80, 200, IRON, "#111", 3)]
    if lit:
        a = [poly([(290, 220), (-200, 60), (-200, 380)], "#fff1a820"), poly([(290, 220), (780, 60), (780, 380)], "#fff1a820")] + a
    return a


sym("level8_lamp", on(lamp_art(False), 1) + on(lamp_art(True), 2),
    [child("glass", "level8_lampglass", 60, 60, frames=1, buttonMode=True)], frames=2)
sym("level8_lampglass", [rect(0, 0, 460, 340, "#00000000")])
sym("level8_lamp_view", on(lamp_art(False), 1) + on(lamp_art(True), 2), frames=2)


# ---------------------------------------------------------------- the chart table (s5): the ball maze
CELL = 100
COLS, ROWS = 6, 4
ROUTE = [(0, 3), (1, 3), (1, 2), (1, 1), (2, 1), (3, 1), (3, 2), (3, 3), (4, 3), (5, 3), (5, 2), (5, 1), (5, 0)]
BUOYS = [(1, 1), (3, 3), (5, 0)]   # buoy 1, buoy 2, the harbour (3)
REEFS = [(c, r) for r in range(ROWS) for c in range(COLS) if (c, r) not in ROUTE]
BOAT = 26
START = (12, CELL * 3 + (CELL - BOAT) // 2)


def reef_block():
    return [rect(0, 0, CELL, CELL, "#c9b98a", "#8a7a50", 2)] + [ell(12 + 26 * i, 20 + 30 * (i % 2), 34, 28, "#5a5248") for i in range(3)] + [
        ell(30, 60, 40, 26, "#6a6258")]


sym("level8_reef", reef_block())
sym("level8_side", [rect(0, 0, 10, 10, "#3a2616")])
sym("level8_boat", [rect(0, 0, BOAT, BOAT, "#00000000"), poly([(2, 14), (24, 14), (20, 24), (6, 24)], RED, "#3a0a08", 2),
                    poly([(13, 2), (13, 14), (23, 12)], WHITE, "#444", 1)])


def buoy_art(n, lit):
    a = [rect(0, 0, 60, 60, "#00000000"), ell(4, 4, 52, 52, (YELLOW if lit else "#2b3a48"), "#f6f2e6" if not lit else GREEN, 4),
         text(0, 15, 60, str(n), 26, INK if lit else "#f6f2e6", bold=True)]
    return a


for n in range(1, 4):
    sym("level8_buoy%d" % n, on(buoy_art(n, False), 1) + on(buoy_art(n, True), 2), frames=2)


def arrow_button(d, active):
    pts = {1: [(40, 14), (66, 58), (14, 58)], 2: [(22, 14), (66, 40), (22, 66)],
           3: [(14, 22), (66, 22), (40, 66)], 4: [(58, 14), (58, 66), (14, 40)]}[d]
    return [rect(0, 0, 80, 80, "#3f6d8a" if active else "#20323e", "#c8d6e4", 3, r=14), poly(pts, "#fff6d8")]


for d in range(1, 5):
    sym("level8_arrow%d" % d, on(arrow_button(d, False), 1) + on(arrow_button(d, True), 2), frames=2)


def sea_grid():
    a = [rect(0, 0, COLS * CELL, ROWS * CELL, SHALLOW)]
    pts = [(0, START[1] + BOAT / 2)] + [(CELL * c + CELL / 2, CELL * r + CELL / 2) for c, r in ROUTE]
    a += [line(pts, "#ffffff50", 4)]
    return a


MAZE_W, MAZE_H = COLS * CELL, ROWS * CELL
maze_kids = [child("l%d" % (i + 1), "level8_reef", CELL * c, CELL * r) for i, (c, r) in enumerate(REEFS)]
maze_kids += [child("r1", "level8_side", 0, -10, scaleX=MAZE_W / 10), child("r2", "level8_side", 0, MAZE_H, scaleX=MAZE_W / 10),
              child("r3", "level8_side", -10, 0, scaleY=MAZE_H / 10), child("r4", "level8_side", MAZE_W, 0, scaleY=MAZE_H / 10)]
maze_kids += [child("k%d" % (n + 1), "level8_buoy%d" % (n + 1), CELL * c + 20, CELL * r + 20) for n, (c, r) in enumerate(BUOYS)]
maze_kids += [child("ball", "level8_boat", *START)]
BUTTONS = {1: (MAZE_W + 110, 60), 4: (MAZE_W + 20, 150), 2: (MAZE_W + 200, 150), 3: (MAZE_W + 110, 240)}
maze_kids += [child("s%d" % d, "level8_arrow%d" % d, *BUTTONS[d], buttonMode=True) for d in range(1, 5)]
sym("level8_bump_note", [rect(0, 0, 600, 44, "#7a2a22", r=6), text(0, 10, 600, "Aground on a reef: back to the start", 22, "#fff6d8")])
maze_kids += [child("bump", "level8_bump_note", 0, -56, visible=False)]
sym("level8_maze", sea_grid(), maze_kids)


def table_art(opened):
    a = [rect(-40, -80, 980, 560, WOOD, WOOD_DARK, 5, r=12), rect(-20, -64, 620, 44, "#1c232b", r=6),
         text(-20, -56, 620, "SAIL BY BUOY 1, BUOY 2, INTO HARBOUR 3", 22, "#f4f1e6", bold=True),
         rect(660, 380, 260, 80, WOOD_DARK, "#2a1a10", 3, r=6)]
    if opened:
        a += [rect(670, 390, 240, 60, "#1a100a", r=4), poly([(660, 460), (920, 460), (950, 500), (630, 500)], WOOD_LIGHT, "#2a1a10", 2)]
    else:
        a += [rect(760, 406, 60, 18, BRASS, BRASS_DARK, 2, r=8)]
    return a


def maze_picture(x, y):
    a = shifted(sea_grid(), x, y)
    for c, r in REEFS:
        a += shifted(reef_block(), x + CELL * c, y + CELL * r)
    for n, (c, r) in enumerate(BUOYS):
        a += shifted(buoy_art(n + 1, False), x + CELL * c + 20, y + CELL * r + 20)
    return a


sym("level8_tabledrawer", [rect(0, 0, 260, 80, "#00000000")])
sym("level8_table", on(table_art(False), 1) + on(table_art(True) + maze_picture(0, 0) + [
    rect(0, 0, MAZE_W, MAZE_H, "#3aa65a30"), rect(120, 170, 360, 56, "#1c232be0", GREEN, 3, r=10),
    text(120, 181, 360, "IN HARBOUR", 30, "#f4f1e6", bold=True)], 2),
    [child("level8_maze", "level8_maze", 0, 0, frames=1),
     child("lid", "level8_tabledrawer", 660, 380, frames=1, buttonMode=True),
     child("cog3", "level8_cog3", 750, 370, frames=2, buttonMode=True)], frames=2)


# ---------------------------------------------------------------- the fog bells (s6): a tune played back
BELL_W = [150, 124, 100, 78]                       # bell 1 the biggest and lowest, 4 the smallest
RIBBON = [RED, BLUE, GREEN, YELLOW]
TUNE = [3, 1, 4, 2, 3]                             # the logbook's fog signal, bell by bell
BELL_X = [30, 250, 450, 630]


def bell_shape(w, ribbon, x=0, y=0):
    h = w * 1.05
    return [poly([(x + w * 0.3, y), (x + w * 0.7, y), (x + w * 0.82, y + h * 0.7), (x + w, y + h), (x, y + h), (x + w * 0.18, y + h * 0.7)],
                 BRASS, BRASS_DARK, 3),
            rect(x + w * 0.14, y + h * 0.72, w * 0.72, h * 0.12, ribbon), ell(x + w * 0.42, y + h * 0.92, w * 0.16, w * 0.16, BRASS_DARK)]


for k in range(1, 5):
    w = BELL_W[k - 1]
    sym("level8_bell%d" % k, [rect(-10, -10, max(w + 20, 80), max(w * 1.05 + 20, 80), "#00000000")] + bell_shape(w, RIBBON[k - 1]))


def bellstand_art(opened):
    a = [rect(0, 0, 820, 30, WOOD_LIGHT, WOOD_DARK, 3), rect(20, 30, 16, 240, IRON), rect(784, 30, 16, 240, IRON)]
    for k in range(4):
        a += [line([(BELL_X[k] + BELL_W[k] / 2 + 20, 30), (BELL_X[k] + BELL_W[k] / 2 + 20, 60)], IRON, 4)]
    a += [rect(250, 330, 320, 150, IRON, "#111", 4, r=10)]
    if opened:
        a += [rect(264, 344, 292, 122, "#0c0d0f"), poly([(250, 330), (570, 330), (600, 290), (220, 290)], IRON_LIGHT, "#111", 3)]
    else:
        a += keyhole_art(410, 420, 0.8, BRASS) + [text(250, 346, 320, "SIGNAL BOX", 22, "#f4f1e6", bold=True)]
    return a


sym("level8_bellbox", [rect(0, 0, 320, 150, "#00000000")])
sym("level8_bells", on(bellstand_art(False), 1) + on(bellstand_art(True), 2),
    [child("k%d" % k, "level8_bell%d" % k, BELL_X[k - 1] + 20, 60, frames=1, buttonMode=True) for k in range(1, 5)] +
    [child(None, "level8_bell%d" % k, BELL_X[k - 1] + 20, 60, frames=2) for k in range(1, 5)] +
    [child("lid", "level8_bellbox", 250, 330, frames=1, buttonMode=True),
     child("object5", "level8_object5", 320, 360, frames=2, buttonMode=True)], frames=2)

# ---------------------------------------------------------------- the strongbox (s7): three flag dials
sym("level8_flagdial", [rect(0, 0, 130, 100, "#00000000")] + [a for k in range(1, 5) for a in on(shifted(flag_art(k, 1.0), 5, 5), k)], frames=4)


def strongbox_art(opened):
    a = [rect(0, 0, 620, 420, "#3b4a3e", "#141c16", 5, r=14), rect(20, 20, 580, 380, "#00000000", "#00000040", 3, r=10)]
    if opened:
        a = [rect(0, 0, 620, 420, "#141c16", "#141c16", 5, r=14), rect(20, 60, 580, 340, "#0c0f0c"),
             poly([(0, 0), (620, 0), (660, -70), (-40, -70)], "#4b5a4e", "#141c16", 3)]
    else:
        a += [rect(70, 60, 480, 160, "#1c232b", BRASS, 4, r=16)] + keyhole_art(310, 320, 1.2, BRASS)
        # the lamp's three panels, one over each flag: the flags follow its lights
        a += [rect(70, 14, 480, 40, "#1c232b", BRASS, 2, r=8)]
        for i in range(3):
            a += [rect(110 + 160 * i, 20, 80, 28, LIGHT, "#e08a00", 2, r=6), ell(142 + 160 * i, 26, 16, 16, "#e0a000")]
    return a


sym("level8_lock", None, [child("z%d" % i, "level8_flagdial", 160 * (i - 1), 0, buttonMode=True) for i in range(1, 4)])
sym("level8_strongboxlid", [rect(0, 0, 140, 140, "#00000000")])
sym("level8_strongbox", on(strongbox_art(False), 1) + on(strongbox_art(True), 2),
    [child("level8_lock", "level8_lock", 85, 90, frames=1),
     child("lid", "level8_strongboxlid", 240, 250, frames=1, buttonMode=True),
     child("object6", "level8_object6", 240, 260, frames=2, buttonMode=True)], frames=2)

# ---------------------------------------------------------------- the gallery door (s8)
DOOR_W, DOOR_H = 300, 560


def outside_view():
    return [rect(0, 0, DOOR_W, DOOR_H, "#f4b27a"), rect(0, 260, DOOR_W, 300, SEA), rect(0, 240, DOOR_W, 30, "#f8d28a"),
            ell(100, 180, 100, 100, "#fff1a8"), rect(0, 420, DOOR_W, 20, RAIL), rect(0, 340, DOOR_W, 12, RAIL)] + [
        rect(20 + 60 * i, 340, 10, 100, RAIL) for i in range(5)]


door_closed = door_art(DOOR_W, DOOR_H, "#7a8892", "#2f3a42", "#8e9ca6", BRASS) + keyhole_art(DOOR_W - 32, DOOR_H / 2 + 50, 0.8, BRASS_DARK)
door_ajar = doorway_art(DOOR_W, DOOR_H, "#2f3a42", "#f4b27a") + [poly([(0, 0), (DOOR_W * 0.6, 40), (DOOR_W * 0.6, DOOR_H - 40), (0, DOOR_H)], "#7a8892", "#2f3a42", 3)]
door_open = doorway_art(DOOR_W, DOOR_H, "#2f3a42", "#f4b27a") + outside_view()
sym("level8_knob", [rect(0, 0, 80, 80, "#00000000")])
sym("level8_door", on(door_closed, 1) + on(door_closed, 2) + on(door_ajar, 3) + on(door_open, 4),
    [child("knob", "level8_knob", DOOR_W - 72, DOOR_H / 2 - 80, frames=1, buttonMode=True),
     R.tg("hitobj4", DOOR_W - 80, DOOR_H / 2 + 20, 96, 96) | {"frames": 1}], frames=4)


# ---------------------------------------------------------------- the panels
def logpage_art():
    """The keeper's log, open: the chart as it hangs, and the fog signal, bell by bell."""
    a = [rect(-380, -230, 660, 460, PAPER, "#8a7c60", 3, r=8), line([(-40, -226), (-40, 226)], "#b8a880", 3)]
    a += [text(-380, -216, 340, "The chart, as it hangs", 22, INK, bold=True)] + whole_chart(-345, -176, 0.62)
    a += [text(-40, -216, 320, "Fog signal", 22, INK, bold=True)]
    x = -20
    for n, k in enumerate(TUNE):
        w = BELL_W[k - 1] * 0.45
        a += bell_shape(w, RIBBON[k - 1], x, -120 - w * 1.05 + 40)
        a += [text(x - 6, -60, w + 12, str(n + 1), 20, INK, bold=True)]
        x += w + 10
    for i in range(3):
        a.append(line([(-20, 20 + 28 * i), (260, 20 + 28 * i)], "#a89a78", 2))
    a += [text(-40, 120, 320, "Spare cog", 20, INK)]
    return a


sym("level8_logpage", logpage_art(), [child("cog1", "level8_cog1", 80, 140, buttonMode=True)])
R.panel(1, [child("logpage", "level8_logpage", 0, 10)])


def flagcard_page():
    a = [rect(-380, -230, 660, 460, PAPER, "#8a7c60", 3, r=8), text(-380, -214, 660, "Signal flags", 24, INK, bold=True)]
    for i, k in enumerate((1, 2, 3, 4)):
        x, y = -340 + 320 * (i % 2), -160 + 190 * (i // 2)
        a += shifted(flag_art(k, 1.0), x, y)
        for d in range(DOTS[k]):
            a += [ell(x + 140 + 34 * (d % 2), y + 6 + 34 * (d // 2), 26, 26, "#e0a000", INK, 2)]
    return a


sym("level8_flagpage", flagcard_page())
R.panel(2, [child("flagpage", "level8_flagpage", 0, 10)])


def wordless(symbol):
    """A view symbol without its words: scaled into the main view they would be too small to read."""
    S[symbol]["art"] = [a for a in S[symbol]["art"] if a["type"] != "text"]


for v in ("level8_lamp_view",):
    wordless(v)


# ---------------------------------------------------------------- the scenes
def closeup(wall=WALL, horizon=None):
    return closeup_backdrop(wall, FLOOR, RAIL, FLOOR_LINE, horizon, width=1150, line_inset=1.5)


def sea_window(x, y, w, h):
    """The lamp room's glazing: dusk over the sea, a far headland and a ship."""
    return [rect(x, y, w, h, "#e8a070"), rect(x, y, w, h * 0.45, "#7a86b8"), rect(x, y + h * 0.62, w, h * 0.38, SEA),
            rect(x, y + h * 0.6, w, h * 0.04, "#f8d28a")]


def bg1_art():
    a = wall_and_floor(540, WALL, FLOOR, FLOOR_LINE, RAIL, stripe=None, dado=WALL_DARK, dado_h=200, dado_rail=RAIL)
    # the glazing all round, in iron frames
    a += sea_window(0, 20, 1150, 300)
    a += [poly([(0, 220), (180, 200), (260, 225), (0, 240)], "#4a5a3a"), poly([(300, 204), (350, 196), (360, 209)], INK)]
    for x in range(0, 1160, 190):
        a.append(rect(x - 7, 20, 14, 300, IRON))
    a += [rect(0, 14, 1150, 14, IRON), rect(0, 316, 1150, 24, IRON)]
    # the chart on the iron pier between two panes
    a += [rect(20, 110, 210, 220, WOOD_DARK)]
    # the desk
    a += desk_art(20, 470, 230)[:2] + oil_lamp_art(180, 420, 0.6)
    # the chart table
    a += [rect(270, 520, 200, 20, WOOD_LIGHT, WOOD_DARK, 3), rect(286, 540, 16, 100, WOOD_DARK), rect(438, 540, 16, 100, WOOD_DARK)]
    a += shifted([rect(0, 0, 170, 110, SHALLOW, "#8a7a50", 3)], 285, 410)
    # the bells' stand and the strongbox
    a += [rect(720, 150, 200, 10, WOOD_LIGHT), rect(724, 160, 6, 160, IRON), rect(910, 160, 6, 160, IRON)]
    for k in range(4):
        a += bell_shape(BELL_W[k] * 0.3, RIBBON[k], 736 + 44 * k, 180)
    a += [rect(730, 490, 180, 130, "#3b4a3e", "#141c16", 3, r=8), rect(750, 510, 140, 50, "#1c232b", BRASS, 2, r=6)]
    # the gallery door
    a += shifted(door_art(140, 420, "#7a8892", "#2f3a42", "#8e9ca6", BRASS)[1:], 975, 140)
    return a


R.scene("bg1", bg1_art(),
        prop("chartview", "level8_chart_view", 35, 125, 0.4),
        prop("rackview", S.far("level8_rack_view", 0.21, "level8", in_place=True), 30, 380, 0.21),
        prop("lampview", "level8_lamp_view", 480, 40, 0.38),
        prop("worksview", "level8_works_view", 490, 380, 0.22),
        R.hs("hit1", "bg1", 20, 370, 230, 260, badge_at="bottom"),
        R.hs("hit2", "bg1", 20, 100, 230, 240, badge_at="middle"),
        R.hs("hit4", "bg1", 470, 30, 240, 250),
        R.hs("hit3", "bg1", 470, 330, 220, 180, badge_at="middle"),
        R.hs("hit5", "bg1", 265, 390, 200, 180, badge_at="bottom"),
        R.hs("hit6", "bg1", 710, 130, 220, 210, badge_at="middle"),
        R.hs("hit7", "bg1", 715, 470, 210, 170, badge_at="bottom"),
        R.hs("hit8", "bg1", 955, 120, 180, 450))
R.scene("s1", closeup(horizon=620) + desk_art(120, 470, 900) + oil_lamp_art(860, 330, 1.6),
        prop("rack", "level8_rack", 190, 110))
R.scene("s2", closeup(),
        prop("chart", "level8_chartframe", 350, 110))
R.scene("s3", closeup(horizon=640),
        prop("works", "level8_works", 200, 170))
R.scene("s4", closeup(wall="#202a3a") + sea_window(0, 60, 1150, 360) + [rect(0, 420, 1150, 300, "#2c343c")],
        prop("lamp", "level8_lamp", 290, 20))
R.scene("s5", closeup(horizon=660),
        prop("table", "level8_table", 120, 160))
R.scene("s6", closeup(horizon=640),
        prop("bells", "level8_bells", 170, 90))
R.scene("s7", closeup(horizon=640),
        prop("strongbox", "level8_strongbox", 265, 180))
R.scene("s8", closeup(horizon=640) + [rect(0, 600, 1150, 40, RAIL)],
        prop("door", "level8_door", 425, 60))
R.finish()

# Every word in the room is readable on a phone: 18 stage units or more (the
# views scaled into the main view carry none).
for name, symbol in S.items():
    for shape_ in symbol.get("art", []) + [c["shape"] for c in symbol.get("children", []) if "shape" in c]:
        assert shape_["type"] != "text" or shape_["size"] >= 18, (name, shape_["text"])

write(OUT, "Level 8: the lamp room of Skerry Point lighthouse. Made by tools/level8_art.py; edit that and run it again.", rounded(S))


# ---------------------------------------------------------------- the room's tables (modules/level8/room.json)
# Written here too, so that the solutions come from the same numbers the
# pictures are drawn from.
import json  # noqa: E402


def press_say(path, line_, frame=1, when="never"):
    """A part that is locked for now: a press shakes it and says why."""
    return {"do": "press", "frame": frame, "path": path, "when": when, "then": [{"refuse": True}], "say": line_}


def flag_of_dots(n):
    return next(k for k, d in DOTS.items() if d == n)


TONES = [{"hz": hz, "ms": 350} for hz in (262, 330, 392, 523)]   # bell 1 the lowest
ROOM_JSON = {
    "comment": "Level 8, the lamp room of Skerry Point lighthouse: three cogs (the logbook, behind the wall chart, in the chart table's drawer) go on the lamp's drive; oiled and cranked it turns the great lens, whose lights and the flag card open the strongbox, while the fog bells, rung to the logbook's signal, give up the flag card; the strongbox's key opens the gallery door.",
    "format": "escape-level-module",
    "version": 1,
    "level": 8,
    "room": {
        "items": 6,
        "zoomarr": [""] + ["s%d" % i for i in range(1, 9)],
        "scenes": [{"label": "s%d" % i, "parent": "bg1"} for i in range(1, 9)],
        "restores": [
            {"scenes": ["bg1"], "frames": [
                {"when": "openchart", "path": "chartview", "frame": 2},
                {"when": "lamplit", "path": "lampview", "frame": 2},
                {"when": "use1", "path": "worksview", "frame": 2},
                {"when": "use2", "path": "worksview", "frame": 3},
                {"when": "lamplit", "path": "worksview", "frame": 6}]},
            {"scenes": ["s2"], "frames": [{"when": "openchart", "path": "chart", "frame": 2}]},
            {"scenes": ["s3"], "frames": [
                {"when": "use1", "path": "works", "frame": 2},
                {"when": "use2", "path": "works", "frame": 3},
                {"when": "use3", "path": "works", "frame": 4},
                {"when": "lamplit", "path": "works", "frame": 6}]},
            {"scenes": ["s4"], "frames": [{"when": "lamplit", "path": "lamp", "frame": 2}]},
            {"scenes": ["s5"], "frames": [{"when": "inharbour", "path": "table", "frame": 2}]},
            {"scenes": ["s6"], "frames": [{"when": "bellsrung", "path": "bells", "frame": 2}]},
            {"scenes": ["s7"], "frames": [{"when": "openbox", "path": "strongbox", "frame": 2}]},
        ],
        "uses": [
            {"item": 1, "targets": [1], "when": "allcogs", "frames": [{"path": "works", "frame": 2}], "advert": False},
            {"item": 4, "targets": [2], "frames": [{"path": "works", "frame": 3}], "advert": False},
            {"item": 3, "targets": [3], "frames": [{"path": "works", "frame": 4}]},
            {"item": 6, "targets": [4], "block": True, "frames": [{"path": "door", "frame": 2}], "advert": False},
        ],
        "panels": [
            {"item": 2, "panel": 1, "frames": [{"when": "c1", "path": "", "frame": 2}]},
            {"item": 5, "panel": 2},
        ],
        "says": [{"scenes": ["s6"], "path": "bells.k%d" % k, "when": "!lamplit",
                  "line": "The bell hammers hang still: no power yet."} for k in range(1, 5)],
        "counted": [{"handler": 1, "item": 1, "counter": "cogs", "text": "cnt_txt", "completeAt": 3,
                     "completeFlag": "allcogs", "pieceFlag": "c", "prefixLength": 3}],
        "slide": "vertical",
    },
    "props": {
        "level8_rack": [{"do": "holder"}],
        "level8_rack_view": [{"do": "holder", "view": True}],
        "level8_logpage": [{"do": "pieces", "frame": 1, "prefix": "cog", "from": 1, "to": 1, "handler": 1}],
        "level8_chartframe": [press_say("lid", "The chart's drawer is locked."),
                              {"do": "pieces", "frame": 2, "prefix": "cog", "from": 2, "to": 2, "handler": 1}],
        "level8_works": [
            {"do": "useTarget", "frame": 1, "path": "hitobj1"},
            {"do": "useTarget", "frame": 2, "path": "hitobj2"},
            {"do": "useTarget", "frame": 3, "path": "hitobj3"},
            # the drive's plate says what the drive still lacks
            press_say("plate", "Three cogs are missing from the drive.", frame=1),
            press_say("plate", "The cogs are dry and stiff.", frame=2),
            press_say("plate", "The drive wants winding with a crank.", frame=3),
            {"do": "stepEvery", "ms": 300, "from": 4, "to": 5},
            {"do": "roomOn", "frame": 6, "then": [{"set": "lamplit"}, {"sound": "solve"},
                                                  {"room": "lampview", "frame": 2}, {"room": "worksview", "frame": 6}]},
        ],
        "level8_lamp": [press_say("glass", "The lamp is dark: its drive stands still.")],
        "level8_table": [press_say("lid", "The drawer is locked. The boat is not home."),
                         {"do": "pieces", "frame": 2, "prefix": "cog", "from": 3, "to": 3, "handler": 1}],
        "level8_bells": [
            {"do": "code", "frame": 1, "keys": ["k%d" % k for k in range(1, 5)], "code": TUNE, "tones": TONES,
             "when": "lamplit",
             "then": [{"set": "bellsrung"}, {"sound": "open"}, {"frame": 2}, {"advert": True}],
             "wrong": [{"sound": "wrong"}]},
            # the signal box plays the fog signal to be rung back, once the bells have power
            {"do": "press", "frame": 1, "path": "lid", "when": "lamplit",
             "then": [{"tones": [TONES[k - 1] for k in TUNE], "gap": 150}],
             "say": "The signal box opens to the fog signal."},
            {"do": "pickable", "frame": 2, "path": "object5"},
        ],
        "level8_strongbox": [press_say("lid", "Locked by its three flags."),
                             {"do": "pickable", "frame": 2, "path": "object6"}],
        "level8_door": [
            {"do": "useTarget", "frame": 1, "path": "hitobj4"},
            press_say("knob", "The gallery door is locked."),
            {"do": "stepEvery", "ms": 300, "from": 2, "to": 3},
            {"do": "exitOn", "frame": 4},
        ],
    },
    "puzzles": [
        {"family": "rotateThree", "name": "level8_chart", "pieces": 9, "start": CHART_START,
         "target": list(range(1, 10)), "needs": ["n2"], "showsWaiting": True,
         "outcome": {"solvedFlag": "openchart", "next": {"clip": "chart", "frame": 2}}},
        {"family": "ballMaze", "name": "level8_maze", "checkpoints": 3, "sideWalls": 4, "innerWalls": len(REEFS),
         "startX": START[0], "startY": START[1],
         "outcome": {"solvedFlag": "inharbour", "next": {"clip": "table", "frame": 2}}},
        {"family": "dialLock", "name": "level8_lock", "dials": 3, "states": 4, "target": [flag_of_dots(g) for g in GROUPS],
         "outcome": {"solvedFlag": "openbox", "next": {"clip": "strongbox", "frame": 2}}},
    ],
}
with open(os.path.join(HERE, "..", "modules", "level8", "room.json"), "w") as f:
    json.dump(ROOM_JSON, f, indent=1)
    f.write("\n")
print("wrote modules/level8/room.json")
