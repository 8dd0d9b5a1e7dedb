#!/usr/bin/env python3
"""Draws room 5 (the bell room) and writes assets/room5.json.

This script is the source of the room's art: edit it and run it again
(python3 tools/room5_art.py). Everything is drawn from plain shapes.
Internal symbol names start with r5_; instance names are the ones the
room's code drives.

What carries each clue:
  the picture on the wall: its four tiles make the landscape pinned beside it;
    put together, the plate under it shows the cupboard's five digits.
  the bell stand: each bell wears a digit; the order they ring in (and swing
    in, with a glow and rings of sound) is the cup's code, and each rung bell
    keeps a tag of its place in that order (1st to 4th).
  the folded paper: twelve shapes, in the two rows of the black box's lock.
  the hollow book: its battery powers the machine's last gate (the lamp over
    the maze turns green); the solved maze shows the key cupboard's code.
  the maze: drawn from the puzzle's own walls (rerun this script when
    assets/puzzles.json changes), with its rule written above it.
"""
import json
import math
import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from artkit import (Light, Symbols, asset_symbols, mix, badge, band_slots, child, circle_pts, darker, ell, filled, gradient,  # noqa: E402
                    key_art, lighter, light_pool, lit_wall, line, metal, on, poly, prop, rect, room_controls, rounded, shadow,
                    shadowed, target_art, text, with_alpha, wood, write)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "room5.json")
# The ball maze's walls and marks are the puzzle's own art; room 5 draws its
# maze from them (with lamps for the marks) and pictures the same layout on
# the machine seen from afar and in the book.
PUZZLES = os.path.join(HERE, "..", "assets", "puzzles.json")

S = Symbols()
FAR_KIN = [asset_symbols("puzzles.json")]  # the dials' own pictures, drawn in far views too


def sym(name, art=None, children=None, **given):
    """Defines a symbol of the room (see Symbols.sym), its art's large boxes spread out with their shadows."""
    return S.sym(name, flat(art) if art else art, children, **given)


def moved(art, dx, dy, k=1.0):
    """A copy of shapes scaled by k about (0, 0), then moved by (dx, dy)."""
    out = []
    for a in art:
        b = dict(a)
        if "points" in b:
            b["points"] = [[p[0] * k + dx, p[1] * k + dy] for p in b["points"]]
        else:
            b["x"] = b["x"] * k + dx
            b["y"] = b["y"] * k + dy
            if "w" in b:
                b["w"] = b["w"] * k
            if "h" in b:
                b["h"] = b["h"] * k
            if "size" in b:
                b["size"] = b["size"] * k
        if "strokeWidth" in b:
            b["strokeWidth"] = b["strokeWidth"] * k
        if "radius" in b:
            b["radius"] = b["radius"] * k
        if "gradient" in b:
            b["gradient"] = moved_gradient(b["gradient"], dx, dy, k)
        if "shadow" in b:
            sh = b["shadow"]
            b["shadow"] = dict(sh, dx=sh["dx"] * k, dy=sh["dy"] * k, blur=min(64, sh["blur"] * k))
        out.append(b)
    return out


def moved_gradient(g, dx, dy, k=1.0):
    """A gradient scaled by k about (0, 0), then moved by (dx, dy), as moved() moves its shape."""
    at = lambda p: [round(p[0] * k + dx, 2), round(p[1] * k + dy, 2)]
    if g["type"] == "radial":
        r = g["radius"]
        return dict(g, centre=at(g["centre"]), radius=[round(r[0] * k, 2), round(r[1] * k, 2)] if isinstance(r, list) else round(r * k, 2))
    return dict(g, **{"from": at(g["from"]), "to": at(g["to"])})


def turned(pts, deg, cx=0, cy=0):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


# ---------------------------------------------------------------- palette
WALL = "#9fb3a8"          # a grey-green plaster room
WALL_DARK = "#7d9287"
WAINSCOT = "#664630"
FLOOR = "#6d4c35"
FLOOR_LINE = "#4e3424"
WOOD = "#7a4f2e"
WOOD_LIGHT = "#9c6a3f"
WOOD_DARK = "#47291a"
METAL = "#a3acb4"
METAL_DARK = "#5b646c"
BRASS = "#d6aa3c"
BRASS_DARK = "#8a6419"
PAPER = "#f3ecd8"
INK = "#2e2418"
CREAM = "#fff6d8"
W = 1150  # the scene area; the inventory band lies to the right

# The room is lit by one lamp on the wall to the left of the picture: its
# light falls from the upper left, so every shadow in every scene and
# close-up falls down and to the right.
LIGHT = Light(1, 0.75, warm="#ffe9b8", depth=8)
LAMP_AT = (62, 150)  # the lamp's shade in the room's main scene


def lit(x, y, w, h, col, lift=0.22, drop=0.3):
    """A fill across the box from its lit side (col warmed towards the lamp's light) to its dark one."""
    a, b = LIGHT.across(x, y, w, h)
    return gradient([(0, mix(col, LIGHT.warm, lift)), (0.55, col), (1, darker(col, drop))], start=a, end=b)


BIG = 40000  # a box this large (in its own units) casts its shadow as strips along its dark sides


def cast(x, y, w, h, depth, frames=None, r=0):
    """The shadow a large box standing `depth` out casts on what is behind it,
    as soft strips along the sides away from the lamp, a corner between them
    and soft caps where the strips come out from behind the box: what shows of
    a blurred copy of the whole box, at a fraction of the blending (most of
    such a copy lies hidden under the box). A box with rounded corners (r)
    casts a corner as round as its own, so no dark point pokes out past it."""
    dx, dy = LIGHT.dx * depth, LIGHT.dy * depth
    reach = depth * 1.6
    dark, clear = "#00000060", "#00000000"
    def strip(sx, sy, sw, sh, a, b):
        return filled(rect(sx, sy, sw, sh, "#000", frames=frames), gradient([(0, dark), (1, clear)], start=a, end=b))
    def round_end(cx, cy, bx, by, inner=0):
        # a quarter disc of the fade about (cx, cy), filling the box from (bx, by)
        stops = [(0, dark), (inner / (inner + reach), dark), (1, clear)] if inner else [(0, dark), (1, clear)]
        return filled(rect(bx, by, inner + reach, inner + reach, "#000", frames=frames),
                      gradient(stops, centre=(cx, cy), radius=inner + reach))
    right, bottom = x + w + dx - reach / 2, y + h + dy - reach / 2
    top, left = y + dy + reach, x + dx + reach   # where each strip comes out from behind the box
    r = min(r, (bottom - top) / 2, (right - left) / 2) if r else 0
    return [strip(right, top, reach, bottom - r - top, (right, 0), (right + reach, 0)),
            strip(left, bottom, right - r - left, reach, (0, bottom), (0, bottom + reach)),
            round_end(right, top, right, top - reach),
            round_end(left, bottom, left - reach, bottom),
            round_end(right - r, bottom - r, right - r, bottom - r, r)]


def lit_rect(x, y, w, h, col, stroke=None, sw=2, r=None, frames=None, lift=0.22, drop=0.3, shade=None):
    """A box filled across from its lit side, optionally casting a shadow (shade: how far it stands out).
    Returns a shape, or for a large box that casts a shadow, a list (its shadow's strips, then the box)."""
    s = filled(rect(x, y, w, h, col, stroke, sw, r=r, frames=frames), lit(x, y, w, h, col, lift, drop))
    if shade and w * h >= BIG:
        return cast(x, y, w, h, shade, frames, r or 0) + [s]
    return shadowed(s, LIGHT.shadow(shade)) if shade else s


def flat(art):
    """A list of shapes with any list among them (a large box with its shadow) spread in place."""
    out = []
    for a in art:
        out += a if isinstance(a, list) else [a]
    return out


def lit_poly(pts, col, stroke=None, sw=2, frames=None, lift=0.22, drop=0.3, shade=None):
    """A polygon filled across its box from the lit side."""
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    s = filled(poly(pts, col, stroke, sw, frames=frames), lit(min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys), col, lift, drop))
    return shadowed(s, LIGHT.shadow(shade)) if shade else s


def board(x, y, w, h, col, stroke=None, sw=3, r=None, grain=3, raised=True, seed=0):
    """A piece of wood (the kit's wood: lit edge, grain, a shadow when raised) with the room's dark outline."""
    art = wood(x, y, w, h, col, LIGHT, grain=grain, r=r, raised=raised, seed=seed)
    if stroke:
        art[0] = dict(art[0], stroke=stroke, strokeWidth=sw)
    if raised and w * h >= BIG:
        art[0] = {k: v for k, v in art[0].items() if k != "shadow"}
        art = cast(x, y, w, h, LIGHT.depth, r=r or 0) + art
    return art


def floor_shadow(cx, cy, rx, ry, strength=0x70):
    """The soft shadow a thing standing on the floor casts, pushed away from the lamp."""
    cx += LIGHT.dx * rx * 0.12
    g = gradient([(0, with_alpha("#000000", strength)), (0.6, with_alpha("#000000", strength // 2)), (1, "#00000000")],
                 centre=(cx, cy), radius=(rx, ry))
    return filled(ell(cx - rx, cy - ry, 2 * rx, 2 * ry, "#000"), g)


def knob(x, y, d, col=BRASS, dark=BRASS_DARK, stroke=True):
    """A round brass knob or rivet, lit on its upper left."""
    g = gradient([(0, lighter(col, 0.6)), (0.45, col), (1, darker(col, 0.35))],
                 centre=(x + d * 0.35, y + d * 0.32), radius=d * 0.75)
    return filled(ell(x, y, d, d, col, dark if stroke else None, max(1, d / 14)), g)

# the bells: digit and colour of each place s1..s4 (rung s3, s4, s1, s2: 5 8 2 6)
BELLS = {1: ("2", "#d64541"), 2: ("6", "#3b7dd8"), 3: ("5", "#3fa34d"), 4: ("8", "#e0a21b")}
RING_ORDER = [3, 4, 1, 2]   # the places s1..s4 in the order the stand rings them


# ---------------------------------------------------------------- common pieces


def hotspot(name, w, h, badge_at="top"):
    """A pressable area over what it leads to, marked only by a magnifier badge:
    an outline round every piece of furniture looked like a help mode."""
    art = [rect(0, 0, w, h, "none")]
    art += badge(w - 44, 6 if badge_at == "top" else h / 2 - 19)
    return sym(name, art)


def target(name, w, h):
    """A use target: a golden ring that says 'something fits here'."""
    return sym(name, target_art(w, h, hollow="none"))


def digits_row(states, x, y, size, frames=None):
    """Dial pictures of a ten-state lock in a row (state s shows the digit s - 1)."""
    return [child(None, "dial10_state%d" % s, x + i * size, y, frames=frames, scale=size / 100) for i, s in enumerate(states)]


def bell_shape(digit, col, deg=0, k=1.0):
    """A bell hanging from (0, 0), swung by deg degrees."""
    body = [(-10, 6), (10, 6), (14, 14), (22, 44), (34, 66), (38, 74), (-38, 74), (-34, 66), (-22, 44), (-14, 14)]
    body = [(x * k, y * k) for x, y in body]
    clap = circle_pts(0, 82 * k, 9 * k, n=16)
    hook = [(-4 * k, 0), (4 * k, 0), (4 * k, 8 * k), (-4 * k, 8 * k)]
    shine = [(-6 * k, 16 * k), (-12 * k, 40 * k), (-24 * k, 64 * k), (-18 * k, 64 * k), (-6 * k, 40 * k)]
    cx, cy = turned([(0, 46 * k)], deg)[0]
    # cast metal: bright where the lamp catches its left flank, dark on its right
    (ax, ay), (bx, by) = turned([(-38 * k, 40 * k), (38 * k, 40 * k)], deg)
    cast = gradient([(0, lighter(col, 0.4)), (0.35, col), (1, darker(col, 0.45))], start=(ax, ay), end=(bx, by))
    return [poly(turned(hook, deg), METAL_DARK),
            poly(turned(clap, deg), "#5b4a2a", "#2a2010", 2 * k),
            filled(poly(turned(body, deg), col, "#2a1a10", 3 * k), cast),
            poly(turned(shine, deg), "#ffffff50"),
            ell(cx - 17 * k, cy - 15 * k, 34 * k, 30 * k, "#fff6d8", "#2a1a10", 2 * k),
            text(cx - 17 * k, cy - 14 * k, 34 * k, digit, 24 * k, INK, bold=True)]


def crank_art(k=1.0, deg=0, cx=0, cy=0):
    """The crank: a square shaft, an arm and a wooden knob, turning about (cx, cy)."""
    arm = [(-6, -6), (70, -6), (70, 6), (-6, 6)]
    knob = circle_pts(74, 0, 13, n=16)
    pts = lambda p: [(cx + x * k, cy + y * k) for x, y in turned(p, deg)]
    return [rect(cx - 10 * k, cy - 10 * k, 20 * k, 20 * k, METAL_DARK, "#2a2a2a", 2 * k),
            lit_poly(pts(arm), METAL, METAL_DARK, 2 * k, lift=0.5),
            lit_poly(pts(knob), WOOD_LIGHT, WOOD_DARK, 2 * k, lift=0.35)]


def blackbox_art(x, y, w, h, opened=False):
    # black lacquer: the lamp's sheen on its left, falling off to near black on the far side
    a = [lit_rect(x, y + h * 0.3, w, h * 0.7, "#2c2c33", "#0c0c10", 3, lift=0.3, drop=0.55)]
    if opened:
        a += [lit_poly([(x, y + h * 0.3), (x + w, y + h * 0.3), (x + w * 0.9, y - h * 0.2), (x + w * 0.1, y - h * 0.2)], "#3a3a42", "#0c0c10", 2, lift=0.3),
              rect(x + 6, y + h * 0.3 + 4, w - 12, h * 0.2, "#0c0c10")]
    else:
        a += [lit_rect(x - 3, y + h * 0.1, w + 6, h * 0.26, "#3a3a44", "#0c0c10", 3, lift=0.35, drop=0.55)]
        for i in range(4):
            a.append(ell(x + w * (0.2 + 0.2 * i) - 4, y + h * 0.55, 8, 8, ["#d64541", "#f0c419", "#3fa34d", "#3b7dd8"][i]))
    return a


def gear_pts(cx, cy, r, teeth=10, depth=0.22):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 90 / teeth)
        rr = r if (i % 4) in (0, 1) else r * (1 - depth)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def gear_art(cx, cy, r, col=BRASS, dark=BRASS_DARK):
    return [lit_poly(gear_pts(cx, cy, r), col, dark, max(1, r / 20), lift=0.45, drop=0.25),
            ell(cx - r * 0.3, cy - r * 0.3, r * 0.6, r * 0.6, dark),
            ell(cx - r * 0.12, cy - r * 0.12, r * 0.24, r * 0.24, "#2a2010")]


def battery_art(x, y, w, h):
    # a round cell seen from the side: lit along its top, dark along its foot
    return [filled(rect(x, y, w, h, "#2f7d4a", "#173d24", 3, r=6),
                   gradient([(0, "#5fb27a"), (0.35, "#2f7d4a"), (1, "#1d5030")], start=(x, y), end=(x, y + h))),
            rect(x + w, y + h * 0.3, w * 0.08, h * 0.4, METAL, METAL_DARK, 2),
            filled(rect(x, y, w * 0.3, h, "#c9cfd4", "#173d24", 2, r=6),
                   gradient([(0, "#f4f6f8"), (0.35, "#c9cfd4"), (1, "#858d94")], start=(x, y), end=(x, y + h))),
            poly([(x + w * 0.55, y + h * 0.15), (x + w * 0.45, y + h * 0.55), (x + w * 0.58, y + h * 0.5),
                  (x + w * 0.5, y + h * 0.88), (x + w * 0.72, y + h * 0.4), (x + w * 0.6, y + h * 0.45)], "#f0d23a")]


def book_art(x, y, w, h, col="#7a2e2e"):
    return [lit_rect(x, y, w, h, col, "#2a1010", 3, r=6, lift=0.25),
            rect(x + w - 14, y + 4, 10, h - 8, PAPER, "#b8ab8a", 1),
            rect(x + 10, y + 10, 8, h - 20, "#00000030"),
            rect(x + w * 0.3, y + h * 0.3, w * 0.45, h * 0.3, "none", BRASS, 3, r=4)]


def paper_art(x, y, w, h):
    return [poly([(x, y + 8), (x + w, y), (x + w - 6, y + h), (x + 4, y + h - 6)], PAPER, "#8a7a5a", 2),
            line([(x + w / 2, y + 3), (x + w / 2 - 2, y + h - 3)], "#c9bc98", 2),
            line([(x + 4, y + h / 2), (x + w - 4, y + h / 2 - 4)], "#c9bc98", 2)]


def brass_plate(x, y, w, h, sw=5, r=20, frames=None, shade=None):
    """A plate of polished brass: a soft sheen from the lit corner, never so
    bright or dark that what is written or set on it loses its contrast."""
    g = gradient([(0, lighter(BRASS, 0.28)), (0.4, BRASS), (1, darker(BRASS, 0.18))], *LIGHT.across(x, y, w, h))
    s = filled(rect(x, y, w, h, BRASS, BRASS_DARK, sw, r=r, frames=frames), g)
    if shade and w * h >= BIG:
        return cast(x, y, w, h, shade, frames, r) + [s]
    return shadowed(s, LIGHT.shadow(shade)) if shade else s


def plain(art):
    """The shapes with flat fills (each gradient's middle colour) and no shadows.
    For what lies over every scene (the band's icons, the examine panels
    parked out of view): nothing culls it, so it is laid out afresh on every
    frame in which anything moves, and a gradient's vertices cost each time."""
    out = []
    for a in flat(art):
        if "gradient" in a or "shadow" in a:
            stops = a.get("gradient", {}).get("stops")
            a = {k: v for k, v in a.items() if k not in ("gradient", "shadow")}
            if stops:
                a["fill"] = stops[len(stops) // 2][1]
        out.append(a)
    return out


# ---------------------------------------------------------------- items (105 x 105 icons)
ICON_BG = [rect(4, 4, 97, 97, "none")]


def icon_art(k):
    if k == 1:
        return 1, crank_art(0.75, -30, 24, 68)
    if k == 2:
        return 2, on(blackbox_art(16, 30, 74, 58), 1) + on(blackbox_art(16, 38, 74, 50, opened=True), 2)
    if k == 3:
        return 1, bell_shape("", "#c9a24a", 0, 0.8)[:4]
    if k == 4:
        return 1, gear_art(52, 52, 40)
    if k == 5:
        return 1, battery_art(12, 30, 76, 44)
    if k == 6:
        return 1, key_art(26, 52, 0.9, "#d9dde0", METAL_DARK)
    if k == 7:
        a = on(book_art(18, 14, 68, 80), 1)
        a += on(book_art(18, 14, 68, 80) + [rect(30, 34, 44, 38, "#2a1a10", r=4)], 2)
        a += on(book_art(18, 14, 68, 80) + [rect(30, 34, 44, 38, "#2a1a10", r=4)] + battery_art(34, 42, 34, 22), 3)
        return 3, a
    if k == 8:
        return 1, key_art(24, 52, 1.05, "#e0b84a", "#7a5a12")
    if k == 9:
        a = on(paper_art(20, 26, 64, 54), 1)
        a += on([rect(12, 14, 82, 78, PAPER, "#8a7a5a", 2)], 2)
        a += on([ell(18 + 12 * i, 30 + 26 * (i // 6) - 26 * (i // 6), 10, 10, c) for i, c in
                 enumerate(["#f0c419", "#d64541", "#3fa34d", "#3b7dd8", "#3b7dd8", "#f0c419"])], 2)
        a += on([ell(18 + 12 * i, 58, 10, 10, c) for i, c in
                 enumerate(["#3b7dd8", "#d64541", "#d64541", "#3b7dd8", "#3fa34d", "#3fa34d"])], 2)
        return 2, a
    raise ValueError(k)


inv_children = band_slots()
for k in range(1, 10):
    n, art = icon_art(k)
    kids = None
    if k == 3:
        # the count of buttons held, in a badge in the icon's corner
        art = art + [ell(62, 60, 36, 36, "#2a1a10", CREAM, 2)]
        kids = [{"name": "butt_txt", "shape": {"type": "text", "x": 62, "y": 64, "w": 36, "text": "1", "size": 22,
                                               "color": CREAM, "align": "centre", "bold": True}}]
        art = moved(art[:4], 44, 14) + art[4:]
    sym("r5_obj%d" % k, plain(ICON_BG + art), kids, frames=n)
    inv_children.append(child("obj%d" % k, "r5_obj%d" % k, 0.45, -428.6, buttonMode=True))
sym("r5_inventory", None, inv_children)

# scene items, pressable where they lie (art from about (0, 0))
OBJECTS = {
    1: [rect(-20, -30, 150, 100, "none")] + crank_art(1.1, -20, 10, 30),
    2: blackbox_art(0, 20, 150, 110),
    4: gear_art(55, 55, 55),
    5: battery_art(0, 20, 120, 70),
    6: [rect(-10, -40, 170, 80, "none")] + key_art(25, 0, 1.5, "#d9dde0", METAL_DARK),
    7: book_art(0, 0, 120, 150),
    8: [rect(-10, -40, 180, 80, "none")] + key_art(25, 0, 1.6, "#e0b84a", "#7a5a12"),
    9: [rect(-5, -5, 110, 100, "none")] + paper_art(0, 0, 100, 90),
}
for k, art in OBJECTS.items():
    sym("r5_object%d" % k, art)
sym("r5_button", bell_shape("", "#c9a24a", 0, 1.0)[:4] + [rect(-40, -4, 80, 100, "none")])


# ---------------------------------------------------------------- frameswap: the picture on the wall (300 x 380)
def frame_art():
    # a deep moulded frame: its outer rim casts a shadow on the wall, the inner
    # bevel is lit on its upper left and falls into the dark recess
    return [lit_rect(0, 0, 300, 300, "#5a3a1e", "#2a1a10", 4, r=6, shade=8),
            filled(rect(18, 18, 264, 264, "#8a6032", "#2a1a10", 3), lit(18, 18, 264, 264, "#8a6032", 0.35, 0.45)),
            line([(22, 280), (22, 22), (280, 22)], "#e8c79066", 3),
            rect(44, 44, 212, 212, "#1a120a"),
            lit_rect(60, 300, 180, 70, "#3a2a1a", "#2a1a10", 3, r=8, frames=1, shade=5),
            ell(142, 328, 16, 16, "#1a120a", frames=1),
            brass_plate(10, 300, 280, 76, 3, 8, frames=2)]


sym("r5_frameswap", frame_art(),
    [child("puzzledswap", "puzzledswap", 50, 50, frames=1),
     child(None, "puzzledswap_picture", 50, 50, frames=2)] + digits_row([5, 6, 8, 3, 4], 25, 307, 50, frames=2), frames=2)
# From afar the tiles are too small to make out while they are mixed up (they
# are shuffled afresh in the close-up), so the far view shows four jumbled
# tiles rather than a picture that could disagree with the close-up.
MIXED = []
for i in range(4):
    tx, ty = 50 + 100 * (i % 2), 50 + 100 * (i // 2)
    MIXED += [rect(tx + 2, ty + 2, 96, 96, ["#9cc9ee", "#6bb04e", "#9cc9ee", "#6bb04e"][i], "#2a1a10", 3),
              line([(tx + 14, ty + 76), (tx + 44, ty + 30), (tx + 86, ty + 62)], "#ffffff90", 8),
              text(tx, ty + 22, 100, "?", 56, "#2a1a10", bold=True)]
sym("r5_frameswap_view", frame_art() + on(MIXED, 1),
    [child(None, "puzzledswap_picture", 50, 50, frames=2)] + digits_row([5, 6, 8, 3, 4], 25, 307, 50, frames=2), frames=2)


# ---------------------------------------------------------------- ballcupboard: the button cupboard (300 x 340)
def cupboard_art():
    a = board(0, 0, 300, 340, WOOD, WOOD_DARK, 4, r=6, grain=0) + board(-10, -14, 320, 24, WOOD_DARK, r=4, grain=1, seed=1)
    doors = board(16, 20, 130, 300, WOOD_LIGHT, WOOD_DARK, 3, grain=4, raised=False, seed=2) + \
        board(154, 20, 130, 300, WOOD_LIGHT, WOOD_DARK, 3, grain=4, raised=False, seed=4)
    a += on(doors + [rect(30, 40, 102, 260, "none", "#00000030", 2, r=3), rect(168, 40, 102, 260, "none", "#00000030", 2, r=3),
                     brass_plate(100, 130, 100, 80, 3, 8, shade=4)] +
            [rect(108 + 17 * i, 150, 14, 40, "#2b2b33", "#c9a24a", 1) for i in range(5)], 1)
    # open: the dark inside, deepest at the top under the cornice, the doors swung out towards the light
    inside = filled(rect(16, 20, 268, 300, "#2a180c"), gradient([(0, "#120a04"), (1, "#3a2412")], start=(16, 20), end=(16, 320)))
    a += on([inside] + board(16, 170, 268, 12, WOOD_LIGHT, WOOD_DARK, 2, grain=0) +
            board(16, 308, 268, 12, WOOD_LIGHT, WOOD_DARK, 2, grain=0, raised=False) +
            [lit_poly([(16, 20), (-40, 6), (-40, 334), (16, 320)], WOOD_LIGHT, WOOD_DARK, 3, lift=0.3),
             lit_poly([(284, 20), (340, 6), (340, 334), (284, 320)], WOOD_LIGHT, WOOD_DARK, 3, lift=0.05, drop=0.4)], 2)
    return a


BUTTON_AT = {3: (90, 80), 4: (210, 80), 5: (90, 218), 6: (210, 218)}
buttons = [child("button%d" % k, "r5_button", x, y, frames=2) for k, (x, y) in BUTTON_AT.items()]
sym("r5_ballcupboard", cupboard_art(), [dict(b, buttonMode=True) for b in buttons], frames=2, cls="r5_ballcupboard")
sym("r5_ballcupboard_view", cupboard_art(), buttons, frames=2, cls="r5_ballcupboard_view")


# ---------------------------------------------------------------- the bells and their stand (stand 440 x 400)
def swing(f):
    """The bell's angle on frame f: a swing that dies away, at rest on frames 2, 8, 14, 20 and 22."""
    if f <= 2 or f >= 21:
        return 0
    return 30 * math.exp(-(f - 2) / 12) * math.sin(2 * math.pi * (f - 2) / 12)


def ringing(f):
    return 3 <= f <= 21 and f not in (8, 14, 20)


# the glow round a bell being rung: warm at its heart, fading out at its rim
GLOW = gradient([(0, "#fff3a0a0"), (0.6, "#fff3a050"), (1, "#fff3a000")], centre=(0, 56), radius=(46, 50))
for k, (digit, col) in BELLS.items():
    # an empty place shows the colour of the bell that a button hangs there
    art = [ell(-8, -6, 16, 16, "none", METAL_DARK, 4, frames=1),
           ell(-30, 20, 60, 60, col + "30", col, 3, frames=1)]
    for f in range(2, 23):
        if 3 <= f <= 21 and f != 8:
            # frame 8 is also the picture of a bell at rest after ringing
            # the bell being rung glows and sends out rings of sound, so the order shows with the sound off
            art.append(filled(ell(-46, 6, 92, 100, "#000", frames=f), GLOW))
        if ringing(f):
            r = 50 + 8 * ((f - 3) % 3)
            art += [line(circle_pts(0, 46, r, n=10, a0=-40, a1=40), "#fff6d8", 4, frames=f),
                    line(circle_pts(0, 46, r, n=10, a0=140, a1=220), "#fff6d8", 4, frames=f)]
        art += on(bell_shape(digit, col, swing(f)), f)
    # From its first swing on, a bell wears a tag with its place in the ringing
    # (1st to 4th), so the order can be read after the sound has died away.
    place = RING_ORDER.index(k)
    art += on([rect(-30, 96, 60, 32, col, "#2a1a10", 3, r=8),
               text(-30, 99, 60, ["1st", "2nd", "3rd", "4th"][place], 22, "#ffffff", bold=True)], [[3, 22]])
    sym("r5_bell%d" % k, art, frames=22, cls="r5_bell")

BELL_X = {1: 80, 2: 180, 3: 280, 4: 380}
BELL_Y = 84


def stand_art(label=True):
    a = (board(20, 360, 400, 34, WOOD_DARK, "#2a1a10", 3, r=6, grain=2) +
         board(36, 50, 20, 316, WOOD, WOOD_DARK, 3, grain=1) + board(384, 50, 20, 316, WOOD, WOOD_DARK, 3, grain=1, seed=2) +
         board(20, 40, 400, 30, WOOD_LIGHT, WOOD_DARK, 3, r=6, grain=2, seed=1))
    for k, x in BELL_X.items():
        a += [rect(x - 3, 70, 6, BELL_Y - 70, METAL_DARK)]
    # frame 2: the clapper ball rises on its post in the middle of the base
    a += on(metal(212, 250, 16, 112, METAL, LIGHT, raised=False), 2)
    if label:
        a += on([rect(244, 318, 84, 34, "#2a1a10c0", r=8), text(244, 322, 84, "ring", 22, CREAM, bold=True)], 2)
    return a


sym("r5_bally", [knob(0, 0, 90, "#c0392b", "#5e1811"), ell(18, 12, 34, 24, "#ffffff50")])
bells = [child("s%d" % k, "r5_bell%d" % k, x, BELL_Y) for k, x in BELL_X.items()]
sym("r5_dingbell", stand_art(), bells + [child("bally", "r5_bally", 175, 215, frames=2, buttonMode=True)],
    frames=2, cls="r5_dingbell")
sym("r5_dingbell_view", stand_art(label=False) + on([knob(175, 215, 90, "#c0392b", "#5e1811")], 2), bells, frames=2)


# ---------------------------------------------------------------- scrowcup: the lidded cup (300 x 360)
def cup_art():
    # a glazed jar: the glaze bright on its lit flank with a gloss streak, dark round its far side
    # it stands on the cabinet: its foot reaches down to the cabinet's top,
    # where its shadow lies, darkest in a thin line right under the foot
    a = [floor_shadow(150, 366, 130, 11, 0xa0), floor_shadow(150, 362, 60, 4, 0xd0),
         lit_poly([(40, 70), (260, 70), (280, 150), (250, 320), (50, 320), (20, 150)], "#3467a8", "#14284a", 4, lift=0.3, drop=0.45),
         poly([(58, 92), (74, 92), (56, 150), (70, 290), (60, 290), (42, 150)], "#ffffff38"),
         lit_rect(110, 320, 80, 40, "#1e3a66", "#14284a", 2, lift=0.2, drop=0.3)]
    a += on([lit_poly([(30, 40), (270, 40), (260, 76), (40, 76)], "#5b8fd0", "#14284a", 4, lift=0.3), knob(130, 14, 40, "#5b8fd0", "#14284a"),
             brass_plate(70, 150, 160, 80, 3, 8)] +
            [rect(82 + 36 * i, 162, 30, 56, "#2b2b33", "#c9a24a", 1) for i in range(4)] +
            [text(70, 234, 160, "\u266a \u266a \u266a \u266a", 22, "#fff6d8", bold=True)], 1)
    a += on([ell(40, 50, 220, 44, "#0d1626", "#14284a", 4),
             lit_poly([(40, 70), (-20, 10), (30, -30), (80, 40)], "#5b8fd0", "#14284a", 4, lift=0.3)], [2, 3])
    return a


cup_items = [child("object1", "r5_object1", 70, 40, frames=2), child("object9", "r5_object9", 160, 30, frames=2)]
sym("r5_scrowcup", cup_art(), [dict(c, buttonMode=True) for c in cup_items], frames=3, cls="r5_scrowcup")
sym("r5_scrowcup_view", cup_art(), cup_items, frames=3, cls="r5_scrowcup_view")


# ---------------------------------------------------------------- keycupboard: the cabinet under the cup (400 x 300)
def cabinet_art():
    # its feet in the wood's own lit tone with a dark outline, so they stand clear of the dark floor
    a = ([lit_rect(fx, 290, 30, 20, WOOD, WOOD_DARK, 2, lift=0.35, drop=0.2) for fx in (10, 360)] +
         board(0, 0, 400, 300, WOOD, WOOD_DARK, 4, r=6, grain=0) + board(-10, -10, 420, 22, WOOD_LIGHT, WOOD_DARK, 3, r=4, grain=1, seed=3))
    a += on(board(20, 24, 360, 256, WOOD_LIGHT, WOOD_DARK, 3, grain=4, raised=False, seed=1) +
            [rect(36, 40, 328, 224, "none", "#00000030", 2, r=3),
             filled(rect(120, 100, 160, 90, METAL, METAL_DARK, 3, r=8),
                    gradient([(0, lighter(METAL, 0.45)), (0.4, METAL), (1, darker(METAL, 0.25))], *LIGHT.across(120, 100, 160, 90)))] +
            [rect(130 + 36 * i, 112, 30, 66, "#2b2b33", "#c9a24a", 1) for i in range(4)] +
            gear_art(200, 228, 22, METAL_DARK, "#333333"), 1)
    inside = filled(rect(20, 24, 360, 256, "#24140a"), gradient([(0, "#0e0804"), (1, "#34200f")], start=(20, 24), end=(20, 280)))
    a += on([inside, rect(20, 150, 360, 10, WOOD_LIGHT, WOOD_DARK, 2),
             lit_poly([(0, 12), (-80, -8), (-80, 308), (0, 292)], WOOD_LIGHT, WOOD_DARK, 3, lift=0.3)], [2, 3])  # hung on the body's edge
    return a


key_item = [child("object8", "r5_object8", 150, 100, frames=2)]
sym("r5_keycupboard", cabinet_art(), [dict(c, buttonMode=True) for c in key_item], frames=3, cls="r5_keycupboard")
sym("r5_keycupboard_view", cabinet_art(), key_item, frames=3, cls="r5_keycupboard_view")


# ---------------------------------------------------------------- table: the crank winds its drawer out (620 x 320)
def table_art():
    a = (board(30, 190, 30, 130, WOOD_DARK, grain=1) + board(560, 190, 30, 130, WOOD_DARK, grain=1, seed=2) +
         board(20, 100, 580, 90, WOOD, WOOD_DARK, 3, grain=2, seed=1) +
         board(0, 60, 620, 40, WOOD_LIGHT, WOOD_DARK, 4, r=6, grain=3) +
         # the square socket on the table's side that the crank's shaft fits
         [knob(556, 118, 54, METAL, METAL_DARK), rect(573, 135, 20, 20, "#1a1a1a")])
    for f in range(1, 7):
        out = [0, 0, 20, 45, 70, 95][f - 1]
        if out:
            # the drawer pulled out shows its dark inside above its front
            a += [rect(126, 100, 288, 10 + out * 0.3, "#2a180c", WOOD_DARK, 2, frames=f)]
        a += [lit_rect(120, 110 + out * 0.3, 300, 70 + out * 0.4, WOOD_LIGHT, WOOD_DARK, 3, frames=f, lift=0.3),
              line([(123, 113 + out * 0.3), (417, 113 + out * 0.3)], "#f0d0a080", 2, frames=f),
              brass_plate(240, 134 + out * 0.5, 60, 16, 2, 6, frames=f)]
        if f >= 2:
            a += on(crank_art(1.2, [0, -90, -180, -270, -360][min(f, 6) - 2], 583, 145), f)
    return a


# The drawer's front, shut: pressable so that it can say what winds it out.
sym("r5_drawer_front", [rect(0, 0, 300, 70, "#00000000")])
sym("r5_table", table_art(), [child("drawer", "r5_drawer_front", 120, 110, frames=1, buttonMode=True),
                              child("object2", "r5_object2", 218, 46, frames=6, buttonMode=True, scale=0.7)],
    frames=6, cls="r5_table")
sym("r5_table_view", table_art(), [child("object2", "r5_object2", 218, 46, frames=6, scale=0.7)],
    frames=6, cls="r5_table_view")


# ---------------------------------------------------------------- boxx: the chest (440 x 320)
def chest_art():
    # it stands on the floor, so its shadow lies there: a dark contact line
    # along its foot and a soft pool spreading away from the lamp
    a = [floor_shadow(232, 308, 250, 20, 0x90), floor_shadow(222, 300, 226, 7, 0xc0)] + \
        board(0, 120, 440, 180, "#6e3b22", "#2a1208", 4, r=6, grain=4, raised=False) + [
        filled(rect(0, y, 440, 16, BRASS_DARK), gradient([(0, lighter(BRASS, 0.1)), (0.4, BRASS_DARK), (1, darker(BRASS_DARK, 0.4))],
                                                          start=(0, y), end=(0, y + 16))) for y in (150, 260)]
    for f in range(1, 8):
        lift = [0, 15, 40, 70, 100, 130, 150][f - 1]
        if f > 1:
            a.append(rect(14, 124, 412, 30, "#1a0c06", frames=f))
        # shut, the lid's top shows; lifting, its dark inner side rises behind the opening
        h = 80 + lift * 0.27
        a.append(lit_poly([(0, 120), (440, 120), (420, 120 - h), (20, 120 - h)], "#8a4a2a" if f == 1 else "#5a2e18",
                          "#2a1208", 4, frames=f, lift=0.25))
        if f == 1:
            a += on([brass_plate(190, 110, 60, 70, 3, 8), ell(211, 126, 18, 18, "#1a0c06"),
                     rect(216, 138, 8, 26, "#1a0c06")], 1)
    # what lies inside shows as soon as the lid is up, before it can be taken (frame 7)
    a += on(gear_art(135, 95, 55) + battery_art(260, 80, 120, 70), [4, 5, 6])
    return a


chest_items = [child("object4", "r5_object4", 80, 40, frames=7), child("object5", "r5_object5", 260, 60, frames=7)]
sym("r5_boxx", chest_art(), [dict(c, buttonMode=True) for c in chest_items], frames=7, cls="r5_boxx")
sym("r5_boxx_view", chest_art(), chest_items, frames=7, cls="r5_boxx_view")


# ---------------------------------------------------------------- gearfix: the gear machine with the ball maze (900 x 540)
GEAR_X = 380   # the empty place in the gear train, where the gear goes
MAZE = json.load(open(PUZZLES))["symbols"]["puzzenter"]


def maze_picture(x, y, k, marks=True):
    """The maze's layout (walls, blocked cells, the marks' places) drawn small at (x, y), scale k."""
    a = []
    for shape in MAZE["art"][1:]:  # the floor and the blocked cells, not the plate, its grain or its title
        if shape["type"] != "rect":
            continue
        # a shaded floor is drawn small in its middle tone: its shading is lost at this size
        fill = shape.get("fill") or shape["gradient"]["stops"][len(shape["gradient"]["stops"]) // 2][1]
        a.append(rect(x + shape["x"] * k, y + (shape["y"] - 110.85) * k, shape["w"] * k, shape["h"] * k, fill))
    for c in MAZE["children"]:
        n = c.get("name", "")
        if "shape" in c and n[:1] in "rl":
            w = c["shape"]
            a.append(rect(x + c["x"] * k, y + (c["y"] - 110.85) * k, w["w"] * k, w["h"] * k, "#5a4632"))
        elif marks and n[:1] == "k":
            a.append(ell(x + c["x"] * k, y + (c["y"] - 110.85) * k, 40 * k, 40 * k, "#f2c230", "#8a6419", 1))
    return a


def window_sheen(x, y, w, h):
    """The sheen of the lamp on a pane of dark glass: a soft band slanting across it near its upper left."""
    band = [(x + w * 0.16, y), (x + w * 0.4, y), (x + w * 0.16, y + h), (x, y + h), (x, y + h * 0.75)]
    return filled(poly(band, "#000"), gradient([(0, "#ffffff00"), (0.5, "#ffffff1e"), (1, "#ffffff00")],
                                              start=(x, y + h / 2), end=(x + w * 0.32, y + h / 2)))


def machine_art(view=False):
    # a cabinet of painted steel: a sheen from the lamp's side, its rim catching the light
    body = filled(rect(0, 0, 900, 580, "#4d5a63", "#20282e", 5, r=14),
                  gradient([(0, "#6c7c87"), (0.3, "#55636d"), (0.65, "#4d5a63"), (1, "#323c43")], *LIGHT.across(0, 0, 900, 580)))
    a = cast(0, 0, 900, 580, 10, r=14) + [body, rect(14, 14, 872, 552, "none", "#ffffff30", 2, r=10),
         line([(10, 560), (10, 10), (890, 10)], "#ffffff40", 3)]
    for x, y in ((20, 20), (866, 20), (20, 546), (866, 546)):
        a.append(knob(x, y, 14, METAL, METAL_DARK, stroke=False))
    # the gear train along the bottom edge; the third gear's place is empty until the gear is fitted
    a += gear_art(GEAR_X - 176, 528, 40, METAL, METAL_DARK) + gear_art(GEAR_X - 90, 534, 34, METAL, METAL_DARK)
    a += on([ell(GEAR_X - 40, 494, 80, 80, "#20282e", "#ffe08a", 3), ell(GEAR_X - 8, 526, 16, 16, METAL_DARK)], 1)
    a += on(gear_art(GEAR_X, 534, 38), [2, 3])
    a += gear_art(GEAR_X + 84, 536, 32, METAL, METAL_DARK)
    # the window: dark while the machine stands still
    # its glass, dark while the machine stands still, with the lamp's sheen across it
    a += on([rect(20, 20, 860, 460, "#151b20", "#20282e", 4, r=10), window_sheen(20, 20, 860, 460)], 1)
    if view:
        # from afar, words would be too small: a large gear outline says what is missing
        a += on([poly(gear_pts(450, 250, 150), "none", "#8da0ad", 10), ell(400, 200, 100, 100, "none", "#8da0ad", 10),
                 text(350, 196, 200, "?", 110, "#8da0ad", bold=True)], 1)
        a += on([rect(20, 20, 860, 460, "#2b241e", r=10)] + maze_picture(20, 130, 1.0) +
                [rect(bx + 20, by + 19.15, 80, 80, "#4a4038", "#1a140f", 3, r=14)
                 for bx, by in ((685, 145), (770, 230), (685, 315), (600, 230))], 2)
    else:
        a += on([text(20, 220, 860, "the machine is missing a gear", 28, "#8da0ad")], 1)
    # lit up, the screen glows from its middle
    a += on([filled(rect(20, 20, 860, 460, "#102418", "#20282e", 4, r=10),
                    gradient([(0, "#17402a"), (1, "#0a1a10")], centre=(450, 250), radius=(520, 330)))], 3)
    if not view:  # from afar only the digits can be read
        a += on([text(20, 60, 860, "the cupboard under the blue jar:", 32, "#bff0c8", bold=True)], 3)
    return a


# The last gate's lamp: red without power, green once the battery is in the
# book; beside it the book it draws its power from (not a place for the battery).
sym("r5_gatelamp", [ell(0, 0, 60, 60, "#5a1a1a", "#222222", 3, frames=1), ell(0, 0, 60, 60, "#5cff7a", "#222222", 3, frames=2),
                    ell(12, 10, 20, 16, "#ffffff40"),
                    line([(60, 30), (84, 30)], "#f0d23a", 4)] + book_art(86, 2, 44, 56), frames=2)


# The maze as room 5 shows it: the puzzle's own walls and buttons, with a line
# on how the ball moves, marks that light green once passed, a small lamp that
# shows whether the ball rolls (it is no button), a flash when a wall sends the
# ball back, and a notice when mark 10 is reached without power.
def maze_symbol():
    for n in range(1, 11):
        sym("r5_mark%d" % n, [ell(0, 0, 40, 40, "#f2c23060", "#c9a24a", 2, frames=1),
                              text(0, 8, 40, str(n), 18, "#6b5216", bold=True, frames=1),
                              ell(0, 0, 40, 40, "#3fcf5a", "#0f3a18", 3, frames=2),
                              text(0, 8, 40, str(n), 20, "#ffffff", bold=True, frames=2)], frames=2)
    sym("r5_maze_light", [ell(0, 0, 40, 40, "#6a2420", "#1a140f", 3, frames=1),
                          ell(0, 0, 40, 40, "#3fcf5a", "#1a140f", 3, frames=2),
                          ell(9, 7, 12, 9, "#ffffff60"),
                          text(-30, 44, 100, "rolling", 18, "#e9dcc0")], frames=2)
    bump = sym("r5_maze_bump", [rect(0, 110.85, 570, 330, "#d6454160"),
                                rect(95, 250, 380, 50, "#2a1a10e0", r=10),
                                text(95, 260, 380, "a wall! back to the start", 26, "#ffffff", bold=True)])
    unpowered = sym("r5_maze_unpowered", [rect(0, 0, 570, 100, "#5a1a1ae8", "#d64541", 3, r=10),
                                          text(0, 14, 570, "mark 10 has no power:", 28, "#ffffff", bold=True),
                                          text(0, 52, 570, "its gate lamp is still red", 26, "#ffd0c8")])
    art = [a for a in MAZE["art"] if a["type"] != "text"]
    art += [text(0, 16, 570, "Tap an arrow: the ball rolls that way", 24, "#e9dcc0", bold=True),
            text(0, 46, 570, "until you tap another. Pass 1 to 10 in order.", 22, "#e9dcc0"),
            text(0, 76, 570, "A wall sends the ball back to the start.", 22, "#e9dcc0")]
    kids = []
    for c in MAZE["children"]:
        c = dict(c)
        n = c.get("name", "")
        if n[:1] == "k" and n[1:].isdigit():
            c["symbol"] = "r5_mark%s" % n[1:]
        elif n == "g":
            c.update(symbol="r5_maze_light", x=790, y=330)
        kids.append(c)
    kids.insert(len(kids) - 1, child("bump", bump, 0, 0, visible=False, passThrough=True))
    kids.insert(len(kids) - 1, child("unpowered", unpowered, 0, 0, visible=False, passThrough=True))
    return sym("r5_maze", art, kids, cls="puzzenter")


maze_symbol()
code3 = digits_row([6, 9, 8, 7], 250, 140, 100, frames=3)
sym("r5_gearfix", machine_art(),
    [child("puzzenter", "r5_maze", 20, 20, frames=2),
     child("lamp", "r5_gatelamp", 700, 16, frames=2),
     child(None, sym("r5_gate_note", [text(0, 0, 150, "gate 10", 22, CREAM, "right")]), 540, 34, frames=2)] + code3, frames=3)
sym("r5_gearfix_view", machine_art(view=True), code3, frames=3)


# ---------------------------------------------------------------- escapeway: the door's lock (400 x 400) and the door (400 x 640)
def lock_art():
    a = [brass_plate(0, 0, 400, 400, 5, 30, shade=10), rect(20, 20, 360, 360, "none", "#ffffff60", 2, r=22),
         ell(150, 110, 100, 100, "#1a120a"), poly([(175, 180), (225, 180), (240, 290), (160, 290)], "#1a120a")]
    for f in range(2, 7):
        deg = [0, 0, 30, 60, 90, 90][f - 1]
        bow = turned([(0, -70)], deg)[0]
        shaft = turned([(-8, -20), (8, -20), (8, 40), (-8, 40)], deg)
        a += [lit_poly([(200 + x, 200 + y) for x, y in shaft], "#e0b84a", "#7a5a12", 3, frames=f, lift=0.4),
              dict(knob(200 + bow[0] - 40, 200 + bow[1] - 40, 80, "#e0b84a", "#7a5a12"), strokeWidth=4, frames=f)]
    a.append(text(0, 330, 400, "open", 34, "#2a1a08", bold=True, frames=6))
    return a


sym("r5_lock", lock_art(), frames=6, cls="r5_lock")


def door_art():
    a = [lit_rect(0, 0, 400, 640, "#3a2414", "#1a0c06", 6, lift=0.25, shade=8)]
    leaf = board(24, 24, 352, 616, WOOD, WOOD_DARK, 4, grain=5, raised=False)
    for py, ph in ((60, 220), (330, 260)):
        # a raised panel: lit along its upper and left edges, shadowed along the others
        leaf += board(60, py, 280, ph, WOOD_LIGHT, WOOD_DARK, 3, grain=3, raised=False, seed=py) + [
            line([(64, py + ph - 4), (64, py + 4), (336, py + 4)], "#f4d4a070", 3),
            line([(64, py + ph - 2), (338, py + ph - 2), (338, py + 4)], "#00000050", 3)]
    a += on(leaf + [knob(300, 300, 40), brass_plate(290, 350, 60, 90, 3, 8, shade=3), ell(310, 366, 20, 20, "#1a0c06"),
                    rect(315, 380, 10, 36, "#1a0c06")], [1, 5])
    # open: the daylight beyond, brightest low in the middle, spilling on the leaf
    a += on([filled(rect(24, 24, 352, 616, "#fff2c0"),
                    gradient([(0, "#fffbe6"), (0.6, "#fff2c0"), (1, "#f6d890")], centre=(200, 420), radius=(330, 480))),
             rect(24, 24, 352, 616, "#ffe08a60"),
             lit_poly([(376, 24), (480, 0), (480, 660), (376, 640)], WOOD, WOOD_DARK, 4, lift=0.35),
             text(24, 280, 352, "out!", 48, "#8a6419", bold=True)], 6)
    return a


sym("r5_door", door_art(), frames=6, cls="r5_door")


# ---------------------------------------------------------------- the panels' props
def brbox_art():
    a = [lit_rect(-220, -40, 440, 200, "#2c2c33", "#0c0c10", 5, r=8, lift=0.3)]
    a += on([lit_rect(-232, -120, 464, 90, "#3a3a44", "#0c0c10", 5, r=8, lift=0.35)] +
            [ell(-150 + 100 * i - 14, 70, 28, 28, c, "#0c0c10", 2)
             for i, c in enumerate(["#d64541", "#f0c419", "#3fa34d", "#3b7dd8"])], 1)
    a += on([rect(-206, -30, 412, 60, "#0c0c10"),
             lit_poly([(-232, -40), (232, -40), (250, -270), (-250, -270)], "#34343c", "#0c0c10", 4, lift=0.3)], 2)
    a += on([rect(-206, -30, 412, 90, "#0c0c10"),
             lit_poly([(-232, -40), (232, -40), (210, -200), (-210, -200)], "#34343c", "#0c0c10", 4, lift=0.3)], 3)
    return a


sym("r5_blackbox", plain([brass_plate(0, 0, 220, 90, 4, 14)]) + [text(0, 24, 220, "OPEN", 36, "#4a3208", bold=True)])
sym("r5_brbox", plain(brbox_art()),
    [child("puzzlee4", "puzzlee4", -300, -255, frames=2),
     child("object6", "r5_object6", -60, -40, frames=3, buttonMode=True),
     child("blackbox", "r5_blackbox", -110, -120, frames=1, buttonMode=True)], frames=3, cls="r5_brbox")


def hollow_book_art():
    a = [lit_rect(-300, -200, 600, 400, "#7a2e2e", "#2a1010", 6, r=14, frames=1, lift=0.25),
         rect(-260, -160, 520, 320, "none", BRASS, 4, r=10, frames=1),
         text(-300, -40, 600, "Machines", 56, BRASS, bold=True, frames=1)]
    # the pages curve down into the spine, where they darken a little
    pages = [lit_rect(-320, -200, 640, 400, "#7a2e2e", "#2a1010", 6, r=14, lift=0.25),
             filled(rect(-300, -186, 290, 372, PAPER, "#b8ab8a", 2),
                    gradient([(0, PAPER), (0.8, PAPER), (1, "#d8ceb4")], start=(-300, 0), end=(-10, 0))),
             filled(rect(10, -186, 290, 372, PAPER, "#b8ab8a", 2),
                    gradient([(0, "#d8ceb4"), (0.2, PAPER), (1, PAPER)], start=(10, 0), end=(300, 0))),
             line([(0, -190), (0, 190)], "#8a7a5a", 3)]
    # the hollow in the right page, shaped for the battery, and the wire that runs to the machine's last gate
    sketch = [rect(-280, -160, 250, 170, "#4d5a63", INK, 3, r=8), rect(-266, -146, 160, 120, "#d9ccb0", INK, 2)]
    sketch += maze_picture(-262, -130, 0.27)
    sketch += [text(-100, -58, 60, "10", 20, INK, bold=True),
               text(-290, 24, 270, "the machine's last", 24, INK, bold=True),
               text(-290, 56, 270, "gate needs power", 24, INK, bold=True),
               line([(-30, -90), (24, -90), (24, 10), (50, 10)], INK, 3)]
    hollow = [rect(50, -60, 220, 140, "#2a1a10", "#5a3a1a", 4, r=10),
              rect(70, -36, 170, 90, "none", "#8a7a5a", 2, r=8), rect(240, -10, 12, 36, "none", "#8a7a5a", 2)]
    a += on(pages + sketch + hollow, [2, 3])
    # the machine's lamp in the drawing: dark until the battery is in
    a += [ell(-90, -100, 40, 40, "#5a1a1a", INK, 2, frames=2), ell(-90, -100, 40, 40, "#5cff7a", INK, 2, frames=3)]
    a += on(battery_art(70, -36, 170, 90), 3)
    return a


sym("r5_books_cover", [rect(0, 0, 600, 400, "#ffffff08", CREAM, 3, r=14), text(0, 364, 600, "open the book", 28, CREAM)])
sym("r5_books", plain(hollow_book_art()),
    [child("books", "r5_books_cover", -300, -200, frames=1, buttonMode=True),
     child("hitobj3", target("r5_tg_hitobj3", 240, 160), 40, -70, frames=2, buttonMode=True)], frames=3, cls="r5_books")

SHAPES = [2, 1, 3, 4, 4, 2, 4, 1, 1, 4, 3, 3]   # the black box's twelve dials, two rows of six
sym("r5_clpaper", [rect(0, 0, 300, 260, "#ffffff08", CREAM, 3, r=14), text(0, 200, 300, "unfold", 30, INK, bold=True)])
clue_art = on(paper_art(-150, -130, 300, 260), 1)
clue_art += on([rect(-380, -230, 760, 460, PAPER, "#8a7a5a", 3, r=6),
                line([(0, -226), (0, 226)], "#d9ccb0", 2), line([(-376, 0), (376, 0)], "#d9ccb0", 2),
                text(-380, -210, 760, "the black box", 34, INK, bold=True),
                rect(-318, -142, 636, 220, "#3b3128", r=8)], 2)
clue_kids = [child(None, "dial4_state%d" % st, -310 + 104 * (i % 6), -134 + 104 * (i // 6), frames=2) for i, st in enumerate(SHAPES)]
sym("r5_clue", plain(clue_art), clue_kids + [child("clpaper", "r5_clpaper", -150, -130, frames=1, buttonMode=True)],
    frames=2, cls="r5_clue")


# The common panel frame, narrowed on its left so that it stays clear of the
# options button in the top-left corner of the screen.
# (Flat, as the panels' contents: see plain().)
sym("r5_panel_frame", [rect(-400, -300, 850, 600, "#efe6d2", "#5a4630", 6, r=24),
                       rect(-380, -280, 810, 560, "none", "#b59c78", 2, r=16)])


def panel(m, contents):
    kids = [child(None, "r5_panel_frame")] + contents + [child("close%d" % m, "room_close_btn", 350, -290, buttonMode=True)]
    return sym("r5_panel%d" % m, None, kids)


panel(1, [child("brbox", "r5_brbox", 0, 20)])
panel(2, [child("books", "r5_books", 0, 30)])
panel(3, [child("clue", "r5_clue", 0, 20)])


# ---------------------------------------------------------------- scenes
def floor(horizon):
    """The boards from the skirting at the horizon to the screen's foot: rows
    that narrow as they go back into the room, their joints staggered and
    leaning towards the point the room runs back to, darker far off at the
    wall and lighter near."""
    h = 720 - horizon
    a = [filled(rect(0, horizon, W, h, FLOOR), gradient([(0, darker(FLOOR, 0.45)), (0.5, darker(FLOOR, 0.12)), (1, lighter(FLOOR, 0.1))],
                                                           start=(0, horizon), end=(0, 720)))]
    rows = [1.0, 1.16, 1.36, 1.6, 1.88, 2.2]
    n = max(2, min(len(rows), round(h / 36)))
    rows = rows[:n]
    scale = h / sum(rows)
    vx = W * 0.45
    y0 = horizon
    for i, r in enumerate(rows):
        rh = r * scale
        y1 = y0 + rh
        if i:
            a.append(line([(0, y0), (W, y0)], with_alpha(FLOOR_LINE, 0xd0), 2))
        step = 150 * rh / 40
        x = (i % 2) * step / 2 + 40
        while x < W:
            lean = (x - vx) * rh / (720 - horizon + 400)
            a.append(line([(x, y1), (x - lean, y0)], with_alpha(FLOOR_LINE, 0xb0), 2))
            x += step
        y0 = y1
    # the skirting, and the shadow along the foot of the wall
    a += board(0, horizon, W, 10, WOOD_DARK, grain=0, raised=False)
    a.append(filled(rect(0, horizon + 10, W, 30, "#000"), gradient([(0, "#00000070"), (1, "#00000000")], start=(0, horizon + 10), end=(0, horizon + 40))))
    return a


def wall(col, top, bottom, planks=False, glow=None, stripes=0):
    """A stretch of wall lit from the lamp's side: plaster with a faint stripe,
    or (planks) boards of wood side by side, and a pool of the lamp's warmth."""
    a = lit_wall(0, top, W, bottom - top, col, LIGHT, glow=False)
    if planks:
        for x in range(96, W, 96):
            a += [line([(x, top), (x, bottom)], with_alpha(darker(col, 0.45), 0xc0), 3),
                  line([(x + 3, top), (x + 3, bottom)], with_alpha(lighter(col, 0.3), 0x50), 1.5)]
        for i, x in enumerate(range(0, W, 96)):
            a.append(line([(x + 30 + 20 * (i % 3), top), (x + 26 + 24 * (i % 2), (top + bottom) / 2), (x + 34 + 10 * (i % 3), bottom)],
                          with_alpha(darker(col, 0.3), 0x60), 1.5))
    elif stripes:
        for x in range(0, W, stripes):
            a.append(rect(x, top, stripes * 0.45, bottom - top, "#ffffff0a"))
    if glow:
        a.append(light_pool(W * glow[0], top + (bottom - top) * glow[1], W * 0.3, (bottom - top) * 0.42, LIGHT.warm, 0x40))
    return a


def edges(reach=90, strength=0x60):
    """The scene's edges darkened, like a vignette: four soft strips, darkest
    at the rim, overlapping in the corners. (A radial vignette over the whole
    scene costs a full screen of blending each time the scene is drawn afresh;
    the strips cover a third of it.)"""
    dark, clear = with_alpha("#000000", strength), "#00000000"
    strip = lambda x, y, w, h, a, b: filled(rect(x, y, w, h, "#000"), gradient([(0, dark), (1, clear)], start=a, end=b))
    return [strip(0, 0, reach, 720, (0, 0), (reach, 0)), strip(W - reach, 0, reach, 720, (W, 0), (W - reach, 0)),
            strip(0, 0, W, reach * 0.7, (0, 0), (0, reach * 0.7)), strip(0, 720 - reach * 0.7, W, reach * 0.7, (0, 720), (0, 720 - reach * 0.7))]


def wainscot(top, bottom):
    """Panelled wood below the dado rail: each panel lit along its upper and left edges."""
    a = [lit_rect(0, top, W, bottom - top, WAINSCOT, lift=0.12, drop=0.25)]
    a += [line([(0, top + (bottom - top) * f), (W, top + (bottom - top) * f + 3)], "#2a1a1050", 1.5) for f in (0.3, 0.72)]
    for x in range(14, W - 60, 144):
        pw = min(122, W - 14 - x)
        a += [rect(x, top + 16, pw, bottom - top - 30, "none", "#00000040", 2, r=3),
              line([(x + 2, bottom - 16), (x + 2, top + 18), (x + pw - 2, top + 18)], "#d8b08a50", 2)]
    # the rail over it, and its shadow on the panels
    a += board(0, top - 6, W, 8, WOOD_DARK, grain=0, raised=False)
    a.append(filled(rect(0, top + 2, W, 12, "#000"), gradient([(0, "#00000060"), (1, "#00000000")], start=(0, top + 2), end=(0, top + 14))))
    return a


def wall_and_floor(horizon=500):
    return wall(WALL, 0, horizon - 100, glow=None) + wainscot(horizon - 100, horizon) + floor(horizon)


def closeup(col=WALL, horizon=None, planks=False):
    """A close view's backdrop: the wall lit from the lamp's side, the floor
    below the horizon (if any) and the edges darkened like a vignette."""
    a = wall(col, 0, horizon or 720, planks=planks)
    if horizon:
        a += floor(horizon)
    return a + edges()


def armchair(x, y, k):
    """The armchair: its cloth lit on the lamp's side, the back buttoned, a soft shadow on the floor under it."""
    back, arm, seat = "#5a6e3a", "#4a5e2e", "#6a8048"
    def part(px, py, pw, ph, col, r, shade=None):
        return lit_rect(px, py, pw, ph, col, "#26301a", 4, r=r, lift=0.25, drop=0.35, shade=shade)
    # it stands out from the wall, so it casts no shadow there: its shadow
    # lies on the floor round its feet, pushed away from the lamp
    art = [floor_shadow(136, 260, 176, 18, 0x90), floor_shadow(130, 258, 150, 6, 0xb0),
           rect(0, 220, 20, 40, WOOD_DARK), rect(240, 220, 20, 40, WOOD_DARK), part(0, 0, 260, 200, back, 30)]
    art += [ell(bx - 6, by - 5, 12, 10, "#26301a80") for bx, by in ((70, 50), (130, 50), (190, 50), (100, 90), (160, 90))]
    art += [part(-30, 80, 60, 150, arm, 20), part(230, 80, 60, 150, arm, 20), part(20, 130, 220, 90, seat, 16),
            line([(40, 140), (220, 140)], "#ffffff30", 3)]
    return moved(flat(art), x, y, k)


LABELS = {"bg1": 1, "s1": 2, "s2": 3, "s3": 4, "s4": 5, "s5": 6, "s6": 7, "s43": 8, "s7": 9, "s11": 10,
          "s13": 11, "s14": 12, "s15": 13, "s16": 14, "s17": 15, "s18": 16, "s19": 17}
scene_art, scene_children = [], []


def scene(label, art, *kids):
    f = LABELS[label]
    scene_art.append(child(None, sym("r5_bg_%s" % label, art), 0, 0, frames=f))
    scene_children.extend(dict(k, frames=f) for k in kids)


def hs(name, label, x, y, w, h, badge_at="top"):
    return child(name, hotspot("r5_hs_%s_%s" % (label, name), w, h, badge_at), x, y, buttonMode=True)


def tg(name, label, x, y, w, h):
    return child(name, target("r5_tg_%s_%s" % (label, name), w, h), x, y, buttonMode=True)


def lock_plate(x, y, w, h):
    return [brass_plate(x, y, w, h, 5, 20, shade=10), rect(x + 14, y + 14, w - 28, h - 28, "none", "#ffffff50", 2, r=14)]


def wall_lamp(x, y):
    """The lamp that lights the room: a small shade on a slim bracket, part of
    the wall rather than a thing to handle (nothing about it can be pressed),
    so it is drawn small, in the wall's own dull tones with no hard outline,
    and only its glow, spread over the wall round it, stands out."""
    bracket = with_alpha(darker(WALL, 0.45), 0xd0)
    return [light_pool(x, y + 30, 260, 220, LIGHT.warm, 0x90),
            filled(ell(x - 46, y - 40, 92, 92, "#000"),
                   gradient([(0, "#fff6d890"), (0.5, "#ffe9b848"), (1, "#ffe9b800")], centre=(x, y + 6), radius=46)),
            rect(x - 5, y + 30, 10, 26, bracket, r=3),
            line([(x, y + 34), (x, y + 10)], bracket, 3),
            shadowed(filled(poly([(x - 14, y - 12), (x + 14, y - 12), (x + 22, y + 12), (x - 22, y + 12)], "#e6d2a4", "#b79c6a80", 1),
                            gradient([(0, "#f2e2bc"), (0.5, "#e2cc98"), (1, "#c4a676")], start=(x - 22, y), end=(x + 22, y))),
                     LIGHT.shadow(3, color="#00000038")),
            filled(ell(x - 20, y + 7, 40, 9, "#fff8e0"), gradient([(0, "#fffbeecc"), (1, "#ffe9b800")], centre=(x, y + 11), radius=(20, 5)))]


bg1 = wall_and_floor() + [
    filled(rect(0, 0, W, 24, "#7f948a"), gradient([(0, "#8fa59a"), (1, "#6f8379")], start=(0, 0), end=(0, 24))),
    filled(rect(0, 24, W, 14, "#000"), gradient([(0, "#00000050"), (1, "#00000000")], start=(0, 24), end=(0, 38)))] + \
    wall_lamp(*LAMP_AT) + board(510, 316, 220, 14, WOOD, WOOD_DARK, 2, grain=1) + [   # the bell stand's shelf
    lit_poly([(530, 330), (550, 330), (530, 356), ], WOOD_DARK, shade=4), lit_poly([(690, 330), (710, 330), (710, 356)], WOOD_DARK, shade=4),
    # what stands on the floor throws a soft shadow away from the lamp
    floor_shadow(262, 672, 130, 22), floor_shadow(290, 524, 160, 18),
    floor_shadow(645, 500, 105, 8, 0x60), floor_shadow(1060, 490, 100, 8, 0x60)] + armchair(640, 540, 0.55) + [
    ] + edges()
scene("bg1", bg1,
      prop("frameswap", S.far("r5_frameswap_view", 0.55, "r5", FAR_KIN), 130, 104, 0.55),
      prop("ballcupboard", "r5_ballcupboard_view", 345, 84, 0.5),
      prop("dingbell", S.far("r5_dingbell_view", 0.42, "r5", FAR_KIN), 526, 150, 0.42),
      prop("keycupboard", "r5_keycupboard_view", 772, 330, 0.42),
      prop("scrowcup", S.far("r5_scrowcup_view", 0.42, "r5", FAR_KIN), 800, 178, 0.42),
      prop("gearfix", S.far("r5_gearfix_view", 0.22, "r5", FAR_KIN), 545, 370, 0.22),
      prop("table", "r5_table_view", 140, 380, 0.45),
      prop("boxx", "r5_boxx_view", 170, 530, 0.42),
      child("object7", "r5_object7", 700, 560, scale=0.4),
      prop("escapeway", "r5_door", 970, 200, 0.45),
      hs("hit1", "bg1", 120, 94, 186, 220),
      hs("hit2", "bg1", 320, 70, 192, 200),
      hs("hit3", "bg1", 518, 140, 200, 176),
      hs("hit4", "bg1", 790, 170, 146, 162),
      hs("hit9", "bg1", 760, 336, 186, 140),
      hs("hit8", "bg1", 538, 362, 212, 132),
      hs("hit5", "bg1", 130, 366, 292, 156),
      hs("hit6", "bg1", 160, 536, 200, 140),
      hs("hit7", "bg1", 616, 530, 196, 160),
      hs("hit10", "bg1", 962, 192, 186, 300))

postcard = cast(800, 180, 250, 300, 5, r=6) + [rect(800, 180, 250, 300, PAPER, "#8a7a5a", 3, r=6), knob(915, 170, 20, "#c0392b", "#5e1811"),
            text(800, 406, 250, "put the picture", 24, INK, bold=True), text(800, 436, 250, "together", 24, INK, bold=True)]
scene("s1", closeup() + postcard,
      prop("frameswap", "r5_frameswap", 260, 80, 1.5),
      child(None, "puzzledswap_picture", 845, 200, scale=0.8))
scene("s2", closeup(),
      prop("ballcupboard", "r5_ballcupboard", 330, 60, 1.7),
      hs("hita", "s2", 330 + 90 * 1.7, 60 + 115 * 1.7, 120 * 1.7, 110 * 1.7))
scene("s3", closeup(WOOD, planks=True) + lock_plate(130, 220, 890, 260) +
      [text(130, 240, 890, "five digits; the picture knows them", 26, "#3a2808", bold=True)],
      child("puzzlee1", "puzzlee1", 175, 290, scale=1.6))
scene("s4", closeup() + board(150, 523, 850, 30, WOOD, WOOD_DARK, 3, grain=2),
      prop("dingbell", "r5_dingbell_view", 340, 90, 1.1),
      hs("hita5", "s4", 330, 80, 500, 470))
scene("s5", closeup() + board(100, 660, 950, 30, WOOD, WOOD_DARK, 3, grain=2),
      prop("dingbell", "r5_dingbell", 245, 70, 1.45),
      *[tg("hitobj%d" % (k + 4), "s5", 245 + (x - 50) * 1.45, 70 + (BELL_Y - 10) * 1.45, 100 * 1.45, 120 * 1.45)
        for k, x in BELL_X.items()])
scene("s6", closeup(WALL_DARK),
      prop("keycupboard", "r5_keycupboard_view", 320, 540, 1.3),
      prop("scrowcup", "r5_scrowcup", 380, 60, 1.3),
      hs("hita1", "s6", 380 + 60 * 1.3, 60 + 140 * 1.3, 180 * 1.3, 130 * 1.3))
scene("s43", closeup("#3467a8") + lock_plate(240, 200, 680, 300) +
      [text(240, 224, 680, "\u266a in the order the bells ring \u266a", 28, "#3a2808", bold=True)],
      child("puzzlee2", "puzzlee2", 280, 300, scale=1.5))
scene("s7", closeup(horizon=560),
      prop("table", "r5_table", 140, 200, 1.4),
      tg("hitobj1", "s7", 140 + 545 * 1.4, 200 + 107 * 1.4, 100, 110))
scene("s11", closeup(horizon=520),
      prop("boxx", "r5_boxx", 245, 130, 1.5),
      tg("hitobj2", "s11", 245 + 180 * 1.5, 130 + 100 * 1.5, 120, 130))
scene("s13", closeup(horizon=520) + armchair(300, 200, 1.6),
      child("object7", "r5_object7", 470, 330, buttonMode=True, scale=1.1))
scene("s14", closeup(WALL_DARK, horizon=600),
      prop("keycupboard", "r5_keycupboard_view", 772, 392, 0.8),
      prop("gearfix", "r5_gearfix_view", 90, 120, 0.7),
      prop("scrowcup", "r5_scrowcup_view", 800, 100, 0.8),
      hs("hitap", "s14", 90, 120, 630, 406))
scene("s15", closeup("#3a4a52"),
      prop("gearfix", "r5_gearfix", 60, 36, 1.1),
      tg("hitobj9", "s15", 60 + GEAR_X * 1.1 - 50, 36 + 534 * 1.1 - 50, 100, 100))
scene("s16", closeup(WALL_DARK, horizon=640),
      prop("scrowcup", "r5_scrowcup_view", 430, -257, 1.3),  # standing on the cabinet
      prop("keycupboard", "r5_keycupboard", 280, 200, 1.5),
      hs("hita2", "s16", 280 + 110 * 1.5, 200 + 90 * 1.5, 180 * 1.5, 110 * 1.5))
scene("s17", closeup(WOOD, planks=True) + lock_plate(240, 200, 680, 300) +
      [text(240, 224, 680, "the machine shows the code", 28, "#3a2808", bold=True)],
      child("puzzlee3", "puzzlee3", 280, 300, scale=1.5))
scene("s18", closeup("#3a2414", planks=True),
      prop("escapeway", "r5_lock", 375, 150),
      tg("hitobj4", "s18", 375 + 130, 150 + 90, 140, 220))
scene("s19", closeup("#3a2414", planks=True, horizon=680),
      prop("escapeway", "r5_door", 375, 40, 1.0),
      hs("hita3", "s19", 375 + 270, 40 + 330, 110, 130))

# ---------------------------------------------------------------- the room
PANEL_OUT = (529.3, -568.5)
room_children = scene_art + scene_children + room_controls("r5", 17, 3, PANEL_OUT)
sym("level5", None, room_children, frames=17, cls="level5", labels=LABELS)

# Every place and size to two decimals: the bells' turned outlines would
# otherwise carry sixteen digits each through their twenty-two frames.
write(OUT, "Room 5: the bell room. Made by tools/room5_art.py; edit that and run it again.", rounded(S))
