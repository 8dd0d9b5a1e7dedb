"""The light a level module's art is drawn in, shared by the level scripts
(level6_art.py, level7_art.py): the room's one Light (artkit.Light) laid on
plain shapes, and the ways of keeping that rich art small for the download.

Lit(light) paints a shape in it: lit() lighter on the side facing the light
and darker away, shiny() with a band of highlight (metal, glaze), cast() with
a soft shadow falling away from it, floor_shadow() a soft patch under
something standing on the floor. Shapes too small for a gradient to show are
left flat and cast nothing: every gradient costs bytes on a phone's network.
"""
from artkit import darker, ell, filled, gradient, lighter, on, rect, shadowed, shifted, with_alpha

SMALL = 1600       # shapes smaller than this, in their own units, stay flat
GRAIN_POINTS = 9   # artkit.wood() draws each line of its grain through nine points


def box(s):
    """The box a shape fills: its own, or around its points."""
    if "points" in s:
        xs, ys = [p[0] for p in s["points"]], [p[1] for p in s["points"]]
        return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)
    return s["x"], s["y"], s["w"], s["h"]


class Lit:
    """Plain shapes painted in one room's light."""

    def __init__(self, light):
        self.light = light

    def lit(self, s, up=0.16, down=0.28):
        """A filled shape lighter on its side facing the light, darker away from it."""
        x, y, w, h = box(s)
        if w * h < SMALL:
            return s
        col = s["fill"]
        a, b = self.light.across(x, y, w, h)
        return filled(s, gradient([(0, lighter(col, up)), (1, darker(col, down))], start=a, end=b))

    def shiny(self, s):
        """A filled shape of polished metal or glaze: a bright band a third of
        the way in from the lit side, dark towards the far edge."""
        x, y, w, h = box(s)
        col = s["fill"]
        a, b = self.light.across(x, y, w, h)
        if w * h < SMALL:   # too small for the band to show: lit from one side only
            return filled(s, gradient([(0, lighter(col, 0.4)), (1, darker(col, 0.3))], start=a, end=b))
        # the band is kept soft and wide: narrow and bright, it reads as a
        # sticker's diagonal streak across a long rail or plate
        return filled(s, gradient([(0, darker(col, 0.1)), (0.35, lighter(col, 0.3)), (0.65, col), (1, darker(col, 0.35))], start=a, end=b))

    def glossy(self, s):
        """A painted handle or knob whose colour is what a player tells it by:
        a touch of light on the lit side, the colour whole across most of it,
        barely darker at the far edge, so that red stays red and black black."""
        col = s["fill"]
        a, b = self.light.across(*box(s))
        return filled(s, gradient([(0, lighter(col, 0.22)), (0.3, col), (1, darker(col, 0.18))], start=a, end=b))

    def fitting(self, s):
        """A small polished brass fitting a player has to spot (a knob, a
        drawer's handle): brighter than its brass where the light catches it
        and never duller, with a dark rim parting it from the wood or glass."""
        col = s["fill"]
        a, b = self.light.across(*box(s))
        g = gradient([(0, lighter(col, 0.5)), (0.45, lighter(col, 0.12)), (1, col)], start=a, end=b)
        return filled(dict(s, stroke=s.get("stroke", darker(col, 0.6)), strokeWidth=s.get("strokeWidth", 2)), g)

    def polished(self, art):
        """Every solidly filled shape of a small metal thing (a key) made shiny."""
        return [self.shiny(a) if len(a.get("fill", "")) == 7 else a for a in art]

    def cast(self, s, depth=None):
        """The shape casting its soft shadow away from the light (a small one
        casts none: it would not show)."""
        x, y, w, h = box(s)
        return s if w * h < SMALL else shadowed(s, self.light.shadow(depth))

    def floor_shadow(self, x, y, w, h, strength=0x80):
        """The soft dark patch on the floor under something standing on it,
        pushed a little away from the light."""
        cx, cy = x + w / 2 + self.light.dx * self.light.depth, y + h / 2
        g = gradient([(0, with_alpha("#000000", strength)), (0.55, with_alpha("#000000", strength // 2)), (1, "#00000000")],
                     centre=(cx, cy), radius=(w / 2, h / 2))
        return filled(ell(cx - w / 2, cy - h / 2, w, h, "#000"), g)


def soft_vignette(w, h, strength=0x90):
    """A scene's edges darkened with no edge of its own: the darkening starts
    faintly near the middle and deepens ever faster towards the corners, so no
    ring shows where it begins (a clear middle with a straight ramp after it
    reads as a stamped circle on a plain wall)."""
    k = 2 ** 0.5
    g = gradient([(0, "#00000000"), (0.4, with_alpha("#000000", strength * 6 // 100)),
                  (0.72, with_alpha("#000000", strength * 36 // 100)), (1, with_alpha("#000000", strength))],
                 centre=(w / 2, h / 2), radius=(w / 2 * k, h / 2 * k))
    return filled(rect(0, 0, w, h, "#000"), g)


def outlined(x, y, w, h, stroke, sw, r=None):
    """Only the outline of a box, drawn over lit wood."""
    return rect(x, y, w, h, "#00000000", stroke, sw, r=r)


def by_frame(*frames_art):
    """A symbol's art from what each of its frames 1, 2, ... draws: what they
    all begin with written once, for every frame, the rest on its own frames
    (frames that draw the same are written once for them all). The file stays
    small however rich the shared part is."""
    n = 0
    while all(len(f) > n for f in frames_art) and all(f[n] == frames_art[0][n] for f in frames_art):
        n += 1
    out = list(frames_art[0][:n])
    groups = []
    for k, f in enumerate(frames_art, 1):
        for rest, ks in groups:
            if rest == f[n:]:
                ks.append(k)
                break
        else:
            groups.append((f[n:], [k]))
    for rest, ks in groups:
        out += on(rest, ks[0] if len(ks) == 1 else ks)
    return out


def _mean_colour(stops):
    """The colour a gradient's stops average to (alpha too)."""
    parts = [[int(c[i:i + 2], 16) for i in range(1, len(c), 2)] + ([255] if len(c) == 7 else []) for _, c in stops]
    r, g, b, a = [round(sum(p[i] for p in parts) / len(parts)) for i in range(4)]
    return "#%02x%02x%02x" % (r, g, b) + ("" if a == 255 else "%02x" % a)


def flat(symbols, names):
    """The named symbols drawn flat: each gradient by the colour it averages
    to, no shadows. For what the game draws afresh in most frames (the band's
    icons, the panels parked beside the stage, a piece that moves), where a
    gradient is laid out again every frame instead of once into the kept
    picture of the scene."""
    for name in names:
        sym = symbols[name]
        art = []
        for a in sym.get("art", []):
            a = {k: v for k, v in a.items() if k != "shadow"}
            if "gradient" in a:
                g = a.pop("gradient")
                a = dict(a, fill=_mean_colour(g["stops"]))
            art.append(a)
        if art:
            sym["art"] = art


def is_grain(a):
    return a["type"] == "line" and len(a["points"]) == GRAIN_POINTS


def coarse(tree):
    """The symbol table with the light's numbers kept as coarse as the eye
    sees them: a gradient's ends and radius to the unit, a shadow's offset and
    blur and the grain's wobble to a tenth. Fewer digits for the download."""
    if isinstance(tree, list):
        return [coarse(v) for v in tree]
    if not isinstance(tree, dict):
        return tree
    out = {k: coarse(v) for k, v in tree.items()}
    g = out.get("gradient")
    if g:
        out["gradient"] = dict(g, **{k: [round(v) for v in g[k]] if isinstance(g[k], list) else round(g[k])
                                     for k in ("from", "to", "centre", "radius") if k in g})
    if "shadow" in out:
        out["shadow"] = {k: (round(v, 1) if isinstance(v, float) else v) for k, v in out["shadow"].items()}
    if out.get("type") == "line" and len(out.get("points", [])) == GRAIN_POINTS:
        out["points"] = [[round(v, 1) for v in p] for p in out["points"]]
    return out
