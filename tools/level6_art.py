#!/usr/bin/env python3
"""Draws level 6 (the signal box at Varnholt junction) and writes modules/level6/art.json.

This script is the source of the level's art: edit it and run it again
(python3 tools/level6_art.py). Everything is drawn from plain shapes over the
shape kit (artkit.py); symbol names start with level6_, instance names are the
ones modules/level6/room.json drives.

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
from artkit import (RoomArt, Symbols, badge, card_art, child, closeup_backdrop, count_text, door_art,  # noqa: E402
                    doorway_art, ell, item_tile, key_art, keyhole_art, lens_art, line, numbered_states, on, poly,
                    prop, rect, rounded, shifted, text, tiled_floor, wall_and_floor, window_art, write)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "modules", "level6", "art.json")

S = Symbols()
sym = S.sym
LABELS = {"bg1": 1, "s1": 2, "s2": 3, "s3": 4, "s4": 5, "s5": 6, "s6": 7, "s7": 8, "s8": 9}
R = RoomArt(S, "level6", LABELS)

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
    """Quarter q of the track diagram in a box TILE x TILE (times s) from (0, 0)."""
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
def lens_icon():
    """Frame n holds n glasses, clear until all three are in hand (the order they are found in varies)."""
    places = ((34, 40), (70, 40), (52, 70))
    a = item_tile()
    for n in (1, 2, 3):
        for i in range(n):
            col = (RED, GREEN, YELLOW)[i] if n == 3 else "#cfd8dc"
            a += on(lens_art(places[i][0], places[i][1], 16, col), n)
    return a


def logbook_art(x, y, s, with_lens):
    a = [rect(x, y, 80 * s, 96 * s, "#2f4f3a", "#14241a", 3 * s, r=6 * s), rect(x + 8 * s, y, 6 * s, 96 * s, "#1a3022"),
         rect(x + 16 * s, y + 17 * s, 60 * s, 29 * s, PAPER, r=3 * s), text(x + 16 * s, y + 21 * s, 60 * s, "LOG", max(18, 18 * s), INK, bold=True)]
    if with_lens:
        a += lens_art(x + 74 * s, y + 80 * s, 14 * s, GREEN)
    return a


sym("level6_obj1", lens_icon(), [count_text()], frames=3)
sym("level6_obj2", item_tile() + on(logbook_art(14, 6, 0.9, True), 1) + on(logbook_art(14, 6, 0.9, False), 2) + badge(62, 60, 36), frames=2)
ANNETT = "#c9a24a"
sym("level6_obj3", item_tile() + key_art(28, 52, 0.95, ANNETT, BRASS_DARK) + [
    rect(60, 66, 36, 30, PAPER, INK, 2, r=4), text(60, 68, 36, "4", 22, INK, bold=True)])
sym("level6_obj4", item_tile() + key_art(26, 52, 1.0, "#9aa4ad", "#4b535a"))
R.inventory(4)

# ---------------------------------------------------------------- scene items and pieces
sym("level6_object2", [rect(-10, -10, 130, 136, "#00000000")] + logbook_art(0, 0, 1.3, False))
sym("level6_object3", [rect(-16, -40, 150, 96, "#00000000")] + key_art(14, 0, 1.5, ANNETT, BRASS_DARK) + [
    rect(76, 12, 44, 38, PAPER, INK, 2, r=4), text(76, 16, 44, "4", 26, INK, bold=True)])
sym("level6_object4", [rect(-20, -40, 140, 80, "#00000000")] + key_art(10, 0, 1.4, "#9aa4ad", "#4b535a"))
for n, col in ((1, RED), (2, GREEN), (3, YELLOW)):
    sym("level6_lens%d" % n, [ell(-8, -8, 92, 92, "#00000000")] + lens_art(38, 38, 30, col))


# ---------------------------------------------------------------- the stove (s1)
def stove_art(x, y, s, lit=True):
    a = [rect(x + 110 * s, 0, 50 * s, y + 10 * s, IRON, "#1b1d20", 2),                      # the pipe up
         rect(x, y, 270 * s, 330 * s, IRON, "#1b1d20", 4, r=14 * s),
         rect(x - 12 * s, y - 10 * s, 294 * s, 24 * s, IRON_LIGHT, "#1b1d20", 3, r=6 * s),
         rect(x + 50 * s, y + 90 * s, 170 * s, 120 * s, "#1b1d20", IRON_LIGHT, 3, r=10 * s)]
    if lit:
        a += [ell(x + 80 * s, y + 140 * s, 110 * s, 60 * s, "#e8742a"), ell(x + 110 * s, y + 150 * s, 50 * s, 40 * s, "#ffd24a")]
    for i in range(5):
        a.append(rect(x + 62 * s + i * 32 * s, y + 92 * s, 8 * s, 116 * s, IRON))
    a += [rect(x + 20 * s, y + 330 * s, 30 * s, 30 * s, IRON), rect(x + 220 * s, y + 330 * s, 30 * s, 30 * s, IRON)]
    return a


def scuttle_art(x, y, s):
    return [poly([(x, y), (x + 200 * s, y - 20 * s), (x + 220 * s, y + 130 * s), (x + 20 * s, y + 140 * s)], "#2a2c30", "#111214", 3),
            ell(x + 10 * s, y - 40 * s, 190 * s, 70 * s, "#151515")] + [
        ell(x + (20 + 34 * i) * s, y - (30 - 8 * (i % 2)) * s, 40 * s, 30 * s, "#262626") for i in range(5)] + [
        rect(x + 80 * s, y - 70 * s, 60 * s, 12 * s, "#00000000", IRON_LIGHT, 6)]


def kettle_art(x, y, s):
    return [ell(x, y, 120 * s, 90 * s, "#b8bec4", "#5d666e", 3), rect(x + 40 * s, y - 14 * s, 40 * s, 18 * s, "#5d666e", r=6 * s),
            poly([(x + 110 * s, y + 30 * s), (x + 160 * s, y), (x + 164 * s, y + 12 * s), (x + 114 * s, y + 50 * s)], "#b8bec4", "#5d666e", 2)]


# ---------------------------------------------------------------- the desk and its drawer (s2)
def drawer_art():
    closed = [rect(0, 0, 380, 150, WOOD_LIGHT, WOOD_DARK, 4, r=6), rect(20, 20, 340, 110, "#00000000", "#00000040", 2, r=4)]
    opened = [rect(-30, 30, 440, 60, "#2a1a10"), poly([(-30, 90), (410, 90), (440, 200), (-60, 200)], WOOD_LIGHT, WOOD_DARK, 4),
              poly([(-20, 90), (400, 90), (420, 180), (-40, 180)], "#3a2616"), rect(-60, 200, 500, 50, WOOD, WOOD_DARK, 4)]
    return on(closed, 1) + on(opened, 2)


sym("level6_handle", [rect(0, 0, 140, 64, "#00000000"), rect(10, 18, 120, 28, BRASS, BRASS_DARK, 3, r=12)])
sym("level6_drawer", drawer_art(), [child("handle", "level6_handle", 120, 44, frames=1, buttonMode=True),
                                    child("object2", "level6_object2", 135, 60, frames=2, buttonMode=True)], frames=2)


def desk_art(x, y, w):
    return [rect(x, y, w, 30, WOOD_LIGHT, WOOD_DARK, 3), rect(x + 20, y + 30, w - 40, 300, WOOD, WOOD_DARK, 3)]


def telephone_art(x, y, s):
    return [rect(x, y + 60 * s, 120 * s, 50 * s, "#151515", r=10 * s), rect(x + 50 * s, y, 20 * s, 64 * s, "#151515"),
            ell(x + 30 * s, y - 20 * s, 60 * s, 30 * s, "#151515"), ell(x + 40 * s, y + 70 * s, 40 * s, 30 * s, "#e8e2cc")]


def register_art(x, y, s):
    a = card_art(x, y, 220 * s, 150 * s, PAPER)
    for i in range(6):
        a.append(line([(x + 14 * s, y + (26 + 20 * i) * s), (x + 206 * s, y + (26 + 20 * i) * s)], "#8a7c60", 2))
    return a + [line([(x + 80 * s, y + 14 * s), (x + 80 * s, y + 140 * s)], "#b0413e", 2)]


# ---------------------------------------------------------------- the diagram board (s3)
BOARD_W, BOARD_H = 560, 560


def board_frame(lit):
    a = [rect(0, 0, BOARD_W, BOARD_H, WOOD, WOOD_DARK, 5, r=10), rect(20, 20, BOARD_W - 40, 60, "#1c232b", r=6),
         text(20, 32, BOARD_W - 40, "VARNHOLT JUNCTION", 26, "#f4f1e6", bold=True)]
    a += [rect(100, 96, 360, 360, "#11181f", "#000000", 3)]
    # the hatch below the diagram, where the board keeps its spare lens
    return a


def hatch_closed():
    return [rect(200, 470, 160, 74, WOOD_DARK, "#2a1a10", 3, r=6), ell(266, 496, 28, 28, BRASS, BRASS_DARK, 2)]


def hatch_open():
    return [rect(200, 470, 160, 74, "#1a100a", "#2a1a10", 3, r=6), poly([(200, 470), (360, 470), (380, 440), (180, 440)], WOOD_DARK, "#2a1a10", 2)]


sym("level6_hatch", [rect(-10, -10, 180, 94, "#00000000")] + shifted(hatch_closed(), -200, -470))
# The diagram as a tile swap: its four tiles inside the board's dark field.
sym("level6_diagram", None, [child("s%d" % i, "level6_tile", TILE * ((i - 1) % 2), TILE * ((i - 1) // 2), buttonMode=True) for i in range(1, 5)])
solved = board_frame(True) + whole_picture(110, 106, 1.0) + hatch_open() + [
    ell(100 + 8, 96 + 8, 20, 20, GREEN), ell(460 - 28, 96 + 8, 20, 20, GREEN)]
sym("level6_board", on(board_frame(False), 1) + on(solved, 2),
    [child("level6_diagram", "level6_diagram", 110, 106, frames=1),
     child("hatch", "level6_hatch", 200, 470, frames=1, buttonMode=True),
     child("lens3", "level6_lens3", 238, 452, frames=2, buttonMode=True)], frames=2)
# The board as the main view shows it: tiles shuffled, then set.
sym("level6_board_view", on(board_frame(False) + [a for i in range(1, 5) for a in shifted(quarter(PIECE_OF_FRAME[i]), 110 + TILE * ((i - 1) % 2), 106 + TILE * ((i - 1) // 2))] + hatch_closed(), 1) +
    on(solved, 2), frames=2)


# ---------------------------------------------------------------- the lantern (s4): three lenses, then lit
LIT_ORDER = [2, 1, 3]   # left to right when lit: yellow, red, green (the cupboard's combination)


def lantern_art(lit):
    a = [rect(120, -60, 160, 24, "#00000000", IRON, 10, r=12),                 # the handle
         poly([(60, 0), (340, 0), (310, -40), (90, -40)], IRON, "#111", 3),
         rect(40, 0, 320, 260, "#2c2f33", "#111", 4, r=14), rect(30, 260, 340, 30, IRON, "#111", 3, r=6)]
    for i in range(3):
        cx = 100 + 100 * i
        if lit:
            a += lens_art(cx, 130, 36, LENS[LIT_ORDER[i]], "#111", lit=True)
        else:
            a += [ell(cx - 40, 90, 80, 80, "#111"), ell(cx - 34, 96, 68, 68, "#3b4046"), ell(cx - 20, 104, 20, 14, "#ffffff20")]
    return a


sym("level6_lantern", on(lantern_art(False), 1) + on(lantern_art(True), 2),
    [R.tg("hitobj1", 40, 70, 320, 120) | {"frames": 1}], frames=2)
sym("level6_lantern_view", on(lantern_art(False), 1) + on(lantern_art(True), 2), frames=2)


# ---------------------------------------------------------------- the cupboard and its lock (s5)
CUP_W, CUP_H = 480, 500


def cupboard_closed():
    return [rect(0, 0, CUP_W, CUP_H, WOOD, WOOD_DARK, 5, r=8), line([(CUP_W / 2, 10), (CUP_W / 2, CUP_H - 10)], WOOD_DARK, 4),
            rect(24, 24, CUP_W / 2 - 44, CUP_H - 48, "#00000000", "#00000030", 3, r=6),
            rect(CUP_W / 2 + 20, 24, CUP_W / 2 - 44, CUP_H - 48, "#00000000", "#00000030", 3, r=6),
            rect(60, 40, 360, 50, "#1c232b", r=6), text(60, 50, 360, "LAMP ROOM STORES", 24, "#f4f1e6", bold=True)]


def cupboard_open():
    a = [rect(0, 0, CUP_W, CUP_H, "#2a1a10", WOOD_DARK, 5, r=8),
         poly([(0, 0), (-90, 30), (-90, CUP_H - 30), (0, CUP_H)], WOOD_LIGHT, WOOD_DARK, 3),
         poly([(CUP_W, 0), (CUP_W + 90, 30), (CUP_W + 90, CUP_H - 30), (CUP_W, CUP_H)], WOOD_LIGHT, WOOD_DARK, 3),
         rect(20, 300, CUP_W - 40, 16, WOOD_LIGHT, WOOD_DARK, 2)]
    # a furled red flag and a tin of oil on the shelf, the key's hook above
    a += [poly([(60, 290), (74, 150), (90, 150), (80, 290)], "#8a6a3a"), poly([(74, 150), (130, 170), (84, 230)], RED),
          rect(330, 220, 80, 80, "#4a6a8a", "#223344", 2, r=6), ell(CUP_W / 2 - 8, 90, 16, 16, BRASS)]
    return a


def dial_state(k):
    return [ell(6, 6, 108, 108, "#1b1d20"), ell(14, 14, 92, 92, LENS[k]), ell(30, 24, 30, 20, "#ffffff50")]


numbered_states(S, "level6_dial", 3, dial_state, 120, 120, back=[rect(0, 0, 120, 120, "#00000000")])
sym("level6_lock", [rect(-20, -20, 400, 160, "#1c232b", BRASS, 4, r=16)],
    [child("z%d" % i, "level6_dial", 130 * (i - 1), 0, buttonMode=True) for i in range(1, 4)])
sym("level6_cupboard", on(cupboard_closed(), 1) + on(cupboard_open(), 2),
    [child("level6_lock", "level6_lock", 60, 220, frames=1),
     child("object3", "level6_object3", 150, 130, frames=2, buttonMode=True)], frames=2)
sym("level6_cupboard_view", on(cupboard_closed() + [rect(40, 200, 400, 160, "#1c232b", BRASS, 4, r=16)] +
                               [a for i in range(3) for a in shifted(dial_state(1), 60 + 130 * i, 220)], 1) + on(cupboard_open(), 2), frames=2)


# ---------------------------------------------------------------- the lever frame (s6)
LEVER_X = [110, 270, 430, 590, 860]   # slot centres, in the frame's coordinates; the lock sits between 4 and 5
SLOT_TOP, SLOT_BOTTOM = 60, 430                # the grip travels from 90 to 330 (its top)
GRIP_UP, GRIP_DOWN = 90, 330


def grip_art(col):
    return [rect(0, 0, 100, 70, "#00000000"), rect(38, 30, 24, 60, "#8d939a", "#3a3e44", 2),
            rect(6, 4, 88, 34, col, "#e8e2cc" if col == LEVER_COLOURS[3] else "#111", 3, r=14), rect(22, 44, 56, 14, "#b8bec4", "#3a3e44", 2, r=5)]


def frame_art(pulled):
    a = [rect(0, 0, 960, 520, "#5b636d", "#111", 4, r=10), rect(0, 470, 960, 50, IRON_LIGHT, "#111", 3)]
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
    a = [rect(x4 + 70, 40, 130, 130, "#5d666e", "#22262b", 3, r=10)] + keyhole_art(x4 + 135, 100, 1.1, BRASS)
    if opened:
        a += key_art(x4 + 122, 100, 1.0, ANNETT, BRASS_DARK)[2:] + [ell(x4 + 84, 140, 20, 20, GREEN)]
    else:
        a += [ell(x4 + 84, 140, 20, 20, RED)]
    return a


sym("level6_grip", grip_art(LEVER_COLOURS[3]))
sym("level6_levers", on(frame_art(False) + lever_lock(False), 1) + on(frame_art(False) + lever_lock(True), 2) +
    on(frame_art(True) + lever_lock(True), 3),
    [child("grip", "level6_grip", LEVER_X[3] - 50, GRIP_UP, frames=1, buttonMode=True),
     R.tg("hitobj2", LEVER_X[3] + 70, 40, 130, 130) | {"frames": 1},
     child("handle", "level6_grip", LEVER_X[3] - 50, GRIP_UP, frames=2, buttonMode=True)], frames=3)
sym("level6_levers_view", on(frame_art(False) + lever_lock(False), 1) + on(frame_art(True) + lever_lock(True), 2) +
    on(shifted(grip_art(LEVER_COLOURS[3]), LEVER_X[3] - 50, GRIP_UP), 1), frames=2)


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


def station_art(n, lit):
    return [rect(0, 0, 70, 70, "#00000000"), rect(2, 2, 66, 66, "#f4f1e6" if lit else "#3a4652", GREEN if lit else "#9aa8b4", 3, r=10),
            text(0, 18, 70, str(n), 30, INK if lit else "#f4f1e6", bold=True)]


for n in range(1, 4):
    sym("level6_station%d" % n, on(station_art(n, False), 1) + on(station_art(n, True), 2), frames=2)
sym("level6_wallblock", [rect(0, 0, CELL, CELL, "#2f4a36", "#1d2e22", 2)] + [ell(14 + 34 * i, 30 + 24 * (i % 2), 30, 30, "#3d6147") for i in range(3)])
sym("level6_side", [rect(0, 0, 10, 10, "#1c232b")])
sym("level6_train", [rect(0, 0, 28, 28, "#00000000"), ell(0, 0, 28, 28, "#ffd24a", "#7a5a12", 3), ell(8, 8, 12, 12, "#fff6d8")])


def arrow_button(d, active):
    pts = {1: [(40, 14), (66, 58), (14, 58)], 2: [(22, 14), (66, 40), (22, 66)],
           3: [(14, 22), (66, 22), (40, 66)], 4: [(58, 14), (58, 66), (14, 40)]}[d]
    return [rect(0, 0, 80, 80, "#4a6a8a" if active else "#26323e", "#c8d6e4", 3, r=14), poly(pts, "#fff6d8")]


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
sym("level6_maze", [rect(0, 0, MAZE_W, MAZE_H, "#8aa070")] + maze_track(), maze_kids)


def routeboard_frame():
    return [rect(0, 0, 1000, 520, "#5a4028", WOOD_DARK, 5, r=12), rect(20, 16, 640, 48, "#1c232b", r=6),
            text(20, 26, 640, "ROUTE BOARD: RUN THE TRAIN 1, 2, 3", 24, "#f4f1e6", bold=True)]


def keybox(opened):
    a = [rect(730, 350, 220, 150, "#2a2d31", "#111", 4, r=10)]
    if opened:
        a += [rect(744, 364, 192, 122, "#0c0d0f"), poly([(730, 350), (950, 350), (980, 316), (700, 316)], "#3c4046", "#111", 3)]
    else:
        a += keyhole_art(840, 440, 0.9, BRASS) + [text(730, 366, 220, "KEYS", 22, "#f4f1e6", bold=True)]
    return a


sym("level6_keybox_lid", [rect(0, 0, 220, 150, "#00000000")])
def maze_picture(lit):
    """The maze as drawn on the board, for the views: fields, woods, track and stations."""
    a = [rect(40, 80, MAZE_W, MAZE_H, "#8aa070")] + shifted(maze_track(), 40, 80)
    for c, r in WALLS:
        a += shifted(S["level6_wallblock"]["art"], 40 + CELL * c, 80 + CELL * r)
    for n, (c, r) in enumerate(STATIONS):
        a += shifted(station_art(n + 1, lit), 40 + CELL * c + 25, 80 + CELL * r + 25)
    return a


set_board = routeboard_frame() + maze_picture(True) + [
    rect(40, 80, MAZE_W, MAZE_H, "#3aa65a30"), rect(160, 420, 360, 56, "#1c232be0", GREEN, 3, r=10),
    text(160, 431, 360, "ROUTE SET", 30, "#f4f1e6", bold=True)] + keybox(True)
sym("level6_routeboard", on(routeboard_frame() + keybox(False), 1) + on(set_board, 2),
    [child("level6_maze", "level6_maze", 40, 80, frames=1),
     child("keylid", "level6_keybox_lid", 730, 350, frames=1, buttonMode=True),
     child("object4", "level6_object4", 800, 430, frames=2, buttonMode=True)], frames=2)
sym("level6_routeboard_view", on(routeboard_frame() + maze_picture(False) + keybox(False), 1) +
    on(set_board, 2), frames=2)


# ---------------------------------------------------------------- the door (s8)
DOOR_W, DOOR_H = 300, 560


def outside_view():
    return [rect(0, 0, DOOR_W, DOOR_H, "#9fc8e8"), rect(0, 300, DOOR_W, 260, "#7f9a5a"),
            poly([(0, 420), (DOOR_W, 380), (DOOR_W, 400), (0, 450)], "#6f5a40"), rect(0, 470, DOOR_W, 90, "#8a8070"),
            rect(0, 470, DOOR_W, 12, "#5a5040"), rect(220, 150, 10, 230, "#3a3e44"), rect(230, 160, 56, 14, GREEN)]


door_closed = door_art(DOOR_W, DOOR_H, WOOD_LIGHT, WOOD_DARK, WOOD, BRASS) + keyhole_art(DOOR_W - 32, DOOR_H / 2 + 50, 0.8, BRASS_DARK)
door_ajar = doorway_art(DOOR_W, DOOR_H, WOOD_DARK, "#2a1a10") + [poly([(0, 0), (DOOR_W * 0.6, 40), (DOOR_W * 0.6, DOOR_H - 40), (0, DOOR_H)], WOOD_LIGHT, WOOD_DARK, 3)]
door_wide = doorway_art(DOOR_W, DOOR_H, WOOD_DARK, "#2a1a10") + shifted(outside_view(), 0, 0)[:1] + [
    poly([(0, 0), (DOOR_W * 0.25, 30), (DOOR_W * 0.25, DOOR_H - 30), (0, DOOR_H)], WOOD_LIGHT, WOOD_DARK, 3)]
door_open = doorway_art(DOOR_W, DOOR_H, WOOD_DARK, "#2a1a10") + outside_view()
sym("level6_knob", [rect(0, 0, 80, 80, "#00000000")])
sym("level6_door", on(door_closed, 1) + on(door_closed, 2) + on(door_ajar, 3) + on(door_open, 4),
    [child("knob", "level6_knob", DOOR_W - 72, DOOR_H / 2 - 80, frames=1, buttonMode=True),
     R.tg("hitobj3", DOOR_W - 80, DOOR_H / 2 + 20, 96, 96) | {"frames": 1}], frames=4)


# ---------------------------------------------------------------- the logbook's panel
def logpage_art():
    """The logbook's open page, kept left of the panel's close button."""
    a = [rect(-340, -170, 620, 390, PAPER, "#8a7c60", 3, r=8), line([(-30, -166), (-30, 216)], "#b8a880", 3)]
    a += [text(-340, -156, 310, "The diagram, as set", 22, INK, bold=True)] + whole_picture(-312, -116, 0.75)
    a += [text(-30, -156, 310, "Spare lamp glass", 22, INK, bold=True),
          rect(50, -110, 150, 150, "#e8dcbc", "#8a7c60", 2, r=6)]
    for i in range(4):
        a.append(line([(0, 80 + 28 * i), (250, 80 + 28 * i)], "#a89a78", 2))
    return a


sym("level6_logpage", logpage_art(), [child("lens2", "level6_lens2", 87, -73, buttonMode=True)])
R.panel(1, [child("logpage", "level6_logpage", 0, 10)])


def wordless(symbol):
    """A view symbol without its words: scaled into the main view they would be too small to read."""
    S[symbol]["art"] = [a for a in S[symbol]["art"] if a["type"] != "text"]


for v in ("level6_board_view", "level6_cupboard_view", "level6_levers_view", "level6_routeboard_view"):
    wordless(v)


# ---------------------------------------------------------------- the scenes
def closeup(wall=WALL, horizon=None, tint=None):
    a = closeup_backdrop(wall, FLOOR, RAIL, FLOOR_LINE, horizon, width=1150, line_inset=1.5)
    if tint:
        a.append(rect(0, 0, 1150, 720, tint))
    return a


def outside(x, y, w, h):
    """What the box's window looks over: the fields, the main line and a signal."""
    return [rect(x, y + h * 0.55, w, h * 0.45, "#7f9a5a"), poly([(x, y + h * 0.8), (x + w, y + h * 0.68), (x + w, y + h * 0.74), (x, y + h * 0.9)], "#6f5a40"),
            rect(x + w * 0.72, y + h * 0.2, 8, h * 0.5, "#3a3e44"), rect(x + w * 0.72 + 8, y + h * 0.22, 46, 12, RED),
            ell(x + 30, y + 18, 70, 28, "#ffffff"), ell(x + 70, y + 8, 60, 30, "#ffffff")]


def bg1_art():
    a = wall_and_floor(500, WALL, FLOOR, FLOOR_LINE, RAIL, stripe=None, dado=DADO, dado_h=130, dado_rail=RAIL)
    a += [rect(0, 0, 1150, 22, "#a9b494")]
    a += window_art(140, 40, 280, 190, "#e8e2cc", outside(140, 40, 280, 190), bars=2, sill="#e8e2cc")
    a += stove_art(40, 330, 0.48) + [ell(30, 488, 160, 24, "#00000040")]
    a += desk_art(210, 430, 230)[:1] + [rect(226, 460, 198, 90, WOOD, WOOD_DARK, 3), rect(296, 480, 60, 14, BRASS, r=6)]
    a += telephone_art(236, 380, 0.45) + register_art(330, 400, 0.38)
    a += [rect(320, 300, 110, 8, IRON), rect(320, 300, 8, 30, IRON)]   # the lantern's bracket
    a += [rect(982, 108, 150, 400, WOOD_DARK, r=4)]
    a += shifted(door_art(126, 380, WOOD_LIGHT, WOOD_DARK, WOOD, BRASS)[1:], 994, 120)
    a += [rect(828, 272, 130, 8, "#00000030")]
    return a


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

R.scene("s1", closeup(horizon=560) + stove_art(240, 200, 1.0) + kettle_art(300, 112, 1.0) + scuttle_art(700, 470, 1.0),
        child("lens1", "level6_lens1", 800, 360, buttonMode=True))
R.scene("s2", closeup(horizon=600) + desk_art(120, 300, 920) + telephone_art(180, 170, 1.0) + register_art(700, 150, 0.9),
        prop("drawer", "level6_drawer", 380, 380))
R.scene("s3", closeup(),
        prop("board", "level6_board", 300, 90))
R.scene("s4", closeup(horizon=600) + [rect(340, 460, 480, 20, IRON), rect(560, 480, 20, 120, IRON)],
        prop("lantern", "level6_lantern", 380, 170))
R.scene("s5", closeup(),
        prop("cupboard", "level6_cupboard", 335, 130))
R.scene("s6", closeup(horizon=620),
        prop("levers", "level6_levers", 95, 110))
R.scene("s7", closeup(),
        prop("routeboard", "level6_routeboard", 75, 130))
R.scene("s8", closeup(horizon=640) + [rect(0, 600, 1150, 40, RAIL)],
        prop("door", "level6_door", 425, 60))
R.finish()

# Every word in the room is readable on a phone: 18 stage units or more (the
# views scaled into the main view carry none).
for name, symbol in S.items():
    for shape_ in symbol.get("art", []) + [c["shape"] for c in symbol.get("children", []) if "shape" in c]:
        assert shape_["type"] != "text" or shape_["size"] >= 18, (name, shape_["text"])

write(OUT, "Level 6: the signal box at Varnholt junction. Made by tools/level6_art.py; edit that and run it again.", rounded(S))
