#!/usr/bin/env python3
"""Writes assets/shell.json: the root symbol Mainclass and the art of every
shell screen (preloader, title, level select, level screen, level complete,
final screen, options panel, exit dialog). Run it after changing the art:

    python3 shell/art/make_shell_art.py

Stage 1280 x 720. Everything pressable is at least 72 x 72 units.
"""
import math
import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from artkit import (Light, Symbols, circle_pts, darker, ell, fields, filled, gradient, light_pool, lighter, mix,  # noqa: E402
                    line, metal, on, poly, rect, rnd, shape, shadowed, star, text, with_alpha, wood, write)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "shell.json")

# Palette: a dim study at night, brass fittings, warm lamplight.
NIGHT = "#151a2e"
NIGHT2 = "#1f2740"
PANEL = "#2a3352"
BRASS = "#e0b45a"
BRASS_DARK = "#8a6a2c"
LAMP = "#ffe3a3"
INK = "#0b0e19"
PALE = "#eef1fa"
MUTED = "#8f9ab8"
GREEN = "#5fbf7f"
RED = "#d9604c"

W, H = 1280, 720

# One lamp lights every screen: the brass sconce on the title's wall, right of
# the window, up high. Its light travels down and to the right, so every
# shadow on every screen falls that way, and its warmth pools on the wall
# around it. The rooms' band and the puzzles take the same light.
LIGHT = Light(1, 0.7, warm="#ffd58a", depth=6)
LAMP_AT = (330, 104)   # the sconce's glowing shade on the title

symbols = Symbols()
sym = symbols.sym


def rrect(x, y, w, h, r, fill, stroke=None, sw=2, frames=None):
    """A rounded box; shell.json lists its radius ahead of its fill."""
    return shape("roundrect", x=x, y=y, w=w, h=h, radius=r, fill=fill,
                 stroke=stroke, strokeWidth=sw if stroke else None, frames=frames)


def child(name, symbol=None, **placed):
    """An instance of a symbol (or, with shape=, of a single shape). Unlike the kit's child it
    writes x and y only where given, and every field in the order given, as shell.json has them."""
    return fields(name=name or None, symbol=symbol, **placed)


def lamplit(x, y, w, h, col, top=0.35, bottom=0.22, upright=False):
    """A fill for a box lit from the lamp: brighter on its upper left, darker to its lower right,
    its own colour half way. Upright, it only brightens upwards, so that the colour half way
    down, where a tile's look is read, is its own."""
    a, b = ((x, y), (x, y + h)) if upright else LIGHT.across(x, y, w, h)
    return gradient([(0, lighter(col, top)), (0.5, col), (1, darker(col, bottom))], start=a, end=b)


def lit_rrect(x, y, w, h, r, col, stroke=None, sw=2, frames=None, top=0.35, bottom=0.22, depth=None, upright=False):
    """A rounded box in the lamp's light; with depth, it stands out that far and casts its shadow."""
    s = filled(rrect(x, y, w, h, r, col, stroke=stroke, sw=sw, frames=frames), lamplit(x, y, w, h, col, top, bottom, upright))
    return shadowed(s, LIGHT.shadow(depth)) if depth else s


def gloss(x, y, w, h, r, strength=0x48, frames=None):
    """The lamp's sheen on the upper part of something glazed or polished."""
    g = gradient([(0, with_alpha("#ffffff", strength)), (1, "#ffffff00")], start=(x, y), end=(x, y + h * 0.5))
    return filled(rrect(x + 3, y + 3, w - 6, h * 0.5, max(2, r - 3), "#000", frames=frames), g)


def lit_ell(x, y, w, h, col, stroke=None, sw=2, frames=None, depth=None, top=0.35):
    """A round thing (a knob, a button) lit from the lamp: its bright spot up towards the light
    (top says how bright: faint where a pale glyph stands on it)."""
    g = gradient([(0, lighter(col, top)), (0.55, col), (1, darker(col, 0.3))],
                 centre=(x + w * 0.35, y + h * 0.3), radius=(w * 0.8, h * 0.8))
    s = filled(ell(x, y, w, h, col, stroke, sw, frames=frames), g)
    return shadowed(s, LIGHT.shadow(depth)) if depth else s


# --- shared pieces -----------------------------------------------------------

def title_word(y, size):
    """The game's name in lamplight: a dark copy under it lifts it off the wall."""
    return [text(3, y + 4, W, "ESCAPE", size, color="#05070ec0", bold=True),
            text(0, y, W, "ESCAPE", size, color=LAMP, bold=True)]




def backdrop(window=True, lamp=False):
    """The study wall: deep blue in the lamp's light, a window on the night, the lamp, and
    the corners falling away into the dark."""
    return [wall_fill(warm=lamp)] + wall() + rail(shine=lamp) + (window_on_night() if window else []) + (sconce(*LAMP_AT) if lamp else []) + corners()


def wall_fill(warm=True):
    """The wall's paint in the lamp's light. The lamp's warmth is in the fill itself (one
    linear gradient, cheap to draw on every screen), not in a pool of light over it; on the
    screens where the lamp is out of view the warmth is only a hint, as light from off-screen."""
    a, b = LIGHT.across(0, 0, W, 520)
    glow, haze = (0.5, 0.4) if warm else (0.22, 0.18)
    return filled(rect(0, 0, W, 520, NIGHT), gradient([(0, mix(NIGHT, "#6a5236", glow)), (0.3, mix(NIGHT, "#3a3030", haze)),
                                                     (0.65, NIGHT), (1, darker(NIGHT, 0.35))], start=a, end=b))


def wall():
    """The wall over a plain wainscot band. The band stays bare (a brass dado rail above, a
    skirting board below) because the buttons and room tiles stand in front of it: anything
    box-shaped there would read as a slot; only the grain of its boards runs along it."""
    # (The paint itself comes first, from wall_fill.) A faint striped paper on the wall.
    art = [rect(x, 0, 26, 520, "#ffffff05") for x in range(20, W, 64)]
    art += wood(0, 520, W, 170, NIGHT2, LIGHT, grain=4, raised=False)[:-1]   # no lit edge down the screen's side
    # The rail's shadow on the boards under it, the brass rail, the skirting board.
    art += [filled(rect(0, 524, W, 22, "#000"), gradient([(0, "#00000070"), (1, "#00000000")], start=(0, 524), end=(0, 546))),
            line([[0, 532], [W, 532]], "#2c3658", 2)]   # the rail's lower moulding
    # (the brass rail itself comes from rail(), bright where the lamp is in view)
    art += wood(0, 690, W, 30, "#1a2138", LIGHT, grain=1, raised=False)[:-1]
    art += [line([[0, 690], [W, 690]], "#2c3658", 2)]
    return art


def rail(shine=True):
    """The brass dado rail. Where the lamp hangs in view it catches its light as a bright
    band; elsewhere the lamp is off-screen and the rail only glints."""
    if shine:
        return metal(0, 515, W, 10, BRASS_DARK, LIGHT, raised=False)
    a, b = LIGHT.across(0, 515, W, 10)
    g = gradient([(0, darker(BRASS_DARK, 0.2)), (0.32, lighter(BRASS_DARK, 0.2)), (0.5, BRASS_DARK), (1, darker(BRASS_DARK, 0.45))],
                 start=a, end=b)
    return [filled(rect(0, 515, W, 10, BRASS_DARK), g), rect(0, 515, W, 10, "#00000000", with_alpha(darker(BRASS_DARK, 0.5), 0x90), 1.5)]


def plain_wall():
    """The wall in flat fills and lines, for the screen a room covers: only the brass rail
    (one small strip) has its gradient, as on the other screens; its moulding and the
    skirting's top edge are drawn as they draw them."""
    return [rect(0, 0, W, H, NIGHT), rect(0, 520, W, 200, NIGHT2)] + rail(shine=False) + [
            line([[0, 532], [W, 532]], "#2c3658", 2), rect(0, 690, W, 30, "#1a2138"), line([[0, 690], [W, 690]], "#2c3658", 2)]


def window_on_night():
    """A window on the night: a wooden frame, the sky darkening upwards, the moon, a few
    stars, the glazing bars and the lamp's sheen on the glass."""
    frame = "#6e5230"
    art = wood(44, 34, 192, 222, frame, LIGHT, grain=3, r=10)
    art += [filled(rect(56, 46, 168, 198, "#0d1224"), gradient([(0, "#070a18"), (1, "#1c2648")], start=(0, 46), end=(0, 244))),
            light_pool(172, 86, 46, 46, "#dfe6ff", 0x40),
            poly(crescent(172, 92, 22, 182, 84, 20), "#f4ecd0")]
    for sx, sy in ((76, 80), (112, 150), (190, 170), (84, 206), (150, 222), (206, 122)):
        art.append(ell(sx, sy, 5, 5, PALE))
    # The glazing bars: each lit across its width (from the lamp's side, left or top), so
    # the upright and the crossbar read as one piece of wood.
    def bar(x, y, w, h):
        end = (x + w, y) if h > w else (x, y + h)
        return filled(rect(x, y, w, h, frame), gradient([(0, lighter(frame, 0.2)), (0.5, frame), (1, darker(frame, 0.25))],
                                                        start=(x, y), end=end))
    art += [bar(136, 46, 8, 198), bar(56, 141, 168, 8),
            filled(rect(56, 46, 168, 198, "#000"),
                   gradient([(0, "#ffffff00"), (0.4, "#ffffff22"), (0.55, "#ffffff06"), (1, "#ffffff00")],
                            *LIGHT.across(56, 46, 168, 198))),
            rect(56, 46, 168, 198, "#00000000", "#00000060", 2)]
    # The sill juts out on the lamp's side only: on the right it ends with the frame, clear
    # of the cards the level-complete and final screens set beside the window (x 238 on).
    art += wood(34, 256, 202, 14, "#7a5c36", LIGHT, grain=1, r=3)
    return art


def crescent(cx, cy, r, bx, by, br):
    """The moon's crescent: the disc (cx, cy, r) less the disc (bx, by, br) that hides the
    rest of it, as one outline (the lit rim, then the shadow's edge back)."""
    d = math.hypot(bx - cx, by - cy)
    towards = math.atan2(by - cy, bx - cx)
    # Where the two rims cross, as angles on each circle.
    a = math.acos((r * r + d * d - br * br) / (2 * r * d))
    b = math.acos((br * br + d * d - r * r) / (2 * br * d))
    rim = [(cx + r * math.cos(t), cy + r * math.sin(t))
           for t in (towards + a + (2 * math.pi - 2 * a) * i / 16 for i in range(17))]
    edge = [(bx + br * math.cos(t), by + br * math.sin(t))
            for t in (towards + math.pi + (math.pi - b) - 2 * (math.pi - b) * i / 10 for i in range(1, 10))]
    return [(rnd(x), rnd(y)) for x, y in rim + edge]


def corners():
    """The room's edges fall away from the lamp into the dark: four soft bands along the
    edges (linear gradients, which cost little to draw, where one radial over the whole
    screen would cost a great deal on every screen)."""
    def edge(x, y, w, h, start, end):
        return filled(rect(x, y, w, h, "#000"), gradient([(0, "#00000070"), (1, "#00000000")], start=start, end=end))
    return [edge(0, 0, W, 90, (0, 0), (0, 90)), edge(0, H - 110, W, 110, (0, H), (0, H - 110)),
            edge(0, 0, 150, H, (0, 0), (150, 0)), edge(W - 150, 0, 150, H, (W, 0), (W - 150, 0))]


def sconce(cx, cy):
    """The lamp itself: a brass plate and arm on the wall, a glowing shade and its halo."""
    return [light_pool(cx, cy + 10, 170, 140, "#ffc86a", 0x58),
            shadowed(filled(rrect(cx - 9, cy - 72, 18, 34, 8, BRASS), lamplit(cx - 9, cy - 72, 18, 34, BRASS)), LIGHT.shadow(3)),
            shadowed(filled(rect(cx - 3, cy - 42, 6, 26, BRASS), lamplit(cx - 3, cy - 42, 6, 26, BRASS)), LIGHT.shadow(3)),
            light_pool(cx, cy + 34, 70, 30, "#fff2cc", 0xa0),  # the bulb's glow under the shade
            shadowed(filled(poly([(cx - 22, cy - 18), (cx + 22, cy - 18), (cx + 40, cy + 26), (cx - 40, cy + 26)], LAMP),
                            gradient([(0, "#fff6dc"), (0.6, "#ffd98a"), (1, "#e89a40")], start=(cx, cy - 18), end=(cx, cy + 26))),
                     LIGHT.shadow(4)),
            ell(cx - 40, cy + 20, 80, 12, "#fff3cf"),   # the lit inside of the shade's rim
            line([(cx - 22, cy - 18), (cx + 22, cy - 18)], BRASS, 3)]


def button(name, w, h, label, size=40, fill=BRASS, color=INK, icon=None, text_from=0, text_to=None):
    """A raised button: its dark lip, the lit face with the lamp's gloss on it, an icon, its word."""
    # Dark words take the full lamplight and gloss; pale words would fade in a bright
    # corner, so under them the face only darkens towards its foot, and the gloss is faint.
    pale = color != INK
    art = [shadowed(rrect(0, 6, w, h, 22, BRASS_DARK), LIGHT.shadow()),
           lit_rrect(0, 0, w, h, 22, fill, stroke=LAMP, sw=3, top=0.04 if pale else 0.35, upright=pale),
           gloss(0, 0, w, h, 22, 0x10 if pale else 0x40)]
    if icon:
        art += icon
    if label:
        right = w if text_to is None else text_to
        art.append(text(text_from, h / 2 - size * 0.65, right - text_from, label, size, color=color, bold=True))
    sym(name, art=art)


# Round icon button, 110 x 110, for music, rating and the social page.
def round_base(soft=True):
    """A round button's body: its dark lip (with the lamp's soft shadow, if soft) and the lit face."""
    lip = ell(0, 6, 110, 110, BRASS_DARK)
    # The spot stays faint: the white speaker and the people stand where it falls.
    return [shadowed(lip, LIGHT.shadow()) if soft else lip, lit_ell(0, 0, 110, 110, PANEL, BRASS, 4, top=0.1)]


def icon_button(name, icon, label, frames=1):
    base = round_base()
    art = base + icon
    if label:
        art.append(text(-20, 118, 150, label, 20, color=LAMP, bold=True))
    sym(name, frames=frames, art=art)


speaker = [poly([[28, 44], [44, 44], [62, 28], [62, 82], [44, 66], [28, 66]], PALE)]
waves = [line([[72, 40], [80, 55], [72, 70]], PALE, 5, frames=1),
         line([[82, 32], [93, 55], [82, 78]], PALE, 5, frames=1)]
cross = [line([[72, 40], [94, 70]], RED, 7, frames=2), line([[94, 40], [72, 70]], RED, 7, frames=2)]
sym("shell_music_toggle", frames=2,
    art=round_base()
    + speaker + waves + cross
    + [text(-20, 118, 150, "Music on", 20, color=LAMP, bold=True, frames=1),
       text(-20, 118, 150, "Music off", 20, color=MUTED, bold=True, frames=2)])

icon_button("shell_rate", [filled(poly([(round(x, 2), round(y, 2)) for x, y in star(55, 55, 36, 36 * 0.45, 5)], BRASS),
                                 lamplit(19, 19, 72, 72, BRASS, 0.4, 0.25))], "Rate us")
icon_button("shell_social", [ell(22, 26, 26, 26, PALE), ell(62, 26, 26, 26, PALE),
                             rrect(14, 56, 42, 32, 14, PALE), rrect(54, 56, 42, 32, 14, PALE)], "Follow us")
symbols["shell_social"]["class"] = "SocialButton"

button("shell_more_btn", 200, 90, "More games", size=24, fill=PANEL, color=LAMP)

# --- the preloader (frame 1) -------------------------------------------------

# The bar grows every frame while the game loads: one gradient, no shadow.
sym("shell_preloader_bar", art=[filled(rrect(0, 0, 600, 28, 14, BRASS),
                                       gradient([(0, lighter(BRASS, 0.4)), (0.5, BRASS), (1, darker(BRASS, 0.25))],
                                                start=(0, 0), end=(0, 28)))])
sym("shell_preloader_art",
    # The bar's slot is let into the wall: its upper edge in shadow, its floor catching the lamp.
    art=[shadowed(filled(rrect(-6, -6, 612, 40, 20, INK, stroke=BRASS_DARK, sw=3),
                         gradient([(0, "#05070e"), (0.45, INK), (1, mix(INK, NIGHT2, 0.8))], start=(0, -6), end=(0, 34))),
                  LIGHT.shadow(4))],
    children=[child("bar", "shell_preloader_bar", scaleX=0.001)])
sym("shell_preloader", cls="PreloaderClass",
    art=backdrop(lamp=True) + title_word(200, 110) + [
        text(0, 340, W, "find the way out", 34, color=MUTED),
        text(0, 540, W, "Loading the rooms\u2026", 28, color=MUTED)],
    children=[child("_mc", "shell_preloader_art", x=340, y=440)])

# --- the title (frame 3) -----------------------------------------------------

# The triangle and the word sit as one group across the middle of the button,
# with a clear gap between them.
button("shell_play_btn", 360, 130, "PLAY", size=60, text_from=112, text_to=332,
       icon=[poly([[52, 40], [52, 90], [92, 65]], INK)])

# A door with a keyhole, the game's emblem, for the title: panelled wood in the
# lamp's light, a brass knob and keyhole, its shadow on the wall.
DOOR_WOOD = "#4a3525"
door = [shadowed(filled(rrect(555, 50, 170, 250, 10, "#3b2a1e", stroke=BRASS, sw=4), lamplit(555, 50, 170, 250, "#3b2a1e", 0.2, 0.3)),
                 LIGHT.shadow(12, blur=18, color="#000000c0"))]
# The door stands on a worn stone step, so that it meets something rather than floats.
door += [shadowed(filled(rrect(541, 298, 198, 12, 4, "#5a5048"), lamplit(541, 298, 198, 12, "#5a5048", 0.3, 0.35)),
                  LIGHT.shadow(6, blur=10, color="#000000a0"))]
for py, ph in ((70, 95), (180, 100)):
    door += wood(575, py, 130, ph, DOOR_WOOD, LIGHT, grain=3, r=6, raised=False, seed=py)
    door.append(rrect(575, py, 130, ph, 6, "#00000000", stroke="#00000050", sw=2))
door += [lit_ell(690, 165, 18, 18, BRASS, depth=3),
         ell(694, 190, 8, 8, INK), poly([(696, 196), (700, 196), (701, 206), (695, 206)], INK)]


# --- the level select (frame 4) ----------------------------------------------

def level_button(n):
    # Two rows of these fit between the page's name and the how-to line, above
    # the gold rail (y 520).
    w, h = 180, 136
    # The strip slides while it pages: the buttons keep a small shadow.
    locked = [shadowed(rrect(0, 6, w, h, 20, "#101424", frames=1), LIGHT.shadow(4)),
              lit_rrect(0, 0, w, h, 20, "#262d45", stroke="#3d4668", sw=3, frames=1, top=0, bottom=0.25, upright=True),
              text(0, 8, w, str(n), 52, color="#59627f", bold=True, frames=1),
              # padlock
              rrect(70, 90, 40, 30, 6, "#59627f", frames=1),
              line([[78, 92], [78, 80], [84, 74], [96, 74], [102, 80], [102, 92]], "#59627f", 5, frames=1)]
    opened = [shadowed(rrect(0, 6, w, h, 20, BRASS_DARK, frames=2), LIGHT.shadow(4)),
              lit_rrect(0, 0, w, h, 20, BRASS, stroke=LAMP, sw=3, frames=2, upright=True), gloss(0, 0, w, h, 20, 0x40, frames=2),
              text(0, 4, w, str(n), 56, color=INK, bold=True, frames=2),
              text(0, 70, w, "Room" if n <= 5 else "Bonus", 22, color=INK, bold=True, frames=2)]
    # An escaped room shows its first score; the code fills it in ("" until then).
    # Small enough that the best score there is (seven digits) keeps a margin.
    score = child("score_txt", shape=text(0, 104, w, "", 18, color=INK, bold=True), frames=2, passThrough=True)
    sym("shell_levl%d" % n, frames=2, art=locked + opened, children=[score])


# Levels 1 to 10 have rooms; past the last one there is nothing to start, so no button.
LAST_LEVEL = 10
for n in range(1, LAST_LEVEL + 1):
    level_button(n)

# The strip: page p in view at x = -50 - 1000 p, so strip x 1000 p + 330 .. 1000 p + 1050
# lands on stage x 280 .. 1000 (outside that a neighbour page would show).
def page_left(p):
    return 1000 * p + 330


strip_art, strip_children = [], []
PAGE_NAMES = ["Help", "Scores", "Rooms", "Bonus"]
PAGE_TOP = 100      # the page's name
HOWTO_Y = 474       # the line under the buttons, clear of the rail at 520


def card(p, title, lines):
    x = page_left(p)
    strip_art.append(lit_rrect(x + 10, PAGE_TOP, 700, 400, 26, PANEL, stroke=BRASS_DARK, sw=3, top=0.15, bottom=0.3, depth=5))
    strip_art.append(text(x + 10, PAGE_TOP + 22, 700, title, 40, color=LAMP, bold=True))
    for i, ln in enumerate(lines):
        strip_art.append(text(x + 30, PAGE_TOP + 110 + i * 64, 660, ln, 28, color=PALE))


card(0, "How to play", ["Tap a part of the room to look closer.",
                        "Tap things you find to put them in your bag.",
                        "Tap an item in the bag, then where to use it.",
                        "Solve the puzzles and open the way out."])
card(1, "Scores", ["Every room has its own clock.",
                   "The faster you escape, the higher the score.",
                   "Your first score of a room is kept for good.",
                   "Finishing a room opens the next one."])


def grid(p, levels):
    x0 = page_left(p) + 50
    for i, n in enumerate(levels):
        col, row = i % 3, i // 3
        if row == 1 and len(levels) - 3 == 1:
            col = 1  # a lone button in the second row stands in the middle
        strip_children.append(child("levl%d" % n, "shell_levl%d" % n, x=x0 + col * 220, y=150 + row * 166))


strip_art.append(text(page_left(2), PAGE_TOP, 720, "Rooms", 34, color=LAMP, bold=True))
# Within the page's 720 units: wider, it would show at the edge of the pages beside it.
strip_art.append(text(page_left(2), HOWTO_Y, 720, "Tap to look and take things; tap an item, then where to use it.",
                      20, color=PALE))
strip_art.append(text(page_left(3), PAGE_TOP, 720, "Bonus rooms", 34, color=LAMP, bold=True))
strip_art.append(text(page_left(3), HOWTO_Y, 720, "More rooms are on the way.", 20, color=PALE))
grid(2, [1, 2, 3, 4, 5, 6])
grid(3, [7, 8, 9, 10])
sym("shell_strip", art=strip_art, children=strip_children)
sym("shell_strip_holder", children=[child("comlevel", "shell_strip", x=-2050)])
# Behind the strip, over the whole page: a sideways swipe there pages as the arrows do.
sym("shell_swipe_area", art=[rect(0, 0, 720, 400, "#00000000")])


def arrow(name, right):
    w, h = 110, 150
    pts = [[38, 35], [78, 75], [38, 115]] if right else [[72, 35], [32, 75], [72, 115]]
    sym(name, art=[shadowed(rrect(0, 6, w, h, 24, BRASS_DARK), LIGHT.shadow()), lit_rrect(0, 0, w, h, 24, PANEL, stroke=BRASS, sw=4, top=0.16),
                   gloss(0, 0, w, h, 24, 0x20), poly(pts, LAMP)])


# The page buttons under the strip, one a page with its name: frame 1 another
# page, frame 2 the page in view. Each is a wide pill, easy to hit with a thumb.
DOT_W, DOT_H, DOT_GAP = 150, 72, 18
DOT_X0 = 640 - (len(PAGE_NAMES) * DOT_W + (len(PAGE_NAMES) - 1) * DOT_GAP) / 2
for p, name in enumerate(PAGE_NAMES):
    sym("shell_page_dot%d" % p, frames=2,
        art=[lit_rrect(0, 0, DOT_W, DOT_H, 36, NIGHT2, stroke="#3d4668", sw=2, frames=1, top=0.1),
             ell(DOT_W / 2 - 9, 12, 18, 18, "#59627f", frames=1),
             text(0, 38, DOT_W, name, 20, color=MUTED, bold=True, frames=1),
             lit_rrect(0, 0, DOT_W, DOT_H, 36, PANEL, stroke=BRASS, sw=3, frames=2, depth=4),
             dict(light_pool(DOT_W / 2, 21, 22, 22, LAMP, 0x70), frames=2), lit_ell(DOT_W / 2 - 12, 9, 24, 24, LAMP, frames=2),
             text(0, 38, DOT_W, name, 20, color=LAMP, bold=True, frames=2)])

arrow("shell_page_back", right=False)   # nextlevel: the page before
arrow("shell_page_on", right=True)      # prevlevel: the page after

# The way back to the title, top-left, as More games stands top-right.
house = [poly([[26, 48], [50, 24], [74, 48]], LAMP), rect(32, 46, 36, 26, LAMP), rect(45, 56, 10, 16, PANEL)]
button("shell_home_btn", 200, 90, "Title", size=28, fill=PANEL, color=LAMP, icon=house, text_from=80, text_to=180)

# One line the shell says for a moment (a link opening, a locked room), above the screens,
# low in the wainscot band where no screen has controls in the middle.
sym("shell_notice", art=[shadowed(rrect(0, 0, 760, 56, 28, INK + "e6", stroke=BRASS, sw=2), LIGHT.shadow(4))],
    children=[child("notice_txt", shape=text(20, 13, 720, "", 24, color=LAMP, bold=True), passThrough=True)])

# --- the level screen (frame 5) ----------------------------------------------

sym("shell_holder")  # cont_mc: the room goes in here

# loader_mc: a turning ring over one line of status that the level start
# writes (the room opening, how far a download has come, or that it failed)
# and, after a failure, a button that tries again.
loader_art = []
for k in range(8):
    a = 2 * math.pi * k / 8 - math.pi / 2
    cx, cy = 55 * math.cos(a), 55 * math.sin(a)
    for step in range(8):
        lit = (k == step)
        loader_art.append(ell(round(cx - 13, 2), round(cy - 13, 2), 26, 26, LAMP if lit else "#3d4668",
                                  frames=[[step * 3 + 1, step * 3 + 3]]))
button("shell_retry_btn", 300, 96, "Try again", size=40)
sym("shell_loader", frames=24, art=loader_art, children=[
    child("status_txt", shape=text(-400, 90, 800, "Opening the room\u2026", 30, color=MUTED)),
    child("retry_btn", "shell_retry_btn", x=-150, y=150, visible=False),
])

gear = [ell(15, 15, 60, 60, PALE), ell(32, 32, 26, 26, PANEL)]
for k in range(8):
    a = 2 * math.pi * k / 8
    cx, cy = 45 + 34 * math.cos(a), 45 + 34 * math.sin(a)
    gear.insert(0, ell(round(cx - 9, 2), round(cy - 9, 2), 18, 18, PALE))
sym("shell_options_btn", art=[filled(rrect(0, 0, 90, 90, 18, "#151a2ecc", stroke=BRASS, sw=3),
                                      lamplit(0, 0, 90, 90, "#151a2ecc", 0.2, 0.3))] + gear)
sym("shell_ophide", art=[rrect(0, 0, 110, 110, 18, "#0b0e19b0")])
sym("shell_blocker", art=[rect(0, 0, W, H, "#00000000")])
sym("shell_dim", art=[rect(0, 0, W, H, "#0b0e1999")])  # the level, paused, behind the options panel


def panel_button(name, w, label, icon=None, h=72):
    # The options panel's buttons cast no soft shadow: each one would be blurred when the
    # level screen first shows, just as the room is being opened.
    art = [rrect(0, 5, w, h, 18, BRASS_DARK), lit_rrect(0, 0, w, h, 18, BRASS, stroke=LAMP, sw=3),
           gloss(0, 0, w, h, 18, 0x40)]
    if icon:
        art += icon
    art.append(text(0, (h - 42) / 2, w, label, 30, color=INK, bold=True))
    sym(name, art=art)


panel_button("shell_op_menu", 400, "Title screen")
panel_button("shell_op_levels", 400, "Choose a room")
panel_button("shell_op_walk", 400, "Walkthrough video")
panel_button("shell_op_hints", 400, "Show hotspots")
sym("shell_op_close", art=[lit_ell(0, 0, 84, 84, RED, PALE, 3),
                           line([[26, 26], [58, 58]], PALE, 8), line([[58, 26], [26, 58]], PALE, 8)])
sym("shell_op_sound", frames=2,
    art=round_base(soft=False)
    + speaker + waves + cross)
# The panel stands at (563.5, 333.8); its art is drawn 76.5 to the right so that
# it shows centred on the stage, where the exit dialog shows too.
PX = 76.5
sym("shell_options_panel",
    # No soft shadow under the panel: it would be blurred when the level screen first
    # shows, just as the room is being opened; the dimmed level sets it apart.
    art=[rrect(PX - 330, -300, 660, 600, 30, BRASS_DARK),
         lit_rrect(PX - 330, -306, 660, 600, 30, PANEL, stroke=BRASS, sw=4, top=0.18, bottom=0.3),
         text(PX - 330, -286, 660, "Paused", 44, color=LAMP, bold=True),
         text(PX - 200, 196, 200, "Music", 34, color=PALE, bold=True, align="left")],
    children=[child("closeOp", "shell_op_close", x=PX + 236, y=-296),
              # The level's time so far, as its clock counts it ("Time 02:15").
              child("clock_txt", shape=text(PX - 200, -226, 400, "", 28, color=PALE, bold=True), passThrough=True),
              child("menuBtn", "shell_op_menu", x=PX - 200, y=-178),
              child("levelSelectBtn", "shell_op_levels", x=PX - 200, y=-96),
              child("walk_mc", "shell_op_walk", x=PX - 200, y=-14),
              child("hintsBtn", "shell_op_hints", x=PX - 200, y=68),
              child("sound", "shell_op_sound", x=PX + 90, y=160)])

# --- level complete (frame 6) and the final screen (frame 7) -----------------

# "Next" and its arrow as one group centred in the button.
button("shell_next_btn", 300, 110, "Next", size=48, text_from=50, text_to=190,
       icon=[poly([[202, 35], [242, 55], [202, 75]], INK)])
button("shell_again_btn", 340, 110, "Play again", size=44)

# --- the exit dialog (every frame) -------------------------------------------

button("shell_yes_btn", 200, 96, "Yes", size=44, fill=RED, color=PALE)
button("shell_no_btn", 200, 96, "No", size=44)
DX = 640 - 647  # the dialog stands at x 647; its box shows centred on the stage
sym("shell_exit_dialog",
    art=[rect(-647, -381, W, H, "#0b0e19b8"),
         shadowed(rrect(DX - 300, -170, 600, 340, 30, BRASS_DARK), LIGHT.shadow(12, blur=24, color="#00000080")),
         lit_rrect(DX - 300, -176, 600, 340, 30, PANEL, stroke=BRASS, sw=4, top=0.18, bottom=0.3, upright=True),
         text(DX - 300, -140, 600, "Leave the game?", 46, color=LAMP, bold=True),
         # What leaving keeps: finished rooms' scores and times; a room left half done starts over.
         text(DX - 300, -84, 600, "Escaped rooms and their scores are kept;", 26, color=PALE),
         text(DX - 300, -46, 600, "a room left unfinished starts afresh.", 26, color=PALE)],
    children=[child("yes_btn", "shell_yes_btn", x=DX - 240, y=30),
              child("no_btn", "shell_no_btn", x=DX + 40, y=30)])

# --- the root ----------------------------------------------------------------

# One backdrop for frames 3 to 7, each shape on the frames that show it. The level
# screen keeps its corner for the options button, the level select for its home button;
# the lamp hangs on the title's wall only (elsewhere words stand where it would).
# On the level screen the room covers the wall almost at once, and whatever lies under
# it is drawn again each time the room's picture is remade: there the wall stays the
# few flat fills it always was.
root_art = (on([wall_fill()], 3) + on([wall_fill(warm=False)], [4, 6, 7]) + on(wall(), [3, 4, 6, 7])
            + on(rail(), 3) + on(rail(shine=False), [4, 6, 7]) + on(plain_wall(), 5)
            + on(window_on_night(), [3, 6, 7]) + on(sconce(*LAMP_AT), 3) + on(corners(), [3, 4, 6, 7]))
root_art += [dict(a, frames=3) for a in door]
root_art += [
    *[dict(a, frames=3) for a in title_word(312, 96)],
    text(0, 437, W, "find the way out", 30, color=MUTED, frames=3),
    text(0, 34, W, "Choose a room", 46, color=LAMP, bold=True, frames=4),
    # A warm glow behind the good news.
    dict(light_pool(640, 90, 420, 110, LAMP, 0x30), frames=6),
    text(3, 54, W, "You escaped!", 64, color="#05070ec0", bold=True, frames=6),
    text(0, 50, W, "You escaped!", 64, color=LAMP, bold=True, frames=6),
    # The room's time beside its score.
    lit_rrect(240, 226, 380, 200, 30, PANEL, stroke=BRASS, sw=4, frames=6, top=0.06, bottom=0.3, depth=8),
    lit_rrect(660, 226, 380, 200, 30, PANEL, stroke=BRASS, sw=4, frames=6, top=0.06, bottom=0.3, depth=8),
    text(240, 246, 380, "TIME", 30, color=MUTED, bold=True, frames=6),
    text(660, 246, 380, "SCORE", 30, color=MUTED, bold=True, frames=6),
    dict(light_pool(640, 100, 520, 120, LAMP, 0x30), frames=7),
    text(3, 64, W, "Every room is open!", 64, color="#05070ec0", bold=True, frames=7),
    text(0, 60, W, "Every room is open!", 64, color=LAMP, bold=True, frames=7),
    lit_rrect(240, 170, 800, 300, 30, PANEL, stroke=BRASS, sw=4, frames=7, top=0.06, bottom=0.3, depth=8),
    # The line between the two totals.
    line([[280, 320], [1000, 320]], with_alpha(BRASS, 0x60), 2, frames=7),
    text(280, 220, 380, "Total time", 36, color=MUTED, bold=True, align="left", frames=7),
    text(280, 350, 380, "Total score", 36, color=MUTED, bold=True, align="left", frames=7),
]

root_children = [
    child("preloader", "shell_preloader", frames=1),
    # title
    child("play_btn", "shell_play_btn", frames=3, x=460, y=500),
    child("sound1", "shell_music_toggle", frames=3, x=1140, y=30),
    child("Rate_mc", "shell_rate", frames=[3, 6, 7], x=1140, y=560),
    child("social_btn", "shell_social", frames=3, x=30, y=560),
    # level select
    child("swipe_mc", "shell_swipe_area", frames=4, x=280, y=PAGE_TOP),
    child("coml", "shell_strip_holder", frames=4),
    child("nextlevel", "shell_page_back", frames=4, x=150, y=230),
    child("prevlevel", "shell_page_on", frames=4, x=1020, y=230),
    child("more_btn", "shell_more_btn", frames=[4, 6, 7], x=1050, y=30),
    child("home_btn", "shell_home_btn", frames=4, x=30, y=30),
] + [child("page_dot%d" % p, "shell_page_dot%d" % p, frames=4, x=DOT_X0 + p * (DOT_W + DOT_GAP), y=566)
     for p in range(len(PAGE_NAMES))] + [
    # level screen
    child("cont_mc", "shell_holder", frames=5),
    child("loader_mc", "shell_loader", frames=5, x=640, y=330),
    child("options", "shell_options_btn", frames=5, x=10, y=10),
    child("ophide", "shell_ophide", frames=5, x=0, y=0, visible=False),
    # level complete
    child("levelname_txt", shape=text(0, 142, W, "", 44, color=PALE, bold=True), frames=6),
    child("leveltime_txt", shape=text(240, 300, 380, "00:00", 72, color=LAMP, bold=True), frames=6),
    child("levelscore_txt", shape=text(660, 300, 380, "0", 72, color=LAMP, bold=True), frames=6),
    child("nextbtnn", "shell_next_btn", frames=6, x=490, y=538),
    # empty unless the save was refused
    child("savefail_txt", shape=text(240, 446, 800, "", 28, color=LAMP, align="centre"), frames=6),
    # final screen
    child("totaltime_mc", shape=text(660, 212, 340, "00:00", 56, color=LAMP, bold=True, align="right"), frames=7),
    child("totalscore_mc", shape=text(660, 342, 340, "0", 56, color=LAMP, bold=True, align="right"), frames=7),
    child("Again_btn", "shell_again_btn", frames=7, x=470, y=530),
    # overlays: the blocker over the screens, the options panel above it, the exit dialog on top
    child("stopPanel", "shell_blocker", frames=[[1, 5]], visible=False),
    child("op_dim", "shell_dim", frames=5, visible=False, passThrough=True),
    child("optionsPanel", "shell_options_panel", frames=5, x=563.5, y=-333.8),
    child("notice_mc", "shell_notice", x=260, y=656, visible=False, passThrough=True),
    child("gamesClose_mc", "shell_exit_dialog", x=647, y=1500, visible=False),
]

sym("Mainclass", frames=7, cls="Mainclass",
    labels={"playPage": 3, "levelpage": 4, "addlevel": 5, "escapepage": 6},
    art=root_art, children=root_children)

write(OUT, "The shell's screens. Generated by shell/art/make_shell_art.py; edit that, not this.", symbols)
