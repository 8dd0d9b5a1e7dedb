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


LEAST_TEXT = 18  # the least height of a line of text on the stage, in stage units


def print_lines(t, scale):
    """A line of text too small to read at scale, drawn as the grey bar of print it makes from afar."""
    size = t.get("size", 24)
    width = min(t.get("w") or 1e9, 0.56 * size * len(t.get("text", "")))
    x = t.get("x", 0)
    if t.get("align", "left") == "centre":
        x += (t.get("w", width) - width) / 2
    elif t.get("align") == "right":
        x += t.get("w", width) - width
    col = t.get("color", "#ffffff")
    col = col[:7] + "70" if len(col) in (7, 9) else col
    bar = rect(rnd(x), rnd(t.get("y", 0) + 0.3 * size), rnd(width), rnd(max(0.45 * size, 1 / scale)), col, r=rnd(0.2 * size))
    if "frames" in t:
        bar["frames"] = t["frames"]
    return bar


def asset_symbols(name):
    """The symbol table of another of the game's asset files (assets/<name>), to draw far copies of its symbols."""
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", name)) as f:
        return json.load(f)["symbols"]


def far_print(art, scale):
    """The shapes with every text that would stand under LEAST_TEXT units at scale drawn as print."""
    return [print_lines(a, scale) if a.get("type") == "text" and a.get("size", 24) * scale < LEAST_TEXT - 0.01 else a
            for a in art]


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

    def far(self, name, scale, prefix, others=(), in_place=False):
        """The symbol name as seen from across the room at the given scale: a copy
        in which every line of text that would stand under LEAST_TEXT units is
        drawn as lines of print instead (it is read in the close-up), through its
        children too. Symbols of other files (others: their symbol tables) are
        copied in under prefix. Returns the name itself when nothing changes, or
        when in_place (a symbol only ever seen from afar, which the game knows by
        its name) has it drawn so itself."""
        src = self.get(name) or next((o[name] for o in others if name in o), None)
        if src is None:
            return name
        art = far_print(src.get("art", []), scale)
        kids = []
        for c in src.get("children", []):
            if "symbol" in c:
                sub = self.far(c["symbol"], scale * c.get("scale", 1) * c.get("scaleY", 1), prefix, others)
                c = dict(c, symbol=sub) if sub != c["symbol"] else c
            elif "shape" in c and not c.get("name"):
                c = dict(c, shape=far_print([c["shape"]], scale)[0])
            kids.append(c)
        if art == src.get("art", []) and kids == src.get("children", []):
            return name
        if in_place:
            assert name in self, name
            self[name] = dict(src, **({"art": art} if art else {}), **({"children": kids} if kids else {}))
            return name
        copy = (name if name in self else prefix + "_" + name) + "_far%d" % round(scale * 100)
        if copy not in self:
            self[copy] = dict(src, **({"art": art} if art else {}), **({"children": kids} if kids else {}))
        return copy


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
        if "gradient" in b:  # a gradient is laid in the shape's own coordinates: it moves with it
            g = dict(b["gradient"])
            for k in ("from", "to", "centre"):
                if k in g:
                    g[k] = [rnd(g[k][0] + dx), rnd(g[k][1] + dy)]
            b["gradient"] = g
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


# ---------------------------------------------------------------- a room's parts, for the level scripts
# What every room draws and lays out the same way, so that a level's own script
# holds only its own pictures: walls and floors, doors, windows, locks and keys,
# cards, the framed spots and use targets, the item band, the panels, and the
# room symbol itself with its scenes and controls.
STAGE_W = 1150  # the scene area; the item band lies to the right
BADGE_AT = {"top": lambda h: 6, "middle": lambda h: h / 2 - 19, "bottom": lambda h: h - 44}


def hotspot_art(w, h, caption=None, badge_at="top", caption_size=20):
    """A hotspot: a soft frame over what it leads to, with the magnifier badge
    (top-right corner, half way down the right side, or bottom-right) and, if
    given, a caption on a dark label along its lower edge."""
    art = [rect(0, 0, w, h, "#ffffff14", "#fff6d8c0", 3, r=12)] + badge(w - 44, BADGE_AT[badge_at](h))
    if caption:
        cw = min(w - 12, 20 + caption_size * 0.62 * len(caption))
        art += [rect(6, h - caption_size - 16, cw, caption_size + 10, "#000000a0", r=8),
                text(6, h - caption_size - 13, cw, caption, caption_size, "#fff6d8")]
    return art


def target_art(w, h, fill="#ffffff10", hollow="#00000000", col="#ffe08a"):
    """A use target: a double ring that says 'something fits here'."""
    return [rect(0, 0, w, h, fill, col, 3, r=10), rect(6, 6, w - 12, h - 12, hollow, col + "60", 2, r=8)]


def caption(x, y, w, words, size=22, color="#fff6d8", back="#000000a0"):
    """A line of words on a dark label, readable over any wall (size 18 or more)."""
    assert size >= 18, words
    return [rect(x, y, w, size + 14, back, r=8), text(x, y + 5, w, words, size, color)]


def wall_and_floor(horizon, wall, floor, floor_line, skirting, width=STAGE_W, stripe="#ffffff0c",
                   stripe_every=64, dado=None, dado_h=110, dado_rail=None, board=44, stagger=180):
    """A wall down to the horizon (with stripes, and a dado below a rail if
    given) and a floor of staggered boards below it, cut short of the band."""
    a = [rect(0, 0, width, horizon, wall)]
    if stripe:
        for x in range(0, width, stripe_every):
            a.append(rect(x, 0, stripe_every * 7 // 16, horizon, stripe))
    if dado:
        a += [rect(0, horizon - dado_h, width, dado_h, dado), rect(0, horizon - dado_h - 6, width, 8, dado_rail or skirting)]
    a += [rect(0, horizon, width, 720 - horizon, floor), rect(0, horizon, width, 10, skirting)]
    for i, y in enumerate(range(horizon + board, 720, board)):
        a.append(line([(0, y), (width - 1, y)], floor_line, 2))
        for x in range((i % 2) * stagger // 2, width, stagger):
            a.append(line([(x, y - board), (x, y)], floor_line, 2))
    return a


def tiled_floor(x, y, w, h, light, dark, size=60):
    """A floor of square tiles in two colours, like a chequer board."""
    a = [rect(x, y, w, h, light)]
    for j, ty in enumerate(range(y, y + h, size)):
        for i, tx in enumerate(range(x, x + w, size)):
            if (i + j) % 2:
                a.append(rect(tx, ty, min(size, x + w - tx), min(size, y + h - ty), dark))
    return a


def window_art(x, y, w, h, frame, view, bars=2, sill=None):
    """A window: its frame, the view behind the glass (shapes drawn inside the
    opening, already placed), glazing bars and a sill."""
    a = [rect(x - 10, y - 10, w + 20, h + 20, frame, r=4), rect(x, y, w, h, "#9fc8e8")] + view
    for i in range(1, bars + 1):
        a.append(rect(x + w * i / (bars + 1) - 4, y, 8, h, frame))
    a += [rect(x, y + h / 2 - 4, w, 8, frame), rect(x, y, w, h, "#ffffff00", "#00000040", 2),
          poly([(x + 12, y + h - 12), (x + 40, y + 12), (x + 56, y + 12), (x + 28, y + h - 12)], "#ffffff22")]
    if sill:
        a.append(rect(x - 20, y + h + 8, w + 40, 16, sill, "#00000040", 2))
    return a


def keyhole_art(cx, cy, s, rim, hole="#17110b"):
    """A keyhole on its round plate, s = 1 about 40 across."""
    return [ell(cx - 20 * s, cy - 20 * s, 40 * s, 40 * s, rim, "#00000050", 2),
            ell(cx - 7 * s, cy - 11 * s, 14 * s, 14 * s, hole),
            poly([(cx - 4 * s, cy - 2 * s), (cx + 4 * s, cy - 2 * s), (cx + 7 * s, cy + 13 * s), (cx - 7 * s, cy + 13 * s)], hole)]


def key_art(cx, cy, s, col, dark, hole="none"):
    """A key lying to the right, bow at (cx, cy), s = scale (1: about 75 long)."""
    return [ell(cx - 18 * s, cy - 18 * s, 36 * s, 36 * s, col, dark, 3 * s),
            ell(cx - 8 * s, cy - 8 * s, 16 * s, 16 * s, hole, dark, 3 * s),
            rect(cx + 16 * s, cy - 5 * s, 50 * s, 10 * s, col, dark, 2 * s),
            rect(cx + 50 * s, cy + 4 * s, 8 * s, 12 * s, col, dark, 2 * s),
            rect(cx + 36 * s, cy + 4 * s, 8 * s, 9 * s, col, dark, 2 * s)]


def padlock_art(cx, cy, s, body, dark, shackle="#b8bec4", opened=False):
    """A padlock, its body's centre at (cx, cy); s = 1 about 60 wide. Open, the
    shackle stands up and turned aside."""
    lift = 16 * s if opened else 0
    sx = cx - 20 * s + (14 * s if opened else 0)
    return [rect(sx, cy - 44 * s - lift, 40 * s, 40 * s, "#00000000", shackle, 9 * s, r=18 * s),
            rect(cx - 30 * s, cy - 20 * s, 60 * s, 48 * s, body, dark, 3 * s, r=8 * s)] + keyhole_art(cx, cy + 4 * s, 0.5 * s, dark)


def door_art(w, h, wood, dark, light, knob, frames_closed=None, panels=2):
    """A panelled door w x h from (0, 0) with its frame and knob; on
    frames_closed only, when given (a door that opens draws its opening itself)."""
    a = [rect(-14, -14, w + 28, h + 14, dark, r=4), rect(0, 0, w, h, wood, dark, 3)]
    ph = (h - 40 * (panels + 1)) / panels
    for i in range(panels):
        py = 40 + i * (ph + 40)
        a += [rect(24, py, w - 48, ph, light, dark, 2, r=4), rect(34, py + 10, w - 68, ph - 20, "#00000000", "#00000030", 2, r=3)]
    a += [ell(w - 46, h / 2 - 14, 28, 28, knob, "#00000060", 2)]
    return on(a, frames_closed) if frames_closed is not None else a


def doorway_art(w, h, dark, beyond, light="#fff3c0"):
    """An open doorway: the frame, what lies beyond it and the light that falls in."""
    return [rect(-14, -14, w + 28, h + 14, dark, r=4), rect(0, 0, w, h, beyond),
            poly([(0, h), (w, h), (w + 60, h + 40), (-60, h + 40)], light + "40")]


def card_art(x, y, w, h, col, edge="#00000060", face=None):
    """A card or a page: its back in col, or with face (shapes already placed on it)."""
    a = [rect(x + 4, y + 5, w, h, "#00000030", r=8), rect(x, y, w, h, col, edge, 2, r=8)]
    if face:
        a += face
    return a


def lens_art(cx, cy, r, col, rim="#3a3a3a", lit=False):
    """A round coloured glass in its rim; lit, it glows."""
    a = []
    if lit:
        a.append(ell(cx - r * 1.6, cy - r * 1.6, r * 3.2, r * 3.2, col + "40"))
    a += [ell(cx - r - 4, cy - r - 4, 2 * r + 8, 2 * r + 8, rim), ell(cx - r, cy - r, 2 * r, 2 * r, col),
          ell(cx - r * 0.6, cy - r * 0.7, r * 0.6, r * 0.45, "#ffffff70" if lit else "#ffffff40")]
    return a


def item_tile(fill="#2b3444", stroke="#8d879c"):
    """The rounded tile an inventory item sits on (105 x 105, as the slots)."""
    return [rect(5, 5, 95, 95, fill, stroke, 2, r=12)]


def count_text(name="cnt_txt", first="1"):
    """The number of a counted item, in the icon's lower right corner (a text child)."""
    return {"name": name, "shape": {"type": "text", "x": 52, "y": 64, "w": 46, "text": first, "size": 28,
                                    "color": "#ffffff", "align": "right", "bold": True}}


def numbered_states(S, name, states, art_of, w, h, back=None):
    """A symbol of one frame per state (a dial, a tile, a mark): art_of(k) draws state k."""
    art = list(back or [])
    for k in range(1, states + 1):
        art += on(art_of(k), k)
    return S.sym(name, art, frames=states)


def band_slots():
    """The item band's 30 slots pos1..pos30, five to a page, the pages 1000 apart."""
    return [child("pos%d" % s, "room_slot", 0, 115 * ((s - 1) % 5) + 1000 * ((s - 1) // 5)) for s in range(1, 31)]


def inventory_children(prefix, items, park=(0.45, -428.6)):
    """The band's slots, then the items obj1..objK (symbols <prefix>_obj<k>) parked out of view."""
    return band_slots() + [child("obj%d" % k, "%s_obj%d" % (prefix, k), *park, buttonMode=True) for k in range(1, items + 1)]


class RoomArt:
    """A back-stack room being drawn: its scenes (frame 1 "bg1", then the
    labels given), their art and children, hotspots, targets, panels and
    items, and at the end the room symbol with the controls over it.
    prefix names its symbols ("level6" draws level6_inventory, level6_hs_..)."""

    def __init__(self, symbols, prefix, labels, panel_out=(-850.55, 353.9), width=STAGE_W, light=None):
        self.S, self.prefix, self.labels, self.panel_out, self.width = symbols, prefix, dict(labels), panel_out, width
        self.art, self.kids, self.panels = [], [], 0
        # Where the room's light comes from, for the lit pieces below (wood(),
        # metal(), lit_wall() ...): one Light for every scene, so that its
        # shadows all fall the same way. Nothing else the room draws uses it.
        self.light = light or Light()

    def frame_of(self, label):
        return self.labels.get(label, label)

    def scene(self, label, art, *kids):
        """A scene: its backdrop as a symbol of its own, then its children, on the scene's frame."""
        f = self.frame_of(label)
        self.art.append(child(None, self.S.sym("%s_bg_%s" % (self.prefix, label), art), 0, 0, frames=f))
        self.kids += [dict(k, frames=f) for k in kids]

    def hs(self, name, label, x, y, w, h, words=None, badge_at="top"):
        """A hotspot of a scene, at least 60 x 60."""
        assert w >= 60 and h >= 60, name
        return child(name, self.S.sym("%s_hs_%s_%s" % (self.prefix, label, name), hotspot_art(w, h, words, badge_at)), x, y, buttonMode=True)

    def tg(self, name, x, y, w, h):
        """A use target, at least 60 x 60, as a shape of its own (a module may draw it inline)."""
        assert w >= 60 and h >= 60, name
        return {"name": name, "shape": rect(x, y, w, h, "#ffffff14", "#ffe08a", 3, r=10)}

    def inventory(self, items):
        return self.S.sym(self.prefix + "_inventory", None, inventory_children(self.prefix, items))

    def panel(self, m, contents):
        """Examine panel m: the game's frame, the contents (origin at the centre), the close button."""
        self.panels = max(self.panels, m)
        kids = [child(None, "room_panel_frame")] + contents + [child("close%d" % m, "room_close_btn", 296, -236, buttonMode=True)]
        return self.S.sym("%s_panel%d" % (self.prefix, m), None, kids)

    def finish(self, cls=None):
        """The room symbol: every scene's art, then the children, then the controls."""
        last = max(self.labels.values())
        kids = self.art + self.kids + room_controls(self.prefix, last, self.panels, self.panel_out)
        return self.S.sym(self.prefix, None, kids, frames=last, cls=cls, labels=self.labels)


# ---------------------------------------------------------------- light, depth and texture
# Fills that change colour, soft shadows and the pieces made of them. Every
# piece is opt-in: the shapes above draw as they always did, and a room takes
# on the new look only where its script calls these. Positions of gradients
# are in the same coordinates as the shape's own x, y and points.
def _rgba(c):
    """"#rgb", "#rrggbb" or "#rrggbbaa" as four numbers 0..255."""
    h = c[1:]
    if len(h) == 3:
        h = "".join(ch * 2 for ch in h)
    if len(h) == 6:
        h += "ff"
    return [int(h[i:i + 2], 16) for i in range(0, 8, 2)]


def _hex(r, g, b, a=255):
    out = "#%02x%02x%02x" % (r, g, b)
    return out if a == 255 else out + "%02x" % a


def mix(c1, c2, k):
    """The colour k of the way from c1 to c2 (alpha too)."""
    a, b = _rgba(c1), _rgba(c2)
    return _hex(*[max(0, min(255, round(x + (y - x) * k))) for x, y in zip(a, b)])


def lighter(c, k=0.3):
    """c moved k of the way towards white, keeping its alpha."""
    return mix(c, "#ffffff" + c[7:9] if len(c) == 9 else "#ffffff", k)


def darker(c, k=0.3):
    """c moved k of the way towards black, keeping its alpha."""
    return mix(c, "#000000" + c[7:9] if len(c) == 9 else "#000000", k)


def with_alpha(c, a):
    """c at opacity a (0..255)."""
    r, g, b, _ = _rgba(c)
    return _hex(r, g, b, a) if a != 255 else _hex(r, g, b) + "ff"


def gradient(stops, start=None, end=None, centre=None, radius=None):
    """A gradient fill: linear from start to end, or radial out from centre to
    radius (a number, or (rx, ry)). stops: 2 to 4 (position 0..1, colour) in order."""
    assert 2 <= len(stops) <= 4, stops
    assert all(a[0] <= b[0] for a, b in zip(stops, stops[1:])), stops
    st = [[rnd(p, 3), c] for p, c in stops]
    if centre is not None:
        r = [rnd(radius[0]), rnd(radius[1])] if isinstance(radius, (tuple, list)) else rnd(radius)
        return {"type": "radial", "centre": [rnd(centre[0]), rnd(centre[1])], "radius": r, "stops": st}
    return {"type": "linear", "from": [rnd(start[0]), rnd(start[1])], "to": [rnd(end[0]), rnd(end[1])], "stops": st}


def filled(s, grad):
    """A copy of a shape with the gradient in place of its fill colour."""
    out = {}
    for k, v in s.items():
        if k == "fill":
            out["gradient"] = grad
        else:
            out[k] = v
    if "gradient" not in out:
        out["gradient"] = grad
    return out


def shadow(dx=0, dy=6, blur=8, color="#00000060"):
    """A soft shadow under a shape: moved by (dx, dy), blurred over blur (0..64)."""
    return {"dx": rnd(dx), "dy": rnd(dy), "blur": rnd(blur), "color": color}


def shadowed(s, sh):
    """A copy of a filled shape that casts the shadow sh."""
    return dict(s, shadow=sh)


def vignette(w=STAGE_W, h=720, color="#000000", strength=0xa0, clear=0.55, x=0, y=0):
    """A scene's edges darkened: clear to `clear` of the way out, then darker
    towards the corners, which take `strength` (0..255). One shape over the scene."""
    k = math.sqrt(2)
    g = gradient([(0, with_alpha(color, 0)), (clear, with_alpha(color, 0)), (1, with_alpha(color, strength))],
                 centre=(x + w / 2, y + h / 2), radius=(w / 2 * k, h / 2 * k))
    return filled(rect(x, y, w, h, "#000"), g)


def light_pool(cx, cy, rx, ry, color="#fff3c0", strength=0x60):
    """A pool of light (a lamp's on a wall, the sun's on a floor): brightest at
    its centre, fading to nothing at its rim."""
    g = gradient([(0, with_alpha(color, strength)), (0.5, with_alpha(color, strength // 2)), (1, with_alpha(color, 0))],
                 centre=(cx, cy), radius=(rx, ry))
    return filled(ell(cx - rx, cy - ry, 2 * rx, 2 * ry, "#000"), g)


class Light:
    """Where a room's light comes from, as the way it travels across the
    picture ((1, 1): from the upper left down to the right), how warm it is,
    and how far things stand out from what is behind them."""

    def __init__(self, dx=1, dy=1, warm="#fff3c0", depth=6):
        n = math.hypot(dx, dy) or 1
        self.dx, self.dy, self.warm, self.depth = dx / n, dy / n, warm, depth

    def shadow(self, depth=None, blur=None, color="#00000060"):
        """The shadow a thing standing `depth` out casts: away from the light."""
        d = self.depth if depth is None else depth
        return shadow(self.dx * d, self.dy * d, d * 1.5 if blur is None else blur, color)

    def across(self, x, y, w, h):
        """The start and end of a gradient across the box, from its lit side to its dark one."""
        cx, cy = x + w / 2, y + h / 2
        reach = (abs(self.dx) * w + abs(self.dy) * h) / 2
        return (cx - self.dx * reach, cy - self.dy * reach), (cx + self.dx * reach, cy + self.dy * reach)

    def lit_side(self, x, y, w, h):
        """The edge of the box facing the light, as the two ends of a line."""
        if abs(self.dx) >= abs(self.dy):
            ex = x if self.dx > 0 else x + w
            return [(ex, y), (ex, y + h)]
        ey = y if self.dy > 0 else y + h
        return [(x, ey), (x + w, ey)]


def _lit(light, x, y, w, h, stops):
    a, b = light.across(x, y, w, h)
    return gradient(stops, start=a, end=b)


def box_of(s):
    """The box (x, y, w, h) a shape covers."""
    if "points" in s:
        xs, ys = [p[0] for p in s["points"]], [p[1] for p in s["points"]]
        return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)
    return s["x"], s["y"], s["w"], s["h"]


def grain_lines(x, y, w, h, col, n, seed=0, points=9, snap=None):
    """n lines of grain along a board (none for n=0: a painted board), each a
    gentle wave through `points` points, placed to `snap` (two decimals unless
    given: a room drawn small may take whole units, which cost fewer bytes)."""
    snap = snap or rnd
    along = w >= h
    out = []
    for i in range(n):
        f = (i + 0.5) / n
        pts = []
        for j in range(points):
            t = j / (points - 1)
            wave = math.sin(t * math.pi * 2 + i * 1.7 + seed) * (h if along else w) * 0.04
            pts.append((snap(x + 4 + (w - 8) * t), snap(y + h * f + wave)) if along else
                       (snap(x + w * f + wave), snap(y + 4 + (h - 8) * t)))
        out.append(line(pts, with_alpha(darker(col, 0.35), 0x50), 1.5))
    return out


def wood(x, y, w, h, col, light, grain=5, r=None, raised=True, seed=0):
    """A board or a panel of wood: lit from the light's side, darker away from
    it, with wavy grain along its length, a bright edge facing the light and,
    raised, a soft shadow behind it."""
    base = rect(x, y, w, h, col, r=r)
    g = _lit(light, x, y, w, h, [(0, lighter(col, 0.18)), (0.6, col), (1, darker(col, 0.25))])
    body = filled(base, g)
    if raised:
        body = shadowed(body, light.shadow())
    art = [body] + grain_lines(x, y, w, h, col, grain, seed)
    art.append(line(light.lit_side(x + 1, y + 1, w - 2, h - 2), with_alpha(lighter(col, 0.6), 0xb0), 2))
    return art


def metal(x, y, w, h, col, light, r=None, raised=True):
    """Brushed metal: a bright band of highlight a third of the way from the
    lit side, dark towards both edges."""
    g = _lit(light, x, y, w, h, [(0, darker(col, 0.2)), (0.32, lighter(col, 0.65)), (0.5, col), (1, darker(col, 0.45))])
    body = filled(rect(x, y, w, h, col, r=r), g)
    if raised:
        body = shadowed(body, light.shadow(depth=light.depth * 0.7))
    return [body, rect(x, y, w, h, "#00000000", with_alpha(darker(col, 0.5), 0x90), 1.5, r=r)]


def glass(x, y, w, h, tint, light, r=None):
    """A pane of glass: the tint thin over what lies behind, a sheen across it
    from the lit side, and a fine bright rim."""
    a, b = light.across(x, y, w, h)
    sheen = gradient([(0, "#ffffff00"), (0.35, "#ffffff70"), (0.5, "#ffffff10"), (1, "#ffffff00")], start=a, end=b)
    return [rect(x, y, w, h, with_alpha(tint, 0x50), r=r), filled(rect(x, y, w, h, "#000", r=r), sheen),
            rect(x, y, w, h, "#00000000", "#ffffff60", 1.5, r=r)]


def cloth(x, y, w, h, col, light, folds=4):
    """Hanging cloth (a curtain, a tablecloth's fall): soft folds down its
    length, each lit on its side facing the light."""
    art = [shadowed(filled(rect(x, y, w, h, col), _lit(light, x, y, w, h, [(0, col), (1, darker(col, 0.2))])),
                    light.shadow(depth=light.depth / 2))]
    fw = w / folds
    first, last = (lighter(col, 0.2), darker(col, 0.3)) if light.dx >= 0 else (darker(col, 0.3), lighter(col, 0.2))
    for i in range(folds):
        fx = x + i * fw
        g = gradient([(0, with_alpha(first, 0x90)), (0.45, with_alpha(col, 0)), (1, with_alpha(last, 0xa0))],
                     start=(fx, y), end=(fx + fw, y))
        art.append(filled(rect(rnd(fx), y, rnd(fw), h, "#000"), g))
    return art


def lit_wall(x, y, w, h, col, light, glow=True):
    """A wall with the light falling across it: brighter on the light's side,
    darker on the far one, and a pool of the light's warmth where it falls."""
    art = [filled(rect(x, y, w, h, col), _lit(light, x, y, w, h, [(0, lighter(col, 0.15)), (0.5, col), (1, darker(col, 0.3))]))]
    if glow:
        px = x + w * (0.25 if light.dx >= 0 else 0.75)
        art.append(light_pool(px, y + h * 0.35, w * 0.35, h * 0.45, light.warm, 0x30))
    return art


def deep_floor(x, y, w, h, col, light, boards=0):
    """A floor that goes back into the room: darker far off at the wall, lighter
    near, with a soft shadow along the foot of the wall and, if given, board
    seams that run towards the back."""
    art = [filled(rect(x, y, w, h, col), gradient([(0, darker(col, 0.35)), (1, lighter(col, 0.08))], start=(x, y), end=(x, y + h)))]
    art.append(filled(rect(x, y, w, min(40, h), "#000"),
                      gradient([(0, "#00000060"), (1, "#00000000")], start=(x, y), end=(x, y + min(40, h)))))
    for i in range(1, boards):
        fx = x + w * i / boards
        vx = x + w / 2 + (fx - x - w / 2) * 0.6  # seams meet towards a point behind the wall
        art.append(line([(rnd(vx), y), (rnd(fx), y + h)], with_alpha(darker(col, 0.4), 0x60), 2))
    return art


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
