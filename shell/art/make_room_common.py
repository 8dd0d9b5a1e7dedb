#!/usr/bin/env python3
"""Writes assets/room_common.json: what every room draws the same way, over its
scenes: the item band with its slots and paging arrows, the Back button, the
wait sign, the examine badge, the caption strip, the examine panel's frame and
its close button. Run it after changing the art:

    python3 shell/art/make_room_common.py

The band stands over every scene of every room and is drawn again whenever
something in a scene moves, so it stays plain: a gradient or two a piece and no
soft shadow; only what stands still over a paused scene (the caption, the
examine panel) casts one. The light is the shell's lamp, up and to the left.
"""
import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from artkit import (Light, Symbols, darker, ell, filled, gradient, lighter, line, poly, rect, shadowed,  # noqa: E402
                    text, with_alpha, write)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "room_common.json")

LIGHT = Light(1, 0.7, warm="#ffd58a", depth=6)  # the shell's lamp

BAND = "#1c1a22"
TRAY = "#2b2933"
TRAY_EDGE = "#8d879c"
ARROW_FACE = "#34303d"
ARROW_EDGE = "#b9b2c8"
ARROW = "#e8e2f4"
WOOD = "#3a2e24"
GOLD = "#e0c890"
CREAM = "#f3e3c8"
PAPER = "#efe6d2"
RED = "#7a2a22"

S = Symbols()


def lit(x, y, w, h, col, top=0.25, bottom=0.25):
    """The lamp's light across a box: brighter on its upper left, darker to its lower right."""
    a, b = LIGHT.across(x, y, w, h)
    return gradient([(0, lighter(col, top)), (0.5, col), (1, darker(col, bottom))], start=a, end=b)


def face(x, y, w, h, r, col, stroke=None, sw=2, top=0.25, bottom=0.25):
    """A raised face in the lamp's light: a rounded box whose fill brightens towards the lamp."""
    return filled(rect(x, y, w, h, col, stroke, sw, r=r), lit(x, y, w, h, col, top, bottom))


def sheen(x, y, w, h, r, strength=0x30, reach=0.5):
    """The lamp's gloss on the upper part of a polished face, down to reach of its height."""
    g = gradient([(0, with_alpha("#ffffff", strength)), (1, "#ffffff00")], start=(x, y), end=(x, y + h * reach))
    return filled(rect(x + 3, y + 3, w - 6, h * reach, "#000", r=max(2, r - 3)), g)


# The band: a dark cabinet down the right of the stage, its edge towards the
# lamp lit, falling darker to the right; the room shows through none of it.
S.sym("room_band", [
    filled(rect(0, 0, 130, 720, BAND), gradient([(0, lighter(BAND, 0.1)), (0.3, BAND), (1, darker(BAND, 0.35))],
                                                start=(0, 0), end=(130, 0))),
    line([(1, 0), (1, 720)], "#9a8f8c", 2),
    line([(4, 0), (4, 720)], "#0c0b10a0", 2)])

S.sym("room_backbtn", [
    shadowed(face(0, 0, 130, 75, 14, WOOD, GOLD, 3), LIGHT.shadow(4, blur=5)),
    # The gloss stops above the word, so that the word's box is the button's face.
    sheen(0, 0, 130, 75, 14, 0x28, reach=0.33),
    poly([(14, 37), (38, 17), (38, 29), (58, 29), (58, 45), (38, 45), (38, 57)], GOLD),
    {"type": "text", "x": 66, "y": 22, "w": 58, "h": 32, "text": "Back", "size": 18, "bold": True, "color": GOLD}])


def page_arrow(name, pts):
    """A paging arrow of the band: a raised key with its arrow."""
    S.sym(name, [face(0, 0, 105, 60, 10, ARROW_FACE, ARROW_EDGE, 2), sheen(0, 0, 105, 60, 10, 0x22),
                 poly(pts, ARROW)])


page_arrow("room_prev_inv", [(52.5, 12), (80, 46), (25, 46)])
page_arrow("room_next_inv", [(25, 14), (80, 14), (52.5, 48)])

# Laid over an arrow that has no page to go to: the band's own dark, so the arrow fades out.
S.sym("room_page_blocker", [rect(0, 0, 105, 60, BAND + "d0", r=10)])

S.sym("room_stop", [rect(0, 0, 1280, 720, "#00000000")], [{"name": "glass", "symbol": "room_wait_glass", "x": 85, "y": 668}])

# The wait sign: an hourglass on a dark card, the sand run through.
S.sym("room_wait_glass", [
    face(-65, -38, 130, 76, 16, "#1a1008", CREAM, 3, top=0.2),
    filled(poly([(-49, -26), (-9, -26), (-29, 0)], CREAM), gradient([(0, "#ffffff"), (1, CREAM)], start=(-49, -26), end=(-9, 0))),
    filled(poly([(-29, 0), (-9, 26), (-49, 26)], "#d4a73a"), gradient([(0, "#f0c860"), (1, "#b88a28")], start=(-29, 0), end=(-29, 26))),
    line([(-53, -28), (-5, -28)], CREAM, 4),
    line([(-53, 28), (-5, 28)], CREAM, 4),
    text(-5, -14, 66, "wait", 22, CREAM)])

# The magnifier on a thing that can be examined: a cream glyph on a dark disc, crisp at its
# small size (flat fills: it stands on every item in the band; a highlight in the glass
# would only blur the ring).
S.sym("room_examine_badge", [
    ell(0, 0, 44, 44, "#141019f0", GOLD, 2),
    ell(9, 8, 20, 20, "#e0c89030", CREAM, 3),
    line([(26, 25), (35, 34)], CREAM, 5)])

S.sym("room_dial_back", [
    rect(-20, -8, 40, 16, "#14101990", r=6),
    poly([(-11, -4), (11, -4), (0, 5)], CREAM)])

# The picked tile's ring stays two flat strokes: it moves with the tile and must read at a glance.
S.sym("room_tile_pick", [
    rect(4, 4, 92, 92, "#00000000", "#ffc83c", 7, r=6),
    rect(9, 9, 82, 82, "#00000000", "#2a1a06", 2, r=4)])

S.sym("room_caption", [
    shadowed(filled(rect(0, 0, 760, 58, "#141019e8", GOLD, 2, r=16),
                    gradient([(0, "#2a2232ee"), (0.5, "#141019e8"), (1, "#0c0910ee")], start=(0, 0), end=(0, 58))),
             LIGHT.shadow(5, blur=8, color="#00000070"))],
    [{"name": "line_txt", "shape": {"type": "text", "x": 16, "y": 13, "w": 728, "text": "", "size": 26,
                                    "color": CREAM, "align": "centre"}}])

# Behind an open examine panel the scene dims: one flat fill, drawn again whenever
# something in the panel moves.
S.sym("room_panel_stop", [rect(0, 0, 1150, 720, "#00000070")])

# The slots are trays let into the band: their upper edge in shadow, the lower one
# catching the lamp. Flat fills and lines only: the band holds thirty of them, and
# they are drawn whenever anything in a scene moves.
S.sym("room_slot", [
    rect(0, 0, 105, 105, TRAY, TRAY_EDGE, 2, r=12),
    line([(12, 4), (93, 4)], "#00000060", 3),
    line([(14, 101), (91, 101)], "#ffffff1c", 2)])

# The examine panel: a sheet of paper lit from the lamp.
S.sym("room_panel_frame", [
    # No shadow: the panel slides in, and the dimmed scene already sets it apart.
    filled(rect(-410, -270, 820, 540, PAPER, "#5a4630", 6, r=24),
           gradient([(0, lighter(PAPER, 0.4)), (0.5, PAPER), (1, darker(PAPER, 0.06))], *LIGHT.across(-410, -270, 820, 540))),
    rect(-390, -250, 780, 500, "none", "#b59c78", 2, r=16)])

S.sym("room_close_btn", [
    face(0, 0, 80, 80, 22, RED, CREAM, 3, top=0.3),
    sheen(0, 0, 80, 80, 22, 0x30),
    line([(24, 24), (56, 56)], CREAM, 8),
    line([(56, 24), (24, 56)], CREAM, 8)])

write(OUT, "What every room draws the same. Generated by shell/art/make_room_common.py; edit that, not this.", S)
