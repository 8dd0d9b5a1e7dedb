#!/usr/bin/env python3
"""Writes assets/puzzles.json: the art of every puzzle clip, its pieces, and one
symbol per piece picture and dial state so that rooms can draw matching clues.

Run it again after editing: python3 puzzles/make_art.py
"""
import math
import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tools"))
from artkit import (Light, Symbols, child, circle_pts, darker, ell, filled, gradient, lighter, line, poly, rect,  # noqa: E402
                    rounded, shadowed, shape, star, with_alpha, wood, write)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "puzzles.json")
S = Symbols()
sym = S.sym

INK = "#1d1a16"
LEAD = INK  # the lead lines of the coloured window
PLATE = "#3b3128"
PLATE_EDGE = "#1a140f"
BRASS = "#c9a24a"

# The shell's lamp, up and to the left, lights the puzzles as it does the band.
LIGHT = Light(1, 0.7, warm="#ffd58a", depth=6)


def lit(x, y, w, h, col, top=0.25, bottom=0.25):
    """The lamp's light across a box: brighter on its upper left, darker to its lower right."""
    a, b = LIGHT.across(x, y, w, h)
    return gradient([(0, lighter(col, top)), (0.5, col), (1, darker(col, bottom))], start=a, end=b)


def lit_rect(x, y, w, h, col, stroke=None, sw=2, r=None, frames=None, top=0.25, bottom=0.25):
    """A box in the lamp's light (its outline as given)."""
    return filled(rect(x, y, w, h, col, stroke, sw, r=r, frames=frames), lit(x, y, w, h, col, top, bottom))


def board(x, y, w, h, col=None, r=10, grain=None):
    """The wooden board a puzzle's pieces sit on: grained, lit from the lamp, its
    edge outlined and its shadow on the panel. It never moves, so its shadow is free.
    Under pieces packed edge to edge (dials, panes) the grain would show only in the
    gaps between them, as stray dashes: there it is left out (grain=0)."""
    col = col or PLATE
    # (without the kit's lit edge: a straight line would stand out past the board's round corners)
    art = wood(x, y, w, h, col, LIGHT, grain=max(2, round(h / 70)) if grain is None else grain, r=r)[:-1]
    art[0] = shadowed(dict(art[0], stroke=PLATE_EDGE, strokeWidth=3), LIGHT.shadow(8, blur=10, color="#00000070"))
    return art


def bevel(w, h, light="#ffffff40", dark="#00000040"):
    """A piece's raised edge: lit along the top and left, in shadow along the bottom and right."""
    return [line([(2, h - 2), (2, 2), (w - 2, 2)], light, 2), line([(w - 2, 3), (w - 2, h - 2), (3, h - 2)], dark, 2)]


def label(x, y, w, t, size, color, h=None):
    """Bold centred text on a piece (puzzles.json lists bold ahead of align)."""
    return shape("text", x=x, y=y, w=w, text=t, size=size, color=color, bold=True, align="centre", h=h)


# ---------------------------------------------------------------- pictures cut into pieces
# A picture is a list of (points, fill) polygons in its own box. A piece is the
# part of every polygon inside one cell of the grid (Sutherland-Hodgman against
# the cell's rectangle), moved to start at (0, 0).
def clip_poly(pts, x0, y0, x1, y1):
    def clip(points, inside, cut):
        out = []
        for i in range(len(points)):
            cur, prev = points[i], points[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cut(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cut(prev, cur))
        return out

    def cut_x(x):
        return lambda p, q: (x, p[1] + (q[1] - p[1]) * (x - p[0]) / (q[0] - p[0]))

    def cut_y(y):
        return lambda p, q: (p[0] + (q[0] - p[0]) * (y - p[1]) / (q[1] - p[1]), y)

    pts = clip(pts, lambda p: p[0] >= x0, cut_x(x0))
    if pts:
        pts = clip(pts, lambda p: p[0] <= x1, cut_x(x1))
    if pts:
        pts = clip(pts, lambda p: p[1] >= y0, cut_y(y0))
    if pts:
        pts = clip(pts, lambda p: p[1] <= y1, cut_y(y1))
    return pts


def piece_art(picture, x0, y0, size):
    art = []
    for pts, fill in picture:
        c = clip_poly(pts, x0, y0, x0 + size, y0 + size)
        if len(c) >= 3:
            xs = [p[0] for p in c]
            ys = [p[1] for p in c]
            if max(xs) - min(xs) < 0.3 or max(ys) - min(ys) < 0.3:
                continue
            art.append(poly([(x - x0, y - y0) for x, y in c], fill))
    # the tile's edge, so that the tiles read as tiles, raised a little towards the lamp;
    # the bevel stays faint, so that the picture runs on across the seams
    art.append(rect(1, 1, size - 2, size - 2, "#00000000", "#1a140fc0", 2))
    art += bevel(size - 2, size - 2, "#ffffff24", "#00000010")
    return art


def picture_art(picture, w, h):
    art = [poly(pts, fill) for pts, fill in picture]
    art.append(rect(0, 0, w, h, "#00000000", PLATE_EDGE, 4))
    return art


def box(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def bands(w, h, colours):
    """Horizontal bands of slowly changing colour: no two rows of pieces look alike."""
    out = []
    n = len(colours)
    for i, c in enumerate(colours):
        out.append((box(0, h * i / n, w, h / n + 0.5), c))
    return out


def landscape():
    """A valley in summer: sun, clouds, birds, mountains, a lake, a tree and a cottage (400 x 400)."""
    P = bands(400, 400, ["#7fb8e8", "#8cc0ea", "#9bc9ec", "#a9d1ee", "#b7d9ef", "#c4e0ef"])
    P += [(circle_pts(70, 62, 40), "#f7c83a"), (circle_pts(70, 62, 28), "#fde27a")]
    for i in range(12):  # sun rays
        a = math.radians(i * 30)
        P.append(([(70 + 44 * math.cos(a - 0.08), 62 + 44 * math.sin(a - 0.08)),
                   (70 + 58 * math.cos(a), 62 + 58 * math.sin(a)),
                   (70 + 44 * math.cos(a + 0.08), 62 + 44 * math.sin(a + 0.08))], "#f7c83a"))
    for cx, cy, s in ((190, 50, 1.0), (300, 80, 0.8)):  # clouds
        for dx, dy, r in ((-30, 6, 20), (-8, -6, 26), (20, 0, 22), (40, 8, 16)):
            P.append((circle_pts(cx + dx * s, cy + dy * s, r * s), "#ffffff"))
    for bx, by in ((340, 30), (370, 48), (250, 118)):  # birds
        P.append(([(bx - 12, by - 4), (bx, by + 2), (bx + 12, by - 4), (bx, by + 6)], "#2d2a3a"))
    P += [([(0, 250), (60, 150), (120, 230), (190, 120), (270, 225), (330, 140), (400, 215), (400, 270), (0, 270)], "#7b7f9a"),
          ([(60, 150), (75, 175), (48, 172)], "#ffffff"), ([(190, 120), (208, 150), (172, 148)], "#ffffff"),
          ([(330, 140), (346, 165), (315, 163)], "#ffffff")]
    P += [([(0, 250), (100, 235), (200, 258), (300, 240), (400, 252), (400, 400), (0, 400)], "#5fae4e"),
          ([(0, 330), (120, 300), (260, 325), (400, 298), (400, 400), (0, 400)], "#4a9a3d")]
    P += [(circle_pts(175, 282, 95, 22), "#3f8fd0"), (circle_pts(160, 278, 50, 8), "#7cc0ee")]
    P += [(box(318, 240, 16, 80), "#6b4423"), (circle_pts(326, 222, 46, 40), "#2f7a32"),
          (circle_pts(306, 208, 20), "#3d9440"), (circle_pts(350, 232, 18), "#3d9440")]
    P += [(box(30, 320, 80, 56), "#e9d7b0"), ([(22, 322), (70, 282), (118, 322)], "#b5462f"),
          (box(60, 344, 20, 32), "#7a4a26"), (box(38, 332, 16, 14), "#8fd0f0"), (box(88, 332, 16, 14), "#8fd0f0")]
    P += [([(180, 400), (200, 340), (230, 330), (250, 400)], "#d8c48f")]
    for fx, fy, c in ((150, 360, "#e8475f"), (290, 372, "#f3d23a"), (360, 350, "#e8475f"), (330, 385, "#ffffff"),
                      (140, 385, "#f3d23a"), (380, 392, "#b36ad8")):
        P.append((circle_pts(fx, fy, 7), c))
    return P


def lighthouse():
    """A lighthouse on the rocks at dusk, a boat and the moon (400 x 400)."""
    P = bands(400, 400, ["#2a2f5e", "#3a3f72", "#4e4f86", "#6a5c93", "#8c6a95", "#b27a8e"])
    P += [(circle_pts(80, 70, 34), "#f4edc8"), (circle_pts(94, 62, 30), "#3a3f72")]
    for sx, sy in ((190, 40), (250, 90), (150, 120), (330, 30), (40, 150), (220, 160), (370, 110)):
        P.append((star(sx, sy, 8, 3, 4), "#fff6c8"))
    P += [([(0, 250), (400, 250), (400, 400), (0, 400)], "#1f4f7a")]
    for i in range(6):
        y = 270 + i * 22
        P.append(([(0, y), (400, y + 3), (400, y + 8), (0, y + 5)], "#3a7ab0"))
    P += [([(230, 400), (250, 300), (300, 270), (360, 280), (400, 310), (400, 400)], "#4b3d36"),
          ([(270, 290), (300, 270), (340, 275), (330, 300)], "#6a5a50")]
    P += [([(296, 280), (304, 110), (336, 110), (344, 280)], "#f2efe6"),
          ([(299, 230), (341, 230), (342, 250), (298, 250)], "#c8352e"),
          ([(302, 170), (338, 170), (339, 190), (301, 190)], "#c8352e"),
          (box(300, 86, 40, 24), "#f7d24a"), ([(294, 86), (320, 60), (346, 86)], "#c8352e"),
          ([(340, 92), (400, 70), (400, 110)], "#f7e58a"), ([(300, 92), (200, 60), (200, 120)], "#f7e58a90")]
    P += [([(60, 300), (170, 300), (150, 325), (80, 325)], "#8a4b2a"), (box(112, 220, 6, 80), "#5a3a20"),
          ([(118, 225), (118, 292), (165, 292)], "#f4f0e0"), ([(112, 235), (112, 292), (72, 292)], "#e8d9b8")]
    P += [([(0, 360), (60, 340), (120, 370), (120, 400), (0, 400)], "#2f2a2a")]
    return P


def cottage_day():
    """Four pieces: sun, cloud, cottage, tree (200 x 200)."""
    P = bands(200, 200, ["#8cc6ee", "#a6d3f0", "#bfe0f2", "#d2e9f2"])
    P += [(circle_pts(48, 46, 30), "#f7c83a"), (circle_pts(48, 46, 20), "#fde27a")]
    for dx, dy, r in ((120, 46, 18), (140, 36, 22), (162, 46, 18), (140, 54, 16)):
        P.append((circle_pts(dx, dy, r), "#ffffff"))
    P += [([(0, 130), (200, 120), (200, 200), (0, 200)], "#5fae4e")]
    P += [(box(20, 120, 64, 60), "#e9d7b0"), ([(12, 122), (52, 84), (92, 122)], "#b5462f"),
          (box(44, 146, 18, 34), "#7a4a26"), (box(26, 132, 14, 12), "#8fd0f0")]
    P += [(box(144, 120, 14, 62), "#6b4423"), (circle_pts(151, 110, 34, 30), "#2f7a32"),
          (circle_pts(170, 128, 12), "#e8475f"), (circle_pts(132, 100, 9), "#e8475f")]
    return P


def rose():
    """A red rose on a cream ground (200 x 200)."""
    P = [(box(0, 0, 200, 100), "#f3e3d3"), (box(0, 100, 200, 100), "#ead6c0")]
    P += [([(96, 100), (104, 100), (110, 200), (90, 200)], "#3f7a34"),
          ([(100, 150), (40, 120), (30, 150), (70, 170)], "#4f9a40"),
          ([(104, 170), (170, 140), (180, 170), (130, 185)], "#4f9a40")]
    for a in range(0, 360, 45):
        r = math.radians(a)
        P.append((circle_pts(100 + 34 * math.cos(r), 80 + 30 * math.sin(r), 30, 26), "#b3202e"))
    P += [(circle_pts(100, 80, 40, 36), "#cf3342"), (circle_pts(100, 76, 26, 22), "#e25563"),
          (circle_pts(96, 72, 12, 10), "#b3202e")]
    P += [(star(30, 30, 12, 5, 5), "#d9a43a"), (star(175, 180, 10, 4, 5), "#d9a43a")]
    return P


def sunflower():
    """A smiling sunflower on a blue ground (200 x 200)."""
    P = [(box(0, 0, 200, 100), "#bfe0f2"), (box(0, 100, 200, 100), "#a6d3f0")]
    P += [([(95, 110), (105, 110), (108, 200), (92, 200)], "#3f7a34"),
          ([(98, 160), (30, 140), (40, 175)], "#4f9a40"), ([(102, 175), (175, 150), (165, 190)], "#4f9a40")]
    for a in range(0, 360, 30):
        r = math.radians(a)
        P.append((circle_pts(100 + 52 * math.cos(r), 80 + 52 * math.sin(r), 20, 20), "#f4c21f"))
    P += [(circle_pts(100, 80, 42), "#7a4a1e"), (circle_pts(86, 70, 6), "#1d1a16"), (circle_pts(114, 70, 6), "#1d1a16")]
    P += [(circle_pts(100, 84, 20, 16, a0=20, a1=160, n=12) + circle_pts(100, 90, 14, 8, a0=160, a1=20, n=12), "#1d1a16")]
    P += [(circle_pts(24, 24, 12), "#ffffff"), (circle_pts(180, 30, 14), "#ffffff")]
    return P


def daisy_pot():
    """A blue daisy in a clay pot (300 x 300), for the rotate-three puzzle."""
    P = bands(300, 300, ["#f1e7d6", "#efe2cc", "#ecdcc2", "#e8d5b8", "#e4cfae", "#dfc8a4"])
    P += [([(146, 130), (154, 130), (158, 230), (142, 230)], "#3f7a34"),
          ([(150, 190), (70, 160), (60, 190), (120, 205)], "#4f9a40"),
          ([(152, 175), (240, 140), (245, 175), (180, 195)], "#4f9a40")]
    for a in range(0, 360, 36):
        r = math.radians(a)
        P.append((circle_pts(150 + 56 * math.cos(r), 92 + 56 * math.sin(r), 26, 26), "#4f78d8"))
    P += [(circle_pts(150, 92, 34), "#f4c21f"), (circle_pts(140, 84, 8), "#e0a010")]
    P += [([(80, 220), (220, 220), (200, 300), (100, 300)], "#b8612f"), (box(70, 214, 160, 22), "#cf7440")]
    P += [(star(40, 40, 16, 7, 5), "#d9a43a"), (star(262, 48, 12, 5, 5), "#d9a43a"), (circle_pts(260, 262, 14), "#9bc97a"),
          (circle_pts(36, 270, 12), "#9bc97a")]
    return P


def tile_puzzle(name, picture, side, n_side, target):
    """A tile swap: tiles s1..sN (100 x 100), tile frame k shows piece k. Piece k
    is the part of the picture that belongs where the target puts frame k, so the
    solved puzzle shows the whole picture."""
    n = n_side * n_side
    cell = side / n_side
    pos_of = {target[p]: p for p in range(n)}  # frame -> position (0-based)
    for k in range(1, n + 1):
        p = pos_of[k]
        sym("%s_piece%d" % (name, k), piece_art(picture, (p % n_side) * cell, (p // n_side) * cell, cell))
    sym("%s_tile" % name, None, [child(None, "%s_piece%d" % (name, k), frames=k) for k in range(1, n + 1)], frames=n)
    sym("%s_picture" % name, picture_art(picture, side, side))
    tiles = [child("s%d" % i, "%s_tile" % name, ((i - 1) % n_side) * cell, ((i - 1) // n_side) * cell)
             for i in range(1, n + 1)]
    sym(name, board(-6, -6, side + 12, side + 12, r=8), tiles)


tile_puzzle("puzzlefswap", rose(), 200, 2, [2, 1, 4, 3])
tile_puzzle("puzzlef1swap", sunflower(), 200, 2, [4, 2, 1, 3])
tile_puzzle("puzzledswap", cottage_day(), 200, 2, [4, 3, 2, 1])
tile_puzzle("puzzleswap", landscape(), 400, 4, list(range(16, 0, -1)))
tile_puzzle("puzzlec1swap", lighthouse(), 400, 4, list(range(16, 0, -1)))

# The rotate-three puzzle: pieces s1..s9 in rows of three; frame f (2..10) shows
# the piece that belongs at position f - 1; frame 1 is a blank piece.
DAISY = daisy_pot()
for f in range(2, 11):
    p = f - 2
    sym("puzzlefl_piece%d" % f, piece_art(DAISY, (p % 3) * 100, (p // 3) * 100, 100))
sym("puzzlefl_blank", [rect(0, 0, 100, 100, "#d8ccb8", "#1a140fc0", 2)])
sym("puzzlefl_tile", None, [child(None, "puzzlefl_blank", frames=1)] +
    [child(None, "puzzlefl_piece%d" % f, frames=f) for f in range(2, 11)], frames=10)
sym("puzzlefl_picture", picture_art(DAISY, 300, 300))
sym("puzzlefl", board(-6, -6, 312, 312, r=8) +
    [rect(-4, 100 * r - 1, 308, 2, BRASS) for r in (1, 2)],
    [child("s%d" % i, "puzzlefl_tile", ((i - 1) % 3) * 100, ((i - 1) // 3) * 100) for i in range(1, 10)])


# ---------------------------------------------------------------- dials
def plate(fill, edge):
    """A dial's face: a little brighter up towards the lamp, its rim in the edge colour. Its
    lower half keeps the face's own colour, where the small arrow that turns it back sits."""
    g = gradient([(0, lighter(fill, 0.18)), (0.5, fill), (1, fill)], start=(5, 5), end=(5, 95))
    return [filled(rect(5, 5, 90, 90, fill, edge, 4, r=12), g)]


DIAL4 = [("#d33a2c", "circle"), ("#f2c230", "triangle"), ("#2f9e44", "square"), ("#2c6fd1", "diamond")]


def dial4_face(s):
    col, shape = DIAL4[s - 1]
    art = plate("#f4efe2", "#5a4a36")
    if shape == "circle":
        art.append(ell(22, 22, 56, 56, col, INK, 3))
    elif shape == "triangle":
        art.append(poly([(50, 18), (82, 78), (18, 78)], col, INK, 3))
    elif shape == "square":
        art.append(rect(23, 23, 54, 54, col, INK, 3))
    else:
        art.append(poly([(50, 16), (84, 50), (50, 84), (16, 50)], col, INK, 3))
    return art


for s in range(1, 5):
    sym("dial4_state%d" % s, dial4_face(s))
for s in range(1, 8):  # seven states: digits 0..6 on a green face
    sym("dial7_state%d" % s, plate("#24533e", "#0f2a1e") + [label(5, 18, 90, str(s - 1), 56, "#f5f0e0")])
for s in range(1, 11):  # ten states: digits 0..9
    sym("dial10_state%d" % s, plate("#2b2b33", BRASS) + [label(5, 18, 90, str(s - 1), 56, "#f5f0e0")])
for s in range(1, 27):  # twenty-six states: letters A..Z
    sym("dial26_state%d" % s, plate("#5a2430", "#d9b36a") + [label(5, 18, 90, chr(64 + s), 56, "#f8ecd0")])
for m in (4, 7, 10, 26):
    # a dial: frame s shows state s (drawn by dial<m>_state<s>)
    sym("dial%d" % m, None, [child(None, "dial%d_state%d" % (m, s), frames=s) for s in range(1, m + 1)], frames=m)

DIAL_LOCKS = [  # name, prefix, dials, states, columns
    ("puzzle1", "s", 3, 4, 3), ("puzzlec1", "z", 4, 4, 4), ("puzzlec2", "z", 4, 10, 4), ("puzzlec3", "z", 6, 7, 6),
    ("puzzlec4", "z", 4, 10, 4), ("puzzlee1", "z", 5, 10, 5), ("puzzlee2", "z", 4, 10, 4), ("puzzlee3", "z", 4, 10, 4),
    ("puzzlee4", "z", 12, 4, 6), ("puzzlef2", "z", 15, 4, 5), ("puzzlef3", "z", 4, 4, 4), ("puzzleff1", "z", 4, 10, 4),
    ("puzzleff2", "z", 4, 10, 4), ("puzzleff3", "z", 5, 26, 5)]
for name, prefix, n, m, cols in DIAL_LOCKS:
    rows = (n + cols - 1) // cols
    art = board(0, 0, cols * 100, rows * 100, grain=0)
    dials = [child("%s%d" % (prefix, i), "dial%d" % m, ((i - 1) % cols) * 100, ((i - 1) // cols) * 100)
             for i in range(1, n + 1)]
    sym(name, art, dials)


# ---------------------------------------------------------------- pick the right pieces
def match_look(fam, k):
    """The drawing of piece <fam><k> (100 x 100). Right pieces: five-pointed
    stars, vases with two handles, green leaves. Wrong ones: six-pointed stars,
    a vase without handles, withered brown leaves."""
    art = []
    if fam == "s":
        cols = ["#f2c230", "#ee8a2a", "#e0564a", "#f5d76e", "#f2c230", "#ee8a2a", "#f5d76e"]
        pts = 5 if k <= 4 else 6
        rot = [-90, -72, -100, -80, -90, -60, -75][k - 1]
        r = [38, 34, 36, 32, 38, 34, 36][k - 1]
        art.append(poly(star(50, 52, r, r * 0.45, pts, rot), cols[k - 1], INK, 3))
    elif fam == "v":
        cols = ["#3a7bd5", "#8e5cc4", "#3a7bd5", "#8e5cc4"]
        c = cols[k - 1]
        art.append(poly([(38, 18), (62, 18), (60, 30), (74, 52), (68, 84), (32, 84), (26, 52), (40, 30)], c, INK, 3))
        art.append(rect(34, 14, 32, 8, c, INK, 2))
        if k <= 2:
            art.append(poly([(26, 40), (14, 44), (16, 62), (28, 62), (28, 56), (22, 56), (22, 48), (28, 46)], c, INK, 2))
            art.append(poly([(74, 40), (86, 44), (84, 62), (72, 62), (72, 56), (78, 56), (78, 48), (72, 46)], c, INK, 2))
        art.append(rect(30, 56, 40, 6, "#f5f0e0"))
    else:
        green = ["#3f9a40", "#56b04a", "#2f7a32", "#6bbf4e", "#3f9a40", "#56b04a", "#2f7a32"]
        c = green[k - 1] if k <= 7 else ["#9a6a2a", "#7a4a1e"][k - 8]
        rot = math.radians([-30, 10, 40, -60, 70, -10, 20, -40, 50][k - 1])
        leaf = circle_pts(0, 0, 38, 16, n=24)
        pts = [(50 + x * math.cos(rot) - y * math.sin(rot), 50 + x * math.sin(rot) + y * math.cos(rot)) for x, y in leaf]
        art.append(poly(pts, c, INK, 2))
        vein = [(-36, 0), (36, 0)]
        art.append(line([(50 + x * math.cos(rot), 50 + x * math.sin(rot)) for x, _ in vein], "#1d1a16a0", 2))
    return art


MATCH = [("s", 7), ("v", 4), ("l", 9)]
for fam, count in MATCH:
    for k in range(1, count + 1):
        look = sym("puzzlefmatch_look_%s%d" % (fam, k), match_look(fam, k))
        # frame 1 unmarked, frame 2 marked: a bright ring behind the drawing
        sym("puzzlefmatch_%s%d" % (fam, k),
            [lit_rect(0, 0, 100, 100, "#efe6d2", "#8a7a60", 2, r=14, top=0.4, bottom=0.08),
             rect(0, 0, 100, 100, "#fff3a8", "#e0a010", 6, r=14, frames=2)],
            [child(None, look)], frames=2)
# the pieces lie mixed on the board, five to a row
ORDER = ["s1", "l8", "v3", "l1", "s5", "l2", "s2", "v1", "l3", "s6", "l4", "v4", "s3", "l9", "l5", "v2", "s7", "l6", "s4",
         "l7"]
sym("puzzlefmatch_board", None,
    [child(n, "puzzlefmatch_" + n, (i % 5) * 110, (i // 5) * 110) for i, n in enumerate(ORDER)])
sym("puzzlefmatch", board(0, 0, 570, 460, r=12), [child("puz", "puzzlefmatch_board", 10, 10)])


# ---------------------------------------------------------------- colouring
COLOURS = ["#d7322a", "#f3c623", "#ee7f22", "#3a9a3c", "#2f6fd0", "#7d3fb0", "#ef7fb0", "#8a5a2b", "#2a2a2a"]
TARGET_COLOUR = [2, 2, 2, 1, 1, 1, 8, 6, 5, 8, 6, 5, 8, 6, 5, 8, 5, 8, 4, 4, 4, 4]


def regions():
    """The 22 regions of the window (600 x 480), as boxes: two rows of three,
    four columns of three, a row of four."""
    out = []
    for i in range(3):
        out.append((i * 200, 0, 200, 80))
    for i in range(3):
        out.append((i * 200, 80, 200, 80))
    for c in range(4):
        for r in range(3):
            out.append((c * 150, 160 + r * 80, 150, 80))
    for i in range(4):
        out.append((i * 150, 400, 150, 80))
    return out


REGIONS = regions()
for k in range(1, 10):
    sym("puzzlec5_colour%d" % k, [rect(0, 0, 64, 64, COLOURS[k - 1], "#f5f0e0", 4, r=10),
                                   ell(8, 7, 18, 11, "#ffffff60")])
for j, (x, y, w, h) in enumerate(REGIONS, start=1):
    # frame 1 blank, frame k + 1 colour k
    art = [lit_rect(3, 3, w - 6, h - 6, "#ebe5d6", "#1d1a16", 4, r=6, frames=1, top=0.4, bottom=0.06)]
    # a painted pane in the same light, gently: its colour half way across is the swatch's own
    art += [lit_rect(3, 3, w - 6, h - 6, COLOURS[k - 1], "#1d1a16", 4, r=6, frames=k + 1, top=0.12, bottom=0.08)
            for k in range(1, 10)]
    sym("puzzlec5_region%d" % j, art, frames=10)
PICTURE_GLASS = [rect(x + 3, y + 3, w - 6, h - 6, COLOURS[TARGET_COLOUR[j] - 1], "#1d1a16", 4, r=6)
                 for j, (x, y, w, h) in enumerate(REGIONS)]


def window_lead():
    """The lead lines over the glass (presses pass through them): a sun and its
    rays in the top row, roof tiles below it, the house's windows and beams in
    the four columns, grass along the bottom. A tile or a blade that would run
    into a pane's frame is left out, so that none looks cut off."""
    def within_one_pane(x0, x1, pane_w, margin=6):
        return (x0 - margin) // pane_w == (x1 + margin) // pane_w

    a = [line(circle_pts(300, 80, 56, 56, n=18, a0=180, a1=360), LEAD, 4)]
    for i in range(7):
        ang = math.radians(180 + 15 + i * 25)
        a.append(line([(300 + 62 * math.cos(ang), 80 + 62 * math.sin(ang)), (300 + 76 * math.cos(ang), 80 + 76 * math.sin(ang))], LEAD, 3))
    for x in range(20, 600, 40):
        if within_one_pane(x, x + 20, 200):
            a.append(line([(x, 100), (x + 20, 140)], LEAD, 2))
    for c in range(4):
        x = c * 150
        a.append(line([(x + 50, 180), (x + 100, 180), (x + 100, 220), (x + 50, 220), (x + 50, 180)], LEAD, 3))
        a.append(line([(x + 75, 180), (x + 75, 220)], LEAD, 2))
        a.append(line([(x + 40, 280), (x + 110, 280)], LEAD, 2))
        a.append(line([(x + 55, 330), (x + 55, 370), (x + 95, 370), (x + 95, 330)], LEAD, 2))
    for x in range(15, 600, 30):
        if within_one_pane(x, x + 16, 150):
            a.append(line([(x, 470), (x + 8, 448), (x + 16, 470)], LEAD, 2))
    return a


sym("puzzlec5_lead", window_lead())
# The ring around the swatch whose colour is on the brush (drawn over the
# palette, so it sits evenly on both neighbours).
sym("puzzlec5_brush", [rect(-7, -7, 78, 78, "none", "#ffffff", 6, r=15)])
sym("puzzlec5_picture", PICTURE_GLASS + window_lead())
sym("puzzlec5",
    board(-10, -10, 620, 584, r=12, grain=0),
    [child("z%d" % j, "puzzlec5_region%d" % j, x, y) for j, (x, y, w, h) in enumerate(REGIONS, start=1)] +
    [child("lead", "puzzlec5_lead", passThrough=True)] +
    [child("s%d" % k, "puzzlec5_colour%d" % k, (k - 1) * 67, 494) for k in range(1, 10)] +
    [child("brush", "puzzlec5_brush", 0, 494, visible=False, passThrough=True)])


# ---------------------------------------------------------------- ball maze
# A grid of 7 x 4 cells, 80 units apart, walls 10 thick; cell (c, r) is open
# from x 10 + 80c to 80 + 80c and from y Y0 + 80r to Y0 + 80r + 70. The ball
# (20 x 20, drawn from its own (0, 0)) starts in cell (0, 0) at (4.7, 145.85),
# where the left wall leaves the way in open.
Y0 = 120.85
COLS, ROWS = 7, 4
PATH = [(0, 0), (1, 0), (2, 0), (2, 1), (2, 2), (3, 2), (4, 2), (4, 1), (4, 0), (5, 0), (6, 0), (6, 1), (6, 2), (6, 3),
        (5, 3), (4, 3), (3, 3), (2, 3), (1, 3), (0, 3), (0, 2)]
CHECKPOINTS = [PATH[i] for i in (2, 4, 6, 8, 10, 12, 14, 16, 18, 20)]


def maze_walls():
    links = set()
    for a, b in zip(PATH, PATH[1:]):
        links.add((a, b))
        links.add((b, a))
    cells = set(PATH)
    horiz = set()  # (c, r): the wall above cell (c, r), r = 0..ROWS
    vert = set()   # (c, r): the wall left of cell (c, r), c = 0..COLS
    for (c, r) in cells:
        for dc, dr in ((0, -1), (0, 1), (-1, 0), (1, 0)):
            n = (c + dc, r + dr)
            if ((c, r), n) in links:
                continue
            if (c, r) == (0, 0) and dc == -1:
                continue  # the way in
            if dr:
                horiz.add((c, r + (1 if dr > 0 else 0)))
            else:
                vert.add((c + (1 if dc > 0 else 0), r))
    for c in range(COLS):  # the whole outline, but for the way in
        horiz.add((c, 0))
        horiz.add((c, ROWS))
    for r in range(ROWS):
        vert.add((COLS, r))
        if r:
            vert.add((0, r))
    walls = []  # (x, y, w, h, outer)
    for r in range(ROWS + 1):
        for a, b in runs([c for c in range(COLS + 1) if (c, r) in horiz]):
            walls.append((80 * a, Y0 - 10 + 80 * r, 80 * (b - a + 1) + 10, 10, r in (0, ROWS)))
    for c in range(COLS + 1):
        for a, b in runs([r for r in range(ROWS + 1) if (c, r) in vert]):
            walls.append((80 * c, Y0 - 10 + 80 * a, 10, 80 * (b - a + 1) + 10, c in (0, COLS)))
    return walls


def runs(cells):
    """Consecutive numbers joined into (first, last) runs: one wall per straight stretch."""
    out = []
    for n in cells:
        if out and out[-1][1] == n - 1:
            out[-1][1] = n
        else:
            out.append([n, n])
    return [tuple(r) for r in out]


def split(w):
    x, y, ww, hh, outer = w
    if ww > hh:
        half = round(ww / 2 / 80) * 80
        return [(x, y, half + 10, hh, outer), (x + half, y, ww - half, hh, outer)]
    half = round(hh / 2 / 80) * 80
    return [(x, y, ww, half + 10, outer), (x, y + half, ww, hh - half, outer)]


walls = maze_walls()
outer = [w for w in walls if w[4]]
inner = [w for w in walls if not w[4]]
while len(outer) < 6:
    outer.sort(key=lambda w: -max(w[2], w[3]))
    outer = split(outer[0]) + outer[1:]
while len(inner) < 20:
    inner.sort(key=lambda w: -max(w[2], w[3]))
    inner = split(inner[0]) + inner[1:]
assert len(outer) == 6 and len(inner) == 20, (len(outer), len(inner))
WALL = "#5a4632"
# The ball rolls every frame while it runs: one gradient and no shadow.
sym("puzzenter_ball", [filled(ell(0, 0, 20, 20, "#d8d8e0", "#3a3a48", 2),
                              gradient([(0, "#ffffff"), (0.45, "#d8d8e0"), (1, "#6a6a78")], centre=(7, 6), radius=16)),
                       ell(4, 3, 7, 6, "#ffffff")])
for n, (c, r) in enumerate(CHECKPOINTS, start=1):
    sym("puzzenter_k%d" % n, [ell(0, 0, 40, 40, "#f2c23060", "#c9a24a", 2), label(0, 9, 40, str(n), 18, "#6b5216", h=22)])
ARROWS = {1: [(40, 12), (68, 48), (50, 48), (50, 68), (30, 68), (30, 48), (12, 48)]}


def arrow(d):
    pts = ARROWS[1]
    turn = {1: 0, 2: 90, 3: 180, 4: 270}[d]
    a = math.radians(turn)
    return [(40 + (x - 40) * math.cos(a) - (y - 40) * math.sin(a), 40 + (x - 40) * math.sin(a) + (y - 40) * math.cos(a))
            for x, y in pts]


for d, nm in ((1, "up"), (2, "right"), (3, "down"), (4, "left")):
    # frame 1 idle, frame 2 the direction the ball runs
    sym("puzzenter_%s" % nm, [lit_rect(0, 0, 80, 80, "#4a4038", "#1a140f", 3, r=14, frames=1),
                              lit_rect(0, 0, 80, 80, "#2f9e44", "#0f3a18", 3, r=14, frames=2),
                              poly(arrow(d), "#f5f0e0", INK, 2)], frames=2)
sym("puzzenter_light", [filled(ell(10, 10, 60, 60, "#b8352e", "#1a140f", 3, frames=1),
                               gradient([(0, "#e86a5a"), (1, "#801e18")], centre=(32, 30), radius=38)),
                        filled(ell(10, 10, 60, 60, "#3fcf5a", "#1a140f", 3, frames=2),
                               gradient([(0, "#9cf0a8"), (0.5, "#3fcf5a"), (1, "#1f8a34")], centre=(32, 30), radius=38)),
                        ell(24, 20, 16, 12, "#ffffff80")], frames=2)
kids = []
for i, (x, y, w, h, _) in enumerate(sorted(outer), start=1):
    kids.append({"name": "r%d" % i, "shape": lit_rect(0, 0, w, h, WALL, top=0.3), "x": x, "y": y})
for i, (x, y, w, h, _) in enumerate(sorted(inner), start=1):
    kids.append({"name": "l%d" % i, "shape": lit_rect(0, 0, w, h, WALL, top=0.3), "x": x, "y": y})
for n, (c, r) in enumerate(CHECKPOINTS, start=1):
    kids.append(child("k%d" % n, "puzzenter_k%d" % n, 10 + 80 * c + 15, Y0 + 80 * r + 15))
kids += [child("s1", "puzzenter_up", 685, 145), child("s2", "puzzenter_right", 770, 230),
         child("s3", "puzzenter_down", 685, 315), child("s4", "puzzenter_left", 600, 230),
         child("g", "puzzenter_light", 685, 230),
         child("ball", "puzzenter_ball", 4.7, 145.85)]
sym("puzzenter", board(0, 0, 860, 460, "#2b241e", r=12) +
                 [lit_rect(0, Y0 - 10, 570, 330, "#d9ccb0", top=0.3, bottom=0.12)] +
                 [rect(80 * c, Y0 + 80 * r - 10, 90, 90, "#6e5a44") for c in range(COLS) for r in range(ROWS)
                  if (c, r) not in PATH] + [
                  label(0, 30, 570, "ten marks, in order", 34, "#e9dcc0", h=44)], kids)

COMMENT = """The puzzles. Made by puzzles/make_art.py; edit that and run it again.

Every puzzle symbol is named after its class and is placed with that name as its instance name. Origin: the top-left corner of the pieces at (0, 0); units are stage units; plates may reach a few units past the size given. Sizes (w x h):
  dial locks (each dial 100 x 100, in rows, dial 1 top-left, left to right then down):
    puzzle1 300 x 100 (dials s1..s3), puzzlec1 puzzlec2 puzzlec4 puzzlee2 puzzlee3 puzzlef3 puzzleff1 puzzleff2 400 x 100,
    puzzlee1 puzzleff3 500 x 100, puzzlec3 600 x 100, puzzlee4 600 x 200 (6 a row), puzzlef2 500 x 300 (5 a row).
  tile swaps: puzzlefswap puzzlef1swap puzzledswap 200 x 200 (2 x 2 tiles of 100), puzzleswap puzzlec1swap 400 x 400 (4 x 4); tile s1 top-left, left to right then down.
  puzzlefl 300 x 300 (3 x 3 pieces of 100; rows s1-s3, s4-s6, s7-s9).
  puzzlefmatch 570 x 460: child puz at (10, 10) holds the 20 pieces (100 x 100, 110 apart, 5 a row), mixed.
  puzzlec5 600 x 558: regions z1..z22 in the window 600 x 480 (z1-z3 and z4-z6 rows of three, then four columns z7-z9, z10-z12, z13-z15, z16-z18 top to bottom, then z19-z22); swatches s1..s9 (64 x 64) in a row at y 494; brush, a ring shown over the loaded swatch.
  puzzenter 860 x 460: the maze x 0..570, y 110.85..440.85, the way in on the left at the ball (4.7, 145.85); buttons s1 up (685, 145), s2 right (770, 230), s3 down (685, 315), s4 left (600, 230), each 80 x 80; light g (685, 230).

Frames and the symbols that draw them (place these in clue art):
  dials: a 4-state dial shows dial4_state<s>: 1 red circle, 2 yellow triangle, 3 green square, 4 blue diamond. A 7-state dial shows dial7_state<s>: the digit s - 1 (0..6) on green. A 10-state dial shows dial10_state<s>: the digit s - 1 (0..9). puzzleff3's 26-state wheels show dial26_state<s>: the letter A..Z (s = 1 is A). Each state symbol is 100 x 100 from (0, 0). Dial symbols: dial4, dial7, dial10, dial26.
  tile swaps: tile frame k shows <puzzle>_piece<k> (100 x 100). Piece k is the part of <puzzle>_picture that lies where the target puts frame k, so the solved puzzle shows the whole picture: puzzleswap, puzzlec1swap (400 x 400, frame k belongs at position 17 - k), puzzledswap (200 x 200, frame k at position 5 - k), puzzlefswap (target 2, 1, 4, 3: the rose), puzzlef1swap (target 4, 2, 1, 3: the sunflower). Positions count from 1, top-left, left to right then down.
  puzzlefl: piece frame f (2..10) shows puzzlefl_piece<f>, the part of puzzlefl_picture (300 x 300) at position f - 1; frame 1 is puzzlefl_blank.
  puzzlefmatch: piece <f><k> is symbol puzzlefmatch_<f><k>, frame 1 unmarked, frame 2 marked (lit); its drawing alone is puzzlefmatch_look_<f><k>. Stars s1..s7 (the right ones s1-s4 have five points, s5-s7 six), vases v1..v4 (right v1, v2 have two handles, v3, v4 none), leaves l1..l9 (right l1-l7 green, l8, l9 withered brown).
  puzzlec5: region frame 1 blank, frame k + 1 colour k; the colours are puzzlec5_colour<k> (64 x 64): 1 red, 2 yellow, 3 orange, 4 green, 5 blue, 6 purple, 7 pink, 8 brown, 9 black. The painted window is puzzlec5_picture (600 x 480); the child lead draws the lead lines over the glass and lets presses through.
  puzzenter: checkpoints k1..k10 numbered 1..10 along the way; buttons frame 2 = the direction the ball runs; g frame 1 red (standing), frame 2 green (running)."""

# puzzles.json keeps its coordinates to two places
write(OUT, COMMENT, rounded(S))
