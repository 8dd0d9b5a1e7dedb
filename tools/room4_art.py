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
from artkit import LEAST_TEXT, Symbols, asset_symbols, badge, child, closeup_backdrop, ell, inventory_children, key_art, line, on, poly, prop, rect, room_controls, shifted, target_art, text, write  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "room4.json")

S = Symbols()
PUZZLES = [asset_symbols("puzzles.json")]  # the dials' own pictures, drawn in far views too
sym = S.sym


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
        b = dict(a)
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
    return [rect(x + 14 * s, y + 30 * s, 22 * s, 22 * s, METAL, METAL_DARK, 2 * s),
            ell(x, y, 50 * s, 36 * s, RED, "#6e1a12", 3 * s),
            ell(x + 10 * s, y + 6 * s, 22 * s, 12 * s, "#ff8a7a")]


def tablet_art(x, y, s):
    """A round white tablet with its score line."""
    return [ell(x, y, 40 * s, 40 * s, "#f4f4ee", "#8a8a80", 2 * s),
            line([(x + 8 * s, y + 20 * s), (x + 32 * s, y + 20 * s)], "#b0b0a4", 2 * s)]


def card_back_art(x, y, w, h, col):
    return [rect(x, y, w, h, col, "#1e1a10", 3, r=8),
            rect(x + 8, y + 8, w - 16, h - 16, "none", "#f3ecd8a0", 2, r=6)]


def ybox_art(x, y, w, h, opened=False):
    """The yellow box: shut with its catch, or open."""
    art = [rect(x, y + h * 0.3, w, h * 0.7, YELLOW, "#7a5e0c", 3)]
    if opened:
        art += [poly([(x, y + h * 0.3), (x + w, y + h * 0.3), (x + w * 0.9, y - h * 0.15), (x + w * 0.1, y - h * 0.15)],
                     "#c9a21e", "#7a5e0c", 2),
                rect(x + 6, y + h * 0.3 + 4, w - 12, h * 0.2, "#3a2a06")]
    else:
        art += [rect(x - 3, y + h * 0.08, w + 6, h * 0.28, "#f0d04a", "#7a5e0c", 3),
                rect(x + w * 0.4, y + h * 0.22, w * 0.2, h * 0.22, BRASS, BRASS_DARK, 2)]
    return art


def keyhole_art(cx, cy, s, rim=BRASS_DARK):
    """A brass lock plate with a keyhole (round top, flared slot), centred at (cx, cy)."""
    return [rect(cx - 40 * s, cy - 55 * s, 80 * s, 110 * s, BRASS, rim, 4 * s, r=14 * s),
            ell(cx - 13 * s, cy - 30 * s, 26 * s, 26 * s, "#000000"),
            poly([(cx - 6 * s, cy - 10 * s), (cx + 6 * s, cy - 10 * s), (cx + 12 * s, cy + 32 * s), (cx - 12 * s, cy + 32 * s)],
                 "#000000")]


def blackbook_small(x, y, w, h, stage=1):
    """The black book: 1 clasped, 2 clasp open on a little lock, 3 the lock undone."""
    art = [rect(x, y, w, h, "#22222a", "#000000", 3, r=4),
           rect(x + w - 10, y + 4, 8, h - 8, "#e8e2d0"),
           rect(x + 10, y + 10, w - 28, h - 20, "none", BRASS, 2, r=3)]
    if stage == 1:
        art += [rect(x + w - 26, y + h / 2 - 14, 30, 28, BRASS, BRASS_DARK, 2)]
    elif stage == 2:
        art += keyhole_art(x + w / 2, y + h / 2, 0.3)
    else:
        art += [ell(x + w / 2 - 12, y + h / 2 - 12, 24, 24, "#7fbf6a", "#2e5a22", 2)]
    return art


def matches_art(x, y, s):
    a = [rect(x, y, 80 * s, 50 * s, "#c0392b", "#5e1811", 2 * s),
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
    return [rect(x, y, 90 * s, 58 * s, "#303030", "#101010", 3 * s, r=6 * s),
            rect(x + 10 * s, y + 8 * s, 70 * s, 22 * s, "#e8e0c8"),
            ell(x + 20 * s, y + 32 * s, 16 * s, 16 * s, "#bbbbbb", "#555555", 2 * s),
            ell(x + 54 * s, y + 32 * s, 16 * s, 16 * s, "#bbbbbb", "#555555", 2 * s),
            text(x + 10 * s, y + 9 * s, 70 * s, "TAPE", 18 * s, INK, bold=True)]


def bulb_art(x, y, s):
    return [ell(x, y, 40 * s, 44 * s, "#e8eef2", "#6f7a80", 2 * s),
            rect(x + 11 * s, y + 40 * s, 18 * s, 18 * s, METAL, METAL_DARK, 2 * s),
            line([(x + 11 * s, y + 46 * s), (x + 29 * s, y + 46 * s)], METAL_DARK, 2 * s),
            line([(x + 14 * s, y + 18 * s), (x + 20 * s, y + 28 * s), (x + 26 * s, y + 18 * s)], "#8a7a50", 2 * s)]


def crowbar_art(x, y, s):
    return [poly([(x, y + 10 * s), (x + 110 * s, y + 4 * s), (x + 112 * s, y + 14 * s), (x + 4 * s, y + 20 * s)],
                  "#c23a2a", "#5a1510", 2 * s),
            poly([(x + 104 * s, y + 4 * s), (x + 122 * s, y - 14 * s), (x + 128 * s, y - 8 * s), (x + 114 * s, y + 12 * s)],
                 METAL, METAL_DARK, 2 * s)]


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
        return 1, key_art(26, 52, 0.95, BRASS, BRASS_DARK)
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
        return 1, key_art(24, 52, 1.05, "#c9ced4", METAL_DARK) + [ell(17, 45, 14, 14, "#2e8b57")]
    if k == 9:
        return 1, key_art(32, 52, 0.7, "#e0b84a", "#7a5a12")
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
sym("r4_object2", [rect(-20, -70, 210, 150, "#00000000")] + key_art(25, 0, 1.6, BRASS, BRASS_DARK))
sym("r4_object3", card_back_art(0, 0, 110, 140, "#3b6fb0"))
sym("r4_object4", [rect(-25, -10, 118, 130, "#00000000")] + bulb_art(0, 0, 1.7))
sym("r4_object5", [rect(-5, -5, 140, 100, "#00000000")] + tape_art(0, 0, 1.4))
sym("r4_object6", ybox_art(0, 0, 150, 110))
sym("r4_object7", blackbook_small(0, 0, 110, 140, 1))
sym("r4_object8", [rect(-10, -40, 190, 90, "#00000000")] + key_art(25, 0, 1.6, "#c9ced4", METAL_DARK) +
    [ell(13, -12, 24, 24, "#2e8b57")])
sym("r4_object9", [rect(-10, -40, 160, 80, "#00000000")] + key_art(25, 0, 1.2, "#e0b84a", "#7a5a12"))
sym("r4_object11", [rect(-5, -5, 130, 90, "#00000000")] + matches_art(0, 0, 1.4))
sym("r4_object12", [rect(-5, -30, 200, 70, "#00000000")] + crowbar_art(0, 0, 1.4))

# ---------------------------------------------------------------- the alarm clock (300 x 300)
def clock_art():
    a = [ell(30, 250, 240, 40, "#00000040"),
         rect(60, 240, 30, 40, METAL_DARK), rect(210, 240, 30, 40, METAL_DARK),
         ell(20, 20, 260, 260, RED, "#6e1a12", 6),
         ell(45, 45, 210, 210, PAPER, "#6e1a12", 4),
         ell(0, -10, 70, 60, BRASS, BRASS_DARK, 4), ell(230, -10, 70, 60, BRASS, BRASS_DARK, 4)]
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


sym("r4_alaram", [rect(0, 0, 130, 80, "#00000000"), rect(10, 10, 110, 60, BRASS, BRASS_DARK, 4, r=14),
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


def ring_segment(f, r_out, r_in, col):
    a0, a1 = step_angle(f) - math.radians(5), step_angle(f) + math.radians(5)
    pts = []
    for i in range(5):
        a = a0 + (a1 - a0) * i / 4
        pts.append((DIAL_CX + r_out * math.cos(a), DIAL_CY + r_out * math.sin(a)))
    for i in range(5):
        a = a1 - (a1 - a0) * i / 4
        pts.append((DIAL_CX + r_in * math.cos(a), DIAL_CY + r_in * math.sin(a)))
    return poly(pts, col)


def meter_art():
    a = [rect(0, 0, 600, 420, "#3a4650", "#151c22", 6, r=20),
         rect(14, 14, 572, 392, "none", "#ffffff30", 2, r=14),
         ell(DIAL_CX - DIAL_R - 14, DIAL_CY - DIAL_R - 14, 2 * DIAL_R + 28, 2 * DIAL_R + 28, "#e9e4d6", "#151c22", 4)]
    for f in range(1, 37):
        a.append(ring_segment(f, DIAL_R, DIAL_R - 26, RED if f in RED_STEPS else "#d8d2c2"))
        a.append(ring_segment(f, DIAL_R - 30, DIAL_R - 56, BLUE if f in BLUE_STEPS else "#d8d2c2"))
    a += [ell(DIAL_CX - 12, DIAL_CY - 12, 24, 24, "#151c22")]
    # the two sockets for the clock's buttons, with their numbers
    for i, x in enumerate((40, 490)):
        a += [rect(x - 6, 40, 82, 82, "#151c22", r=12), text(x - 6, 126, 82, "socket", 18, "#d8d2c2")]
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
    art += on([ell(5, 5, 60, 60, col, "#151c22", 4), ell(18, 14, 22, 16, "#ffffffa0")], [[1, 15]])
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
    art = [rect(0, 0, 110, 110, col, dark, 5, r=20), text(0, 26, 110, label, 50, "#ffffff", bold=True, frames=1),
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


def bookstall_art():
    a = [rect(0, 0, 400, 800, WOOD, WOOD_DARK, 6), rect(20, 20, 360, 760, "#3a2212")]
    for row in range(4):
        y = 20 + row * 190
        a.append(rect(14, y + 170, 372, 20, WOOD_LIGHT, WOOD_DARK, 3))
        x = 30
        for i in range(9):
            if row == 1 and i in (3, 4):  # the gap of the loose book
                x += 36
                continue
            w = 28 + (i * 7 + row * 5) % 12
            h = 120 + (i * 13 + row * 11) % 40
            a.append(rect(x, y + 170 - h, w, h, BOOK_COLS[(i + row) % 7], "#1a1008", 2))
            x += w + 6
    # frame 2: behind the pulled book a steel plate with dials; frame 3: the plate open, a hollow behind
    a += on([rect(140, 230, 110, 150, "#5d666e", "#222222", 3)] +
            [rect(150 + 24 * i, 280, 18, 30, "#e9e4d6") for i in range(4)], 2)
    a += on([rect(140, 230, 110, 150, "#140c06", "#222222", 3),
             poly([(140, 230), (100, 250), (100, 360), (140, 380)], "#5d666e", "#222222", 3)], 3)
    return a


sym("r4_book1", [rect(0, 0, 72, 150, "#c0392b", "#4a120c", 3),
                 rect(8, 20, 56, 12, BRASS), rect(8, 110, 56, 12, BRASS),
                 text(0, 60, 72, "?", 40, "#f3e3c8", bold=True)])
# swung out, the book and the steel plate beside it are one press area: either leads to the lock
sym("r4_book1_out", [rect(-110, 0, 230, 150, "#00000000"),
                     poly([(0, 0), (72, 0), (120, 30), (120, 150), (72, 150), (0, 150)], "#c0392b", "#4a120c", 3)] +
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
def bluebox_art():
    a = [ell(0, 270, 400, 30, "#00000040"), rect(20, 110, 360, 170, "#2f5fa0", "#132a4a", 5)]
    lift = {1: 0, 2: 10, 3: 30, 4: 60, 5: 90, 6: 110, 7: 120}
    for f, h in lift.items():
        if f == 1:
            a += on([rect(10, 60, 380, 60, "#3f74bb", "#132a4a", 5),
                     rect(175, 90, 50, 60, BRASS, BRASS_DARK, 3, r=6), ell(192, 102, 16, 16, "#1c120b"),
                     rect(197, 112, 6, 22, "#1c120b")], 1)
        else:
            a += on([rect(30, 118, 340, 40, "#0d1a2e"),
                     poly([(10, 115), (390, 115), (380, 115 - h), (20, 115 - h)], "#3f74bb", "#132a4a", 5)], f)
    return a


BLUEBOX_OBJ = child("object3", "r4_object3", 140, 40, frames=7, scale=0.9)
sym("r4_bluebox_front", [rect(20, 150, 360, 130, "#2f5fa0", "#132a4a", 5)])
BOX_FRONT = child(None, "r4_bluebox_front", 0, 0, frames=7, passThrough=True)
sym("r4_bluebox", bluebox_art(), [dict(BLUEBOX_OBJ, buttonMode=True), BOX_FRONT], frames=7, cls="r4_opener")
sym("r4_bluebox_view", bluebox_art(), [BLUEBOX_OBJ, BOX_FRONT], frames=7, cls="room_holder_view")


def stones_art():
    a = [ell(0, 180, 400, 40, "#00000040")]
    spots = [(30, 90, 150, 110), (150, 60, 160, 140), (260, 100, 130, 100), (110, 20, 130, 100)]
    # where each stone ends up, moved clear of the hollow: left and back, never
    # to the right, where the boxes stand in the room
    moved = [(-140, 20), (0, -100), (0, -90), (-90, -20)]
    for f in range(1, 8):
        k = (f - 1) / 6
        for i, (x, y, w, h) in enumerate(spots):
            a.append(ell(x + moved[i][0] * k, y + moved[i][1] * k, w, h, STONE if i % 2 else "#b0aa9e", STONE_DARK, 4,
                         frames=f))
    return a


STONES_OBJ = child("object11", "r4_object11", 140, 110, frames=7)
sym("r4_stones", [ell(110, 110, 180, 90, "#3a2a1e", frames=7)] + stones_art(), [dict(STONES_OBJ, buttonMode=True)],
    frames=7, cls="r4_opener")
sym("r4_stones_view", [ell(110, 110, 180, 90, "#3a2a1e", frames=7)] + stones_art(), [STONES_OBJ], frames=7,
    cls="room_holder_view")


# ---------------------------------------------------------------- the tablet bottle (240 x 420)
def bottle_art():
    return [ell(20, 390, 200, 30, "#00000040"),
            rect(70, 10, 100, 60, "#e9e4d6", "#555555", 4, r=10, frames=1),   # the cap
            rect(80, 60, 80, 40, "#6fb0a0", "#2e5a50", 4),
            rect(20, 90, 200, 320, "#6fb0a0", "#2e5a50", 5, r=30),
            rect(22, 118, 196, 196, PAPER, "#2e5a50", 3),
            # open: the cap lies beside the bottle
            rect(160, 360, 90, 50, "#e9e4d6", "#555555", 4, r=10, frames=2)]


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
    art = [rect(0, 0, 70, 160, WOOD_LIGHT, WOOD_DARK, 3, frames=1),
           line([(10, 80), (60, 80)], WOOD_DARK, 3, frames=1),
           rect(0, 0, 70, 160, PIECE_COLS[i - 1], "#1a1008", 3, frames=2),
           ell(15, 60, 40, 40, "#ffffff80", frames=2)]
    return sym("r4_piece%d" % i, art, frames=2)


sym("r4_hole", [rect(0, 0, 70, 70, "#140c06", "#3a2212", 4, r=35)] + on(tablet_art(8, 8, 1.35), 2), frames=2)
for i in range(1, 6):
    piece_sym(i)


def cupboard1_art():
    a = [rect(0, 0, 500, 420, WOOD, WOOD_DARK, 6)]
    a += on([rect(20, 20, 460, 380, WOOD_DARK, "#2a1a10", 3)], [[1, 2]])
    # frame 3: the panel swung open; inside, item 4; frame 4: the same, empty
    a += on([rect(20, 20, 460, 380, "#1a100a"), rect(20, 250, 460, 16, WOOD_LIGHT),
             poly([(20, 20), (-70, 50), (-70, 380), (20, 400)], WOOD_DARK, "#2a1a10", 3)], [[3, 4]])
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
sym("r4_holes", [rect(0, 0, 800, 560, WOOD_DARK, "#2a1a10", 6)],
    hole_panel_kids(HOLES_SCALE, None, -30, -20) +
    [child("clcr%d" % (i + 1), "r4_clcr%d" % (i + 1), -30 + (x + 35) * HOLES_SCALE - 45, -20 + (y + 80) * HOLES_SCALE - 45,
           frames=2, buttonMode=True) for i, (x, y) in enumerate(PIECE_AT)], frames=2, cls="r4_holes")


def cupboard2_art():
    a = [rect(0, 0, 500, 420, WOOD, WOOD_DARK, 6)]
    a += on([rect(20, 20, 460, 380, WOOD_LIGHT, "#2a1a10", 3),
             rect(150, 120, 200, 160, "#3b3128", "#1a140f", 4, r=10)] +
            [text(150, 229, 200, "pick right", 26, "#e9e4d6", bold=True)], 1)
    a += on([rect(20, 20, 460, 380, "#1a100a"), rect(20, 250, 460, 16, WOOD_LIGHT),
             poly([(480, 20), (515, 50), (515, 380), (480, 400)], WOOD_LIGHT, "#2a1a10", 3)], 2)
    return a


CUP2_OBJ = child("object6", "r4_object6", 175, 150, frames=2)
# the plate on the shut door: stars, vases and leaves, the kinds of pieces behind it
CUP2_KINDS = [child(None, look, 156 + 56 * i, 146, frames=1, scale=0.45)
              for i, look in enumerate(["puzzlefmatch_look_s1", "puzzlefmatch_look_v1", "puzzlefmatch_look_l1"])]
sym("r4_cupboard2", cupboard2_art(), CUP2_KINDS + [dict(CUP2_OBJ, buttonMode=True)], frames=2, cls="room_holder")
sym("r4_cupboard2_view", cupboard2_art(), CUP2_KINDS + [CUP2_OBJ], frames=2, cls="room_holder_view")


# ---------------------------------------------------------------- the floor lamp (200 x 760)
def lamp_art():
    a = [ell(20, 730, 160, 30, "#00000050"), rect(60, 700, 80, 30, METAL_DARK, r=8), rect(92, 200, 16, 500, METAL, METAL_DARK, 2),
         poly([(20, 200), (180, 200), (150, 60), (50, 60)], "#e8d8a8", "#7a6a40", 4)]
    a += on([rect(80, 190, 40, 30, "#2a2a2a", r=6)], 1)  # the empty socket
    a += on(bulb_art(80, 150, 1.0), 2)
    a += on([ell(-40, 120, 280, 200, "#fff6b040"), ell(60, 140, 80, 90, "#fff6b0", "#e0c060", 3),
             poly([(20, 200), (180, 200), (300, 760), (-100, 760)], "#fff6b020")], 3)
    return a


sym("r4_lamp", lamp_art(), frames=3, cls="r4_lamp")


# ---------------------------------------------------------------- the pot (220 x 240)
def pot_art():
    body = [ell(10, 210, 200, 30, "#00000040"),
            poly([(50, 40), (170, 40), (210, 120), (190, 220), (30, 220), (10, 120)], "#c2703a", "#5a2c10", 5),
            rect(40, 20, 140, 30, "#d8884e", "#5a2c10", 4, r=10),
            line([(25, 130), (195, 130)], "#5a2c10", 3)]
    a = [ell(30, 190, 160, 40, "#2a1a10")]
    a += on(body, 1)
    a += on(shifted(body, 15, -70), 2)
    a += on(shifted(body, -180, 0), 3)  # lifted off the note and set down on the floor beside it
    # under the pot: a folded note
    a += on([rect(50, 180, 110, 50, PAPER, INK, 2), line([(60, 195), (150, 195)], INK, 2),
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
    a = [rect(0, 0, 600, 480, BRICK, BRICK_DARK, 6)]
    for row in range(12):
        y = 10 + row * 38
        for col in range(8):
            x = (col * 76) + (38 if row % 2 else 0) - 20
            if 0 <= x < 580:
                a.append(rect(x + 4, y, 70, 32, "#a85440", "#7a3424", 1))
    a += [rect(-20, -20, 640, 40, STONE, STONE_DARK, 4),
          rect(110, 140, 380, 340, "#150c08", "#3a1a10", 6, r=30)]
    return a


def flame(cx, base, h, w, frames):
    return [poly([(cx - w / 2, base), (cx - w / 3, base - h * 0.6), (cx, base - h), (cx + w / 3, base - h * 0.55),
                  (cx + w / 2, base)], "#ff8a1a", "#c0400a", 2, frames=frames),
            poly([(cx - w / 4, base), (cx, base - h * 0.6), (cx + w / 4, base)], "#ffe066", frames=frames)]


def fire_frames():
    a = []
    logs = [rect(170, 400, 260, 36, "#6b4226", "#2a1a10", 3, r=14), rect(200, 370, 200, 34, "#7a4b2a", "#2a1a10", 3, r=14)]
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
    a = [rect(0, 0, 400, 140, "#2a2a30", "#0a0a0e", 5, r=10),
         rect(40, 30, 200, 60, "#111116", "#55555e", 3),
         rect(270, 40, 40, 40, "#55555e", r=6), rect(320, 40, 40, 40, "#55555e", r=6),
         text(260, 96, 120, "PLAY", 18, "#d8d8e0", bold=True)]
    a += on(shifted(tape_art(0, 0, 1.0), 95, 0), 2)
    a += on([ell(364, 12, 18, 18, "#3aff6a")], [[3, 4]])
    return a


sym("r4_player", player_art(), frames=4, cls="r4_player")


def tv_art():
    a = [rect(40, 300, 320, 20, "#1a1a1a"), rect(0, 0, 400, 300, "#2a2018", "#0a0806", 6, r=16),
         rect(24, 24, 352, 252, "#0e1412", "#000000", 3, r=10)]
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
    a = [ell(0, 270, 400, 30, "#00000040"), rect(20, 90, 360, 190, "#2e7d52", "#123a24", 5)]
    a += on([rect(10, 50, 380, 60, "#3a9a66", "#123a24", 5)] +
            [rect(70 + 54 * i, 150, 44, 60, PAPER, "#123a24", 3, r=6) for i in range(5)] +
            [text(70 + 54 * i, 160, 44, "?", 34, INK, bold=True) for i in range(5)], 1)
    a += on([rect(30, 98, 340, 40, "#0d2416"),
             poly([(10, 95), (390, 95), (370, -20), (30, -20)], "#3a9a66", "#123a24", 5)], 2)
    return a


BOXX_OBJ = child("object8", "r4_object8", 130, 112, frames=2)
sym("r4_boxx_front", [rect(20, 128, 360, 152, "#2e7d52", "#123a24", 5)])
BOXX_FRONT = child(None, "r4_boxx_front", 0, 0, frames=2, passThrough=True)
sym("r4_boxx", boxx_art(), [dict(BOXX_OBJ, buttonMode=True), BOXX_FRONT], frames=2, cls="room_holder")
sym("r4_boxx_view", boxx_art(), [BOXX_OBJ, BOXX_FRONT], frames=2, cls="room_holder_view")


# ---------------------------------------------------------------- the exit: the door (300 x 660) and its lock (420 x 420)
def door_art():
    a = [rect(0, 0, 300, 660, "#5a3a22", "#1a100a", 8)]
    a += on([rect(30, 40, 240, 260, "#6b4a30", "#2a1a10", 3), rect(30, 340, 240, 280, "#6b4a30", "#2a1a10", 3),
             rect(230, 330, 40, 70, BRASS, BRASS_DARK, 3, r=8), ell(240, 345, 20, 20, "#1c120b"),
             ell(234, 339, 32, 32, "none", "#2e8b57", 4)], [[1, 6]])  # the green ring of the key that fits
    a += on([rect(10, 10, 280, 650, "#fff4c2"), ell(110, 120, 110, 110, "#ffe066"),
             rect(10, 460, 280, 200, "#7fbf6a"),
             poly([(10, 10), (-90, 50), (-90, 640), (10, 660)], "#5a3a22", "#1a100a", 5)], 7)
    return a


sym("r4_door", door_art(), frames=7, cls="r4_door")


def lock_art():
    a = [rect(0, 0, 420, 420, "#5a3a22", "#1a100a", 6), rect(90, 60, 240, 300, BRASS, BRASS_DARK, 6, r=20)]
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
    a = [rect(-300, -120, 600, 300, YELLOW, "#7a5e0c", 6)]
    a += on([rect(-300, -200, 600, 100, "#f0d04a", "#7a5e0c", 6)], [[1, 2]])
    a += on([rect(-280, -100, 560, 200, "#e0b820", "#7a5e0c", 3)], 2)
    a += on([rect(-280, -100, 560, 100, "#3a2a06"),
             poly([(-320, -120), (320, -120), (270, -260), (-270, -260)], "#f0d04a", "#7a5e0c", 6)], 3)
    return a


sym("r4_catch", [rect(0, 0, 160, 100, BRASS, BRASS_DARK, 4, r=14), text(0, 34, 160, "OPEN", 30, "#4a3208", bold=True)])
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
card_art = on([rect(-180, -250, 360, 500, "#3b6fb0", "#1e1a10", 4, r=16),
               rect(-160, -230, 320, 460, "none", "#f3ecd8a0", 3, r=12)], 1)
card_art += on([rect(-180, -250, 360, 500, PAPER, INK, 4, r=16),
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
    a = [rect(-340, -210, 680, 440, "#101014", "#000000", 6, r=10)]
    a += on([rect(-320, -190, 640, 400, "#22222a", "#000000", 3, r=8),
             rect(-300, -170, 600, 360, "none", BRASS, 3, r=6)], [[1, 2]])
    a += on([rect(260, -40, 110, 80, BRASS, BRASS_DARK, 4, r=10)], 1)
    a += on(keyhole_art(0, 0, 0.95), 2)
    a += on([rect(-320, -190, 310, 400, PAPER, INK, 3), rect(10, -190, 310, 400, PAPER, INK, 3),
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
                 ell(10, 10, 100, 100, "#e8f4ffb0", "#3a2a1a", 8), ell(30, 26, 30, 20, "#ffffffc0")])
sym("r4_clasp", [rect(0, 0, 130, 110, "#00000000", "#fff6d8c0", 3, r=12)] + badge(86, 6, 38))
sym("r4_blackbook", blackbook_art(),
    [child("box1", "r4_clasp", 250, -55, frames=1, buttonMode=True),
     child("hitobj14", target_sym("r4_tg_hitobj14", 130, 130), -65, -65, frames=2, buttonMode=True),
     child("GLASS", "r4_GLASS", 120, 30, frames=3, buttonMode=True),
     child("glasmove", "r4_glasmove", 0, 0, frames=3)], frames=3, cls="r4_blackbook")
panel_sym(3, [child("blackbook", "r4_blackbook", 0, 40, scale=0.9)])


# ---------------------------------------------------------------- scenes
def wall_and_floor(horizon=470):
    a = [rect(0, 0, W, horizon, WALL)]
    for x in range(0, W, 70):
        a.append(rect(x, 0, 30, horizon, PAPER_STRIPE))
    a += [rect(0, 0, W, 22, "#7f9788"), rect(0, horizon - 30, W, 30, SKIRT),
          rect(0, horizon, W, 720 - horizon, FLOOR)]
    for i, y in enumerate(range(horizon + 40, 720, 46)):
        a.append(line([(0, y), (W, y)], FLOOR_LINE, 2))
        for x in range((i % 2) * 80, W, 160):
            a.append(line([(x, y - 46), (x, y)], FLOOR_LINE, 2))
    return a


def closeup(wall=WALL, horizon=None):
    return closeup_backdrop(wall, FLOOR, WOOD_DARK, FLOOR_LINE, horizon, width=W)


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


def mantel(x, y, w):
    return [rect(x - 20, y, w + 40, 22, STONE, STONE_DARK, 3)]


bg_art = wall_and_floor() + mantel(380, 262, 250) + [
    rect(190, 600, 200, 100, WOOD, WOOD_DARK, 3),         # the low cabinet under the television
    rect(860, 90, 220, 380, WOOD_DARK, "#1a100a", 4),     # the cupboard's carcass
    ell(720, 700, 300, 30, "#00000030")]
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

scene("s1", closeup("#b7c9bd") + [rect(250, 520, 650, 30, STONE, STONE_DARK, 3)],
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
scene("s6", closeup() + [rect(250, 600, 650, 30, STONE, STONE_DARK, 3)],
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
scene("s11", closeup(horizon=600) + mantel(260, 60, 600),
      prop("notfire", "r4_notfire", 280, 110, 1.0),
      prop("tabbottle", "r4_tabbottle_view", 770, -20, 0.2),
      prop("potclue", "r4_potclue_view", 920, 420, 0.8),
      obj(7, 120, 560, 0.7, False),
      hs("hita1", "s11", 380, 250, 400, 340))
scene("s13", closeup(BRICK_DARK),
      prop("notfire", "r4_notfire_lighting", 100, -250, 1.6),
      tg("hitobj12", "s13", 370, 300, 400, 200))
scene("s14", closeup(horizon=560) + [rect(300, 530, 560, 120, WOOD, WOOD_DARK, 4)],  # the player on the cabinet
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
scene("s24", closeup("#5d666e") + [rect(200, 200, 750, 300, "#3a4048", "#151c22", 6, r=16)],
      prop("puzzleff2", "puzzleff2", 275, 275, 1.5),
      child("puzzleff2_waiting", sym("r4_wait_ff2", wait_note("its numbers show on the meter once its game is won")),
            0, 530, visible=False))
scene("s25", closeup(horizon=600) + [rect(150, 220, 850, 300, "#2e7d52", "#123a24", 6, r=16)],
      prop("puzzleff3", "puzzleff3", 200, 295, 1.5),
      child("puzzleff3_waiting", sym("r4_wait_ff3", wait_note("first read the word through the book's magnifier")),
            0, 540, visible=False))
scene("s26", closeup() + [rect(300, 80, 550, 560, "#6fb0a0", "#2e5a50", 6, r=40)],
      prop("puzzlefl", "puzzlefl", 335, 120, 1.6),
      child("puzzlefl_waiting", sym("r4_wait_fl", wait_note("the label waits for its picture: a card shows it")),
            0, 650, visible=False))
# the note that lay under the pot: four numbers, drawn the way the yellow box's dials show them
POT_CODE = [4, 5, 7, 6]
scene("s27", closeup("#5a3a22") + [rect(250, 120, 650, 460, PAPER, INK, 5, r=10),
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
