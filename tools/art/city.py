"""The City: streets, the town hall and its parks. Its palette and shapes; the pictures are named and placed by
the shared writers of level_art.py.

Palette (six colours, each with its shade for the two-tone look):
sky blue, sandstone, slate blue, park green, asphalt and cream. Hazards add the shared red-orange accent,
collectibles their own small colours and a white sparkle.
"""

import math
import random

import runner
from level_art import (H, W, cloud, map_button as framed_map_button, splash_lines, stars_ring, wrap, write_collectibles,
                       write_end_screens, write_map_art, write_parallax, write_pictures, write_tiles)
from svg import (HAZARD, HAZARD_OUT, HAZARD_SH, INK, OUT, WHITE, Doc, Sub, circle, ellipse, n, path, poly, rect,
                 rounded_poly, star_points)

NAME = "City"
SKY = "#9bd9f2"
SKY_SH = "#6fc0e6"
STONE = "#edd3a1"
STONE_SH = "#d3b178"
SLATE = "#50699a"
SLATE_SH = "#3c5280"
PARK = "#76c15a"
PARK_SH = "#56a042"
ASPHALT = "#5d6172"
ASPHALT_SH = "#484b5a"
CREAM = "#f8f1e1"
CREAM_SH = "#e3d6bb"

PALETTE = {"sky": SKY, "sandstone": STONE, "slate": SLATE, "park": PARK, "asphalt": ASPHALT, "cream": CREAM}

WATER = "#c4ecfb"
BANANA = "#ffd43b"
BANANA_SH = "#d99a1c"
BROWN = "#8a5a3c"
BIN_SH = "#2b3b63"

# Decoration is set back from the running line: its colours move toward the air and its outline is lighter,
# so that nothing but a hazard stands out on the street with a hazard's value and outline weight.
AIR = "#cfe6f3"
PROP_HAZE = 0.4
PROP_OUT = 3.5
NEAR_HAZE = 0.3
NEAR_OUT = 4


def build(m):
    tiles(m)
    props(m)
    hazards(m)
    end_screens(m)
    collectibles(m)
    parallax(m)
    map_art(m)


def doc_at(d, fn, transform, *args):
    s = Sub(d)
    fn(s, *args)
    s.into(transform)


# ---------------------------------------------------------------- tiles

def _bricks(d, y0, rows, row0, x0=0, x1=100, col=ASPHALT, sh=ASPHALT_SH):
    d.flat(rect(x0, y0, x1 - x0, rows * 25), col)
    for r in range(rows):
        y = y0 + r * 25
        d.flat(rect(x0, y + 17, x1 - x0, 8), sh)
        off = 25 if (row0 + r) % 2 else 0
        for x in range(-50 + off, 150, 50):
            if x0 <= x <= x1:
                d.line([(x, y + 1), (x, y + 24)], ASPHALT_SH, 4, cap="butt")
        d.line([(x0, y + 25), (x1, y + 25)], ASPHALT_SH, 3, cap="butt")


def ground_top(edge=None):
    d = Doc(100, 100)
    _bricks(d, 25, 3, 1)
    d.flat(rect(0, 0, 100, 25), STONE)
    d.flat(rect(0, 13, 100, 12), STONE_SH)
    for x in (25, 75):
        d.line([(x, 3), (x, 13)], STONE_SH, 3, cap="butt")
    d.flat(rect(0, 25, 100, 6), CREAM_SH)
    d.line([(0, 2.5), (100, 2.5)], INK, OUT, cap="butt")
    d.line([(0, 25), (100, 25)], INK, 3, cap="butt")
    _edge(d, edge, 0)
    return d


def ground_fill(edge=None):
    d = Doc(100, 100)
    _bricks(d, 0, 4, 0)
    _edge(d, edge, None)
    return d


def _edge(d, edge, top):
    if not edge:
        return
    x = 2.5 if edge == "left" else 97.5
    y0 = top if top is not None else 0
    d.line([(x, y0), (x, 100)], INK, OUT, cap="butt")
    if top is not None:
        d.add(path("M%s 0 V%s" % (n(x), 100)).el(fill="none", stroke=INK, stroke_width=OUT))


def platform(kind):
    d = Doc(100, 60)
    x0 = 6 if kind == "left" else 0
    x1 = 94 if kind == "right" else 100
    body = rect(x0, 14, x1 - x0, 30)
    d.shaded(body, STONE, STONE_SH, [rect(-10, 32, 120, 20)], 0)
    for bx in (25, 75):
        d.fill(path("M%d 44 H%d V50 Q%d 58 %d 58 Q%d 58 %d 50 Z" % (bx - 11, bx + 11, bx + 11, bx, bx - 11,
                                                                   bx - 11)), STONE_SH, 4)
    slab = rect(x0 - (4 if kind == "left" else 0), 2, x1 - x0 + (4 if kind == "left" else 0) +
                (4 if kind == "right" else 0), 14)
    d.fill(slab, CREAM, 0)
    d.line([(0, 2.5), (100, 2.5)], INK, OUT, cap="butt")
    d.line([(0, 16), (100, 16)], INK, 3.5, cap="butt")
    d.line([(0, 44), (100, 44)], INK, 4, cap="butt")
    d.line([(50, 18), (50, 42)], STONE_SH, 3, cap="butt")
    if kind == "left":
        d.add(rect(2.5, 2.5, 120, 41.5, 6).el(fill="none", stroke=INK, stroke_width=OUT))
        d.flat(rect(0, 0, 2.5, 60), "none")
    if kind == "right":
        d.add(rect(-22.5, 2.5, 120, 41.5, 6).el(fill="none", stroke=INK, stroke_width=OUT))
    return d


def tiles(m):
    write_tiles(m, "City", ground_top, ground_fill, platform, "stone ledge platform; walking surface at the top edge")


# ---------------------------------------------------------------- street furniture (props and layers)

def lamp(d, x, g, s=1.0, ink=INK, ow=OUT):
    d.fill(rect(x - 9 * s, g - 24 * s, 18 * s, 24 * s, 3 * s), SLATE_SH, ow, ink)
    d.fill(rect(x - 4.5 * s, g - 210 * s, 9 * s, 190 * s), SLATE, ow, ink)
    d.stroke("M%s %s q0 -22 24 -22" % (n(x), n(g - 206 * s)), ink, 9 * s + 2 * ow)
    d.stroke("M%s %s q0 -22 24 -22" % (n(x), n(g - 206 * s)), SLATE, 9 * s)
    d.fill(path("M%s %s h%s l%s %s h%s Z" % (n(x + 10 * s), n(g - 220 * s), n(30 * s), n(6 * s), n(22 * s),
                                            n(-42 * s))), SLATE_SH, ow, ink)
    d.fill(ellipse(x + 25 * s, g - 196 * s, 12 * s, 6 * s), CREAM, ow, ink)


def tree(d, x, g, s=1.0, ink=INK, ow=OUT, col=PARK, sh=PARK_SH):
    d.fill(path("M%s %s L%s %s L%s %s L%s %s Z" % (n(x - 9 * s), n(g), n(x - 6 * s), n(g - 110 * s),
                                                  n(x + 6 * s), n(g - 110 * s), n(x + 9 * s), n(g))), BROWN, ow, ink)
    blobs = [(0, -150, 58), (-42, -118, 42), (42, -118, 42), (-20, -190, 40), (24, -186, 38)]
    outline = "".join(circle(x + bx * s, g + by * s, r * s).el() for bx, by, r in blobs)
    d.add('<g fill="%s" stroke="%s" stroke-width="%s">%s</g>' % (ink, ink, n(ow * 2), outline))
    for bx, by, r in blobs:
        d.flat(circle(x + bx * s, g + by * s, r * s), col)
    for bx, by, r in blobs:
        d.flat(circle(x + (bx + r * 0.35) * s, g + (by + r * 0.35) * s, r * 0.65 * s), sh)
    for bx, by, r in blobs[:3]:
        d.flat(circle(x + (bx - r * 0.3) * s, g + (by - r * 0.3) * s, r * 0.35 * s), col)


def bench(d, x, g, s=1.0, ink=INK, ow=OUT):
    for lx in (-58, 46):
        d.fill(rect(x + lx * s, g - 44 * s, 12 * s, 44 * s, 3 * s), SLATE_SH, ow, ink)
    d.fill(rect(x - 72 * s, g - 50 * s, 144 * s, 14 * s, 4 * s), STONE, ow, ink)
    for k in range(2):
        d.fill(rect(x - 70 * s, g - (96 - k * 22) * s, 140 * s, 14 * s, 4 * s), STONE_SH if k else STONE, ow, ink)
    for lx in (-50, 50):
        d.line([(x + lx * s, g - 50 * s), (x + lx * s, g - 100 * s)], ink, 6 * s)


def hedge(d, x, g, w, s=1.0, ink=INK, ow=OUT):
    bumps = int(w / (40 * s))
    dd = "M%s %s" % (n(x), n(g))
    for i in range(bumps):
        x0 = x + i * w / bumps
        dd += " L%s %s A%s %s 0 0 1 %s %s" % (n(x0), n(g - 40 * s), n(w / bumps / 2), n(22 * s), n(x0 + w / bumps),
                                              n(g - 40 * s))
    dd += " L%s %s Z" % (n(x + w), n(g))
    d.shaded(path(dd), PARK, PARK_SH, [rect(x - 5, g - 22 * s, w + 10, 30 * s)], ow, ink)


def flower_tub(d, x, g, s=1.0, ink=INK, ow=OUT):
    for i, (fx, fy) in enumerate(((-20, -62), (0, -74), (20, -62), (-8, -54), (12, -52))):
        d.fill(circle(x + fx * s, g + fy * s, 11 * s), [CREAM, SKY, CREAM, SKY_SH, CREAM][i], ow * 0.7, ink)
        d.flat(circle(x + fx * s, g + fy * s, 4 * s), STONE_SH)
    d.fill(path("M%s %s h%s l%s %s h%s Z" % (n(x - 34 * s), n(g - 46 * s), n(68 * s), n(-8 * s), n(46 * s),
                                            n(-52 * s))), STONE_SH, ow, ink)
    d.fill(rect(x - 38 * s, g - 50 * s, 76 * s, 12 * s, 4 * s), STONE, ow, ink)


def bike_rack(d, x, g, s=1.0, ink=INK, ow=OUT):
    for k in range(3):
        cx = x + (k - 1) * 36 * s
        d.stroke("M%s %s V%s A14 14 0 0 1 %s %s V%s" % (n(cx - 14 * s), n(g), n(g - 40 * s), n(cx + 14 * s),
                                                        n(g - 40 * s), n(g)), ink, 8 * s + 2 * ow, cap="butt")
        d.stroke("M%s %s V%s A14 14 0 0 1 %s %s V%s" % (n(cx - 14 * s), n(g), n(g - 40 * s), n(cx + 14 * s),
                                                        n(g - 40 * s), n(g)), SLATE, 8 * s, cap="butt")


def sign_post(d, x, g, s=1.0, ink=INK, ow=OUT):
    d.fill(rect(x - 4 * s, g - 150 * s, 8 * s, 150 * s), SLATE, ow, ink)
    d.fill(rounded_poly([(x - 8 * s, g - 150 * s), (x + 60 * s, g - 150 * s), (x + 74 * s, g - 136 * s),
                         (x + 60 * s, g - 122 * s), (x - 8 * s, g - 122 * s)], 4 * s), PARK_SH, ow, ink)
    d.fill(rounded_poly([(x + 8 * s, g - 116 * s), (x - 60 * s, g - 116 * s), (x - 74 * s, g - 102 * s),
                         (x - 60 * s, g - 88 * s), (x + 8 * s, g - 88 * s)], 4 * s), SLATE_SH, ow, ink)
    d.line([(x + 4 * s, g - 136 * s), (x + 48 * s, g - 136 * s)], CREAM, 4 * s)
    d.line([(x - 4 * s, g - 102 * s), (x - 48 * s, g - 102 * s)], CREAM, 4 * s)


# ---------------------------------------------------------------- buildings

def window(d, x, y, w, h, ink, ow, frame=CREAM, glass=SKY, arch=False):
    if arch:
        sh = path("M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (n(x), n(y + h), n(y + w / 2), n(w / 2), n(w / 2),
                                                          n(x + w), n(y + w / 2), n(y + h)))
    else:
        sh = rect(x, y, w, h, 2)
    d.fill(sh, glass, ow, ink)
    d.flat(path("M%s %s h%s l%s %s h%s Z" % (n(x + w * 0.15), n(y + h), n(w * 0.3), n(w * 0.55), n(-h * 0.75),
                                            n(-w * 0.3))), WHITE, fill_opacity="0.45")
    d.line([(x + w / 2, y + (w / 2 if arch else 0)), (x + w / 2, y + h)], frame, max(2, w * 0.1), cap="butt")
    d.fill(rect(x - 4, y + h - 2, w + 8, 8, 2), frame, ow * 0.8, ink)


def building(d, x, g, w, h, col, sh, roof="flat", ink=INK, ow=OUT, rng=None, door=True):
    rng = rng or random.Random(1)
    body = rect(x, g - h, w, h)
    d.shaded(body, col, sh, [rect(x + w - w * 0.18, g - h - 5, w * 0.2 + 5, h + 10)], ow, ink)
    if roof == "gable":
        d.shaded(poly([(x - 10, g - h), (x + w / 2, g - h - w * 0.38), (x + w + 10, g - h)]), SLATE, SLATE_SH,
                 [rect(x + w / 2, g - h - w, w, w)], ow, ink)
    elif roof == "mansard":
        d.shaded(rounded_poly([(x - 8, g - h), (x + 14, g - h - 60), (x + w - 14, g - h - 60), (x + w + 8, g - h)],
                              4), SLATE, SLATE_SH, [rect(x - 10, g - h - 20, w + 20, 30)], ow, ink)
        for k in range(max(1, int(w / 90))):
            wx = x + (k + 0.5) * w / max(1, int(w / 90)) - 14
            window(d, wx, g - h - 48, 28, 34, ink, ow * 0.8, arch=True)
    else:
        d.fill(rect(x - 8, g - h - 16, w + 16, 18, 3), CREAM_SH if col != CREAM_SH else STONE_SH, ow, ink)
    cols = max(1, int((w - 30) / 62))
    rows = max(1, int((h - 110) / 95))
    for r in range(rows):
        for c in range(cols):
            wx = x + 22 + c * (w - 44) / cols + ((w - 44) / cols - 34) / 2
            wy = g - h + 34 + r * 95
            window(d, wx, wy, 34, 52, ink, ow * 0.8, arch=(r == 0 and roof != "flat"))
    if door:
        dx = x + w / 2 - 22 + rng.choice((-1, 0, 1)) * (w / 4 - 10)
        d.fill(path("M%s %s V%s A22 22 0 0 1 %s %s V%s Z" % (n(dx), n(g), n(g - 64), n(dx + 44), n(g - 64), n(g))),
               SLATE_SH, ow, ink)
        d.line([(dx + 22, g - 80), (dx + 22, g)], SLATE, 3, cap="butt")
        d.fill(rect(dx - 8, g - 92, 60, 10, 3), rng.choice((PARK, SKY_SH, STONE_SH)), ow * 0.8, ink)


def town_hall(d, cx, g, s=1.0, ink=INK, ow=OUT, flag=True):
    def S(v):
        return v * s
    # clock tower behind the roof
    tw = S(110)
    d.shaded(rect(cx - tw / 2, g - S(520), tw, S(260)), STONE, STONE_SH, [rect(cx + tw * 0.25, g - S(530), tw,
                                                                                 S(280))], ow, ink)
    d.shaded(poly([(cx - tw / 2 - S(12), g - S(520)), (cx, g - S(640)), (cx + tw / 2 + S(12), g - S(520))]),
             SLATE, SLATE_SH, [rect(cx, g - S(650), tw, S(140))], ow, ink)
    d.fill(circle(cx, g - S(455), S(36)), CREAM, ow, ink)
    d.line([(cx, g - S(455)), (cx, g - S(480))], ink, S(5))
    d.line([(cx, g - S(455)), (cx + S(18), g - S(448))], ink, S(5))
    for k in range(12):
        a = math.radians(k * 30)
        d.flat(circle(cx + math.cos(a) * S(28), g - S(455) + math.sin(a) * S(28), S(2.5)), ink)
    window(d, cx - S(16), g - S(400), S(32), S(60), ink, ow * 0.8, arch=True)
    if flag:
        d.line([(cx, g - S(640)), (cx, g - S(700))], ink, S(5))
        d.fill(path("M%s %s q%s %s %s 0 q%s %s %s 0 v%s q%s %s %s 0 q%s %s %s 0 Z" % (
            n(cx + S(2)), n(g - S(700)), n(S(14)), n(S(-8)), n(S(28)), n(S(14)), n(S(8)), n(S(28)), n(S(26)),
            n(S(-14)), n(S(-8)), n(S(-28)), n(S(-14)), n(S(8)), n(S(-28)))), PARK, ow * 0.8, ink)
    # main hall
    hw = S(460)
    d.shaded(rect(cx - hw / 2, g - S(260), hw, S(260)), STONE, STONE_SH, [rect(cx - hw / 2 - 5, g - S(40), hw + 10,
                                                                                S(50))], ow, ink)
    d.shaded(poly([(cx - hw / 2 - S(20), g - S(258)), (cx, g - S(340)), (cx + hw / 2 + S(20), g - S(258))]),
             CREAM, CREAM_SH, [rect(cx, g - S(350), hw, S(100))], ow, ink)
    d.fill(circle(cx, g - S(292), S(20)), SKY, ow * 0.8, ink)
    d.fill(rect(cx - hw / 2 - S(20), g - S(262), hw + S(40), S(18), S(3)), CREAM, ow, ink)
    for k in range(6):
        px = cx - hw / 2 + S(40) + k * (hw - S(80)) / 5
        d.shaded(rect(px - S(12), g - S(240), S(24), S(200)), CREAM, CREAM_SH, [rect(px + S(4), g - S(250), S(20),
                                                                                     S(220))], ow * 0.8, ink)
        d.fill(rect(px - S(17), g - S(246), S(34), S(10), S(2)), CREAM, ow * 0.8, ink)
    for k in range(5):
        wx = cx - hw / 2 + S(40) + (k + 0.5) * (hw - S(80)) / 5 - S(15)
        if k == 2:
            d.fill(path("M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (n(wx - S(6)), n(g - S(40)), n(g - S(120)), n(S(21)),
                                                                n(S(21)), n(wx + S(36)), n(g - S(120)),
                                                                n(g - S(40)))), SLATE_SH, ow, ink)
        else:
            window(d, wx, g - S(200), S(30), S(50), ink, ow * 0.8, arch=True)
            window(d, wx, g - S(120), S(30), S(46), ink, ow * 0.8)
    for k in range(3):
        d.fill(rect(cx - hw / 2 - S(10) + k * S(16), g - S(40) + k * S(13), hw + S(20) - k * S(32), S(14)),
               CREAM if k % 2 == 0 else CREAM_SH, ow * 0.8, ink)


# ---------------------------------------------------------------- start and end props

def bus_stop(d):
    g = 290
    d.fill(rect(40, g - 8, 300, 10, 3), ASPHALT_SH, 4)
    for x in (60, 300):
        d.fill(rect(x - 7, g - 210, 14, 210, 3), SLATE, OUT)
    d.add(rect(66, g - 196, 228, 150, 6).el(fill=SKY, fill_opacity="0.4", stroke=INK, stroke_width=4))
    d.flat(path("M90 %d l40 -100 h24 l-40 100 Z" % (g - 56)), WHITE, fill_opacity="0.45")
    d.shaded(rounded_poly([(30, g - 210), (330, g - 210), (344, g - 236), (16, g - 236)], 6), PARK, PARK_SH,
             [rect(0, g - 222, 360, 20)], OUT)
    bench(d, 180, g - 6, 0.8)
    d.fill(rect(346, g - 250, 10, 250, 3), SLATE, OUT)
    d.fill(circle(351, g - 262, 28), CREAM, OUT)
    d.fill(circle(351, g - 262, 19), SKY_SH, 4)
    d.fill(rect(339, g - 272, 24, 14, 4), CREAM, 3)
    d.flat(circle(344, g - 258, 3), INK)
    d.flat(circle(358, g - 258, 3), INK)
    d.fill(rect(330, g - 200, 42, 60, 4), CREAM, 4)
    for k in range(4):
        d.line([(337, g - 188 + k * 12), (365, g - 188 + k * 12)], SLATE, 3)


def park_gate(d):
    g = 340
    for x in (40, 380):
        d.shaded(rect(x - 26, g - 250, 52, 250), STONE, STONE_SH, [rect(x + 8, g - 260, 30, 270)], OUT)
        d.fill(rect(x - 32, g - 262, 64, 18, 4), CREAM, OUT)
        d.fill(circle(x, g - 282, 18), STONE_SH, OUT)
    for i in range(11):
        x = 80 + i * 26
        top = g - 200 - math.sin(i / 10 * math.pi) * 60
        d.line([(x, g - 10), (x, top)], INK, 9)
        d.fill(poly([(x - 7, top + 2), (x, top - 14), (x + 7, top + 2)]), SLATE, 3)
    d.stroke("M66 %d Q210 %d 354 %d" % (g - 200, g - 280, g - 200), INK, 9)
    d.line([(66, g - 60), (354, g - 60)], INK, 9)
    d.line([(66, g - 150), (354, g - 150)], INK, 7)
    d.fill(circle(210, g - 200, 26), CREAM, OUT)
    d.fill(rounded_poly(star_points(210, g - 199, 16, 7), 2), PARK, 3)
    hedge(d, 0, g, 60, 0.9)
    hedge(d, 360, g, 70, 0.9)


def props(m):
    d = Doc(380, 300)
    bus_stop(d)
    m.write("City/City_Start_BusStop.svg", d, (0.5, 10 / 300), "start segment: the bus stop the run begins at")
    d = Doc(420, 350)
    park_gate(d)
    m.write("City/City_End_ParkGate.svg", d, (0.5, 10 / 350), "end segment: the park gate before the goal")
    for name, fn, w, h, use in (("Lamp", lamp, 90, 240, "street lamp"), ("Tree", tree, 200, 260, "park tree"),
                                ("Bench", bench, 170, 110, "park bench"), ("FlowerTub", flower_tub, 100, 100,
                                                                            "flower tub"),
                                ("SignPost", sign_post, 170, 170, "street sign")):
        d = Doc(w, h)
        fn(d, w / 2 - (12 if name == "Lamp" else 0), h - 6, ow=PROP_OUT)
        d.haze(AIR, PROP_HAZE)
        m.write("City/City_Prop_%s.svg" % name, d, (0.5, 6 / h), use + " (decoration set back from the running "
                "line, no collider)")


# ---------------------------------------------------------------- hazards

def rope_barrier(d, cx, g, s=1.0, fallen=False):
    def S(v):
        return v * s
    for px in (-62, 62):
        x = cx + S(px)
        d.fill(ellipse(x, g - S(6), S(22), S(8)), SLATE_SH, HAZARD_OUT)
        d.shaded(rect(x - S(8), g - S(92), S(16), S(86)), CREAM, CREAM_SH, [rect(x + S(2), g - S(100), S(10),
                                                                               S(100))], HAZARD_OUT)
        d.fill(circle(x, g - S(98), S(12)), SLATE, HAZARD_OUT)
    rope = "M%s %s Q%s %s %s %s" % (n(cx - S(58)), n(g - S(84)), n(cx), n(g - S(30)), n(cx + S(58)), n(g - S(84)))
    d.stroke(rope, INK, S(13) + 2 * HAZARD_OUT)
    d.stroke(rope, HAZARD, S(13))
    d.stroke(rope, HAZARD_SH, S(4), stroke_dasharray="%s %s" % (n(S(6)), n(S(9))))
    # the town-hall plaque hanging from the rope
    d.line([(cx - S(10), g - S(58)), (cx, g - S(46))], INK, 3)
    d.line([(cx + S(10), g - S(58)), (cx, g - S(46))], INK, 3)
    d.fill(path("M%s %s h%s v%s q0 %s %s %s q%s 0 %s %s Z" % (n(cx - S(18)), n(g - S(46)), n(S(36)), n(S(18)),
                                                            n(S(16)), n(-S(18)), n(S(20)), n(-S(18)), n(-S(18)),
                                                            n(-S(20)))), CREAM, 4)
    d.fill(poly([(cx - S(10), g - S(24)), (cx - S(10), g - S(34)), (cx, g - S(41)), (cx + S(10), g - S(34)),
                 (cx + S(10), g - S(24))]), SLATE, 2.5)


def trash_bin(d, cx, g, s=1.0, lid=True, tipped=False):
    def S(v):
        return v * s
    body = path("M%s %s L%s %s H%s L%s %s Z" % (n(cx - S(40)), n(g - S(98)), n(cx - S(32)), n(g), n(cx + S(32)),
                                              n(cx + S(40)), n(g - S(98))))
    # a dark body, so the bin stands out against the light facades behind it, with a broad hazard band
    d.shaded(body, SLATE_SH, BIN_SH, [rect(cx + S(12), g - S(110), S(40), S(120))], HAZARD_OUT)
    for k in (-18, 0, 18):
        d.line([(cx + S(k), g - S(86)), (cx + S(k) * 0.85, g - S(10))], BIN_SH, S(5))
    d.fill(rect(cx - S(39), g - S(70), S(78), S(22)), HAZARD, 4)
    if lid:
        d.fill(path("M%s %s Q%s %s %s %s Z" % (n(cx - S(46)), n(g - S(100)), n(cx), n(g - S(132)), n(cx + S(46)),
                                              n(g - S(100)))), HAZARD, HAZARD_OUT)
        d.fill(rect(cx - S(48), g - S(104), S(96), S(12), S(4)), HAZARD_SH, HAZARD_OUT)
        d.stroke("M%s %s q%s %s %s 0" % (n(cx - S(12)), n(g - S(122)), n(S(12)), n(-S(16)), n(S(24))), INK, S(6))
        # a paper and a fish bone poke out from under the lid
        d.fill(poly([(cx + S(20), g - S(104)), (cx + S(36), g - S(124)), (cx + S(48), g - S(112)),
                     (cx + S(36), g - S(102))]), CREAM, 3)
    else:
        d.fill(ellipse(cx, g - S(99), S(41), S(9)), ASPHALT_SH, 4)


def hydrant(d, cx, g, s=1.0, cap=True):
    def S(v):
        return v * s
    d.fill(rect(cx - S(32), g - S(14), S(64), S(14), S(3)), HAZARD_SH, HAZARD_OUT)
    d.shaded(rect(cx - S(24), g - S(78), S(48), S(66), S(6)), HAZARD, HAZARD_SH, [rect(cx + S(8), g - S(90),
                                                                                     S(30), S(90))], HAZARD_OUT)
    for side in (-1, 1):
        d.fill(rect(cx + side * S(24) - (S(16) if side < 0 else 0), g - S(60), S(16), S(20), S(3)), HAZARD_SH, HAZARD_OUT)
        d.fill(circle(cx + side * S(42), g - S(50), S(8)), CREAM, 4)
    d.fill(rect(cx - S(28), g - S(84), S(56), S(12), S(3)), CREAM, HAZARD_OUT)
    if cap:
        d.shaded(path("M%s %s Q%s %s %s %s Z" % (n(cx - S(22)), n(g - S(84)), n(cx), n(g - S(122)), n(cx + S(22)),
                                                n(g - S(84)))), HAZARD, HAZARD_SH, [rect(cx + S(6), g - S(130),
                                                                                         S(30), S(50))], HAZARD_OUT)
        d.fill(rect(cx - S(6), g - S(122), S(12), S(10), S(2)), CREAM, 4)
    d.fill(circle(cx, g - S(44), S(9)), CREAM, 4)
    d.flat(circle(cx, g - S(44), S(3)), INK)


def banana(d, cx, g, s=1.0, rot_deg=0):
    sub = Sub(d)
    inner = "#fff4c4"
    if rot_deg == 0:
        # a dark shadow under the peel: on the light pavement its yellow alone has the pavement's value
        sub.flat(ellipse(0, -2, 54, 9), INK, fill_opacity="0.55")
    # three flaps draping from the stem, the skin outside and its pale inside
    flaps = [
        ("M-4 -26 C-18 -24 -34 -14 -44 -3 C-34 -1 -20 -4 -6 -12 Z", "M-6 -20 C-18 -16 -28 -10 -36 -4 C-26 -5 -16 -8 -6 -13 Z"),
        ("M4 -26 C18 -24 34 -14 44 -3 C34 -1 20 -4 6 -12 Z", "M6 -20 C18 -16 28 -10 36 -4 C26 -5 16 -8 6 -13 Z"),
        ("M-8 -22 C-12 -12 -6 -2 14 -1 C10 -8 8 -16 8 -24 Z", None),
    ]
    for outer, lining in flaps:
        sub.shaded(path(outer), BANANA, BANANA_SH, [rect(-50, -12, 100, 14)], HAZARD_OUT)
        if lining:
            sub.flat(path(lining), inner)
    body = path("M-10 -24 C-12 -38 -6 -46 0 -48 C6 -46 12 -38 10 -24 C6 -18 -6 -18 -10 -24 Z")
    sub.shaded(body, BANANA, BANANA_SH, [rect(2, -50, 14, 40)], HAZARD_OUT)
    sub.fill(rect(-4, -58, 8, 12, 3), BROWN, 4)
    for x, y in ((-30, -8), (28, -9), (4, -36), (-2, -8)):
        sub.flat(circle(x, y, 2.5), BROWN)
    sub.fill(circle(-5, -34, 8.5), HAZARD, 3.5)
    sub.flat(circle(-5, -34, 3), CREAM)
    sub.into("translate(%s %s) rotate(%s) scale(%s)" % (n(cx), n(g), n(rot_deg), n(s)))


def hazards(m):
    kinds = [
        ("City_Hall", 180, 120, lambda d: rope_barrier(d, 90, 114), "the town-hall ceremony rope: jump over it"),
        ("City_Trash", 110, 150, lambda d: trash_bin(d, 55, 144), "street bin"),
        ("City_Hydran", 110, 140, lambda d: hydrant(d, 55, 134), "fire hydrant"),
        ("City_Banana", 110, 72, lambda d: banana(d, 55, 66), "banana peel, flat on the pavement"),
    ]
    write_pictures(m, "City", kinds)


# ---------------------------------------------------------------- end screens

EW, EH = 640, 480


def scene(d, g=400, hall=False, seed=3):
    d.flat(rect(0, 0, EW, EH), SKY)
    d.flat(rect(0, g - 180, EW, 180), SKY_SH, fill_opacity="0.35")
    rng = random.Random(seed)
    for _ in range(3):
        x, y = rng.uniform(40, 600), rng.uniform(40, 140)
        cloud(d, x, y, rng.uniform(0.7, 1.1), None, 0)
    if hall:
        town_hall(d, 320, g, 0.55, INK, 3.5)
    else:
        building(d, -20, g, 200, 300, STONE, STONE_SH, "gable", INK, 3.5, random.Random(seed))
        building(d, 470, g, 200, 260, CREAM, CREAM_SH, "mansard", INK, 3.5, random.Random(seed + 1))
        tree(d, 320, g, 0.9, INK, 3.5)
    d.flat(rect(0, g, EW, EH - g), STONE)
    d.flat(rect(0, g + 24, EW, EH - g), STONE_SH)
    for x in range(20, EW, 100):
        d.line([(x, g + 4), (x - 14, g + 22)], STONE_SH, 3)
    d.line([(0, g), (EW, g)], INK, OUT, cap="butt")
    d.flat(rect(0, g + 44, EW, EH - g), ASPHALT)
    d.line([(0, g + 44), (EW, g + 44)], INK, 4, cap="butt")


def end_screens(m):
    P = runner.Pose
    S = 1.25
    frames = {}

    def hall0(d):
        scene(d, hall=True)
        rope_barrier(d, 300, 410, 1.4)
        runner.draw(d, P(legs=((-50, 30), (60, 40)), arms=((130, 20), (160, -10)), lean=55, head=10, face="shock",
                         ground=False, hip=(0, -84), scarf_up=-10), "translate(330 350) rotate(20) scale(%s)" % S)
        splash_lines(d, 450, 300)

    def hall1(d):
        scene(d, hall=True)
        d.fill(ellipse(350, 412, 170, 10), INK, 0)
        runner.draw(d, P(legs=((10, 20), (-10, 40)), arms=((100, 10), (80, 40)), lean=0, face="dizzy",
                         ground=False, hip=(0, -84)), "translate(480 352) rotate(-90) scale(%s)" % S)
        rope_barrier(d, 380, 440, 1.4)
        stars_ring(d, 240, 300, 50, 3, 0.5)

    def trash0(d):
        scene(d)
        trash_bin(d, 450, 410, 1.7)
        runner.draw(d, P(legs=((-30, 20), (-60, 50)), arms=((160, -10), (150, 0)), lean=0, face="shock",
                         ground=False, hip=(0, -84), scarf_up=30), "translate(250 250) rotate(70) scale(%s)" % S)

    def trash1(d):
        scene(d)
        runner.draw(d, P(legs=((22, 40), (-26, 60)), arms=((20, 10), (-20, 10)), lean=0, face="ko", ground=False,
                         hip=(0, -84)), "translate(330 100) rotate(180) scale(%s)" % S)
        trash_bin(d, 330, 410, 1.7, lid=False)
        d.fill(path("M120 410 Q150 360 190 392 Q180 410 150 414 Z"), HAZARD, OUT)
        d.fill(rect(116, 398, 84, 14, 5), HAZARD_SH, OUT)

    def trash2(d):
        scene(d)
        trash_bin(d, 470, 410, 1.6, lid=False)
        runner.draw(d, P(legs=((80, 20), (70, 10)), arms=((60, 60), (30, 60)), lean=-6, head=6, face="dizzy",
                         ground=False, hip=(0, -84)), "translate(230 470) scale(%s)" % S)
        lid = Sub(d)
        lid.fill(path("M190 206 Q236 150 282 206 Z"), HAZARD, OUT)
        lid.fill(rect(184, 200, 104, 14, 5), HAZARD_SH, OUT)
        lid.stroke("M226 168 q10 -14 20 0", INK, 6)
        lid.into("translate(0 34) rotate(-12 236 206)")
        banana(d, 110, 430, 1.2, -10)
        d.fill(poly([(360, 420), (396, 396), (410, 426), (372, 436)]), CREAM, 4)

    def hydrant0(d):
        scene(d)
        hydrant(d, 380, 410, 1.8, cap=False)
        for k in range(5):
            d.stroke("M380 256 q%d -80 %d -180" % (-20 + k * 10, -40 + k * 20), INK, 22)
        for k in range(5):
            d.stroke("M380 256 q%d -80 %d -180" % (-20 + k * 10, -40 + k * 20), WATER, 12)
        d.fill(path("M368 80 Q380 40 396 80 Z"), HAZARD, OUT)
        runner.draw(d, P(legs=((40, 20), (-40, 40)), arms=((150, 30), (-150, 40)), lean=-30, head=-14,
                         face="ouch", ground=False, hip=(0, -84), scarf_up=30),
                    "translate(250 408) scale(%s)" % S)

    def hydrant1(d):
        scene(d)
        hydrant(d, 320, 410, 1.8, cap=False)
        for k in range(4):
            d.stroke("M320 260 q%d -70 %d -120" % (-12 + k * 8, -8 + k * 6), INK, 30)
        for k in range(4):
            d.stroke("M320 260 q%d -70 %d -120" % (-12 + k * 8, -8 + k * 6), WATER, 20)
        runner.draw(d, P(legs=((80, 70), (60, 80)), arms=((120, 40), (-140, 30)), lean=-4, face="dizzy",
                         ground=False, hip=(0, -84), mouth="tongue"), "translate(300 250) scale(%s)" % S)
        for x, y in ((200, 120), (440, 90), (250, 70), (400, 170)):
            d.fill(path("M%d %d q-8 12 0 16 q8 -4 0 -16 Z" % (x, y)), WATER, 3)

    def banana0(d):
        scene(d)
        runner.draw(d, P(legs=((150, 30), (110, 60)), arms=((-150, 20), (140, -30)), lean=-70, head=-20,
                         face="shock", ground=False, hip=(0, -84), scarf_up=60),
                    "translate(330 330) rotate(-30) scale(%s)" % S)
        banana(d, 440, 300, 1.6, 40)
        splash_lines(d, 240, 420, 4, 20)

    def banana1(d):
        scene(d)
        runner.draw(d, P(legs=((20, 10), (40, 30)), arms=((140, 30), (60, 60)), lean=0, face="dizzy",
                         ground=False, hip=(0, -84)), "translate(480 352) rotate(-90) scale(%s)" % S)
        banana(d, 330, 318, 1.3, 10)
        stars_ring(d, 240, 300, 50, 3, 1.0)

    frames["City_Hall"] = [hall0, hall1]
    frames["City_Trash"] = [trash0, trash1, trash2]
    frames["City_Hydran"] = [hydrant0, hydrant1]
    frames["City_Banana"] = [banana0, banana1]
    write_end_screens(m, "City", frames, (EW, EH))


# ---------------------------------------------------------------- collectibles

def col_key(d):
    d.fill(circle(30, 34, 20), SLATE, OUT)
    d.fill(circle(30, 34, 9), SKY, 4)
    d.fill(rect(46, 28, 36, 12, 4), SLATE, OUT)
    d.fill(rect(64, 40, 8, 14, 2), SLATE_SH, 4)
    d.fill(rect(76, 40, 8, 18, 2), SLATE_SH, 4)
    d.stroke("M20 28 A11 11 0 0 1 30 22", "#9db3dd", 4)
    d.fill(path("M18 50 L10 76 L22 70 L28 80 L30 54 Z"), PARK, 4)


def col_postcard(d):
    s = Sub(d)
    s.shaded(rect(8, 18, 74, 54, 4), CREAM, CREAM_SH, [rect(8, 60, 74, 20)], OUT)
    s.fill(rect(14, 24, 34, 30, 2), SKY, 3)
    s.fill(poly([(16, 54), (16, 40), (31, 30), (46, 40), (46, 54)]), STONE, 3)
    s.fill(rect(56, 24, 20, 20, 2), PARK, 3)
    s.flat(circle(66, 34, 4), CREAM)
    for k in range(3):
        s.line([(54, 52 + k * 7), (76, 52 + k * 7)], SLATE, 2.5)
    s.into("rotate(-8 45 45)")


def col_ticket(d):
    s = Sub(d)
    tk = path("M8 26 H82 V38 A6 6 0 0 0 82 52 V64 H8 V52 A6 6 0 0 0 8 38 Z")
    s.shaded(tk, SKY, SKY_SH, [rect(60, 10, 40, 70)], OUT)
    s.line([(60, 28), (60, 62)], INK, 3, stroke_dasharray="4 4", cap="butt")
    s.fill(rect(16, 34, 36, 20, 6), CREAM, 3)
    s.line([(18, 58), (50, 58)], INK, 3)
    s.flat(circle(24, 48, 3), INK)
    s.flat(circle(44, 48, 3), INK)
    s.line([(34, 34), (34, 28)], INK, 3)
    s.fill(circle(71, 45, 6), CREAM, 3)
    s.into("rotate(10 45 45)")


def col_globe(d):
    d.fill(circle(45, 40, 32), SKY, OUT)
    d.fill(poly([(32, 58), (32, 44), (45, 34), (58, 44), (58, 58)]), STONE, 3)
    d.fill(rect(42, 26, 6, 10), STONE, 2.5)
    d.flat(rect(20, 56, 50, 10), CREAM)
    for x, y in ((28, 28), (60, 24), (36, 18), (66, 42), (24, 44)):
        d.flat(circle(x, y, 2.5), WHITE)
    d.stroke("M24 32 A24 24 0 0 1 40 14", WHITE, 5)
    d.shaded(path("M20 66 H70 L76 84 H14 Z"), ASPHALT, ASPHALT_SH, [rect(45, 60, 40, 30)], OUT)
    d.add(circle(45, 40, 32).el(fill="none", stroke=INK, stroke_width=OUT))


def col_medal(d):
    d.fill(poly([(26, 6), (44, 6), (52, 40), (34, 40)]), SKY_SH, 4)
    d.fill(poly([(64, 6), (46, 6), (38, 40), (56, 40)]), SLATE, 4)
    d.shaded(circle(45, 56, 26), "#e0a266", "#b97a40", [circle(56, 66, 24)], OUT)
    d.fill(rounded_poly(star_points(45, 57, 15, 7), 2), CREAM, 3)


def col_pigeon(d):
    d.shaded(rect(24, 70, 42, 14, 3), STONE, STONE_SH, [rect(46, 60, 30, 30)], OUT)
    body = path("M20 52 C22 36 40 30 54 34 C60 22 76 22 78 34 C80 40 74 44 70 46 C70 60 58 70 40 70 C30 70 18 64 "
                "8 66 C12 60 16 56 20 52 Z")
    d.shaded(body, "#a9b6cf", "#8493b1", [path("M10 66 C30 56 50 54 70 46 V80 H0 Z")], OUT)
    d.flat(path("M56 36 C62 40 68 44 70 46 C66 50 60 50 56 46 Z"), PARK)
    d.fill(path("M78 32 L88 35 L78 38 Z"), STONE_SH, 3)
    d.flat(circle(70, 31, 3), INK)
    d.stroke("M30 50 Q42 44 54 50", INK, 3.5)
    d.line([(38, 70), (36, 76)], INK, 3)
    d.line([(50, 70), (50, 76)], INK, 3)


def collectibles(m):
    write_collectibles(m, "City", (("Key", col_key), ("Postcard", col_postcard), ("TramTicket", col_ticket),
                                   ("SnowGlobe", col_globe), ("Medal", col_medal), ("Pigeon", col_pigeon)))


# ---------------------------------------------------------------- parallax

def far_layer():
    d = Doc(W, H)
    gid = d.uid("sky")
    d.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#74c4ea"/>'
                  '<stop offset="0.7" stop-color="%s"/><stop offset="1" stop-color="#e4f5fb"/></linearGradient>'
                  % (gid, SKY))
    d.add(rect(0, 0, W, H).el(fill="url(#%s)" % gid))
    d.flat(circle(1500, 220, 90), "#fff6d8", fill_opacity="0.8")
    d.flat(circle(1500, 220, 66), "#fffbe9")
    rng = random.Random(11)
    for i in range(6):
        x = i * W / 6 + rng.uniform(0, 200)
        y = rng.uniform(120, 420)
        s = rng.uniform(1.2, 2.0)
        wrap(d, x - 80 * s, 160 * s, lambda xx, y=y, s=s: cloud(d, xx + 80 * s, y, s, None, 0))
    # distant skyline, two rows, lighter with distance
    for row, (col, base, hmin, hmax, seed) in enumerate((("#c3dcec", 880, 140, 300, 5), ("#a9c9e0", 940, 90, 220,
                                                                                             6))):
        rng = random.Random(seed)
        x = 0
        dd = "M0 %d" % H
        while x < W:
            w = rng.choice((60, 80, 100, 120))
            w = min(w, W - x)
            h = rng.uniform(hmin, hmax)
            top = base - h
            dd += " L%s %s L%s %s" % (n(x), n(top), n(x + w), n(top))
            x += w
        dd += " L%d %d Z" % (W, H)
        d.flat(path(dd), col)
        rng2 = random.Random(seed + 10)
        for _ in range(70):
            wx, wy = rng2.uniform(0, W - 10), rng2.uniform(base - hmin + 20, H - 20)
            d.flat(rect(wx, wy, 8, 12), "#e4f1f8", fill_opacity="0.6")
    # towers of the old town against the sky
    for tx, th in ((420, 420), (1180, 380)):
        d.flat(rect(tx - 30, 940 - th, 60, th), "#b4d1e5")
        d.flat(poly([(tx - 40, 940 - th), (tx, 940 - th - 110), (tx + 40, 940 - th)]), "#b4d1e5")
    return d


def middle_layer():
    d = Doc(W, H)
    g = H
    ow = 3.5
    ink = SLATE_SH
    rng = random.Random(21)
    blocks = [(220, 420, STONE, STONE_SH, "gable"), (180, 520, CREAM, CREAM_SH, "mansard"),
              (160, 380, "#b8c7e2", "#97aacd", "flat"), ("hall", 560), (200, 470, STONE, STONE_SH, "mansard"),
              (150, 360, CREAM, CREAM_SH, "gable"), (230, 500, "#b8c7e2", "#97aacd", "mansard"),
              (220, 400, STONE, STONE_SH, "flat")]
    x = 0
    for b in blocks:
        if b[0] == "hall":
            hw = b[1]
            d.flat(rect(x, g - 40, hw, 40), CREAM_SH)
            town_hall(d, x + hw / 2, g, 0.95, ink, ow)
            x += hw
            continue
        w, h, col, sh, roof = b
        seed = rng.random()
        wrap(d, x - 12, w + 24, lambda xx, w=w, h=h, col=col, sh=sh, roof=roof, seed=seed: building(
            d, xx + 16, g, w - 8, h, col, sh, roof, ink, ow, random.Random(seed)))
        x += w
    assert x == W, x
    # awnings and shop signs low on the facades
    for ax in (40, 1260, 1700):
        d.fill(path("M%d %d h150 l12 34 h-174 Z" % (ax, g - 160)), PARK, ow, ink)
        for k in range(6):
            d.flat(rect(ax - 8 + k * 29, g - 160, 14, 34), CREAM, fill_opacity="0.9")
    return d


def near_layer():
    """Hedges, trees and lamps behind the pavement; the layer's foot is hidden by the street, so nothing low
    (a bench, a sign's arrows) peeks over the kerb where the runner would take it for something in the way."""
    d = Doc(W, H)
    g = H
    items = [
        (60, 220, lambda x: hedge(d, x, g, 220, ow=NEAR_OUT)),
        (330, 200, lambda x: tree(d, x + 100, g, 1.25, ow=NEAR_OUT)),
        (560, 60, lambda x: lamp(d, x + 20, g, 1.2, ow=NEAR_OUT)),
        (660, 170, lambda x: hedge(d, x, g, 170, ow=NEAR_OUT)),
        (880, 100, lambda x: flower_tub(d, x + 50, g, 1.1, ow=NEAR_OUT)),
        (1010, 140, lambda x: bike_rack(d, x + 70, g, 1.1, ow=NEAR_OUT)),
        (1200, 60, lambda x: lamp(d, x + 20, g, 1.2, ow=NEAR_OUT)),
        (1300, 300, lambda x: hedge(d, x, g, 300, ow=NEAR_OUT)),
        (1420, 220, lambda x: tree(d, x + 110, g, 1.4, ow=NEAR_OUT)),
        (1660, 150, lambda x: tree(d, x + 75, g, 0.9, ow=NEAR_OUT)),
        (1840, 200, lambda x: tree(d, x + 100, g, 1.1, ow=NEAR_OUT)),
    ]
    for x, w, fn in items:
        wrap(d, x, w, fn)
    return d.haze(AIR, NEAR_HAZE)


def parallax(m):
    write_parallax(m, "City", far_layer(), middle_layer(), near_layer(),
                   ("sky and skyline", "buildings", "street furniture"))


# ---------------------------------------------------------------- map

def map_emblem(s):
    """The City on the map button's disc: the town hall between two trees, over the pavement and the street."""
    s.flat(rect(0, 0, 320, 340), SKY)
    cloud(s, 110, 80, 0.7, None, 0)
    town_hall(s, 170, 226, 0.3, INK, 3)
    tree(s, 62, 232, 0.45, INK, 3)
    tree(s, 262, 232, 0.4, INK, 3)
    s.flat(rect(0, 226, 320, 80), STONE)
    s.line([(0, 226), (320, 226)], INK, 4)
    s.flat(rect(0, 246, 320, 80), ASPHALT)
    s.line([(0, 246), (320, 246)], INK, 3)
    for x in range(10, 320, 40):
        s.line([(x, 262), (x + 20, 262)], CREAM, 4, cap="butt")


def map_button(state):
    return framed_map_button(state, map_emblem, ("#2c47d9", "#1f32a6"), (CREAM, CREAM_SH))


def map_background():
    d = Doc(W, H)
    gid = d.uid("sky")
    d.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6fc0e6"/>'
                  '<stop offset="1" stop-color="#dff3fa"/></linearGradient>' % gid)
    d.add(rect(0, 0, W, H).el(fill="url(#%s)" % gid))
    rng = random.Random(31)
    for _ in range(7):
        cloud(d, rng.uniform(0, W), rng.uniform(60, 360), rng.uniform(1.0, 1.8), None, 0)
    # the city on its hill, the park below, the street winding to the front
    d.flat(path("M0 760 C300 640 620 600 960 600 C1300 600 1620 640 1920 760 V1080 H0 Z"), PARK)
    d.flat(path("M0 860 C400 780 700 800 960 820 C1260 840 1600 790 1920 860 V1080 H0 Z"), PARK_SH)
    rng = random.Random(5)
    x = 260
    for w, h, col, sh, roof in ((150, 260, STONE, STONE_SH, "gable"), (130, 320, CREAM, CREAM_SH, "mansard"),
                                (140, 230, "#b8c7e2", "#97aacd", "gable")):
        building(d, x, 640, w, h, col, sh, roof, SLATE_SH, 3.5, rng, door=False)
        x += w + 6
    x = 1220
    for w, h, col, sh, roof in ((140, 240, "#b8c7e2", "#97aacd", "mansard"), (150, 300, STONE, STONE_SH, "gable"),
                                (130, 220, CREAM, CREAM_SH, "flat")):
        building(d, x, 640, w, h, col, sh, roof, SLATE_SH, 3.5, rng, door=False)
        x += w + 6
    town_hall(d, 960, 640, 0.85, INK, 4.5)
    d.flat(path("M820 640 H1100 C1200 760 1100 860 1000 1080 H760 C880 880 760 760 820 640 Z"), ASPHALT)
    d.stroke("M960 650 C1040 760 960 880 880 1080", CREAM, 10, stroke_dasharray="40 36", cap="butt")
    for tx, s in ((180, 1.3), (420, 1.0), (640, 1.2), (1300, 1.1), (1520, 1.35), (1760, 1.0), (90, 0.9),
                  (1860, 1.2)):
        tree(d, tx, 900 + (s - 1) * 200, s, INK, 4.5)
    for bx in (560, 1380):
        bench(d, bx, 980, 1.0)
    return d


def map_art(m):
    write_map_art(m, "City", map_button, map_background)


# ---------------------------------------------------------------- start screen

START_SKY = ("#6fc0e6", "#e4f5fb")
START_LAMPS = (150, 820, 1250)


def start_scene(d, night):
    """The start screen's street: the old town behind, the town hall on the right, the pavement and the street."""
    g = 800
    back = Sub(d)
    rng = random.Random(4)
    x = -40
    for w, h, col, sh, roof in ((200, 420, STONE, STONE_SH, "gable"), (180, 520, CREAM, CREAM_SH, "mansard"),
                                (170, 380, "#b8c7e2", "#97aacd", "flat"), (210, 470, STONE, STONE_SH, "mansard"),
                                (160, 350, CREAM, CREAM_SH, "gable"), (190, 300, "#b8c7e2", "#97aacd", "gable"),
                                (200, 360, STONE, STONE_SH, "flat"), (180, 420, CREAM, CREAM_SH, "mansard"),
                                (170, 330, "#b8c7e2", "#97aacd", "gable"), (200, 470, STONE, STONE_SH, "mansard"),
                                (190, 390, CREAM, CREAM_SH, "flat")):
        building(back, x, g - 30, w - 8, h, col, sh, roof, SLATE_SH, 3.5, rng, door=False)
        x += w
    back.haze(AIR, 0.35)
    back.into()
    d.flat(rect(0, g - 40, W, 40), CREAM_SH)
    town_hall(d, 1690, g, 0.9, INK, 4.5)
    for tx, s in ((70, 1.2), (330, 1.0), (1010, 1.15), (1380, 1.1)):
        tree(d, tx, g, s, INK, 4.5)
    for lx in START_LAMPS:
        lamp(d, lx, g, 1.3, INK, 4.5)
    bench(d, 640, g, 1.0)
    hedge(d, 1060, g, 160, 1.0, INK, 4.5)
    # the pavement and the street
    d.flat(rect(0, g, W, 46), STONE)
    d.flat(rect(0, g + 26, W, 20), STONE_SH)
    d.line([(0, g), (W, g)], INK, 5, cap="butt")
    d.flat(rect(0, g + 46, W, H - g - 46), ASPHALT)
    d.line([(0, g + 46), (W, g + 46)], INK, 4, cap="butt")
    for x in range(40, W, 160):
        d.line([(x, g + 150), (x + 80, g + 150)], CREAM, 10, cap="butt")


def start_lights(d):
    """After dark: the street lamps glow and the town hall's clock is lit."""
    g = 800
    for lx in START_LAMPS:
        d.flat(circle(lx + 25 * 1.3, g - 196 * 1.3, 70), "#fff0a6", fill_opacity="0.22")
        d.flat(ellipse(lx + 25 * 1.3, g - 196 * 1.3, 15, 8), "#fff0a6")
    d.flat(circle(1690, g - 455 * 0.9, 34), "#fff0a6", fill_opacity="0.85")
