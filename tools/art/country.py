"""The Country: fields and farm roads, hay and sunflowers, a windmill on the hill. Its palette and shapes; the
pictures are named and placed by the shared writers of level_art.py.

Palette (six colours, each with its shade for the two-tone look): sky blue, wheat, meadow green, road earth,
fence wood and cream. Hazards add the shared red-orange accent, collectibles their own small colours and a
white sparkle.
"""

import math
import random

import runner
from level_art import (H, W, cloud, splash_lines, stars_ring, tile_side, wrap, write_collectibles, write_end_screens,
                       write_parallax, write_pictures, write_tiles)
from svg import HAZARD, HAZARD_OUT, HAZARD_SH, INK, OUT, WHITE, Doc, Sub, circle, ellipse, path, poly, rect

NAME = "Country"
SKY = "#9fd8ef"
SKY_SH = "#74c2e6"
WHEAT = "#f2d27a"
WHEAT_SH = "#d6ad4c"
MEADOW = "#8fcf5e"
MEADOW_SH = "#68ab41"
EARTH = "#b88556"
EARTH_SH = "#93633c"
WOOD = "#d7a86a"
WOOD_SH = "#a97b45"
CREAM = "#f8f1e1"
CREAM_SH = "#e3d6bb"

PALETTE = {"sky": SKY, "wheat": WHEAT, "meadow": MEADOW, "earth": EARTH, "wood": WOOD, "cream": CREAM}

STONE = "#a9acb8"
STONE_SH = "#7f8394"
AIR = "#d6eef8"
PROP_HAZE = 0.35
PROP_OUT = 3.5


def build(m):
    tiles(m)
    props(m)
    hazards(m)
    end_screens(m)
    collectibles(m)
    parallax(m)
    dust(m)


def dust(m):
    """One puff of the farm road's dust, thrown up when the bike is thrown and when it is caught."""
    d = Doc(60, 60)
    d.flat(circle(30, 32, 22), WHEAT, opacity="0.9")
    d.flat(circle(22, 26, 10), CREAM)
    d.add(circle(30, 32, 22).el(fill="none", stroke=EARTH_SH, stroke_width=4.0))
    m.write("Country/DustPuff.svg", d, (0.5, 0.5), "one puff of the road's dust at the bike's throw and catch")


# ---------------------------------------------------------------- tiles

def ground_top(edge=None):
    d = Doc(100, 100)
    d.flat(rect(0, 0, 100, 100), EARTH)
    d.flat(rect(0, 30, 100, 70), EARTH_SH)
    # the road's packed surface with its wheel ruts, a grass fringe along its front edge
    d.flat(rect(0, 0, 100, 22), WHEAT_SH)
    d.line([(8, 11), (42, 11)], EARTH, 4, cap="round")
    d.line([(58, 14), (92, 14)], EARTH, 4, cap="round")
    d.flat(rect(0, 22, 100, 9), MEADOW)
    for x in range(4, 100, 12):
        d.flat(poly([(x, 31), (x + 5, 22), (x + 10, 31)]), MEADOW_SH)
    for cx, cy, r in ((20, 55, 5), (64, 70, 4), (85, 48, 3.5), (40, 84, 4)):
        d.fill(circle(cx, cy, r), STONE, 2.5)
    d.line([(0, 2.5), (100, 2.5)], INK, OUT, cap="butt")
    d.line([(0, 31), (100, 31)], INK, 3, cap="butt")
    tile_side(d, edge)
    return d


def ground_fill(edge=None):
    d = Doc(100, 100)
    d.flat(rect(0, 0, 100, 100), EARTH_SH)
    for cx, cy, r in ((18, 24, 4), (70, 40, 5), (40, 72, 3.5), (86, 86, 4)):
        d.fill(circle(cx, cy, r), EARTH, 2.5)
    tile_side(d, edge)
    return d


def platform(kind):
    """A hay-loft beam: a wooden plank on two brackets."""
    d = Doc(100, 60)
    x0 = 4 if kind == "left" else 0
    x1 = 96 if kind == "right" else 100
    d.shaded(rect(x0, 2, x1 - x0, 26, 4 if kind != "middle" else 0), WOOD, WOOD_SH, [rect(-10, 18, 120, 14)], 0)
    d.line([(0, 2.5), (100, 2.5)], INK, OUT, cap="butt")
    d.line([(0, 28), (100, 28)], INK, 4, cap="butt")
    d.line([(50, 6), (50, 26)], WOOD_SH, 3, cap="butt")
    for bx in (25, 75):
        d.fill(poly([(bx - 10, 28), (bx + 10, 28), (bx, 52)]), WOOD_SH, 3.5)
        d.fill(circle(bx - 14, 15, 2.5), INK, 0)
    if kind == "left":
        d.line([(2.5, 2.5), (2.5, 28)], INK, OUT, cap="butt")
    if kind == "right":
        d.line([(97.5, 2.5), (97.5, 28)], INK, OUT, cap="butt")
    return d


def tiles(m):
    write_tiles(m, NAME, ground_top, ground_fill, platform, "hay-loft beam; walking surface at the top edge")


# ---------------------------------------------------------------- props

def fence(d, x, g, w, ow=PROP_OUT, ink=INK):
    for px in range(int(x), int(x + w) + 1, 48):
        d.fill(rect(px - 6, g - 80, 12, 80, 3), WOOD, ow, ink)
    for y in (g - 66, g - 36):
        d.fill(rect(x - 10, y, w + 20, 12, 4), WOOD_SH, ow, ink)


def hay_bale(d, cx, g, s=1.0, ow=PROP_OUT, ink=INK):
    d.shaded(rect(cx - 55 * s, g - 78 * s, 110 * s, 78 * s, 12 * s), WHEAT, WHEAT_SH,
             [rect(cx - 60 * s, g - 30 * s, 120 * s, 40 * s)], ow, ink)
    for k in (-1, 1):
        d.line([(cx + k * 26 * s, g - 74 * s), (cx + k * 26 * s, g - 4 * s)], WHEAT_SH, 4)


def tree(d, cx, g, s=1.0, ow=PROP_OUT, ink=INK):
    d.fill(rect(cx - 13 * s, g - 130 * s, 26 * s, 130 * s, 6 * s), WOOD_SH, ow, ink)
    for bx, by, r in ((0, -190, 70), (-55, -150, 52), (55, -150, 55), (0, -130, 50)):
        d.fill(circle(cx + bx * s, g + by * s, r * s), MEADOW, ow, ink)
    for bx, by, r in ((-30, -130, 26), (35, -125, 22)):
        d.flat(circle(cx + bx * s, g + by * s, r * s), MEADOW_SH)
    for bx, by in ((-20, -200), (30, -170), (-50, -150)):
        d.fill(circle(cx + bx * s, g + by * s, 7 * s), CREAM, 2)


def sunflowers(d, cx, g, s=1.0, ow=PROP_OUT, ink=INK):
    for k, (dx, h) in enumerate(((-45, 120), (0, 140), (45, 110))):
        x = cx + dx * s
        top = g - h * s
        d.line([(x, g), (x, top)], MEADOW_SH, 7 * s)
        d.fill(ellipse(x + 12 * s, g - h * s * 0.5, 14 * s, 7 * s), MEADOW, 2.5, ink)
        for i in range(10):
            a = i * math.pi / 5
            d.fill(ellipse(x + math.cos(a) * 18 * s, top + math.sin(a) * 18 * s, 9 * s, 9 * s), WHEAT, 2.5, ink)
        d.fill(circle(x, top, 13 * s), EARTH_SH, 3, ink)


def windmill(d, cx, g, s=1.0, ow=PROP_OUT, ink=INK, turn=18):
    d.fill(poly([(cx - 55 * s, g), (cx + 55 * s, g), (cx + 32 * s, g - 260 * s), (cx - 32 * s, g - 260 * s)]),
           CREAM, ow, ink)
    d.fill(poly([(cx - 42 * s, g - 258 * s), (cx + 42 * s, g - 258 * s), (cx, g - 310 * s)]), WOOD_SH, ow, ink)
    d.fill(rect(cx - 14 * s, g - 60 * s, 28 * s, 60 * s, 10 * s), WOOD_SH, ow * 0.8, ink)
    hub = (cx, g - 250 * s)
    for k in range(4):
        a = math.radians(turn + k * 90)
        tip = (hub[0] + math.cos(a) * 150 * s, hub[1] + math.sin(a) * 150 * s)
        side = (math.cos(a + math.pi / 2) * 22 * s, math.sin(a + math.pi / 2) * 22 * s)
        mid = (hub[0] + math.cos(a) * 40 * s, hub[1] + math.sin(a) * 40 * s)
        d.fill(poly([mid, tip, (tip[0] + side[0], tip[1] + side[1]), (mid[0] + side[0], mid[1] + side[1])]),
               CREAM_SH, ow * 0.8, ink)
        d.line([hub, tip], WOOD_SH, 6 * s)
    d.fill(circle(hub[0], hub[1], 12 * s), WOOD, ow * 0.8, ink)


def farmhouse(d, cx, g):
    d.fill(rect(cx - 170, g - 220, 340, 220), CREAM, OUT)
    d.flat(rect(cx - 170, g - 60, 340, 58), CREAM_SH)
    d.fill(poly([(cx - 200, g - 214), (cx, g - 340), (cx + 200, g - 214)]), EARTH, OUT)
    d.fill(rect(cx + 90, g - 330, 34, 80), STONE, OUT)
    for wx in (cx - 120, cx + 50):
        d.fill(rect(wx, g - 180, 70, 60, 6), SKY, 4)
        d.line([(wx + 35, g - 180), (wx + 35, g - 120)], INK, 3)
        d.fill(rect(wx - 6, g - 116, 82, 16, 4), MEADOW, 3)
    d.fill(rect(cx - 26, g - 110, 60, 110, 8), WOOD_SH, 4)
    d.fill(circle(cx + 22, g - 55, 4), INK, 0)


def village_gate(d, cx, g):
    for k in (-1, 1):
        d.fill(rect(cx + k * 140 - 22, g - 300, 44, 300, 6), STONE, OUT)
        d.fill(rect(cx + k * 140 - 30, g - 316, 60, 22, 6), STONE_SH, OUT)
    d.fill(path("M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (cx - 118, g - 240, cx, g - 330, cx + 118, g - 240,
                                                              cx + 118, g - 210, cx, g - 300, cx - 118, g - 210)),
           WOOD, OUT)
    for k in range(-2, 3):
        d.fill(circle(cx + k * 44, g - 252 - (2 - abs(k)) * 16, 12), WHEAT, 3)
    fence(d, cx - 110, g, 220, OUT)


def props(m):
    kinds = [
        ("Country_Prop_Fence", 240, 96, lambda d: fence(d, 20, 90, 200), "a rail fence"),
        ("Country_Prop_HayBale", 130, 96, lambda d: hay_bale(d, 65, 90), "a hay bale"),
        ("Country_Prop_Tree", 220, 290, lambda d: tree(d, 110, 284), "an apple tree"),
        ("Country_Prop_Sunflowers", 180, 180, lambda d: sunflowers(d, 90, 174), "three sunflowers"),
        ("Country_Prop_Windmill", 340, 420, lambda d: windmill(d, 170, 414), "the windmill on the hill"),
    ]
    hazed = []
    for name, w, h, fn, use in kinds:
        def draw(d, fn=fn):
            fn(d)
            d.haze(AIR, PROP_HAZE)
        hazed.append((name, w, h, draw, use + " (decoration set back from the running line)"))
    write_pictures(m, NAME, hazed)
    write_pictures(m, NAME, [
        ("Country_Start_Farmhouse", 440, 370, lambda d: farmhouse(d, 220, 364), "start: the farmhouse"),
        ("Country_End_VillageGate", 360, 340, lambda d: village_gate(d, 180, 334), "end: the village gate"),
    ])


# ---------------------------------------------------------------- hazards

def rock(d, cx, g, s=1.0):
    shape = path("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        cx - 48 * s, g, cx - 40 * s, g - 46 * s, cx - 20 * s, g - 74 * s, cx + 8 * s, g - 70 * s,
        cx + 38 * s, g - 52 * s, cx + 52 * s, g - 28 * s, cx + 48 * s, g))
    d.shaded(shape, STONE, STONE_SH, [rect(cx - 60 * s, g - 26 * s, 120 * s, 30 * s),
                                      rect(cx + 16 * s, g - 80 * s, 50 * s, 80 * s)], HAZARD_OUT)
    # the road mender's warning paint
    d.fill(path("M%s %s L%s %s L%s %s L%s %s Z" % (cx - 32 * s, g - 40 * s, cx - 8 * s, g - 64 * s, cx + 6 * s,
                                                   g - 60 * s, cx - 20 * s, g - 34 * s)), HAZARD, 3)


def cow_post(d, cx, g, s=1.0):
    # two posts and a rail, with the herd's crossing plate on it: wide and knee-high
    for k in (-1, 1):
        d.fill(rect(cx + k * 62 * s - 9 * s, g - 112 * s, 18 * s, 112 * s, 4), WOOD_SH, HAZARD_OUT)
    d.fill(rect(cx - 80 * s, g - 92 * s, 160 * s, 18 * s, 6), WOOD, HAZARD_OUT)
    d.fill(rect(cx - 80 * s, g - 52 * s, 160 * s, 16 * s, 6), WOOD, HAZARD_OUT)
    plate = poly([(cx, g - 122 * s), (cx + 38 * s, g - 84 * s), (cx, g - 46 * s), (cx - 38 * s, g - 84 * s)])
    d.fill(plate, HAZARD, HAZARD_OUT)
    d.fill(ellipse(cx, g - 84 * s, 18 * s, 11 * s), WHITE, 3)
    d.fill(circle(cx - 6 * s, g - 86 * s, 5 * s), INK, 0)
    d.fill(circle(cx + 8 * s, g - 80 * s, 4 * s), INK, 0)


def road_sign(d, cx, g, s=1.0, tilt=0.0):
    t = Sub(d)
    t.fill(rect(-8 * s, -190 * s, 16 * s, 190 * s, 4), STONE, HAZARD_OUT)
    r = 36 * s
    octa = poly([(math.cos(math.radians(22.5 + 45 * k)) * r, -212 * s + math.sin(math.radians(22.5 + 45 * k)) * r)
                 for k in range(8)])
    t.fill(octa, HAZARD, HAZARD_OUT)
    t.text(0, -203 * s, "STOP", 19 * s, WHITE)
    t.into("translate(%s %s) rotate(%s)" % (cx, g, tilt))


def hazards(m):
    write_pictures(m, NAME, [
        ("Country_Rock", 110, 84, lambda d: rock(d, 55, 78), "hazard: a rock on the farm road (hop it)"),
        ("Country_CowPost", 170, 126, lambda d: cow_post(d, 85, 120), "hazard: the herd's fence post (a held hop)"),
        ("Country_Sign", 90, 262, lambda d: road_sign(d, 45, 256), "hazard: a road sign (throw the bike over it)"),
    ])


# ---------------------------------------------------------------- end screens

def _end_backdrop(d):
    d.flat(rect(0, 0, 640, 480), SKY)
    d.flat(path("M0 330 C160 290 420 300 640 320 V480 H0 Z"), MEADOW)
    d.flat(rect(0, 380, 640, 100), WHEAT_SH)
    d.line([(0, 380), (640, 380)], INK, 4)


def _fallen_rider(d, x, y, pose, tilt):
    s = Sub(d)
    runner.draw(s, runner.POSES[pose], None)
    s.into("translate(%s %s) rotate(%s)" % (x, y, tilt))


def _bike_on_side(d, x, y, tilt):
    import cyclist
    s = Sub(d)
    cyclist.draw_bike(s, None)
    s.into("translate(%s %s) rotate(%s) scale(0.9)" % (x, y, tilt))


def end_frames(hazard_draw, k):
    def frame(d):
        _end_backdrop(d)
        hazard_draw(d)
        _bike_on_side(d, 470, 384, 80 if k == 0 else 74)
        _fallen_rider(d, 210, 400, "death" if k == 0 else "hit", -70 if k == 0 else -64)
        stars_ring(d, 140, 300, 60, 3, phase=k * 0.9)
        splash_lines(d, 330, 250, 5, 30)
    return frame


def end_screens(m):
    write_end_screens(m, NAME, {
        "Country_Rock": [end_frames(lambda d: rock(d, 330, 384, 1.6), k) for k in range(2)],
        "Country_CowPost": [end_frames(lambda d: cow_post(d, 330, 384, 1.3), k) for k in range(2)],
        "Country_Sign": [end_frames(lambda d, k=k: road_sign(d, 330, 384, 1.0, -8 if k else 0), k) for k in range(2)],
    })


# ---------------------------------------------------------------- collectibles

def col_pitchfork(d):
    d.line([(45, 84), (45, 34)], WOOD_SH, 9)
    d.line([(45, 84), (45, 34)], WOOD, 5)
    d.stroke("M25 10 V30 Q25 40 45 40 Q65 40 65 30 V10 M45 8 V40", STONE_SH, 6)


def col_hen(d):
    d.fill(ellipse(44, 54, 28, 22), CREAM, 4)
    d.fill(circle(62, 30, 13), CREAM, 4)
    d.fill(path("M58 16 Q62 8 66 16 Q70 8 72 18 Z"), HAZARD, 3)
    d.fill(poly([(74, 30), (84, 33), (74, 36)]), WHEAT_SH, 2.5)
    d.flat(circle(64, 28, 2.5), INK)
    d.fill(path("M18 44 Q8 30 20 28 Q26 36 26 46 Z"), CREAM_SH, 3)
    d.line([(40, 76), (40, 86)], WHEAT_SH, 4)
    d.line([(50, 76), (50, 86)], WHEAT_SH, 4)


def col_tractor(d):
    d.fill(rect(14, 38, 50, 26, 6), MEADOW_SH, 4)
    d.fill(rect(40, 18, 24, 24, 4), SKY, 4)
    d.fill(circle(28, 66, 16), INK, 0)
    d.fill(circle(28, 66, 8), WHEAT, 3)
    d.fill(circle(70, 70, 11), INK, 0)
    d.fill(circle(70, 70, 5), WHEAT, 3)
    d.fill(rect(62, 46, 16, 14, 3), MEADOW, 3.5)


def col_milkcan(d):
    d.fill(path("M28 80 V40 Q28 30 36 26 V16 H54 V26 Q62 30 62 40 V80 Z"), "#dfe5ee", 4)
    d.fill(rect(32, 10, 26, 8, 3), STONE, 3)
    d.line([(28, 52), (62, 52)], STONE_SH, 4)


def col_sunflower(d):
    sunflowers_one(d, 45, 42)


def sunflowers_one(d, x, y):
    d.line([(x, y), (x, 88)], MEADOW_SH, 6)
    for i in range(12):
        a = i * math.pi / 6
        d.fill(ellipse(x + math.cos(a) * 20, y + math.sin(a) * 20, 9, 9), WHEAT, 2.5)
    d.fill(circle(x, y, 14), EARTH_SH, 3)


def col_scarecrow(d):
    d.line([(45, 86), (45, 30)], WOOD_SH, 6)
    d.line([(14, 44), (76, 44)], WOOD_SH, 6)
    d.fill(rect(30, 38, 30, 30, 4), MEADOW, 3.5)
    d.fill(circle(45, 26, 12), WHEAT, 3.5)
    d.fill(path("M28 20 H62 L54 8 H36 Z"), EARTH, 3)
    d.flat(circle(41, 26, 2), INK)
    d.flat(circle(49, 26, 2), INK)


def collectibles(m):
    write_collectibles(m, NAME, (("Pitchfork", col_pitchfork), ("Hen", col_hen), ("Tractor", col_tractor),
                                 ("Milkcan", col_milkcan), ("Sunflower", col_sunflower),
                                 ("Scarecrow", col_scarecrow)))


# ---------------------------------------------------------------- parallax

def _hills(d, base, amp, waves, colour, phase=0.0):
    """A band of hills across the layer whose outline repeats every layer width (whole waves)."""
    pts = []
    for i in range(0, 97):
        x = W * i / 96
        y = base - amp * (0.6 * math.sin(2 * math.pi * waves * x / W + phase) +
                          0.4 * math.sin(2 * math.pi * (waves + 1) * x / W + 2 * phase))
        pts.append((x, y))
    d.flat(poly(pts + [(W, H), (0, H)]), colour)


def far_layer():
    d = Doc(W, H)
    gid = d.uid("sky")
    d.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
                  '<stop offset="0.75" stop-color="#cdeaf6"/><stop offset="1" stop-color="#f4f1dc"/>'
                  '</linearGradient>' % (gid, SKY_SH))
    d.add(rect(0, 0, W, H).el(fill="url(#%s)" % gid))
    d.flat(circle(420, 230, 96), "#fff6d8", fill_opacity="0.8")
    d.flat(circle(420, 230, 70), "#fffbe9")
    rng = random.Random(12)
    for i in range(6):
        x = i * W / 6 + rng.uniform(0, 180)
        y = rng.uniform(110, 380)
        s = rng.uniform(1.2, 2.0)
        wrap(d, x - 80 * s, 160 * s, lambda xx, y=y, s=s: cloud(d, xx + 80 * s, y, s, None, 0))
    _hills(d, 820, 70, 2, "#b9dcc0")
    _hills(d, 900, 50, 3, "#a6d39a", 1.3)
    return d


def middle_layer():
    d = Doc(W, H)
    # rolling fields, striped with wheat and meadow, hedges between them, a windmill and a barn far off
    _hills(d, 840, 60, 2, MEADOW, 0.7)
    for k, col in enumerate((WHEAT, MEADOW_SH, WHEAT_SH)):
        _hills(d, 900 + k * 50, 30, 3 + k, col, 0.3 + k)
    ow = 3
    wrap(d, 300, 200, lambda x: windmill(d, x + 100, 850, 0.9, ow, EARTH_SH, 30))
    wrap(d, 1180, 260, lambda x: _barn(d, x + 130, 905, ow))
    rng = random.Random(7)
    for i in range(9):
        x = i * W / 9 + rng.uniform(0, 120)
        wrap(d, x - 60, 120, lambda xx, s=rng.uniform(0.5, 0.8): tree(d, xx + 60, 960, s, ow, EARTH_SH))
    return d.haze(AIR, 0.35)


def _barn(d, cx, g, ow):
    d.fill(rect(cx - 110, g - 120, 220, 120), "#d98b6a", ow, EARTH_SH)
    d.fill(poly([(cx - 124, g - 116), (cx, g - 190), (cx + 124, g - 116)]), WOOD_SH, ow, EARTH_SH)
    d.fill(rect(cx - 36, g - 80, 72, 80), CREAM, ow, EARTH_SH)
    d.line([(cx - 36, g - 80), (cx + 36, g)], EARTH_SH, 4)
    d.line([(cx + 36, g - 80), (cx - 36, g)], EARTH_SH, 4)


def near_layer():
    """Hedges, hay and sunflowers behind the road; the layer's foot is hidden by the road, so nothing low peeks
    over it where the rider would take it for something in the way."""
    d = Doc(W, H)
    g = H
    items = [
        (40, 260, lambda x: _hedge(d, x, g, 260)),
        (340, 200, lambda x: tree(d, x + 100, g - 20, 1.2, 4)),
        (600, 140, lambda x: hay_bale(d, x + 70, g - 40, 1.3, 4)),
        (780, 300, lambda x: _hedge(d, x, g, 300)),
        (1130, 180, lambda x: sunflowers(d, x + 90, g - 30, 1.3, 4)),
        (1360, 260, lambda x: _hedge(d, x, g, 260)),
        (1470, 200, lambda x: tree(d, x + 100, g - 20, 1.4, 4)),
        (1760, 140, lambda x: hay_bale(d, x + 70, g - 40, 1.2, 4)),
    ]
    for x, w, fn in items:
        wrap(d, x, w, fn)
    return d.haze(AIR, 0.3)


def _hedge(d, x, g, w):
    for k in range(int(w // 50) + 1):
        d.fill(circle(x + 25 + k * 50, g - 90 - (k % 2) * 14, 46), MEADOW_SH, 4)
    d.flat(rect(x, g - 90, w + 40, 90), MEADOW_SH)


def parallax(m):
    write_parallax(m, NAME, far_layer(), middle_layer(), near_layer(),
                   ("sky and far hills", "fields, windmill and barn", "hedges, hay and trees"))


# ---------------------------------------------------------------- start screen

START_SKY = (SKY_SH, "#f4f1dc")


def start_scene(d, night):
    """The start screen's farm: fields rolling to far hills, the windmill and the farmhouse, hedges and hay by the
    farm road."""
    g = 800
    far = Sub(d)
    _hills(far, 600, 60, 2, "#b9dcc0")
    _hills(far, 660, 40, 3, "#a6d39a", 1.3)
    far.into()
    _hills(d, 700, 40, 2, MEADOW, 0.7)
    for k, col in enumerate((WHEAT, MEADOW_SH, WHEAT_SH)):
        _hills(d, 730 + k * 26, 16, 3 + k, col, 0.3 + k)
    windmill(d, 200, g - 40, 1.6, 4.5, INK, 24)
    farmhouse(d, 1730, g - 10)
    tree(d, 1480, g, 1.2, 4.5)
    tree(d, 1160, g - 20, 0.9, 4.5)
    _hedge(d, 560, g + 10, 300)
    hay_bale(d, 980, g + 4, 1.2, 4.5)
    sunflowers(d, 1300, g + 6, 1.2, 4.5)
    fence(d, 0, g + 6, 200, 4.5)
    # the farm road
    d.flat(rect(0, g, W, H - g), EARTH)
    d.flat(rect(0, g, W, 22), EARTH_SH)
    d.line([(0, g), (W, g)], INK, 5, cap="butt")
    rng = random.Random(9)
    for _ in range(40):
        d.flat(ellipse(rng.uniform(0, W), rng.uniform(g + 60, H - 20), rng.uniform(10, 22), rng.uniform(4, 8)),
               EARTH_SH)
    d.flat(rect(0, g + 190, W, H - g - 190), MEADOW_SH)
    d.line([(0, g + 190), (W, g + 190)], INK, 4, cap="butt")


def start_lights(d):
    """After dark: the farmhouse's windows are lit."""
    g = 790
    for wx in (1730 - 120, 1730 + 50):
        d.flat(rect(wx + 4, g - 176, 62, 52, 5), "#ffd46b")
        d.line([(wx + 35, g - 180), (wx + 35, g - 120)], INK, 3)
        d.flat(rect(wx - 30, g - 210, 130, 120, 30), "#ffd46b", fill_opacity="0.18")
