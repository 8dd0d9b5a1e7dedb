#!/usr/bin/env python3
"""Draws room 4 (the sitting room with the fireplace) and writes assets/room4.json.

This script is the source of the room's art: edit it and run it again
(python3 tools/room4_art.py). Everything is drawn from plain shapes.
Internal symbol names start with r4_; instance names are the ones the
room's code drives.
"""
import math
import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from artkit import (LEAST_TEXT, Light, Symbols, asset_symbols, badge, box_of, child, circle_pts, darker, deep_floor,  # noqa: E402
                    ell, filled, gradient, inventory_children, key_art, light_pool, lighter, line, metal, mix, on, poly,
                    prop, rect, room_controls, shadowed, shifted, target_art, text, with_alpha, wood, write)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "room4.json")

S = Symbols()
PUZZLES = [asset_symbols("puzzles.json")]  # the dials' own pictures, drawn in far views too
sym = S.sym


# The sitting room's daylight comes in at a window beyond the door, high on the
# left: every scene and close-up is lit from there, so shadows fall down and to
# the right everywhere.
L = Light(1, 1, warm="#fff0c8", depth=6)


# Gold and yellow paint fall into shadow towards a deep amber: darkened towards
# black they turn olive, and a yellow box must still read yellow in its shade.
AMBER = "#a05c00"


def shaded(col, lo, deep=None):
    """col in shadow: lo of the way towards black, or towards deep."""
    return mix(col, deep, lo) if deep else darker(col, lo)


def lit(s, col=None, hi=0.2, lo=0.28, mid=0.5, deep=None):
    """The shape with its fill turned to the room's light across it: lighter on
    the side facing the window, darker (towards deep, if given) on the far one."""
    col = col or s["fill"]
    a, b = L.across(*box_of(s))
    return filled(s, gradient([(0, lighter(col, hi)), (mid, col), (1, shaded(col, lo, deep))], start=a, end=b))


def lit_down(s, col=None, hi=0.15, lo=0.25, deep=None):
    """The shape lit from above: lighter at its top (a slab, a lid, a shelf's front)."""
    col = col or s["fill"]
    x, y, w, h = box_of(s)
    return filled(s, gradient([(0, lighter(col, hi)), (1, shaded(col, lo, deep))], start=(x, y), end=(x, y + h)))


def orb(s, col=None, hi=0.45, lo=0.35):
    """A round thing (a stone, a bell, a lamp's glass) lit from the window:
    bright on the side facing it, dark at its far rim. A linear fill, which
    costs the renderer no more than a flat one (a radial fill is cut into many
    small pieces, too many for the dozens of round things a scene shows)."""
    col = col or s["fill"]
    a, b = L.across(*box_of(s))
    return filled(s, gradient([(0, lighter(col, hi)), (0.3, lighter(col, hi / 2)), (0.6, col), (1, darker(col, lo))],
                              start=a, end=b))


def ground_shadow(x, y, w, h, alpha=0x70):
    """The shadow a thing casts on the floor under it: a faint wide oval and a
    darker one inside it, as soft as a blur without one to bake."""
    return [ell(x, y, w, h, with_alpha("#000000", alpha // 3)),
            ell(x + w * 0.12, y + h * 0.2, w * 0.76, h * 0.6, with_alpha("#000000", alpha // 2))]


def soft_ground_shadow(x, y, w, h, alpha=0x70):
    """The shadow a thing casts on what it stands on, as one oval that fades out
    to nothing at its rim: no edge shows. One radial fill, for a thing that
    stands alone (many of them would cost the renderer too many pieces)."""
    dark = with_alpha("#000000", alpha)
    return filled(ell(x, y, w, h, "#000"), gradient([(0, dark), (0.55, with_alpha("#000000", alpha * 2 // 3)),
                                                     (1, "#00000000")], centre=(x + w / 2, y + h / 2), radius=(w / 2, h / 2)))


def cast(s, depth=6):
    """The shadow a thing (a carcass, a slab, the clock) throws on what is
    behind it, as a flat copy of its outline moved away from the light: soft
    enough at its few units. Nothing is baked and no texture drawn, which the
    furniture of the main scene, drawn afresh at every return to it, needs.
    A round thing or a box with rounded corners casts its own shape."""
    dx, dy = L.dx * depth, L.dy * depth
    if s["type"] == "ellipse":
        return [ell(s["x"] + dx, s["y"] + dy, s["w"], s["h"], "#00000040")]
    if s["type"] == "roundrect":
        return [rect(s["x"] + dx, s["y"] + dy, s["w"], s["h"], "#00000040", r=s["radius"])]
    # a box: only the strips that show beside and below it (the rest lies under the box, and would cost a fill for nothing)
    x, y, w, h = box_of(s)
    return [poly([(x + w, y + dy), (x + w + dx, y + dy), (x + w + dx, y + h + dy), (x + dx, y + h + dy), (x + dx, y + h),
                  (x + w, y + h)], "#00000040")]


def glow(cx, cy, rx, ry, col, strength):
    """A glow (a lamp's, the fire's) as rings of its light, brighter inwards."""
    return [ell(cx - rx * k, cy - ry * k, 2 * rx * k, 2 * ry * k, with_alpha(col, strength // 2)) for k in (1, 0.55)]


def edges_dimmed(strength=0x70, w=None, h=720, eased=()):
    """The scene's edges dimmed like a vignette: a fading band along each side
    (they darken the corners twice, as a vignette does). The sides named in
    eased ("top", "bottom", "left", "right") take half the strength, where
    something a player must find lies near them."""
    w = w or W
    bands = [("top", (0, 0, w, 60), (0, 0), (0, 60)), ("bottom", (0, h - 60, w, 60), (0, h), (0, h - 60)),
             ("left", (0, 0, 80, h), (0, 0), (80, 0)), ("right", (w - 80, 0, 80, h), (w, 0), (w - 80, 0))]
    return [filled(rect(*box, "#000"), gradient([(0, with_alpha("#000000", strength // 2 if side in eased else strength)),
                                                 (1, "#00000000")], start=a, end=b)) for side, box, a, b in bands]


def room_wall(x, y, w, h, col):
    """A wall with the window's light across it: brighter on its side, darker on the far one."""
    a, b = L.across(x, y, w, h)
    return [filled(rect(x, y, w, h, col), gradient([(0, lighter(col, 0.22)), (0.35, lighter(col, 0.08)), (0.6, col),
                                                    (1, darker(col, 0.3))], start=a, end=b))]


def shade_over(x, y, w, h, top=0x70, reach=0.4):
    """The shadow a shelf or a ledge casts on what stands under it: dark along
    the top, gone by reach of the way down (and drawn no further)."""
    return filled(rect(x, y, w, h * reach, "#000"), gradient([(0, with_alpha("#000000", top)), (1, "#00000000")],
                                                             start=(x, y), end=(x, y + h * reach)))


def sheen(x, y, w, h, strength=0x50, r=None):
    """The sheen of the window on a glossy face (glass, a screen, lacquer): a
    pale band across it from the lit side."""
    a, b = L.across(x, y, w, h)
    return filled(rect(x, y, w, h, "#000", r=r), gradient(
        [(0, "#ffffff00"), (0.3, with_alpha("#ffffff", strength)), (0.45, "#ffffff08"), (1, "#ffffff00")], start=a, end=b))


def carcass(x, y, w, h, col, edge, sw, grain=4):
    """A piece of wooden furniture standing against the wall: its grain, its lit
    edge, its shadow. One whose face is all doors or shelves (grain 0) shows
    only its frame, which the grain would not reach."""
    if grain:
        return cast(rect(x, y, w, h, col)) + wood(x, y, w, h, col, L, grain=grain, raised=False) + \
            [rect(x, y, w, h, "#00000000", edge, sw)]
    body = rect(x, y, w, h, col, edge, sw)
    return cast(body) + [lit(body, hi=0.18, lo=0.25),
            line(L.lit_side(x + 2, y + 2, w - 4, h - 4), with_alpha(lighter(col, 0.6), 0xb0), 2)]


def shiny_key(cx, cy, s, col, dark):
    """A key lying to the right (as the kit draws it), its metal catching the window's light."""
    return [lit(p, hi=0.5, lo=0.35) if p.get("fill") == col else p for p in key_art(cx, cy, s, col, dark)]


def tilted(art, deg, cx, cy):
    """Polygon art turned by deg about its own middle, then centred on (cx, cy)."""
    pts = [p for a in art for p in a["points"]]
    mx = (min(p[0] for p in pts) + max(p[0] for p in pts)) / 2
    my = (min(p[1] for p in pts) + max(p[1] for p in pts)) / 2
    c, s_ = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    out = []
    for a in art:
        b = dict(a)
        b["points"] = [[cx + (p[0] - mx) * c - (p[1] - my) * s_, cy + (p[0] - mx) * s_ + (p[1] - my) * c] for p in a["points"]]
        out.append(b)
    return out


# ---------------------------------------------------------------- palette
WALL = "#9fb7a8"
WALL_DARK = "#7d9788"
PAPER_STRIPE = "#ffffff10"
SKIRT = "#4f6b5c"
FLOOR = "#8a6242"
FLOOR_LINE = "#6a4630"
WOOD = "#7a4b2a"
WOOD_LIGHT = "#a06a3e"
WOOD_DARK = "#4a2c18"
STONE = "#9a948a"
STONE_DARK = "#5f5a52"
BRICK = "#9c4a34"
BRICK_DARK = "#5e2a1c"
METAL = "#a7b0b8"
METAL_DARK = "#5d666e"
BRASS = "#d4a73a"
BRASS_DARK = "#8f6b1c"
PAPER = "#f3ecd8"
INK = "#2e2418"
RED = "#d0382c"
BLUE = "#2f6fd0"
YELLOW = "#e8c130"
W = 1150  # the scene area; the inventory band lies to the right


# ---------------------------------------------------------------- common pieces


def hotspot_sym(name, w, h, badge_at="top"):
    """A hotspot: a soft frame over what it leads to, with a magnifier badge so
    a finger knows it can look closer. Frame 2 keeps only the press area, for a
    place whose thing has been taken."""
    art = on([rect(0, 0, w, h, "#ffffff12", "#fff6d8b0", 3, r=12)] +
             badge(w - 44, 6 if badge_at == "top" else (h / 2 - 19 if badge_at == "middle" else h - 44)), 1)
    art += on([rect(0, 0, w, h, "#00000000")], 2)
    return sym(name, art, frames=2)


def ghost(art):
    """The outline of a thing, pale, where it fits: drawn in a use target."""
    out = []
    for a in art:
        b = {k: v for k, v in a.items() if k not in ("gradient", "shadow")}  # a ghost is one pale fill
        if b.get("type") == "text":
            continue
        if b.get("type") != "line":
            b["fill"] = "#ffffff26"
        b["stroke"] = "#fff6d8b0"
        b["strokeWidth"] = 2
        out.append(b)
    return out


def target_sym(name, w, h, shape=None):
    """A use target: a ring that says 'something fits here', with the pale
    outline of what fits when the place alone would not say it."""
    return sym(name, target_art(w, h, hollow="none") + ghost(shape or []))


def clock_button_art(x, y, s):
    """One of the alarm clock's buttons: a red push button on a short stem."""
    return [lit(rect(x + 14 * s, y + 30 * s, 22 * s, 22 * s, METAL, METAL_DARK, 2 * s)),
            orb(ell(x, y, 50 * s, 36 * s, RED, "#6e1a12", 3 * s), hi=0.3),
            ell(x + 10 * s, y + 6 * s, 22 * s, 12 * s, "#ff8a7a")]


def tablet_art(x, y, s):
    """A round white tablet with its score line."""
    return [orb(ell(x, y, 40 * s, 40 * s, "#f4f4ee", "#8a8a80", 2 * s), hi=0.5, lo=0.15),
            line([(x + 8 * s, y + 20 * s), (x + 32 * s, y + 20 * s)], "#b0b0a4", 2 * s)]


def card_back_art(x, y, w, h, col):
    return [lit(rect(x, y, w, h, col, "#1e1a10", 3, r=8)),
            rect(x + 8, y + 8, w - 16, h - 16, "none", "#f3ecd8a0", 2, r=6)]


def ybox_art(x, y, w, h, opened=False):
    """The yellow box: shut with its catch, or open."""
    art = [lit_down(rect(x, y + h * 0.3, w, h * 0.7, YELLOW, "#7a5e0c", 3), hi=0.15, lo=0.2, deep=AMBER)]
    if opened:
        art += [lit_down(poly([(x, y + h * 0.3), (x + w, y + h * 0.3), (x + w * 0.9, y - h * 0.15), (x + w * 0.1, y - h * 0.15)],
                              "#c9a21e", "#7a5e0c", 2)),
                rect(x + 6, y + h * 0.3 + 4, w - 12, h * 0.2, "#3a2a06")]
    else:
        art += [lit_down(rect(x - 3, y + h * 0.08, w + 6, h * 0.28, "#f0d04a", "#7a5e0c", 3), hi=0.3, lo=0.15, deep=AMBER),
                lit(rect(x + w * 0.4, y + h * 0.22, w * 0.2, h * 0.22, BRASS, BRASS_DARK, 2), hi=0.4, deep=AMBER)]
    return art


def keyhole_art(cx, cy, s, rim=BRASS_DARK):
    """A brass lock plate with a keyhole (round top, flared slot), centred at (cx, cy)."""
    return [lit(rect(cx - 40 * s, cy - 55 * s, 80 * s, 110 * s, BRASS, rim, 4 * s, r=14 * s), hi=0.45, lo=0.35, deep=AMBER),
            ell(cx - 13 * s, cy - 30 * s, 26 * s, 26 * s, "#000000"),
            poly([(cx - 6 * s, cy - 10 * s), (cx + 6 * s, cy - 10 * s), (cx + 12 * s, cy + 32 * s), (cx - 12 * s, cy + 32 * s)],
                 "#000000")]


def blackbook_small(x, y, w, h, stage=1):
    """The black book: 1 clasped, 2 clasp open on a little lock, 3 the lock undone."""
    art = [lit(rect(x, y, w, h, "#22222a", "#000000", 3, r=4), hi=0.25),
           rect(x + w - 10, y + 4, 8, h - 8, "#e8e2d0"),
           rect(x + 10, y + 10, w - 28, h - 20, "none", BRASS, 2, r=3)]
    if stage == 1:
        art += [lit(rect(x + w - 26, y + h / 2 - 14, 30, 28, BRASS, BRASS_DARK, 2), hi=0.4, deep=AMBER)]
    elif stage == 2:
        art += keyhole_art(x + w / 2, y + h / 2, 0.3)
    else:
        art += [ell(x + w / 2 - 12, y + h / 2 - 12, 24, 24, "#7fbf6a", "#2e5a22", 2)]
    return art


def matches_art(x, y, s):
    a = [lit(rect(x, y, 80 * s, 50 * s, "#c0392b", "#5e1811", 2 * s)),
         rect(x + 8 * s, y + 10 * s, 64 * s, 30 * s, "#f3e3a0")]
    if 11 * s >= LEAST_TEXT:
        return a + [text(x, y + 14 * s, 80 * s, "MATCHES", 11 * s, "#5e1811", bold=True)]
    # too small a box for the word to be read: its label shows three matches instead
    for i in range(3):
        mx = x + (22 + 16 * i) * s
        a += [line([(mx, y + 35 * s), (mx + 12 * s, y + 16 * s)], "#c9a26b", 3 * s), ell(mx + 8 * s, y + 12 * s, 8 * s, 8 * s, "#7a1a12")]
    return a


def tape_art(x, y, s):
    """A cassette tape in a sooty tin."""
    return [lit(rect(x, y, 90 * s, 58 * s, "#303030", "#101010", 3 * s, r=6 * s), hi=0.3),
            rect(x + 10 * s, y + 8 * s, 70 * s, 22 * s, "#e8e0c8"),
            ell(x + 20 * s, y + 32 * s, 16 * s, 16 * s, "#bbbbbb", "#555555", 2 * s),
            ell(x + 54 * s, y + 32 * s, 16 * s, 16 * s, "#bbbbbb", "#555555", 2 * s),
            text(x + 10 * s, y + 9 * s, 70 * s, "TAPE", 18 * s, INK, bold=True)]


def bulb_art(x, y, s):
    return [orb(ell(x, y, 40 * s, 44 * s, "#e8eef2", "#6f7a80", 2 * s), hi=0.6, lo=0.2),
            lit(rect(x + 11 * s, y + 40 * s, 18 * s, 18 * s, METAL, METAL_DARK, 2 * s), hi=0.4),
            line([(x + 11 * s, y + 46 * s), (x + 29 * s, y + 46 * s)], METAL_DARK, 2 * s),
            line([(x + 14 * s, y + 18 * s), (x + 20 * s, y + 28 * s), (x + 26 * s, y + 18 * s)], "#8a7a50", 2 * s)]


def crowbar_art(x, y, s):
    return [lit_down(poly([(x, y + 10 * s), (x + 110 * s, y + 4 * s), (x + 112 * s, y + 14 * s), (x + 4 * s, y + 20 * s)],
                          "#c23a2a", "#5a1510", 2 * s), hi=0.3),
            lit(poly([(x + 104 * s, y + 4 * s), (x + 122 * s, y - 14 * s), (x + 128 * s, y - 8 * s), (x + 114 * s, y + 12 * s)],
                     METAL, METAL_DARK, 2 * s), hi=0.5)]


# ---------------------------------------------------------------- inventory icons (105 x 105)
ICON_BG = [rect(4, 4, 97, 97, "#00000000")]


def count_text(name):
    """The number of a counted item, in the icon's lower right corner."""
    return {"name": name, "shape": {"type": "text", "x": 58, "y": 66, "w": 42, "text": "1", "size": 28,
                                    "color": "#ffffff", "align": "right", "bold": True}}


def icon(k):
    """Frames and art of item k's icon."""
    if k == 1:
        return 1, clock_button_art(14, 20, 1.1) + clock_button_art(46, 44, 0.8) + [rect(60, 66, 42, 34, "#000000a0", r=8)]
    if k == 2:
        return 1, shiny_key(26, 52, 0.95, BRASS, BRASS_DARK)
    if k == 3:
        a = on(card_back_art(20, 12, 66, 82, "#3b6fb0"), 1)
        a += on([rect(20, 12, 66, 82, PAPER, INK, 3, r=8)] + shifted(flower_thumb(0.2), 25, 30), 2)
        return 2, a
    if k == 4:
        return 1, bulb_art(32, 14, 1.1)
    if k == 5:
        return 1, tape_art(8, 24, 1.0)
    if k == 6:
        return 2, on(ybox_art(16, 30, 72, 58), 1) + on(ybox_art(16, 36, 72, 52, opened=True), 2)
    if k == 7:
        return 3, on(blackbook_small(18, 14, 68, 82, 1), 1) + on(blackbook_small(18, 14, 68, 82, 2), 2) + \
            on(blackbook_small(18, 14, 68, 82, 3), 3)
    if k == 8:
        return 1, shiny_key(24, 52, 1.05, "#c9ced4", METAL_DARK) + [ell(17, 45, 14, 14, "#2e8b57")]
    if k == 9:
        return 1, shiny_key(32, 52, 0.7, "#e0b84a", "#7a5a12")
    if k == 10:
        return 1, tablet_art(14, 18, 1.0) + tablet_art(50, 26, 0.9) + tablet_art(24, 52, 0.8) + \
            [rect(60, 66, 42, 34, "#000000a0", r=8)]
    if k == 11:
        return 1, matches_art(12, 28, 1.0)
    if k == 12:
        return 1, tilted(crowbar_art(0, 0, 0.72), -35, 52, 56)
    raise ValueError(k)


def flower_thumb(s):
    """A tiny sunflower, for the card's icon."""
    a = []
    for i in range(8):
        ang = i * math.pi / 4
        a.append(ell(100 * s + 60 * s * math.cos(ang) - 30 * s, 100 * s + 60 * s * math.sin(ang) - 30 * s, 60 * s, 60 * s,
                     "#f2c230"))
    a.append(ell(60 * s, 60 * s, 80 * s, 80 * s, "#6b3e16"))
    return a


for k in range(1, 13):
    n, art = icon(k)
    kids = []
    if k == 1:
        kids = [count_text("butt_txt")]
    if k == 10:
        kids = [count_text("tab_txt")]
    sym("r4_obj%d" % k, ICON_BG + art, kids or None, frames=n)

inv_children = inventory_children("r4", 12)
sym("r4_inventory", None, inv_children)

# ---------------------------------------------------------------- scene items
sym("r4_object2", [rect(-20, -70, 210, 150, "#00000000")] + shiny_key(25, 0, 1.6, BRASS, BRASS_DARK))
sym("r4_object3", card_back_art(0, 0, 110, 140, "#3b6fb0"))
sym("r4_object4", [rect(-25, -10, 118, 130, "#00000000")] + bulb_art(0, 0, 1.7))
sym("r4_object5", [rect(-5, -5, 140, 100, "#00000000")] + tape_art(0, 0, 1.4))
sym("r4_object6", ybox_art(0, 0, 150, 110))
sym("r4_object7", blackbook_small(0, 0, 110, 140, 1))
sym("r4_object8", [rect(-10, -40, 190, 90, "#00000000")] + shiny_key(25, 0, 1.6, "#c9ced4", METAL_DARK) +
    [ell(13, -12, 24, 24, "#2e8b57")])
sym("r4_object9", [rect(-10, -40, 160, 80, "#00000000")] + shiny_key(25, 0, 1.2, "#e0b84a", "#7a5a12"))
sym("r4_object11", [rect(-5, -5, 130, 90, "#00000000")] + matches_art(0, 0, 1.4))
sym("r4_object12", [rect(-5, -30, 200, 70, "#00000000")] + crowbar_art(0, 0, 1.4))

# ---------------------------------------------------------------- the alarm clock (300 x 300)
def clock_art():
    a = [soft_ground_shadow(20, 250, 270, 44, 0x80)] + [
         lit(rect(60, 240, 30, 40, METAL_DARK), hi=0.4), lit(rect(210, 240, 30, 40, METAL_DARK), hi=0.4),
         *cast(ell(20, 20, 260, 260, RED), 8), orb(ell(20, 20, 260, 260, RED, "#6e1a12", 6), hi=0.35, lo=0.4),
         orb(ell(45, 45, 210, 210, PAPER, "#6e1a12", 4), hi=0.6, lo=0.1),
         orb(ell(0, -10, 70, 60, BRASS, BRASS_DARK, 4), hi=0.6), orb(ell(230, -10, 70, 60, BRASS, BRASS_DARK, 4), hi=0.6),
         line(circle_pts(150, 150, 118, n=8, a0=198, a1=248), "#ffffff60", 7)]  # the window caught on the red rim, kept on it
    for i in range(12):
        ang = math.radians(i * 30)
        a.append(line([(150 + 90 * math.sin(ang), 150 - 90 * math.cos(ang)),
                       (150 + 100 * math.sin(ang), 150 - 100 * math.cos(ang))], INK, 4))
    a += [line([(150, 150), (150, 80)], INK, 6), line([(150, 150), (200, 150)], INK, 5)]
    # frame 2: ringing; frame 3: the face swung open on two buttons
    a += on([line([(-10, 40), (-30, 20)], INK, 5), line([(310, 40), (330, 20)], INK, 5),
             line([(-20, 80), (-45, 75)], INK, 5), line([(320, 80), (345, 75)], INK, 5)], 2)
    a += on([ell(45, 45, 210, 210, "#3a1210", "#6e1a12", 4),
             poly([(45, 150), (-60, 110), (-60, 250), (45, 200)], PAPER, "#6e1a12", 3)], 3)
    return a


sym("r4_alaram", [rect(0, 0, 130, 80, "#00000000"), lit(rect(10, 10, 110, 60, BRASS, BRASS_DARK, 4, r=14), hi=0.45, deep=AMBER),
                  text(10, 26, 110, "ALARM", 24, "#4a3208", bold=True)])
sym("r4_clock_button", [rect(-10, -10, 90, 90, "#00000000")] + clock_button_art(0, 4, 1.4))
CLOCK_KIDS = [child("button1", "r4_clock_button", 80, 110, frames=3), child("button2", "r4_clock_button", 160, 110, frames=3)]
sym("r4_clock", clock_art(), [child("alaram", "r4_alaram", 85, -70, frames=1, buttonMode=True)] +
    [dict(c, buttonMode=True) for c in CLOCK_KIDS], frames=3, cls="r4_clock")
sym("r4_clock_view", clock_art(), CLOCK_KIDS, frames=3, cls="r4_clock_view")

# ---------------------------------------------------------------- the meter (600 x 420)
# The dial: a needle goes round in 36 steps; its outer ring is red where the
# first catch counts, its inner ring blue where the second does. Each catch
# button has its own lamp that blinks; press while the lamp is lit and the
# needle is on the button's colour.
DIAL_CX, DIAL_CY, DIAL_R = 300, 188, 130
RED_STEPS = list(range(7, 13)) + list(range(25, 37))
BLUE_STEPS = list(range(1, 7)) + list(range(25, 31))


def step_angle(f):
    return math.radians((f - 1) * 10 - 90 + 5)


def ring_arc(f0, f1, r_out, r_in, col):
    """The band of a ring over steps f0 to f1, one shape for the run."""
    a0, a1 = step_angle(f0) - math.radians(5), step_angle(f1) + math.radians(5)
    n = 2 * (f1 - f0 + 1)
    outer = [(DIAL_CX + r_out * math.cos(a0 + (a1 - a0) * i / n), DIAL_CY + r_out * math.sin(a0 + (a1 - a0) * i / n))
             for i in range(n + 1)]
    inner = [(DIAL_CX + r_in * math.cos(a1 - (a1 - a0) * i / n), DIAL_CY + r_in * math.sin(a1 - (a1 - a0) * i / n))
             for i in range(n + 1)]
    return poly(outer + inner, col)


def ring(r_out, r_in, steps, col, blank="#d8d2c2"):
    """A ring of the dial, coloured on the given steps: each run of steps of one colour drawn as one band."""
    runs, f0 = [], 1
    for f in range(2, 38):
        if f == 37 or (f in steps) != (f0 in steps):
            runs.append(ring_arc(f0, f - 1, r_out, r_in, col if f0 in steps else blank))
            f0 = f
    return runs


def meter_art():
    bezel = DIAL_R + 22
    body = rect(0, 0, 600, 420, "#3a4650", "#151c22", 6, r=20)
    a = cast(body, 8) + [lit(body, hi=0.25, lo=0.35),
         rect(14, 14, 572, 392, "none", "#ffffff30", 2, r=14),
         lit(ell(DIAL_CX - bezel, DIAL_CY - bezel, 2 * bezel, 2 * bezel, METAL, "#151c22", 2), hi=0.6, lo=0.55),
         orb(ell(DIAL_CX - DIAL_R - 14, DIAL_CY - DIAL_R - 14, 2 * DIAL_R + 28, 2 * DIAL_R + 28, "#e9e4d6", "#151c22", 3),
             hi=0.5, lo=0.12)]
    a += ring(DIAL_R, DIAL_R - 26, RED_STEPS, RED) + ring(DIAL_R - 30, DIAL_R - 56, BLUE_STEPS, BLUE)
    a += [ell(DIAL_CX - 12, DIAL_CY - 12, 24, 24, "#151c22")]  # the needle's pivot: solid black, as the needle
    # the two sockets for the clock's buttons, with their numbers
    for i, x in enumerate((40, 490)):
        a += [lit(rect(x - 6, 40, 82, 82, "#151c22", "#5d666e", 2, r=12), "#151c22", hi=0.0, lo=0.5, mid=0.3),
              text(x - 6, 126, 82, "socket", 18, "#d8d2c2")]
    # frame 1: the dial is dark until both buttons are in
    a += on([ell(DIAL_CX - DIAL_R - 14, DIAL_CY - DIAL_R - 14, 2 * DIAL_R + 28, 2 * DIAL_R + 28, "#000000a0"),
             text(160, 360, 280, "put both buttons in", 22, "#e9e4d6", bold=True)], 1)
    a += on([text(20, 336, 560, "press 1 when lamp 1 is lit and the needle is on RED", 18, "#ffd0c8", bold=True),
             text(20, 358, 560, "press 2 when lamp 2 is lit and the needle is on BLUE", 18, "#c8dcff", bold=True),
             text(20, 380, 560, "where both rings are coloured, either button counts", 18, "#e9e4d6")], 2)
    # frame 3: won; the display shows the numbers of the lock behind the books
    a += on([rect(130, 60, 340, 290, "#0c1a10", "#7fff9a", 4, r=14),
             text(130, 80, 340, "WELL CAUGHT", 26, "#7fff9a", bold=True),
             text(130, 260, 340, "the numbers of", 22, "#7fff9a", bold=True),
             text(130, 290, 340, "the bookshelf's lock", 22, "#7fff9a", bold=True)], 3)
    return a


def lamp_sym(name, col, dark):
    art = [rect(0, 0, 70, 70, "#00000000")]
    art += on([orb(ell(5, 5, 60, 60, col, "#151c22", 4), hi=0.5, lo=0.3), ell(18, 14, 22, 16, "#ffffffa0")], [[1, 15]])
    art += on([ell(5, 5, 60, 60, dark, "#151c22", 4)], [[16, 30]])
    return sym(name, art, frames=30)


def needle_sym():
    art = [rect(-DIAL_R, -DIAL_R, 2 * DIAL_R, 2 * DIAL_R, "#00000000")]
    for f in range(1, 37):
        a = step_angle(f)
        art.append(line([(0, 0), ((DIAL_R - 4) * math.cos(a), (DIAL_R - 4) * math.sin(a))], "#151c22", 8, frames=f))
        art.append(ell((DIAL_R - 18) * math.cos(a) - 9, (DIAL_R - 18) * math.sin(a) - 9, 18, 18, "#ffe066", "#151c22", 3,
                       frames=f))
    return sym("r4_needle", art, frames=36)


def catch_button_sym(name, label, col, dark):
    art = [lit(rect(0, 0, 110, 110, col, dark, 5, r=20), hi=0.25, lo=0.3), text(0, 26, 110, label, 50, "#ffffff", bold=True, frames=1),
           line([(28, 58), (48, 80), (86, 30)], "#ffffff", 12, frames=2)]
    return sym(name, art, frames=2)


sym("r4_socket", [rect(0, 0, 70, 70, "#00000000"),
                  ell(10, 10, 50, 50, "#0a0e12", "#5d666e", 3, frames=1)] +
    on(shifted(clock_button_art(0, 4, 1.4), 0, 8), 2), frames=2)
lamp_sym("r4_lamp1", "#ff5a4a", "#4a1a16")
lamp_sym("r4_lamp2", "#5aa0ff", "#16284a")
needle_sym()
catch_button_sym("r4_catch1", "1", RED, "#6e1a12")
catch_button_sym("r4_catch2", "2", BLUE, "#14306a")
METER_CODE = [2, 5, 8, 6]  # the digits the bookshelf's lock opens on
code_kids = [child(None, "dial10_state%d" % (d + 1), 152 + 76 * i, 130, frames=3, scale=0.7) for i, d in enumerate(METER_CODE)]
meter_kids = [child("but1", "r4_socket", 40, 46), child("but2", "r4_socket", 490, 46)]
game_kids = [child("r1", "r4_lamp1", 40, 190, frames=2), child("r2", "r4_lamp2", 490, 190, frames=2),
             child("rr1", "r4_needle", DIAL_CX, DIAL_CY, frames=2)]
sym("r4_meter", meter_art(), meter_kids + game_kids + code_kids +
    [child("s1", "r4_catch1", 20, 268 - 10, frames=2, buttonMode=True, scale=0.62),
     child("s2", "r4_catch2", 490, 258, frames=2, buttonMode=True, scale=0.62)], frames=3, cls="r4_meter")
sym("r4_meter_view", meter_art(), meter_kids + game_kids + code_kids, frames=3)

# ---------------------------------------------------------------- the bookshelf (400 x 800)
BOOK_COLS = ["#8e3b46", "#3b6e8e", "#4f8e3b", "#8e7a3b", "#5b3b8e", "#8e5a3b", "#2e6b5e"]


def spine(s):
    """A book's spine: round, so lit on its left and falling dark to its right."""
    x, y, w, h = box_of(s)
    col = s["fill"]
    return filled(s, gradient([(0, lighter(col, 0.3)), (0.35, col), (1, darker(col, 0.4))], start=(x, y), end=(x + w, y)))


def bookstall_art():
    a = carcass(0, 0, 400, 800, WOOD, WOOD_DARK, 6, grain=0) + [
        filled(rect(20, 20, 360, 760, "#3a2212"), gradient([(0, "#4a2e1a"), (1, "#1e1008")], start=(20, 20), end=(380, 120)))]
    for row in range(4):
        y = 20 + row * 190
        a += wood(14, y + 170, 372, 20, WOOD_LIGHT, L, grain=1, raised=False) + [rect(14, y + 170, 372, 20, "#00000000", WOOD_DARK, 3)]
        x = 30
        for i in range(9):
            if row == 1 and i in (3, 4):  # the gap of the loose book
                x += 36
                continue
            w = 28 + (i * 7 + row * 5) % 12
            h = 120 + (i * 13 + row * 11) % 40
            a.append(spine(rect(x, y + 170 - h, w, h, BOOK_COLS[(i + row) % 7], "#1a1008", 2)))
            x += w + 6
        a.append(shade_over(20, y, 360, 170, 0xa0, 0.5))  # under the shelf above
    # frame 2: behind the pulled book a steel plate with dials; frame 3: the plate open, a hollow behind
    a += on(metal(140, 230, 110, 150, "#5d666e", L, raised=False) + [rect(140, 230, 110, 150, "#00000000", "#222222", 3)] +
            [rect(150 + 24 * i, 280, 18, 30, "#e9e4d6") for i in range(4)], 2)
    a += on([rect(140, 230, 110, 150, "#140c06", "#222222", 3), shade_over(140, 230, 110, 150, 0xc0, 0.6),
             lit(poly([(140, 230), (100, 250), (100, 360), (140, 380)], "#5d666e", "#222222", 3), hi=0.5)], 3)
    return a


sym("r4_book1", [spine(rect(0, 0, 72, 150, "#c0392b", "#4a120c", 3)),
                 rect(8, 20, 56, 12, BRASS), rect(8, 110, 56, 12, BRASS),
                 text(0, 60, 72, "?", 40, "#f3e3c8", bold=True)])
# swung out, the book and the steel plate beside it are one press area: either leads to the lock
sym("r4_book1_out", [rect(-110, 0, 230, 150, "#00000000"),
                     lit(poly([(0, 0), (72, 0), (120, 30), (120, 150), (72, 150), (0, 150)], "#c0392b", "#4a120c", 3))] +
    badge(66, 48, 46))
BOOKSTALL_OBJ = child("object2", "r4_object2", 150, 320, frames=3, scale=0.55)
sym("r4_bookstall", bookstall_art(),
    [child("book1", "r4_book1", 160, 230, frames=1, buttonMode=True),
     child("book1", "r4_book1_out", 250, 230, frames=2, buttonMode=True),
     dict(BOOKSTALL_OBJ, buttonMode=True)], frames=3, cls="r4_bookstall")
sym("r4_bookstall_view", bookstall_art(),
    [child(None, "r4_book1", 160, 230, frames=1), child(None, "r4_book1_out", 250, 230, frames=2), BOOKSTALL_OBJ],
    frames=3, cls="room_holder_view")


# ---------------------------------------------------------------- the blue box (400 x 300) and the stones (400 x 220)
def painted_box(x, y, w, h, col, edge):
    """A painted box's body. Its front, drawn again over what lies in the box,
    takes the same fill (the gradient is given in the box's own place), so the
    two meet without a seam."""
    a, b = L.across(x, y, w, h)
    g = gradient([(0, lighter(col, 0.22)), (0.5, col), (1, darker(col, 0.3))], start=a, end=b)
    return lambda fy, fh: filled(rect(x, fy, w, fh, col, edge, 5), g)


BLUE_BODY = painted_box(20, 110, 360, 170, "#2f5fa0", "#132a4a")
GREEN_BODY = painted_box(20, 90, 360, 190, "#2e7d52", "#123a24")


def bluebox_art():
    a = ground_shadow(-10, 262, 430, 44, 0x80) + [BLUE_BODY(110, 170)]
    lift = {1: 0, 2: 10, 3: 30, 4: 60, 5: 90, 6: 110, 7: 120}
    for f, h in lift.items():
        if f == 1:
            a += on([lit_down(rect(10, 60, 380, 60, "#3f74bb", "#132a4a", 5), hi=0.25),
                     lit(rect(175, 90, 50, 60, BRASS, BRASS_DARK, 3, r=6), hi=0.45, deep=AMBER), ell(192, 102, 16, 16, "#1c120b"),
                     rect(197, 112, 6, 22, "#1c120b")], 1)
        else:
            a += on([rect(30, 118, 340, 40, "#0d1a2e"),
                     lit_down(poly([(10, 115), (390, 115), (380, 115 - h), (20, 115 - h)], "#3f74bb", "#132a4a", 5),
                              hi=0.25)], f)
    return a


BLUEBOX_OBJ = child("object3", "r4_object3", 140, 40, frames=7, scale=0.9)
sym("r4_bluebox_front", [BLUE_BODY(150, 130)])
BOX_FRONT = child(None, "r4_bluebox_front", 0, 0, frames=7, passThrough=True)
sym("r4_bluebox", bluebox_art(), [dict(BLUEBOX_OBJ, buttonMode=True), BOX_FRONT], frames=7, cls="r4_opener")
sym("r4_bluebox_view", bluebox_art(), [BLUEBOX_OBJ, BOX_FRONT], frames=7, cls="room_holder_view")


def stones_art():
    a = ground_shadow(-10, 170, 430, 56, 0x90)
    spots = [(30, 90, 150, 110), (150, 60, 160, 140), (260, 100, 130, 100), (110, 20, 130, 100)]
    # where each stone ends up, moved clear of the hollow: left and back, never
    # to the right, where the boxes stand in the room
    away = [(-140, 20), (0, -100), (0, -90), (-90, -20)]
    for f in range(1, 8):
        k = (f - 1) / 6
        for i, (x, y, w, h) in enumerate(spots):
            a.append(orb(ell(x + away[i][0] * k, y + away[i][1] * k, w, h, STONE if i % 2 else "#b0aa9e", STONE_DARK, 4,
                             frames=f), hi=0.35, lo=0.4))
    return a


STONES_OBJ = child("object11", "r4_object11", 140, 110, frames=7)
sym("r4_stones", [ell(110, 110, 180, 90, "#3a2a1e", frames=7)] + stones_art(), [dict(STONES_OBJ, buttonMode=True)],
    frames=7, cls="r4_opener")
sym("r4_stones_view", [ell(110, 110, 180, 90, "#3a2a1e", frames=7)] + stones_art(), [STONES_OBJ], frames=7,
    cls="room_holder_view")


# ---------------------------------------------------------------- the tablet bottle (240 x 420)
def bottle_art():
    glassy = [(0, "#8fd0c0"), (0.3, "#b4e8da"), (0.55, "#6fb0a0"), (1, "#3e7a6c")]
    return ground_shadow(0, 384, 250, 44, 0x80) + [
            lit(rect(70, 10, 100, 60, "#e9e4d6", "#555555", 4, r=10, frames=1), hi=0.5),   # the cap
            filled(rect(80, 60, 80, 40, "#6fb0a0", "#2e5a50", 4), gradient(glassy, start=(80, 60), end=(160, 60))),
            filled(rect(20, 90, 200, 320, "#6fb0a0", "#2e5a50", 5, r=30), gradient(glassy, start=(20, 90), end=(220, 90))),
            rect(34, 104, 14, 294, "#ffffff50", r=7),  # the window's light down the glass
            rect(22, 118, 196, 196, PAPER, "#2e5a50", 3),
            # open: the cap lies beside the bottle
            lit(rect(160, 360, 90, 50, "#e9e4d6", "#555555", 4, r=10, frames=2), hi=0.5)]


LABEL_X, LABEL_Y, LABEL_CELL = 30, 126, 60
label_kids = [child("s%d" % i, "puzzlefl_tile", LABEL_X + LABEL_CELL * ((i - 1) % 3), LABEL_Y + LABEL_CELL * ((i - 1) // 3),
                    scale=0.6) for i in range(1, 10)]
TABLET_AT = [(-60, 330), (-40, 250), (250, 260), (260, 180), (-70, 170)]
sym("r4_tablet", [rect(-10, -10, 80, 80, "#00000000")] + tablet_art(0, 0, 1.5))
tablet_kids = [child("tablet%d" % (10 + i), "r4_tablet", x, y, frames=2) for i, (x, y) in enumerate(TABLET_AT)]
sym("r4_tabbottle", bottle_art(), label_kids + [dict(t, buttonMode=True) for t in tablet_kids], frames=2,
    cls="r4_tabbottle")
sym("r4_tabbottle_view", bottle_art(), label_kids + tablet_kids, frames=2, cls="r4_tabbottle_view")


# ---------------------------------------------------------------- the hole panel and the cupboards (500 x 420)
HOLE_AT = [(40 + 88 * i, 40) for i in range(5)]  # five holes along the top, each 70 x 70
PIECE_AT = [(40 + 88 * i, 150) for i in range(5)]  # five picture pieces below them, each 70 x 160
PIECE_COLS = ["#e74c3c", "#f39c12", "#f1c40f", "#27ae60", "#2980b9"]


def piece_sym(i):
    """Piece i of the hole panel: plain wood, or turned to its part of a rainbow."""
    art = [lit(rect(0, 0, 70, 160, WOOD_LIGHT, WOOD_DARK, 3, frames=1)),
           line([(10, 80), (60, 80)], WOOD_DARK, 3, frames=1),
           rect(0, 0, 70, 160, PIECE_COLS[i - 1], "#1a1008", 3, frames=2),
           ell(15, 60, 40, 40, "#ffffff80", frames=2)]
    return sym("r4_piece%d" % i, art, frames=2)


sym("r4_hole", [filled(rect(0, 0, 70, 70, "#140c06", "#3a2212", 4, r=35),
                      gradient([(0, "#000000"), (0.6, "#140c06"), (1, "#3a2212")], start=(10, 10), end=(60, 60)))] + on(tablet_art(8, 8, 1.35), 2), frames=2)
for i in range(1, 6):
    piece_sym(i)


def cupboard_inside():
    """A cupboard seen open: dark inside, a lit shelf, the shadow of its top."""
    return [filled(rect(20, 20, 460, 380, "#1a100a"), gradient([(0, "#0a0604"), (1, "#2a1a10")], start=(20, 20), end=(20, 400))),
            shade_over(20, 20, 460, 380, 0xa0, 0.3)] + wood(20, 250, 460, 16, WOOD_LIGHT, L, grain=1, raised=False)


def cupboard1_art():
    a = carcass(0, 0, 500, 420, WOOD, WOOD_DARK, 6, grain=0)
    a += on(wood(20, 20, 460, 380, WOOD_DARK, L, grain=4, raised=False) + [rect(20, 20, 460, 380, "#00000000", "#2a1a10", 3)],
            [[1, 2]])
    # frame 3: the panel swung open; inside, item 4; frame 4: the same, empty
    a += on(cupboard_inside() + [lit(poly([(20, 20), (-70, 50), (-70, 380), (20, 400)], WOOD_DARK, "#2a1a10", 3))], [[3, 4]])
    return a


def hole_panel_kids(scale, frames, ox=0, oy=0):
    kids = [child("hole%d" % (i + 1), "r4_hole", ox + x * scale, oy + y * scale, frames=frames, scale=scale)
            for i, (x, y) in enumerate(HOLE_AT)]
    kids += [child("s%d" % (i + 1), "r4_piece%d" % (i + 1), ox + x * scale, oy + y * scale, frames=frames, scale=scale)
             for i, (x, y) in enumerate(PIECE_AT)]
    return kids


CUP1_OBJ = child("object4", "r4_object4", 210, 120, frames=[[3, 4]])
sym("r4_cupboard1", cupboard1_art(), hole_panel_kids(1, [[1, 2]]) + [dict(CUP1_OBJ, buttonMode=True)], frames=4,
    cls="room_holder")
sym("r4_cupboard1_view", cupboard1_art(), hole_panel_kids(1, [[1, 2]]) + [CUP1_OBJ], frames=4, cls="room_holder_view")

# the panel close up (800 x 560 at scale 1.6 of the panel), with its five press points
HOLES_SCALE = 1.6
HOLE_POINTS = {1: 3, 2: 5, 3: 2, 4: 1, 5: 4}  # knob -> the piece it turns
for k, piece in HOLE_POINTS.items():
    sym("r4_clcr%d" % k, [rect(0, 0, 90, 90, "#ffe08a30", "#ffe08a", 4, r=45),
                         ell(22, 22, 46, 46, PIECE_COLS[piece - 1], "#1a1008", 3)])
sym("r4_holes", carcass(0, 0, 800, 560, WOOD_DARK, "#2a1a10", 6),
    hole_panel_kids(HOLES_SCALE, None, -30, -20) +
    [child("clcr%d" % (i + 1), "r4_clcr%d" % (i + 1), -30 + (x + 35) * HOLES_SCALE - 45, -20 + (y + 80) * HOLES_SCALE - 45,
           frames=2, buttonMode=True) for i, (x, y) in enumerate(PIECE_AT)], frames=2, cls="r4_holes")


def cupboard2_art():
    a = carcass(0, 0, 500, 420, WOOD, WOOD_DARK, 6, grain=0)
    a += on(wood(20, 20, 460, 380, WOOD_LIGHT, L, grain=4, raised=False) + [rect(20, 20, 460, 380, "#00000000", "#2a1a10", 3),
             *cast(rect(150, 120, 200, 160, "#000", r=10), 3),
             lit(rect(150, 120, 200, 160, "#3b3128", "#1a140f", 4, r=10), hi=0.15, lo=0.3)] +
            [text(150, 229, 200, "pick right", 26, "#e9e4d6", bold=True)], 1)
    a += on(cupboard_inside() + [lit(poly([(480, 20), (515, 50), (515, 380), (480, 400)], WOOD_LIGHT, "#2a1a10", 3))], 2)
    return a


CUP2_OBJ = child("object6", "r4_object6", 175, 150, frames=2)
# the plate on the shut door: stars, vases and leaves, the kinds of pieces behind it
CUP2_KINDS = [child(None, look, 156 + 56 * i, 146, frames=1, scale=0.45)
              for i, look in enumerate(["puzzlefmatch_look_s1", "puzzlefmatch_look_v1", "puzzlefmatch_look_l1"])]
sym("r4_cupboard2", cupboard2_art(), CUP2_KINDS + [dict(CUP2_OBJ, buttonMode=True)], frames=2, cls="room_holder")
sym("r4_cupboard2_view", cupboard2_art(), CUP2_KINDS + [CUP2_OBJ], frames=2, cls="room_holder_view")


# ---------------------------------------------------------------- the floor lamp (200 x 760)
def lamp_art():
    shade = poly([(20, 200), (180, 200), (150, 60), (50, 60)], "#e8d8a8", "#7a6a40", 4)
    a = ground_shadow(0, 716, 220, 50, 0x90) + [lit(rect(60, 700, 80, 30, METAL_DARK, r=8), hi=0.5)]
    a += metal(92, 200, 16, 500, METAL, L, raised=False)
    # the shade is dull cloth until the bulb behind it is lit, then it glows
    a += on([filled(shade, gradient([(0, "#cfc4a0"), (0.5, "#b3a680"), (1, "#7d7152")], start=(20, 0), end=(180, 0)))], [[1, 2]])
    a += on([filled(shade, gradient([(0, "#f8ecc4"), (0.5, "#e8d8a8"), (1, "#a89664")], start=(20, 0), end=(180, 0)))], 3)
    a += [line([(50 + 25 * i, 63), (20 + 40 * i, 197)], "#7a6a4040", 2) for i in range(1, 4)]  # the shade's pleats
    a += on([rect(80, 190, 40, 30, "#2a2a2a", r=6)], 1)  # the empty socket
    a += on(bulb_art(80, 150, 1.0), 2)
    a += on(glow(100, 200, 150, 110, "#fff6b0", 0x90) + [
             filled(ell(60, 140, 80, 90, "#fff6b0", "#e0c060", 3),
                    gradient([(0, "#ffffff"), (0.5, "#fff6b0"), (1, "#f0d070")], start=(70, 145), end=(130, 225))),
             filled(poly([(20, 200), (180, 200), (300, 760), (-100, 760)], "#000"),
                    gradient([(0, "#fff6b050"), (1, "#fff6b008")], start=(100, 200), end=(100, 760)))], 3)
    return a


sym("r4_lamp", lamp_art(), frames=3, cls="r4_lamp")


# ---------------------------------------------------------------- the pot (220 x 240)
def pot_art():
    body = ground_shadow(0, 200, 230, 46, 0x80) + [
            orb(poly([(50, 40), (170, 40), (210, 120), (190, 220), (30, 220), (10, 120)], "#c2703a", "#5a2c10", 5), hi=0.3),
            lit(rect(40, 20, 140, 30, "#d8884e", "#5a2c10", 4, r=10), hi=0.3),
            line([(25, 130), (195, 130)], "#5a2c10", 3)]
    a = [ell(30, 190, 160, 40, "#2a1a10")]
    a += on(body, 1)
    a += on(shifted(body, 15, -70), 2)
    a += on(shifted(body, -180, 0), 3)  # lifted off the note and set down on the floor beside it
    # under the pot: a folded note
    a += on([lit(rect(50, 180, 110, 50, PAPER, INK, 2), hi=0.3, lo=0.1), line([(60, 195), (150, 195)], INK, 2),
             line([(60, 210), (130, 210)], INK, 2)], [[2, 3]])
    return a


sym("r4_pot_press", [rect(0, 0, 200, 200, "#00000000", "#fff6d8c0", 3, r=14)] + badge(156, 6, 38))
sym("r4_note_press", [rect(0, 0, 140, 90, "#00000000", "#fff6d8c0", 3, r=10)] + badge(96, 6, 38))
POT_KIDS = [child("box1", "r4_pot_press", 10, 30, frames=1, buttonMode=True),
            child("box1", "r4_note_press", 35, 160, frames=3, buttonMode=True)]
sym("r4_potclue", pot_art(), POT_KIDS, frames=3, cls="r4_pot")
sym("r4_potclue_view", pot_art(), frames=3)


# ---------------------------------------------------------------- the fireplace (600 x 480), 24 frames
def fireplace_art():
    a = [lit(rect(0, 0, 600, 480, "#6e4434", BRICK_DARK, 6), hi=0.1, lo=0.3)]  # the mortar
    tones = ["#a85440", "#9c4a34", "#b05c44", "#a04e3a"]
    (ax, ay), (bx, by) = L.across(0, 0, 600, 480)
    for row in range(12):
        y = 10 + row * 38
        for col in range(8):
            x = (col * 76) + (38 if row % 2 else 0) - 20
            left, right = max(x + 4, 6), min(x + 74, 594)  # the end bricks cut at the chimney's sides
            if 0 <= x < 580:
                # each brick in the window's light where it stands (lit up left, dim down right), and
                # sooty over the fire's mouth: the light painted into the bricks costs nothing to draw
                cx, cy = (left + right) / 2, y + 16
                t = ((cx - ax) * (bx - ax) + (cy - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)
                tone = lighter(tones[(row * 3 + col * 5) % 4], 0.12 * (1 - 2 * t)) if t < 0.5 else \
                    darker(tones[(row * 3 + col * 5) % 4], 0.35 * (2 * t - 1))
                if 100 < cx < 500 and 40 < cy < 140:
                    tone = darker(tone, 0.3 * (cy - 40) / 100)
                a.append(rect(left, y, right - left, 32, tone))
    a += cast(rect(-20, -20, 640, 40, STONE), 6) + [lit_down(rect(-20, -20, 640, 40, STONE, STONE_DARK, 4), hi=0.3, lo=0.3),
          line([(-18, -18), (618, -18)], "#ffffff70", 2),
          filled(rect(110, 140, 380, 340, "#150c08", "#3a1a10", 6, r=30),
                 gradient([(0, "#000000"), (0.6, "#150c08"), (1, "#3a2014")], start=(300, 140), end=(300, 480)))]
    return a


def flame(cx, base, h, w, frames):
    """A tongue of flame: white-hot yellow at its root, orange, then red at its tip."""
    return [filled(poly([(cx - w / 2, base), (cx - w / 3, base - h * 0.6), (cx, base - h), (cx + w / 3, base - h * 0.55),
                         (cx + w / 2, base)], "#ff8a1a", frames=frames),
                   gradient([(0, "#ffc040"), (0.5, "#ff8a1a"), (1, "#d0401a")], start=(cx, base), end=(cx, base - h))),
            poly([(cx - w / 4, base), (cx, base - h * 0.6), (cx + w / 4, base)], "#ffe066", frames=frames)]


def fire_frames():
    # the fire's own light, filling its mouth while it burns
    # (soft pools that fade out to nothing, kept inside the mouth, clear of the bricks: the back of
    # the hearth warm, brightest low down round the logs)
    a = on([light_pool(300, 330, 170, 150, "#ff8a20", 0x50), light_pool(300, 405, 180, 75, "#ffa040", 0xb0)], [[5, 22]])
    logs = [lit_down(rect(170, 400, 260, 36, "#6b4226", "#2a1a10", 3, r=14), hi=0.12, lo=0.4),
            lit_down(rect(200, 370, 200, 34, "#7a4b2a", "#2a1a10", 3, r=14), hi=0.12, lo=0.4)]
    a += on(logs, [[1, 22]])
    a += on([rect(160, 420, 280, 40, "#4a4a4a", r=12), ell(200, 410, 80, 30, "#6a6a6a"), ell(320, 412, 90, 30, "#5a5a5a")],
            [[23, 24]])
    # lighting: a match at 3, the first flame 5..8
    a += on(matches_art(240, 300, 1.0)[:1] + [line([(300, 320), (340, 360)], "#d8c080", 5), ell(292, 306, 16, 20, "#ff8a1a")], 3)
    for f, h in {5: 40, 6: 70, 7: 100, 8: 130}.items():
        a += flame(300, 375, h, 80 + h / 2, f)
    # burning: big flames that flicker, then sink
    sizes = {9: 170, 10: 190, 11: 180, 12: 200, 13: 185, 14: 195, 15: 175, 16: 160, 17: 150, 18: 130, 19: 110, 20: 90,
             21: 70, 22: 50, 23: 20}
    for f, h in sizes.items():
        a += flame(240, 380, h * 0.8, 100, f) + flame(300, 380, h, 140, f) + flame(365, 380, h * 0.75, 100, f)
    return a


sym("r4_fire_press", [rect(0, 0, 240, 170, "#00000000")])
FIRE_OBJ = child("object5", "r4_object5", 230, 340, frames=24)
fire_art = fireplace_art() + fire_frames()
sym("r4_notfire_lighting", fire_art, frames=24, cls="r4_fire_lighting")
sym("r4_notfire", fire_art, [dict(FIRE_OBJ, buttonMode=True)], frames=24, cls="r4_fire")
sym("r4_notfire_view", fire_art, [FIRE_OBJ, child("box1", "r4_fire_press", 180, 330, frames=24, buttonMode=True)],
    frames=24, cls="r4_fire_view")


# ---------------------------------------------------------------- the tape player (400 x 140) and the television (400 x 320)
def player_art():
    a = cast(rect(0, 0, 400, 140, "#000", r=10), 5) + [lit(rect(0, 0, 400, 140, "#2a2a30", "#0a0a0e", 5, r=10), hi=0.3, lo=0.4),
         line([(12, 3), (388, 3)], "#ffffff40", 2),
         lit(rect(40, 30, 200, 60, "#111116", "#55555e", 3), "#111116", hi=0.0, lo=0.3),
         lit(rect(270, 40, 40, 40, "#55555e", r=6), hi=0.4), lit(rect(320, 40, 40, 40, "#55555e", r=6), hi=0.4),
         text(260, 96, 120, "PLAY", 18, "#d8d8e0", bold=True)]
    a += on(shifted(tape_art(0, 0, 1.0), 95, 0), 2)
    a += on([ell(364, 12, 18, 18, "#3aff6a")], [[3, 4]])
    return a


sym("r4_player", player_art(), frames=4, cls="r4_player")


def tv_art():
    a = [lit(rect(40, 300, 320, 20, "#1a1a1a"), hi=0.3),
         *cast(rect(0, 0, 400, 300, "#000", r=16), 6), lit(rect(0, 0, 400, 300, "#2a2018", "#0a0806", 6, r=16), hi=0.3, lo=0.35),
         line([(16, 4), (384, 4)], "#ffffff30", 2),
         filled(rect(24, 24, 352, 252, "#0e1412", "#000000", 3, r=10),
                gradient([(0, "#2a3430"), (1, "#060a08")], start=(24, 24), end=(376, 276)))]
    a += on([sheen(24, 24, 352, 252, 0x30, r=10)], 1)  # the dark glass catches the window; lit, the picture shows plain
    a += on([rect(24, 24, 352, 252, "#f0f4f0", "#000000", 3, r=10),
             text(24, 30, 352, "PICK ONLY", 24, INK, bold=True)], 2)
    return a


# the picture on the television: one of each right kind of piece, with a tick
TV_LOOKS = ["puzzlefmatch_look_s1", "puzzlefmatch_look_v1", "puzzlefmatch_look_l1"]
tv_kids = []
for i, look in enumerate(TV_LOOKS):
    tv_kids.append(child(None, look, 44 + i * 115, 80, frames=2, scale=0.9))
tv_kids.append(child(None, sym("r4_tv_words", [text(24, 176, 352, "5-point stars", 20, INK, bold=True),
                                               text(24, 204, 352, "vases with 2 handles", 20, INK, bold=True),
                                               text(24, 232, 352, "green leaves", 20, INK, bold=True)]), 0, 0, frames=2))
sym("r4_tv", tv_art(), tv_kids, frames=2, cls="r4_tv")


# ---------------------------------------------------------------- the letter box (400 x 300)
def boxx_art():
    a = ground_shadow(-10, 262, 430, 44, 0x80) + [GREEN_BODY(90, 190)]
    a += on([lit_down(rect(10, 50, 380, 60, "#3a9a66", "#123a24", 5), hi=0.25)] +
            [rect(70 + 54 * i, 150, 44, 60, PAPER, "#123a24", 3, r=6) for i in range(5)] +
            [text(70 + 54 * i, 160, 44, "?", 34, INK, bold=True) for i in range(5)], 1)
    a += on([rect(30, 98, 340, 40, "#0d2416"),
             lit_down(poly([(10, 95), (390, 95), (370, -20), (30, -20)], "#3a9a66", "#123a24", 5), hi=0.25)], 2)
    return a


BOXX_OBJ = child("object8", "r4_object8", 130, 112, frames=2)
sym("r4_boxx_front", [GREEN_BODY(128, 152)])
BOXX_FRONT = child(None, "r4_boxx_front", 0, 0, frames=2, passThrough=True)
sym("r4_boxx", boxx_art(), [dict(BOXX_OBJ, buttonMode=True), BOXX_FRONT], frames=2, cls="room_holder")
sym("r4_boxx_view", boxx_art(), [BOXX_OBJ, BOXX_FRONT], frames=2, cls="room_holder_view")


# ---------------------------------------------------------------- the exit: the door (300 x 660) and its lock (420 x 420)
def door_art():
    a = wood(0, 0, 300, 660, "#5a3a22", L, grain=4, raised=False) + [rect(0, 0, 300, 660, "#00000000", "#1a100a", 8)]
    panels = []
    for y, h in ((40, 260), (340, 280)):  # raised panels: lit on the window's side, a dark bevel on the far one
        panels += [lit(rect(30, y, 240, h, "#6b4a30", "#2a1a10", 3), hi=0.18, lo=0.3),
                   line([(34, y + h - 4), (34, y + 4), (266, y + 4)], "#ffffff30", 3),
                   line([(266, y + 4), (266, y + h - 4), (34, y + h - 4)], "#00000040", 3)]
    a += on(panels + [
             *cast(rect(230, 330, 40, 70, "#000", r=8), 2), lit(rect(230, 330, 40, 70, BRASS, BRASS_DARK, 3, r=8), hi=0.5, lo=0.35, deep=AMBER),
             ell(240, 345, 20, 20, "#1c120b"),
             ell(234, 339, 32, 32, "none", "#2e8b57", 4)], [[1, 6]])  # the green ring of the key that fits
    a += on([filled(rect(10, 10, 280, 650, "#fff4c2"), gradient([(0, "#bfe0f4"), (0.6, "#fff4c2")], start=(10, 10), end=(10, 460))),
             *glow(165, 175, 110, 110, "#fff8d0", 0xc0), ell(110, 120, 110, 110, "#ffe066"),
             filled(rect(10, 460, 280, 200, "#7fbf6a"), gradient([(0, "#5fa04e"), (1, "#9fd688")], start=(10, 460), end=(10, 660))),
             lit(poly([(10, 10), (-90, 50), (-90, 640), (10, 660)], "#5a3a22", "#1a100a", 5), hi=0.25)], 7)
    return a


sym("r4_door", door_art(), frames=7, cls="r4_door")


def lock_art():
    a = wood(0, 0, 420, 420, "#5a3a22", L, grain=5, raised=False) + [rect(0, 0, 420, 420, "#00000000", "#1a100a", 6)]
    a += [shadowed(lit(rect(90, 60, 240, 300, BRASS, BRASS_DARK, 6, r=20), hi=0.5, lo=0.35, deep=AMBER), L.shadow(depth=8)),
          sheen(96, 66, 228, 288, 0x60, r=16)]
    for f in range(1, 8):
        ang = math.radians(min(f - 1, 5) * 18)
        c, s = math.cos(ang), math.sin(ang)
        a.append(ell(160, 150, 100, 100, "#1c120b", frames=f))
        a.append(poly([(210 - 14 * c, 200 - 14 * s + 0), (210 + 14 * c, 200 + 14 * s),
                       (210 + 14 * c - 60 * s, 200 + 14 * s + 60 * c), (210 - 14 * c - 60 * s, 200 - 14 * s + 60 * c)],
                      "#1c120b", frames=f))
    a += [ell(150, 140, 120, 120, "none", "#2e8b57", 8)]
    a += on([rect(140, 300, 140, 30, "#7fbf6a", r=8)], 7)
    return a


sym("r4_lock", lock_art(), frames=7, cls="r4_lock")


# ---------------------------------------------------------------- the panels
PANEL_OUT = (529.3, -568.5)


def panel_sym(m, contents):
    kids = [child(None, "room_panel_frame")] + contents + [child("close%d" % m, "room_close_btn", 296, -236, buttonMode=True)]
    return sym("r4_panel%d" % m, None, kids)


# panel 1: the yellow box; its catch shows the dial lock, which opens it on item 9
def yboxx_art():
    a = [lit_down(rect(-300, -120, 600, 300, YELLOW, "#7a5e0c", 6), hi=0.15, lo=0.2, deep=AMBER)]
    a += on([lit_down(rect(-300, -200, 600, 100, "#f0d04a", "#7a5e0c", 6), hi=0.35, lo=0.2, deep=AMBER),
             line([(-294, -196), (294, -196)], "#ffffff80", 3)], [[1, 2]])
    a += on([lit_down(rect(-280, -100, 560, 200, "#e0b820", "#7a5e0c", 3), hi=0.12, lo=0.15, deep=AMBER)], 2)
    a += on([rect(-280, -100, 560, 100, "#3a2a06"), shade_over(-280, -100, 560, 100, 0xc0, 0.7),
             lit_down(poly([(-320, -120), (320, -120), (270, -260), (-270, -260)], "#f0d04a", "#7a5e0c", 6), hi=0.3, deep=AMBER)], 3)
    return a


sym("r4_catch", [lit(rect(0, 0, 160, 100, BRASS, BRASS_DARK, 4, r=14), hi=0.45, lo=0.3, deep=AMBER), text(0, 34, 160, "OPEN", 30, "#4a3208", bold=True)])
sym("r4_yboxx", yboxx_art(),
    [child("numclue", "r4_catch", -80, -190, frames=1, buttonMode=True),
     child("puzzleff1", "puzzleff1", -240, -75, frames=2, scale=1.2),
     child("object9", "r4_object9", -60, -50, frames=3, buttonMode=True),
     child("puzzleff1_waiting", sym("r4_wait_ff1", [rect(-260, 0, 520, 40, "#00000090", r=10),
                                                     text(-260, 8, 520, "its numbers are written down somewhere", 20,
                                                          "#fff6d8", bold=True)]),
           0, 40, frames=2, visible=False)], frames=3, cls="r4_yboxx")
panel_sym(1, [child("yboxx", "r4_yboxx", 0, 60)])

# panel 2: the blue card; turned, it shows the flower picture whole
sym("r4_turn", [rect(0, 0, 300, 200, "#ffffff10", "#f3ecd8", 3, r=14),
                text(0, 60, 300, "turn over", 30, "#f3ecd8", bold=True),
                poly([(130, 120), (170, 120), (150, 150)], "#f3ecd8")])
card_art = on([shadowed(lit(rect(-180, -250, 360, 500, "#3b6fb0", "#1e1a10", 4, r=16), hi=0.25), L.shadow(depth=8)),
               rect(-160, -230, 320, 460, "none", "#f3ecd8a0", 3, r=12)], 1)
card_art += on([shadowed(lit(rect(-180, -250, 360, 500, PAPER, INK, 4, r=16), hi=0.4, lo=0.06), L.shadow(depth=8)),
                text(-180, -236, 360, "the bottle's picture", 26, INK, bold=True),
                rect(-154, -194, 308, 308, INK),
                text(-180, 130, 360, "turn each row of the", 22, INK),
                text(-180, 160, 360, "bottle's label until it", 22, INK),
                text(-180, 190, 360, "shows this picture", 22, INK)], 2)
sym("r4_card", card_art, [child(None, "puzzlefl_picture", -150, -190, frames=2),
                          child("numclue", "r4_turn", -150, -100, frames=1, buttonMode=True)], frames=2, cls="r4_card")
panel_sym(2, [child("card", "r4_card", 0, 10, scale=0.9)])

# panel 3: the black book. Its clasp opens on a lock that item 9 turns; open,
# the page holds a word in letters too small to read, and the magnifier beside
# it reads them out one by one.
WORD = "RAISE"
WORD_X0, WORD_Y = -250, 40


def blackbook_art():
    a = [shadowed(lit(rect(-340, -210, 680, 440, "#101014", "#000000", 6, r=10), "#1a1a22", hi=0.2), L.shadow(depth=8))]
    a += on([lit(rect(-320, -190, 640, 400, "#22222a", "#000000", 3, r=8), hi=0.18, lo=0.3),
             rect(-300, -170, 600, 360, "none", BRASS, 3, r=6)], [[1, 2]])
    a += on([lit(rect(260, -40, 110, 80, BRASS, BRASS_DARK, 4, r=10), hi=0.45, deep=AMBER)], 1)
    a += on(keyhole_art(0, 0, 0.95), 2)
    gutter = darker(PAPER, 0.2)  # the pages curve down into the spine
    a += on([filled(rect(-320, -190, 310, 400, PAPER, INK, 3), gradient([(0, PAPER), (0.75, PAPER), (1, gutter)], start=(-320, 0), end=(-10, 0))),
             filled(rect(10, -190, 310, 400, PAPER, INK, 3), gradient([(0, gutter), (0.25, PAPER), (1, PAPER)], start=(10, 0), end=(320, 0))),
             line([(0, -190), (0, 210)], INK, 4),
             text(-320, -160, 310, "read it closely", 24, INK, bold=True),
             text(10, -160, 310, "then say it", 24, INK, bold=True),
             text(10, -120, 310, "to the letter box", 24, INK, bold=True)] +
            [text(WORD_X0 + i * 26, WORD_Y - 4, 20, ch, 20, INK, bold=True) for i, ch in enumerate(WORD)], 3)
    return a


def glasmove_art():
    """The magnifier gliding over the word: it rests on each letter and shows it large."""
    a = []
    spans = [(2, 19), (20, 38), (39, 57), (58, 76), (77, 94)]
    for i, (f0, f1) in enumerate(spans):
        cx = WORD_X0 + i * 26 + 10
        a += on([line([(cx + 50, WORD_Y + 60), (cx + 100, WORD_Y + 120)], WOOD_DARK, 14),
                 ell(cx - 60, WORD_Y - 60, 120, 120, "#ffffffe0", "#3a2a1a", 8),
                 text(cx - 60, WORD_Y - 36, 120, WORD[i], 72, INK, bold=True)], [[f0, f1]])
    a += on([rect(-5, -5, 10, 10, "#00000000")], [1, 95])
    return a


sym("r4_glasmove", glasmove_art(), frames=95, cls="r4_glass")
sym("r4_GLASS", [rect(0, 0, 150, 150, "#00000000"), line([(95, 95), (140, 140)], WOOD_DARK, 16),
                 orb(ell(10, 10, 100, 100, "#e8f4ffb0", "#3a2a1a", 8), hi=0.6, lo=0.2), ell(30, 26, 30, 20, "#ffffffc0")])
sym("r4_clasp", [rect(0, 0, 130, 110, "#00000000", "#fff6d8c0", 3, r=12)] + badge(86, 6, 38))
sym("r4_blackbook", blackbook_art(),
    [child("box1", "r4_clasp", 250, -55, frames=1, buttonMode=True),
     child("hitobj14", target_sym("r4_tg_hitobj14", 130, 130), -65, -65, frames=2, buttonMode=True),
     child("GLASS", "r4_GLASS", 120, 30, frames=3, buttonMode=True),
     child("glasmove", "r4_glasmove", 0, 0, frames=3)], frames=3, cls="r4_blackbook")
panel_sym(3, [child("blackbook", "r4_blackbook", 0, 40, scale=0.9)])


# ---------------------------------------------------------------- scenes
def skirting(y, h, col):
    """The skirting board along the foot of the wall: lit along its top edge."""
    return [lit_down(rect(0, y, W, h, col), hi=0.25, lo=0.3), line([(0, y + 1), (W, y + 1)], with_alpha(lighter(col, 0.5), 0x90), 2)]


def wall_and_floor(horizon=470):
    """The sitting room: striped paper lit from the window on the left, the
    floorboards going back to the wall."""
    a = room_wall(0, 0, W, horizon, WALL)
    for x in range(0, W, 70):
        a.append(rect(x, 0, 30, horizon, PAPER_STRIPE))
    a += [lit_down(rect(0, 0, W, 22, "#7f9788"), lo=0.35)]
    a += skirting(horizon - 30, 30, SKIRT)
    a += deep_floor(0, horizon, W, 720 - horizon, "#9a6c46", L)
    for i, y in enumerate(range(horizon + 40, 720, 46)):
        a.append(line([(0, y), (W, y)], FLOOR_LINE, 2))
        for x in range((i % 2) * 80, W, 160):
            a.append(line([(x, y - 46), (x, y)], FLOOR_LINE, 2))
    return a + edges_dimmed(0x60)


def closeup(wall=WALL, horizon=None, eased=()):
    """A close view's backdrop: one stretch of the lit wall (down to the floor
    at horizon, if any), the edges dimmed (less on the sides named in eased)."""
    a = room_wall(0, 0, W, horizon or 720, wall)
    for x in range(0, W, 96):
        a.append(rect(x, 0, 42, horizon or 720, "#ffffff0a"))
    if horizon:
        a += skirting(horizon, 12, WOOD_DARK)
        a += deep_floor(0, horizon + 12, W, 708 - horizon, FLOOR, L)
        # each seam a dark gap with the lit edge of the next board below it, so
        # that it still shows in the shade along the foot of the wall
        for y in range(horizon + 60, 720, 70):
            a += [line([(0, y), (W, y)], FLOOR_LINE, 3), line([(0, y + 2.5), (W, y + 2.5)], "#ffe8c830", 2)]
    return a + edges_dimmed(0x80, eased=eased)


LABELS = {"bg1": 1}
for k in range(1, 29):
    LABELS["s%d" % k] = k + 1
for k in (4, 7, 10, 12, 16, 18):
    del LABELS["s%d" % k]
LABELS["s43"] = 5

scene_art = []
scene_children = []


def scene(label, art, *kids):
    frame = LABELS.get(label, label)
    scene_art.append(child(None, sym("r4_bg_%s" % label, art), 0, 0, frames=frame))
    for k in kids:
        scene_children.append(dict(k, frames=frame))


def hs(name, label, x, y, w, h, badge_at="top"):
    return child(name, hotspot_sym("r4_hs_%s_%s" % (label, name), w, h, badge_at), x, y, buttonMode=True)


def tg(name, label, x, y, w, h, shape=None):
    return child(name, target_sym("r4_tg_%s_%s" % (label, name), w, h, shape), x, y, buttonMode=True)


def obj(k, x, y, scale=None, pressable=True):
    c = child("object%d" % k, "r4_object%d" % k, x, y)
    if pressable:
        c["buttonMode"] = True
    if scale:
        c["scale"] = scale
    return c


def wait_note(words):
    """What a dimmed puzzle waits for, on a dark strip across the scene."""
    return [rect(220, 0, 710, 50, "#000000a0", r=12), text(220, 11, 710, words, 24, "#fff6d8", bold=True)]


def ledge(x, y, w, h):
    """A stone slab (the mantel, a ledge): lit along its top, casting its shadow down the wall."""
    return cast(rect(x, y, w, h, STONE), 5) + [lit_down(rect(x, y, w, h, STONE, STONE_DARK, 3), hi=0.3, lo=0.3),
            line([(x + 2, y + 2), (x + w - 2, y + 2)], "#ffffff70", 2)]


def mantel(x, y, w):
    return ledge(x - 20, y, w + 40, 22)


bg_art = wall_and_floor() + mantel(380, 262, 250) + \
    ground_shadow(170, 680, 250, 36) + ground_shadow(840, 452, 270, 40) + ground_shadow(600, 690, 380, 34, 0x50) + \
    carcass(190, 600, 200, 100, WOOD, WOOD_DARK, 3) + \
    carcass(860, 90, 220, 380, WOOD_DARK, "#1a100a", 4, grain=0)  # the low cabinet under the television; the cupboard's carcass
scene("bg1", bg_art,
      prop("escapeway", "r4_door", 30, 140, 0.5),
      prop("bookstall", "r4_bookstall_view", 200, 110, 0.45),
      prop("notfire", "r4_notfire_view", 390, 285, 0.4),
      prop("clock1", "r4_clock_view", 400, 200, 0.22),
      prop("tabbottle", "r4_tabbottle_view", 545, 172, 0.22),
      prop("meter", S.far("r4_meter_view", 0.3, "r4", PUZZLES), 405, 30, 0.3),
      prop("potclue", "r4_potclue_view", 632, 392, 0.4),
      prop("lamp", "r4_lamp", 752, 120, 0.46),
      prop("stones", "r4_stones_view", 730, 500, 0.36),
      prop("cupboard1", "r4_cupboard1_view", 870, 100, 0.4),
      prop("cupboard2", S.far("r4_cupboard2_view", 0.4, "r4"), 870, 280, 0.4),
      prop("tv", S.far("r4_tv", 0.4, "r4"), 200, 480, 0.4),
      prop("player", S.far("r4_player", 0.4, "r4"), 210, 615, 0.4),
      prop("bluebox", "r4_bluebox_view", 880, 525, 0.3),
      prop("boxx", S.far("r4_boxx_view", 0.3, "r4"), 1010, 525, 0.3),
      obj(7, 470, 520, 0.55, False),
      obj(12, 600, 650, 0.6, False),
      hs("hit12", "bg1", 25, 130, 160, 340),
      hs("hit3", "bg1", 196, 105, 190, 185, badge_at="middle"),
      hs("hit1", "bg1", 395, 170, 90, 90),
      hs("hit5", "bg1", 525, 160, 90, 100),
      hs("hit2", "bg1", 405, 26, 190, 132),
      hs("hit14", "bg1", 385, 300, 250, 170),  # the badge above the pot set down by the fire
      hs("hit10", "bg1", 638, 330, 92, 150),
      hs("hit7", "bg1", 730, 118, 140, 462, "bottom"),  # the badge clear of hit6 beside it
      hs("hit6", "bg1", 862, 96, 214, 370),
      hs("hit9", "bg1", 198, 476, 206, 130),
      hs("hit8", "bg1", 200, 612, 172, 70),
      hs("hit4", "bg1", 874, 520, 128, 100),
      hs("hit13", "bg1", 1010, 520, 128, 100),
      hs("hit11", "bg1", 450, 500, 100, 95),
      hs("hit15", "bg1", 585, 620, 200, 70))

scene("s1", closeup("#b7c9bd") + ledge(250, 520, 650, 30),
      prop("clock1", "r4_clock", 420, 240, 1.0))  # its feet on the mantel
METER_AT = (275, 120)
scene("s2", closeup(),
      prop("meter", "r4_meter", *METER_AT),
      tg("hitobj1", "s2", METER_AT[0] + 30, METER_AT[1] + 36, 90, 90),
      tg("hitobj2", "s2", METER_AT[0] + 480, METER_AT[1] + 36, 90, 90))
scene("s3", closeup("#8a7a60"),
      prop("bookstall", "r4_bookstall", 400, 10, 0.88))
scene("s5", closeup(horizon=520),
      prop("bluebox", "r4_bluebox", 340, 230, 1.2),
      tg("hitobj3", "s5", 340 + 150 * 1.2, 230 + 70 * 1.2, 120, 120))
scene("s6", closeup() + ledge(250, 600, 650, 30),
      prop("tabbottle", "r4_tabbottle", 440, 128.5, 1.15),  # standing on the ledge
      hs("hita1", "s6", 440 + 20 * 1.15, 128.5 + 115 * 1.15, 200 * 1.15, 205 * 1.15))
scene("s43", closeup("#8a9f92", horizon=640),
      prop("meter", S.far("r4_meter_view", 0.4, "r4", PUZZLES), 40, 130, 0.4),
      prop("cupboard1", "r4_cupboard1", 330, 20, 0.72),
      prop("cupboard2", "r4_cupboard2", 330, 340, 0.72),
      prop("bluebox", "r4_bluebox_view", 760, 470, 0.5),
      hs("hita", "s43", 340, 30, 340, 290),
      hs("hita1", "s43", 340 + 100, 340 + 80, 170, 150))
scene("s8", closeup(WOOD_DARK),
      prop("holes", "r4_holes", 175, 90),
      *[tg("hitobj%d" % (7 + i), "s8", 175 - 30 + x * HOLES_SCALE - 4, 90 - 20 + y * HOLES_SCALE - 4, 120, 120)
        for i, (x, y) in enumerate(HOLE_AT)])
# until the lamp is lit, the corner with the stones lies in the dark
sym("r4_shade", [rect(0, 0, 690, 330, "#000000b0", r=40), text(0, 20, 690, "too dark to work here", 26, "#ffffff90", bold=True)])
scene("s9", closeup(horizon=560),
      prop("lamp", "r4_lamp", 200, 0, 0.8),
      prop("stones", "r4_stones", 520, 440, 1.1),
      prop("potclue", "r4_potclue_view", 975, 440, 0.7),
      child("shade", "r4_shade", 430, 370, passThrough=True),
      tg("hitobj4", "s9", 200 + 60 * 0.8, 0 + 130 * 0.8, 100, 100, bulb_art(28, 16, 1.1)),
      tg("hitobj13", "s9", 520 + 60, 440 + 40, 320, 180, crowbar_art(100, 130, 1.0)))
# the window's light reaches the boards left of the hearth, where the black book lies
scene("s11", closeup(horizon=600, eased=("left", "bottom")) + [light_pool(170, 640, 240, 80, L.warm, 0x48)] + mantel(260, 60, 600),
      prop("notfire", "r4_notfire", 280, 110, 1.0),
      prop("tabbottle", "r4_tabbottle_view", 770, -20, 0.2),
      prop("potclue", "r4_potclue_view", 920, 420, 0.8),
      obj(7, 120, 560, 0.7, False),
      hs("hita1", "s11", 380, 250, 400, 340))
scene("s13", closeup(BRICK_DARK),
      prop("notfire", "r4_notfire_lighting", 100, -250, 1.6),
      tg("hitobj12", "s13", 370, 300, 400, 200))
scene("s14", closeup(horizon=560) + ground_shadow(280, 620, 620, 60) + carcass(300, 530, 560, 120, WOOD, WOOD_DARK, 4),  # the player on the cabinet
      prop("tv", "r4_tv", 380, 68, 1.0),  # the television on the player
      prop("player", "r4_player", 380, 390, 1.0),
      tg("hitobj5", "s14", 380 + 30, 390 + 15, 230, 100))
scene("s15", closeup("#3a3a3a"),
      prop("tv", "r4_tv", 175, 60, 2.0))
scene("s17", closeup(WOOD),
      prop("puzzlefmatch", "puzzlefmatch", 290, 130))
scene("s19", closeup(horizon=560),
      prop("bookstall", "r4_bookstall_view", 140, 100, 0.6),
      prop("tabbottle", "r4_tabbottle_view", 1015, 358, 0.5),  # on the floor
      prop("potclue", "r4_potclue", 450, 260, 1.4))
scene("s20", closeup(horizon=300),
      obj(7, 500, 380, 1.2))
scene("s21", closeup(horizon=560),
      prop("boxx", "r4_boxx", 330, 220, 1.3),
      hs("hita1", "s21", 330 + 55 * 1.3, 220 + 135 * 1.3, 290 * 1.3, 94 * 1.3, "bottom"))  # the badge under the letters
scene("s22", closeup(horizon=600),
      prop("escapeway", "r4_door", 420, 20, 0.88),
      prop("bookstall", "r4_bookstall_view", 110, 104, 0.62),
      prop("notfire", "r4_notfire_view", 760, 300, 0.55),
      prop("tabbottle", "r4_tabbottle_view", 850, 180, 0.24),
      obj(7, 740, 620, 0.6, False),
      hs("hita1", "s22", 420 + 220 * 0.88, 20 + 320 * 0.88, 100, 100))
scene("s23", closeup("#3a2a1e"),
      prop("escapeway", "r4_lock", 365, 150),
      tg("hitobj6", "s23", 365 + 135, 150 + 130, 150, 150,
         key_art(30, 75, 1.0, "#c9ced4", METAL_DARK) + [ell(23, 68, 14, 14, "#2e8b57")]))
scene("s24", closeup("#5d666e") + [shadowed(lit(rect(200, 200, 750, 300, "#3a4048", "#151c22", 6, r=16), hi=0.28, lo=0.3),
                                              L.shadow(depth=8)),
                                     line([(214, 204), (936, 204)], "#ffffff50", 2)],  # a plate of dull steel
      prop("puzzleff2", "puzzleff2", 275, 275, 1.5),
      child("puzzleff2_waiting", sym("r4_wait_ff2", wait_note("its numbers show on the meter once its game is won")),
            0, 530, visible=False))
scene("s25", closeup(horizon=600) + [shadowed(lit(rect(150, 220, 850, 300, "#2e7d52", "#123a24", 6, r=16)), L.shadow(depth=8))],
      prop("puzzleff3", "puzzleff3", 200, 295, 1.5),
      child("puzzleff3_waiting", sym("r4_wait_ff3", wait_note("first read the word through the book's magnifier")),
            0, 540, visible=False))
scene("s26", closeup() + [shadowed(lit(rect(300, 80, 550, 560, "#6fb0a0", "#2e5a50", 6, r=40)), L.shadow(depth=8))],
      prop("puzzlefl", "puzzlefl", 335, 120, 1.6),
      child("puzzlefl_waiting", sym("r4_wait_fl", wait_note("the label waits for its picture: a card shows it")),
            0, 650, visible=False))
# the note that lay under the pot: four numbers, drawn the way the yellow box's dials show them
POT_CODE = [4, 5, 7, 6]
scene("s27", closeup("#5a3a22") + [shadowed(lit(rect(250, 120, 650, 460, PAPER, INK, 5, r=10), hi=0.3, lo=0.06), L.shadow(depth=8)),
                                   text(250, 150, 650, "for the yellow box", 36, INK, bold=True)],
      *[child(None, "dial10_state%d" % (d + 1), 305 + 140 * i, 260, scale=1.2) for i, d in enumerate(POT_CODE)])
scene("s28", closeup(horizon=250),
      obj(12, 430, 420, 1.4))
for frame in (8, 11, 13, 17, 19):
    scene(frame, closeup())

# ---------------------------------------------------------------- the room
# The blocker: presses wait while something moves; a sand glass over the Back
# button says so.
sym("r4_stop", [rect(0, 0, 1280, 720, "#00000000"),
                rect(20, 630, 130, 76, "#1a1008", "#f3e3c8", 3, r=16),
                poly([(36, 642), (76, 642), (56, 668)], "#f3e3c8"),
                poly([(56, 668), (76, 694), (36, 694)], "#d4a73a"),
                line([(32, 640), (80, 640)], "#f3e3c8", 4), line([(32, 696), (80, 696)], "#f3e3c8", 4),
                text(80, 652, 66, "wait", 22, "#f3e3c8", bold=True)])
room_children = scene_art + scene_children + room_controls("r4", 29, 3, PANEL_OUT, stop="r4_stop")
sym("level4", None, room_children, frames=29, cls="level4", labels=dict(LABELS))

write(OUT, "Room 4: the sitting room with the fireplace. Made by tools/room4_art.py; edit that and run it again.", S)
