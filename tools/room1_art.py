#!/usr/bin/env python3
"""Draws room 1 (the flat with the golden eggs) and writes assets/room1.json.

This script is the source of the room's art: edit it and run it again
(python3 tools/room1_art.py). Everything is drawn from plain shapes.
Internal symbol names start with r1_; instance names are the ones the
room's code drives.

The room is three walls side by side (hub pages pg1 .. pg3); every piece of
furniture on them leads to a close-up scene. Where a puzzle's answer is drawn:
  - the table's three shape dials: under the gum on the plaque by the window (s20), whose
    ink corners peek out at the blobs' rims and whose caption says something is printed there;
  - the clock's hands: the sketch pinned under the clock (s5);
  - the bookcase's four sun / moon / star dials: inside the book (item 7's panel);
  - the desk drawer's four number dials: the note in the heart of the parcel (item 12's panel);
  - the safe's keypad: the television, once it is on (s17).
"""
import math
import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from artkit import (Light, Symbols, badge, child, darker, deep_floor, ell, filled, gradient, inventory_children, light_pool,  # noqa: E402
                    box_of, lighter, line, lit_wall, on, poly, prop, rect, rnd, shadowed, target_art, text, with_alpha, wood, write)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "room1.json")

S = Symbols()
sym = S.sym


def shifted(art, dx, dy, s=1.0, frames=None):
    """A copy of a list of shapes scaled by s about (0, 0), then moved by (dx, dy)."""
    out = []
    for a in art:
        b = dict(a)
        if "points" in b:
            b["points"] = [[p[0] * s + dx, p[1] * s + dy] for p in b["points"]]
        else:
            b["x"] = b.get("x", 0) * s + dx
            b["y"] = b.get("y", 0) * s + dy
            for k in ("w", "h", "radius"):
                if k in b:
                    b[k] = b[k] * s
            if "size" in b:
                b["size"] = max(8, round(b["size"] * s))
        if "strokeWidth" in b:
            b["strokeWidth"] = max(1, round(b["strokeWidth"] * s, 1))
        if "gradient" in b:
            g = dict(b["gradient"])
            for k in ("from", "to", "centre"):
                if k in g:
                    g[k] = [rnd(g[k][0] * s + dx), rnd(g[k][1] * s + dy)]
            if "radius" in g:
                g["radius"] = [rnd(v * s) for v in g["radius"]] if isinstance(g["radius"], list) else rnd(g["radius"] * s)
            b["gradient"] = g
        if "shadow" in b:
            b["shadow"] = {k: (rnd(v * s) if k != "color" else v) for k, v in b["shadow"].items()}
        if frames is not None:
            b["frames"] = frames
        out.append(b)
    return out


# ---------------------------------------------------------------- palette
WALL = "#cfd8c4"
WALL2 = "#d9cdb4"
WALL3 = "#c6cfdc"
SKIRT = "#7d8a70"
FLOOR = "#8a6442"
FLOOR_LINE = "#6b4b30"
WOOD = "#7a4b2a"
WOOD_LIGHT = "#a06a3e"
WOOD_DARK = "#4a2c18"
METAL = "#a2abb3"
METAL_DARK = "#59626a"
BRASS = "#d8ab3c"
BRASS_DARK = "#8f6b1c"
PAPER = "#f4eedc"
INK = "#2e2418"
GOLD = "#f2c230"
GOLD_DARK = "#9a6f0a"
RED = "#c8423a"
BLUE = "#3b6fc4"
GREEN = "#3f9a52"
PINK = "#f08cb8"
W = 1150  # the scene area; the inventory band lies to the right


# ---------------------------------------------------------------- light
# The flat is lit from high up on the left, where the bedroom's and the study's
# windows are: one light for every page and close-up, so that every piece of
# furniture is bright on its upper left, dark on its lower right, and casts its
# shadow down and to the right.
LIGHT = Light(1, 0.8, warm="#fff0c8", depth=6)


def solid(c):
    """Whether a fill colour is opaque (the lit pieces leave see-through fills, the press areas, alone)."""
    return isinstance(c, str) and c.startswith("#") and (len(c) in (4, 7) or c[7:] == "ff")


def whole(g):
    """A gradient with its ends in whole units (a fraction of a unit changes nothing seen, and the file is smaller)."""
    g = dict(g)
    for k in ("from", "to", "centre"):
        if k in g:
            g[k] = [round(v) for v in g[k]]
    if "radius" in g:
        g["radius"] = [max(1, round(v)) for v in g["radius"]] if isinstance(g["radius"], list) else max(1, round(g["radius"]))
    return g


def drop(s, depth):
    """The shadow a thing's body casts on the wall behind it, away from the
    light. Of a box only the bands that show beside it and under it are drawn,
    each fading from the box's edge to nothing (a flat band of the same width
    reads as a pale sliver with hard edges; a copy of the whole outline would
    be filled under the body for nothing, and a blurred shadow is baked into a
    texture of its own, which for big furniture costs memory and time); other
    outlines cast one flat copy."""
    dx, dy = LIGHT.dx * depth, LIGHT.dy * depth
    fr = {"frames": s["frames"]} if "frames" in s else {}
    if s["type"] in ("rect", "roundrect"):
        x, y, w, h = s["x"], s["y"], s["w"], s["h"]
        ex, ey = 2 * dx, 2 * dy        # twice the offset: the fade needs room to be soft
        dark, clear = "#00000048", "#00000000"
        # A rounded box's corners curve away from the bands: they start past the curve, and the far
        # corner, where the two meet, fades out round from the middle of the box's curved corner.
        r = s.get("radius", 0)
        c = r * 0.29
        side = rect(rnd(x + w - 1), rnd(y + ey + r * 0.5), rnd(ex + 1), rnd(h - ey - r * 0.5 - c), "#000")
        under = rect(rnd(x + ex + r * 0.5), rnd(y + h - 1), rnd(w - ex - r * 0.5 - c), rnd(ey + 1), "#000")
        corner = rect(rnd(x + w - c - 1), rnd(y + h - c - 1), rnd(ex + c + 1), rnd(ey + c + 1), "#000")
        return [dict(filled(side, gradient([(0, dark), (1, clear)], (rnd(x + w), 0), (rnd(x + w + ex), 0))), **fr),
                dict(filled(under, gradient([(0, dark), (1, clear)], (0, rnd(y + h)), (0, rnd(y + h + ey)))), **fr),
                dict(filled(corner, gradient([(0, dark), (1, clear)], centre=(rnd(x + w - c), rnd(y + h - c)),
                                             radius=(rnd(ex + c), rnd(ey + c)))), **fr)]
    c = {f: v for f, v in s.items() if f not in ("stroke", "strokeWidth", "gradient", "shadow")}
    c["fill"] = "#00000030"
    if "points" in c:
        c["points"] = [[rnd(px + dx), rnd(py + dy)] for px, py in c["points"]]
    else:
        c["x"], c["y"] = rnd(c["x"] + dx), rnd(c["y"] + dy)
    return [c]


def lit(art, k=0.2, cast=None, least=0, skip=(), cast_least=15000, bright=True, soft=False):
    """The shapes with the room's light on them: each opaque fill of a box, an
    ellipse or a polygon at least `least` in area becomes a gradient, lighter on
    the side facing the light and darker on the far one (straight across: a
    straight gradient costs a frame no more than a flat fill). With cast (a
    depth), the first shape at least cast_least in area (the thing's body) also
    casts a shadow (drop's; soft, the kit's blurred one, for small things).
    Shapes whose fill is in skip keep it flat; not bright,
    the lit side keeps the shape's own colour (light words written over it read
    as well as ever)."""
    out, casting = [], bool(cast)
    for a in art:
        col = a.get("fill")
        if a.get("type") not in ("rect", "roundrect", "ellipse", "polygon") or not solid(col) or col in skip:
            out.append(a)
            continue
        x, y, w, h = box_of(a)
        if w * h < least:
            out.append(a)
            continue
        g = gradient([(0, lighter(col, k) if bright else col), (1, darker(col, k * 1.2))], *LIGHT.across(x, y, w, h))
        b = filled(a, whole(g))
        if casting and w * h >= cast_least:
            if soft:
                b = shadowed(b, LIGHT.shadow(depth=cast))
            else:
                out += drop(a, cast)
            casting = False  # the thing's body casts the shadow; its parts lie on it
        out.append(b)
    return out


def lit_by(k=0.2, cast=None, least=2500, skip=(), cast_least=15000, bright=True, soft=False):
    """A drawing function whose shapes come out lit (see lit): those of some
    size only, small parts keep their flat fill (they read the same, and the
    file stays small); so does paper, on which the room's clues are printed,
    unless told otherwise."""
    def wrap(draw):
        def drawn(*a, **kw):
            return lit(draw(*a, **kw), k, cast, least, skip or (PAPER,), cast_least, bright, soft)
        return drawn
    return wrap


def grain(x, y, w, h, col, n=2, seed=0):
    """Only the grain and the lit edge of a wooden surface, to lay over a box already drawn."""
    return wood(x, y, w, h, col, LIGHT, grain=n, raised=False, seed=seed)[1:]


def floor_shadow(x, y, w, h=24, strength=0x70):
    """The soft dark patch a piece of furniture leaves on the floor, a little to
    the far side of the light: a faint wide ellipse and a darker one inside it
    (two flat fills draw far cheaper than a round gradient)."""
    x += LIGHT.dx * h * 0.6
    return [ell(rnd(x), y, w, h, with_alpha("#000000", strength // 3)),
            ell(rnd(x + w * 0.08), rnd(y + h * 0.2), rnd(w * 0.84), rnd(h * 0.6), with_alpha("#000000", strength // 2))]


# ---------------------------------------------------------------- common pieces


def hotspot(name, w, h):
    """A hotspot: a soft frame over what it leads to, with a magnifier badge."""
    return sym(name, [rect(0, 0, w, h, "#ffffff10", "#fff6d8b0", 3, r=12)] + badge(w - 44, 6))


def target(name, w, h):
    """A use target: a ring that says 'something fits here'."""
    return sym(name, target_art(w, h, fill="#ffffff12"))


@lit_by(k=0.22)
def egg_art(x, y, s=1.0):
    return [ell(x, y, 40 * s, 52 * s, GOLD, GOLD_DARK, 3 * s), ell(x + 9 * s, y + 9 * s, 10 * s, 14 * s, "#fff3b0")]


@lit_by(k=0.25)
def knife_art(x, y, s=1.0):
    """A flat scraper knife lying to the right."""
    return [rect(x, y, 46 * s, 18 * s, "#2f5d8a", "#17304a", 2 * s, r=6 * s),
            poly([(x + 46 * s, y + 1 * s), (x + 110 * s, y + 3 * s), (x + 118 * s, y + 9 * s), (x + 110 * s, y + 16 * s),
                  (x + 46 * s, y + 17 * s)], "#d8dde2", METAL_DARK, 2 * s)]


@lit_by()
def jewel_box_art(x, y, s=1.0, opened=False):
    """Item 2: a small blue box held shut by a screw in its hasp."""
    a = [rect(x, y + 30 * s, 100 * s, 60 * s, "#2c5aa0", "#14305a", 3 * s, r=6 * s)]
    if opened:
        a += [poly([(x, y + 30 * s), (x + 100 * s, y + 30 * s), (x + 90 * s, y - 10 * s), (x + 10 * s, y - 10 * s)],
                   "#3f72c0", "#14305a", 3 * s), rect(x + 8 * s, y + 32 * s, 84 * s, 12 * s, "#0d1e38")]
    else:
        a += [rect(x - 4 * s, y + 16 * s, 108 * s, 22 * s, "#3f72c0", "#14305a", 3 * s, r=6 * s),
              rect(x + 42 * s, y + 28 * s, 16 * s, 22 * s, BRASS, BRASS_DARK, 2 * s),
              ell(x + 45 * s, y + 34 * s, 10 * s, 10 * s, METAL, METAL_DARK, 1.5 * s),
              line([(x + 46 * s, y + 39 * s), (x + 54 * s, y + 39 * s)], METAL_DARK, 2 * s)]
    return a


@lit_by()
def slotbox_art(x, y, s=1.0):
    """Item 3: the wooden box with four shaped hollows on its lid."""
    a = [rect(x, y, 100 * s, 70 * s, WOOD_LIGHT, WOOD_DARK, 3 * s, r=6 * s)]
    for i in range(4):
        a += shifted(token_art(i + 1, hollow=True), x + (10 + 22 * i) * s, y + 24 * s, 0.2 * s)  # all four inside the lid
    return a


@lit_by(k=0.15)
def token_art(i, hollow=False):
    """The four tokens of the box, 100 x 100: 1 red circle, 2 green triangle, 3 blue square, 4 gold star."""
    fill = "#00000080" if hollow else [RED, GREEN, BLUE, GOLD][i - 1]
    dark = "#00000000" if hollow else "#2a1a10"
    if i == 1:
        return [ell(10, 10, 80, 80, fill, dark, 4)]
    if i == 2:
        return [poly([(50, 6), (94, 90), (6, 90)], fill, dark, 4)]
    if i == 3:
        return [rect(12, 12, 76, 76, fill, dark, 4)]
    pts = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        r = 46 if k % 2 == 0 else 20
        pts.append((50 + r * math.cos(a), 52 + r * math.sin(a)))
    return [poly(pts, fill, dark, 4)]


@lit_by(k=0.25)
def clockkey_art(x, y, s=1.0):
    """Item 4: the clock's winding key, a butterfly bow on a short shaft."""
    return [poly([(x, y), (x + 30 * s, y + 20 * s), (x, y + 40 * s)], BRASS, BRASS_DARK, 2 * s),
            poly([(x + 60 * s, y), (x + 30 * s, y + 20 * s), (x + 60 * s, y + 40 * s)], BRASS, BRASS_DARK, 2 * s),
            rect(x + 26 * s, y + 16 * s, 8 * s, 50 * s, BRASS, BRASS_DARK, 2 * s),
            rect(x + 22 * s, y + 62 * s, 16 * s, 12 * s, BRASS_DARK)]


@lit_by()
def book_art(x, y, s=1.0):
    return [rect(x, y, 80 * s, 100 * s, "#7a2040", "#3a0c1c", 3 * s, r=4 * s),
            rect(x + 80 * s, y + 4 * s, 8 * s, 92 * s, PAPER, "#8a7a60", 1 * s),
            rect(x + 14 * s, y + 20 * s, 52 * s, 14 * s, GOLD)]


@lit_by()
def shovel_art(x, y, s=1.0):
    """Item 8: a small garden trowel."""
    return [rect(x, y + 12 * s, 50 * s, 14 * s, WOOD_LIGHT, WOOD_DARK, 2 * s, r=6 * s),
            rect(x + 50 * s, y + 15 * s, 14 * s, 8 * s, METAL_DARK),
            poly([(x + 64 * s, y + 4 * s), (x + 100 * s, y + 8 * s), (x + 112 * s, y + 19 * s), (x + 100 * s, y + 30 * s),
                  (x + 64 * s, y + 34 * s)], METAL, METAL_DARK, 2 * s)]


@lit_by(k=0.15)
def seeds_art(x, y, s=1.0):
    """Item 9: a bag of bird seed."""
    return [poly([(x + 10 * s, y), (x + 70 * s, y), (x + 80 * s, y + 90 * s), (x, y + 90 * s)], "#d9c28a", "#7a6430", 3 * s),
            rect(x + 8 * s, y - 6 * s, 64 * s, 14 * s, "#b89a58", "#7a6430", 2 * s)] + \
        [ell(x + (18 + 14 * (k % 4)) * s, y + (40 + 14 * (k // 4)) * s, 8 * s, 8 * s, "#6a4a1a") for k in range(8)]


def token_small(i, x, y, s):
    return shifted(token_art(i), x, y, s)


@lit_by(k=0.15)
def parcel_art(x, y, s=1.0, stage=0):
    """Item 12: a tall parcel in brown paper and string; stage 0..3 as its wrapping comes off."""
    if stage == 0:
        return [rect(x, y, 70 * s, 100 * s, "#b08a58", "#6a4e2a", 3 * s),
                line([(x + 35 * s, y), (x + 35 * s, y + 100 * s)], "#e8dcc0", 4 * s),
                line([(x, y + 50 * s), (x + 70 * s, y + 50 * s)], "#e8dcc0", 4 * s)]
    if stage == 1:
        return [rect(x, y, 70 * s, 100 * s, "#e9d7a8", "#8a7240", 3 * s),
                line([(x + 10 * s, y + 20 * s), (x + 60 * s, y + 80 * s)], "#c9b27a", 2 * s)]
    if stage == 2:
        return [rect(x + 5 * s, y + 20 * s, 60 * s, 80 * s, "#8a3a6a", "#4a1438", 3 * s),
                rect(x, y + 10 * s, 70 * s, 22 * s, "#a44c80", "#4a1438", 3 * s)]
    # Opened: the note lies on the box, drawn as the note itself in small (its four digit tiles in a row).
    a = [rect(x + 5 * s, y + 20 * s, 60 * s, 80 * s, "#8a3a6a", "#4a1438", 3 * s),
         rect(x - 13 * s, y + 30 * s, 96 * s, 50 * s, PAPER, "#8a7a60", 2 * s)]
    for i, d in enumerate([4, 2, 4, 5]):
        a.append(rect(rnd(x - 11.5 * s + 23 * i * s), rnd(y + 33 * s), rnd(22 * s), rnd(22 * s), "#f4eedc", "#c8b88a", 1, r=3))
        a.append(text(rnd(x - 10.5 * s + 23 * i * s), rnd(y + 33.5 * s), rnd(21 * s), str(d), 18, INK, bold=True))
    return a + [rect(x - 3 * s, y + 63 * s, 76 * s, 6 * s, "#3a3a3a50", r=3 * s)]  # the line under the tiles


@lit_by(k=0.25)
def batteries_art(x, y, s=1.0):
    return [rect(x, y, 30 * s, 80 * s, "#2a2a2a", "#000000", 2 * s, r=4 * s), rect(x, y, 30 * s, 24 * s, "#d8a020"),
            rect(x + 10 * s, y - 6 * s, 10 * s, 6 * s, METAL),
            rect(x + 40 * s, y, 30 * s, 80 * s, "#2a2a2a", "#000000", 2 * s, r=4 * s), rect(x + 40 * s, y, 30 * s, 24 * s, "#d8a020"),
            rect(x + 50 * s, y - 6 * s, 10 * s, 6 * s, METAL)]


@lit_by()
def remote_art(x, y, s=1.0, back=False, cover=True, cells=False, lit=False):
    """The television's remote, 60 x 150 at scale 1: its face, or its back with the battery bay."""
    a = [rect(x, y, 60 * s, 150 * s, "#3a3a44", "#15151a", 3 * s, r=12 * s)]
    if not back:
        a += [ell(x + 20 * s, y + 12 * s, 20 * s, 20 * s, RED if lit else "#7a2a2a", "#15151a", 2 * s)]
        for k in range(9):
            a.append(rect(x + (10 + 15 * (k % 3)) * s, y + (50 + 18 * (k // 3)) * s, 10 * s, 10 * s, "#9aa0b0"))
        if lit:
            a.append(ell(x + 14 * s, y + 6 * s, 32 * s, 32 * s, "#ff606040"))
    else:
        a.append(rect(x + 8 * s, y + 40 * s, 44 * s, 96 * s, "#101014", "#15151a", 2 * s, r=4 * s))
        if cells:
            a += [rect(x + 12 * s, y + 46 * s, 16 * s, 84 * s, "#2a2a2a"), rect(x + 12 * s, y + 46 * s, 16 * s, 22 * s, "#d8a020"),
                  rect(x + 32 * s, y + 46 * s, 16 * s, 84 * s, "#2a2a2a"), rect(x + 32 * s, y + 46 * s, 16 * s, 22 * s, "#d8a020")]
        if cover:
            a.append(rect(x + 6 * s, y + 38 * s, 48 * s, 100 * s, "#4a4a56", "#15151a", 2 * s, r=4 * s))
            a.append(line([(x + 20 * s, y + 120 * s), (x + 40 * s, y + 120 * s)], "#15151a", 2 * s))
    return a


@lit_by(k=0.3)
def doorkey_art(x, y, s=1.0):
    return [ell(x, y, 40 * s, 40 * s, GOLD, GOLD_DARK, 3 * s), ell(x + 12 * s, y + 12 * s, 16 * s, 16 * s, "#00000000", GOLD_DARK, 3 * s),
            rect(x + 38 * s, y + 15 * s, 56 * s, 10 * s, GOLD, GOLD_DARK, 2 * s),
            rect(x + 78 * s, y + 24 * s, 8 * s, 14 * s, GOLD, GOLD_DARK, 2 * s), rect(x + 62 * s, y + 24 * s, 8 * s, 10 * s, GOLD, GOLD_DARK, 2 * s)]


@lit_by(k=0.3)
def smallkey_art(x, y, s=1.0):
    """Item 16: the chest's little silver key."""
    return [ell(x, y, 34 * s, 34 * s, "#d0d6dc", METAL_DARK, 3 * s), ell(x + 11 * s, y + 11 * s, 12 * s, 12 * s, "#00000000", METAL_DARK, 3 * s),
            rect(x + 32 * s, y + 13 * s, 50 * s, 8 * s, "#d0d6dc", METAL_DARK, 2 * s),
            rect(x + 70 * s, y + 20 * s, 7 * s, 12 * s, "#d0d6dc", METAL_DARK, 2 * s)]


# ---------------------------------------------------------------- inventory icons (105 x 105)
ICON_BG = [rect(4, 4, 97, 97, "#00000000")]


def icon(k):
    """(frames, art, children) of item k's icon."""
    if k == 1:
        # The eggs share one slot: frame n shows the n eggs held.
        a = on(egg_art(34, 24, 1.1), 1)
        a += on(egg_art(14, 30, 0.95) + egg_art(53, 30, 0.95), 2)
        a += on(egg_art(34, 14, 0.85) + egg_art(14, 50, 0.85) + egg_art(56, 50, 0.85), 3)
        return 3, a, []
    if k == 2:
        a = on(jewel_box_art(6, 12, 0.92), [1, 3]) + on(jewel_box_art(6, 20, 0.92, opened=True), 4)
        return 4, a, []
    if k == 3:
        a = on(slotbox_art(4, 20, 0.97), 1) + on([rect(4, 20, 97, 68, GOLD, GOLD_DARK, 3, r=6)] +
                                                 [text(4, 42, 97, "FULL", 18, INK, bold=True)], 2)
        kids = [child("f%d" % i, sym("r1_obj3_f%d" % i, token_art(i)), 4 + (10 + 22 * (i - 1)) * 0.97, 20 + 24 * 0.97,
                      scale=0.2 * 0.97, alpha=0, frames=1) for i in range(1, 5)]
        return 2, a, kids
    if k == 4:
        return 1, clockkey_art(22, 14, 1.0), []
    if k == 5:
        return 1, token_small(1, 12, 12, 0.8), []
    if k == 6:
        return 1, knife_art(8, 44, 0.76), []
    if k == 7:
        # frame 2: opened once, a bookmark shows
        return 2, book_art(12, 4, 0.92) + [rect(40, 0, 12, 30, RED, frames=2)], []
    if k == 8:
        return 1, shovel_art(0, 32, 0.9), []
    if k == 9:
        return 1, seeds_art(12, 8, 0.95), []
    if k == 11:
        return 1, token_small(3, 12, 12, 0.8), []
    if k == 12:
        a = []
        for st in range(4):
            a += on(parcel_art(18, 2, 1.0, st), st + 1)
        return 4, a, []
    if k == 13:
        return 1, batteries_art(17, 16, 1.0), []
    if k == 14:
        a = on(remote_art(34, 6, 0.62), 1) + on(remote_art(34, 6, 0.62, back=True), [2, 2]) + \
            on(remote_art(34, 6, 0.62, back=True, cover=False), 3) + \
            on(remote_art(34, 6, 0.62, back=True, cover=False, cells=True), 4) + \
            on(remote_art(34, 6, 0.62, back=True, cells=True), 5) + on(remote_art(34, 6, 0.62, cells=True), 6)
        return 6, a, []
    if k == 15:
        return 1, token_small(4, 12, 12, 0.8), []
    if k == 16:
        return 1, smallkey_art(8, 30, 1.05), []
    if k == 18:
        return 1, token_small(2, 12, 12, 0.8), []
    if k == 19:
        return 1, doorkey_art(10, 34, 0.88), []
    if k == 20:
        return 1, remote_art(34, 6, 0.62, lit=True), []
    # items 10, 17 and 21 are never found in this room: a plain slot filler
    return 1, [ell(40, 40, 25, 25, "#ffffff30")], []


for k in range(1, 22):
    n, art, kids = icon(k)
    sym("r1_obj%d" % k, ICON_BG + art, kids or None, frames=n)

inv_children = inventory_children("r1", 21)
sym("r1_inventory", None, inv_children)


# ---------------------------------------------------------------- scene items where they lie
def objsym(k, art, pad=None):
    base = [rect(*pad, "#00000000")] if pad else []
    return sym("r1_object%d" % k, base + art)


objsym(2, jewel_box_art(0, 0, 1.0))
objsym(3, slotbox_art(0, 0, 1.3))
objsym(4, clockkey_art(0, 0, 1.3), (-10, -6, 80, 100))
objsym(5, token_small(1, 0, 0, 0.9))
objsym(6, knife_art(0, 20, 1.2), (-4, -4, 150, 70))
objsym(7, book_art(0, 0, 1.1))
objsym(8, shovel_art(0, 10, 1.1), (-4, -4, 130, 70))
objsym(9, seeds_art(0, 10, 0.9), (-20, -10, 112, 120))   # big enough for a finger on the sill too
objsym(11, token_small(3, 0, 0, 0.9))
objsym(12, parcel_art(0, 0, 1.2))
objsym(13, batteries_art(0, 10, 1.1), (-8, -4, 94, 104))
objsym(14, remote_art(0, 0, 0.8), (-10, -6, 70, 132))
objsym(15, token_small(4, 0, 0, 0.9))
objsym(16, smallkey_art(0, 14, 1.2), (-6, -6, 110, 70))
objsym(18, token_small(2, 0, 0, 0.9))
objsym(19, doorkey_art(0, 14, 1.2), (-6, -6, 120, 80))
# The working remote as it lies in item 14's panel: as large and in the same place as the remote was
# while mended, its caption on a patch of the panel's paper that hides the words beneath it.
objsym(20, remote_art(0, 0, 2.0, lit=True) + [rect(-200, 314, 520, 40, "#efe6d2"),
                                                text(-200, 320, 520, "it works: take it", 22, INK, bold=True)])
sym("r1_stone", [rect(-12, -8, 74, 76, "#00000000")] + egg_art(0, 0, 1.2))


def obj(k, x, y, scale=None, pressable=True, name=None, frames=None):
    c = child(name or "object%d" % k, "r1_object%d" % k, x, y, frames=frames)
    if pressable:
        c["buttonMode"] = True
    if scale:
        c["scale"] = scale
    return c


# ---------------------------------------------------------------- dials of the prop-built locks
def moon(x, y, s=1.0):
    return [ell(x + 18 * s, y + 14 * s, 64 * s, 72 * s, "#e8e4c8", "#6a6440", 3 * s),
            ell(x + 34 * s, y + 8 * s, 58 * s, 72 * s, "#2a3050")]  # the shadow stays on its tile


def sun(x, y, s=1.0):
    a = []
    for k in range(8):
        ang = math.radians(k * 45)
        a.append(line([(x + (50 + 26 * math.cos(ang)) * s, y + (50 + 26 * math.sin(ang)) * s),
                       (x + (50 + 42 * math.cos(ang)) * s, y + (50 + 42 * math.sin(ang)) * s)], "#f0a020", 6 * s))
    return a + [ell(x + 26 * s, y + 26 * s, 48 * s, 48 * s, "#ffd040", "#b07010", 3 * s)]


def starshape(x, y, s=1.0, col="#ffffff"):
    pts = []
    for k in range(10):
        ang = math.radians(-90 + k * 36)
        r = 42 if k % 2 == 0 else 18
        pts.append((x + (50 + r * math.cos(ang)) * s, y + (52 + r * math.sin(ang)) * s))
    return [poly(pts, col, "#404060", 3 * s)]


SKY_SYMBOLS = {1: moon, 2: sun, 3: starshape}   # the bookcase's dials: 1 moon, 2 sun, 3 star


def dial_face(x, y, s=1.0, fill="#2a3050"):
    return [rect(x + 4 * s, y + 4 * s, 92 * s, 92 * s, fill, "#c8b88a", 4 * s, r=14 * s)]


for st in range(1, 4):
    sym("r1_sky%d" % st, dial_face(0, 0) + SKY_SYMBOLS[st](0, 0))
sym("r1_dial3", None, [child(None, "r1_sky%d" % st, 0, 0, frames=st) for st in range(1, 4)], frames=3)
for st in range(1, 6):
    sym("r1_digit%d" % st, dial_face(0, 0, fill="#f4eedc") + [text(0, 18, 100, str(st), 56, INK, bold=True)])
sym("r1_dial5", None, [child(None, "r1_digit%d" % st, 0, 0, frames=st) for st in range(1, 6)], frames=5)


def dials(lock, kind, x, y, step=110):
    """The lock's row of four dials g1 .. g4: a dial lock of its own (class `lock`), shown on the prop's frame 1."""
    row = [child("g%d" % i, kind, step * (i - 1), 0) for i in range(1, 5)]
    sym(lock, None, row, cls=lock)
    sym(lock + "_drawn", None, row)      # the same dials seen from the hub page
    return [child("dials", lock, x, y, frames=1)]


# ---------------------------------------------------------------- the props
# pillow_mc: the bed's pillow; under it, the box with the four hollows (item 3)
@lit_by(k=0.12, cast=8, soft=True)
def pillow_art():
    return [ell(0, 40, 360, 150, "#00000030", frames=1),
            rect(10, 20, 340, 150, "#f4f0f8", "#9a90b0", 4, r=60, frames=1),
            line([(60, 60), (120, 90)], "#c8c0d8", 3, frames=1), line([(240, 70), (300, 110)], "#c8c0d8", 3, frames=1),
            # pushed aside, it lies on the blanket at the bed's foot end
            ell(250, 150, 330, 50, "#00000030", frames=2),
            rect(240, 40, 340, 150, "#f4f0f8", "#9a90b0", 4, r=60, frames=2),
            ell(20, 120, 200, 60, "#00000025", frames=2)]


sym("r1_pillow", pillow_art(), [child("object3", "r1_object3", 60, 60, frames=2, buttonMode=True)], frames=2, cls="l1_pillow")
sym("r1_pillow_view", pillow_art(), [child("object3", "r1_object3", 60, 60, frames=2)], frames=2, cls="l1_view")


# flower_mc: a vase of tulips; lifting the flowers shows the trowel (item 8) in the vase
@lit_by()
def flower_art(f):
    a = [poly([(60, 200), (200, 200), (180, 380), (80, 380)], "#3a7ab0", "#1a3a5a", 4),
         rect(50, 190, 160, 22, "#4a8ac0", "#1a3a5a", 3)]
    if f == 1:  # standing in the vase; a finger anywhere on the bouquet lifts it
        a.append(rect(60, 20, 140, 180, "#00000000"))
        for (sx, sy) in [(90, 60), (130, 30), (170, 70)]:
            a += [line([(130, 200), (sx, sy + 40)], GREEN, 5),
                  poly([(sx - 20, sy + 40), (sx - 22, sy), (sx, sy + 20), (sx + 22, sy), (sx + 20, sy + 40)], RED, "#6a1a1a", 3)]
    else:  # lifted out, they lie on the stand at the vase's foot, their heads to the right
        for (hx, hy) in [(180, 336), (196, 350), (176, 361)]:
            a += [line([(30, 372), (hx, hy)], GREEN, 5),
                  poly([(hx, hy - 20), (hx + 40, hy - 22), (hx + 20, hy), (hx + 40, hy + 22), (hx, hy + 20)], RED, "#6a1a1a", 3)]
    return on(a, f)


sym("r1_flower", flower_art(1) + flower_art(2), [child("object8", "r1_object8", 70, 130, frames=2, buttonMode=True)],
    frames=2, cls="l1_flower")
sym("r1_flower_view", flower_art(1) + flower_art(2), [child("object8", "r1_object8", 70, 130, frames=2)], frames=2, cls="l1_view")


# draw_mc: the cupboard's open shelf; the upturned cup (cup_mc) hides the first golden egg
HOLLOW = "#1e130a"  # the inside of a cupboard or a shelf, in its own shade: the room's light does not reach in


@lit_by(cast=8, skip=(HOLLOW,))
def cupboard_art():
    return [rect(0, 0, 420, 480, WOOD, WOOD_DARK, 5, r=6)] + grain(4, 4, 412, 472, WOOD, 3) + [
        rect(24, 24, 372, 200, HOLLOW), rect(24, 250, 372, 200, HOLLOW), rect(20, 222, 380, 12, WOOD_LIGHT),
        rect(24, 24, 372, 14, "#00000040"), rect(24, 250, 372, 14, "#00000040")]  # the shelf above shades each back


@lit_by(k=0.15, cast=5, soft=True)
def cup_art(x, y, s=1.0):
    return [poly([(x, y + 130 * s), (x + 20 * s, y), (x + 140 * s, y), (x + 160 * s, y + 130 * s)], "#e8e0d0", "#7a6a50", 4 * s),
            ell(x + 150 * s, y + 40 * s, 40 * s, 56 * s, "#00000000", "#7a6a50", 8 * s),
            line([(x + 30 * s, y + 60 * s), (x + 130 * s, y + 60 * s)], "#4a90c0", 6 * s)]


sym("r1_cup", cup_art(0, 0))
sym("r1_egg_drawn", egg_art(0, 0, 1.2))
sym("r1_draw", cupboard_art() + on(cup_art(230, 310, 0.9), 2),
    [child("cup_mc", "r1_cup", 120, 80, frames=1, buttonMode=True),
     child("stone1", "r1_stone", 160, 150, frames=2, buttonMode=True)], frames=2, cls="l1_draw")
sym("r1_draw_view", cupboard_art() + on(cup_art(230, 310, 0.9), 2),
    [child(None, "r1_cup", 120, 80, frames=1), child("sobj1_mc", "r1_egg_drawn", 160, 150, frames=2)], frames=2, cls="l1_view")


# the coat on its stand (the dress prop): the belt (bk1), then four buttons (dr2_mc .. dr5_mc) undone one by one;
# the open coat shows the blue box (item 2) in its inner pocket
@lit_by(cast=8)
def coat_art():
    a = [rect(190, 0, 20, 600, WOOD_DARK), ell(130, 590, 140, 24, WOOD_DARK), ell(170, -10, 60, 30, WOOD)]
    # closed coat on frames 1..6, open on 7
    a += on([poly([(110, 40), (290, 40), (330, 520), (70, 520)], "#8a3a2a", "#3a140c", 5),
             line([(200, 40), (200, 520)], "#3a140c", 4)], [[1, 6]])
    a += on([poly([(110, 40), (160, 40), (150, 520), (40, 520)], "#8a3a2a", "#3a140c", 5),
             poly([(240, 40), (290, 40), (360, 520), (250, 520)], "#8a3a2a", "#3a140c", 5),
             poly([(160, 40), (240, 40), (250, 520), (150, 520)], "#d8c8a0", "#7a6a4a", 3),
             rect(160, 220, 90, 130, "#c0b088", "#7a6a4a", 3)], 7)
    a += on([rect(70, 330, 260, 30, "#3a2a1a")], 1)              # the belt done up
    for f in range(1, 7):                                        # buttons still done up on frame f
        for b in range(max(2, f), 6):
            if b >= f + 0:
                a.append(ell(186, 80 + 90 * (b - 2), 28, 28, BRASS, BRASS_DARK, 3, frames=f))
    return a


sym("r1_buckle", [rect(0, 0, 110, 70, "#ffffff18", "#fff6d8a0", 3, r=14), rect(20, 10, 70, 50, "#3a2a1a", BRASS, 6, r=6),
                  rect(50, 18, 10, 34, BRASS)])
sym("r1_button", [ell(0, 0, 80, 80, "#ffffff18", "#fff6d8a0", 3), ell(24, 24, 32, 32, BRASS, BRASS_DARK, 3)])
coat_parts = [child("bk1", "r1_buckle", 145, 310, frames=1, buttonMode=True)] + \
    [child("dr%d_mc" % b, "r1_button", 160, 54 + 90 * (b - 2), frames=b, buttonMode=True) for b in range(2, 6)]
sym("r1_dress", coat_art(), coat_parts + [child("object2", "r1_object2", 152, 240, frames=7, buttonMode=True)],
    frames=7, cls="l1_dress")
sym("r1_object2_drawn", jewel_box_art(0, 0, 1.0))
sym("r1_dress_view", coat_art(), [child("tab", "r1_object2_drawn", 152, 240, frames=7)], frames=7, cls="l1_view")
sym("r1_object12_drawn", parcel_art(0, 0, 1.2))


# the second pillow: the armchair's cushion; under it, the chest's little key (item 16)
@lit_by(cast=8)
def armchair_art():
    return [rect(0, 60, 80, 300, "#4a6a8a", "#1a2a3a", 4, r=20), rect(420, 60, 80, 300, "#4a6a8a", "#1a2a3a", 4, r=20),
            rect(40, 0, 420, 240, "#5a7a9a", "#1a2a3a", 4, r=30), rect(60, 220, 380, 130, "#5a7a9a", "#1a2a3a", 4, r=16),
            rect(40, 350, 20, 50, WOOD_DARK), rect(440, 350, 20, 50, WOOD_DARK)]


@lit_by(cast=5)
def cushion_art(f):
    if f == 1:
        return [rect(80, 170, 340, 90, "#e0a040", "#7a5010", 4, r=30, frames=1)]
    return [rect(250, 20, 240, 90, "#e0a040", "#7a5010", 4, r=30, frames=2)]


sym("r1_cushion", lit([rect(0, 0, 340, 90, "#e0a040", "#7a5010", 4, r=30)], cast=5, soft=True) + [line([(170, 10), (170, 80)], "#b07820", 3)])
sym("r1_object16_drawn", smallkey_art(0, 14, 1.2))
sym("r1_pillow2", armchair_art() + cushion_art(2),
    [child("pillow", "r1_cushion", 80, 170, frames=1, buttonMode=True),
     child("object16", "r1_object16", 200, 230, frames=2, buttonMode=True)], frames=2, cls="l1_pillow2")
sym("r1_pillow2_view", armchair_art() + cushion_art(2),
    [child(None, "r1_cushion", 80, 170, frames=1), child("sobj16_mc", "r1_object16_drawn", 200, 230, frames=2)],
    frames=2, cls="l1_view")


# the book of item 7: opened, its pages show the bookcase's four dials
@lit_by()
def open_book_art():
    a = [rect(-330, -200, 660, 420, "#7a2040", "#3a0c1c", 5, r=10),
         rect(-310, -185, 300, 390, PAPER, "#8a7a60", 2), rect(10, -185, 300, 390, PAPER, "#8a7a60", 2),
         line([(0, -185), (0, 205)], "#8a7a60", 3),
         text(-310, -160, 300, "The shelf remembers", 24, INK), text(-310, -128, 300, "the sky in this order:", 24, INK)]
    for i, st in enumerate([2, 3, 3, 2]):
        x = -290 + 145 * (i % 2) + (320 * (i // 2))
        a += dial_face(x, -40, 1.2) + SKY_SYMBOLS[st](x, -40, 1.2)
        a.append(text(x, 90, 120, str(i + 1), 28, INK, bold=True))
    return a


sym("r1_book_cover", lit([rect(-200, -240, 400, 480, "#7a2040", "#3a0c1c", 5, r=10)]) + [rect(-140, -150, 280, 60, GOLD),
                      text(-140, -138, 280, "SKY", 36, "#3a0c1c", bold=True),
                      starshape(-50, -20, 1.0, GOLD)[0]])
sym("r1_book", on(open_book_art(), 2), [child("book", "r1_book_cover", 0, 0, frames=1, buttonMode=True)],
    frames=2, cls="l1_book")


# item 12's wrapping: brown paper (nest_mc), then tissue (nest1_mc), then a little box (nest3_mc) with a note
sym("r1_note4245", [rect(-150, -90, 300, 180, PAPER, "#8a7a60", 3)] +
    sum([shifted(dial_face(0, 0, fill="#f4eedc") + [text(0, 18, 100, str(d), 56, INK, bold=True)], -140 + 70 * i, -45, 0.68)
         for i, d in enumerate([4, 2, 4, 5])], []) + [text(-150, 40, 300, "the desk drawer", 22, INK)])
sym("r1_nest3", lit([rect(-170, -110, 340, 220, "#8a3a6a", "#4a1438", 5, r=8, frames=1),
                 rect(-150, -90, 300, 180, "#6a2a50", frames=1),
                 text(-170, -20, 340, "open the lid", 26, "#f4e0f0", frames=1),
                 rect(-180, -120, 360, 240, "#8a3a6a", "#4a1438", 5, r=8, frames=2)], 0.15),
    [child(None, "r1_note4245", 0, 0, frames=2)], frames=2, cls="l1_wrap")
sym("r1_nest1", lit([rect(-230, -170, 460, 340, "#e9d7a8", "#8a7240", 4, r=6, frames=1),
                 line([(-200, -140), (200, 140)], "#c9b27a", 3, frames=1), line([(200, -140), (-200, 140)], "#c9b27a", 3, frames=1),
                 rect(-230, -170, 460, 340, "#e9d7a8", "#8a7240", 4, r=6, frames=2)], 0.15),
    [child("nest3_mc", "r1_nest3", 0, 0, frames=2, buttonMode=True)], frames=2, cls="l1_wrap")
sym("r1_nest", lit([rect(-260, -200, 520, 400, "#b08a58", "#6a4e2a", 5, frames=1),
                line([(0, -200), (0, 200)], "#e8dcc0", 10, frames=1), line([(-260, 0), (260, 0)], "#e8dcc0", 10, frames=1),
                ell(-30, -30, 60, 60, "#e8dcc0", frames=1),
                rect(-270, -210, 540, 420, "#b08a58", "#6a4e2a", 5, frames=2)], 0.15),
    [child("nest1_mc", "r1_nest1", 0, 0, frames=2, buttonMode=True)], frames=2, cls="l1_wrap")


# the remote in item 14's panel: turn it over, slide off the cover, put in batteries, cover on, turn it over
sym("r1_remote_face", [rect(-60, -10, 180, 320, "#00000000")] + remote_art(0, 0, 2.0))
sym("r1_remote_back", [rect(-60, -10, 180, 320, "#00000000")] + remote_art(0, 0, 2.0, back=True))
sym("r1_remote_cover", lit([rect(-20, -20, 136, 240, "#00000000"), rect(0, 0, 96, 200, "#4a4a56", "#15151a", 4, r=8)]))
sym("r1_bat_bay", [rect(0, 0, 96, 200, "#ffffff10", "#ffe08a", 3, r=8)])
sym("r1_remote", on(remote_art(0, 0, 2.0, back=True, cover=False), 3) +
    on(remote_art(0, 0, 2.0, back=True, cover=False, cells=True), 4) +
    on(remote_art(0, 0, 2.0, back=True, cells=True), 5) +
    on([rect(170, 60, 96, 200, "#4a4a56", "#15151a", 4, r=8)], 4) +
    sum([on([text(-200, 320, 520, t, 22, INK)], f) for f, t in
         [(1, "turn it over"), (2, "slide the cover off"), (3, "the cells go in here"), (4, "the cover back on"),
          (5, "turn it over"), (6, "the working remote is in your bag")]], []),
    [child("r1_mc", "r1_remote_face", 0, 0, frames=1, buttonMode=True),
     child("back_mc", "r1_remote_back", 0, 0, frames=2, buttonMode=True),
     child("bat_mc", "r1_bat_bay", 12, 76, frames=3, buttonMode=True),
     child("r3_mc", "r1_remote_cover", 170, 60, frames=4, buttonMode=True),
     child("remo_mc", "r1_remote_back", 0, 0, frames=5, buttonMode=True),
     child("object20", "r1_object20", 0, 0, frames=6, buttonMode=True)], frames=6, cls="l1_remote")


# the planter (the hits prop): dig its soil with the trowel and find the bag of bird seed (item 9)
@lit_by(cast=6, bright=False)
def planter_art():
    a = [poly([(0, 120), (400, 120), (370, 300), (30, 300)], "#b05a30", "#5a2a10", 5), rect(-10, 100, 420, 30, "#c06a3a", "#5a2a10", 4)]
    # The plants stay when the soil is dug: the hole opens among them.
    a += [rect(10, 100, 380, 20, "#4a3020")] + [ell(40 + 60 * k, 30, 40, 80, GREEN, "#1a4a1a", 3) for k in range(6)]
    a += on([ell(120, 40, 200, 90, "#4a3020", "#2a1a10", 3)], 2)
    a += on([ell(240, 50, 150, 70, "#4a3020", "#2a1a10", 3)], 3)
    return a


# The place to dig is the soil and the pot's rim, below the plants; the wall's way into the
# close-up lies just under the pot.
sym("r1_soil", [rect(0, 0, 280, 100, "#ffffff10", "#ffe08a", 3, r=12), text(0, 40, 280, "dig here?", 30, "#fff6d8")])
sym("r1_hits", planter_art(), [child("hits", "r1_soil", 60, 95, frames=1, buttonMode=True),
                               child("object9", "r1_object9", 90, 20, frames=3, buttonMode=True)], frames=3, cls="l1_hits")


# the birdcage (the hitg prop): seed in the feeder brings the bird down off its nest, and the second egg shows
def cage_frame(f):
    """The cage, the nest and the bird on frame f (1: on the nest, 2..8: seed falls and the bird hops down, 9: at the feeder)."""
    a = []
    t = (f - 1) / 8.0
    bx, by = 150 + 120 * t, 110 + 190 * t
    if f >= 2:
        for k in range(min(f - 1, 6)):
            a.append(ell(300 + 12 * (k % 3), 360 - 10 * (k // 3), 10, 10, "#d9c28a", frames=f))
    a += [ell(bx, by, 90, 70, "#f0d020", "#7a6a10", 3, frames=f), ell(bx + 60, by - 20, 44, 40, "#f0d020", "#7a6a10", 3, frames=f),
          poly([(bx + 100, by - 6), (bx + 116, by), (bx + 100, by + 6)], "#e07010", frames=f),
          ell(bx + 82, by - 10, 8, 8, INK, frames=f)]
    return a


def cage_art():
    a = [ell(100, 0, 300, 80, "#00000000", BRASS_DARK, 5)]
    a += [line([(100 + 30 * k, 40), (100 + 30 * k, 420)], BRASS, 4) for k in range(11)]
    a += [rect(90, 410, 320, 24, BRASS, BRASS_DARK, 3), ell(120, 150, 140, 50, "#7a5a30", "#3a2a10", 4),   # the nest
          rect(290, 370, 90, 40, "#c0c0c8", "#505058", 3, r=6)]                                      # the feeder
    a += [text(60, 444, 380, "the bird's feeder is empty", 22, INK, frames=1)]
    # While the bird comes down the way back is hidden: the caption says what to wait for.
    a += [text(60, 444, 380, "the bird comes down to eat...", 22, INK, frames=[[2, 8]])]
    for f in range(1, 10):
        a += cage_frame(f)
    return a


sym("r1_feeder", [rect(0, 0, 130, 90, "#ffffff10", "#ffe08a", 3, r=12)])
sym("r1_hitg", cage_art(), [child("hitg", "r1_feeder", 270, 340, frames=1, buttonMode=True),
                            child("stone2", "r1_stone", 160, 120, frames=9, buttonMode=True)], frames=9, cls="l1_hitg")


# the little chest (the key prop): the silver key opens it on the third egg
@lit_by(cast=8)
def chest_art():
    a = [rect(0, 120, 400, 200, "#6a4a8a", "#2a1a3a", 5, r=10)]
    a += on([rect(-6, 60, 412, 80, "#7a5a9a", "#2a1a3a", 5, r=10), rect(180, 110, 40, 50, BRASS, BRASS_DARK, 3),
             ell(192, 120, 16, 16, "#1a1020")], [1, 2])
    a += on(smallkey_art(150, 118, 0.9), 2)
    a += on([poly([(0, 120), (400, 120), (380, 30), (20, 30)], "#7a5a9a", "#2a1a3a", 5)], 3)
    a += on([poly([(0, 120), (400, 120), (400, -60), (0, -60)], "#7a5a9a", "#2a1a3a", 5), rect(20, 124, 360, 30, "#1a1020")], 4)
    return a


sym("r1_lockplate", [rect(0, 0, 110, 110, "#ffffff10", "#ffe08a", 3, r=12)])
sym("r1_keybox", chest_art(), [child("hit_key", "r1_lockplate", 145, 80, frames=1, buttonMode=True),
                               child("stone3", "r1_stone", 176, 150, frames=4, buttonMode=True)], frames=4, cls="l1_keybox")


# the plaque by the window (the gum prop): scraped clean of its gum, it shows the table's three dials
@lit_by(cast=6, skip=("#e8dcb8", INK))
def plaque_art():
    a = [rect(0, 0, 520, 300, "#c8b88a", "#6a5a30", 6, r=16), rect(20, 20, 480, 260, "#e8dcb8", "#8a7a50", 2, r=10)]
    # Under the gum the plaque is printed: the ink corners of its shapes show at the blobs' rims, and
    # a few scratches say the gum comes off with a blade.
    blobs = [(60, 70, 135, 120), (195, 60, 140, 140), (335, 80, 135, 115)]
    corners = [[(118, 50), (130, 74), (106, 74)], [(263, 40), (275, 62), (251, 62)], [(392, 188), (405, 202), (392, 216), (379, 202)]]
    a += on([poly(c, INK) for c in corners], [1, 2])
    a += on([poly(corners[2], INK)], 3)
    a += on([ell(x, y, w, h, PINK, "#b0507a", 4) for (x, y, w, h) in blobs], [1, 2])
    a += on([ell(x, y, w, h, PINK, "#b0507a", 4) for (x, y, w, h) in blobs[2:]], 3)
    a += on([line([(150 + 14 * i, 96 + 3 * i), (178 + 14 * i, 150 + 3 * i)], "#f8d0e0", 3) for i in range(3)], [1, 2])
    a += on([text(20, 236, 480, "something is printed under the gum", 24, INK)], [1, 2])
    a += on([text(20, 236, 480, "the table's dials", 26, INK)], [3, 4])
    return a


sym("r1_gumspot", [rect(0, 0, 440, 180, "#ffffff10", "#ffe08a", 3, r=12)])
plaque_clue = [child(None, "dial4_state%d" % st, 50 + 145 * i, 70, frames=4 if i == 2 else [3, 4]) for i, st in enumerate([2, 2, 4])]
sym("r1_gum", plaque_art(), plaque_clue + [child("gum", "r1_gumspot", 40, 50, frames=1, buttonMode=True)], frames=4, cls="l1_gum")


# item 2's box in its panel (the hit_mc prop): the knife turns its screw and the lid lifts on the clock key
@lit_by()
def jbox_frames():
    a = on(jewel_box_art(-175, -110, 3.5), [1, 2])
    a += on([line([(-20, 26), (20, 26)], METAL_DARK, 6)], 1)
    a += on([line([(-14, 8), (14, 44)], METAL_DARK, 6)], 2)
    a += on(jewel_box_art(-175, -80, 3.5, opened=True), [3, 4])
    return a


sym("r1_screwslot", [rect(0, 0, 120, 120, "#ffffff10", "#ffe08a", 3, r=12)])
sym("r1_hitmc", jbox_frames(), [child("hit_mc", "r1_screwslot", -60, -40, frames=1, buttonMode=True),
                                child("object4", "r1_object4", -40, -60, frames=4, buttonMode=True)], frames=4, cls="l1_hitmc")


# the clock: a winding hole (the hit1 prop) under its face, and two hands that follow the finger
SMALL_OFFSET, BIG_OFFSET = 195, 109


def hand(length, width, col, offset):
    """A hand drawn pointing at `offset` degrees at rotation 0, pivot at (0, 0), with a wide grip around it."""
    c, s = math.cos(math.radians(offset)), math.sin(math.radians(offset))
    def rot(px, py):
        return (px * c - py * s, px * s + py * c)
    body = [rot(-14, -width / 2), rot(length - 20, -width / 2), rot(length, 0), rot(length - 20, width / 2), rot(-14, width / 2)]
    # The grip reaches well past the tip and to both sides, so a finger that lands near a hand takes it.
    # Frame 2, once the clock is wound, outlines it faintly: the hands can be set now.
    grip = [rot(-30, -48), rot(length + 55, -48), rot(length + 55, 48), rot(-30, 48)]
    return [poly(grip, "#00000000", frames=1), poly(grip, "#ffe08a22", "#ffe08a", 2, frames=2),
            poly(body, col, "#101010", 2), ell(-14, -14, 28, 28, "#202020")]


@lit_by(cast=8)
def clock_face():
    a = [rect(-40, -40, 480, 560, WOOD, WOOD_DARK, 6, r=30), ell(0, 0, 400, 400, PAPER, "#3a2a1a", 6)]
    for h in range(12):
        ang = math.radians(-90 + 30 * h)
        x, y = 200 + 160 * math.cos(ang), 200 + 160 * math.sin(ang)
        a.append(text(x - 30, y - 20, 60, str(12 if h == 0 else h), 34, INK, bold=True))
    return a


sym("r1_small_hand", hand(110, 22, "#202020", SMALL_OFFSET), frames=2)
sym("r1_big_hand", hand(160, 12, "#3a3a3a", BIG_OFFSET), frames=2)
sym("r1_clock", on(clock_face(), [1, 2]) +
    on(lit([rect(-40, -40, 480, 560, WOOD, WOOD_DARK, 6, r=30), ell(0, 0, 400, 400, "#2a1a10", "#3a2a1a", 6),
           ell(-150, 60, 110, 360, PAPER, "#3a2a1a", 4)], cast=8, skip=(PAPER,)), 3),  # the face swung open, clear of the options button
    # The small hand lies over the big one, so a finger anywhere along it takes the small hand,
    # even where the big hand's grip reaches around the pivot.
    [child("b_mc", "r1_big_hand", 200, 200, rotation=161, frames=[[1, 2]]),
     child("s_mc", "r1_small_hand", 200, 200, rotation=15, frames=[[1, 2]]),
     child("object5", "r1_object5", 155, 155, frames=3, buttonMode=True)], frames=3, cls="l1_clock")


@lit_by(cast=5)
def winder_art():
    a = [rect(0, 0, 200, 120, WOOD, WOOD_DARK, 4, r=10), ell(70, 30, 60, 60, "#1a1008", BRASS, 5)]
    a += on(shifted(clockkey_art(0, 0), 70, -20, 1.0), 2)
    a += on(shifted(clockkey_art(0, 0), 70, -20, 1.0) + [text(0, 86, 200, "tick tock", 22, "#fff6d8")], 3)
    return a


sym("r1_keyhole", [rect(0, 0, 110, 100, "#ffffff10", "#ffe08a", 3, r=12)])
sym("r1_winder", winder_art(), [child("hit1", "r1_keyhole", 45, 10, frames=1, buttonMode=True)], frames=3, cls="l1_winder")


def clock_sketch():
    """The note pinned under the clock: a clock face at a quarter to three."""
    # The paper stands a little off the wall, pinned at its top.
    a = drop(rect(0, 0, 240, 280, PAPER), 5) + [rect(0, 0, 240, 280, PAPER, "#8a7a60", 3), ell(110, -8, 20, 20, RED)]
    a += [ell(30, 30, 180, 180, "#ffffff", INK, 4)]
    for h in range(12):
        ang = math.radians(-90 + 30 * h)
        a.append(ell(120 + 78 * math.cos(ang) - 4, 120 + 78 * math.sin(ang) - 4, 8, 8, INK))
    hour = math.radians(-7.5)
    a += [line([(120, 120), (120 + 50 * math.cos(hour), 120 + 50 * math.sin(hour))], INK, 10),
          line([(120, 120), (120 - 72, 120)], INK, 5), ell(112, 112, 16, 16, INK),
          text(0, 226, 240, "2:45", 38, INK, bold=True)]
    return a


sym("r1_clock_note", clock_sketch())


# the television (the TV prop): the working remote turns it on, and it shows the safe's code
@lit_by(k=0.15, cast=8, skip=("#8a8a90", "#1a3a6a", "#d0d0d8", PAPER))
def tv_art():
    a = [rect(0, 0, 560, 360, "#1a1a1e", "#000000", 6, r=18), rect(30, 30, 500, 280, "#0a0a0c", "#303036", 3),
         rect(240, 360, 80, 40, "#2a2a2e"), rect(160, 396, 240, 20, "#2a2a2e", r=6),
         ell(500, 322, 20, 20, "#501010")]
    # Off, the dark glass catches the room's light in a broad slant.
    a += on([poly([(80, 310), (250, 30), (330, 30), (160, 310)], "#ffffff10"), poly([(190, 310), (360, 30), (380, 30), (210, 310)], "#ffffff0c")], 1)
    a += on([rect(30, 30, 500, 280, "#8a8a90")] + [rect(40 + 37 * (k % 13), 40 + 30 * (k // 13), 20, 8, "#d0d0d8") for k in range(117)], 2)
    a += on([rect(30, 30, 500, 280, "#1a3a6a"), ell(500, 322, 20, 20, "#30e040"),
             text(30, 42, 500, "SAFE CODE", 36, "#fff6d8", bold=True)] +
            sum([shifted(dial_face(0, 0, fill="#f4eedc") + [text(0, 18, 100, str(d), 56, INK, bold=True)], 110 + 120 * i, 110, 1.0)
                 for i, d in enumerate([1, 5, 9])], []), 3)
    return a


sym("r1_tvsensor", [rect(0, 0, 160, 110, "#ffffff10", "#ffe08a", 3, r=12), text(0, 36, 160, "power", 26, "#fff6d8")])
sym("r1_tv", tv_art(), [child("tv_mc", "r1_tvsensor", 380, 230, frames=1, buttonMode=True)], frames=3, cls="l1_tv")


# the bookcase (the book lock): four sky dials on its secret compartment; the book goes in, item 11 comes out
@lit_by(cast=8, least=5000, skip=(HOLLOW,))
def bookcase_art():
    a = [rect(0, 0, 620, 600, WOOD, WOOD_DARK, 6), rect(20, 20, 580, 150, HOLLOW), rect(20, 430, 580, 150, HOLLOW)]
    cols = ["#7a2040", "#2a5a8a", "#3a7a3a", "#8a6a2a", "#5a3a7a"]
    for k in range(16):
        a.append(rect(30 + 35 * k, 40 + (k % 3) * 8, 30, 130 - (k % 3) * 8, cols[k % 5], "#1a1010", 2))
        if k != 7:
            a.append(rect(30 + 35 * k, 450 + (k % 2) * 10, 30, 130 - (k % 2) * 10, cols[(k + 2) % 5], "#1a1010", 2))
    # Each row of spines darkens into the shelf's shade at the far end from the light (no pale wash:
    # it would fade the books' colours).
    for y in (20, 430):
        a.append(filled(rect(20, y, 580, 150, "#000"), whole(gradient([(0, "#00000000"), (0.5, "#00000000"), (1, "#00000060")],
                                                                       *LIGHT.across(20, y, 580, 150)))))
    a += on([rect(20, 190, 580, 220, "#5a3a20", WOOD_DARK, 4)], [1, 2])
    a += on(shifted(book_art(0, 0), 270, 210, 1.6), 2)
    a += on([rect(20, 190, 580, 220, "#1a1008", WOOD_DARK, 4)], 3)
    return a


sym("r1_booklock", bookcase_art(), dials("l1_bookdials", "r1_dial3", 90, 250) + [child("object11", "r1_object11", 260, 250, frames=3, buttonMode=True)],
    frames=3, cls="l1_booklock")


# the desk (dra): its drawer is held by four number dials; open, it holds the batteries (item 13)
@lit_by(cast=8)
def desk_art():
    a = [rect(0, 0, 700, 40, WOOD_LIGHT, WOOD_DARK, 5), rect(20, 40, 40, 380, WOOD_DARK), rect(640, 40, 40, 380, WOOD_DARK)]
    a += grain(3, 3, 694, 34, WOOD_LIGHT, 2, seed=1)
    a += on([rect(90, 50, 520, 170, WOOD, WOOD_DARK, 4)], [1, 2])
    a += on([rect(120, 190, 460, 40, "#3a2414")], 2)
    a += on([rect(60, 120, 580, 230, WOOD, WOOD_DARK, 4), rect(80, 130, 540, 120, "#3a2414")], 3)
    return a


sym("r1_dra", desk_art(), dials("l1_drawerdials", "r1_dial5", 135, 85) + [child("object13", "r1_object13", 310, 130, frames=3, buttonMode=True)],
    frames=3, cls="l1_drawer")


# the wall safe (micro): a keypad of nine digits; open, it holds the gold star (item 15)
@lit_by(k=0.25, cast=8)
def safe_art():
    a = [rect(0, 0, 460, 520, "#5a6068", "#20242a", 6, r=16)]
    a += on([rect(30, 30, 400, 460, "#6a7078", "#20242a", 4, r=10)], [1, 2])
    a += on([rect(30, 30, 400, 460, "#101214", "#20242a", 4, r=10), poly([(460, 16), (530, -14), (530, 534), (460, 504)], "#6a7078", "#20242a", 4)], 3)  # hung on the body's edge
    a += on([rect(30, 30, 400, 460, "#30343a", "#20242a", 4, r=10)], 2)
    return a


for d in range(1, 10):
    sym("r1_key%d" % d, [rect(0, 0, 100, 100, "#d8dce0", "#30343a", 4, r=14), text(0, 20, 100, str(d), 52, INK, bold=True)])
sym("r1_object15_drawn", token_small(4, 0, 0, 0.9))
keypad = [child("l%d" % d, "r1_key%d" % d, 65 + 115 * ((d - 1) % 3), 60 + 115 * ((d - 1) // 3), frames=1, buttonMode=True)
          for d in range(1, 10)]
# Under the keys, the display of what has been typed (code_txt); red_mc lights it red on a wrong code.
keypad_display = [rect(65, 405, 330, 70, "#1c2a22", "#20242a", 4, r=10, frames=[1, 2])]
keypad_shown = [child("red_mc", "r1_keypad_red", 65, 405, frames=[1, 2], visible=False),
                {"name": "code_txt", "frames": [1, 2], "shape": {"type": "text", "x": 65, "y": 414, "w": 330, "text": "",
                                                             "size": 44, "color": "#f2fff4", "align": "center", "bold": True}}]
sym("r1_keypad_red", [rect(0, 0, 330, 70, "#b8302a", "#20242a", 4, r=10)])
sym("r1_micro", safe_art() + keypad_display,
    keypad + keypad_shown + [child("object15", "r1_object15", 185, 200, frames=3, buttonMode=True)],
    frames=3, cls="l1_micro")
sym("r1_micro_view", safe_art() + on([rect(65 + 115 * (d % 3), 60 + 115 * (d // 3), 100, 100, "#d8dce0", "#30343a", 4, r=14)
                                      for d in range(9)], 1),
    [child("flow_mc", "r1_object15_drawn", 185, 200, frames=3)], frames=3, cls="l1_view")


# the egg tray: three cups for the three golden eggs; full, it lifts off a green triangle (item 18)
sym("r1_eggcup", [rect(0, 0, 140, 140, "#ffffff10", "#ffe08a", 3, r=16, frames=1),
                  ell(20, 70, 100, 60, "#e8e0d0", "#7a6a50", 4)] + on(egg_art(40, 20, 1.5), 2), frames=2)
# Full, the cup board stands tilted up behind its base, the eggs still in their cups, over the hollow it hid.
tray_up = lit([rect(0, -10, 600, 110, "#9a8a70", "#4a3a20", 5, r=20)], cast=6)
for j in range(3):
    tray_up += [ell(60 + 190 * j, 20, 100, 50, "#e8e0d0", "#7a6a50", 4)] + egg_art(80 + 190 * j, -24, 1.5)
sym("r1_tray", lit([rect(0, 100, 600, 120, "#9a8a70", "#4a3a20", 5, r=20, frames=[1, 2])], cast=6) + on(tray_up, 2) + [
                rect(40, 120, 520, 100, "#3a2a14", frames=2),
                text(0, -34, 500, "three cups, three eggs", 36, INK, bold=True, frames=1)],
    [child("s%d" % j, "r1_eggcup", 40 + 190 * (j - 1), 30, frames=1, buttonMode=True) for j in range(1, 4)] +
    [child("object18", "r1_object18", 255, 130, frames=2, buttonMode=True)], frames=2, cls="l1_tray")


# item 3's box in its panel: four hollows, each for one token; full, its lid opens on the door key (item 19)
@lit_by(cast=8)
def slotbox_big():
    a = [rect(-350, -200, 700, 400, WOOD_LIGHT, WOOD_DARK, 6, r=16)]
    a += on(sum([shifted(token_art(i + 1, hollow=True), -300 + 160 * i, -60, 1.2) for i in range(4)], []), 1)
    a += on([rect(-330, -180, 660, 360, "#3a2414")], 2)
    return a


sym("r1_box4", slotbox_big(),
    [child("f%d" % i, sym("r1_box4_f%d" % i, token_art(i)), -300 + 160 * (i - 1), -60, scale=1.2, alpha=0, frames=1, buttonMode=True)
     for i in range(1, 5)] + [child("object19", "r1_object19", -60, -40, frames=2, buttonMode=True)], frames=2, cls="l1_box4")


# the way out (the exit door): the golden key turns, the door opens on daylight
@lit_by(cast=10, skip=("#fff4c0",))
def door_art(foot=False):
    """The door in its frame; with foot, what lies on the floor at its foot too: the door's
    shadow while it is shut, the daylight spilling in through it once it is open."""
    a = [rect(0, 0, 420, 640, "#4a2c18", "#2a1408", 6)]
    if foot:
        a += on(floor_shadow(-10, 625, 450, 30), [1, 2])
        a += on([light_pool(230, 652, 250, 34, "#fff4c0", 0xa0)], [3, 4])
    a += on([rect(20, 20, 380, 620, "#8a5a30", "#3a2010", 4), rect(60, 60, 300, 240, "#7a4a26", "#3a2010", 3),
             rect(60, 340, 300, 240, "#7a4a26", "#3a2010", 3), ell(330, 320, 40, 40, BRASS, BRASS_DARK, 3)] +
            grain(64, 64, 292, 232, "#7a4a26", 3) + grain(64, 344, 292, 232, "#7a4a26", 3, seed=2), [1, 3])
    a += on(doorkey_art(300, 300, 1.0), 2)
    a += on([poly([(20, 20), (120, 60), (120, 600), (20, 640)], "#8a5a30", "#3a2010", 4), rect(120, 20, 280, 620, "#fff4c0")], 3)
    a += on([rect(20, 20, 380, 620, "#fff4c0"), poly([(20, 20), (-40, 0), (-40, 660), (20, 640)], "#8a5a30", "#3a2010", 4),
             text(20, 300, 380, "Free!", 60, "#7a5a10", bold=True)], 4)
    return a


sym("r1_door_lock", [rect(0, 0, 130, 130, "#ffffff10", "#ffe08a", 3, r=12), rect(50, 30, 30, 70, BRASS, BRASS_DARK, 3),
                     ell(56, 44, 18, 18, "#1a1008")])
sym("r1_door", door_art(foot=True), [child("hit_key", "r1_door_lock", 270, 260, frames=1, buttonMode=True)], frames=4, cls="l1_door")


# the table (its drawer holds puzzle1; open, the book, item 7)
@lit_by(cast=8)
def table_art():
    a = [rect(0, 0, 640, 40, WOOD_LIGHT, WOOD_DARK, 5), rect(30, 40, 40, 300, WOOD_DARK), rect(570, 40, 40, 300, WOOD_DARK),
         rect(90, 40, 460, 160, WOOD, WOOD_DARK, 4)] + grain(3, 3, 634, 34, WOOD_LIGHT, 2)
    a += on([rect(110, 60, 420, 120, "#3a2414")], [2, 3])
    return a


sym("r1_table", table_art(), [child("puzzle1", "puzzle1", 170, 70, frames=1),
                              child("object7", "r1_object7", 270, 70, frames=3, buttonMode=True)], frames=3, cls="l1_table")
sym("r1_object7_drawn", book_art(0, 0, 1.1))
# Seen from the wall, the drawer's three dials show the shape each starts a visit on.
sym("r1_table_view", table_art() + on([rect(170, 70, 300, 100, "#3b3128", "#1a140f", 3, r=10)], 1),
    [child(None, "dial4_state1", 170 + 100 * k, 70, frames=1) for k in range(3)] +
    [child("sobj7_mc", "r1_object7_drawn", 270, 70, frames=3)], frames=3, cls="l1_view")


# ---------------------------------------------------------------- views: the same furniture seen from the hub pages
TARGETS = ("tv_mc", "hit_key", "gum", "hitg", "hits", "hit1", "hit_mc")


def view_of(name, renames=None, cls="l1_view"):
    """A display form of prop `name`: the same art and drawn parts, nothing pressable; live puzzles are left
    out; the parts named in renames keep a name (their picture is hidden once taken)."""
    renames = renames or {}
    src = S[name]
    kids = []
    for c in src.get("children", []):
        if "symbol" in c and S.get(c["symbol"], {}).get("class"):
            if c["symbol"] + "_drawn" not in S:
                continue
            c = dict(c, symbol=c["symbol"] + "_drawn")
        if c.get("name") in ("puzzle1",) + TARGETS:
            continue      # a live puzzle, or a ring that only the close-up's target wears
        d = {k: v for k, v in c.items() if k not in ("name", "buttonMode")}
        if c.get("name") in renames:
            d = dict(name=renames[c["name"]], **d)
        kids.append(d)
    return sym(name + "_view", src.get("art"), kids, frames=src.get("frames", 1), cls=cls)


view_of("r1_tv")
view_of("r1_clock", {"object5": "sobj5_mc"})
view_of("r1_keybox", {"stone3": "egg_mc"})
view_of("r1_gum")
view_of("r1_booklock", {"object11": "sobj11_mc"})
view_of("r1_dra", {"object13": "sobj13_mc"})
view_of("r1_tray", {"object18": "sobj18_mc", "s1": "s1", "s2": "s2", "s3": "s3"})
view_of("r1_hitg", {"stone2": "egg_mc"})
view_of("r1_door")
S["r1_door_view"]["art"] = door_art()  # seen from across the room the door's foot meets the wall: nothing lies there
sym("r1_rock", None, [child("dress_mc", "r1_dress_view", 0, 0), child("tall_mc", "r1_object12_drawn", 300, 420)])


# ---------------------------------------------------------------- panels
PANEL_OUT = (529.45, 1200)


def panel(m, contents):
    kids = [child(None, "room_panel_frame")] + contents + [child("close%d" % m, "room_close_btn", 296, -236, buttonMode=True)]
    return sym("r1_panel%d" % m, None, kids)


panel(1, [child("jbox", "r1_hitmc", 0, -5)])  # the box opened stands inside the frame
panel(2, [child("box4", "r1_box4", 0, 20)])
panel(3, [child("nest_mc", "r1_nest", 0, 10, buttonMode=True)])
panel(4, [child("bookmc", "r1_book", 0, 10)])
panel(5, [child("remote_mc", "r1_remote", -60, -170)])
sym("r1_panel_mc", [rect(0, 0, W, 720, "#000000a0")])


# ---------------------------------------------------------------- scenes
def edge_shade(strength=0x60, top=44, side=84):
    """The scene's edges in shade: three straight fades along the top and the
    sides (a round vignette over the whole scene is cut into many pieces; these
    are a few corners each). The wall already darkens away from the light, so
    the far side's fade is the faintest and the widest: a heavy one there, next
    to the item band, reads as a dark stripe down the scene."""
    clear = "#00000000"
    fade = lambda x, y, w, h, a, b, col: filled(rect(x, y, w, h, "#000"), gradient([(0, col), (1, clear)], a, b))
    far = round(side * 1.5)
    return [fade(0, 0, side, 720, (0, 0), (side, 0), with_alpha("#000000", strength // 2)),
            fade(W - far, 0, far, 720, (W, 0), (W - far, 0), with_alpha("#000000", strength // 3)),
            fade(0, 0, W, top, (0, 0), (0, top), with_alpha("#000000", strength * 2 // 3))]


def wall(col, horizon=520, pool=None):
    """A hub page's backdrop: the papered wall lit from the left, its skirting,
    the boards going back into the room and the page's edges in shade."""
    a = lit_wall(0, 0, W, horizon, lighter(col, 0.1), LIGHT, glow=False)
    for x in range(0, W, 80):
        a.append(rect(x, 0, 36, horizon, "#ffffff10"))
    a += deep_floor(0, horizon, W, 720 - horizon, lighter(FLOOR, 0.1), LIGHT)
    for y in range(horizon + 40, 720, 50):
        a.append(line([(0, y), (W, y)], with_alpha(FLOOR_LINE, 0xb0), 2))
    a += [filled(rect(0, horizon - 20, W, 20, SKIRT), gradient([(0, lighter(SKIRT, 0.2)), (1, darker(SKIRT, 0.25))], (0, horizon - 20), (0, horizon)))]
    return a + edge_shade(0x50)


def closeup(col=WALL, horizon=None):
    """A close-up's backdrop: a stretch of the same wall, lit from the left, the
    floor (when the close-up reaches down to it) and the edges in shade."""
    a = lit_wall(0, 0, W, horizon or 720, lighter(col, 0.1), LIGHT, glow=False)
    for x in range(0, W, 110):
        a.append(rect(x, 0, 50, horizon or 720, "#ffffff0c"))
    if horizon:
        a += deep_floor(0, horizon, W, 720 - horizon, lighter(FLOOR, 0.1), LIGHT)
        a.append(filled(rect(0, horizon, W, 10, WOOD_DARK), gradient([(0, WOOD), (1, WOOD_DARK)], (0, horizon), (0, horizon + 10))))
    return a + edge_shade(0x60)


LABELS = {"pg1": 2, "pg2": 3, "pg3": 4}
LABELS.update({"s%d" % k: k + 4 for k in range(1, 21)})
scene_art, scene_children = [], []


def scene(label, art, *kids, frames=None):
    fr = frames or LABELS[label]
    scene_art.append(child(None, sym("r1_bg_%s" % label, art), 0, 0, frames=fr))
    for k in kids:
        scene_children.append(dict(k, frames=fr))


def hs(name, label, x, y, w, h):
    return child(name, hotspot("r1_hs_%s_%s" % (label, name), w, h), x, y, buttonMode=True)


def arrow(name, left):
    pts = [(80, 10), (20, 60), (80, 110)] if left else [(20, 10), (80, 60), (20, 110)]
    return sym(name, [rect(0, 0, 100, 120, "#00000060", "#fff6d8", 3, r=16), poly(pts, "#fff6d8")])


arrow("r1_left", True)
arrow("r1_right", False)


def board(x, y, w, h, col=WOOD_LIGHT, edge=WOOD_DARK, grain=1, sw=3, raised=True, seed=0):
    """A plank of wood as the kit draws it (grain, a lit edge, a shadow behind), outlined as the room's furniture is."""
    a = wood(x, y, w, h, col, LIGHT, grain=grain, raised=raised, seed=seed)
    a[0] = dict(a[0], stroke=edge, strokeWidth=sw)
    return a


def sofa_art(x, y, s):
    # Plush: each cushion rounded by the light, the seat's front in shade, a seam down the back.
    body = lit([rect(0, 60, 600, 160, "#8a3a4a", "#3a1018", 5, r=30), rect(20, 0, 560, 120, "#9a4a5a", "#3a1018", 5, r=30),
                rect(-20, 60, 80, 170, "#7a2a3a", "#3a1018", 5, r=24), rect(540, 60, 80, 170, "#7a2a3a", "#3a1018", 5, r=24),
                rect(40, 220, 30, 40, WOOD_DARK), rect(530, 220, 30, 40, WOOD_DARK)], k=0.22, cast=8)
    body.insert(4, line([(300, 14), (300, 112)], "#5a1f2c90", 4))
    body.insert(5, rect(60, 150, 480, 60, "#2a081020", r=20))
    return shifted(floor_shadow(-30, 238, 680, 40) + body, x, y, s)


def shelf_art(x, y, w):
    return board(x, y, w, 20) + lit([poly([(x + 20, y + 20), (x + 40, y + 20), (x + 20, y + 50)], WOOD_DARK),
                                     poly([(x + w - 40, y + 20), (x + w - 20, y + 20), (x + w - 20, y + 50)], WOOD_DARK)], 0.25)


def bed_art(x, y, s):
    sheet, blanket = "#e8e0f0", "#6a80c0"
    a = lit([rect(0, 0, 60, 300, WOOD, WOOD_DARK, 4)], 0.2, cast=8, cast_least=0)
    a += lit([rect(60, 140, 560, 120, sheet, "#8a80a0", 4, r=14), rect(220, 120, 400, 150, blanket, "#2a3a6a", 4, r=14)], 0.15, cast=6)
    # The blanket's folds, lit along their top edges.
    a += [line([(260, 170), (400, 160), (600, 176)], "#ffffff40", 4), line([(250, 214), (420, 206), (600, 222)], "#1a2a5a50", 4)]
    a += lit([rect(60, 250, 560, 30, WOOD, WOOD_DARK, 4), rect(600, 100, 40, 200, WOOD, WOOD_DARK, 4)], 0.2, cast=6, cast_least=0)
    return shifted(floor_shadow(0, 280, 660, 36) + a, x, y, s)


def window_art(x, y, w, h):
    """A window on a bright day: the sky paler towards the sill, a sheen on the
    glass, the frame's inner edges in shade."""
    sky = filled(rect(x, y, w, h, "#a8d0f0", "#f4eedc", 10), gradient([(0, "#7fb6e6"), (1, "#d6ecfa")], (x, y), (x, y + h)))
    return [sky,
            poly([(x + w * 0.08, y + h), (x + w * 0.34, y), (x + w * 0.5, y), (x + w * 0.24, y + h)], "#ffffff30"),
            poly([(x + w * 0.58, y + h), (x + w * 0.7, y), (x + w * 0.76, y), (x + w * 0.64, y + h)], "#ffffff24"),
            line([(x + w / 2, y), (x + w / 2, y + h)], "#f4eedc", 8), line([(x, y + h / 2), (x + w, y + h / 2)], "#f4eedc", 8),
            rect(x + 5, y + 5, w - 10, h - 10, "#00000000", "#00000022", 3)]


def sunbeam(x, y, w, h, reach=360, strength=0x34):
    """The window's light spilling into the room: a warm glow around the window,
    leaning down and to the right the way the light travels, and fading to
    nothing on every side (a beam swept from the window's outline keeps its
    hard sides however its length fades)."""
    cx, cy = x + w / 2 + LIGHT.dx * reach * 0.4, y + h / 2 + LIGHT.dy * reach * 0.4
    return light_pool(rnd(cx), rnd(cy), rnd(w / 2 + reach * 0.6), rnd(h / 2 + reach * 0.6), LIGHT.warm, strength)


# pg1: the door wall. The exit, the shelf with the knife, the clock, the television, the sofa with the remote.
scene("pg1", wall(WALL) + shelf_art(400, 250, 240) + sofa_art(432, 455, 0.45) + floor_shadow(715, 584, 320, 26) +
      lit([rect(740, 558, 20, 40, WOOD_DARK), rect(990, 558, 20, 40, WOOD_DARK)], 0.25) + board(720, 508, 310, 50, WOOD, sw=4) +
      shelf_art(664, 227, 215),
      prop("door", "r1_door_view", 150, 110, 0.58),
      child("sobj6_mc", "r1_object6", 440, 200, scale=0.9),
      prop("clock", S.far("r1_clock_view", 0.36, "r1", in_place=True), 700, 40, 0.36),
      prop("tv", "r1_tv_view", 720, 300, 0.5),
      child("remote", "r1_object14", 600, 470, scale=0.7, rotation=-70),
      hs("hit1", "pg1", 140, 100, 265, 400),
      hs("hit2", "pg1", 420, 160, 200, 120),
      hs("hit3", "pg1", 680, 30, 190, 230),
      hs("hit4", "pg1", 710, 290, 300, 170),
      hs("hit5", "pg1", 415, 420, 290, 170),
      child("backbutton", "r1_right", 1040, 300, buttonMode=True),
      frames=[1, 2])

# pg2: the bedroom. The plaque by the window, the coat stand, the bookcase, the birdcage, the flowers, the bed,
# the little chest and the table.
scene("pg2", wall(WALL2) + [sunbeam(130, 40, 170, 150)] + window_art(130, 40, 170, 150) + bed_art(120, 400, 0.55) +
      floor_shadow(645, 574, 230, 24) + floor_shadow(500, 662, 112, 18) + floor_shadow(895, 558, 120, 20) +
      lit([rect(940, 510, 30, 60, WOOD_DARK)], 0.25, cast=4, cast_least=0) + board(890, 480, 130, 30) +
      [line([(775, 0), (775, 80)], BRASS_DARK, 4), line([(774, 0), (774, 80)], "#ffe8a070", 1.5)],
      prop("plaque", S.far("r1_gum_view", 0.25, "r1", in_place=True), 150, 210, 0.25),
      prop("rock", "r1_rock", 320, 80, 0.5),
      prop("bookcase", "r1_booklock_view", 520, 100, 0.3),
      prop("cage", S.far("r1_hitg_view", 0.34, "r1", in_place=True), 700, 80, 0.34),
      prop("pillow_mc", "r1_pillow_view", 150, 440, 0.36),
      prop("flower_mc", "r1_flower_view", 895, 270, 0.55),
      prop("chest", "r1_keybox_view", 505, 590, 0.26),
      prop("table", "r1_table_view", 650, 470, 0.34),
      hs("hit1", "pg2", 140, 200, 150, 100),
      hs("hit7", "pg2", 340, 70, 170, 310),
      hs("hit6", "pg2", 515, 90, 195, 190),
      hs("hit8", "pg2", 720, 80, 160, 170),
      hs("hit5", "pg2", 890, 260, 140, 220),
      hs("hit2", "pg2", 130, 425, 350, 145),
      hs("hit3", "pg2", 495, 560, 125, 110),
      hs("hit4", "pg2", 640, 460, 230, 130),
      child("pre_btn", "r1_left", 20, 300, buttonMode=True),
      child("pre1_btn", "r1_right", 1040, 300, buttonMode=True))

# pg3: the study. The armchair, the cupboard, the planter on the window sill, the egg tray on its shelf,
# the desk and the safe.
scene("pg3", wall(WALL3) + [sunbeam(150, 60, 220, 170)] + window_art(150, 60, 220, 170) + board(140, 230, 240, 20, "#f4eedc", "#b8ac90", grain=0, sw=1) +
      shelf_art(640, 240, 260) + floor_shadow(125, 543, 260, 28) + floor_shadow(645, 545, 290, 24),
      prop("armchair", "r1_pillow2_view", 130, 360, 0.5),
      prop("draw_mc", "r1_draw_view", 450, 210, 0.5),
      prop("sr_mc", "r1_hits", 150, 110, 0.6),
      prop("tray", S.far("r1_tray_view", 0.4, "r1", in_place=True), 650, 160, 0.4),
      prop("dra", "r1_dra_view", 650, 390, 0.4),
      prop("micro", "r1_micro_view", 950, 330, 0.3),
      hs("hit6", "pg3", 165, 296, 220, 66),
      hs("hit1", "pg3", 130, 380, 260, 250),
      hs("hit2", "pg3", 440, 260, 220, 260),
      hs("hit5", "pg3", 650, 140, 250, 110),
      hs("hit3", "pg3", 670, 380, 260, 190),
      hs("hit4", "pg3", 940, 320, 160, 180),
      child("back_btn1", "r1_left", 20, 300, buttonMode=True))

scene("s1", closeup("#c6cfdc", 600), prop("draw_mc", "r1_draw", 360, 90))
scene("s2", closeup(WALL2), prop("cage", "r1_hitg", 300, 120, 1.2))
scene("s3", closeup(WALL2, 600) + bed_art(20, 200, 1.6), prop("pillow_mc", "r1_pillow", 330, 260))
scene("s4", closeup(WALL) + shelf_art(250, 420, 600), obj(6, 430, 330, 1.5))
scene("s5", closeup(WALL) + shelf_art(100, 620, 520), prop("clock", "r1_clock", 160, 100, 1.0), prop("winder", "r1_winder", 300, 530),
      child(None, "r1_clock_note", 760, 200))
scene("s6", closeup(WALL3) + [sunbeam(150, 40, 850, 400, 120)] + window_art(150, 40, 850, 400) + board(120, 440, 910, 40, "#f4eedc", "#b8ac90", grain=0, sw=1), prop("hits_mc", "r1_hits", 360, 180, 1.2))
scene("s7", closeup(WALL, 660), prop("door", "r1_door", 360, 30))
scene("s8", closeup(WALL2, 520) + floor_shadow(255, 528, 640, 30), prop("table", "r1_table", 250, 200))
scene("s9", closeup(WALL2, 600) + floor_shadow(380, 596, 380, 24) + board(390, 580, 360, 30, "#b0662e", WOOD_DARK), prop("flower_mc", "r1_flower", 440, 180, 1.05))
scene("s10", closeup(WALL3, 555) + floor_shadow(310, 568, 550, 36), prop("armchair", "r1_pillow2", 320, 170, 1.05))
scene("s11", closeup(WALL3) + shelf_art(200, 500, 720), prop("tray", "r1_tray", 260, 280))  # standing on its shelf
scene("s12", closeup(WALL2, 535) + floor_shadow(360, 542, 430, 34), prop("chest", "r1_keybox", 370, 240))
scene("s13", closeup(WALL2, 640) + floor_shadow(420, 638, 190, 22), prop("coat", "r1_dress", 300, 40), obj(12, 640, 420, 1.5))
scene("s14", closeup(WALL, 575) + sofa_art(150, 250, 1.4), obj(14, 500, 300, 1.2, name=None))
scene("s15", closeup(WALL2, 645) + floor_shadow(250, 652, 650, 30), prop("bookcase", "r1_booklock", 260, 60))
scene("s16", closeup(WALL3), prop("micro", "r1_micro", 340, 100))
scene("s17", closeup(WALL, 600) + floor_shadow(230, 606, 700, 30) + lit([rect(270, 584, 24, 36, WOOD_DARK), rect(866, 584, 24, 36, WOOD_DARK)], 0.25) +
      board(230, 546, 700, 40, WOOD, sw=4), prop("tv", "r1_tv", 300, 130))
scene("s18", closeup(WALL))
scene("s19", closeup(WALL3, 600) + floor_shadow(215, 606, 710, 34), prop("dra", "r1_dra", 220, 200))
scene("s20", closeup(WALL2) + [sunbeam(60, 60, 200, 560, 300, 0x28)] + window_art(60, 60, 200, 560), prop("plaque", "r1_gum", 330, 200))

# ---------------------------------------------------------------- the room
# The egg count over the eggs' slot ("3Eggs"): a dark pill with the count drawn in it.
sym("r1_name_txt", [rect(4, 2, 97, 34, "#1a1208e0", GOLD, 2, r=12)],
    [{"name": "count", "shape": {"type": "text", "x": 4, "y": 5, "w": 97, "text": "", "size": 22,
                                 "color": "#fff3b0", "align": "centre", "bold": True}}])
name_txt = child("name_txt", "r1_name_txt", 1165, 77, visible=False, passThrough=True)  # the finger goes through to the eggs
room_children = scene_art + scene_children + [
    child("back_btn", "room_backbtn", 20, 630, frames=[[5, 24]], buttonMode=True),
    child(None, "room_band", 1150, 0),
    child("inventory", "r1_inventory", 1165, 75),
    child("prev_inv", "room_prev_inv", 1165, 8, buttonMode=True),
    child("next_inv", "room_next_inv", 1165, 652, buttonMode=True),
    child("prev_hit", "room_page_blocker", 1165, 8),
    child("next_hit", "room_page_blocker", 1165, 652),
    child("panel_mc", "r1_panel_mc", 0, 0, visible=False),
] + [child("panel%d_mc" % m, "r1_panel%d" % m, *PANEL_OUT, visible=False) for m in range(1, 6)] + [
    name_txt,
    child("stop_mc", "room_stop", 0, 0, visible=False)]
sym("level1", None, room_children, frames=24, cls="level1", labels=LABELS)

# Seen small from across the room a prop's soft shadows would hardly show, and each costs a texture of its
# own: the hub pages' views of the props keep the light and leave the shadows out.
for name in S:
    if name.endswith("_view") and "art" in S[name]:
        S[name]["art"] = [{k: v for k, v in a.items() if k != "shadow"} for a in S[name]["art"]]

write(OUT, "Room 1: the flat with the golden eggs. Made by tools/room1_art.py; edit that and run it again.", S)
