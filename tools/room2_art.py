#!/usr/bin/env python3
"""Draws room 2 (the study with the hidden door) and writes assets/room2.json.

This script is the source of the room's art: edit it and run it again
(python3 tools/room2_art.py). Everything is drawn from plain shapes, lit
by the one light of the room (LIGHT below): daylight from a window off to
the upper left, so every gradient and shadow agrees.
Internal symbol names start with r2_; instance names are the ones the
room's code drives.
"""
import math
import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from artkit import (Light, Symbols, badge, child, darker, deep_floor, ell, filled, gradient, inventory_children,  # noqa: E402
                    box_of, key_art as kit_key_art, light_pool, lighter, line, mix, on, poly, prop, rect, rnd, room_controls,
                    shadowed, shifted, target_art, text, with_alpha, wood, write)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "room2.json")

S = Symbols()
sym = S.sym


# ---------------------------------------------------------------- shapes moved or put on frames
# ---------------------------------------------------------------- palette
WALL = "#d8c49c"
WALL_DARK = "#b9a47c"
WAINSCOT = "#8c6a48"
FLOOR = "#7a5233"
FLOOR_LINE = "#5e3d25"
WOOD = "#6b4226"
WOOD_LIGHT = "#8d5a34"
WOOD_DARK = "#45291a"
METAL = "#9aa4ad"
METAL_DARK = "#5d666e"
BRASS = "#d4a73a"
BRASS_DARK = "#8f6b1c"
PAPER = "#f3ecd8"
INK = "#3a2a1a"
HOT = "#ffffff"

# ---------------------------------------------------------------- the room's light
# Daylight comes in from a window off to the upper left of the study and falls
# down across the room to the right: every scene and close-up is lit by this
# one light, so every shadow falls the same way.
LIGHT = Light(1, 0.7, warm="#ffd898", depth=7)
SHADE = "#3c2412"  # what the study's shadows darken towards: a warm brown, never grey


def warm_wall(x, y, w, h, col, glow=True):
    """A wall in the window's light, as one shape: brightest and warmest where
    the daylight falls on it, up towards the window, and shading off towards
    brown (not black, which greys a wall) at its far edges, like a vignette.
    A dark wall (glow False: the inside of a cupboard) takes only a hint of
    the light. One opaque gradient costs a redraw no more than the flat wall
    it replaces, where a pool of light and shaded edges laid over it would
    each blend over much of the screen again."""
    near = mix(col, LIGHT.warm, 0.32 if glow else 0.08)
    far = mix(col, SHADE, 0.38) if glow else darker(col, 0.4)
    g = gradient([(0, near), (0.45, col), (1, far)],
                 centre=(x + w / 2 - LIGHT.dx * w * 0.24, y + h / 2 - LIGHT.dy * h * 0.3), radius=(w * 0.85, h * 1.1))
    return [filled(rect(x, y, w, h, col), g)]


def solid(s):
    """Whether a shape has an opaque fill of one colour (a gradient can take its place)."""
    f = s.get("fill")
    return s.get("type") not in ("line", "text") and isinstance(f, str) and f.startswith("#") and len(f) in (4, 7)


def lit(s, hi=0.2, lo=0.3, col=None):
    """The shape filled with its colour in the room's light: warmer and
    brighter on the side facing the window (towards the daylight's colour,
    not white, which would wash it out), darker on the far one. A negative hi
    or lo turns that side the other way (a hollow's lit side is in shadow)."""
    col = col or s["fill"]
    near = mix(col, LIGHT.warm, hi) if hi >= 0 else darker(col, -hi)
    far = darker(col, lo) if lo >= 0 else lighter(col, -lo)
    a, b = LIGHT.across(*box_of(s))
    return filled(s, gradient([(0, near), (0.55, col), (1, far)], start=a, end=b))


def shiny(s, col=None):
    """The shape as polished metal in the room's light: a bright band near the
    lit edge, darker beyond it."""
    col = col or s["fill"]
    a, b = LIGHT.across(*box_of(s))
    return filled(s, gradient([(0, col), (0.3, lighter(col, 0.55)), (0.55, col), (1, darker(col, 0.35))], start=a, end=b))


def lit_all(art, how=lit, keep=()):
    """Every opaquely filled shape of the art lit (or made shiny); the rest,
    and shapes of the colours in keep (a clue's), as they were."""
    return [how(s) if solid(s) and s["fill"] not in keep else s for s in art]


def glaze(s, col=None):
    """The shape as glazed pottery: a soft sheen near the lit side."""
    col = col or s["fill"]
    a, b = LIGHT.across(*box_of(s))
    return filled(s, gradient([(0, lighter(col, 0.1)), (0.25, lighter(col, 0.3)), (0.6, col), (1, darker(col, 0.3))], start=a, end=b))


def sunk(s):
    """The shape as a hollow let into a face: its lit side in shadow, its far side catching the light."""
    return lit(s, hi=-0.3, lo=-0.12)


def grain(x, y, w, h, col, n=3, seed=0):
    """Only the grain lines and lit edge of a board (its body drawn apart, as a
    frame of a moving part may need)."""
    return wood(x, y, w, h, col, LIGHT, grain=n, raised=False, seed=seed)[1:]


def cast(s, depth=None, blur=None):
    """The shape casting its soft shadow away from the window."""
    return shadowed(s, LIGHT.shadow(depth, blur))


def near_edge(w=1150, h=720, depth=90, strength=0x60):
    """The floor's near edge at the foot of the picture shading off, as the
    wall's edges do: one strip of a gradient that runs down, which even the
    software renderer fills a row at a time in one colour."""
    return [filled(rect(0, h - depth, w, depth, "#000"),
                   gradient([(0, with_alpha(SHADE, 0)), (1, with_alpha(SHADE, strength))], start=(0, h - depth), end=(0, h)))]


def floor_shadow(x, y, w, h, strength=0x70):
    """The soft dark patch a thing standing on the floor leaves under itself,
    pushed a little away from the window."""
    g = gradient([(0, with_alpha("#000000", strength)), (0.6, with_alpha("#000000", strength // 2)), (1, "#00000000")],
                 centre=(x + w / 2 + LIGHT.dx * h * 0.3, y + h / 2), radius=(w / 2, h / 2))
    return filled(ell(x + LIGHT.dx * h * 0.3, y, w, h, "#000"), g)


def perspective_boards(y0, y1, width, col, rows=6, seams=12):
    """Board seams on a floor seen from standing height: seams running back to
    a point behind the wall, and the joins across them closer together far off."""
    art = deep_floor(0, y0, width, y1 - y0, col, LIGHT, boards=seams)
    seam = with_alpha(darker(col, 0.4), 0x70)
    for i in range(1, rows):
        t = (i / rows) ** 1.6
        art.append(line([(0, rnd(y0 + (y1 - y0) * t)), (width - 1.5, rnd(y0 + (y1 - y0) * t))], seam, 2))
    return art


BADGE_Y = {"top": lambda h: 6, "middle": lambda h: h / 2 - 19, "bottom": lambda h: h - 44}


def hotspot(name, w, h, label=None, badge_at="top"):
    """A hotspot: a soft frame over what it leads to, with a magnifier badge so
    a finger knows it can look closer. The badge sits in the top-right corner,
    half way down the right side (badge_at="middle") or in the bottom-right
    corner ("bottom"), wherever it hides nothing worth seeing: a frame may reach
    past its thing to give the badge bare wall to sit on."""
    # The pale frame has a thin dark line just inside it, so it reads on a
    # bright wall, on polished brass and on busy wood grain alike.
    art = [rect(0, 0, w, h, "#ffffff14", "#fff6d8c0", 3, r=12),
           rect(3, 3, w - 6, h - 6, "#00000000", "#3c2412a8", 2, r=10)]
    art += badge(w - 44, BADGE_Y[badge_at](h))
    if label:
        art += [rect(6, h - 34, min(w - 12, 16 + 13 * len(label)), 28, "#00000080", r=8),
                text(10, h - 32, min(w - 20, 8 + 13 * len(label)), label, 18, "#fff6d8", "left")]
    return sym(name, art)


def target(name, w, h):
    """A use target: a dashed-looking ring that says 'something fits here'."""
    return sym(name, target_art(w, h))


# ---------------------------------------------------------------- item art (105 x 105)
def key_art(cx, cy, s, col, dark):
    """A key lying to the right, bow at (cx, cy), s = scale."""
    bow, hole, blade, *bits = kit_key_art(cx, cy, s, col, dark, hole="#00000000")
    return [shiny(bow), hole, shiny(blade)] + bits  # the bits are too small to show a shine


def catch_art(x, y, w, h):
    """A box's brass catch in the box (x, y, w, h): a plate across the lid's edge and
    the tab that a thumb presses to let the lid go."""
    sw = max(1, round(w / 40, 1))
    return lit_all([rect(x, y, w, h, BRASS, BRASS_DARK, sw, r=h * 0.15),
                    ell(x + w * 0.06, y + h * 0.4, w * 0.1, w * 0.1, BRASS_DARK),
                    ell(x + w * 0.84, y + h * 0.4, w * 0.1, w * 0.1, BRASS_DARK),
                    rect(x + w * 0.3, y + h * 0.12, w * 0.4, h * 0.78, "#ecc95e", BRASS_DARK, sw, r=h * 0.12),
                    ell(x + w / 2 - h * 0.14, y + h * 0.48, h * 0.28, h * 0.28, "#b8891f", BRASS_DARK, sw)],
                   shiny, keep=(BRASS_DARK, "#b8891f"))  # the plate and the tab shine; the rivets and the button are small


def smallbox_art(x, y, w, h, col, dark, opened=False, latch=False):
    """A small box; shut, it shows a keyhole, or with latch a catch that opens by hand."""
    art = [rect(x, y + h * 0.3, w, h * 0.7, col, dark, 3)]
    if opened:
        art += [poly([(x, y + h * 0.3), (x + w, y + h * 0.3), (x + w * 0.9, y - h * 0.15), (x + w * 0.1, y - h * 0.15)],
                     dark, "#00000080", 2),
                rect(x + 6, y + h * 0.3 + 4, w - 12, h * 0.18, "#1c120b")]
    elif latch:
        art += [rect(x - 3, y + h * 0.1, w + 6, h * 0.26, col, dark, 3)] + \
               catch_art(x + w * 0.36, y + h * 0.2, w * 0.28, h * 0.26)
    else:
        art += [rect(x - 3, y + h * 0.1, w + 6, h * 0.26, col, dark, 3),
                rect(x + w / 2 - 6, y + h * 0.33, 12, 16, BRASS, BRASS_DARK, 2),
                ell(x + w / 2 - 3, y + h * 0.36, 6, 6, "#1c120b")]
    return lit_all(art, keep=(BRASS, "#1c120b"))


def card_back(x, y, w, h, col):
    return [lit(rect(x, y, w, h, col, "#2a1d10", 3, r=8), 0.15, 0.3),
            rect(x + 8, y + 8, w - 16, h - 16, "#00000000", "#f3ecd8a0", 2, r=6),
            ell(x + w / 2 - 14, y + h / 2 - 14, 28, 28, "#f3ecd8a0")]


def card_front(x, y, w, h):
    return [rect(x, y, w, h, PAPER, "#2a1d10", 3, r=8)]


def bulb_art(x, y, s, glowing=False):
    glass = "#fff6b0" if glowing else "#e8eef2"
    return [lit(ell(x, y, 40 * s, 44 * s, glass, "#6f7a80", 2 * s), 0.4, 0.12),
            ell(x + 8 * s, y + 6 * s, 12 * s, 14 * s, "#ffffffb0"),
            shiny(rect(x + 11 * s, y + 40 * s, 18 * s, 18 * s, METAL, METAL_DARK, 2 * s)),
            line([(x + 11 * s, y + 46 * s), (x + 29 * s, y + 46 * s)], METAL_DARK, 2 * s),
            line([(x + 11 * s, y + 52 * s), (x + 29 * s, y + 52 * s)], METAL_DARK, 2 * s),
            line([(x + 14 * s, y + 18 * s), (x + 20 * s, y + 28 * s), (x + 26 * s, y + 18 * s)], "#8a7a50", 2 * s)]


def bulb_up_art(x, y, s, glowing=False):
    """The bulb held cap up, as it goes into a socket above it: (x, y) is the top of the cap."""
    glass = "#fff6b0" if glowing else "#e8eef2"
    return [shiny(rect(x + 11 * s, y, 18 * s, 18 * s, METAL, METAL_DARK, 2 * s)),
            line([(x + 11 * s, y + 6 * s), (x + 29 * s, y + 6 * s)], METAL_DARK, 2 * s),
            line([(x + 11 * s, y + 12 * s), (x + 29 * s, y + 12 * s)], METAL_DARK, 2 * s),
            lit(ell(x, y + 14 * s, 40 * s, 44 * s, glass, "#6f7a80", 2 * s), 0.4, 0.12),
            ell(x + 8 * s, y + 22 * s, 12 * s, 14 * s, "#ffffffb0"),
            line([(x + 14 * s, y + 40 * s), (x + 20 * s, y + 30 * s), (x + 26 * s, y + 40 * s)], "#8a7a50", 2 * s)]


def screwdriver_art(x, y, s):
    return [glaze(rect(x, y, 40 * s, 16 * s, "#c0392b", "#6e1f17", 2 * s, r=6 * s)),
            shiny(rect(x + 40 * s, y + 5 * s, 44 * s, 6 * s, METAL, METAL_DARK, 1.5 * s)),
            shiny(poly([(x + 84 * s, y + 4 * s), (x + 94 * s, y + 8 * s), (x + 84 * s, y + 12 * s)], METAL_DARK))]


def knob_art(x, y, s):
    return [glaze(ell(x, y, 60 * s, 60 * s, "#2e6f8e", "#173a4a", 3 * s)),
            glaze(ell(x + 15 * s, y + 15 * s, 30 * s, 30 * s, "#4fa3c7", "#173a4a", 2 * s)),
            shiny(rect(x + 24 * s, y + 58 * s, 12 * s, 26 * s, METAL, METAL_DARK, 2 * s))]


def colorbox_small(x, y, w, h, opened=False):
    cols = ["#d64541", "#f0c419", "#3fa34d", "#3b7dd8"]
    art = [lit(rect(x, y, w, h, "#5a3d6e", "#2b1c36", 3, r=6), 0.2, 0.3)]
    for i, c in enumerate(cols):
        art.append(rect(x + 8 + i * (w - 16) / 4, y + h - 22, (w - 16) / 4 - 3, 14, c))
    if opened:
        # the lid stands up behind the open top, its underside towards us, and
        # the red-dot key lies in the dark inside
        art += [lit(poly([(x + 2, y), (x + w - 2, y), (x + w - 8, y - h * 0.8), (x + 8, y - h * 0.8)], "#7a5a90", "#2b1c36", 2)),
                lit(poly([(x + 9, y - 3), (x + w - 9, y - 3), (x + w - 13, y - h * 0.8 + 5), (x + 13, y - h * 0.8 + 5)], "#a88cc0")),
                rect(x + 5, y + 4, w - 10, h * 0.42, "#1c1226", "#2b1c36", 2, r=3),
                rect(x + w * 0.5, y + 4 + h * 0.16, w * 0.3, h * 0.1, "#b8c7d6", "#44566a", 1.5),
                ell(x + w * 0.26, y + 4 + h * 0.05, h * 0.32, h * 0.32, "#b8c7d6", "#44566a", 1.5),
                ell(x + w * 0.26 + h * 0.08, y + 4 + h * 0.13, h * 0.16, h * 0.16, "#d64541")]
    else:
        art.append(line([(x, y + h * 0.3), (x + w, y + h * 0.3)], "#2b1c36", 3))
    return art


ICON_BG = [rect(4, 4, 97, 97, "#00000000")]


def icon_art(k):
    """Inventory icon frames of item k (art in 0..105)."""
    if k == 1:
        return 1, key_art(28, 52, 0.9, BRASS, BRASS_DARK)
    if k == 2:
        a = on(smallbox_art(17, 30, 70, 56, WOOD_LIGHT, WOOD_DARK), [1, 4])
        a += on(smallbox_art(17, 34, 70, 52, WOOD_LIGHT, WOOD_DARK, opened=True), 5)
        a += on(smallbox_art(17, 32, 70, 54, WOOD_LIGHT, WOOD_DARK), [2, 3])
        return 5, a
    if k in (3, 8, 9, 14):
        col = {3: "#9b2d3a", 8: "#c77f1a", 9: "#2d5f9b", 14: "#2f7d4a"}[k]
        # wide enough that the word on its face reads at the band's least text size
        a = on(card_back(11, 12, 84, 82, col), 1)
        a += on(card_front(11, 12, 84, 82), 2)
        a += [dict(x, frames=2) for x in card_mark(k, 11, 12, 84, 82)]
        return 2, a
    if k == 4:
        a = on(smallbox_art(20, 34, 64, 50, "#b23a48", "#5e1822", latch=True), 1)
        a += on(smallbox_art(20, 38, 64, 46, "#b23a48", "#5e1822", opened=True), 2)
        return 2, a
    if k == 5:
        return 1, screwdriver_art(6, 44, 1.0)
    if k == 6:
        return 1, knob_art(24, 8, 0.95)
    if k == 7:
        return 1, key_art(30, 52, 0.85, "#d9dde0", METAL_DARK)
    if k == 10:
        return 1, key_art(24, 52, 1.05, "#e0b84a", "#7a5a12")
    if k == 11:
        return 1, bulb_art(32, 14, 1.05)
    if k == 12:
        a = on(colorbox_small(14, 34, 77, 56), 1)
        a += on(colorbox_small(14, 50, 77, 44, opened=True), 2)
        return 2, a
    if k == 13:
        return 1, key_art(26, 52, 0.95, "#b8c7d6", "#44566a") + [ell(19, 45, 14, 14, "#d64541")]
    raise ValueError(k)


def card_mark(k, x, y, w, h):
    """What a turned card shows at icon size: a hint of its clue."""
    if k == 3:
        return [ell(x + w / 2 - 14, y + h / 2 - 14, 28, 28, "#c0392b"), text(x, y + 4, w, "ROSE", 18, INK, bold=True)]
    if k == 8:
        return [ell(x + w / 2 - 14, y + h / 2 - 14, 28, 28, "#f0c419"), text(x, y + 4, w, "FLOWER", 18, INK)]
    if k == 9:
        return [rect(x + 10 + i * 11, y + 40, 8, 8, INK) for i in range(5)] + [text(x, y + 4, w, "DIALS", 18, INK, bold=True)]
    return [rect(x + 12 + (i % 4) * 12, y + 28 + (i // 4) * 12, 10, 10, "#2f7d4a" if (i + i // 4) % 2 else "#9fd3a8") for i in range(16)]


for k in range(1, 15):
    n, art = icon_art(k)
    sym("r2_obj%d" % k, ICON_BG + art, frames=n)

# inventory band: 30 slots, then the 14 items waiting off view above the band
inv_children = inventory_children("r2", 14)
sym("r2_inventory", None, inv_children)


# ---------------------------------------------------------------- scene items (pressable where they lie)
def object_sym(k, art, casts=False):
    """Item k as it lies in a scene; a box or a card casts a soft shadow where it lies."""
    if casts:
        art = [cast(art[0], 4)] + art[1:]
    return sym("r2_object%d" % k, art)


object_sym(1, [ell(-10, -10, 200, 110, "#00000000")] + key_art(30, 45, 2.0, BRASS, BRASS_DARK))
object_sym(2, smallbox_art(0, 0, 150, 120, WOOD_LIGHT, WOOD_DARK), casts=True)
object_sym(3, card_back(0, 0, 110, 140, "#9b2d3a"), casts=True)
object_sym(4, smallbox_art(0, 0, 120, 96, "#b23a48", "#5e1822", latch=True), casts=True)
object_sym(5, [rect(-4, -30, 200, 80, "#00000000")] + screwdriver_art(0, 0, 2.0))
object_sym(6, knob_art(0, 0, 1.4))
object_sym(7, [rect(-10, -40, 170, 80, "#00000000")] + key_art(25, 0, 1.5, "#d9dde0", METAL_DARK))
object_sym(8, card_back(0, 0, 110, 140, "#c77f1a"), casts=True)
object_sym(9, card_back(0, 0, 100, 130, "#2d5f9b"), casts=True)
object_sym(10, [rect(-10, -40, 190, 80, "#00000000")] + key_art(25, 0, 1.7, "#e0b84a", "#7a5a12"))
object_sym(11, bulb_art(0, 0, 1.8))
object_sym(12, colorbox_small(0, 30, 150, 100), casts=True)
object_sym(13, [rect(-10, -40, 170, 80, "#00000000")] + key_art(25, 0, 1.5, "#b8c7d6", "#44566a") + [ell(13, -12, 24, 24, "#d64541")])
object_sym(14, card_back(0, 0, 110, 140, "#2f7d4a"), casts=True)

# ---------------------------------------------------------------- props
# handle: the wall mechanism with three buttons and a drawer (working 420 x 320)
def handle_art():
    a = [cast(shiny(rect(0, 0, 420, 320, METAL, METAL_DARK, 4, r=14)), 6),
         rect(12, 12, 396, 296, "#00000000", "#ffffff50", 2, r=10)]
    for i in range(4):
        a.append(ell([14, 394][i % 2], [14, 294][i // 2], 12, 12, METAL_DARK))
    for i in range(3):
        x = 40 + 120 * i
        # socket, and the lamp over it that lights once the button is in
        a += [sunk(rect(x - 4, 96, 108, 108, "#3e454b", r=16)),
              ell(x + 38, 34, 24, 24, "#5a2020", "#222222", 2),
              ell(x + 38, 34, 24, 24, "#5cff7a", "#222222", 2, frames=[[i + 2, 4]]),
              lit(ell(x, 100, 100, 100, "#c0392b", "#5e1811", 4, frames=[[1, i + 1]]), 0.05, 0.3),
              filled(ell(x + 16, 112, 68, 60, "#e06b5b", frames=[[1, i + 1]]),
                     gradient([(0, "#f08a7c"), (1, "#e06b5b00")], start=(x + 30, 112), end=(x + 50, 172))),
              lit(rect(x + 8, 110, 84, 80, "#2f7d3a", "#1a3d20", 3, r=14, frames=[[i + 2, 4]]), 0, 0.3),
              text(x, 126, 100, str(i + 1), 48, "#d7ffd9", bold=True, frames=[[i + 2, 4]])]
    # the drawer: shut on frames 1-3, pulled out on frame 4
    a += [lit(rect(40, 226, 340, 70, WOOD, WOOD_DARK, 3, frames=[[1, 3]])),
          shiny(rect(170, 250, 80, 18, BRASS, BRASS_DARK, 2, r=8, frames=[[1, 3]])),
          lit(rect(20, 216, 380, 100, WOOD_DARK, "#2a1a10", 3, frames=4)),
          sunk(rect(32, 226, 356, 80, "#2a1a10", frames=4)),
          lit(rect(20, 300, 380, 20, WOOD, WOOD_DARK, 2, frames=4))]
    return a


sym("r2_press", [lit(ell(0, 0, 100, 100, "#c0392b", "#5e1811", 4), 0.05, 0.3),
                 filled(ell(16, 12, 68, 60, "#e06b5b"), gradient([(0, "#f08a7c"), (1, "#e06b5b00")], start=(30, 12), end=(50, 72))),
                 text(0, 28, 100, "PUSH", 22, "#ffffff", bold=True)])
sym("r2_press4", [rect(0, 0, 380, 100, "#ffffff14", "#fff6d8c0", 3, r=12),
                  ell(336, 6, 38, 38, "#00000060", "#fff6d8", 2), ell(344, 13, 18, 18, "#ffffff30", "#ffffff", 3),
                  line([(360, 30), (368, 38)], "#ffffff", 4)])
sym("r2_object1_drawn", key_art(30, 22, 1.0, BRASS, BRASS_DARK))
handle_children = [child("object1", "r2_object1_drawn", 150, 240, frames=4)]
sym("r2_handle", handle_art(), handle_children + [
    child("press1", "r2_press", 40, 100, frames=1, buttonMode=True),
    child("press2", "r2_press", 160, 100, frames=2, buttonMode=True),
    child("press3", "r2_press", 280, 100, frames=3, buttonMode=True),
    child("press4", "r2_press4", 20, 216, frames=4, buttonMode=True)], frames=4, cls="r2_handle")
sym("r2_handle_view", handle_art(), handle_children, frames=4, cls="r2_handle_view")


# boxx: item 2's box in its panel (origin = centre of the box's front)
def boxx_art():
    a = []
    a += on([lit(rect(-200, -60, 400, 190, WOOD_LIGHT, WOOD_DARK, 4)), lit(rect(-210, -120, 420, 70, WOOD, WOOD_DARK, 4)),
             shiny(rect(-30, -50, 60, 70, BRASS, BRASS_DARK, 3, r=8)), ell(-9, -38, 18, 18, "#1c120b"),
             rect(-4, -26, 8, 26, "#1c120b")], [1, 1])
    a += on(grain(-200, -60, 400, 190, WOOD_LIGHT, 4), 1)
    lids = {2: -20, 3: -70, 4: -130, 5: -150}
    for f, lift in lids.items():
        a += [lit(rect(-200, -60, 400, 190, WOOD_LIGHT, WOOD_DARK, 4, frames=f)),
              sunk(rect(-188, -50, 376, 60, "#2a1a10", frames=f)),
              lit(poly([(-210, -60), (210, -60), (200, -60 + lift), (-200, -60 + lift)], WOOD, WOOD_DARK, 4, frames=f))]
    # the open box's front, below the lid and the dark inside on every frame
    return a + on(grain(-200, 10, 400, 120, WOOD_LIGHT, 3) + BOXX_PLATE, [[2, 5]])


# the lock plate on the box's front wall, just under the rim of the open box
BOXX_PLATE = [shiny(rect(-30, 14, 60, 48, BRASS, BRASS_DARK, 3, r=8)), ell(-8, 22, 16, 16, "#1c120b"), rect(-3, 32, 6, 20, "#1c120b")]


# the box's front wall, drawn over the card standing in the open box (presses go through it)
sym("r2_boxx_front", [lit(rect(-200, 10, 400, 120, WOOD_LIGHT, WOOD_DARK, 4))] + grain(-200, 10, 400, 120, WOOD_LIGHT, 3) + BOXX_PLATE)
sym("r2_boxx", boxx_art(), [child("object3", "r2_object3", -55, -110, frames=5, buttonMode=True),
                            child(None, "r2_boxx_front", 0, 0, frames=5, passThrough=True)], frames=5, cls="r2_boxx")


# the box of item 4 (panel 3): press the latch, the lid flips, the screwdriver lies inside
def brbox_art():
    a = [lit(rect(-190, -40, 380, 180, "#b23a48", "#5e1822", 4)),
         lit(rect(-200, -110, 400, 80, "#c24a58", "#5e1822", 4, frames=1)),
         sunk(rect(-176, -30, 352, 70, "#3a0f16", frames=2)),
         lit(poly([(-200, -40), (200, -40), (180, -200), (-180, -200)], "#c24a58", "#5e1822", 4, frames=2))]
    return a


sym("r2_brbox", catch_art(0, 0, 120, 80))
sym("r2_box4", brbox_art(), [child("brbox", "r2_brbox", -60, -80, frames=1, buttonMode=True),
                             child("object5", "r2_object5", -90, -40, frames=2, buttonMode=True)],
    frames=2, cls="r2_box4")


# ---------------------------------------------------------------- puzzles placed in the room
# Sizes of the puzzle clips (their art spans (0, 0)..(w, h) unless an origin is
# given) and the symbols of their pieces in each state, from assets/puzzles.json.
PUZ = {
    "puzzlefswap": {"w": 200, "h": 200, "ox": 0, "oy": 0},
    "puzzlef1swap": {"w": 200, "h": 200, "ox": 0, "oy": 0},
    "puzzlef2": {"w": 500, "h": 300, "ox": 0, "oy": 0},
    "puzzleswap": {"w": 400, "h": 400, "ox": 0, "oy": 0},
    "puzzlef3": {"w": 400, "h": 100, "ox": 0, "oy": 0},
}
PIECES = {
    "puzzlefswap": {"tile": "puzzlefswap_tile", "picture": "puzzlefswap_picture"},
    "puzzlef1swap": {"tile": "puzzlef1swap_tile", "picture": "puzzlef1swap_picture"},
    "puzzleswap": {"tile": "puzzleswap_tile", "picture": "puzzleswap_picture"},
    # a 4-state dial: 1 red circle, 2 yellow triangle, 3 green square, 4 blue diamond
    "puzzlef2": {"w": 100, "state": lambda st: "dial4_state%d" % st},
    "puzzlef3": {"w": 100, "state": lambda st: "dial4_state%d" % st},
}


def fit(puzzle, x, y, w, h, name=None, frames=None):
    """The puzzle placed to fill the box (x, y, w, h), keeping its shape."""
    p = PUZ[puzzle]
    s = min(w / p["w"], h / p["h"])
    px = x + (w - p["w"] * s) / 2 - p["ox"] * s
    py = y + (h - p["h"] * s) / 2 - p["oy"] * s
    c = child(name or puzzle, puzzle, round(px, 2), round(py, 2), frames=frames)
    if abs(s - 1) > 1e-6:
        c["scale"] = round(s, 4)
    return c


def tile_symbol(puzzle):
    """The multi-frame tile symbol of a tile puzzle (frame = picture piece)."""
    return PIECES[puzzle]["tile"]


def tiles_children(puzzle, x, y, w, h, n, frames=None):
    """Tiles s1..s<n> laid out as the puzzle lays them out, scaled into a box."""
    p = PUZ[puzzle]
    s = min(w / p["w"], h / p["h"])
    ox = x + (w - p["w"] * s) / 2 - p["ox"] * s
    oy = y + (h - p["h"] * s) / 2 - p["oy"] * s
    out = []
    for i in range(1, n + 1):
        side = int(n ** 0.5)
        tx, ty = (i - 1) % side * p["w"] / side, (i - 1) // side * p["h"] / side
        c = child("s%d" % i, tile_symbol(puzzle), round(ox + tx * s, 2), round(oy + ty * s, 2), frames=frames)
        c["scale"] = round(s, 4)
        out.append(c)
    return out


def cup_art(body, rim, motif):
    """A tall ceramic jar (380 x 440) with a plaque on its front; frame 2: the plaque is off.
    The jar stands on a foot whose underside is the bottom edge of its box, so
    wherever it is placed on a board it sits on the board, its shadow on the
    board's face just below."""
    a = [floor_shadow(60, 430, 260, 26, 0x90),
         glaze(poly([(96, 404), (284, 404), (272, 440), (108, 440)], darker(body, 0.25), "#2a1a10", 4)),
         glaze(poly([(70, 40), (310, 40), (350, 120), (360, 300), (320, 410), (60, 410), (20, 300), (30, 120)], body, "#2a1a10", 4)),
         glaze(rect(50, 20, 280, 40, rim, "#2a1a10", 4, r=12))]
    a += motif
    a += [rect(80, 110, 220, 220, "#f3ecd8", "#2a1a10", 4, r=10, frames=1),
          rect(80, 110, 220, 220, "#1a0f08", "#2a1a10", 4, r=10, frames=2),
          rect(90, 120, 200, 200, "#2a1a10", frames=2),
          # the plaque swung open on its hinge at the opening's right edge
          lit(poly([(300, 110), (352, 92), (352, 344), (300, 330)], "#e6dcc4", "#2a1a10", 4, frames=2), 0.2, 0.2),
          poly([(310, 127), (342, 116), (342, 322), (310, 313)], "#00000000", "#2a1a1060", 2, frames=2),
          rect(296, 140, 8, 30, METAL_DARK, frames=2), rect(296, 270, 8, 30, METAL_DARK, frames=2)]
    return a


def rose_motif():
    return [ell(40 + dx, 350 + dy, 40, 40, "#e8919c", "#8c2a36", 2) for dx, dy in ((0, 0), (260, 0))] + \
           [ell(52 + dx, 362 + dy, 16, 16, "#8c2a36") for dx, dy in ((0, 0), (260, 0))]


def flower_motif():
    out = []
    for cx in (60, 320):
        for ang in range(5):
            import math
            a = ang * 2 * math.pi / 5
            out.append(ell(cx - 12 + 16 * math.cos(a), 368 - 12 + 16 * math.sin(a), 24, 24, "#f7d154", "#9a7a10", 2))
        out.append(ell(cx - 9, 359, 18, 18, "#c0631b"))
    return out


for name, puz, k, body, rim, motif in (("rosecup", "puzzlefswap", 4, "#c9485b", "#e07a88", rose_motif()),
                                       ("happycup", "puzzlef1swap", 9, "#e3a32b", "#f4c868", flower_motif())):
    art = cup_art(body, rim, motif)
    objk = "object%d" % k
    item = child(objk, "r2_object%d" % k, 190 - (60 if k == 4 else 50), 150, frames=2)
    sym("r2_" + name, art, [fit(puz, 90, 120, 200, 200, frames=1), dict(item, buttonMode=True)],
        frames=2, cls="r2_holder")
    sym("r2_%s_view" % name, art, tiles_children(puz, 90, 120, 200, 200, 4, frames=1) + [item],
        frames=2, cls="r2_holder_view")


def piece_children(puzzle, frames_wanted, x, y, w, h):
    """Pictures of a puzzle's pieces, each in the state given, laid out as the
    puzzle lays them out and scaled into the box (x, y, w, h)."""
    p = PUZ[puzzle]
    info = PIECES.get(puzzle)
    s = min(w / p["w"], h / p["h"])
    ox = x + (w - p["w"] * s) / 2 - p["ox"] * s
    oy = y + (h - p["h"] * s) / 2 - p["oy"] * s
    n = len(frames_wanted)
    out = []
    for i, f in enumerate(frames_wanted):
        cols = {4: 2, 16: 4, 15: 5}[n]
        tx, ty = (i % cols) * p["w"] / cols, (i // cols) * p["h"] / (n // cols)
        c = child(None, info["state"](f), round(ox + tx * s, 2), round(oy + ty * s, 2))
        c["scale"] = round(s, 4)
        out.append(c)
    return out


# cluesscup: a squat blue urn with a band of fifteen dials (working 520 x 420)
def urn_art():
    return [floor_shadow(20, 376, 480, 44, 0x80),
            glaze(poly([(60, 30), (460, 30), (500, 140), (480, 330), (420, 400), (100, 400), (40, 330), (20, 140)], "#3467a8", "#14284a", 4)),
            glaze(rect(40, 10, 440, 40, "#5b8fd0", "#14284a", 4, r=14)),
            rect(30, 90, 460, 240, "#e9eef5", "#14284a", 4, r=12, frames=1),
            # open, the band's hatch is gone: a dark opening well inside the urn's sides
            sunk(rect(64, 100, 392, 220, "#0d1626", "#14284a", 4, r=12, frames=2)),
            rect(78, 114, 364, 192, "#050a12", frames=2)]


sym("r2_cluesscup", urn_art(), [fit("puzzlef2", 40, 100, 440, 220, frames=1),
                                 child("object10", "r2_object10", 170, 200, frames=2, buttonMode=True)],
    frames=2, cls="r2_holder")
sym("r2_cluesscup_view", urn_art(),
    [dict(c, frames=1) for c in piece_children("puzzlef2", [1] * 15, 40, 100, 440, 220)] +
    [child("object10", "r2_object10", 170, 200, frames=2)], frames=2, cls="r2_holder_view")


# puzzswap: the tile door in the wall (working 480 x 520)
def tiledoor_art():
    a = [cast(lit(rect(0, 0, 480, 520, "#5b4636", "#2a1a10", 6, r=8)), 6)] + grain(0, 0, 480, 520, "#5b4636", 4) + [
         sunk(rect(20, 20, 440, 480, "#3a2a1e", "#1a100a", 3))]
    a += [lit(rect(40, 40, 400, 440, "#7d6a58", "#2a1a10", 4, frames=1)),
          sunk(rect(70, 70, 340, 300, "#8f7c69", "#5a4636", 3, frames=1)),
          sunk(ell(200, 390, 80, 80, "#1c120b", "#c9b59c", 4, frames=1)),
          rect(226, 405, 28, 50, "#3a2a1e", frames=1),
          sunk(rect(40, 40, 400, 440, "#241810", frames=2)),
          sunk(rect(40, 40, 400, 440, "#140c06", frames=3)),
          lit(poly([(40, 40), (-60, 80), (-60, 440), (40, 480)], "#7d6a58", "#2a1a10", 4, frames=3))]
    return a


sym("r2_puzzswap", tiledoor_art(), [fit("puzzleswap", 40, 40, 400, 440, frames=2),
                                     child("object7", "r2_object7", 170, 260, frames=3, buttonMode=True)],
    frames=3, cls="r2_holder")
sym("r2_puzzswap_view", tiledoor_art() + [rect(45 + 98 * (i % 4), 45 + 107 * (i // 4), 94, 103, ["#6b8f5a", "#a8c98f"][(i + i // 4) % 2], "#2a1a10", 2, frames=2)
                                          for i in range(16)],
    [child("object7", "r2_object7", 170, 260, frames=3)], frames=3, cls="r2_holder_view")


# mirrorframe: a gilt mirror held by four screws (working 400 x 520)
SCREWS = [(20, 20), (320, 20), (20, 440), (320, 440)]


def mirror_glass(s):
    """A pane of glass or mirror in the room's light, its sheen part of its fill."""
    col = s["fill"]
    a, b = LIGHT.across(*box_of(s))
    return filled(s, gradient([(0, lighter(col, 0.3)), (0.3, lighter(col, 0.6)), (0.45, col), (1, darker(col, 0.2))], start=a, end=b))


def gilt(s):
    """Old gilding in the room's light: a soft sheen on the lit side, deeper
    gold beyond, never so bright that the pale screw frames on it fade."""
    col = s["fill"]
    a, b = LIGHT.across(*box_of(s))
    return filled(s, gradient([(0, col), (0.25, lighter(col, 0.18)), (0.5, col), (1, darker(col, 0.3))], start=a, end=b))


def mirror_art():
    return [cast(gilt(rect(0, 0, 400, 520, "#a8842e", "#5a4412", 5, r=18)), 6),
            rect(14, 14, 372, 492, "#00000000", "#5a441270", 2, r=12),
            sunk(rect(30, 30, 340, 460, "#1a1008", frames=2)),
            # the glass: its sheen is in its own fill, a bright band across it from the
            # window's side, so the mirror costs no more to draw than a flat pane
            mirror_glass(rect(30, 30, 340, 460, "#9fc3cf", "#6b5216", 3, r=8, frames=1)),
            shiny(poly([(370, 30), (430, 60), (430, 500), (370, 490)], "#b08a30", "#6b5216", 3, frames=2))]


def screw_frames():
    import math
    a = []
    for f in range(1, 10):
        a.append(ell(8, 8, 44, 44, "#2a1a10", frames=f))  # the hole
        if f <= 7:
            grow = (f - 1) * 1.5
            ang = (f - 1) * math.pi / 6
            r = 22 + grow
            a.append(shiny(ell(30 - r, 30 - r, 2 * r, 2 * r, "#c9ccd0", "#4a5056", 3, frames=f)))
            for d in (0, math.pi / 2):
                c, s = math.cos(ang + d), math.sin(ang + d)
                a.append(line([(30 - 14 * c, 30 - 14 * s), (30 + 14 * c, 30 + 14 * s)], "#4a5056", 5, frames=f))
    return a


sym("r2_scrow", [rect(0, 0, 60, 60, "#00000000")] + screw_frames(), frames=9, cls="r2_scrow")
sym("r2_scrow_view", [rect(0, 0, 60, 60, "#00000000")] + screw_frames(), frames=9)
sym("r2_mirrorframe", mirror_art(),
    [child("scrow%d" % (i + 1), "r2_scrow", x, y) for i, (x, y) in enumerate(SCREWS)] +
    [child("object6", "r2_object6", 158, 180, frames=2, buttonMode=True)], frames=2, cls="r2_holder")
sym("r2_mirrorframe_view", mirror_art(),
    [child("scrow%d" % (i + 1), "r2_scrow_view", x, y) for i, (x, y) in enumerate(SCREWS)] +
    [child("object6", "r2_object6", 158, 180, frames=2)], frames=2, cls="r2_holder_view")


# cluebox: a chest on the floor with a padlock (working 520 x 360)
def chest_art():
    a = [floor_shadow(10, 322, 500, 40, 0x90),
         lit(rect(20, 150, 480, 190, "#7b4a2a", "#2a1a10", 5))] + grain(20, 236, 480, 104, "#7b4a2a", 3) + [
         lit(rect(20, 220, 480, 16, "#3d2414")),
         shiny(rect(60, 150, 20, 190, "#a07a38")), shiny(rect(440, 150, 20, 190, "#a07a38"))]
    lids = {1: 0, 2: 25, 3: 70, 4: 120, 5: 120}
    for f, lift in lids.items():
        if f == 1:
            a += [lit(rect(10, 70, 500, 90, "#8a5632", "#2a1a10", 5, r=30, frames=1))] + on(grain(10, 70, 500, 90, "#8a5632", 2), 1) + [
                  shiny(rect(230, 130, 60, 70, BRASS, BRASS_DARK, 4, r=10, frames=1)),
                  ell(252, 150, 16, 16, "#1c120b", frames=1), rect(256, 160, 8, 22, "#1c120b", frames=1),
                  line([(240, 130), (240, 100), (280, 100), (280, 130)], METAL, 8, frames=1),
                  line([(237, 128), (237, 97), (270, 97)], "#ffffff90", 2, frames=1)]
        else:
            a += [sunk(rect(30, 160, 460, 40, "#1a0f08", frames=f)),
                  lit(poly([(10, 155), (510, 155), (490, 155 - lift), (30, 155 - lift)], "#8a5632", "#2a1a10", 5, frames=f))]
    return a


# the chest's front wall, drawn over the lower edge of the card standing in it (presses go through it)
sym("r2_cluebox_front", [lit(rect(20, 200, 480, 140, "#7b4a2a", "#2a1a10", 5))] + grain(20, 236, 480, 104, "#7b4a2a", 3) + [
                         lit(rect(20, 220, 480, 16, "#3d2414")),
                         shiny(rect(60, 200, 20, 140, "#a07a38")), shiny(rect(440, 200, 20, 140, "#a07a38"))])
chest_card = child("object8", "r2_object8", 205, 80, frames=5)
chest_front = child(None, "r2_cluebox_front", 0, 0, frames=5, passThrough=True)
sym("r2_cluebox", chest_art(), frames=5, cls="r2_cluebox")
sym("r2_cluebox_open", chest_art(), [dict(chest_card, buttonMode=True), chest_front],
    frames=5, cls="r2_cluebox_open")
sym("r2_cluebox_view", chest_art(), [chest_card, chest_front],
    frames=5, cls="r2_holder_view")


# alamary: the tall cupboard. Close-up of its doors with the lock (600 x 640) ...
def doors_art():
    a = [cast(lit(rect(0, 0, 600, 640, WOOD_DARK, "#1a100a", 5)), 7)]
    for f, w in {1: 290, 2: 200, 3: 90}.items():
        a += [lit(rect(10, 10, w, 620, WOOD, "#2a1a10", 4, frames=f)),
              lit(rect(590 - w, 10, w, 620, WOOD, "#2a1a10", 4, frames=f)),
              lit(rect(30, 40, w - 40, 250, WOOD_LIGHT, "#2a1a10", 2, frames=f)),
              lit(rect(590 - w + 20, 40, w - 40, 250, WOOD_LIGHT, "#2a1a10", 2, frames=f))]
    a += on(grain(10, 10, 290, 620, WOOD, 3) + grain(300, 10, 290, 620, WOOD, 3, seed=2), 1)
    a += [shiny(rect(260, 260, 80, 120, BRASS, BRASS_DARK, 4, r=10, frames=1)),
          ell(288, 290, 24, 24, "#1c120b", frames=1), rect(294, 305, 12, 40, "#1c120b", frames=1),
          rect(20, 20, 560, 600, "#1a100a", frames=4)]
    return a


sym("r2_alamary", doors_art(), frames=4, cls="r2_alamary")


# ... and the whole cupboard as the room shows it (500 x 900): open, its left
# half holds shelves, its back on the right is a hidden door (escapeway)
def cupboard_art():
    a = [cast(lit(rect(0, 0, 500, 900, WOOD_DARK, "#1a100a", 6)), 12, 16), lit(rect(-10, -20, 520, 40, WOOD, "#1a100a", 4))]
    shut = [lit(rect(10, 30, 235, 860, WOOD, "#2a1a10", 4)), lit(rect(255, 30, 235, 860, WOOD, "#2a1a10", 4)),
            lit(rect(35, 70, 185, 340, WOOD_LIGHT, "#2a1a10", 3)), lit(rect(280, 70, 185, 340, WOOD_LIGHT, "#2a1a10", 3)),
            lit(rect(35, 470, 185, 380, WOOD_LIGHT, "#2a1a10", 3)), lit(rect(280, 470, 185, 380, WOOD_LIGHT, "#2a1a10", 3))]
    for i, (px, py, ph) in enumerate(((35, 70, 340), (280, 70, 340), (35, 470, 380), (280, 470, 380))):
        shut += grain(px, py, 185, ph, WOOD_LIGHT, 2, seed=i)
    a += on(shut + [shiny(rect(225, 400, 50, 80, BRASS, BRASS_DARK, 3, r=8))], [[1, 3]])
    a += [sunk(rect(15, 30, 220, 860, "#2a1a10", frames=4)),
          lit(rect(15, 330, 220, 16, WOOD_LIGHT, frames=4)), lit(rect(15, 620, 220, 16, WOOD_LIGHT, frames=4)),
          sunk(rect(245, 30, 240, 860, "#24160c", frames=4)),
          lit(poly([(0, 30), (-30, 60), (-30, 880), (0, 890)], WOOD, "#2a1a10", 4, frames=4)),
          lit(poly([(500, 30), (530, 60), (530, 880), (500, 890)], WOOD, "#2a1a10", 4, frames=4))]
    return a


def door_art(w, h, spill=False):
    """The hidden door: frame 1 shut, frames 2-5 shut with the lock turned, frame 6 open to daylight.
    With spill, the open door's daylight falls on the wall round it (the door
    on its own wall; set in the cupboard, the cupboard's shadow keeps it)."""
    glow = [dict(light_pool(w / 2, h * 0.55, w * 0.85, h * 0.66, "#ffe9a8", 0x80), frames=6)] if spill else []
    return glow + [lit(rect(0, 0, w, h, "#4a3a2e", "#1a100a", 5)),
            lit(rect(w * 0.1, h * 0.06, w * 0.8, h * 0.4, "#5c4838", "#2a1a10", 3, frames=[[1, 5]])),
            lit(rect(w * 0.1, h * 0.52, w * 0.8, h * 0.4, "#5c4838", "#2a1a10", 3, frames=[[1, 5]])),
            shiny(ell(w * 0.78, h * 0.5, w * 0.1, w * 0.1, BRASS, BRASS_DARK, 3, frames=[[1, 5]])),
            # open: daylight outside, the sky paling down to the hills
            filled(rect(w * 0.05, h * 0.03, w * 0.9, h * 0.97, "#fff4c2", frames=6),
                   gradient([(0, "#bfe3ff"), (0.6, "#fff4c2")], start=(0, h * 0.03), end=(0, h * 0.7))),
            lit(poly([(w * 0.05, h * 0.03), (w * 0.35, h * 0.1), (w * 0.35, h * 0.92), (w * 0.05, h)], "#4a3a2e", "#1a100a", 4, frames=6)),
            filled(ell(w * 0.45, h * 0.25, w * 0.3, w * 0.3, "#ffe066", frames=6),
                   gradient([(0, "#fffbe0"), (1, "#ffd84a")], centre=(w * 0.6, h * 0.25 + w * 0.15), radius=w * 0.15)),
            lit(rect(w * 0.35, h * 0.7, w * 0.6, h * 0.3, "#7fbf6a", frames=6))]


sym("r2_escapeway_view", door_art(230, 840), frames=6)
# the cupboard's two halves to look into, drawn at their size; the cupboard is
# shown at about half size, so the badge is drawn twice as big to match the room's,
# low down, under the bottom shelf, where it hides nothing on the shelves
sym("r2_zoom", [rect(0, 0, 200, 640, "#ffffff14", "#fff6d8c0", 6, r=24)] + badge(200 - 94, 640 - 94, 80))
sym("r2_object11_drawn", bulb_art(0, 0, 1.6))
sym("r2_object12_drawn", colorbox_small(0, 30, 150, 100))
sym("r2_alamary_open", cupboard_art(),
    [child("escapeway", "r2_escapeway_view", 250, 40, frames=4),
     child("object11", "r2_object11_drawn", 90, 220, frames=4),
     child("object12", "r2_object12_drawn", 50, 480, frames=4),
     child("zoomdr", "r2_zoom", 20, 180, frames=4, buttonMode=True),
     child("zoomdr1", "r2_zoom", 270, 180, frames=4, buttonMode=True)],
    frames=4, cls="r2_alamary_open")

# escapeway, in its two working forms: the lock close-up and the whole door
def turned(pts, degrees, centre=(300, 190)):
    """Points turned about the lock's keyhole, clockwise on screen by the given angle."""
    a = math.radians(degrees)
    cx, cy = centre
    return [(cx + (x - cx) * math.cos(a) - (y - cy) * math.sin(a), cy + (x - cx) * math.sin(a) + (y - cy) * math.cos(a))
            for x, y in pts]


def lock_art():
    """The door's lock: the key goes in and turns a quarter."""
    a = [lit(rect(0, 0, 600, 560, "#4a3a2e", "#1a100a", 5))] + grain(0, 0, 600, 560, "#4a3a2e", 5) + [
         # the plate's shine kept to its lit corner, clear of the frame round the keyhole
         cast(filled(rect(180, 80, 240, 400, BRASS, BRASS_DARK, 6, r=20),
                     gradient([(0, lighter(BRASS, 0.4)), (0.1, BRASS), (0.6, darker(BRASS, 0.12)), (1, darker(BRASS, 0.35))],
                              start=LIGHT.across(180, 80, 240, 400)[0], end=LIGHT.across(180, 80, 240, 400)[1])), 5),
         ell(270, 160, 60, 60, "#1c120b"), rect(288, 200, 24, 90, "#1c120b")]
    # The red-dot key as the player holds it, its blade in the keyhole: a ring
    # of a bow round the red dot, a collar, the blade. It turns a quarter, its
    # bow swinging clockwise from below the keyhole round to its left, and stays
    # the key the player held all the way round.
    for f, turn in {2: 0, 3: 45, 4: 90, 5: 90, 6: 90}.items():
        a += [poly(turned([(291, 196), (309, 196), (309, 304), (291, 304)], turn), "#b8c7d6", "#44566a", 3, frames=f),
              poly(turned([(278, 300), (322, 300), (322, 316), (278, 316)], turn), "#b8c7d6", "#44566a", 3, frames=f)]
        (bx, by), = turned([(300, 376)], turn)
        a += [ell(bx - r, by - r, 2 * r, 2 * r, fill, *edge, frames=f)
              for r, fill, edge in ((60, "#b8c7d6", ("#44566a", 4)), (28, "#44566a", ()), (22, "#d64541", ()))]
        a[-3] = shiny(a[-3])  # the bow shines; the red dot stays as the player saw it
    # the light goes green as soon as the key has turned
    a.append(ell(40, 40, 40, 40, "#5cff7a", "#222222", 3, frames=[[4, 6]]))
    a.append(ell(40, 40, 40, 40, "#d64541", "#222222", 3, frames=[[1, 3]]))
    return a


sym("r2_escapeway", lock_art(), frames=6, cls="r2_escapeway")
sym("r2_escapeway_door", door_art(420, 620, spill=True), frames=6, cls="r2_escapeway_door")


# light: the standing lamp's socket seen close (500 x 560) ...
def socket_art():
    a = [lit(poly([(100, 0), (400, 0), (480, 200), (20, 200)], "#3d5a40", "#1a2a1c", 5)),
         # the shade's lining, in its own shadow under the rim
         filled(poly([(24, 190), (476, 190), (480, 200), (20, 200)], "#000"), gradient([(0, "#00000000"), (1, "#00000060")], start=(0, 190), end=(0, 200))),
         shiny(rect(210, 200, 80, 70, "#5d666e", "#2b3035", 4)),
         ell(225, 255, 50, 30, "#1c1c1c")]
    for f, dy in {2: 120, 3: 40, 4: 0, 5: 0}.items():
        # the bulb rises cap first and screws into the socket
        a += shifted(bulb_up_art(200, 250, 2.5, glowing=f >= 4), 0, dy, frames=f)
    # screwed in, the cap sits inside the socket's rim
    a += [shiny(rect(210, 230, 80, 40, "#5d666e", "#2b3035", 4, frames=[[4, 5]])),
          dict(light_pool(250, 390, 190, 190, "#fff3a0", 0x70), frames=[[4, 5]])]
    return a


sym("r2_light", socket_art(), frames=5, cls="r2_light")


# ... and the whole lamp (160 x 520)
def lamp_art():
    # lit, the lamp lights the wall round its shade and a pool at its foot (drawn
    # first, so whatever stands beside the lamp lies over the light, not under it)
    glow = [dict(light_pool(80, 70, 170, 130, "#fff3a0", 0x48), frames=[[4, 5]]),
            dict(light_pool(80, 480, 180, 80, "#fff3a0", 0x78), frames=[[4, 5]])]
    return glow + [cast(lit(ell(20, 490, 120, 30, "#2a1a10")), 4), shiny(rect(74, 120, 12, 380, "#5d666e")),
            lit(poly([(30, 0), (130, 0), (160, 120), (0, 120)], "#55705a", "#1a2a1c", 4, frames=[[1, 3]])),
            # lit, the shade glows from the bulb inside, brightest low down
            filled(poly([(30, 0), (130, 0), (160, 120), (0, 120)], "#f4e08a", "#8a7a30", 4, frames=[[4, 5]]),
                   gradient([(0, "#e8c860"), (1, "#fff8c8")], start=(0, 0), end=(0, 120))),
            filled(poly([(0, 120), (160, 120), (260, 520), (-100, 520)], "#fff3a028", frames=[[4, 5]]),
                   gradient([(0, "#fff3a060"), (1, "#fff3a000")], start=(0, 120), end=(0, 520)))]


sym("r2_light_lit", lamp_art(), frames=5, cls="r2_light_lit")


# books: four books on the side table; in lamplight their spines show the
# colour box's code, left to right
def books_art():
    a = [cast(lit(rect(0, 150, 260, 14, WOOD_LIGHT, WOOD_DARK, 2)), 4)]
    for i in range(4):
        x = 14 + i * 60
        # in the dark the spines are only a row of leather; in lamplight they
        # show their code on a plain pale ground, as readable as can be
        a += [lit(rect(x, 10, 52, 140, "#4b4a52", "#1c1b20", 3, frames=1)),
              line([(x + 4, 30), (x + 48, 30)], "#c9a24380", 3, frames=1), line([(x + 4, 128), (x + 48, 128)], "#c9a24380", 3, frames=1),
              rect(x, 10, 52, 140, "#e9e0c8", "#3a2a1a", 3, frames=2),
              text(x, 14, 52, str(i + 1), 22, "#3a2a1a", bold=True, frames=2)]
    return a


def books_children():
    return [child(None, s, x, y, frames=2, scale=sc) for s, x, y, sc in dial_marks("puzzlef3", [4, 3, 2, 1], 18, 48, 44, 60)]


def dial_marks(puzzle, states, x0, y0, w, step):
    """Dial-state pictures of a dial puzzle laid in a row: (symbol, x, y, scale)."""
    info = PIECES[puzzle]
    return [(info["state"](st), x0 + i * step, y0, round(w / info["w"], 4)) for i, st in enumerate(states)]


sym("r2_books", books_art(), books_children(), frames=2)


# ---------------------------------------------------------------- clue cards and panels
CARDS = {3: ("clue1", "#9b2d3a", "The rose cup"), 8: ("clues", "#c77f1a", "The flower cup"),
         9: ("happy", "#2d5f9b", "The blue urn"), 14: ("fll", "#2f7d4a", "The tile door")}
CLUE_ORDER = {3: [2, 1, 4, 3], 8: [4, 2, 1, 3], 14: [17 - i for i in range(1, 17)]}
CLUE_PUZZLE = {3: "puzzlefswap", 8: "puzzlef1swap", 14: "puzzleswap", 9: "puzzlef2"}
DIALS9 = [1, 2, 3, 3, 4] + [1] * 10


for k, (press, col, title) in CARDS.items():
    art = [lit(rect(-170, -230, 340, 460, col, "#2a1a10", 4, r=16, frames=1), 0, 0.3),
           rect(-150, -210, 300, 420, "#00000000", "#f3ecd8a0", 3, r=12, frames=1),
           text(-170, -150, 340, title, 30, "#f3ecd8", bold=True, frames=1),
           rect(-170, -230, 340, 460, PAPER, "#2a1a10", 4, r=16, frames=2),
           text(-170, -215, 340, title, 26, INK, bold=True, frames=2)]
    if k in CLUE_ORDER:
        # The tiles put right make this picture: the card shows it whole, ruled
        # into the tiles it is cut into.
        puz = CLUE_PUZZLE[k]
        n = len(CLUE_ORDER[k])
        side = 280
        sc = side / PUZ[puz]["w"]
        kids = [child(None, PIECES[puz]["picture"], -side / 2, -165, frames=2, scale=round(sc, 4))]
        cells = int(n ** 0.5)
        for i in range(1, cells):
            kids.append(child(None, sym("r2_rule_%d_%d_v" % (k, i), [line([(0, 0), (0, side)], "#2a1a1080", 2)]),
                              -side / 2 + side * i / cells, -165, frames=2))
            kids.append(child(None, sym("r2_rule_%d_%d_h" % (k, i), [line([(0, 0), (side, 0)], "#2a1a1080", 2)]),
                              -side / 2, -165 + side * i / cells, frames=2))
        art.append(rect(-side / 2 - 4, -169, side + 8, side + 8, "#2a1a10", frames=2))
        art.append(text(-170, 130, 340, "put the tiles together", 22, INK, frames=2))
        art.append(text(-170, 160, 340, "into this picture", 22, INK, frames=2))
    else:
        kids = [dict(c, frames=2) for c in piece_children("puzzlef2", DIALS9, -150, -140, 300, 180)]
        art.append(rect(-156, -146, 312, 192, "#3b3128", frames=2, r=8))
        art.append(text(-170, 70, 340, "turn every dial of", 22, INK, frames=2))
        art.append(text(-170, 100, 340, "the urn to show this", 22, INK, frames=2))
    turn = sym("r2_turn_%d" % k, [rect(0, 0, 300, 200, "#ffffff10", "#f3ecd8", 3, r=14),
                                   text(0, 60, 300, "turn over", 30, "#f3ecd8", bold=True),
                                   poly([(130, 120), (170, 120), (150, 150)], "#f3ecd8")])
    sym("r2_card%d" % k, art, kids + [child(press, turn, -150, -80, frames=1, buttonMode=True)], frames=2, cls="r2_card")


# the colour box of item 12: a latch (numm) opens it on its four dials; opened, it holds item 13
def colorbox_art():
    cols = ["#d64541", "#f0c419", "#3fa34d", "#3b7dd8"]
    a = [lit(rect(-220, -120, 440, 260, "#5a3d6e", "#2b1c36", 5, r=14))]
    for i, c in enumerate(cols):
        a.append(rect(-200 + i * 102, 100, 90, 26, c, frames=1))
    a += [lit(rect(-230, -190, 460, 80, "#7a5a90", "#2b1c36", 5, r=14, frames=1)),
          line([(-214, -186), (214, -186)], "#c8b0dc90", 2, frames=1),
          rect(-200, -100, 400, 180, "#e9e0f0", "#2b1c36", 4, r=10, frames=2),
          sunk(rect(-200, -100, 400, 180, "#1c1226", "#2b1c36", 4, r=10, frames=3)),
          lit(poly([(-230, -120), (230, -120), (210, -240), (-210, -240)], "#7a5a90", "#2b1c36", 4, frames=[[2, 3]]))]
    return a


sym("r2_numm", [lit(rect(0, 0, 160, 90, BRASS, BRASS_DARK, 4, r=14), 0.35, 0), text(0, 26, 160, "OPEN", 30, "#4a3208", bold=True)])
sym("r2_colorbox", colorbox_art(),
    [fit("puzzlef3", -190, -90, 380, 160, frames=2),
     child("object13", "r2_object13", -70, -10, frames=3, buttonMode=True),
     child("numm", "r2_numm", -80, -50, frames=1, buttonMode=True)], frames=3, cls="r2_colorbox")

PANEL_OUT = (-850.55, 353.9)


def panel(m, contents, cls=None):
    kids = [child(None, "room_panel_frame")] + contents + [child("close%d" % m, "room_close_btn", 296, -236, buttonMode=True)]
    return sym("r2_panel%d" % m, None, kids, cls=cls)


panel(1, [child("boxx", "r2_boxx", 0, 60), child("hitobj1", "r2_target_key", -50, 0)], cls="r2_panel1")
target("r2_target_key", 100, 100)
panel(2, [child("card", "r2_card3", 0, 0)])
panel(3, [child("box", "r2_box4", 0, 60)])
panel(4, [child("card", "r2_card8", 0, 0)])
panel(5, [child("card", "r2_card9", 0, 0)])
panel(6, [child("colorbox", "r2_colorbox", 0, 80)])
panel(7, [child("card", "r2_card14", 0, 0)])


# ---------------------------------------------------------------- scenes
W = 1150  # the scene area; the inventory band lies to the right


def wall_and_floor(horizon=500, wall=WALL, floor=FLOOR):
    """The study's wall in the window's light, its panelled wainscot, and the
    floor going back to the foot of the wall."""
    a = warm_wall(0, 0, W, horizon, wall)
    # wallpaper stripes, kept faint
    for x in range(0, W, 64):
        a.append(rect(x, 0, 28, horizon - 110, "#ffffff0c"))
    # the wainscot kept quiet (no grain, soft mouldings): several hotspot
    # frames lie over it and must stand out from its lines
    a += [lit(rect(0, horizon - 110, W, 110, WAINSCOT), 0.2, 0.25)]
    for x in range(18, W - 100, 144):
        a.append(rect(x, horizon - 94, 112, 78, "#00000000", with_alpha(darker(WAINSCOT, 0.25), 0x60), 2, r=3))
        a.append(line([(x + 2, horizon - 92), (x + 110, horizon - 92)], with_alpha(lighter(WAINSCOT, 0.3), 0x50), 2))
    a += skirting(horizon - 116, 8)  # the dado rail
    a += perspective_boards(horizon, 720, W, floor)
    a += skirting(horizon, 10)
    # the window's daylight lying on the boards
    a.append(light_pool(300, 620, 330, 90, LIGHT.warm, 0x38))
    return a


def closeup(wall=WALL, horizon=None, tint=None, glow=True, extra=()):
    """A close view: one stretch of wall in the window's light (and floor below
    the horizon, if any), the furniture of its backdrop (extra), all fading
    darker towards the edges."""
    a = warm_wall(0, 0, W, horizon or 720, wall, glow=glow)
    for x in range(0, W, 96):
        a.append(rect(x, 0, 42, horizon or 720, "#ffffff0a"))
    if horizon:
        a += perspective_boards(horizon, 720, W, FLOOR, rows=4, seams=10)
        a += skirting(horizon, 12)
    a += list(extra)
    if tint:
        a.append(rect(0, 0, W, 720, tint))
    return a + (near_edge() if horizon else [])


def skirting(y, h):
    """The skirting board along the foot of the wall: a long painted board lit
    from above along its whole length, so neither of its ends catches the
    window's light as a short board's end would."""
    return [filled(rect(0, y, W, h, WOOD_DARK), gradient([(0, lighter(WOOD_DARK, 0.2)), (1, darker(WOOD_DARK, 0.2))], start=(0, y), end=(0, y + h))),
            line([(0, y + 1), (W - 1.5, y + 1)], with_alpha(mix(WOOD_DARK, LIGHT.warm, 0.45), 0x90), 2)]


def wood_top(x, y, w, h, col=WOOD_LIGHT, grain=2, seed=0):
    """The top of a shelf, desk or table in the window's light, with its shadow."""
    return wood(x, y, w, h, col, LIGHT, grain=grain, seed=seed)


def bg1_art():
    a = wall_and_floor()
    a += [filled(rect(0, 0, W, 26, "#a8946c"), gradient([(0, "#bba780"), (1, "#8f7c57")], start=(0, 0), end=(0, 26))),  # cornice
          lit(rect(118, 36, 188, 194, WOOD_DARK, r=6)),                   # the tile door's frame
          shiny(rect(122, 264, 186, 172, "#6c737a", r=6)),                # the mechanism's wall plate
          shiny(rect(196, 436, 36, 44, METAL_DARK)),                       # the pipe and valve
          floor_shadow(168, 494, 96, 26),
          cast(shiny(ell(176, 476, 76, 34, METAL, METAL_DARK, 3)), 3)]
    a += wood_top(330, 300, 320, 16, WOOD, grain=1)                       # the shelf
    a += [cast(lit(poly([(350, 316), (370, 316), (350, 346)], WOOD_DARK)), 4),
          cast(lit(poly([(610, 316), (630, 316), (630, 346)], WOOD_DARK)), 4)]
    a += [floor_shadow(330, 548, 300, 40), floor_shadow(614, 522, 180, 30)]
    a += [cast(lit(rect(350, 514, 20, 56, WOOD_DARK)), 4), cast(lit(rect(580, 514, 20, 56, WOOD_DARK)), 4)]
    a += wood(344, 454, 262, 60, WOOD, LIGHT, grain=3, seed=1)           # the desk's body
    a += wood_top(330, 430, 290, 24, grain=2, seed=2)                     # the desk
    a += [cast(lit(rect(630, 446, 14, 90, WOOD_DARK)), 4), cast(lit(rect(756, 446, 14, 90, WOOD_DARK)), 4)]
    a += wood_top(615, 428, 170, 18, grain=1, seed=3)                     # the side table under the books
    a += [floor_shadow(826, 476, 312, 40, 0x90),                          # under the cupboard
          floor_shadow(800, 484, 110, 20)]                                # under the lamp's foot
    a += near_edge()
    return a


scene_art = []          # (frames, art) of every scene
scene_children = []     # children placed on scenes, in drawing order


def scene(label, art, *kids):
    frame = LABELS.get(label, label)
    scene_art.append(child(None, sym("r2_bg_%s" % label, art), 0, 0, frames=frame))
    for k in kids:
        scene_children.append(dict(k, frames=frame))


LABELS = {"bg1": 1, "s1": 2, "s2": 3, "s3": 4, "s4": 5, "s5": 6, "s6": 7, "s43": 8, "s7": 9, "s8": 10,
          "s9": 11, "s10": 12, "s11": 13, "s12": 14, "s13": 15, "s14": 16, "s15": 17, "s16": 18,
          "s17": 19, "s18": 20, "s19": 21, "s20": 22}


def hs(name, label, x, y, w, h, caption=None, badge_at="top"):
    return child(name, hotspot("r2_hs_%s_%s" % (label, name), w, h, caption, badge_at), x, y, buttonMode=True)


def tg(name, label, x, y, w, h):
    return child(name, target("r2_tg_%s_%s" % (label, name), w, h), x, y, buttonMode=True)


def obj(k, x, y, scale=None, pressable=True, name=None):
    c = child(name or "object%d" % k, "r2_object%d" % k, x, y)
    if pressable:
        c["buttonMode"] = True
    if scale:
        c["scale"] = scale
    return c


# The main view. Every hotspot keeps clear of the ones around it (20 units or
# more), so that a finger always knows which thing it presses; the cupboard,
# even with its doors open, stays left of the inventory band.
scene("bg1", bg1_art(),
      prop("puzzswap", "r2_puzzswap_view", 130, 44, 0.34),
      prop("handle", "r2_handle_view", 135, 272, 0.38),
      prop("rosecup", "r2_rosecup_view", 346, 166, 0.3),
      prop("happycup", "r2_happycup_view", 492, 166, 0.3),
      obj(2, 372, 372, 0.5, False), obj(14, 470, 360, 0.45, False),
      prop("mirrorframe", "r2_mirrorframe_view", 650, 80, 0.3),
      prop("books", S.far("r2_books", 0.42, "r2"), 636, 356, 0.42),
      prop("light", "r2_light_lit", 800, 214, 0.55),
      prop("cluesscup", "r2_cluesscup_view", 640, 546, 0.24),
      prop("cluebox", "r2_cluebox_view", 420, 528, 0.3),
      prop("alamary", "r2_alamary_open", 926, 140, 0.4),
      hs("hit6", "bg1", 112, 30, 200, 206),
      hs("hit1", "bg1", 118, 260, 194, 180, badge_at="bottom"),  # under the drawer, clear of the lamps
      hs("hit11", "bg1", 150, 464, 150, 70),                     # the badge right of the valve
      hs("hit2", "bg1", 336, 348, 280, 104),
      hs("hit3", "bg1", 342, 156, 122, 148),
      hs("hit8", "bg1", 488, 156, 122, 148),
      hs("hit5", "bg1", 634, 72, 132, 222, badge_at="bottom"),   # on the wall under the mirror
      hs("hit4", "bg1", 788, 196, 104, 206, badge_at="middle"),  # under the shade, beside the pole
      hs("hit9", "bg1", 628, 520, 150, 130),
      hs("hit7", "bg1", 410, 520, 178, 128),
      hs("hit10", "bg1", 918, 128, 216, 378))

scene("s1", closeup("#c8b58e"),
      prop("puzzswap", "r2_puzzswap_view", 140, 110, 0.42),
      prop("handle", "r2_handle", 420, 220))
scene("s2", closeup("#3a2616", glow=False, extra=[sunk(rect(160, 170, 830, 430, "#24160c", WOOD_DARK, 8)),
                                                  lit(rect(160, 560, 830, 40, WOOD, WOOD_DARK, 4))] + grain(160, 560, 830, 40, WOOD, 2)),
      obj(1, 450, 350))
scene("s3", closeup(WOOD_LIGHT, extra=wood(0, 120, W, 600, "#9a6a40", LIGHT, grain=7, raised=False) +
                   wood(0, 110, W, 16, WOOD_DARK, LIGHT, grain=0)),
      obj(2, 300, 300, 1.2), obj(14, 700, 280, 1.2))
shelf_bg = closeup(extra=[cast(lit(poly([(100, 510), (140, 510), (100, 570)], WOOD_DARK)), 6),
                          cast(lit(poly([(1010, 510), (1050, 510), (1050, 570)], WOOD_DARK)), 6)] +
                   wood_top(60, 480, 1030, 30, WOOD, grain=2))
scene("s4", shelf_bg,
      prop("rosecup", "r2_rosecup_view", 200, 128, 0.8),
      prop("happycup", "r2_happycup_view", 700, 216, 0.6),
      hs("hita1", "s4", 190, 118, 324, 372))
scene("s5", closeup("#c9b48c", extra=wood_top(300, 620, 640, 30, WOOD, grain=2)),
      prop("rosecup", "r2_rosecup", 393, 92, 1.2))
scene("s6", closeup(),
      prop("light", "r2_light_lit", 900, 150, 0.9),   # its light short of the band
      prop("mirrorframe", "r2_mirrorframe", 360, 60, 1.2),
      *[tg("hitobj%d" % (i + 2), "s6", 360 + (x + 30) * 1.2 - 50, 60 + (y + 30) * 1.2 - 50, 100, 100) for i, (x, y) in enumerate(SCREWS)])
scene("s43", closeup("#b9a47c"),
      prop("puzzswap", "r2_puzzswap", 335, 80, 1.1),
      tg("hitobj6", "s43", 335 + 240 * 1.1 - 60, 80 + 430 * 1.1 - 60, 120, 120))
scene("s7", closeup("#c8b58e", extra=[lit(rect(380, 100, 400, 430, WOOD_DARK, r=8))]),
      prop("puzzswap", "r2_puzzswap_view", 400, 120, 0.75),
      hs("hita4", "s7", 390, 110, 380, 410))
scene("s8", closeup(horizon=520),
      prop("cluebox", "r2_cluebox", 240, 180, 1.3),
      tg("hitobj7", "s8", 240 + 230 * 1.3 - 20, 180 + 90 * 1.3, 118, 150))
scene("s9", closeup(horizon=520),
      prop("cluebox", "r2_cluebox_open", 300, 240, 1.0),
      hs("hita5", "s9", 500, 300, 160, 160))
scene("s10", shelf_bg,
      prop("rosecup", "r2_rosecup_view", 180, 216, 0.6),
      prop("happycup", "r2_happycup_view", 560, 128, 0.8),
      hs("hita6", "s10", 550, 118, 324, 372))
scene("s11", closeup("#d4bd8e", extra=wood_top(300, 620, 640, 30, WOOD, grain=2, seed=1)),
      prop("happycup", "r2_happycup", 393, 92, 1.2))
scene("s12", closeup(horizon=560),
      prop("cluesscup", "r2_cluesscup", 290, 110, 1.1))
scene("s13", closeup(horizon=480),
      prop("cluesscup", "r2_cluesscup_view", 380, 240, 0.75),
      hs("hita7", "s13", 370, 230, 410, 335))
scene("s14", closeup(WOOD_DARK, glow=False),
      prop("alamary", "r2_alamary", 275, 40),
      tg("hitobj8", "s14", 275 + 240, 40 + 250, 120, 140))
scene("s15", closeup())
scene("s16", closeup("#b9a47c", tint="#00000040"),
      prop("mirrorframe", "r2_mirrorframe_view", 70, 150, 0.5),
      prop("light", "r2_light", 325, 40),
      tg("hitobj10", "s16", 325 + 180, 40 + 200, 140, 170))
scene("s17", closeup(horizon=560, extra=[floor_shadow(620, 556, 330, 36), cast(lit(rect(650, 490, 16, 80, WOOD_DARK)), 5),
                                          cast(lit(rect(894, 490, 16, 80, WOOD_DARK)), 5)] + wood_top(630, 470, 300, 20, grain=2)),
      prop("mirrorframe", "r2_mirrorframe_view", 170, 60, 0.6),
      prop("light", "r2_light_lit", 470, 80, 0.9),
      prop("books", "r2_books", 650, 320, 1.0),
      prop("cluesscup", "r2_cluesscup_view", 900, 500, 0.35),
      hs("hita2", "s17", 160, 50, 260, 382, badge_at="bottom"),  # on the wall under the mirror
      hs("hita3", "s17", 440, 66, 210, 210))
inside = closeup("#2a1a10", glow=False, extra=wood_top(60, 290, 1030, 22, grain=2) + wood_top(60, 580, 1030, 22, grain=2, seed=1))
scene("s18", inside,
      obj(11, 330, 144, 1.4), obj(12, 620, 424, 1.2))
scene("s19", closeup("#3a2a1e", glow=False),
      prop("escapeway", "r2_escapeway", 275, 80),
      tg("hitobj9", "s19", 275 + 220, 80 + 140, 160, 180))
scene("s20", closeup("#2a1a10", glow=False, extra=wood_top(40, 330, 400, 18, grain=1) + wood_top(40, 600, 400, 18, grain=1, seed=1)),
      obj(11, 170, 170, 0.9, False), obj(12, 120, 470, 0.9, False),
      prop("escapeway", "r2_escapeway_door", 560, 60),
      hs("hitae", "s20", 800, 300, 150, 150))
scene(23, closeup())

# ---------------------------------------------------------------- the room
room_children = scene_art + scene_children + room_controls("r2", 23, 7, PANEL_OUT)
labels = {k: v for k, v in LABELS.items()}
sym("level2", None, room_children, frames=23, cls="level2", labels=labels)


write(OUT, "Room 2: the study with the hidden door. Made by tools/room2_art.py; edit that and run it again.", S)
