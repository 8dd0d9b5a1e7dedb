#!/usr/bin/env python3
"""Draws level 7 (the palm house at Varnholt) and writes modules/level7/art.json.

This script is the source of the level's art: edit it and run it again
(python3 tools/level7_art.py). Everything is drawn over the shape kit
(artkit.py), in the sun that comes through the glass from high on the right:
shafts of it falling across the house, wood with its grain, shining iron and
glass, soft shadows falling down to the left, the tiles going back and the
scene's edges darkened. Symbol names start with level7_, instance names are
the ones modules/level7/room.json drives.

The clues (the flowers' outlines and colours, the beds, the orchids, the
seedlings' leaves, the dials' numbers) are drawn flat, with no light laid over
them, so that they read as well as ever.

What the player reads off the pictures:
- the gardener's notebook draws the four beds of the planting board, each with
  the flower sown in it in ink; the seed catalogue card paints each flower in
  its colour: together they say which chalk colours which bed;
- the notebook also draws the orchid to pick (purple with spots) and three
  tally strokes: the three such orchids on the staging are the ones;
- the valve wheel's red spoke is turned to the white mark above it;
- the seedlings in the propagator grow a number of leaves each under their
  flower's stake; the seed cabinet's dials stand under the same flowers, in
  another order, and each dial counts leaves.
"""
import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from artkit import (Light, RoomArt, Symbols, badge, child, count_text, ell, filled, glass,  # noqa: E402
                    gradient, item_tile, key_art, keyhole_art, light_pool, line, numbered_states, on, poly, prop,
                    rect, rounded, shifted, star, text, tiled_floor, vignette, wood, write)
from level_light import Lit, by_frame, coarse, flat, is_grain, outlined  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "modules", "level7", "art.json")

S = Symbols()
sym = S.sym
LABELS = {"bg1": 1, "s1": 2, "s2": 3, "s3": 4, "s4": 5, "s5": 6, "s6": 7, "s7": 8, "s8": 9}
# The sun stands high on the right of the palm house: its light falls down to
# the left through every scene and close-up, so all shadows agree.
LIGHT = Light(-0.85, 1, warm="#fff8d8", depth=7)
R = RoomArt(S, "level7", LABELS, light=LIGHT)
K = Lit(LIGHT)
lit, shiny, polished, cast, floor_shadow = K.lit, K.shiny, K.polished, K.cast, K.floor_shadow
fitting = K.fitting

# ---------------------------------------------------------------- palette
SKY = "#cfe6e0"          # the light through the glass
GLASS_BAR = "#f4f6f2"    # white-painted iron glazing bars
IRON = "#2f3a36"
IRON_LIGHT = "#5f6f68"
TILE_A, TILE_B = "#b86a4a", "#e3d2b0"   # the floor's terracotta and cream tiles
BRICK = "#9a4a36"
BRICK_DARK = "#6a2e22"
WOOD = "#8a6238"
WOOD_DARK = "#553a1e"
WOOD_LIGHT = "#b08456"
SOIL = "#4a3222"
SOIL_DARK = "#2e1f14"
LEAF = "#3f8a4a"
LEAF_DARK = "#275a30"
PAPER = "#efe2c2"
KRAFT = "#c89e68"        # the seed packets' brown paper
INK = "#2a2018"
BRASS = "#d4a73a"
BRASS_DARK = "#8f6b1c"
CHALKBOARD = "#2c3d36"
RED, YELLOW, BLUE = "#d8402f", "#f2c630", "#3f6fd0"
CHALK = {1: RED, 2: YELLOW, 3: BLUE}       # the swatches, in order
PURPLE, PINK = "#7b3fa0", "#e58bb4"


# ---------------------------------------------------------------- the three flowers
# Each flower has one outline, the same in ink (packets, notebook, stakes,
# dials) and in colour (the catalogue card): the shape is what ties them.
def tulip(cx, cy, s, col, stem=True):
    a = []
    if stem:
        a += [line([(cx, cy + 10 * s), (cx, cy + 46 * s)], LEAF_DARK if col != INK else INK, 4 * s)]
    a += [poly([(cx - 18 * s, cy - 16 * s), (cx - 9 * s, cy - 4 * s), (cx, cy - 20 * s), (cx + 9 * s, cy - 4 * s), (cx + 18 * s, cy - 16 * s),
                (cx + 16 * s, cy + 6 * s), (cx + 6 * s, cy + 14 * s), (cx - 6 * s, cy + 14 * s), (cx - 16 * s, cy + 6 * s)], col)]
    return a


def bell(cx, cy, s, col, stem=True):
    a = []
    if stem:
        a += [line([(cx, cy - 24 * s), (cx, cy + 46 * s)], LEAF_DARK if col != INK else INK, 4 * s)]
    a += [poly([(cx - 6 * s, cy - 20 * s), (cx + 6 * s, cy - 20 * s), (cx + 12 * s, cy + 2 * s), (cx + 22 * s, cy + 16 * s),
                (cx + 8 * s, cy + 12 * s), (cx, cy + 18 * s), (cx - 8 * s, cy + 12 * s), (cx - 22 * s, cy + 16 * s), (cx - 12 * s, cy + 2 * s)], col)]
    return a


def daisy(cx, cy, s, col, stem=True):
    a = []
    if stem:
        a += [line([(cx, cy + 10 * s), (cx, cy + 46 * s)], LEAF_DARK if col != INK else INK, 4 * s)]
    a += [poly(star(cx, cy, 22 * s, 9 * s, 10), col), ell(cx - 7 * s, cy - 7 * s, 14 * s, 14 * s, "#8a5a12" if col != INK else PAPER)]
    return a


FLOWER = {"tulip": tulip, "bell": bell, "daisy": daisy}
COLOUR_OF = {"tulip": RED, "daisy": YELLOW, "bell": BLUE}   # as the catalogue card paints them
SWATCH_OF = {"tulip": 1, "daisy": 2, "bell": 3}


# ---------------------------------------------------------------- the planting board's beds (the colouring)
# Four beds of four shapes, in one layout on the board and in the notebook.
BEDS = [  # (shape, x, y, w, h, flower), in the board's coordinates
    ("round", 40, 40, 220, 150, "tulip"),
    ("long", 300, 30, 300, 110, "bell"),
    ("diamond", 300, 170, 300, 150, "daisy"),
    ("hex", 40, 220, 220, 130, "tulip"),
]
PLAN_TARGET = [SWATCH_OF[b[5]] + 1 for b in BEDS]   # the frame of each bed: 1 blank, 1 + k swatch k


def bed_shape(kind, x, y, w, h, fill, stroke, sw=4):
    if kind == "round":
        return [ell(x, y, w, h, fill, stroke, sw)]
    if kind == "long":
        return [rect(x, y, w, h, fill, stroke, sw, r=h / 2)]
    if kind == "diamond":
        return [poly([(x + w / 2, y), (x + w, y + h / 2), (x + w / 2, y + h), (x, y + h / 2)], fill, stroke, sw)]
    return [poly([(x + w * 0.25, y), (x + w * 0.75, y), (x + w, y + h / 2), (x + w * 0.75, y + h), (x + w * 0.25, y + h), (x, y + h / 2)], fill, stroke, sw)]


def bed_region(i):
    kind, _, _, w, h, _ = BEDS[i]
    blank = bed_shape(kind, 0, 0, w, h, "#ffffff10", "#e8efe8", 5)
    art = on(blank, 1)
    for k, col in CHALK.items():
        art += on(bed_shape(kind, 0, 0, w, h, col + "d0", "#e8efe8", 5), k + 1)
    return sym("level7_bed%d" % (i + 1), [rect(0, 0, w, h, "#00000000")] + art, frames=4)


for i in range(4):
    bed_region(i)


def chalk_stick(col):
    return [rect(0, 0, 100, 70, "#00000000"), rect(8, 24, 84, 26, col, "#00000050", 2, r=10), ell(4, 24, 18, 26, col)]


for k, col in CHALK.items():
    sym("level7_chalk%d" % k, chalk_stick(col))
sym("level7_brush", [rect(-6, -6, 112, 82, "#00000000", "#fff6d8", 4, r=14)])
BOARD_W, BOARD_H = 700, 520
PLAN_AT = (50, 50)    # the beds' field on the board
LEDGE_Y = 420


def board_frame():
    return wood(0, 0, BOARD_W, BOARD_H, WOOD, LIGHT, grain=6, r=10) + [
        outlined(0, 0, BOARD_W, BOARD_H, WOOD_DARK, 5, r=10),
        # the slate, rubbed paler where the sun falls on it
        shadowed_in(filled(rect(20, 20, BOARD_W - 40, 380, CHALKBOARD, "#1a2420", 3, r=6),
                           gradient([(0, "#3a4f46"), (1, "#223029")], start=(BOARD_W - 20, 20), end=(20, 400))))] + wood(
        10, LEDGE_Y - 10, BOARD_W - 20, 22, WOOD_LIGHT, LIGHT, grain=1, r=4) + [
        outlined(10, LEDGE_Y - 10, BOARD_W - 20, 22, WOOD_DARK, 3, r=4), line([(40, 380), (70, 360), (90, 378)], "#ffffff30", 3)]


def shadowed_in(s):
    """A sunk face (a slate in its frame, a dark field): its rim catches a thin
    line of light on the side away from the sun."""
    return dict(s, shadow={"dx": round(-LIGHT.dx * 3, 1), "dy": round(-LIGHT.dy * 3, 1), "blur": 5, "color": "#ffffff30"})


def plan_drawn(x, y, s, filled, ink_flowers=False):
    """The four beds as drawn on the board (filled: in their right colours) or in the notebook."""
    a = []
    for kind, bx, by, w, h, fl in BEDS:
        if filled:
            a += bed_shape(kind, x + bx * s, y + by * s, w * s, h * s, COLOUR_OF[fl] + "d0", "#e8efe8", 5 * s)
        else:
            a += bed_shape(kind, x + bx * s, y + by * s, w * s, h * s, "#00000000", INK, 3)
        if ink_flowers:
            a += FLOWER[fl](x + (bx + w / 2) * s, y + (by + h / 2) * s, 1.4, INK, stem=False)
    return a


def toolbox(opened):
    a = [cast(lit(rect(470, 440, 200, 70, WOOD_DARK, "#2a1a0c", 3, r=6), 0.25, 0.3), 5)]
    if opened:
        a += [filled(rect(480, 450, 180, 50, "#1c120a"), gradient([(0, "#0a0604"), (1, "#2a1c10")], start=(0, 450), end=(0, 500))),
              lit(poly([(470, 440), (670, 440), (690, 410), (450, 410)], WOOD_LIGHT, "#2a1a0c", 3), 0.25, 0.2)]
    else:
        a += [fitting(rect(550, 466, 40, 18, BRASS, BRASS_DARK, 2, r=4))]
    return a


sym("level7_plan", None,
    [child("z%d" % (i + 1), "level7_bed%d" % (i + 1), BEDS[i][1], BEDS[i][2], buttonMode=True) for i in range(4)] +
    [child("s%d" % k, "level7_chalk%d" % k, 10 + 120 * (k - 1), LEDGE_Y - 50 - PLAN_AT[1], buttonMode=True) for k in range(1, 4)] +
    [child("brush", "level7_brush", 10, LEDGE_Y - 50 - PLAN_AT[1], visible=False)])
board_solved = board_frame() + plan_drawn(PLAN_AT[0], PLAN_AT[1], 1, True) + toolbox(True)
sym("level7_shut_box", [rect(0, 0, 200, 80, "#00000000")])
sym("level7_board", by_frame(board_frame() + toolbox(False), board_solved),
    [child("level7_plan", "level7_plan", *PLAN_AT, frames=1),
     child("box", "level7_shut_box", 470, 430, frames=1, buttonMode=True),
     child("object5", "level7_object5", 520, 430, frames=2, buttonMode=True)], frames=2)
sym("level7_board_view", by_frame(board_frame() + plan_drawn(PLAN_AT[0], PLAN_AT[1], 1, False) + toolbox(False), board_solved), frames=2)
S["level7_board_view"]["art"] = [dict(a, stroke="#e8efe8") if a.get("stroke") == INK else a for a in S["level7_board_view"]["art"]]


# ---------------------------------------------------------------- the orchids (the selection)
def orchid(kind, col):
    """An orchid in its pot, 110 x 150: purple or pink, with spots, stripes or plain petals."""
    a = [rect(0, 0, 110, 150, "#00000000"),
         lit(poly([(25, 110), (85, 110), (78, 148), (32, 148)], "#b5603e", "#6a3020", 2), 0.3, 0.3), rect(20, 104, 70, 10, "#c8744e", "#6a3020", 2),
         line([(55, 106), (55, 50)], LEAF_DARK, 4), poly([(55, 104), (20, 92), (30, 86)], LEAF), poly([(55, 104), (92, 90), (84, 84)], LEAF)]
    cx, cy = 55, 40
    petals = [ell(cx - 38, cy - 14, 40, 28, col), ell(cx - 2, cy - 14, 40, 28, col), ell(cx - 16, cy - 38, 32, 36, col), ell(cx - 14, cy - 2, 28, 34, col)]
    a += [dict(p, stroke="#00000040", strokeWidth=2) for p in petals]
    if kind == "spots":
        for dx, dy in ((-24, -4), (-14, 4), (14, -6), (24, 2), (-4, -26), (4, -18), (-2, 14)):
            a.append(ell(cx + dx - 4, cy + dy - 4, 8, 8, "#2a0a30"))
    elif kind == "stripes":
        for dx in (-26, -16, 16, 26):
            a.append(line([(cx + dx, cy - 12), (cx + dx * 0.6, cy + 4)], "#ffffff", 3))
        a.append(line([(cx, cy - 34), (cx, cy - 10)], "#ffffff", 3))
    a += [ell(cx - 8, cy - 8, 16, 16, "#f8e070")]
    return a


ORCHIDS = {  # the pieces: o1..o3 the right ones (purple with spots), then the rest
    1: ("spots", PURPLE), 2: ("spots", PURPLE), 3: ("spots", PURPLE),
    4: ("spots", PINK), 5: ("stripes", PURPLE), 6: ("plain", PURPLE),
    7: ("stripes", PINK), 8: ("plain", PINK), 9: ("spots", PINK), 10: ("stripes", PURPLE),
}
SHELF_ORDER = [5, 1, 8, 4, 10, 6, 2, 9, 7, 3]   # which orchid stands where, left to right, top shelf first
for k, (kind, col) in ORCHIDS.items():
    art = orchid(kind, col)
    sym("level7_orchid%d" % k, on(art, 1) + on(art + [rect(2, 2, 106, 146, "#fff6d830", "#fff6d8", 5, r=12)], 2), frames=2)

STAGE_W_, STAGE_H_ = 760, 520


def staging_frame():
    a = wood(0, 0, STAGE_W_, 24, WOOD_LIGHT, LIGHT, grain=1) + [outlined(0, 0, STAGE_W_, 24, WOOD_DARK, 3)]
    for y in (170, 340):
        a += wood(0, y, STAGE_W_, 20, WOOD_LIGHT, LIGHT, grain=1, seed=y) + [outlined(0, y, STAGE_W_, 20, WOOD_DARK, 3)]
    for x in (10, STAGE_W_ - 30):
        a += wood(x, 0, 20, STAGE_H_, WOOD, LIGHT, grain=1, seed=x) + [outlined(x, 0, 20, STAGE_H_, WOOD_DARK, 2)]
    return a


def staging_drawer(opened):
    if opened:
        return [filled(rect(200, 380, 360, 40, "#1c120a"), gradient([(0, "#0a0604"), (1, "#2a1c10")], start=(0, 380), end=(0, 420))),
                cast(lit(poly([(180, 420), (580, 420), (610, 500), (150, 500)], WOOD_LIGHT, WOOD_DARK, 3), 0.2, 0.25)),
                filled(poly([(190, 420), (570, 420), (590, 490), (170, 490)], "#3a2616"), gradient([(0, "#24170c"), (1, "#4a321c")], start=(0, 420), end=(0, 490)))]
    return wood(200, 380, 360, 110, WOOD_LIGHT, LIGHT, grain=3, r=6) + [outlined(200, 380, 360, 110, WOOD_DARK, 3, r=6),
                                                                      cast(fitting(rect(330, 420, 100, 24, BRASS, BRASS_DARK, 2, r=10)), 3)]


SHELF_XY = [(40 + 145 * (i % 5), 20 if i < 5 else 190) for i in range(10)]   # two shelves of five


def placed_orchids(s=1.0, x=0, y=0):
    a = []
    for slot, k in enumerate(SHELF_ORDER):
        a += shifted(orchid(*ORCHIDS[k]), x + SHELF_XY[slot][0], y + SHELF_XY[slot][1])
    return a


sym("level7_holder", None, [child("o%d" % k, "level7_orchid%d" % k, *SHELF_XY[slot], buttonMode=True) for slot, k in enumerate(SHELF_ORDER)])
sym("level7_pick", None, [child("puz", "level7_holder", 0, 0)])
sym("level7_shut_drawer", [rect(0, 0, 360, 110, "#00000000")])
sym("level7_staging", by_frame(staging_frame() + staging_drawer(False), staging_frame() + staging_drawer(True)),
    [child("level7_pick", "level7_pick", 0, 0, frames=1),
     child("drawer", "level7_shut_drawer", 200, 380, frames=1, buttonMode=True),
     child("orchids", "level7_orchids_done", 0, 0, frames=2),
     child("object4", "level7_object4", 300, 410, frames=2, buttonMode=True)], frames=2)


# ---------------------------------------------------------------- seed packets and the items
def packet(x, y, s, flower):
    a = [lit(rect(x, y, 70 * s, 92 * s, KRAFT, "#7a5a30", 2, r=4 * s), 0.2, 0.2), poly([(x, y), (x + 70 * s, y), (x + 35 * s, y + 18 * s)], "#b58a58", "#7a5a30", 2),
         rect(x + 10 * s, y + 28 * s, 50 * s, 56 * s, PAPER, "#7a5a30", 1.5, r=3 * s)]
    return a + FLOWER[flower](x + 35 * s, y + 48 * s, 0.9 * s, INK, stem=False)


PACKET_FLOWER = {1: "tulip", 2: "bell", 3: "daisy"}
for n, fl in PACKET_FLOWER.items():
    art = [rect(-14, -10, 98, 112, "#00000000")] + packet(0, 0, 1.0, fl)
    if n == 2:  # clipped to the catalogue card: named, so it reads as a thing to take, not a picture
        art = [rect(-30, -10, 130, 140, "#00000000")] + packet(0, 0, 1.0, fl) + [text(-30, 98, 130, "a seed packet", 18, INK, bold=True)]
    sym("level7_packet%d" % n, art)


def packets_icon(n):
    a = []
    for i in range(n):   # fanned in the upper left, clear of the count in the lower right
        a += packet(8 + 18 * i, 8 + 6 * i, 0.55, PACKET_FLOWER[i + 1])
    return a


sym("level7_obj1", item_tile() + on(packets_icon(1), 1) + on(packets_icon(2), 2) + on(packets_icon(3), 3), [count_text()], frames=3)


def trowel(x, y, s):
    return [shiny(rect(x, y - 7 * s, 40 * s, 14 * s, WOOD_LIGHT, WOOD_DARK, 2, r=6 * s)), rect(x + 40 * s, y - 3 * s, 14 * s, 6 * s, "#8d939a"),
            shiny(poly([(x + 54 * s, y - 16 * s), (x + 100 * s, y - 12 * s), (x + 118 * s, y), (x + 100 * s, y + 12 * s), (x + 54 * s, y + 16 * s)], "#b8bec4", "#5d666e", 2))]


def notebook(x, y, s, open_=False):
    return [lit(rect(x, y, 80 * s, 100 * s, "#3f6a4a", "#1a3020", 3, r=6 * s), 0.2, 0.3), rect(x + 6 * s, y, 8 * s, 100 * s, "#23402c"),
            rect(x + 22 * s, y + 18 * s, 46 * s, 30 * s, PAPER, r=3 * s)] + tulip(x + 45 * s, y + 32 * s, 0.45 * s, INK, stem=False)


def catalogue_card(x, y, s, with_packet, icon=False):
    """The catalogue's card; as the band's icon it casts no shadow (the band is
    drawn again whenever anything in the scene moves)."""
    card = rect(x, y, 96 * s, 70 * s, "#f6f0de", "#00000060", 2, r=8)
    a = [card if icon else cast(card, 3)]
    for i, fl in enumerate(("tulip", "daisy", "bell")):
        a += FLOWER[fl](x + (18 + 30 * i) * s, y + 24 * s, 0.5 * s, COLOUR_OF[fl], stem=False)
    if with_packet:
        a += packet(x + 56 * s, y + 34 * s, 0.45 * s, "bell")
    return a


def handwheel(cx, cy, r, spoke_col="#c8302a"):
    """The valve's handwheel, centred on (cx, cy): a rim, four spokes, the first (to the right) painted red."""
    a = [ell(cx - r, cy - r, 2 * r, 2 * r, "#00000000", "#3a3e44", r * 0.22), ell(cx - r, cy - r, 2 * r, 2 * r, "#00000000", "#8d939a", r * 0.12)]
    a += [line([(cx - r, cy), (cx, cy)], "#5d666e", r * 0.14), line([(cx, cy - r), (cx, cy + r)], "#5d666e", r * 0.14),
          line([(cx, cy), (cx + r, cy)], spoke_col, r * 0.18), ell(cx + r * 0.78, cy - r * 0.2, r * 0.4, r * 0.4, spoke_col),
          ell(cx - r * 0.22, cy - r * 0.22, r * 0.44, r * 0.44, "#5d666e", "#2a2e33", 2)]
    return a


KEY_GOLD = "#c9a24a"
sym("level7_obj2", item_tile() + trowel(12, 54, 0.72))
sym("level7_obj3", item_tile() + notebook(16, 6, 0.9) + badge(62, 60, 36))
sym("level7_obj4", item_tile() + on(catalogue_card(6, 18, 0.95, True, icon=True), 1) + on(catalogue_card(6, 18, 0.95, False, icon=True), 2) +
    badge(62, 62, 36), frames=2)
sym("level7_obj5", item_tile() + handwheel(52, 52, 34))
sym("level7_obj6", item_tile() + polished(key_art(28, 50, 0.95, KEY_GOLD, BRASS_DARK)) + [poly([(70, 66), (92, 70), (80, 92)], LEAF, LEAF_DARK, 2)])
R.inventory(6)

sym("level7_object2", [rect(-10, -40, 150, 80, "#00000000")] + trowel(0, 0, 1.1))
sym("level7_object3", [rect(-10, -10, 124, 150, "#00000000")] + notebook(0, 0, 1.3))
sym("level7_object4", [rect(-10, -10, 160, 120, "#00000000")] + catalogue_card(0, 0, 1.45, False))
sym("level7_object5", [rect(-60, -60, 120, 120, "#00000000")] + handwheel(0, 0, 44))
sym("level7_object6", [rect(-26, -40, 140, 80, "#00000000")] + polished(key_art(0, 0, 1.3, KEY_GOLD, BRASS_DARK)) + [poly([(70, 10), (104, 16), (86, 44)], LEAF, LEAF_DARK, 2)])
sym("level7_orchids_done", placed_orchids() + [rect(SHELF_XY[s][0], SHELF_XY[s][1], 110, 150, "#fff6d830", "#fff6d8", 5, r=12)
                                                 for s, k in enumerate(SHELF_ORDER) if k <= 3])


# ---------------------------------------------------------------- the potting bench (s1)
def pot(x, y, s, col="#b5603e"):
    return [cast(lit(poly([(x, y), (x + 80 * s, y), (x + 70 * s, y + 70 * s), (x + 10 * s, y + 70 * s)], col, "#6a3020", 2), 0.3, 0.3), 5 * s),
            lit(rect(x - 6 * s, y - 8 * s, 92 * s, 14 * s, "#c8744e", "#6a3020", 2), 0.3, 0.2)]


def bench_art(x, y, w, s=1.0):
    a = []
    for lx in (x + 20 * s, x + w - 40 * s):   # the legs, then the stretcher between them
        a += wood(lx, y + 26 * s, 20 * s, 200 * s, WOOD, LIGHT, grain=1, seed=lx) + [outlined(lx, y + 26 * s, 20 * s, 200 * s, WOOD_DARK, 2)]
    a += wood(x + 20 * s, y + 150 * s, w - 40 * s, 16 * s, WOOD, LIGHT, grain=1, raised=False) + [outlined(x + 20 * s, y + 150 * s, w - 40 * s, 16 * s, WOOD_DARK, 2)]
    return a + wood(x, y, w, 26 * s, WOOD_LIGHT, LIGHT, grain=2) + [outlined(x, y, w, 26 * s, WOOD_DARK, 3)]


def sack(x, y, s):
    return [cast(lit(poly([(x, y + 120 * s), (x + 10 * s, y + 20 * s), (x + 40 * s, y), (x + 90 * s, y + 10 * s), (x + 110 * s, y + 120 * s)], "#c2a878", "#7a6440", 3), 0.25, 0.3)),
            ell(x + 20 * s, y - 6 * s, 70 * s, 24 * s, SOIL)]


# ---------------------------------------------------------------- the fern bed (s2)
def fern(cx, cy, s):
    a = []
    for ang, dx in ((-60, -1), (-30, -0.5), (0, 0), (30, 0.5), (60, 1)):
        tip = (cx + dx * 90 * s, cy - (110 - abs(dx) * 40) * s)
        a.append(line([(cx, cy), tip], LEAF_DARK, 5 * s))
        for t in (0.3, 0.5, 0.7, 0.9):
            px, py = cx + (tip[0] - cx) * t, cy + (tip[1] - cy) * t
            a += [ell(px - 14 * s, py - 5 * s, 14 * s, 10 * s, LEAF), ell(px, py - 5 * s, 14 * s, 10 * s, LEAF)]
    return a


def brick_wall(x, y, w, h):
    a = [lit(rect(x, y, w, h, BRICK, BRICK_DARK, 3), 0.15, 0.25)]
    for j, by in enumerate(range(int(y) + 30, int(y + h), 30)):
        a.append(line([(x, by), (x + w, by)], BRICK_DARK, 2))
    for j, by in enumerate(range(int(y), int(y + h), 30)):
        for bx in range(int(x) + (j % 2) * 30, int(x + w), 60):
            a.append(line([(bx, by), (bx, min(by + 30, y + h))], BRICK_DARK, 2))
    return a


def bed_art(dug):
    a = brick_wall(0, 120, 760, 200) + [cast(lit(rect(0, 100, 760, 30, "#7a3a2a", BRICK_DARK, 3), 0.25, 0.3), 5)]
    a += [filled(ell(10, 70, 740, 80, SOIL), gradient([(0, "#5e4230"), (1, "#3a281a")], centre=(380, 100), radius=(370, 50)))]
    a += fern(90, 110, 1.0) + fern(660, 110, 1.0)
    if dug:
        a += [ell(260, 60, 260, 80, SOIL_DARK), lit(ell(520, 40, 140, 60, "#5a3e2a"), 0.2, 0.3),
              cast(shiny(rect(310, 50, 160, 60, "#6f7a80", "#3a4248", 3, r=6)), 5), lit(poly([(310, 50), (470, 50), (490, 10), (300, 10)], "#8d9aa0", "#3a4248", 3), 0.3, 0.2)]
    else:
        a += [cast(lit(ell(280, 30, 220, 90, "#5a3e2a", SOIL_DARK, 3), 0.25, 0.3), 5), line([(330, 60), (360, 50), (390, 62)], SOIL_DARK, 3)]
    return a


sym("level7_bed", by_frame(bed_art(False), bed_art(True)),
    [R.tg("hitobj1", 280, 20, 220, 110) | {"frames": 1},
     child("object3", "level7_object3", 326, -10, frames=2, buttonMode=True)], frames=2)


# ---------------------------------------------------------------- the rain cistern and its valve (s3)
TANK_W, TANK_H = 560, 420
WATER = {1: 40, 2: 40, 3: 220, 4: 400}    # the water's top in the tank, by frame
VALVE = (740, 170)   # the wheel's centre, in the cistern's coordinates


def tank_art(f):
    # clear glass with a blue cast: the house behind shows through it, drained or full
    a = [cast(filled(rect(0, 0, TANK_W, TANK_H, "#c4dce6c0", IRON, 8, r=6), gradient([(0, "#cce2eab8"), (1, "#b0cad6c8")], start=(0, 0), end=(0, TANK_H))), 9)]
    top = WATER[f]
    if top < TANK_H:
        # the water deepening towards the tank's floor
        a += [filled(rect(8, top, TANK_W - 16, TANK_H - 8 - top, "#4f8fb0c0"), gradient([(0, "#5f9fc0c0"), (1, "#2f6a8ad8")], start=(0, top), end=(0, TANK_H))),
              rect(8, top, TANK_W - 16, 8, "#9fd0e8")]
    a += [tank_sheen(), rect(0, 0, TANK_W, TANK_H, "#ffffff00", IRON, 8, r=6),
          line([(TANK_W / 3, 0), (TANK_W / 3, TANK_H)], IRON, 6), line([(TANK_W * 2 / 3, 0), (TANK_W * 2 / 3, TANK_H)], IRON, 6)]
    # the jar: a plain outline, a dark line round a pale rim, so it shows on the glass
    a += [rect(212, 268, 116, 144, "#00000000", "#5f7f8c", 2, r=15), rect(214, 270, 112, 140, "#ffffff30", "#f4fafc", 3, r=14),
          rect(228, 254, 84, 22, "#8d939a", "#3a3e44", 2, r=4)]
    if f < 4:   # the packet in its jar, out of reach under the water
        a += packet(235, 300, 1.0, "daisy")
    if f == 4:
        a += [ell(60, 396, 440, 20, "#6a7a70"), ell(120, 390, 60, 16, "#8a9a90"), ell(380, 392, 80, 14, "#7a8a80")]
    # the pipe from the tank's foot to the valve, and the drain below it
    a += [shiny(rect(TANK_W, 360, VALVE[0] - TANK_W, 36, IRON_LIGHT, IRON, 3)), cast(shiny(rect(VALVE[0] - 18, VALVE[1], 36, 228, IRON_LIGHT, IRON, 3)), 5),
          cast(shiny(rect(VALVE[0] - 40, VALVE[1] + 40, 80, 40, IRON, "#111", 3, r=6)), 4), shiny(rect(VALVE[0] + 18, 396, 90, 30, IRON_LIGHT, IRON, 3)),
          ell(VALVE[0] - 10, VALVE[1] - 10, 20, 20, "#1b1d20")]
    if f >= 3:
        a += [rect(VALVE[0] + 104, 404, 30, 16, "#4f8fb0"), ell(VALVE[0] + 100, 440, 70, 24, "#4f8fb090")]
    # the white mark over the valve: a dot where the red spoke must point (no arrow:
    # an arrow reads as a way to turn)
    a += [ell(VALVE[0] - 13, VALVE[1] - 128, 26, 26, "#ffffff", "#555", 2),
          rect(VALVE[0] - 3, VALVE[1] - 104, 6, 12, "#ffffff", "#555", 1)]
    if f >= 3:   # the wheel left as it was turned: its red spoke up at the mark
        a += [dict(s_) for s_ in rotated_wheel()]
    return a


def tank_sheen():
    """A faint sheen across the tank, kept thin so that the glass stays clear."""
    a, b = LIGHT.across(0, 0, TANK_W, TANK_H)
    return filled(rect(0, 0, TANK_W, TANK_H, "#000", r=6),
                  gradient([(0, "#ffffff00"), (0.3, "#ffffff38"), (0.42, "#ffffff08"), (1, "#ffffff00")], start=a, end=b))


def rotated_wheel():
    """The handwheel with its red spoke turned up (a quarter turn back)."""
    cx, cy = VALVE
    r = 70
    a = [ell(cx - r, cy - r, 2 * r, 2 * r, "#00000000", "#3a3e44", r * 0.22), ell(cx - r, cy - r, 2 * r, 2 * r, "#00000000", "#8d939a", r * 0.12),
         line([(cx - r, cy), (cx + r, cy)], "#5d666e", r * 0.14), line([(cx, cy), (cx, cy + r)], "#5d666e", r * 0.14),
         line([(cx, cy), (cx, cy - r)], "#c8302a", r * 0.18), ell(cx - r * 0.2, cy - r * 1.18, r * 0.4, r * 0.4, "#c8302a"),
         ell(cx - r * 0.22, cy - r * 0.22, r * 0.44, r * 0.44, "#5d666e", "#2a2e33", 2)]
    return a


sym("level7_jar", [rect(0, 0, 112, 156, "#00000000")])   # the jar under the water, pressed: it says it is out of reach
sym("level7_wheel", [ell(-80, -80, 160, 160, "#00000000")] + handwheel(0, 0, 70))
sym("level7_cistern", by_frame(*[tank_art(f) for f in range(1, 5)]),
    [R.tg("hitobj2", VALVE[0] - 60, VALVE[1] - 60, 120, 120) | {"frames": 1},
     child("wheel", "level7_wheel", *VALVE, frames=2, buttonMode=True),
     child("jar", "level7_jar", 214, 254, frames=[[1, 3]]),
     child("packet3", "level7_packet3", 235, 300, frames=4, buttonMode=True)], frames=4)
sym("level7_cistern_view", by_frame(tank_art(1), tank_art(4)), frames=2)


# ---------------------------------------------------------------- the propagator (s6)
PROP_STAKES = ["tulip", "bell", "daisy"]     # left to right
LEAVES = {"tulip": 4, "bell": 2, "daisy": 3}   # what each seedling grows


def seedling(cx, base, n):
    """A seedling of n leaves, one at each height, left and right in turn up its
    stem, so that every leaf stands apart to be counted."""
    a = [line([(cx, base), (cx, base - 26 - 20 * n)], LEAF_DARK, 6)]
    for i in range(n):
        y = base - 30 - 20 * i
        if i % 2 == 0:
            a.append(poly([(cx, y), (cx - 56, y - 20), (cx - 40, y + 6)], LEAF, LEAF_DARK, 2))
        else:
            a.append(poly([(cx, y), (cx + 56, y - 20), (cx + 40, y + 6)], LEAF, LEAF_DARK, 2))
    return a


def stake(x, y, flower):
    return [rect(x + 26, y + 60, 8, 60, "#d8c8a0", "#8a7c60", 1), rect(x, y, 60, 64, PAPER, "#8a7c60", 2, r=6)] + FLOWER[flower](x + 30, y + 30, 0.9, INK, stem=False)


def propagator_art(f):
    a = [cast(lit(rect(40, 340, 24, 160, WOOD_DARK), 0.3, 0.2)), cast(lit(rect(696, 340, 24, 160, WOOD_DARK), 0.3, 0.2))]
    a += wood(0, 300, 760, 40, WOOD, LIGHT, grain=2) + [outlined(0, 300, 760, 40, WOOD_DARK, 3)]
    a += wood(0, 220, 760, 90, WOOD_LIGHT, LIGHT, grain=3, r=6) + [outlined(0, 220, 760, 90, WOOD_DARK, 4, r=6)]
    for i, fl in enumerate(PROP_STAKES):
        x = 80 + 230 * i
        a += [lit(rect(x, 200, 150, 40, SOIL, SOIL_DARK, 2, r=6), 0.2, 0.3)]
        if f == 2:
            a += [ell(x + 40 + 26 * j, 210, 10, 8, "#e8d8a0") for j in range(3)]
        if f == 3:
            a += seedling(x + 70, 214, LEAVES[fl])
    # the glass lid, propped open behind the trays
    a += [filled(poly([(0, 220), (760, 220), (740, 20), (20, 20)], "#ffffff22", "#e8efe8", 4),
                 gradient([(0, "#ffffff50"), (0.4, "#ffffff18"), (1, "#ffffff08")], start=(760, 20), end=(0, 220)))]
    # the tags stand in the trays in front of it: their ink stays full dark
    for i, fl in enumerate(PROP_STAKES):
        a += stake(80 + 230 * i + 156, 150, fl)
    return a


sym("level7_propagator", by_frame(*[propagator_art(f) for f in range(1, 4)]),
    [R.tg("hitobj3", 70, 170, 620, 110) | {"frames": 1}], frames=3)
sym("level7_propagator_view", by_frame(propagator_art(1), propagator_art(3)), frames=2)


# ---------------------------------------------------------------- the seed cabinet and its dials (s7)
DIAL_FLOWERS = ["daisy", "tulip", "bell"]     # the plates over the dials, left to right
LOCK_TARGET = [LEAVES[fl] for fl in DIAL_FLOWERS]   # [3, 4, 2]
CAB_W, CAB_H = 520, 540


def dial_state(k):
    """Dial state k: k leaves on a stem, and the number small in the top right
    corner (the foot of the dial is where the game draws its turn-back arrow)."""
    def squeeze(p):
        return [60 + (p[0] - 60) * 0.72, 100 - (100 - p[1]) * 0.78]
    a = [rect(4, 4, 112, 132, "#e8e0c8", "#5a4630", 3, r=12)]
    for s_ in seedling(60, 100, k):
        a.append(dict(s_, points=[squeeze(p) for p in s_["points"]]))
    return a + [text(78, 8, 34, str(k), 22, INK, bold=True)]


numbered_states(S, "level7_dial", 5, dial_state, 120, 140, back=[rect(0, 0, 120, 140, "#00000000")])


def cabinet_top():
    """The cabinet's body and its eight little seed drawers."""
    a = wood(0, 0, CAB_W, CAB_H, WOOD, LIGHT, grain=5, r=8) + [outlined(0, 0, CAB_W, CAB_H, WOOD_DARK, 5, r=8)]
    for r_ in range(2):
        for c in range(4):
            a += [lit(rect(24 + 120 * c, 24 + 70 * r_, 110, 58, WOOD_LIGHT, WOOD_DARK, 2, r=4), 0.2, 0.25),
                  fitting(ell(70 + 120 * c, 46 + 70 * r_, 16, 14, BRASS))]
    return a


def cabinet_closed():
    a = cabinet_top()
    a += [shadowed_in(lit(rect(30, 180, CAB_W - 60, 330, "#6e4a28", WOOD_DARK, 3, r=6), 0.1, 0.25))]
    for i, fl in enumerate(DIAL_FLOWERS):
        a += [rect(70 + 130 * i, 200, 100, 80, PAPER, "#8a7c60", 2, r=6)] + FLOWER[fl](120 + 130 * i, 240, 1.2, INK, stem=False)
    return a


def cabinet_open():
    a = cabinet_top()
    a += [filled(rect(30, 180, CAB_W - 60, 330, "#24160c", WOOD_DARK, 3, r=6), gradient([(0, "#0e0804"), (1, "#2e1c10")], start=(0, 180), end=(0, 510))),
          cast(lit(poly([(30, 180), (-70, 210), (-70, 480), (30, 510)], "#6e4a28", WOOD_DARK, 3), 0.05, 0.3))]
    a += wood(60, 430, 400, 14, WOOD_LIGHT, LIGHT, grain=1)
    for i in range(3):   # empty seed jars on the shelf
        # clear glass in the dark: the dark shows through, only its rim and a
        # thin glint on the sunny side catch the light
        jx = 80 + 120 * i
        a += [rect(jx, 360, 70, 70, "#c8d8d814", r=10), rect(jx + 52, 370, 7, 50, "#ffffff38", r=3),
              rect(jx, 360, 70, 70, "#00000000", "#c8d8d8", 3, r=10),
                                                                            shiny(rect(jx + 8, 350, 54, 14, "#8d939a", "#3a3e44", 2, r=3))]
    a += [fitting(ell(CAB_W / 2 - 8, 220, 16, 16, BRASS))]
    return a


sym("level7_lock", [cast(lit(rect(-16, -16, 412, 172, "#3a2a18", BRASS, 4, r=14), 0.2, 0.2))],
    [child("z%d" % i, "level7_dial", 130 * (i - 1), 0, buttonMode=True) for i in range(1, 4)])
sym("level7_cabinet", by_frame(cabinet_closed(), cabinet_open()),
    [child("level7_lock", "level7_lock", 60, 310, frames=1),
     child("object6", "level7_object6", 220, 280, frames=2, buttonMode=True)], frames=2)
sym("level7_cabinet_view", by_frame(cabinet_closed() + [lit(rect(44, 294, 412, 172, "#3a2a18", BRASS, 4, r=14), 0.2, 0.2)] +
                                   [a for i in range(3) for a in shifted(dial_state(1), 60 + 130 * i, 310)], cabinet_open()), frames=2)


# ---------------------------------------------------------------- the door to the garden (s8)
DOOR_W, DOOR_H = 320, 560


def garden_view(x, y, w, h):
    return [filled(rect(x, y, w, h, "#a8d8f0"), gradient([(0, "#80bce0"), (1, "#d8eef8")], start=(x, y), end=(x, y + h * 0.55))),
            filled(rect(x, y + h * 0.55, w, h * 0.45, "#7fae5a"), gradient([(0, "#6c9a4a"), (1, "#8cbc66")], start=(x, y + h * 0.55), end=(x, y + h))),
            lit(ell(x + 20, y + h * 0.38, 140, 120, "#4f8a3a"), 0.2, 0.25),
            lit(ell(x + w - 140, y + h * 0.3, 150, 140, "#3f7a32"), 0.2, 0.25), poly([(x + w * 0.4, y + h), (x + w * 0.6, y + h), (x + w * 0.52, y + h * 0.56), (x + w * 0.48, y + h * 0.56)], "#d8c8a0")]


def glass_door(x, y, w, h):
    a = [lit(rect(x - 14, y - 14, w + 28, h + 14, IRON, r=4), 0.3, 0.2), cast(lit(rect(x, y, w, h, "#f4f6f2", IRON, 3), 0.05, 0.12))]
    for j in range(3):
        for i in range(2):
            gx, gy = x + 24 + i * (w - 36) / 2, y + 24 + j * (h * 0.62 - 24) / 3
            a += [rect(gx, gy, (w - 60) / 2, (h * 0.62 - 96) / 3, ("#a8d8f0", "#8cc07a", "#7fae5a")[j], IRON, 2)]
    # one sheen across all the door's panes
    a += [glass(x + 24, y + 24, w - 48, h * 0.62 - 72, "#ffffff", LIGHT)[1]]
    a += [shadowed_in(lit(rect(x + 24, y + h * 0.68, w - 48, h * 0.28, "#e4e8e2", IRON, 2, r=4), 0.05, 0.15))]
    return a


def doorway(w, h, frame, beyond):
    """The open doorway: its iron frame, the dark beyond and the daylight falling in on the floor."""
    return [lit(rect(-14, -14, w + 28, h + 14, frame, r=4), 0.3, 0.2),   # flush with the wall: no shadow of its own
            filled(rect(0, 0, w, h, beyond), gradient([(0, "#1a261a"), (1, "#3a4a3a")], start=(w, 0), end=(0, h))),
            filled(poly([(0, h), (w, h), (w + 60, h + 40), (-60, h + 40)], "#000"), gradient([(0, "#fff8d870"), (1, "#fff8d800")], start=(0, h), end=(0, h + 40)))]


door_closed = glass_door(0, 0, DOOR_W, DOOR_H) + keyhole_art(DOOR_W - 40, DOOR_H / 2 + 50, 0.8, BRASS) + [
    cast(fitting(ell(DOOR_W - 54, DOOR_H / 2 - 14, 28, 28, BRASS, BRASS_DARK, 2)), 3)]
door_ajar = doorway(DOOR_W, DOOR_H, IRON, "#2a3a2a") + garden_view(0, 0, DOOR_W, DOOR_H)[:3] + [
    cast(lit(poly([(0, 0), (DOOR_W * 0.6, 40), (DOOR_W * 0.6, DOOR_H - 40), (0, DOOR_H)], "#f4f6f2", IRON, 3), 0.05, 0.2))]
door_open = doorway(DOOR_W, DOOR_H, IRON, "#2a3a2a") + garden_view(0, 0, DOOR_W, DOOR_H)
sym("level7_knob", [rect(0, 0, 80, 80, "#00000000")])
sym("level7_door", by_frame(door_closed, door_closed, door_ajar, door_open),
    [child("knob", "level7_knob", DOOR_W - 80, DOOR_H / 2 - 80, frames=1, buttonMode=True),
     R.tg("hitobj4", DOOR_W - 90, DOOR_H / 2 + 4, 100, 96) | {"frames": 1}], frames=4)


# ---------------------------------------------------------------- the panels
def notebook_page():
    """Panel 1: the gardener's notebook open on the planting plan and the orchid to pick."""
    a = [rect(-370, -200, 660, 420, PAPER, "#8a7c60", 3, r=8), line([(-40, -196), (-40, 216)], "#b8a880", 3)]
    a += plan_drawn(-380, -196, 0.58, False, ink_flowers=True)
    a += shifted(orchid("spots", PURPLE), -20 + 60, -150)
    for i in range(3):   # three tally strokes: three of them
        a.append(line([(170 + 22 * i, -110), (170 + 22 * i, -40)], INK, 6))
    a.append(ell(20, -170, 180, 190, "#00000000", INK, 3))
    for i in range(5):
        a.append(line([(0, 60 + 30 * i), (260, 60 + 30 * i)], "#a89a78", 2))
    return a


def catalogue_page():
    """Panel 2: the seed catalogue's card: each flower in its colour, and a packet clipped on."""
    a = [rect(-370, -200, 660, 420, "#f6f0de", "#8a7c60", 3, r=8), rect(-370, -200, 660, 56, "#3f6a4a", r=8),
         text(-370, -188, 500, "SEED CATALOGUE", 28, "#f6f0de", bold=True)]
    for i, fl in enumerate(("tulip", "daisy", "bell")):
        cx = -300 + 140 * i
        a += [rect(cx - 60, -120, 120, 170, "#ffffff", "#c8b890", 2, r=8)] + FLOWER[fl](cx, -60, 2.2, COLOUR_OF[fl])
        a += [rect(cx - 50, 70, 100, 100, PAPER, "#8a7c60", 2, r=6)] + FLOWER[fl](cx, 120, 1.6, INK, stem=False)
        a += [poly([(cx - 10, 52), (cx + 10, 52), (cx, 66)], "#8a7c60")]
    a += [shiny(rect(140, -110, 120, 24, "#a8acb0", "#5d666e", 2, r=6))]   # the clip the packet hangs from
    return a


sym("level7_catpage", catalogue_page(), [child("packet2", "level7_packet2", 160, -90, buttonMode=True)])
R.panel(1, [child("notepage", "level7_notepage", 0, 10)])
R.panel(2, [child("catpage", "level7_catpage", 0, 10)])
sym("level7_notepage", notebook_page())


def wordless(symbol):
    """A view symbol without its words (scaled into the main view they would be
    too small to read) nor its wood's grain (too fine to see at that size)."""
    S[symbol]["art"] = [a for a in S[symbol]["art"] if a["type"] != "text" and not is_grain(a)]


for v in ("level7_cabinet_view", "level7_board_view", "level7_propagator_view"):
    wordless(v)


# ---------------------------------------------------------------- the scenes
def glasshouse_wall(width=1150, horizon=560):
    """The glass walls: panes of sky between white iron bars, palms showing through, a brick plinth."""
    a = [filled(rect(0, 0, width, 720, SKY), gradient([(0, "#a4d0e4"), (0.7, SKY), (1, "#e2f2ea")], start=(0, 0), end=(0, horizon)))]
    # the palms outside, lit on their sunny side
    for x, y, w, h, col in ((-80, 120, 360, 300, "#9cc8a8"), (820, 80, 420, 320, "#9cc8a8"), (400, 200, 300, 220, "#b0d4b8")):
        a.append(filled(ell(x, y, w, h, col), gradient([(0, mix_(col, "#e8f6dc", 0.35)), (1, mix_(col, "#5a9070", 0.3))],
                                                        centre=(x + w * 0.7, y + h * 0.3), radius=(w * 0.8, h * 0.8))))
    for x in range(0, width + 1, 96):
        a.append(rect(x - 4, 0, 8, horizon, GLASS_BAR))
    for y in (150, 320):
        a.append(rect(0, y - 3, width, 6, GLASS_BAR))
    a += sun_shafts(width, horizon)
    a += brick_wall(0, horizon - 70, width, 70)
    a += tiled_floor(0, horizon, width, 720 - horizon, TILE_B, TILE_A, 60)
    # the tiles going back into the house: darker far off, under the plinth's shadow
    a += [filled(rect(0, horizon, width, 720 - horizon, "#000"), gradient([(0, "#00000070"), (0.5, "#00000020"), (1, "#00000000")],
                                                                        start=(0, horizon), end=(0, 720))),
          light_pool(width * 0.4, horizon + (720 - horizon) * 0.6, width * 0.32, (720 - horizon) * 0.5, LIGHT.warm, 0x50)]
    a += [rect(0, horizon, width, 8, BRICK_DARK)]
    return a + [vignette(width, 720, strength=0x80)]


def mix_(a, b, k):
    """The colour k of the way from a to b."""
    pa, pb = [int(a[i:i + 2], 16) for i in (1, 3, 5)], [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * k) for x, y in zip(pa, pb))


def sun_shafts(width, horizon):
    """Broad shafts of sun falling through the glass roof, slanting down to
    the left as the light goes, brightest where they come in."""
    a = []
    run = horizon * LIGHT.dx / LIGHT.dy   # how far a shaft slants from the roof to the floor
    for x0, w in ((width * 0.55, 150), (width * 0.8, 90), (width * 0.25, 110)):
        pts = [(x0, 0), (x0 + w, 0), (x0 + w + run, horizon), (x0 + run, horizon)]
        a.append(filled(poly(pts, "#000"), gradient([(0, "#fffbe890"), (0.6, "#fffbe830"), (1, "#fffbe800")], start=(x0, 0), end=(x0 + run, horizon))))
    return a


def palm(cx, base, s):
    a = [cast(lit(poly([(cx - 14 * s, base), (cx + 14 * s, base), (cx + 6 * s, base - 300 * s), (cx - 6 * s, base - 300 * s)], "#8a6a3a", "#5a4020", 2), 0.3, 0.3))]
    top = (cx, base - 300 * s)
    for dx, dy in ((-160, 40), (-120, -40), (0, -90), (120, -40), (160, 40), (-60, 80), (60, 80)):
        a += [lit(poly([top, (top[0] + dx * s * 0.5, top[1] + dy * s * 0.5 - 30 * s), (top[0] + dx * s, top[1] + dy * s)], LEAF, LEAF_DARK, 2), 0.3, 0.25)]
    return a


def bg1_art():
    a = glasshouse_wall(horizon=470)
    # the roof's curved ribs
    for x in (0, 380, 760):
        a.append(poly([(x, 0), (x + 380, 0), (x + 380, 14), (x, 14)], IRON))
    a += [floor_shadow(500, 456, 130, 30)] + palm(560, 470, 1.1)
    a += [floor_shadow(14, 562, 250, 26)] + bench_art(24, 420, 250, 0.7) + pot(40, 398, 0.35) + pot(80, 398, 0.35) + pot(210, 398, 0.35)
    a += [floor_shadow(364, 584, 320, 36), cast(lit(rect(380, 520, 300, 80, BRICK, BRICK_DARK, 3), 0.2, 0.3)),
          filled(ell(386, 506, 288, 30, SOIL), gradient([(0, "#5e4230"), (1, "#3a281a")], centre=(530, 521), radius=(144, 15)))]
    a += fern(440, 520, 0.5) + fern(620, 520, 0.5)
    return a


def closeup(horizon=560):
    return glasshouse_wall(horizon=horizon)


R.scene("bg1", bg1_art(),
        prop("boardview", "level7_board_view", 110, 110, 0.3),
        prop("stagingview", "level7_staging_view", 330, 190, 0.3),
        prop("cisternview", "level7_cistern_view", 700, 300, 0.28),
        prop("propview", "level7_propagator_view", 600, 120, 0.22),
        prop("cabview", "level7_cabinet_view", 830, 150, 0.26),
        prop("doorview", "level7_door_view", 1000, 150, 0.42),
        R.hs("hit1", "bg1", 20, 380, 200, 170),
        R.hs("hit2", "bg1", 370, 470, 320, 140, badge_at="bottom"),
        R.hs("hit3", "bg1", 690, 300, 230, 160, badge_at="middle"),
        R.hs("hit4", "bg1", 100, 100, 226, 172),
        R.hs("hit5", "bg1", 326, 180, 240, 170),
        R.hs("hit6", "bg1", 590, 104, 180, 120),
        R.hs("hit7", "bg1", 820, 140, 150, 156),
        R.hs("hit8", "bg1", 990, 130, 150, 260))

R.scene("s1", closeup(600) + [floor_shadow(90, 604, 940, 40)] + bench_art(120, 380, 900) + sack(860, 240, 1.0) + pot(180, 320, 0.8) +
        pot(260, 300, 1.0, "#a85838") + wood(600, 120, 260, 14, WOOD_DARK, LIGHT, grain=1) + [rect(640, 134, 8, 40, IRON), rect(780, 134, 8, 40, IRON)],
        child("object2", "level7_object2", 620, 330, buttonMode=True),
        child("packet1", "level7_packet1", 420, 270, buttonMode=True))
R.scene("s2", closeup(620),
        prop("bed", "level7_bed", 195, 260))
R.scene("s3", closeup(620),
        prop("cistern", "level7_cistern", 100, 150))
R.scene("s4", closeup(620),
        prop("board", "level7_board", 225, 100))
R.scene("s5", closeup(620),
        prop("staging", "level7_staging", 195, 100))
R.scene("s6", closeup(620),
        prop("propagator", "level7_propagator", 195, 130))
R.scene("s7", closeup(640),
        prop("cabinet", "level7_cabinet", 315, 90))
R.scene("s8", closeup(640),
        prop("door", "level7_door", 415, 80))
sym("level7_staging_view", by_frame(staging_frame() + placed_orchids() + staging_drawer(False),
                                   staging_frame() + S["level7_orchids_done"]["art"] + staging_drawer(True)), frames=2)
wordless("level7_staging_view")
sym("level7_door_view", door_closed)
R.finish()

# Every word in the room is readable on a phone: 18 stage units or more.
for name, symbol in S.items():
    for shape_ in symbol.get("art", []) + [c["shape"] for c in symbol.get("children", []) if "shape" in c]:
        assert shape_["type"] != "text" or shape_["size"] >= 18, (name, shape_["text"])

# What is drawn afresh in most frames stays flat: the band's icons and the
# panels' pages (parked beside the stage while shut).
flat(S, ["level7_obj%d" % k for k in range(1, 7)] + ["level7_packet2", "level7_catpage", "level7_notepage"])

write(OUT, "Level 7: the palm house at Varnholt. Made by tools/level7_art.py; edit that and run it again.", coarse(rounded(S)))
