"""The wrestling fair's own sprites: Dash riding the bull (gallop, jump, charge and dismount frames), the bull
waiting in its ring and the bull left behind, the pants Dash collects and wears, the ring's rope and gate, the
sawdust ring's tiles and the wooden benches, the fair's props, its seven hazards with their end-screen
pictures, the six collectibles and the three parallax layers (the alps, the fair's tents and stands, bunting).

Palette: sawdust gold, fir green, pine-wood browns, alpine sky blue, the bull's deep chestnut, and the fair's
red-and-white flags. The deadly hazards carry the shared red-orange accent and the heavy outline; the bull and
its rider are drawn big and heavy, their charge with dust and speed lines, so the ride reads as powerful.

The rider-and-bull frames share one 320 x 340 canvas with the hooves 6 px above the bottom edge (the mounted
collider is 1.88 x 3.2 units); the rider's hip sits on the bull's back.
"""

import math
import random

import runner
from level_art import (H, W, splash_lines, stars_ring, tile_side, wrap, write_collectibles, write_end_screens,
                       write_parallax, write_pictures, write_tiles)
from svg import (GOLD, GOLD_HI, GOLD_SH, HAZARD, HAZARD_SH, INK, OUT, WHITE, Doc, Sub, circle, ellipse, mixed, path,
                 poly, rect, star_points, rounded_poly)

NAME = "Lutte"

PALETTE = {
    "sawdust": "#e9c27a",
    "sawdust_sh": "#c99a4e",
    "earth": "#8a6a4a",
    "earth_sh": "#6f523a",
    "wood": "#b07a45",
    "wood_sh": "#86572c",
    "fir": "#3f8a5a",
    "fir_sh": "#2c6842",
    "sky": "#9fd3f2",
    "snow": "#f4f8fc",
    "rock": "#a9b2c2",
    "bull": "#7a3f24",
    "bull_sh": "#5a2b17",
    "horn": "#f3e6c4",
    "flag": "#e2393b",
    "flag_sh": "#b8262a",
    "jute": "#d8c49a",
    "jute_sh": "#b49e70",
    "cow": "#f8f4ec",
    "cow_patch": "#5b3a2a",
}
P = PALETTE

RIDE_W, RIDE_H, RIDE_FOOT = 320, 340, 6
BACK_Y = -150  # the bull's back, where the rider sits


# ---------------------------------------------------------------- the bull

def _leg(d, top, angle, length, color, hoof=True):
    a = math.radians(angle)
    knee = (top[0] + math.sin(a) * length * 0.5, top[1] + math.cos(a) * length * 0.5)
    foot = (knee[0] + math.sin(a * 0.4) * length * 0.5, knee[1] + math.cos(a * 0.4) * length * 0.5)
    d.limb([top, knee, foot], color, 22)
    if hoof:
        d.fill(rect(foot[0] - 12, foot[1] - 4, 24, 12, 4), "#2b2230", 4)


def bull(d, phase=0.0, head_down=0.0, rear=0.0, dust=0.0):
    """The bull around (0, 0) = the ground under its hooves, facing +x: a heavy chestnut body, a big head with
    cream horns and a gold nose ring. `phase` swings the legs (a gallop), `head_down` lowers the head to charge,
    `rear` lifts the front (degrees), `dust` kicks sawdust up behind."""
    if dust > 0:
        for k in range(5):
            x, y, r = -120 - k * 18, -10 - (k % 2) * 14, (16 + k * 5) * dust
            d.fill(circle(x, y, r), mixed(P["sawdust"], WHITE, 0.3), 3, mixed(INK, P["sawdust"], 0.5))
    g = Sub(d)
    s = math.sin(math.radians(phase))
    c = math.cos(math.radians(phase))
    # far legs first, darker
    _leg(g, (-70, -70), 18 * s, 70, P["bull_sh"])
    _leg(g, (62, -74), -20 * s, 70, P["bull_sh"])
    # tail
    g.line([(-104, -112), (-128, -90 + 8 * c), (-132, -60 + 10 * c)], INK, 10)
    g.line([(-104, -112), (-128, -90 + 8 * c), (-132, -60 + 10 * c)], P["bull_sh"], 5)
    g.fill(ellipse(-132, -56 + 10 * c, 8, 12), "#2b2230", 3)
    # body: a deep barrel with a hump over the shoulders
    body = path("M-112 -112 Q-116 -150 -70 -156 L30 -160 Q70 -176 96 -150 Q112 -120 100 -86 "
                "Q60 -62 -10 -66 Q-90 -62 -108 -84 Z")
    g.shaded(body, P["bull"], P["bull_sh"], [rect(-130, -96, 260, 40)], OUT)
    g.line([(-40, -130), (-10, -120)], P["bull_sh"], 5)
    g.line([(20, -136), (50, -126)], P["bull_sh"], 5)
    # near legs
    _leg(g, (-80, -76), -22 * s, 72, P["bull"])
    _leg(g, (70, -80), 24 * s, 72, P["bull"])
    # head
    h = Sub(g)
    h.shaded(path("M84 -150 Q120 -168 150 -140 Q168 -110 150 -94 Q130 -84 112 -98 Q92 -116 84 -150 Z"),
             P["bull"], P["bull_sh"], [rect(100, -108, 80, 30)], OUT)
    h.fill(ellipse(152, -100, 16, 12), "#c98b6e", 4)
    h.flat(circle(148, -102, 2.6), INK)
    h.flat(circle(158, -100, 2.6), INK)
    h.line([(152, -90), (152, -82)], GOLD_SH, 5)
    h.fill(circle(152, -80, 7), "none", 0)
    h.stroke("M146 -86 A7 7 0 1 0 158 -86", GOLD, 4)
    # horns sweeping forward and up
    for dx, colour in ((0, P["horn"]), (-14, mixed(P["horn"], P["bull_sh"], 0.35))):
        h.fill(path("M%d -150 Q%d -176 %d -186 Q%d -172 %d -146 Z" % (110 + dx, 128 + dx, 150 + dx, 138 + dx,
                                                                     122 + dx)), colour, 4)
    h.fill(circle(126, -132, 5), WHITE, 3)
    h.flat(circle(127, -132, 2.4), INK)
    h.line([(116, -144), (132, -140)], INK, 4)
    h.into("rotate(%.1f 96 -130)" % (head_down * 22))
    g.into("rotate(%.1f -80 -20)" % (-rear))


def _speed_lines(d, strength):
    for k, (y, length) in enumerate(((-260, 70), (-210, 110), (-160, 90), (-100, 120), (-50, 80))):
        x = -150 - k * 6
        d.line([(x - length * strength, y), (x, y)], WHITE, 8, opacity="%.2f" % (0.6 + 0.08 * k))
        d.line([(x - length * strength, y), (x, y)], P["flag"], 3)


def rider_pose(i=0, face="glee", lean=-4.0, arms=None, legs=None, scarf_up=10.0, bob=0.0):
    """Dash astride the bull's back: thighs along its flanks, one hand on the rope, one up in the air."""
    return runner.Pose(legs=legs or ((58, 40), (50, 46)),
                       arms=arms or ((160 + 6 * math.sin(i * math.pi / 2), 20), (40, 50)), lean=lean, face=face,
                       scarf=i / 4, scarf_up=scarf_up, ground=False, hip=(-6, BACK_Y - 8 + bob))


def ride_frame(kind, i=0):
    d = Doc(RIDE_W, RIDE_H)
    g = Sub(d)
    if kind == "ride":
        bob = 4.0 if i % 2 else 0.0
        bull(g, phase=i * 90, dust=0.6 if i % 2 else 0.4)
        runner.draw(g, rider_pose(i, bob=-bob))
    elif kind == "jump":
        bull(g, phase=45, rear=8)
        runner.draw(g, rider_pose(face="jump", arms=((170, 10), (120, -10)), legs=((70, 30), (62, 36)),
                                  scarf_up=-20, bob=-6))
    elif kind == "boost":
        _speed_lines(g, 1.0 if i == 0 else 0.8)
        bull(g, phase=i * 180 + 30, head_down=1.0, dust=1.0)
        runner.draw(g, rider_pose(i, face="glee", lean=18, arms=((100, 10), (150, 30)), scarf_up=40))
    elif kind == "dismount":
        bull(g, phase=0, rear=-14, head_down=0.6, dust=0.8)
        runner.draw(g, rider_pose(face="shock", lean=-20, arms=((170, -20), (150, -30)), legs=((90, 20), (80, 30)),
                                  scarf_up=50, bob=-40))
    g.into("translate(%d %d)" % (RIDE_W // 2 - 20, RIDE_H - RIDE_FOOT))
    return d


def bull_alone(kind, i=0):
    d = Doc(RIDE_W, RIDE_H)
    g = Sub(d)
    if kind == "wait":
        bull(g, phase=20 if i else 0, head_down=0.5 if i else 0.3, dust=0.3 if i else 0.0)
        # the halter rope to the ring's post
        g.stroke("M120 -110 Q150 -40 190 -8", mixed(P["jute_sh"], INK, 0.2), 6)
    elif kind == "run":
        bull(g, phase=i * 90, dust=0.5)
    elif kind == "buck":
        bull(g, phase=0, rear=18, head_down=-0.3, dust=0.9)
    g.into("translate(%d %d)" % (RIDE_W // 2 - 20, RIDE_H - RIDE_FOOT))
    return d


def ride(m):
    pivot = (0.5, RIDE_FOOT / RIDE_H)
    files = [m.write("Lutte/taurus_ride_%d.svg" % i, ride_frame("ride", i), pivot, "Dash riding the bull")
             for i in range(4)]
    m.sequence("taurus_ride", files, 10, True, "on the bull, grounded")
    m.write("Lutte/taurus_jump.svg", ride_frame("jump"), pivot, "on the bull, in the air after a ground jump")
    boost = [m.write("Lutte/taurus_boost_%d.svg" % i, ride_frame("boost", i), pivot, "the bull's charge in the air")
             for i in range(2)]
    m.sequence("taurus_boost", boost, 16, True, "while the air boost runs (DoubleJumping)")
    m.write("Lutte/taurus_dismount.svg", ride_frame("dismount"), pivot, "the bull bucks its rider off")
    wait = [m.write("Lutte/taurus_wait_%d.svg" % i, bull_alone("wait", i), pivot, "the bull waiting in its ring")
            for i in range(2)]
    m.sequence("taurus_wait", wait, 3, True, "the bull pawing the sawdust")
    alone = [m.write("Lutte/taurus_alone_%d.svg" % i, bull_alone("run", i), pivot, "the bull left behind")
             for i in range(4)]
    m.sequence("taurus_alone", alone, 10, True, "the riderless bull trotting off")
    m.write("Lutte/taurus_alone_buck.svg", bull_alone("buck"), pivot, "the riderless bull rearing")


# ---------------------------------------------------------------- pants

def pants_shape(d, cx, cy, s, colour, shade, belt=None, buckle=False):
    shorts = path("M%s %s h%s l%s %s h%s l%s %s l%s %s h%s Z" % (
        cx - 30 * s, cy - 14 * s, 60 * s, 6 * s, 34 * s, -26 * s, -6 * s, -16 * s, -6 * s, 16 * s, -26 * s))
    d.shaded(shorts, colour, shade, [rect(cx - 40 * s, cy + 8 * s, 80 * s, 20 * s)], 4)
    d.line([(cx, cy - 6 * s), (cx, cy + 4 * s)], shade, 3)
    if belt:
        d.fill(rect(cx - 32 * s, cy - 18 * s, 64 * s, 10 * s, 3), belt, 3.5)
    if buckle:
        d.fill(rect(cx - 9 * s, cy - 21 * s, 18 * s, 16 * s, 3), GOLD, 3.5)
        d.flat(rect(cx - 4 * s, cy - 17 * s, 8 * s, 8 * s, 2), GOLD_SH)


def pants(m):
    """What Dash wears: the jute wrestling shorts, then their leather belt, then the champion's buckle. Each
    overlay sits over the runner's hips (0.84 units above the feet)."""
    looks = [(P["jute"], P["jute_sh"], None, False), (P["jute"], P["jute_sh"], "#6b4431", False),
             (P["jute"], P["jute_sh"], "#6b4431", True)]
    for k, (colour, shade, belt, buckle) in enumerate(looks):
        d = Doc(80, 70)
        pants_shape(d, 40, 30, 1.0, colour, shade, belt, buckle)
        m.write("Lutte/pants_%d.svg" % k, d, (0.5, 0.5), "wrestling pants worn over the runner's hips (%d)" % k)
    d = Doc(90, 80)
    d.line([(14, 14), (76, 14)], mixed(P["wood"], INK, 0.2), 5)
    d.line([(45, 6), (45, 14)], INK, 4)
    pants_shape(d, 45, 40, 1.15, P["jute"], P["jute_sh"], "#6b4431")
    m.write("Lutte/Lutte_Pants.svg", d, (0.5, 0.5), "pants on their hanger: the pickup that dresses Dash")


# ---------------------------------------------------------------- tiles

def _sawdust_specks(d, y0, y1, seed):
    rng = random.Random(seed)
    for _ in range(14):
        d.flat(circle(rng.uniform(4, 96), rng.uniform(y0, y1), rng.uniform(1.5, 3)), P["sawdust_sh"])


def ground_top(edge=None):
    d = Doc(100, 100)
    d.flat(rect(0, 0, 100, 100), P["earth"])
    d.flat(rect(0, 0, 100, 30), P["sawdust"])
    d.flat(rect(0, 22, 100, 8), P["sawdust_sh"])
    _sawdust_specks(d, 6, 20, 3)
    for x, y in ((20, 60), (70, 50), (45, 84)):
        d.flat(ellipse(x, y, 9, 5), P["earth_sh"])
    d.line([(0, 2.5), (100, 2.5)], INK, OUT, cap="butt")
    d.line([(0, 30), (100, 30)], INK, 3, cap="butt")
    tile_side(d, edge, 2.5)
    return d


def ground_fill(edge=None):
    d = Doc(100, 100)
    d.flat(rect(0, 0, 100, 100), P["earth"])
    for x, y in ((18, 24), (66, 40), (40, 74), (86, 84)):
        d.flat(ellipse(x, y, 10, 6), P["earth_sh"])
    tile_side(d, edge)
    return d


def platform(kind):
    """A wooden bench's plank: pine with its grain, legs shown at the ends."""
    d = Doc(100, 60)
    x0 = 4 if kind == "left" else 0
    x1 = 96 if kind == "right" else 100
    d.shaded(rect(x0, 2, x1 - x0, 22), P["wood"], P["wood_sh"], [rect(-10, 16, 120, 10)], 0)
    d.line([(x0 + 8, 10), (x1 - 12, 11)], P["wood_sh"], 2.5)
    d.line([(0, 2.5), (100, 2.5)], INK, OUT, cap="butt")
    d.line([(0, 24), (100, 24)], INK, 4, cap="butt")
    if kind in ("left", "right"):
        x = 16 if kind == "left" else 84
        d.fill(rect(x - 6, 24, 12, 34, 2), P["wood_sh"], 4)
        d.line([(3 if kind == "left" else 97, 2.5), (3 if kind == "left" else 97, 24)], INK, OUT, cap="butt")
    return d


def tiles(m):
    write_tiles(m, NAME, ground_top, ground_fill, platform, "wooden bench plank; walking surface at the top edge")


# ---------------------------------------------------------------- props (set back from the running line)

def flag_pole(d, x, g, s=1.0, ink=INK, ow=OUT, colour=None):
    d.line([(x, g), (x, g - 250 * s)], ink, 8 * s + 2 * ow)
    d.line([(x, g), (x, g - 250 * s)], P["wood"], 8 * s)
    colour = colour or P["flag"]
    d.fill(path("M%s %s h%s l%s %s l%s %s h%s Z" % (x + 4 * s, g - 246 * s, 90 * s, -14 * s, 30 * s, 14 * s, 30 * s,
                                                    -90 * s)), colour, ow, ink)
    d.fill(path("M%s %s h%s v%s h%s v%s h%s v%s h%s Z" % (x + 38 * s, g - 228 * s, 10 * s, 12 * s, 12 * s, 10 * s,
                                                          -12 * s, 12 * s, -10 * s)), WHITE, 0)
    d.fill(circle(x, g - 252 * s, 6 * s), GOLD, ow * 0.7, ink)


def stand(d, x, g, s=1.0, ink=INK, ow=OUT):
    """A wooden grandstand: three tiers of benches on posts."""
    for k in range(3):
        y = g - (40 + k * 46) * s
        d.fill(rect(x - (120 - k * 22) * s, y, (240 - k * 44) * s, 14 * s, 3), P["wood"], ow, ink)
        for px in (-1, 1):
            d.fill(rect(x + px * (104 - k * 22) * s - 5 * s, y + 14 * s, 10 * s, (40 + k * 46) * s - 14 * s, 2),
                   P["wood_sh"], ow * 0.8, ink)
    d.fill(poly([(x - 130 * s, g - 180 * s), (x, g - 230 * s), (x + 130 * s, g - 180 * s)]), P["flag"], ow, ink)
    for k in range(5):
        d.flat(poly([(x - 130 * s + k * 52 * s, g - 180 * s), (x - 104 * s + k * 52 * s, g - 180 * s),
                     (x - 117 * s + k * 52 * s, g - 160 * s)]), WHITE)


def fir(d, x, g, s=1.0, ink=INK, ow=OUT):
    d.fill(rect(x - 8 * s, g - 40 * s, 16 * s, 40 * s, 2), P["wood_sh"], ow, ink)
    for k in range(3):
        y = g - (40 + k * 50) * s
        w = (70 - k * 16) * s
        d.fill(poly([(x - w, y), (x, y - 80 * s), (x + w, y)]), P["fir"] if k % 2 == 0 else P["fir_sh"], ow, ink)


def hut(d, x, g, s=1.0, ink=INK, ow=OUT):
    """A fair's food hut: a small chalet with a striped awning."""
    d.fill(rect(x - 80 * s, g - 130 * s, 160 * s, 130 * s, 3), P["wood"], ow, ink)
    d.fill(poly([(x - 100 * s, g - 126 * s), (x, g - 200 * s), (x + 100 * s, g - 126 * s)]), P["wood_sh"], ow, ink)
    for k in range(4):
        d.fill(rect(x - 80 * s + k * 40 * s, g - 110 * s, 40 * s, 26 * s), P["flag"] if k % 2 == 0 else WHITE,
               ow * 0.7, ink)
    d.fill(rect(x - 60 * s, g - 80 * s, 120 * s, 14 * s, 2), P["wood_sh"], ow * 0.8, ink)


def bell_post(d, x, g, s=1.0, ink=INK, ow=OUT):
    d.fill(rect(x - 6 * s, g - 150 * s, 12 * s, 150 * s, 2), P["wood"], ow, ink)
    d.fill(rect(x - 40 * s, g - 156 * s, 80 * s, 12 * s, 2), P["wood_sh"], ow, ink)
    d.fill(path("M%s %s q%s %s %s %s h%s q%s %s %s %s Z" % (x - 22 * s, g - 100 * s, 0, -40 * s, 22 * s, -44 * s,
                                                           0, 22 * s, 4 * s, 22 * s, 44 * s)), GOLD, ow, ink)


def start_arch(d):
    """The fair's entrance: a wooden arch with a wreath and flags."""
    g = d.h - 6
    for x in (30, 250):
        d.fill(rect(x, 90, 20, g - 90, 3), P["wood"], OUT)
    d.fill(rect(16, 70, 248, 34, 6), P["wood_sh"], OUT)
    d.fill(circle(140, 60, 40), P["fir"], OUT)
    d.fill(circle(140, 60, 22), P["sky"], 4)
    for k in range(6):
        d.fill(poly([(30 + k * 38, 104), (60 + k * 38, 104), (45 + k * 38, 130)]), P["flag"] if k % 2 else WHITE, 3)


def ring_rope(d):
    """The post where the ring's rope ends: the bull must be held from here on."""
    g = d.h - 8
    d.fill(rect(22, 40, 16, g - 40, 3), P["wood"], OUT)
    d.fill(circle(30, 36, 12), P["flag"], OUT)
    d.stroke("M30 80 Q10 120 30 160 Q50 200 30 240", P["jute_sh"], 7)


def ring_gate(d):
    """The ring's exit: a tall gate of two posts under a garland."""
    g = d.h - 8
    for x in (20, 220):
        d.fill(rect(x, 60, 20, g - 60, 3), P["wood"], OUT)
    d.stroke("M30 70 Q130 140 230 70", P["fir"], 16)
    for k in range(5):
        a = k / 4.0
        x, y = 30 + 200 * a, 70 + 70 * 4 * a * (1 - a)
        d.fill(circle(x, y, 9), P["flag"] if k % 2 else WHITE, 3)


def props(m):
    kinds = [
        ("Lutte_Prop_Flag", 120, 280, lambda d: flag_pole(d, 20, 274), "fair flag on its pole (set back)"),
        ("Lutte_Prop_Stand", 280, 250, lambda d: stand(d, 140, 244), "wooden grandstand (set back)"),
        ("Lutte_Prop_Fir", 160, 240, lambda d: fir(d, 80, 234), "fir tree (set back)"),
        ("Lutte_Prop_Hut", 220, 220, lambda d: hut(d, 110, 214), "food hut of the fair (set back)"),
        ("Lutte_Prop_Bell", 100, 170, lambda d: bell_post(d, 50, 164), "cowbell post (set back)"),
        ("Lutte_Start_Arch", 280, 330, start_arch, "the fair's entrance arch: the start landmark"),
        ("Lutte_RingRope", 60, 300, ring_rope, "the rope post: from here the bull cannot jump"),
        ("Lutte_RingGate", 260, 380, ring_gate, "the ring's exit gate, where the rider gets off"),
        ("Lutte_End_Podium", 300, 260, podium, "the winners' podium at the goal"),
    ]
    write_pictures(m, NAME, kinds)


def podium(d):
    g = d.h - 6
    for x, h, colour in ((20, 90, "#c9d1df"), (110, 140, GOLD), (200, 60, "#d9955a")):
        d.fill(rect(x, g - h, 80, h, 4), colour, OUT)
    d.fill(circle(150, g - 170, 24), P["fir"], OUT)
    d.fill(circle(150, g - 170, 12), P["sky"], 4)


# ---------------------------------------------------------------- hazards

def trash(d, cx, g, s=1.0):
    d.fill(path("M%s %s L%s %s H%s L%s %s Z" % (cx - 34 * s, g - 100 * s, cx - 28 * s, g, cx + 28 * s, cx + 34 * s,
                                               g - 100 * s)), HAZARD, OUT)
    for k in (-14, 0, 14):
        d.line([(cx + k * s, g - 86 * s), (cx + k * s, g - 12 * s)], HAZARD_SH, 4)
    d.fill(rect(cx - 40 * s, g - 112 * s, 80 * s, 14 * s, 4), HAZARD_SH, OUT)
    d.fill(poly([(cx - 10 * s, g - 112 * s), (cx + 4 * s, g - 132 * s), (cx + 16 * s, g - 112 * s)]), WHITE, 3)


def alpine_horn(d, cx, g, s=1.0):
    """A long horn lying across the path on its stand: low, long, easy to misjudge."""
    d.fill(rect(cx - 8 * s, g - 40 * s, 14 * s, 40 * s, 2), P["wood_sh"], 4)
    d.fill(path("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        cx - 120 * s, g - 44 * s, cx + 70 * s, g - 52 * s, cx + 96 * s, g - 50 * s, cx + 104 * s, g - 22 * s,
        cx + 124 * s, g - 4 * s, cx + 70 * s, g - 6 * s, cx + 70 * s, g - 38 * s)), HAZARD, OUT)
    d.fill(ellipse(cx + 110 * s, g - 10 * s, 16 * s, 12 * s), HAZARD_SH, 4)
    for k in (-80, -30, 20):
        d.line([(cx + k * s, g - 47 * s), (cx + k * s, g - 38 * s)], WHITE, 4)


def cow(d, cx, g, s=1.0):
    """A spotted cow standing across the path, with the accent on its bell collar."""
    for x in (-56, -34, 40, 60):
        d.fill(rect(cx + x * s - 7 * s, g - 54 * s, 14 * s, 54 * s, 3), P["cow"], 4)
        d.fill(rect(cx + x * s - 8 * s, g - 8 * s, 16 * s, 8 * s, 2), "#2b2230", 3)
    d.fill(rect(cx - 74 * s, g - 120 * s, 150 * s, 70 * s, 30 * s), P["cow"], OUT)
    for x, y, r in ((-40, -96, 16), (10, -84, 12), (44, -104, 14)):
        d.flat(ellipse(cx + x * s, g + y * s, r * s * 1.3, r * s), P["cow_patch"])
    d.fill(rect(cx + 64 * s, g - 140 * s, 48 * s, 46 * s, 16 * s), P["cow"], OUT)
    d.fill(ellipse(cx + 100 * s, g - 104 * s, 16 * s, 12 * s), "#f4b6b0", 4)
    d.flat(circle(cx + 84 * s, g - 126 * s, 4 * s), INK)
    d.fill(rect(cx + 60 * s, g - 100 * s, 20 * s, 8 * s, 2), HAZARD, 3)
    d.fill(path("M%s %s q%s %s %s %s h%s q%s %s %s %s Z" % (cx + 62 * s, g - 92 * s, 0, 18 * s, 8 * s, 22 * s,
                                                           8 * s, 8 * s, -4 * s, 8 * s, -22 * s)), GOLD, 3)
    d.line([(cx - 74 * s, g - 110 * s), (cx - 92 * s, g - 70 * s)], INK, 5)


def hornus(d, cx, g, s=1.0):
    """The striking ramp of the fair's bat-and-puck game, with its puck on the tee: knee high, sharp."""
    d.fill(poly([(cx - 80 * s, g), (cx + 60 * s, g - 46 * s), (cx + 70 * s, g - 40 * s), (cx + 70 * s, g)]),
           P["wood"], OUT)
    d.line([(cx - 40 * s, g - 10 * s), (cx + 50 * s, g - 38 * s)], P["wood_sh"], 4)
    d.fill(rect(cx + 52 * s, g - 70 * s, 12 * s, 26 * s, 2), HAZARD_SH, 4)
    d.fill(ellipse(cx + 58 * s, g - 76 * s, 16 * s, 8 * s), HAZARD, OUT)


def _person(d, x, g, s, shirt, pose="sit", arm=0.0):
    """A fairgoer in a few shapes: sitting, heaving a rock overhead, or swinging a flag."""
    skin = "#f2c9a6"
    if pose == "sit":
        d.fill(rect(x - 18 * s, g - 80 * s, 36 * s, 46 * s, 10 * s), shirt, 4)
        d.limb([(x - 8 * s, g - 36 * s), (x + 18 * s, g - 34 * s), (x + 20 * s, g - 4 * s)], "#4a5a7a", 12 * s, 3)
        d.fill(circle(x, g - 96 * s, 16 * s), skin, 4)
        d.fill(rect(x - 16 * s, g - 116 * s, 32 * s, 10 * s, 4), P["flag"], 3)
    else:
        d.limb([(x - 8 * s, g - 70 * s), (x - 14 * s, g - 4 * s)], "#4a5a7a", 13 * s, 3)
        d.limb([(x + 8 * s, g - 70 * s), (x + 14 * s, g - 4 * s)], "#4a5a7a", 13 * s, 3)
        d.fill(rect(x - 20 * s, g - 130 * s, 40 * s, 64 * s, 12 * s), shirt, 4)
        d.fill(circle(x, g - 146 * s, 17 * s), skin, 4)
        a = math.radians(arm)
        hand = (x + math.sin(a) * 60 * s, g - 124 * s - math.cos(a) * 60 * s)
        d.limb([(x, g - 122 * s), hand], skin, 10 * s, 3)
        if pose == "rock":
            d.fill(rounded_poly([(hand[0] - 34 * s, hand[1]), (hand[0] - 20 * s, hand[1] - 34 * s),
                                 (hand[0] + 26 * s, hand[1] - 30 * s), (hand[0] + 34 * s, hand[1] + 6 * s),
                                 (hand[0], hand[1] + 16 * s)], 8), P["rock"], OUT)
        elif pose == "flag":
            d.line([hand, (hand[0] + 10 * s, hand[1] - 90 * s)], INK, 6)
            d.fill(path("M%s %s q%s %s %s %s q%s %s %s %s Z" % (
                hand[0] + 10 * s, hand[1] - 90 * s, 40 * s, -20 * s, 80 * s, 10 * s, -30 * s, 40 * s, -76 * s,
                40 * s)), HAZARD, OUT)
            d.fill(rect(hand[0] + 36 * s, hand[1] - 80 * s, 14 * s, 14 * s, 2), WHITE, 0)


def sit_people(d, cx, g, s=1.0):
    d.fill(rect(cx - 90 * s, g - 40 * s, 180 * s, 12 * s, 3), HAZARD_SH, OUT)
    for x in (-90, 90):
        d.fill(rect(cx + x * s * 0.9 - 5 * s, g - 28 * s, 10 * s, 28 * s, 2), P["wood_sh"], 4)
    for k, shirt in enumerate(("#5d8fd6", "#f2a33a", "#7ac06b")):
        _person(d, cx + (-56 + k * 56) * s, g - 4 * s, s * 0.9, shirt, "sit")


def rock_people(d, cx, g, s=1.0):
    _person(d, cx, g, s, "#f2f2f2", "rock", arm=160)
    d.fill(rect(cx - 26 * s, g - 100 * s, 52 * s, 10 * s, 2), HAZARD, 3)


def flag_people(d, cx, g, s=1.0):
    _person(d, cx, g, s, "#f2f2f2", "flag", arm=150)
    d.fill(rect(cx - 22 * s, g - 110 * s, 44 * s, 10 * s, 2), HAZARD, 3)


HAZARD_PICTURES = [
    ("Lutte_Trash", 110, 150, lambda d: trash(d, 55, 144), "rubbish bin at the fair"),
    ("Lutte_AlpineHorn", 270, 80, lambda d: alpine_horn(d, 135, 74), "an alpine horn lying across the path"),
    ("Lutte_Cow", 230, 160, lambda d: cow(d, 100, 154), "a cow standing across the path"),
    ("Lutte_Hornus", 180, 100, lambda d: hornus(d, 90, 94), "the puck game's ramp with its puck"),
    ("Lutte_SitPeople", 220, 140, lambda d: sit_people(d, 110, 134), "spectators on a bench in the way"),
    ("Lutte_RockPeople", 150, 260, lambda d: rock_people(d, 70, 254), "a stone thrower heaving his rock"),
    ("Lutte_FlagPeople", 190, 290, lambda d: flag_people(d, 70, 284), "a flag thrower swinging his flag"),
]


def hazards(m):
    write_pictures(m, NAME, HAZARD_PICTURES)


# ---------------------------------------------------------------- end screens

EW, EH = 640, 480


def fair(d, g=410):
    d.flat(rect(0, 0, EW, EH), P["sky"])
    d.fill(poly([(0, 300), (140, 120), (260, 260), (380, 90), (520, 240), (640, 150), (640, EH), (0, EH)]),
           mixed(P["rock"], P["sky"], 0.3), 0)
    d.fill(poly([(120, 150), (140, 120), (162, 150)]), P["snow"], 0)
    d.fill(poly([(356, 122), (380, 90), (404, 122)]), P["snow"], 0)
    d.flat(rect(0, g - 60, EW, 60), mixed(P["fir"], P["sky"], 0.3))
    d.flat(rect(0, g, EW, EH - g), P["sawdust"])
    d.line([(0, g), (EW, g)], INK, OUT)


def _dash(d, pose, transform):
    runner.draw(d, pose, transform)


def _fallen(face="dizzy"):
    return runner.Pose(legs=((120, 10), (100, 20)), arms=((160, -20), (-140, 30)), lean=-70, face=face,
                       ground=False, hip=(0, -30), scarf_up=30)


def _hit(face="shock"):
    return runner.Pose(legs=((40, 60), (-30, 40)), arms=((150, -30), (-140, 20)), lean=-24, face=face,
                       scarf_up=40)


def end_screens(m):
    def pair(draw_hazard, hx, s):
        def first(d):
            fair(d)
            draw_hazard(d, hx, 410, s)
            _dash(d, _hit("ouch"), "translate(%d 404) scale(1.4)" % (hx - 150))
            splash_lines(d, hx - 90, 240)

        def second(d):
            fair(d)
            draw_hazard(d, hx, 410, s)
            _dash(d, _fallen(), "translate(%d 380) scale(1.4)" % (hx - 170))
            stars_ring(d, hx - 110, 300, 50, 3, 0.4)
        return [first, second]

    frames = {
        "Lutte_Trash": pair(trash, 420, 2.0),
        "Lutte_AlpineHorn": pair(alpine_horn, 400, 1.5),
        "Lutte_Cow": pair(cow, 420, 1.5),
        "Lutte_Hornus": pair(hornus, 420, 1.8),
        "Lutte_SitPeople": pair(sit_people, 430, 1.4),
        "Lutte_RockPeople": pair(rock_people, 440, 1.1),
        "Lutte_FlagPeople": pair(flag_people, 440, 1.0),
    }
    write_end_screens(m, NAME, frames, (EW, EH))


# ---------------------------------------------------------------- collectibles

def col_sawdust(d):
    d.fill(path("M14 70 Q20 40 45 36 Q70 40 76 70 Z"), P["sawdust"], OUT)
    for x, y in ((32, 58), (46, 50), (58, 62), (40, 66)):
        d.flat(circle(x, y, 3), P["sawdust_sh"])


def col_edelweiss(d):
    for k in range(8):
        a = math.radians(k * 45)
        d.fill(ellipse(45 + math.cos(a) * 18, 45 + math.sin(a) * 18, 12, 7), WHITE, 3.5)
    d.fill(circle(45, 45, 10), GOLD, 3.5)


def col_horn(d):
    d.fill(path("M12 60 Q40 64 64 40 L76 18 L82 24 L72 48 Q50 76 14 72 Z"), P["horn"], OUT)
    d.line([(40, 64), (44, 58)], mixed(P["horn"], INK, 0.3), 3)


def col_bell(d):
    d.fill(rect(22, 14, 46, 10, 4), P["flag"], OUT)
    d.fill(path("M24 30 Q24 24 45 24 Q66 24 66 30 L72 70 H18 Z"), GOLD, OUT)
    d.fill(circle(45, 74, 6), GOLD_SH, 3)


def col_wreath(d):
    d.fill(circle(45, 45, 32), P["fir"], OUT)
    d.fill(circle(45, 45, 16), "none", 0)
    d.add(circle(45, 45, 16).el(fill=WHITE, stroke=INK, stroke_width=4))
    for k in range(6):
        a = math.radians(k * 60 + 20)
        d.fill(circle(45 + math.cos(a) * 24, 45 + math.sin(a) * 24, 5), P["flag"], 3)


def col_trophy(d):
    d.fill(path("M26 16 H64 V34 Q64 54 45 56 Q26 54 26 34 Z"), GOLD, OUT)
    d.fill(rect(38, 56, 14, 12, 2), GOLD_SH, 4)
    d.fill(rect(26, 68, 38, 10, 3), P["wood"], 4)
    d.fill(rounded_poly(star_points(45, 32, 9, 4, 5), 1), WHITE, 3)


def collectibles(m):
    write_collectibles(m, NAME, [("Sawdust", col_sawdust), ("Edelweiss", col_edelweiss), ("Horn", col_horn),
                                 ("Bell", col_bell), ("Wreath", col_wreath), ("Trophy", col_trophy)])


# ---------------------------------------------------------------- parallax

def far_layer():
    d = Doc(W, H)
    d.flat(rect(0, 0, W, H), P["sky"])
    peaks = [(0, 640), (220, 300), (420, 520), (640, 240), (900, 560), (1120, 280), (1380, 500), (1600, 260),
             (1800, 520), (1920, 640)]
    d.fill(poly(peaks + [(1920, H), (0, H)]), mixed(P["rock"], P["sky"], 0.25), 0)
    for (x0, y0), (x1, y1), (x2, y2) in zip(peaks, peaks[1:], peaks[2:]):
        if y1 < y0 and y1 < y2:
            d.flat(poly([(x1 - 70, y1 + 90), (x1, y1), (x1 + 70, y1 + 90), (x1 + 20, y1 + 70), (x1 - 20, y1 + 80)]),
                   P["snow"])
    d.flat(path("M0 760 Q480 680 960 740 Q1440 800 1920 740 V1080 H0 Z"), mixed(P["fir"], P["sky"], 0.35))
    return d


def middle_layer():
    """The fair behind the ring: tents, wooden stands and flags, hazed."""
    d = Doc(W, H)
    rng = random.Random(33)
    ink = mixed(INK, P["sky"], 0.4)
    for k in range(5):
        x = k * 384 + rng.uniform(0, 80)
        wrap(d, x, 300, lambda xx: stand(d, xx + 150, 960, 1.1, ink, 4))
        wrap(d, x + 240, 100, lambda xx: flag_pole(d, xx + 20, 960, 1.0, ink, 4,
                                                   P["flag"] if k % 2 else "#f7c531"))
    d.flat(rect(0, 950, W, H - 950), mixed(P["sawdust"], P["sky"], 0.3))
    d.haze(P["sky"], 0.3)
    return d


def near_layer():
    """Bunting strung between firs, high over the ring, never in the rider's way."""
    d = Doc(W, H)
    ink = mixed(INK, P["sky"], 0.35)
    for k in range(6):
        x = k * 320
        wrap(d, x, 160, lambda xx: fir(d, xx + 80, 1080, 1.4, ink, 4))
        x0, x1 = x + 80, x + 400
        d.stroke("M%d 380 Q%d 450 %d 380" % (x0, (x0 + x1) // 2, x1), ink, 3)
        for j in range(7):
            a = (j + 0.5) / 7
            fx = x0 + (x1 - x0) * a
            fy = 380 + 70 * 4 * a * (1 - a) * 0.5 * 2
            colour = (P["flag"], WHITE, "#f7c531")[j % 3]
            d.fill(poly([(fx - 14, fy), (fx + 14, fy), (fx, fy + 30)]), colour, 3, ink)
    d.haze(P["sky"], 0.35)
    return d


def parallax(m):
    write_parallax(m, NAME, far_layer(), middle_layer(), near_layer(),
                   ("the alps under the sky", "the fair's grandstands and flags", "firs and bunting"))


def build(m):
    ride(m)
    pants(m)
    tiles(m)
    props(m)
    hazards(m)
    end_screens(m)
    collectibles(m)
    parallax(m)


# ---------------------------------------------------------------- start screen

START_SKY = ("#8cc8ee", "#e8f5fc")


def start_scene(d, night):
    """The start screen's fair: the alps behind, the grandstand and the flags around the sawdust ring, and the bull
    waiting by its post at the right edge."""
    g = 800
    far = Sub(d)
    far.fill(poly([(0, 620), (260, 330), (470, 560), (760, 300), (1040, 560), (1320, 320), (1620, 560),
                   (1920, 380), (1920, 700), (0, 700)]), mixed(P["rock"], P["sky"], 0.2), 0)
    for x, y in ((260, 330), (760, 300), (1320, 320), (1920, 380)):
        far.flat(poly([(x - 80, y + 100), (x, y), (x + 80, y + 100), (x + 20, y + 80), (x - 25, y + 92)]), P["snow"])
    far.flat(path("M0 700 Q480 640 960 690 Q1440 740 1920 690 V%d H0 Z" % g), mixed(P["fir"], P["sky"], 0.3))
    far.into()
    for x in (80, 1240):
        fir(d, x, g - 10, 1.6, INK, 4.5)
    stand(d, 300, g - 4, 1.7, INK, 4.5)
    for x, colour in ((1110, P["flag"]), (1390, "#f7c531")):
        flag_pole(d, x, g, 1.5, INK, 4.5, colour)
    d.flat(rect(0, g, 1920, 1080 - g), P["sawdust"])
    d.flat(rect(0, g, 1920, 18), P["sawdust_sh"])
    d.line([(0, g), (1920, g)], INK, 5)
    b = Sub(d)
    bull(b, phase=20, head_down=0.5, dust=0.5)
    b.into("translate(1680 %d) scale(1.25)" % (g + 4))
