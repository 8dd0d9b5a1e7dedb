"""The shape kit the art scripts share: shapes, children and symbols as the game's JSON symbol files hold them."""
import json
import math
import os


# ---------------------------------------------------------------- fields and shapes
def fields(**given):
    """The given fields as a dict, in the order given, leaving out those that are None."""
    return {k: v for k, v in given.items() if v is not None}


def shape(kind, **given):
    """A shape of the given type; its fields follow in the order given (None ones left out)."""
    return {"type": kind, **fields(**given)}


def _outline(s, stroke, sw, frames):
    if stroke:
        s["stroke"] = stroke
        s["strokeWidth"] = sw
    if frames is not None:
        s["frames"] = frames
    return s


def rect(x, y, w, h, fill, stroke=None, sw=2, r=None, frames=None):
    """A box; with a radius r it is a rounded box. The outline is drawn only when stroke is given."""
    s = {"type": "roundrect" if r else "rect", "x": x, "y": y, "w": w, "h": h, "fill": fill}
    if r:
        s["radius"] = r
    return _outline(s, stroke, sw, frames)


def ell(x, y, w, h, fill, stroke=None, sw=2, frames=None):
    """An ellipse inside the box (x, y, w, h)."""
    return _outline({"type": "ellipse", "x": x, "y": y, "w": w, "h": h, "fill": fill}, stroke, sw, frames)


def poly(pts, fill, stroke=None, sw=2, frames=None):
    return _outline({"type": "polygon", "points": [list(p) for p in pts], "fill": fill}, stroke, sw, frames)


def line(pts, stroke, sw=2, frames=None):
    """An open line through the points."""
    return _outline({"type": "line", "points": [list(p) for p in pts]}, stroke, sw, frames)


def text(x, y, w, t, size=24, color="#ffffff", align="centre", bold=False, frames=None):
    """A line of text in a box w wide starting at (x, y); size is the font size."""
    s = {"type": "text", "x": x, "y": y, "w": w, "text": t, "size": size, "color": color, "align": align}
    if bold:
        s["bold"] = True
    if frames is not None:
        s["frames"] = frames
    return s


# ---------------------------------------------------------------- children and symbols
def child(name, symbol, x=0, y=0, frames=None, **extra):
    """An instance of a symbol placed at (x, y); a nameless one (name None) is only drawn.
    Extra fields (scale, visible, buttonMode, ...) follow in the order given."""
    c = {}
    if name:
        c["name"] = name
    c.update(symbol=symbol, x=x, y=y)
    if frames is not None:
        c["frames"] = frames
    c.update(extra)
    return c


class Symbols(dict):
    """A file's symbol table, name -> symbol."""

    def sym(self, name, art=None, children=None, frames=1, cls=None, labels=None):
        """Defines the symbol name (once only) and returns the name."""
        assert name not in self, name
        s = {}
        if cls:
            s["class"] = cls
        if frames != 1:
            s["frames"] = frames
        if labels:
            s["labels"] = labels
        if art:
            s["art"] = art
        if children:
            s["children"] = children
        self[name] = s
        return name


# ---------------------------------------------------------------- numbers and points
def on(art, frames):
    """The shapes put on the given frames."""
    return [dict(a, frames=frames) for a in art]


def shifted(art, dx, dy, frames=None):
    """A copy of a list of shapes moved by (dx, dy), optionally put on frames."""
    out = []
    for a in art:
        b = dict(a)
        if "points" in b:
            b["points"] = [[p[0] + dx, p[1] + dy] for p in b["points"]]
        else:
            b["x"] = b.get("x", 0) + dx
            b["y"] = b.get("y", 0) + dy
        if frames is not None:
            b["frames"] = frames
        out.append(b)
    return out


def closeup_backdrop(wall, floor, floor_edge, floor_line, horizon=None, stripe=42, width=1280, line_inset=0):
    """A close view's backdrop: one stretch of striped wall, the floor below the
    horizon (if any) with its boards, and edges darkened like a vignette."""
    a = [rect(0, 0, width, 720, wall)]
    for x in range(0, width, 96):
        a.append(rect(x, 0, stripe, 720, "#ffffff0a"))
    if horizon:
        a += [rect(0, horizon, width, 720 - horizon, floor), rect(0, horizon, width, 12, floor_edge)]
        for y in range(horizon + 60, 720, 70):
            a.append(line([(0, y), (width - line_inset, y)], floor_line, 3))
    a += [rect(0, 0, width, 40, "#00000030"), rect(0, 680, width, 40, "#00000030"),
          rect(0, 0, 40, 720, "#00000020"), rect(width - 40, 0, 40, 720, "#00000020")]
    return a


# ---------------------------------------------------------------- what every room draws the same
def badge(bx, by, d=38):
    """The magnifier badge on an item that can be examined, d across, its box's
    top-left corner at (bx, by)."""
    k = d / 38
    return [ell(bx, by, d, d, "#00000060", "#fff6d8", 2 * k),
            ell(bx + 8 * k, by + 7 * k, 18 * k, 18 * k, "#ffffff30", "#ffffff", 3 * k),
            line([(bx + 24 * k, by + 24 * k), (bx + 32 * k, by + 32 * k)], "#ffffff", 4 * k)]


def prop(name, symbol, x, y, scale=None, **extra):
    """A prop placed in a scene, scaled when scale is given."""
    c = child(name, symbol, x, y, **extra)
    if scale:
        c["scale"] = scale
    return c


def room_controls(room, last_frame, panels, panel_out, stop="room_stop"):
    """What lies over a back-stack room's scenes: the item band with its paging
    arrows, the back button (on frames 2 to last_frame), the panels parked at
    panel_out, and the stop sign that shows while the room is busy. room is the
    symbols' prefix ("r3" draws r3_inventory and r3_panel1..)."""
    return [
        child(None, "room_band", 1150, 0),
        child("backbtn", "room_backbtn", 20, 630, frames=[[2, last_frame]], buttonMode=True),
        child("panel_stop", "room_panel_stop", 0, 0, visible=False),
        child("inventory", room + "_inventory", 1165, 75),
        child("prev_inv", "room_prev_inv", 1165, 8, buttonMode=True),
        child("next_inv", "room_next_inv", 1165, 652, buttonMode=True),
        child("prev_hit", "room_page_blocker", 1165, 8),
        child("next_hit", "room_page_blocker", 1165, 652),
    ] + [child("panel%d_mc" % m, "%s_panel%d" % (room, m), *panel_out) for m in range(1, panels + 1)] + [
        child("stop_mc", stop, 0, 0, visible=False)]


def rnd(v, digits=2):
    """v rounded to two places; a whole number comes back as an int, so that it is written without ".0"."""
    v = round(v, digits)
    return int(v) if v == int(v) else v


def rounded(tree, digits=2):
    """A copy of a symbol table (or any part of one) with every x, y, w, h and point rounded by rnd."""
    if isinstance(tree, dict):
        out = {}
        for k, v in tree.items():
            if k in ("x", "y", "w", "h") and isinstance(v, (int, float)) and not isinstance(v, bool):
                out[k] = rnd(v, digits)
            elif k == "points":
                out[k] = [[rnd(a, digits) for a in p] for p in v]
            else:
                out[k] = rounded(v, digits)
        return out
    if isinstance(tree, list):
        return [rounded(v, digits) for v in tree]
    return tree


def star(cx, cy, r_out, r_in, points, rot=-90):
    """The corners of a star with the given number of points, the first at angle rot (degrees; -90 is straight up)."""
    pts = []
    for i in range(points * 2):
        a = math.radians(rot + i * 180 / points)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def circle_pts(cx, cy, rx, ry=None, n=36, a0=0, a1=360):
    """n points around an ellipse (a circle when ry is None) from angle a0 to a1 (degrees); a part
    of a turn includes both ends, a whole turn does not repeat its first point."""
    ry = rx if ry is None else ry
    out = []
    for i in range(n + 1 if a1 - a0 < 360 else n):
        a = math.radians(a0 + (a1 - a0) * i / n)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


# ---------------------------------------------------------------- the file
def write(path, comment, symbols):
    """Writes the symbol file: the comment, then one symbol a line, written
    without spaces (the game reads less, and a change to the art shows as the
    lines of the symbols it touched)."""
    compact = {"separators": (",", ":")}
    with open(path, "w") as f:
        f.write('{"comment":' + json.dumps(comment) + ',"symbols":{\n')
        f.write(",\n".join(json.dumps(name) + ":" + json.dumps(sym, **compact) for name, sym in symbols.items()))
        f.write("\n}}\n")
    print("wrote", os.path.normpath(path), len(symbols), "symbols")
