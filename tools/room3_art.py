#!/usr/bin/env python3
"""Draws room 3 (the clockmaker's parlour) and writes assets/room3.json.

This script is the source of the room's art: edit it and run it again
(python3 tools/room3_art.py). Everything is drawn from plain shapes.
Internal symbol names start with r3_; instance names are the ones the
room's code drives.
"""
import math
import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from artkit import (Light, Symbols, badge, child, darker, deep_floor, ell, filled, glass, gradient, inventory_children,  # noqa: E402
                    grain_lines, key_art as kit_key_art, light_pool, lighter, line, lit_wall, metal, on, poly, prop, rect, rnd, room_controls,
                    shadowed, target_art, text, with_alpha, wood, write)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "room3.json")

S = Symbols()
sym = S.sym


# ---------------------------------------------------------------- palette
WALL = "#b9cbb4"
WALL_DARK = "#93a98d"
WAINSCOT = "#5d4a3a"
FLOOR = "#6e4b33"
FLOOR_LINE = "#54371f"
WOOD = "#7a4b2a"
WOOD_LIGHT = "#a06a3e"
WOOD_DARK = "#43281a"
METAL = "#a2aab2"
METAL_DARK = "#59626a"
BRASS = "#d4a73a"
BRASS_DARK = "#8f6b1c"
PAPER = "#f3ecd8"
INK = "#2f2418"
GREEN_BOOK = "#2f7d4a"
STICK = "#c98f4a"
STICK_DARK = "#6d4520"
BOX_COLS = {1: ("#c0392b", "#5e1811"), 2: ("#e0a82e", "#7a5a12"), 3: ("#2e86c1", "#143c5a"), 4: ("#8e44ad", "#3f1d4f")}
W = 1150  # the scene area; the inventory band lies to the right

# The parlour's daylight comes in at the window, high on the right of the main
# scene: it falls down to the left, so every shadow in the room lies down and
# to the left of what casts it, and every lit edge faces up and right.
LIGHT = Light(-1, 0.8, warm="#fff1c8", depth=6)


# ---------------------------------------------------------------- common pieces
def _box_of(s):
    if "points" in s:
        xs, ys = [p[0] for p in s["points"]], [p[1] for p in s["points"]]
        return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)
    return s["x"], s["y"], s["w"], s["h"]


def lit(s, up=0.18, down=0.28, sh=None):
    """A filled shape with its own colour lit across it: lighter on the window's
    side, darker away from it (two stops, the colour itself about half way), and,
    given sh, casting that shadow. The outline and frames stay as they were."""
    col = s["fill"]
    x, y, w, h = _box_of(s)
    a, b = [(round(p[0]), round(p[1])) for p in LIGHT.across(x, y, w, h)]  # a unit either way shows nothing
    out = filled(s, gradient([(0, lighter(col, up)), (1, darker(col, down))], start=a, end=b))
    return shadowed(out, sh) if sh else out


def lit_all(art, **given):
    """lit() on every filled shape of the list that shows its fill (see-through ones, lines and text as they are)."""
    return [lit(a, **given) if "fill" in a and a["fill"][7:9] != "00" and a["type"] not in ("text", "line") else a for a in art]


def board(x, y, w, h, col, stroke=None, sw=2, r=None, frames=None, grain=2, raised=False, seed=0):
    """A piece of furniture's wood: the kit's lit board (its light and lit edge; raised, its
    shadow) with a lighter grain and its dark outline kept. Only a piece that stands clear
    of the wall is raised: each shadow is a texture of its own, baked on the CPU."""
    body, *_, edge = wood(x, y, w, h, col, LIGHT, grain=1, r=r, raised=raised, seed=seed)
    # the lit edge faces the window, to the right; a board that runs out of the picture on
    # that side goes on beyond it, so its end (and the edge) is not seen
    art = [body] + grain_lines(x, y, w, h, col, grain, seed, points=5, snap=round) + ([edge] if x + w < W else [])
    if stroke:
        art.append(rect(x, y, w, h, "#00000000", stroke, sw, r=r))
    return on(art, frames) if frames is not None else art


def soft_shadow(depth=None, blur=None, strength=0x60):
    return LIGHT.shadow(depth=depth, blur=blur, color=with_alpha("#1a0e06", strength))


def cast_shadow(x, y, w, h, depth=10, strength=0x70, r=None):
    """The shadow a tall piece hung on or stood against the wall throws, away from the
    window: a band down its far side and one under it, each fading out as it goes.
    Drawn as two gradients, it needs no baked texture, which a piece drawn in several
    views (its close-up, the main scene, a glimpse from another close-up) would each
    bake anew."""
    d, dark, clear = depth, with_alpha("#1a0e06", strength), "#1a0e0600"
    sx, sy = round(d * LIGHT.dx), round(d * LIGHT.dy)  # how far the shadow is thrown
    if r:
        # A rounded piece throws a rounded shadow: the same outline laid a step further away
        # each time, faint, so it darkens towards the piece and its corners stay round.
        steps = 4
        each = round(255 * (1 - (1 - strength / 255) ** (1 / steps)))
        return [rect(x + round(sx * k / steps), y + round(sy * k / steps), w, h, with_alpha("#1a0e06", each), r=r)
                for k in range(steps, 0, -1)]
    side = filled(rect(x + min(sx, 0), y + sy, abs(sx), h - sy, "#000"), gradient([(0, dark), (1, clear)], start=(x, 0), end=(x + sx, 0)))
    foot = filled(rect(x + min(sx, 0), y + h, w, sy, "#000"), gradient([(0, dark), (1, clear)], start=(0, y + h), end=(0, y + h + sy)))
    return [side, foot]


def edge_shade(w=W, h=720, strength=0x78, top=90, side=120):
    """A scene's edges dimmed, as four bands fading in from the edges, the side ones the
    whole height (so the corners, where two meet, are the darkest and no seam shows). The middle of the picture is left undrawn, which a
    vignette of one shape over the whole scene cannot do: the same look, a third of
    the pixels to blend each time the scene is drawn afresh."""
    dark, clear = with_alpha("#000000", strength), "#00000000"
    band = lambda x, y, bw, bh, a, b: filled(rect(x, y, bw, bh, "#000"), gradient([(0, dark), (1, clear)], start=a, end=b))
    return [band(0, 0, w, top, (0, 0), (0, top)), band(0, h - top, w, top, (0, h), (0, h - top)),
            band(0, 0, side, h, (0, 0), (side, 0)), band(w - side, 0, side, h, (w, 0), (w - side, 0))]



def hotspot(name, w, h, label=None, outside=False):
    """A hotspot: a soft frame over what it leads to, with a magnifier badge in its top-right corner.
    Outside (the close-ups, where the frame is drawn round a small lock or plate), the badge sits on
    the frame's corner and the caption hangs under the frame, so neither covers what is framed."""
    art = [rect(0, 0, w, h, "#ffffff10", "#fff6d8b0", 3, r=12)] + (badge(w - 24, -16) if outside else badge(w - 44, 6))
    if label:
        ly = h + 6 if outside else h - 36
        art += [rect(6, ly, min(w - 12, 16 + 12 * len(label)), 30, "#00000090", r=8),
                text(10, ly + 3, min(w - 20, 8 + 12 * len(label)), label, 18, "#fff6d8", "left")]
    return sym(name, art)


def target(name, w, h):
    """A use target: a golden ring that says 'something fits here'."""
    return sym(name, target_art(w, h))


def stick_art(x, y, length, s=1.0, angle_down=False, shade=False):
    """One wooden stick lying flat, (x, y) its left end."""
    h = 12 * s
    if angle_down:
        return [poly([(x, y), (x + length, y + length * 0.25), (x + length, y + length * 0.25 + h), (x, y + h)], STICK, STICK_DARK, 2 * s)]
    # round wood: the light runs along its top, its underside in shade; the cut end shows paler rings
    body = filled(rect(x, y, length, h, STICK, STICK_DARK, 2 * s, r=h / 2),
                  gradient([(0.1, lighter(STICK, 0.45)), (0.45, STICK), (1, darker(STICK, 0.35))], start=(x, y), end=(x, y + h)))
    if shade:
        body = shadowed(body, soft_shadow(depth=3 * s, blur=4 * s, strength=0x70))
    end = filled(ell(x + length - h, y, h, h, "#e2b57a", STICK_DARK, 1.5 * s),
                 gradient([(0, "#f3d6a4"), (1, "#b98a4e")], start=(x + length - h, y), end=(x + length, y + h)))
    return [body, end]


def smallbox(x, y, w, h, col, dark, opened=False, shade=False):
    """A lidded box; shade, it stands on something and casts a shadow (not in the band, whose icons slide)."""
    art = [lit(rect(x, y + h * 0.3, w, h * 0.7, col, dark, 3), sh=soft_shadow(depth=5) if shade else None)]
    if opened:
        art += [lit(poly([(x, y + h * 0.3), (x + w, y + h * 0.3), (x + w * 0.9, y - h * 0.2), (x + w * 0.1, y - h * 0.2)], dark, "#00000080", 2)),
                rect(x + 6, y + h * 0.3 + 4, w - 12, h * 0.2, "#1c120b")]
    else:
        art += [lit(rect(x - 3, y + h * 0.08, w + 6, h * 0.28, col, dark, 3), up=0.3),
                lit(rect(x + w * 0.4, y + h * 0.22, w * 0.2, h * 0.2, BRASS, BRASS_DARK, 2, r=3), up=0.5)]
    return art


def card_back(x, y, w, h, col):
    return [lit(rect(x, y, w, h, col, "#2a1d10", 3, r=8), up=0.25),
            rect(x + 8, y + 8, w - 16, h - 16, "#00000000", "#f3ecd8a0", 2, r=6),
            ell(x + w / 2 - 14, y + h / 2 - 14, 28, 28, "#f3ecd8a0")]


def bulb(x, y, s, glowing=False):
    pane = "#fff6b0" if glowing else "#e8eef2"
    return [filled(ell(x, y, 40 * s, 44 * s, pane, "#6f7a80", 2 * s),
                   gradient([(0, "#ffffff"), (0.45, pane), (1, darker(pane, 0.18))], start=(x + 40 * s, y), end=(x, y + 44 * s))),
            lit(rect(x + 11 * s, y + 40 * s, 18 * s, 18 * s, METAL, METAL_DARK, 2 * s), up=0.5),
            line([(x + 11 * s, y + 46 * s), (x + 29 * s, y + 46 * s)], METAL_DARK, 2 * s),
            line([(x + 14 * s, y + 18 * s), (x + 20 * s, y + 28 * s), (x + 26 * s, y + 18 * s)], "#8a7a50", 2 * s)]


def key(cx, cy, s, col=BRASS, dark=BRASS_DARK):
    return kit_key_art(cx, cy, s, col, dark, hole="#00000000")


def scroll(x, y, w, h, torn=False):
    """The plan of the stick frame on paper; torn, its lower right corner is missing.
    The paper yellows a little away from the light, never so far that the ink loses its ground."""
    a = [lit(rect(x, y, w, h, PAPER, INK, 3, r=6), up=0.3, down=0.1)]
    if torn:
        a.append(poly([(x + w * 0.6, y + h + 2), (x + w + 2, y + h * 0.5), (x + w + 2, y + h + 2)], "#00000000"))
    return a


def plan_marks(x, y, w, h, whole):
    """The plan's drawing: a frame with ten slots; whole, every slot holds a stick and '10' is written under it."""
    a = [lit(rect(x + w * 0.08, y + h * 0.12, w * 0.84, h * 0.56, WOOD_LIGHT, WOOD_DARK, 2), up=0.15, down=0.15)]
    for i in range(10):
        sx = x + w * 0.12 + i * w * 0.078
        a.append(rect(sx, y + h * 0.16, w * 0.05, h * 0.48, STICK if whole or i < 6 else "#3a2616", STICK_DARK, 1))
    if whole:
        # at the band's size only the number fits: it is what the plan asks for
        size = max(18, h * 0.16)
        words = "10 sticks" if w >= 0.62 * size * 9 else "10"
        a.append(text(x, y + h * 0.64, w, words, rnd(size), INK, bold=True))
    return a


ICON_BG = [rect(4, 4, 97, 97, "#00000000")]
# The two hollow sticks in two woods, so that their close-ups cannot be taken for one another:
# item 8 from the key cupboard in light oak, item 9 from the clock's drawer in dark walnut.
HOLLOW = {8: ("#b07a3e", "#4a2e12"), 9: ("#5a3520", "#22130a")}


def digits_row(kids, symbol_fmt, states, x, y, size, frames=None, gap=None):
    """Pictures of dial states in a row (the dial puzzles' own state symbols)."""
    gap = gap or size * 1.08
    for i, st in enumerate(states):
        kids.append(child(None, symbol_fmt % st, round(x + i * gap, 2), y, frames=frames, scale=round(size / 100, 4)))


# ---------------------------------------------------------------- inventory icons (105 x 105)
def icon(k):
    if k in (1, 2, 3, 4):
        col, dark = BOX_COLS[k]
        return 2, on(smallbox(18, 30, 70, 56, col, dark), 1) + on(smallbox(18, 34, 70, 52, col, dark, opened=True), 2)
    if k == 5:
        a = [rect(22, 18, 60, 60, "#c9a26b", "#5a3a1a", 3), rect(22, 18, 30, 30, "#e6c58f", "#5a3a1a", 2)]
        return 1, a
    if k in (6, 15):
        col = "#8e44ad" if k == 6 else "#16a085"
        a = on(card_back(20, 12, 66, 82, col), 1) + on([rect(20, 12, 66, 82, PAPER, INK, 3, r=8)], 2)
        if k == 6:
            a += on([rect(28 + i * 13, 45, 10, 10, c) for i, c in enumerate(["#d64541", "#f0c419", "#3fa34d", "#3b7dd8"])], 2)
        else:
            a += on([rect(28 + (i % 3) * 17, 30 + (i // 3) * 16, 14, 12, c) for i, c in enumerate(
                ["#f0c419"] * 3 + ["#d64541"] * 3 + ["#8e5a2b", "#8e44ad", "#3b7dd8"])], 2)
        return 2, a
    if k == 7:
        return 1, key(30, 52, 0.85, "#d9dde0", METAL_DARK)
    if k in (8, 9):
        col, dark = HOLLOW[k]
        a = on([poly([(14, 80), (84, 20), (92, 30), (22, 90)], col, dark, 3)], 1)
        a += on([poly([(14, 80), (46, 52), (54, 62), (22, 90)], col, dark, 3),
                 poly([(58, 44), (84, 20), (92, 30), (66, 54)], col, dark, 3)], 2)
        return 2, a
    if k == 10:
        a = on(scroll(14, 20, 78, 66, torn=True) + plan_marks(14, 20, 78, 66, False), 1)
        a += on(scroll(14, 20, 78, 66) + plan_marks(14, 20, 78, 66, True), 2)
        return 2, a
    if k == 11:
        return 1, [poly([(20, 80), (85, 25), (85, 80)], PAPER, INK, 3)] + [rect(60, 45, 6, 30, STICK, STICK_DARK, 1),
                                                                          rect(72, 40, 6, 35, STICK, STICK_DARK, 1)]
    if k == 12:
        a = on([rect(22, 14, 62, 80, GREEN_BOOK, "#143a22", 3, r=4), rect(30, 22, 46, 18, "#d4a73a")], 1)
        a += on([rect(22, 14, 62, 80, "#1d5230", "#143a22", 3, r=4), rect(30, 24, 46, 60, PAPER, INK, 2)], [[2, 4]])
        a += on([rect(30, 44, 46, 20, "#3a2616")], [[3, 4]])
        a += on([rect(22, 14, 62, 80, "#1d5230", "#143a22", 3, r=4), rect(26, 24, 54, 60, PAPER, INK, 2),
                 text(26, 42, 54, "5241", 18, INK)], 5)
        return 5, a
    if k == 13:
        # the page sticks out of a small green book: it belongs in there
        return 1, [rect(12, 40, 50, 58, GREEN_BOOK, "#143a22", 3, r=4), rect(18, 46, 38, 10, BRASS),
                   rect(30, 14, 46, 78, PAPER, INK, 3), rect(30, 14, 46, 12, GREEN_BOOK),
                   line([(38, 40), (68, 40)], INK, 2), line([(38, 52), (68, 52)], INK, 2), line([(38, 64), (62, 64)], INK, 2)]
    if k == 14:
        a = [rect(14, 36, 78, 50, "#24533e", "#0f2a1e", 3, r=6)]
        a += [rect(20 + i * 12, 50, 10, 20, "#e9f2ea") for i in range(6)]
        a += on([rect(10, 22, 86, 16, "#2f6b50", "#0f2a1e", 3, r=4)], 1)
        a += on([poly([(14, 36), (92, 36), (84, 12), (22, 12)], "#2f6b50", "#0f2a1e", 3)], 2)
        return 2, a
    if k == 16:
        return 1, bulb(32, 14, 1.05)
    if k == 17:
        a = []
        for i in range(5):
            a += stick_art(14, 30 + i * 10, 76, 0.8)
        return 1, a
    raise ValueError(k)


EXAMINED = (1, 2, 3, 4, 6, 8, 9, 10, 12, 14, 15)  # the items with a close-up panel

for k in range(1, 18):
    n, art = icon(k)
    kids = []
    if k in EXAMINED:
        art = art + badge(74, 4, 26)
    if k in (5, 17):
        # a counted item shows how many it holds
        kids.append({"name": "puzz_txt" if k == 5 else "stic_txt",
                     "shape": text(50, 64, 48, "0", 25, "#ffffff", bold=True)})
        art = art + [ell(50, 58, 46, 40, "#000000b0", "#ffffff", 2)]
    sym("r3_obj%d" % k, ICON_BG + art, kids or None, frames=n)

inv_children = inventory_children("r3", 17)
sym("r3_inventory", None, inv_children)


# ---------------------------------------------------------------- scene items
def object_sym(k, art):
    return sym("r3_object%d" % k, art)


for n in range(1, 5):
    col, dark = BOX_COLS[n]
    object_sym(n, smallbox(0, 0, 110, 90, col, dark, shade=True))
object_sym(6, card_back(0, 0, 90, 120, "#8e44ad"))
object_sym(7, [rect(-10, -40, 170, 80, "#00000000")] + key(25, 0, 1.5, "#d9dde0", METAL_DARK))
for k in (8, 9):
    object_sym(k, [rect(0, 0, 160, 70, "#00000000"), lit(poly([(0, 50), (140, 0), (150, 16), (10, 66)], *HOLLOW[k], 3), up=0.3, sh=soft_shadow(depth=4))])
object_sym(10, scroll(0, 0, 150, 120, torn=True) + plan_marks(0, 0, 150, 120, False))
# the plan's torn corner: the ends of its last sticks are drawn on it
object_sym(11, [poly([(0, 100), (110, 10), (110, 100)], PAPER, INK, 3), rect(66, 50, 8, 42, STICK, STICK_DARK, 1),
                rect(84, 36, 8, 56, STICK, STICK_DARK, 1)])
object_sym(12, [lit(rect(0, 0, 90, 120, GREEN_BOOK, "#143a22", 4, r=6), up=0.25, sh=soft_shadow()), lit(rect(12, 14, 66, 24, BRASS), up=0.45)])
object_sym(13, [lit(rect(0, 0, 80, 110, PAPER, INK, 3), up=0.3, down=0.1, sh=soft_shadow(depth=3)), rect(0, 0, 80, 16, GREEN_BOOK),
                line([(10, 40), (70, 40)], INK, 2), line([(10, 58), (70, 58)], INK, 2), line([(10, 76), (56, 76)], INK, 2)])
object_sym(14, [lit(rect(0, 20, 140, 80, "#24533e", "#0f2a1e", 4, r=8), up=0.25, sh=soft_shadow()), lit(rect(-4, 0, 148, 26, "#2f6b50", "#0f2a1e", 4, r=6), up=0.3)] +
           [rect(12 + i * 20, 50, 16, 30, "#e9f2ea") for i in range(6)])
object_sym(15, card_back(0, 0, 90, 120, "#16a085"))
object_sym(16, bulb(0, 0, 1.8))

sym("r3_stick", [rect(-8, -20, 136, 52, "#00000000")] + stick_art(0, 0, 120, 1.0, shade=True))
sym("r3_stick_drawn", stick_art(0, 0, 120, 1.0, shade=True))


# ---------------------------------------------------------------- puzzles placed in the room
PUZ = {"puzzlec1swap": (400, 400), "puzzlec1": (400, 100), "puzzlec2": (400, 100), "puzzlec3": (600, 100),
       "puzzlec4": (400, 100), "puzzlec5": (600, 558)}


def fit(puzzle, x, y, w, h, frames=None):
    pw, ph = PUZ[puzzle]
    s = min(w / pw, h / ph)
    c = child(puzzle, puzzle, round(x + (w - pw * s) / 2, 2), round(y + (h - ph * s) / 2, 2), frames=frames)
    if abs(s - 1) > 1e-6:
        c["scale"] = round(s, 4)
    return c


# ---------------------------------------------------------------- props
# puzclick: the picture frame on the swap cup's door (420 x 420): four corner pieces go in
def puzclick_art():
    a = board(0, 0, 420, 420, WOOD_DARK, "#1a100a", 6, r=10, grain=3) + [
        filled(rect(10, 10, 400, 400, "#2a1a10"), gradient([(0, "#140b06"), (1, "#33200f")], start=(10, 10), end=(10, 410)))]
    quads = [(10, 10), (210, 10), (10, 210), (210, 210)]
    for i, (qx, qy) in enumerate(quads):
        # an empty place shows the piece's outline; a laid piece fills it
        a.append(rect(qx + 6, qy + 6, 188, 188, "#00000000", "#c9a26b90", 3, r=6, frames=[[1, 1 + i]]))
        a.append(lit(rect(qx + 4, qy + 4, 192, 192, "#c9a26b", "#5a3a1a", 4, frames=[[2 + i, 5]])))
        a.append(lit(rect(qx + 30, qy + 30, 140, 140, "#e6c58f", "#5a3a1a", 2, frames=[[2 + i, 5]]), up=0.3))
    a.append(text(10, 180, 400, "lay the 4 pieces here", 30, "#f3ecd8", bold=True, frames=1))
    return a


sym("r3_puzclick", puzclick_art(), [fit("puzzlec1swap", 10, 10, 400, 400, frames=5)], frames=5, cls="r3_puzclick")
# the same frame on the cup's door, seen from further away: the tiles in their muddle
sym("r3_puzclick_view", puzclick_art() + [
    rect(12 + 100 * (i % 4), 12 + 100 * (i // 4), 96, 96, ["#3a6ea5", "#f0c419", "#c0392b", "#2f7d4a", "#e67e22"][(i * 7) % 5], "#1a100a", 2, frames=5)
    for i in range(16)], frames=5)


# swapcup: the glass-fronted cabinet on the shelf (460 x 520), its door carrying the frame
def swapcup_art():
    return (cast_shadow(-10, -16, 480, 536, 20) + board(0, 0, 460, 520, WOOD, "#1a100a", 6, r=8, grain=3) + board(-10, -16, 480, 28, WOOD_LIGHT, "#1a100a", 4, grain=1) +
            board(20, 20, 420, 480, WOOD_LIGHT, "#2a1a10", 4, frames=1, grain=3, raised=False, seed=1) +
            [filled(rect(20, 20, 420, 480, "#1c120b", frames=2), gradient([(0, "#0e0805"), (1, "#2a1a10")], start=(20, 20), end=(20, 500))),
             # the inner shelf in the cupboard's shade: dark wood, only its front edge catching light
             rect(20, 250, 420, 12, darker(WOOD_DARK, 0.2), frames=2), line([(20, 251), (440, 251)], with_alpha(WOOD_LIGHT, 0x70), 2, frames=2),
             lit(poly([(0, 10), (-100, 50), (-100, 490), (0, 510)], WOOD_LIGHT, "#2a1a10", 4, frames=2), up=0.25)])  # hung on the body's edge, clear of the options button


swap_obj6 = child("object6", "r3_object6", 185, 110, frames=2)
sym("r3_swapcup", swapcup_art(), [child("puzclick", "r3_puzclick_view", 20, 40, frames=1, scale=1), dict(swap_obj6, buttonMode=True)],
    frames=2, cls="room_holder")
sym("r3_swapcup_view", swapcup_art(), [child("puzclick", "r3_puzclick_view", 20, 40, frames=1), swap_obj6],
    frames=2, cls="room_holder_view")


# keycupboard: a small wall cupboard (340 x 420), its lock has four shape dials
def keycupboard_art():
    # the shadow down its far side is the shut door's: opened, that door swings out over it
    side, foot = cast_shadow(0, 0, 340, 420, 20)
    a = [on([side], 1)[0], foot] + board(0, 0, 340, 420, WOOD_DARK, "#1a100a", 6, r=8, grain=2)
    a += board(14, 14, 154, 392, WOOD, "#2a1a10", 4, frames=1, grain=3, raised=False) + board(172, 14, 154, 392, WOOD, "#2a1a10", 4, frames=1, grain=3, raised=False, seed=2)
    a += [metal(90, 180, 160, 56, "#5a4c3e", LIGHT, r=8, raised=False)[0] | {"frames": 1}, rect(90, 180, 160, 56, "#00000000", "#1a140f", 3, r=8, frames=1)]
    for i in range(4):
        a.append(rect(100 + i * 37, 190, 30, 36, "#20170f", "#b59c78", 3, frames=1))
    a += [filled(rect(14, 14, 312, 392, "#1c120b", frames=2), gradient([(0, "#0e0805"), (1, "#2a1a10")], start=(14, 14), end=(14, 406))),
          lit(rect(14, 210, 312, 12, WOOD_LIGHT, frames=2), up=0.3),
          lit(poly([(14, 14), (-70, 50), (-70, 380), (14, 406)], WOOD, "#2a1a10", 4, frames=2)),
          lit(poly([(326, 14), (410, 50), (410, 380), (326, 406)], WOOD, "#2a1a10", 4, frames=2))]
    return a


kc_items = [child("object7", "r3_object7", 90, 120, frames=2), child("object8", "r3_object8", 90, 300, frames=2)]
sym("r3_keycupboard", keycupboard_art(), [dict(c, buttonMode=True) for c in kc_items], frames=2, cls="room_holder")
sym("r3_keycupboard_view", keycupboard_art(), kc_items, frames=2, cls="room_holder_view")


# numcups: three green cups on a tray with a four-digit lock (480 x 300)
def numcups_art():
    a = board(0, 240, 480, 40, WOOD_LIGHT, WOOD_DARK, 4, r=6, grain=2)
    for i in range(3):
        x = 20 + i * 150
        # glazed green pots: a shine down the window side, the far side in shade
        a += [lit(poly([(x, 60), (x + 140, 60), (x + 120, 240), (x + 20, 240)], "#2f7d4a", "#143a22", 4), up=0.3, down=0.3)]
        a += [text(x, 120, 140, "0-9", 30, "#d7f5df", bold=True)]
        a += [lit(rect(x - 6, 34, 152, 30, "#3fa35e", "#143a22", 4, r=8, frames=1), up=0.3)]
        a += [rect(x + 6, 54, 128, 20, "#0d2616", frames=2)]
    a.append(lit(poly([(170, 60), (310, 60), (330, 10), (150, 10)], "#3fa35e", "#143a22", 4, frames=2), up=0.3))
    return a


nc_item = child("object14", "r3_object14", 170, 90, frames=2)
sym("r3_numcups", numcups_art(), [dict(nc_item, buttonMode=True)], frames=2, cls="room_holder")
sym("r3_numcups_view", numcups_art(), [nc_item], frames=2, cls="room_holder_view")


# clocker: the wall clock (300 x 560). Frame 1 glass shut, 2 glass open on the winding hole,
# 3-6 the hands go round as it strikes, 7 its drawer is out with item 9
def clock_art():
    import math
    a = cast_shadow(0, 0, 300, 560, 20, r=20) + board(0, 0, 300, 560, WOOD, "#1a100a", 6, r=20, grain=3)
    a += [filled(ell(20, 20, 260, 260, PAPER, "#1a100a", 5),
                 gradient([(0, "#fffaf0"), (0.5, PAPER), (1, darker(PAPER, 0.12))], start=(280, 20), end=(20, 280)))]
    for h in range(12):
        ang = math.radians(h * 30 - 90)
        a.append(line([(150 + 100 * math.cos(ang), 150 + 100 * math.sin(ang)),
                       (150 + 118 * math.cos(ang), 150 + 118 * math.sin(ang))], INK, 5))
    # It stands at ten o'clock; wound, the minute hand goes once round and the hour hand on to eleven.
    for f in range(1, 8):
        turned = 0 if f <= 2 else f - 2  # fifths of an hour gone by
        minute = math.radians(-90 + turned * 72)
        hour = math.radians(-90 + 300 + turned * 6)
        a.append(line([(150, 150), (150 + 90 * math.cos(minute), 150 + 90 * math.sin(minute))], INK, 6, frames=f))
        a.append(line([(150, 150), (150 + 55 * math.cos(hour), 150 + 55 * math.sin(hour))], INK, 9, frames=f))
    a += [ell(138, 200, 24, 24, "#1a100a", frames=[[2, 7]])]  # the winding hole
    # the glass over the face: thin, with the window's sheen across it
    a += [ell(20, 20, 260, 260, "#cfe6f050", "#6b5216", 6, frames=1),
          filled(ell(20, 20, 260, 260, "#000", frames=1), gradient(
              [(0, "#ffffff00"), (0.3, "#ffffff60"), (0.45, "#ffffff08"), (1, "#ffffff00")], start=(260, 40), end=(40, 260)))]
    a += [line([(150, 290), (150, 390)], BRASS_DARK, 6),
          shadowed(filled(ell(120, 390, 60, 60, BRASS, BRASS_DARK, 4), gradient(
              [(0, "#fff0b0"), (0.45, BRASS), (1, BRASS_DARK)], centre=(162, 404), radius=40)), soft_shadow(depth=4))]
    a += on(board(40, 470, 220, 70, WOOD_LIGHT, "#2a1a10", 4, grain=2, raised=False), [[1, 6]])
    a += [lit(rect(120, 495, 60, 16, BRASS, BRASS_DARK, 2, r=6, frames=[[1, 6]]), up=0.5),
          rect(30, 460, 240, 96, "#1c120b", WOOD_LIGHT, 5, frames=7)]
    return a


sym("r3_clock1", [rect(0, 0, 260, 260, "#00000000"), ell(0, 0, 260, 260, "#00000000", "#fff6d8", 4),
                  rect(95, 186, 70, 36, "#00000090", r=8), text(95, 190, 70, "open", 22, "#fff6d8", bold=True)])
sym("r3_hitobj2", [ell(0, 0, 90, 90, "#ffffff10", "#ffe08a", 4), ell(12, 12, 66, 66, "#00000000", "#ffe08a80", 2)])
clock_obj9 = child("object9", "r3_object9", 70, 470, frames=7)
sym("r3_clocker", clock_art(), [child("clock1", "r3_clock1", 20, 20, frames=1, buttonMode=True),
                                child("hitobj2", "r3_hitobj2", 105, 167, frames=2, buttonMode=True),
                                dict(clock_obj9, buttonMode=True)], frames=7, cls="r3_clocker")
sym("r3_clocker_view", clock_art(), [clock_obj9], frames=7, cls="r3_clocker_view")


# framestick: the stick frame (340 x 220): ten places s1..s10, each a slot or a stick laid
sym("r3_framepos", [filled(rect(0, 0, 26, 170, "#2a1a10", "#00000000", 1, r=4, frames=1),
                           gradient([(0, "#120a05"), (1, "#3a2616")], start=(0, 0), end=(26, 0))),
                    rect(4, 6, 18, 158, "#00000000", "#c9a26b80", 2, r=4, frames=1),
                    # a stick laid in: round, lit along its window side
                    filled(rect(1, 0, 24, 170, STICK, STICK_DARK, 2, r=10, frames=2),
                           gradient([(0, darker(STICK, 0.3)), (0.55, STICK), (0.85, lighter(STICK, 0.45))], start=(1, 0), end=(25, 0))),
                    ell(3, 2, 20, 20, "#e2b57a", STICK_DARK, 1.5, frames=2)], frames=2)
FRAME_POS = [(18 + 31 * i, 24) for i in range(10)]
sym("r3_framestick", board(0, 0, 340, 220, WOOD_LIGHT, WOOD_DARK, 6, r=8, grain=2) +
    [filled(rect(10, 14, 320, 190, WOOD_DARK), gradient([(0, darker(WOOD_DARK, 0.4)), (1, WOOD_DARK)], start=(10, 14), end=(10, 204)))],
    [child("s%d" % (i + 1), "r3_framepos", x, y) for i, (x, y) in enumerate(FRAME_POS)])


# bookcups: the book cupboard (360 x 600): the stick frame is its lock; open, item 12 stands on its shelf
def bookcups_art():
    a = cast_shadow(-10, -16, 380, 616, 20) + board(0, 0, 360, 600, WOOD, "#1a100a", 6, r=8, grain=3) + board(-10, -16, 380, 28, WOOD_LIGHT, "#1a100a", 4, grain=1)
    a += board(14, 260, 332, 326, WOOD_LIGHT, "#2a1a10", 4, frames=1, grain=3, raised=False, seed=3)
    a += [filled(rect(14, 260, 332, 326, "#1c120b", frames=[[2, 3]]), gradient([(0, "#0e0805"), (1, "#2a1a10")], start=(14, 260), end=(14, 586))),
          lit(rect(14, 420, 332, 12, WOOD_LIGHT, frames=[[2, 3]]), up=0.3),
          lit(poly([(14, 260), (-60, 290), (-60, 570), (14, 586)], WOOD_LIGHT, "#2a1a10", 4, frames=[[2, 3]]))]
    # books on the upper open shelves
    for i, c in enumerate(["#6b3a22", "#4e3524", "#7d5132", "#5a2e1c", "#6b3a22", "#4e3524", "#7d5132", "#5a2e1c"]):
        a.append(lit(rect(26 + i * 40, 250 - 100 - (i % 3) * 8, 34, 100 + (i % 3) * 8, c, "#1a100a", 2), up=0.3, down=0.35))
    a.append(lit(rect(14, 250, 332, 12, WOOD_DARK), up=0.3))
    return a


bc_item = child("object12", "r3_object12", 135, 300, frames=2)
bc_frame = child("framestick", "r3_framestick", 10, 20)
sym("r3_bookcups", bookcups_art(), [bc_frame, dict(bc_item, buttonMode=True)], frames=3, cls="room_holder")
sym("r3_bookcups_view", bookcups_art(), [bc_frame, bc_item], frames=3, cls="room_holder_view")
# the stick frame in front of the book shelf hides the books: the shelf shows above it
# (the frame covers y 20..240, the books stand just under)


# keydiase: the little box with a coloured window on its lid (260 x 200)
# The window's colours as the colouring puzzle's palette paints them: yellow, red, brown,
# purple, blue, green (the order of the panes from the top of the window down).
WINDOW_COLOURS = ["#f3c623", "#d7322a", "#8a5a2b", "#7d3fb0", "#2f6fd0", "#3a9a3c"]
def keydiase_art():
    a = [lit(rect(0, 70, 260, 130, "#5a3d6e", "#2b1c36", 4, r=6), up=0.25, sh=soft_shadow())]
    a += [lit(rect(-6, 30, 272, 50, "#7a5a90", "#2b1c36", 4, r=6, frames=1), up=0.3)]
    for i, c in enumerate(WINDOW_COLOURS):
        a.append(rect(14 + i * 40, 40, 34, 30, c, "#1d1a16", 2, frames=1))
    a += [rect(8, 78, 244, 40, "#1c1226", frames=2),
          lit(poly([(0, 75), (260, 75), (240, -40), (20, -40)], "#7a5a90", "#2b1c36", 4, frames=2), up=0.3)]
    return a


kd_item = child("object16", "r3_object16", 95, 40, frames=2, scale=0.9)
sym("r3_keydiase", keydiase_art(), [dict(kd_item, buttonMode=True)], frames=2, cls="room_holder")
sym("r3_keydiase_view", keydiase_art(), [kd_item], frames=2, cls="room_holder_view")


# zoomlite: the lamp on its table (420 x 600). Frame 1 an empty socket, 2 the bulb in,
# 3 switched on (warming), 4 alight: its beam falls on the card on the table
def lamp_art():
    a = board(0, 540, 420, 30, WOOD_LIGHT, WOOD_DARK, 4, raised=True, grain=2) + [lit(rect(20, 570, 20, 30, WOOD_DARK)), lit(rect(380, 570, 20, 30, WOOD_DARK))]
    a += [filled(ell(40, 510, 140, 40, METAL_DARK, "#2b3035", 3), gradient(
              [(0, lighter(METAL, 0.4)), (0.5, METAL_DARK), (1, darker(METAL_DARK, 0.4))], centre=(130, 520), radius=(90, 30))),
          metal(102, 220, 16, 300, METAL, LIGHT, raised=False)[0], rect(102, 220, 16, 300, "#00000000", METAL_DARK, 2),
          # the shade: cloth over a frame, a seam of light down the window side
          lit(poly([(40, 60), (180, 60), (220, 200), (0, 200)], "#55705a", "#1a2a1c", 5), up=0.3, down=0.35, sh=soft_shadow()),
          lit(rect(90, 196, 40, 40, METAL_DARK, "#2b3035", 3), up=0.4)]
    for f in (2, 3, 4):
        a += [dict(b, frames=f) for b in bulb(92, 196, 0.9, glowing=(f == 4))]
    # alight, the bulb glows in the dark corner, and its beam spreads and thins out towards the table
    a += [filled(ell(-10, 96, 240, 240, "#000", frames=4), gradient(
        [(0, "#fff3c0a0"), (0.35, "#fff3c050"), (1, "#fff3c000")], centre=(110, 216), radius=120))]
    a += [filled(poly([(0, 200), (220, 200), (420, 540), (120, 540)], "#fff3a050", frames=4),
                 gradient([(0, "#fff3a080"), (1, "#fff3a030")], start=(110, 200), end=(270, 540)))]
    a += [rect(260, 440, 120, 90, "#4a4438", "#1a100a", 3, r=6),  # the card on the table, unlit
          line([(278, 470), (362, 470)], "#5e574a", 3), line([(278, 492), (362, 492)], "#5e574a", 3),
          poly([(300, 530), (340, 530), (320, 540)], WOOD_DARK)]
    return a


sym("r3_switch", [rect(0, 0, 90, 90, "#3b3128", "#1a140f", 3, r=10), rect(30, 14, 30, 62, "#d9d2c2", "#1a140f", 2, r=6),
                  rect(34, 18, 22, 26, "#7a2a22"), text(0, 64, 90, "", 14)])
sym("r3_lights", [poly([(0, 0), (220, 0), (420, 340), (120, 340)], "#fff3a000")])
sym("r3_keycluee", [rect(0, 0, 120, 90, PAPER, INK, 3, r=6), text(0, 6, 120, "look closer", 18, INK, bold=True)] +
    badge(42, 40, 36))
sym("r3_zoomlite", lamp_art(), [child("switch1", "r3_switch", 140, 440, frames=[[2, 4]], buttonMode=True),
                                child("lights", "r3_lights", 0, 200, frames=4, passThrough=True),
                                child("keycluee", "r3_keycluee", 260, 440, frames=4, buttonMode=True)],
    frames=4, cls="r3_zoomlite")
sym("r3_zoomlite_view", lamp_art(), frames=4)


# escapeway: the door (300 x 560), frame 2 open on daylight
def door_art():
    return board(0, 0, 300, 560, "#4a3a2e", "#1a100a", 6, grain=3) + on(
           board(30, 30, 240, 230, "#5c4838", "#2a1a10", 3, grain=2, raised=False) + board(30, 290, 240, 240, "#5c4838", "#2a1a10", 3, grain=2, raised=False, seed=2), 1) + [
            shadowed(filled(ell(236, 280, 34, 34, BRASS, BRASS_DARK, 3, frames=1), gradient(
                [(0, "#fff0b0"), (0.45, BRASS), (1, BRASS_DARK)], centre=(259, 290), radius=22)), soft_shadow(depth=3)),
            rect(100, 120, 100, 36, "#3b3128", "#1a140f", 2, r=6, frames=1),
            text(100, 124, 100, "0-9", 24, "#f5f0e0", bold=True, frames=1),
            filled(rect(14, 14, 272, 546, "#fff4c2", frames=2), gradient([(0, "#fffbe6"), (1, "#ffe9a0")], start=(14, 14), end=(14, 380))),
            filled(ell(120, 100, 100, 100, "#ffe066", frames=2), gradient([(0, "#fffbe0"), (0.5, "#ffe066"), (1, "#ffd23a")], centre=(170, 150), radius=50)),
            filled(rect(14, 380, 272, 180, "#7fbf6a", frames=2), gradient([(0, "#9fd484"), (1, "#5f9f4e")], start=(14, 380), end=(14, 560))),
            lit(poly([(14, 14), (-80, 50), (-80, 540), (14, 560)], "#4a3a2e", "#1a100a", 5, frames=2))]


sym("r3_escapeway", door_art(), frames=2, cls="r3_escapeway")
sym("r3_escapeway_view", door_art(), frames=2)


# ---------------------------------------------------------------- clue cards and panels
def turn_button(name):
    return sym(name, [rect(0, 0, 300, 160, "#ffffff10", "#f3ecd8", 3, r=14),
                      text(0, 40, 300, "turn over", 32, "#f3ecd8", bold=True),
                      poly([(130, 100), (170, 100), (150, 130)], "#f3ecd8")])


def card(name, press, col, title, clue_art, clue_kids, caption):
    art = [lit(rect(-200, -240, 400, 480, col, "#2a1a10", 4, r=16, frames=1), up=0.25),
           rect(-180, -220, 360, 440, "#00000000", "#f3ecd8a0", 3, r=12, frames=1),
           text(-180, -170, 360, title, 26, "#f3ecd8", bold=True, frames=1),
           lit(rect(-200, -240, 400, 480, PAPER, "#2a1a10", 4, r=16, frames=2), up=0.3, down=0.08),
           text(-180, -225, 360, title, 22, INK, bold=True, frames=2)]
    art += on(clue_art, 2)
    art += [text(-200, 150 + 30 * i, 400, c, 22, INK, frames=2) for i, c in enumerate(caption)]
    kids = [dict(k, frames=2) for k in clue_kids] + [child(press, turn_button("r3_turn_" + press), -150, -60, frames=1, buttonMode=True)]
    return sym(name, art, kids, frames=2, cls="r3_card")


# item 6's card: the key cupboard's four shape dials, left to right
k6 = []
digits_row(k6, "dial4_state%d", [1, 2, 3, 4], -180, -100, 86, gap=92)
card("r3_card6", "puzclue", "#8e44ad", "The key cupboard", [rect(-186, -106, 372, 98, "#3b3128", r=8)], k6,
     ["set its four dials", "to these shapes"])
# item 15's card: the window as it must be painted
card("r3_card15", "diase", "#16a085", "The coloured window", [rect(-166, -176, 332, 310, "#3b3128", r=8)],
     [child(None, "puzzlec5_picture", -156, -166, scale=0.52)], ["paint the window", "like this"])

PANEL_OUT = (-850.55, 353.9)


# The panel frame: the common one's look, but its left edge starts right of the options button
# (the panel's middle rests at x 529, so the frame runs from x 114 to 979 on the stage).
PANEL_PAPER = lit(rect(-415, -300, 865, 600, "#efe6d2", "#5a4630", 6, r=24), up=0.35, down=0.08)
sym("r3_panel_frame", [PANEL_PAPER,
                       rect(-395, -280, 825, 560, "#00000000", "#b59c78", 2, r=16)])


def panel(m, contents, cls=None):
    kids = [child(None, "r3_panel_frame")] + contents + [child("close%d" % m, "room_close_btn", 350, -290, buttonMode=True)]
    return sym("r3_panel%d" % m, None, kids, cls=cls)


# the boxes of items 1 to 4: a catch opens each; inside lies one corner piece of the picture frame
sym("r3_piece", [lit(rect(0, 0, 120, 120, "#c9a26b", "#5a3a1a", 4)), lit(rect(0, 0, 60, 60, "#e6c58f", "#5a3a1a", 2), up=0.3)])
sym("r3_catch", [lit(rect(0, 0, 140, 90, BRASS, BRASS_DARK, 4, r=12), up=0.4, down=0.15), text(0, 24, 140, "open", 32, "#4a3208", bold=True)])
for n in range(1, 5):
    col, dark = BOX_COLS[n]
    art = [lit(rect(-240, -60, 480, 230, col, dark, 5))]
    art += [lit(rect(-250, -140, 500, 90, col, dark, 5, frames=1), up=0.3),
            rect(-220, -50, 440, 80, "#1c120b", frames=2),
            lit(poly([(-250, -60), (250, -60), (230, -230), (-230, -230)], col, dark, 5, frames=2), up=0.3)]
    sym("r3_box%d" % n, art, [child("box%d" % n, "r3_catch", -70, -120, frames=1, buttonMode=True),
                              child("puzclue%d" % (n + 4), "r3_piece", -60, -110, frames=2, buttonMode=True)],
        frames=2, cls="r3_box")
    panel(n, [child("box", "r3_box%d" % n, 0, 40)])

panel(5, [child("card", "r3_card6", 0, 0)])
# items 8 and 9: hollow sticks; pressed, they split on what was hidden inside
for m, press, k, timber in ((6, "cluestick", 10, "light oak"), (7, "astick", 11, "dark walnut")):
    col, dark = HOLLOW[m + 2]
    stick = lit_all([poly([(-300, 60), (260, -140), (290, -90), (-270, 110)], col, dark, 5, frames=1),
                     poly([(-330, 110), (-60, 10), (-40, 60), (-300, 160)], col, dark, 5, frames=2),
                     poly([(80, -60), (320, -150), (340, -100), (100, -10)], col, dark, 5, frames=2)], up=0.35)
    press_sym = sym("r3_%s" % press, [rect(0, 0, 420, 280, "#ffffff08", "#8d6a40a0", 3, r=16),
                                      text(0, 240, 420, "press to split it", 24, INK, bold=True)])
    sym("r3_stickprop%d" % m, stick + [text(-300, -230, 600, "a hollow stick of " + timber, 30, INK, bold=True, frames=1)],
        [child(press, press_sym, -210, -120, frames=1, buttonMode=True),
         child("object%d" % k, "r3_object%d" % k, -75, -60, frames=2, buttonMode=True)], frames=2, cls="r3_stick")
    panel(m, [child("stick", "r3_stickprop%d" % m, 0, 0)])

# item 10: the plan of the stick frame, its corner torn off; item 11 is that corner
clue_art = [lit(rect(-300, -220, 600, 400, PAPER, INK, 4, r=10), up=0.3, down=0.1), text(-300, -210, 600, "the book cupboard's lock", 26, INK, bold=True)]
clue_art += plan_marks(-260, -170, 520, 320, False)
# where the corner is torn off, the panel's own paper shows through, in the panel's own light
clue_art += [filled(poly([(60, 180), (300, 20), (300, 180)], "#efe6d2", frames=1), PANEL_PAPER["gradient"]),
             line([(60, 180), (300, 20)], "#b59c78", 3, frames=1)]
clue_art += on([rect(-260, -170 + 320 * 0.12, 520 * 0.84, 320 * 0.56, "#00000000")] + [
    rect(-260 + 520 * 0.12 + i * 520 * 0.078, -170 + 320 * 0.16, 520 * 0.05, 320 * 0.48, STICK, STICK_DARK, 1) for i in range(6, 10)] +
    [text(-300, 100, 600, "lay a stick in all 10 places", 28, INK, bold=True)], 2)
sym("r3_clueattach", clue_art, frames=2)
target("r3_target3", 200, 150)
panel(8, [child("clueattach", "r3_clueattach", 0, 0), child("hitobj3", "r3_target3", 90, 30, buttonMode=True)], cls="r3_panel8")


# item 12: the green book. Front cover (books), inner cover (books1), the hollow with the missing
# page's place (hitobj4), the page going in (frame 4) and the page that shows the cups' code (frame 5)
def greenbook_art():
    a = [lit(rect(-280, -220, 560, 420, "#1d5230", "#143a22", 6, r=10), up=0.2)]
    a += [lit(rect(-260, -200, 520, 380, GREEN_BOOK, "#143a22", 4, r=8, frames=1), up=0.25),
          lit(rect(-150, -120, 300, 80, BRASS, BRASS_DARK, 4, r=10, frames=1), up=0.4, down=0.12),
          text(-150, -104, 300, "NUMBERS", 36, "#3a2a08", bold=True, frames=1)]
    a += [lit(rect(-260, -200, 520, 380, PAPER, INK, 4, frames=[[2, 5]]), up=0.3, down=0.08),
          line([(0, -200), (0, 180)], INK, 3, frames=[[2, 5]])]
    a += [lit(rect(20, -180, 220, 340, "#3a8a58", "#143a22", 4, frames=2), up=0.2),
          text(20, -30, 220, "open", 30, "#e9f2ea", bold=True, frames=2)]
    # the hollow keeps the outline of the page that fits it: a green head and three lines, as on the loose page
    a += [rect(40, -160, 180, 300, "#3a2616", "#1a100a", 4, frames=3),
          rect(52, -148, 156, 30, "#2f7d4a70", frames=3),
          line([(70, -70), (190, -70)], "#f3ecd860", 4, frames=3), line([(70, -20), (190, -20)], "#f3ecd860", 4, frames=3),
          line([(70, 30), (160, 30)], "#f3ecd860", 4, frames=3),
          text(-240, -40, 220, "a page is", 26, INK, frames=3), text(-240, -6, 220, "missing here", 26, INK, frames=3)]
    a += [rect(40, -160, 180, 300, PAPER, INK, 3, frames=4)]
    a += [text(-250, -150, 240, "the number", 28, INK, bold=True, frames=5),
          text(-250, -116, 240, "cups:", 28, INK, bold=True, frames=5)]
    return a


gb_kids = []
digits_row(gb_kids, "dial10_state%d", [6, 3, 5, 2], -250, -40, 56, frames=5, gap=60)
sym("r3_books", [rect(0, 0, 520, 380, "#ffffff08", "#fff6d8a0", 3, r=12), text(0, 330, 520, "open the book", 26, "#fff6d8", bold=True)])
sym("r3_books1", [rect(0, 0, 220, 340, "#ffffff08", "#fff6d8a0", 3, r=12)])
target("r3_target4", 180, 300)
sym("r3_greenbook", greenbook_art(), gb_kids + [
    child("books", "r3_books", -260, -200, frames=1, buttonMode=True),
    child("books1", "r3_books1", 20, -180, frames=2, buttonMode=True),
    child("hitobj4", "r3_target4", 40, -160, frames=3, buttonMode=True)], frames=5, cls="r3_greenbook")
panel(9, [child("greenbook", "r3_greenbook", 0, 20)])


# item 14: the number box: its catch shows six green dials; solved, it holds item 15
def boxxx_art():
    a = [lit(rect(-340, -120, 680, 300, "#24533e", "#0f2a1e", 6, r=14), up=0.2)]
    a += [lit(rect(-350, -200, 700, 100, "#2f6b50", "#0f2a1e", 6, r=14, frames=1), up=0.3),
          rect(-320, -90, 640, 140, "#1a3a2b", frames=2),
          rect(-320, -90, 640, 220, "#0d1f16", frames=3),
          lit(poly([(-340, -120), (340, -120), (320, -240), (-320, -240)], "#2f6b50", "#0f2a1e", 5, frames=[[2, 3]]), up=0.3)]
    a.append(text(-340, 90, 680, "six green dials", 26, "#d7f5df", frames=2))
    return a


sym("r3_numm", [lit(rect(0, 0, 180, 90, BRASS, BRASS_DARK, 4, r=14), up=0.4, down=0.15), text(0, 24, 180, "open", 34, "#4a3208", bold=True)])
sym("r3_boxxx", boxxx_art(), [child("numm", "r3_numm", -90, -60, frames=1, buttonMode=True),
                              fit("puzzlec3", -300, -80, 600, 100, frames=2),
                              child("object15", "r3_object15", -45, -100, frames=3, buttonMode=True)],
    frames=3, cls="r3_boxxx")
panel(10, [child("boxxx", "r3_boxxx", 0, 40)])
panel(11, [child("card", "r3_card15", 0, 0)])


# ---------------------------------------------------------------- scenes
def floor_art(top, bottom=720, gap=46, first=40):
    """The floorboards from top down: deeper into the room towards the wall, and the seams
    between the boards."""
    a = deep_floor(0, top, W, bottom - top, FLOOR, LIGHT)
    for y in range(top + first, bottom, gap):
        a.append(line([(0, y), (W, y)], with_alpha(FLOOR_LINE, 0xc0), 2))
    return a


def room_art(horizon=470):
    """The parlour's back wall: papered above, panelled below the rail, the floor in front."""
    a = lit_wall(0, 0, W, horizon, WALL, LIGHT, glow=False)
    for x in range(0, W, 60):
        a.append(rect(x, 0, 26, horizon, "#ffffff10"))
    a += board(0, horizon - 90, W, 90, WAINSCOT, grain=3, raised=False)
    a += board(0, horizon - 96, W, 8, WOOD_DARK, grain=1)
    a += floor_art(horizon)
    a += [light_pool(700, 600, 300, 90, LIGHT.warm, 0x38)]  # the daylight from the window lying on the boards
    a += board(0, horizon, W, 10, WOOD_DARK, grain=1)
    return a


BACKDROPS = {}


def closeup(wall=WALL, horizon=None, bare=False):
    """A close view's backdrop, as a symbol the close-ups on the same wall share: the wall in the
    window's light (a floor below the horizon, if any), its edges dimmed. What a scene draws is
    laid over the dimming, so no clue loses contrast to it. Bare, the edges are left for the
    scene to dim over its own art: a scene whose boards and panels fill the picture to its
    edges would otherwise cover the dimming there and show where it stops."""
    name = "r3_back_%s%s%s" % (wall[1:], "_%d" % horizon if horizon else "", "_bare" if bare else "")
    if name not in BACKDROPS:
        BACKDROPS[name] = sym(name, closeup_art(wall, horizon, not bare))
    return name


def closeup_art(wall, horizon, shade=True):
    a = lit_wall(0, 0, W, 720, wall, LIGHT, glow=False)
    for x in range(0, W, 90):
        a.append(rect(x, 0, 40, 720, "#ffffff0c"))
    if horizon:
        a += floor_art(horizon, gap=70, first=60) + board(0, horizon, W, 12, WOOD_DARK, grain=1)
    return a + edge_shade() if shade else a


LABELS = {"bg1": 1, "s1": 2, "s3": 4, "s4": 5, "s5": 6, "s6": 7, "s43": 8, "s7": 9, "s8": 10, "s9": 11,
          "s10": 12, "s11": 13, "s12": 14, "s13": 15, "s14": 16, "s15": 17, "s16": 18, "s17": 19, "s18": 20,
          "s19": 21, "s20": 22, "s21": 23, "s22": 24, "s23": 25, "s24": 27, "s25": 28, "s26": 29, "s27": 30}
scene_art, scene_children = [], []


def scene(label, back, art, *kids):
    """A scene on its frame: the shared backdrop back (if any), its own art, then its children."""
    frame = LABELS.get(label, label)
    if back:
        scene_art.append(child(None, back, 0, 0, frames=frame))
    if art:
        scene_art.append(child(None, sym("r3_bg_%s" % label, art), 0, 0, frames=frame))
    for k in kids:
        scene_children.append(dict(k, frames=frame))


def hs(name, label, x, y, w, h, caption=None):
    return child(name, hotspot("r3_hs_%s_%s" % (label, name), w, h, caption, outside=label != "bg1"), x, y, buttonMode=True)


def tg(name, label, x, y, w, h):
    return child(name, target("r3_tg_%s_%s" % (label, name), w, h), x, y, buttonMode=True)


def obj(k, x, y, scale=None, pressable=True):
    c = child("object%d" % k, "r3_object%d" % k, x, y)
    if pressable:
        c["buttonMode"] = True
    if scale:
        c["scale"] = scale
    return c


def stick(n, x, y, scale=None, pressable=True):
    c = child("sticks%d" % n, "r3_stick" if pressable else "r3_stick_drawn", x, y)
    if pressable:
        c["buttonMode"] = True
    if scale:
        c["scale"] = scale
    return c


# Furniture seen beyond the edge of a close-up is drawn fainter: it only shows where the thing
# stands in the room, and is pressed in its own close-up.
SEEN_BEYOND = 0.6


# The main scene. Left to right: the clock, the key cupboard, the door, the shelf with the swap
# cup, the book cupboard; in front: the table with the four boxes, the lamp, the sideboard with
# the number cups, the little box; and ten sticks lying about.
bg = room_art()
# the window the daylight comes in at: sky, glass and the glow it throws on the wall
bg += [light_pool(905, 160, 240, 190, LIGHT.warm, 0x50),
       filled(rect(830, 80, 150, 120, "#cfe6f0", WOOD_DARK, 6), gradient([(0, "#eef8fc"), (1, "#b4d4e4")], start=(830, 80), end=(830, 200)))]
bg += glass(833, 83, 144, 114, "#cfe6f0", LIGHT) + [line([(905, 80), (905, 200)], WOOD_DARK, 4)]
bg += board(820, 196, 170, 14, WOOD_LIGHT, WOOD_DARK, 2, grain=1)                       # its sill
bg += board(300, 250, 170, 14, WOOD_LIGHT, WOOD_DARK, 2, grain=1)                       # shelf under the key cupboard
bg += board(610, 275, 180, 12, WOOD_LIGHT, WOOD_DARK, 2, grain=1)                       # the swap cup's shelf
bg += [ell(110, 588, 250, 26, "#1a0e0650")]                                              # the box table's shadow on the floor
bg += (board(135, 520, 16, 80, WOOD_DARK, grain=1) + board(320, 520, 16, 80, WOOD_DARK, grain=1, seed=1) +
       board(120, 500, 230, 20, WOOD_LIGHT, WOOD_DARK, 3, raised=True, grain=2))                       # box table
# the sideboard: a heavy piece standing on the floor, its shadow thrown to the left
bg += [shadowed(rect(660, 492, 240, 90, "#00000000"), soft_shadow(depth=10, blur=14, strength=0x80))]
# Its front is one plain panel: drawers or pulls would look like something to open, and it has none.
bg += (board(660, 492, 240, 90, WOOD, WOOD_DARK, 3, grain=3) + [rect(670, 500, 220, 74, "#00000000", "#00000028", 2, r=3)] +
       board(650, 470, 260, 22, WOOD_LIGHT, WOOD_DARK, 3, grain=2))
bg += edge_shade(strength=0x80)
scene("bg1", None, bg,
      prop("clocker", "r3_clocker_view", 140, 110, 0.42),
      prop("keycupboard", "r3_keycupboard_view", 320, 120, 0.32),
      prop("escapeway", S.far("r3_escapeway_view", 0.55, "r3"), 480, 160, 0.55),
      prop("swapcup", S.far("r3_swapcup_view", 0.27, "r3"), 640, 130, 0.27),
      prop("bookcups", "r3_bookcups_view", 1000, 170, 0.42),
      obj(1, 130, 460, 0.45, False), obj(2, 185, 460, 0.45, False), obj(3, 240, 460, 0.45, False), obj(4, 295, 460, 0.45, False),
      prop("zoomlite", "r3_zoomlite_view", 370, 420, 0.4),
      prop("numcups", S.far("r3_numcups_view", 0.3, "r3"), 670, 395, 0.3),
      obj(13, 830, 425, 0.4, False),
      prop("keydiase", "r3_keydiase_view", 930, 600, 0.35),
      stick(17, 850, 180, 0.55, False), stick(18, 40, 560, 0.55, False), stick(19, 200, 620, 0.55, False),
      stick(20, 420, 680, 0.55, False), stick(21, 560, 640, 0.55, False), stick(22, 30, 330, 0.55, False),
      stick(23, 630, 330, 0.5, False), stick(24, 700, 600, 0.55, False), stick(25, 726, 322, 0.5, False),
      stick(26, 1040, 660, 0.55, False),
      hs("hit1", "bg1", 120, 440, 240, 90),
      hs("hit2", "bg1", 630, 120, 140, 150),
      hs("hit3", "bg1", 714, 290, 96, 66),
      hs("hit4", "bg1", 300, 110, 130, 150),
      hs("hit5", "bg1", 132, 102, 140, 250),
      hs("hit6", "bg1", 825, 150, 155, 70),
      hs("hit7", "bg1", 20, 540, 110, 70),
      hs("hit8", "bg1", 185, 600, 100, 70),
      hs("hit9", "bg1", 400, 655, 110, 62),
      hs("hit10", "bg1", 540, 615, 110, 70),
      hs("hit11", "bg1", 15, 300, 100, 70),
      hs("hit12", "bg1", 616, 296, 92, 66),
      hs("hit13", "bg1", 680, 580, 110, 70),
      hs("hit14", "bg1", 985, 150, 165, 270),
      hs("hit15", "bg1", 660, 380, 150, 90),
      hs("hit16", "bg1", 920, 560, 110, 100),
      hs("hit17", "bg1", 362, 430, 112, 200),
      hs("hit18", "bg1", 480, 150, 130, 310),
      hs("hit19", "bg1", 810, 400, 100, 70),
      hs("hit20", "bg1", 1030, 640, 110, 70))

def table(x, y, w, h, legs_h, leg_w=30, inset=40, col=WOOD_LIGHT):
    """A table seen from the front: its legs, then the top over them, lit and grained."""
    return (board(x + inset, y + h, leg_w, legs_h, WOOD_DARK, grain=1) + board(x + w - inset - leg_w, y + h, leg_w, legs_h, WOOD_DARK, grain=1, seed=1) +
            board(x, y, w, h, col, WOOD_DARK, 3, raised=True, grain=2))


def shelf(x, y, w, h=26):
    """A shelf board on the wall."""
    return board(x, y, w, h, WOOD_LIGHT, WOOD_DARK, 3, grain=2)


table_bg = table(60, 470, 1030, 30, 180)
scene("s1", closeup(), table_bg, obj(1, 130, 360, 1.6), obj(2, 370, 360, 1.6), obj(3, 610, 360, 1.6), obj(4, 850, 360, 1.6))
scene(3, closeup(), [])
scene("s3", closeup("#8fa98a"), [],
      prop("puzclick", "r3_puzclick", 300, 120, 1.2),
      tg("hitobj1", "s3", 300, 120, 504, 504),
      child(None, sym("r3_picture_note", [lit(rect(-8, -8, 216, 216, WOOD_DARK, "#1a100a", 3), up=0.3, sh=soft_shadow()),
                                          text(-20, 220, 240, "the picture", 22, INK, bold=True)]), 870, 200),
      child(None, "puzzlec1swap_picture", 870, 200, scale=0.5))
shelf_bg = shelf(80, 560, 1000)


def code_plaque(x, y, w, h):
    """The brass plaque with the green number box's code: a picture of the box, then its six
    digits engraved, plain numbers to read rather than keys to press."""
    box_s = h * 0.5 / 100
    room_for_digits = w - h * 0.36 - 140 * box_s
    size = round(min(h * 0.38, room_for_digits / 8), 1)
    # brushed brass, but gently: the engraved digits keep their dark-on-bright contrast end to end
    art = [lit(rect(x, y, w, h, BRASS, BRASS_DARK, max(3, h / 30), r=h / 10), up=0.35, down=0.12, sh=soft_shadow()),
           rect(x + h * 0.06, y + h * 0.06, w - h * 0.12, h * 0.88, "#00000000", "#8f6b1c90", max(2, h / 60), r=h / 14),
           text(x + h * 0.26 + 140 * box_s, y + h / 2 - size * 0.62, room_for_digits, "1 2 3 4 5 6", size, "#3a2a08", bold=True),
           poly([(x + h * 0.1 + 140 * box_s, y + h * 0.44), (x + h * 0.22 + 140 * box_s, y + h * 0.5),
                 (x + h * 0.1 + 140 * box_s, y + h * 0.56)], "#3a2a08")]
    return art, child(None, "r3_object14", round(x + h * 0.08, 2), round(y + h * 0.22, 2), scale=round(box_s, 3))


s4_plaque_art, s4_plaque_box = code_plaque(760, 100, 340, 120)
scene("s4", closeup(), shelf_bg + s4_plaque_art,
      prop("swapcup", "r3_swapcup", 200, 40),
      s4_plaque_box,
      stick(23, 760, 540, 0.8, False), stick(25, 880, 600, 0.8, False),
      hs("hita1", "s4", 210, 70, 440, 440),
      hs("hita7", "s4", 750, 90, 360, 140),
      hs("hita8", "s4", 850, 580, 200, 90, "under the shelf"))
scene("s5", closeup(), shelf(360, 560, 440, 20),
      prop("keycupboard", "r3_keycupboard", 400, 120),
      dict(prop("numcups", S.far("r3_numcups_view", 0.5, "r3"), 820, 420, 0.5), alpha=SEEN_BEYOND),
      hs("hita2", "s5", 478, 288, 184, 78, "the lock"))
# the caption sits low, where the edges are dimmed: it gets a pale card of its own to stand on
scene("s6", closeup(), [rect(455, 648, 230, 36, "#eef3e8e0", "#93a98d", 2, r=10), text(420, 648, 300, "a key winds it", 24, INK)], prop("clocker", "r3_clocker", 420, 80, 1.0))

STICK_SCENES = {  # label: (stick, wall colour, what lies there, stick place)
    # the window sill: the sky beyond the glass, its sheen, and the sill board in the sun
    "s43": (17, "#cfe6f0", [filled(rect(200, 0, 750, 440, "#cfe6f0", WOOD_DARK, 10), gradient([(0, "#f2fafd"), (1, "#b8d6e6")], start=(200, 0), end=(200, 440)))] +
            glass(205, 0, 740, 435, "#cfe6f0", LIGHT) + board(150, 430, 850, 40, WOOD_LIGHT, WOOD_DARK, 4, grain=3) +
            [light_pool(575, 450, 420, 60, LIGHT.warm, 0x60)], (500, 400)),
    "s7": (18, FLOOR, board(0, 0, 260, 720, WAINSCOT, grain=2) + board(0, 0, W, 120, WAINSCOT, grain=2, seed=1) + board(0, 110, W, 14, WOOD_DARK, grain=1), (420, 380)),
    "s8": (19, FLOOR, board(250, 0, 40, 500, WOOD_DARK, grain=1) + board(800, 0, 40, 500, WOOD_DARK, grain=1, seed=1) + board(200, 0, 700, 80, WOOD, grain=2), (480, 480)),
    "s9": (20, FLOOR, [light_pool(550, 560, 280, 50, "#1a0e06", 0x70)] +  # the table's shadow, soft at its rim board(200, 60, 40, 260, WOOD_DARK, grain=1) + board(910, 60, 40, 260, WOOD_DARK, grain=1, seed=1) +
           board(150, 0, 850, 60, WOOD_LIGHT, WOOD_DARK, 4, grain=2), (500, 560)),
    "s10": (21, FLOOR, board(0, 0, W, 200, WAINSCOT, grain=2, raised=False) + board(300, 0, 560, 210, "#4a3a2e", "#1a100a", 6, grain=3), (500, 460)),
    "s11": (22, WALL, board(0, 400, W, 320, WAINSCOT, grain=3, raised=False), (500, 320)),
    "s12": (23, WALL, shelf(80, 460, 1000), (500, 430)),
    # under the sideboard: its underside, turned away from the light, the darkest wood in the room,
    # and the shade it throws on the boards fading out towards the viewer
    "s13": (24, FLOOR, board(0, 0, W, 260, darker(WOOD_DARK, 0.35), "#120a05", 4, grain=3) +
            [filled(rect(0, 260, W, 160, "#000"), gradient([(0, "#1a0e06b0"), (1, "#1a0e0600")], start=(0, 260), end=(0, 420)))], (500, 480)),
    "s14": (25, "#3a2616", board(0, 0, W, 80, WOOD_LIGHT, WOOD_DARK, 4, grain=2), (500, 420)),
    "s26": (26, FLOOR, [lit(rect(0, 0, 560, 180, "#5a3d6e", "#2b1c36", 6, r=10), up=0.25, sh=soft_shadow(depth=8, blur=12))] +
            board(900, 0, 250, 720, WOOD, WOOD_DARK, 4, grain=3), (420, 440)),
}
# Under each stick, the mark it leaves in the dust: once the stick is taken the place shows empty.
def stick_mark(sx, sy):
    return [rect(sx - 10, sy - 10, 260, 44, "#00000038", "#fff6d870", 3, r=20),
            rect(sx + 2, sy + 2, 236, 20, "#ffffff18", r=10)]


for label, (n, wall, extra, (sx, sy)) in STICK_SCENES.items():
    scene(label, closeup(wall, bare=True), extra + edge_shade() + stick_mark(sx, sy), stick(n, sx, sy, 2.0))

FS = 2.3  # the stick frame's close-up scale
FX = 175
s15_kids = [prop("framestick", "r3_framestick", FX, 40, FS)]
for p, (x, y) in enumerate(FRAME_POS, start=1):
    s15_kids.append(tg("hitobj%d" % (p + 4), "s15", FX + x * FS - 6, 40 + y * FS - 6, 26 * FS + 12, 170 * FS + 12))
tray = board(170, 600, 890, 100, WOOD_DARK, "#1a100a", 4, r=10, grain=2) + [
        text(170, 558, 890, "the rim below: press it with the sticks to take them all back", 22, INK, bold=True)]
for i in range(7):
    s15_kids.append(tg("hitobj%d" % (15 + i), "s15", 180 + i * 126, 610, 114, 80))
# Beside the frame, what it wants: the plan, mended. Until the torn corner is back on the plan
# the frame takes no stick, and the note says so.
tray += scroll(985, 150, 150, 120) + plan_marks(985, 150, 150, 120, True)
tray += [text(975, 285, 170, "lay them", 22, INK, bold=True), text(975, 312, 170, "as the plan", 22, INK, bold=True),
         text(975, 339, 170, "shows:", 22, INK, bold=True)]
# The warning is a child of its own (mend_note), gone once the plan is mended.
s15_kids.append(child("mend_note", sym("r3_mend_note", [text(0, 0, 170, "mend the", 22, "#7a2a22", bold=True),
                                                       text(0, 27, 170, "plan first", 22, "#7a2a22", bold=True)]), 975, 380))
scene("s15", closeup("#8fa98a"), tray, *s15_kids)
scene("s16", closeup(), floor_art(660, first=30),
      prop("bookcups", "r3_bookcups", 360, 60, 1.0),
      prop("keydiase", "r3_keydiase_view", 820, 470, 0.8),
      hs("hita3", "s16", 360, 70, 360, 240, "the lock"))
# the sideboard up close: its top in the light, a plain panelled front below (it opens nowhere,
# so it shows no drawer or pull a player would try)
sideboard = ([shadowed(rect(80, 446, 990, 150, "#00000000"), soft_shadow(depth=10, blur=16, strength=0x80))] +
             board(80, 446, 990, 150, WOOD, WOOD_DARK, 3, grain=3) +
             [rect(100, 462, 950, 118, "#00000000", "#00000028", 3, r=6)] +
             board(60, 420, 1030, 26, WOOD_LIGHT, WOOD_DARK, 3, grain=3))
scene("s17", closeup(horizon=600), sideboard,
      prop("numcups", "r3_numcups", 320, 130, 1.0),
      dict(prop("keycupboard", "r3_keycupboard_view", 150, 40, 0.45), alpha=SEEN_BEYOND),
      obj(1, 60, 360, 0.5, False), obj(2, 120, 360, 0.5, False), obj(3, 180, 360, 0.5, False), obj(4, 240, 360, 0.5, False),
      obj(13, 880, 290),
      stick(24, 500, 630, 1.0, False),
      hs("hita6", "s17", 320, 250, 480, 120, "the lock"))
s18_art, s18_box = code_plaque(140, 190, 870, 260)
scene("s18", closeup(), s18_art + [text(140, 120, 870, "the code of the green box", 40, INK, bold=True)],
      s18_box, stick(25, 700, 600, 1.0, False))
scene("s19", closeup("#3a2a1e"), [text(905, 200 + 30 * i, 240, t, 21, "#f3ecd8", bold=True) for i, t in enumerate(
    ["pick a colour,", "then a pane;", "pick it again", "for the next"])], fit("puzzlec5", 245, 60, 660, 600))
scene("s20", closeup(), shelf(200, 520, 760),
      prop("keydiase", "r3_keydiase", 380, 230, 1.5),
      dict(prop("bookcups", "r3_bookcups_view", 990, 150, 0.4), alpha=SEEN_BEYOND),
      hs("hita5", "s20", 362, 255, 426, 100, "the window"))
scene("s21", closeup("#2c2a33"), [],
      prop("zoomlite", "r3_zoomlite", 300, 60, 1.0),
      tg("hitobj22", "s21", 360, 230, 100, 100))
scene("s22", closeup("#4a3a2e"), [], fit("puzzlec4", 175, 260, 800, 200))
scene("s23", closeup(horizon=640), [],
      prop("escapeway", "r3_escapeway", 420, 60, 1.0),
      prop("swapcup", S.far("r3_swapcup_view", 0.4, "r3"), 860, 200, 0.4),
      stick(23, 880, 440, 0.8, False), stick(25, 880, 480, 0.8, False),
      hs("hita4", "s23", 500, 160, 140, 100, "the lock"))
scene(26, closeup(), [])
scene("s24", closeup(WOOD_DARK), [], fit("puzzlec1", 175, 260, 800, 200))
scene("s25", closeup("#24533e"), [], fit("puzzlec2", 175, 260, 800, 200))
s27_kids = []
digits_row(s27_kids, "dial10_state%d", [9, 6, 5, 7], 240, 250, 160, gap=170)
scene("s27", closeup("#f4e8b0"), [lit(rect(200, 160, 760, 400, PAPER, INK, 5, r=16), up=0.3, down=0.08, sh=soft_shadow()), text(200, 190, 760, "the door", 40, INK, bold=True)],
      *s27_kids)

# ---------------------------------------------------------------- the room
room_children = scene_art + scene_children + room_controls("r3", 30, 11, PANEL_OUT)
sym("level3", None, room_children, frames=30, cls="level3", labels=dict(LABELS))

write(OUT, "Room 3: the clockmaker's parlour. Made by tools/room3_art.py; edit that and run it again.", S)
