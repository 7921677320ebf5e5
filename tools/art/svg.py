"""Small helpers for writing Dashwell's flat-vector sprites as plain SVG text.

Every sprite is hand-built from primitives here: numbers are rounded, ids are local to one file, and no
filters, bitmaps or external references are ever written.
"""

import math
import os
import re

INK = "#1d1a2b"          # the bold outline shared by every sprite
OUT = 5                  # outline width of gameplay objects, in pixels (100 px = 1 world unit)
WHITE = "#ffffff"

# Shared gameplay colours.
GOLD = "#f7c531"
GOLD_SH = "#dc9420"
GOLD_HI = "#fff0a6"
BADGE = "#2c47d9"        # letter badge
BADGE_SH = "#1f32a6"
HAZARD = "#f0522b"       # the red-orange accent every hazard carries
HAZARD_SH = "#c23718"
HAZARD_OUT = 7           # hazards carry a heavier outline than anything else on the running line


def mixed(colour, toward, amount):
    """`colour` moved `amount` (0..1) of the way to `toward`; both '#rrggbb'."""
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(toward[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(x + (y - x) * amount)) for x, y in zip(a, b))


_COLOUR = re.compile(r"#[0-9a-fA-F]{6}\b")


def hazed(text, toward, amount):
    """SVG text with every colour moved toward the air colour, as things further away look."""
    return _COLOUR.sub(lambda m: mixed(m.group(0).lower(), toward, amount), text)


def n(v):
    """A number as short SVG text."""
    r = round(v, 1)
    if r == int(r):
        return str(int(r))
    return ("%.1f" % r)


def pts(points):
    return " ".join("%s,%s" % (n(x), n(y)) for x, y in points)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = n(v)
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


class Shape:
    """One SVG primitive that can be written more than once with different paint (fill, shade, outline)."""

    def __init__(self, tag, **geom):
        self.tag = tag
        self.geom = geom

    def el(self, **paint):
        g = dict(self.geom)
        g.update(paint)
        return "<%s %s/>" % (self.tag, attrs(**g))


def rect(x, y, w, h, r=0):
    return Shape("rect", x=float(x), y=float(y), width=float(w), height=float(h), rx=float(r) if r else None)


def circle(cx, cy, r):
    return Shape("circle", cx=float(cx), cy=float(cy), r=float(r))


def ellipse(cx, cy, rx, ry):
    return Shape("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry))


def path(d):
    return Shape("path", d=d)


def poly(points):
    return Shape("polygon", points=pts(points))


def rounded_poly(points, r):
    """A closed path through `points` with every corner rounded by radius `r` (quadratic corners)."""
    m = len(points)
    d = []
    for i in range(m):
        p0 = points[i - 1]
        p1 = points[i]
        p2 = points[(i + 1) % m]
        a = _toward(p1, p0, r)
        b = _toward(p1, p2, r)
        d.append(("M" if i == 0 else "L") + "%s %s" % (n(a[0]), n(a[1])))
        d.append("Q%s %s %s %s" % (n(p1[0]), n(p1[1]), n(b[0]), n(b[1])))
    return path("".join(d) + "Z")


def _toward(p, q, r):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy) or 1
    r = min(r, length / 2)
    return (p[0] + dx / length * r, p[1] + dy / length * r)


class Doc:
    """One SVG file: its natural size in pixels and its body."""

    def __init__(self, w, h):
        self.w = w
        self.h = h
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, prefix="c"):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    def add(self, *items):
        for it in items:
            if it:
                self.body.append(it)
        return self

    def fill(self, shape, color, outline=OUT, ink=INK):
        """The shape filled flat, with the bold outline."""
        if outline:
            self.add(shape.el(fill=color, stroke=ink, stroke_width=float(outline), stroke_linejoin="round"))
        else:
            self.add(shape.el(fill=color))

    def flat(self, shape, color, **extra):
        self.add(shape.el(fill=color, **extra))

    def shaded(self, shape, color, shade, shade_shapes, outline=OUT, ink=INK):
        """Two-tone fill: `shade_shapes` are painted in `shade` inside `shape`, then the outline on top."""
        cid = self.uid()
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, shape.el()))
        self.add(shape.el(fill=color))
        inner = "".join(s.el(fill=shade) for s in shade_shapes)
        self.add('<g clip-path="url(#%s)">%s</g>' % (cid, inner))
        if outline:
            self.add(shape.el(fill="none", stroke=ink, stroke_width=float(outline), stroke_linejoin="round"))

    def line(self, points, color=INK, width=OUT, cap="round", fill="none", **extra):
        d = "M" + " L".join("%s %s" % (n(x), n(y)) for x, y in points)
        self.add(path(d).el(fill=fill, stroke=color, stroke_width=float(width), stroke_linecap=cap,
                            stroke_linejoin="round", **extra))

    def stroke(self, d, color=INK, width=OUT, cap="round", **extra):
        self.add(path(d).el(fill="none", stroke=color, stroke_width=float(width), stroke_linecap=cap,
                            stroke_linejoin="round", **extra))

    def limb(self, points, color, width, outline=OUT, ink=INK):
        """A rounded limb: a dark stroke with a lighter stroke inside it."""
        self.line(points, ink, width + 2 * outline)
        self.line(points, color, width)

    def group(self, content, transform=None, **extra):
        self.add("<g %s>%s</g>" % (attrs(transform=transform, **extra), content))

    def text(self, x, y, s, size, color=WHITE, outline=0, weight="bold", anchor="middle", family="DejaVu Sans"):
        base = dict(x=float(x), y=float(y), font_family=family, font_weight=weight, font_size=float(size),
                    text_anchor=anchor)
        if outline:
            self.add("<text %s>%s</text>" % (attrs(fill=INK, stroke=INK, stroke_width=float(outline),
                                                     stroke_linejoin="round", **base), s))
        self.add("<text %s>%s</text>" % (attrs(fill=color, **base), s))

    def haze(self, toward, amount):
        """Sets everything drawn so far back into the distance: its colours moved toward `toward`."""
        self.body = [hazed(b, toward, amount) for b in self.body]
        self.defs[:] = [hazed(b, toward, amount) for b in self.defs]
        return self

    def svg(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
            self.w, self.h, self.w, self.h)
        parts = [head]
        if self.defs:
            parts.append("<defs>" + "".join(self.defs) + "</defs>")
        parts.extend(self.body)
        parts.append("</svg>")
        return "\n".join(parts) + "\n"


class Sub(Doc):
    """A drawing that is written into another document as a group (shares its id counter and defs)."""

    def __init__(self, parent):
        super().__init__(parent.w, parent.h)
        self.parent = parent
        self.defs = parent.defs

    def uid(self, prefix="c"):
        return self.parent.uid(prefix)

    def into(self, transform=None):
        self.parent.group("".join(self.body), transform=transform)


class Manifest:
    """Collects every written sprite with its pivot, and the frame sequences."""

    def __init__(self, root):
        self.root = root
        self.sprites = []
        self.sequences = []
        # Each level's three parallax documents (far, middle, near) by level name, for pictures made of them.
        self.layers = {}

    def write(self, rel, doc, pivot=(0.5, 0.5), use=None):
        full = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(doc.svg())
        entry = {"file": rel, "size": [doc.w, doc.h], "pivot": [round(pivot[0], 3), round(pivot[1], 3)]}
        if use:
            entry["use"] = use
        self.sprites.append(entry)
        return rel

    def sequence(self, name, files, fps, loop=True, use=None):
        entry = {"name": name, "frames": list(files), "fps": fps, "loop": loop}
        if use:
            entry["use"] = use
        self.sequences.append(entry)


def rot(p, a, c=(0, 0)):
    """Point p turned by a degrees (clockwise on screen) about c."""
    r = math.radians(a)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(r) - y * math.sin(r), c[1] + x * math.sin(r) + y * math.cos(r))


def star_points(cx, cy, ro, ri, k=5, a0=-90):
    out = []
    for i in range(2 * k):
        r = ro if i % 2 == 0 else ri
        a = math.radians(a0 + i * 180 / k)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def heart_path(cx, cy, s):
    """A heart about 2s wide and 1.8s tall centred on (cx, cy)."""
    def p(x, y):
        return "%s %s" % (n(cx + (x - 50) * s / 50), n(cy + (y - 50) * s / 50))
    return ("M" + p(50, 92) + " C" + p(12, 66) + " " + p(-2, 42) + " " + p(12, 22) + " C" + p(26, 4) + " "
            + p(46, 10) + " " + p(50, 28) + " C" + p(54, 10) + " " + p(74, 4) + " " + p(88, 22) + " C"
            + p(102, 42) + " " + p(88, 66) + " " + p(50, 92) + "Z")
