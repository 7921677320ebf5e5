"""The office level's own sprites: Dash on the office chair (ride, jump, boost and bump frames), the stars that
circle a stunned racer, the office's floor and desk tiles, its props, hazards and obstacles, their end-screen
pictures, the six collectibles and the three parallax layers.

Palette: cool carpet blue, pale wall, warm desk wood, steel grey, the chair's teal and the water's blue.
Deadly hazards carry the shared red-orange accent and the heavy outline; the obstacles that only slow the
racer carry a caution yellow instead, so the two read apart at a glance.

The chair racer frames share one 240 x 240 canvas with the casters 4 px above the bottom edge, so frames swap
without offsets; the runner's collider (about 0.7 x 1.9 units) fits the seated figure and its chair.
"""

import math
import random

import runner
from level_art import (H, W, splash_lines, stars_ring, tile_side, wrap, write_collectibles, write_end_screens,
                       write_parallax, write_pictures, write_tiles)
from svg import (GOLD, GOLD_HI, GOLD_SH, HAZARD, HAZARD_OUT, HAZARD_SH, INK, OUT, WHITE, Doc, Sub, circle, ellipse,
                 mixed, n, path, poly, rect, rounded_poly, star_points)

NAME = "Work"

# The office palette: cool carpet blues and greys, warm desk wood, and one teal accent for the chair.
PALETTE = {
    "carpet": "#5d6f9a",
    "carpet_sh": "#485985",
    "wall": "#dfe7f2",
    "wall_sh": "#c3cfe3",
    "desk": "#c99a62",
    "desk_sh": "#a57743",
    "metal": "#c7cfdc",
    "metal_sh": "#94a0b5",
    "chair": "#2fb3a7",
    "chair_sh": "#1f8a80",
    "paper": "#fbfbf4",
    "paper_sh": "#dcdccd",
    "water": "#7fd0f5",
    "water_sh": "#4ba6d6",
    "plant": "#5cbf6a",
    "plant_sh": "#3c954c",
    "night": "#26304d",
}
P = PALETTE

CHAIR_W, CHAIR_H, CHAIR_FOOT = 240, 240, 4
SEAT_Y = -66  # the seat's top above the casters' contact


def _caster(d, cx, cy, turn):
    d.fill(circle(cx, cy, 9), "#3a3f52", OUT)
    a = math.radians(turn)
    d.line([(cx - 6 * math.cos(a), cy - 6 * math.sin(a)), (cx + 6 * math.cos(a), cy + 6 * math.sin(a))],
           P["metal"], 3)


def chair(d, turn=0.0, tilt=0.0, back_lean=0.0):
    """The office chair: five-star base on casters, gas column, seat and backrest, around (0, 0) = floor."""
    c = Sub(d)
    # base: three visible star legs and their casters
    c.limb([(-44, -12), (0, -22), (44, -12)], P["metal_sh"], 8)
    c.limb([(0, -22), (14, -10)], P["metal"], 8)
    for x in (-44, 14, 44):
        _caster(c, x, -9, turn + x * 3)
    # gas column with its collar
    c.fill(rect(-6, -52, 12, 32, 3), P["metal"], OUT)
    c.fill(rect(-10, -30, 20, 8, 3), P["metal_sh"], 4)
    # backrest on its stem, behind the seat
    b = Sub(c)
    b.limb([(-30, -60), (-38, -100)], P["metal_sh"], 7)
    b.shaded(rect(-58, -178, 34, 84, 14), P["chair"], P["chair_sh"], [rect(-60, -120, 40, 30)])
    b.into("rotate(%s -30 -60)" % n(back_lean))
    # seat cushion
    c.shaded(rect(-42, SEAT_Y - 4, 84, 18, 8), P["chair"], P["chair_sh"], [rect(-46, SEAT_Y + 6, 94, 12)])
    c.into("rotate(%s 0 -10)" % n(tilt))


def seated_pose(i=0, face="run", lean=6.0, arms=None, legs=None, head=0.0, scarf_up=0.0, bob=0.0):
    """Dash sitting on the seat: thighs along the seat, shins down, hands on the seat's edge or pointing."""
    return runner.Pose(legs=legs or ((86, 84 + 6 * math.sin(i * math.pi / 2)), (80, 92)),
                       arms=arms or ((28, 60), (12, 70)), lean=lean, head=head, face=face,
                       scarf=i / 4, scarf_up=scarf_up, ground=False, hip=(-6, SEAT_Y - 14 + bob))


def _speed_lines(d, y0, strength):
    for k, (y, length) in enumerate(((-150, 60), (-118, 90), (-86, 70), (-40, 50))):
        x = -70 - k * 8
        d.line([(x - length * strength, y + y0), (x, y + y0)], "#ffffff", 7, opacity="%.2f" % (0.55 + 0.1 * k))
        d.line([(x - length * strength, y + y0), (x, y + y0)], P["chair"], 2.5)


def racer_frame(kind, i=0):
    d = Doc(CHAIR_W, CHAIR_H)
    at = "translate(%d %d)" % (CHAIR_W // 2, CHAIR_H - CHAIR_FOOT)
    g = Sub(d)
    if kind == "ride":
        bob = (1.5 if i % 2 else 0.0)
        chair(g, turn=i * 45)
        runner.draw(g, seated_pose(i, bob=-bob))
    elif kind == "jump":
        chair(g, turn=20, tilt=-8, back_lean=-4)
        runner.draw(g, seated_pose(face="jump", legs=((98, 70), (92, 80)), arms=((120, -20), (100, -10)),
                                   scarf_up=-25))
    elif kind == "boost":
        _speed_lines(g, 0, 1.0 if i == 0 else 0.8)
        chair(g, turn=i * 90, tilt=6, back_lean=10)
        runner.draw(g, seated_pose(i, face="glee", lean=22, arms=((100, 0), (70, 20)), scarf_up=30, head=6))
    elif kind == "bump":
        chair(g, turn=0, tilt=-14, back_lean=-10)
        runner.draw(g, seated_pose(face="dizzy", lean=-16, arms=((150, -30), (-120, 40)), head=-10,
                                   scarf_up=40))
    g.into(at)
    return d


def stun_stars(m):
    d = Doc(160, 70)
    d.stroke("M14 40 A66 20 0 1 0 146 40 A66 20 0 1 0 14 40", "#ffffff", 4, opacity="0.6")
    for k, (x, y, r) in enumerate(((34, 44, 15), (80, 22, 18), (128, 42, 14))):
        d.fill(path("M" + " L".join("%s %s" % (n(px), n(py)) for px, py in star_points(x, y, r, r * 0.45, 5)) +
                    " Z"), GOLD if k != 1 else GOLD_HI, 4)
        d.flat(circle(x - r * 0.2, y - r * 0.25, r * 0.18), "#ffffff")
    d.fill(ellipse(80, 58, 6, 3), GOLD_SH, 0)
    m.write("Work/stun_stars.svg", d, (0.5, 0.5), "circles a stunned chair racer's head")


def chair_racer(m):
    pivot = (0.5, CHAIR_FOOT / CHAIR_H)
    files = [m.write("Work/chair_ride_%d.svg" % i, racer_frame("ride", i), pivot, "chair racer riding")
             for i in range(4)]
    m.sequence("chair_ride", files, 10, True, "on the chair, grounded")
    m.write("Work/chair_jump.svg", racer_frame("jump"), pivot, "chair racer in the air after a ground jump")
    boost = [m.write("Work/chair_boost_%d.svg" % i, racer_frame("boost", i), pivot, "chair racer boosting")
             for i in range(2)]
    m.sequence("chair_boost", boost, 16, True, "while the boost runs (shown as DoubleJumping)")
    m.write("Work/chair_bump.svg", racer_frame("bump"), pivot, "stunned by a slowing obstacle, or dead")


def build(m):
    chair_racer(m)
    stun_stars(m)
    tiles(m)
    props(m)
    hazards(m)
    end_screens(m)
    collectibles(m)
    parallax(m)


# ---------------------------------------------------------------- tiles

CAUTION = "#ffd23f"
CAUTION_SH = "#e0a91a"
CARDBOARD = "#d9a066"
CARDBOARD_SH = "#b57d45"
AIR = "#e8eef7"
PROP_HAZE = 0.35
PROP_OUT = 3.5


def ground_top(edge=None):
    d = Doc(100, 100)
    _slab(d, 28, 72)
    d.flat(rect(0, 0, 100, 22), P["carpet"])
    d.flat(rect(0, 14, 100, 8), P["carpet_sh"])
    for x in (12, 37, 62, 87):
        d.flat(circle(x, 8, 2.2), mixed(P["carpet"], WHITE, 0.25))
    d.flat(rect(0, 22, 100, 6), P["metal"])
    d.line([(0, 2.5), (100, 2.5)], INK, OUT, cap="butt")
    d.line([(0, 22), (100, 22)], INK, 3, cap="butt")
    d.line([(0, 28), (100, 28)], INK, 3, cap="butt")
    tile_side(d, edge, 2.5)
    return d


def _slab(d, y0, h):
    d.flat(rect(0, y0, 100, h), "#8c96ab")
    d.flat(rect(0, y0 + h - 18, 100, 18), "#77819a")
    for x, y in ((18, y0 + 14), (64, y0 + 30), (40, y0 + 50), (84, y0 + 8)):
        d.flat(circle(x, y, 3), "#6f7891")


def ground_fill(edge=None):
    d = Doc(100, 100)
    _slab(d, 0, 100)
    d.line([(0, 50), (100, 50)], "#6f7891", 3, cap="butt")
    tile_side(d, edge)
    return d


def platform(kind):
    """A filing cabinet's top: steel with a drawer line and handles."""
    d = Doc(100, 60)
    x0 = 6 if kind == "left" else 0
    x1 = 94 if kind == "right" else 100
    d.shaded(rect(x0, 2, x1 - x0, 42), P["metal"], P["metal_sh"], [rect(-10, 30, 120, 20)], 0)
    d.fill(rect(x0, 2, x1 - x0, 12), mixed(P["metal"], WHITE, 0.4), 0)
    d.line([(0, 2.5), (100, 2.5)], INK, OUT, cap="butt")
    d.line([(0, 14), (100, 14)], INK, 3, cap="butt")
    d.line([(0, 44), (100, 44)], INK, 4, cap="butt")
    d.fill(rect(38, 22, 24, 7, 3), P["metal_sh"], 3)
    if kind in ("left", "right"):
        x = 3 if kind == "left" else 97
        d.line([(x, 2.5), (x, 44)], INK, OUT, cap="butt")
    return d


def tiles(m):
    write_tiles(m, NAME, ground_top, ground_fill, platform, "filing-cabinet top; walking surface at the top edge")


# ---------------------------------------------------------------- props (set back from the running line)

def plant(d, x, g, s=1.0, ink=INK, ow=OUT):
    d.fill(path("M%s %s h%s l%s %s h%s Z" % (n(x - 26 * s), n(g - 54 * s), n(52 * s), n(-8 * s), n(54 * s),
                                            n(-36 * s))), "#e07b54", ow, ink)
    d.fill(rect(x - 30 * s, g - 60 * s, 60 * s, 12 * s, 4 * s), "#c8603e", ow, ink)
    for a, r in ((-40, 70), (-15, 92), (10, 86), (35, 74), (-60, 50), (55, 56)):
        ex = x + math.sin(math.radians(a)) * r * s
        ey = g - 60 * s - math.cos(math.radians(a)) * r * s
        d.fill(ellipse(ex, ey, 13 * s, 26 * s), P["plant"] if a % 20 else P["plant_sh"], ow * 0.8, ink)
        d.line([(x, g - 60 * s), (ex, ey + 16 * s)], P["plant_sh"], 3 * s)


def cooler(d, x, g, s=1.0, ink=INK, ow=OUT):
    d.fill(rect(x - 26 * s, g - 110 * s, 52 * s, 110 * s, 6 * s), WHITE, ow, ink)
    d.fill(rect(x - 18 * s, g - 70 * s, 36 * s, 20 * s, 3 * s), P["metal"], ow * 0.8, ink)
    d.fill(rect(x - 4 * s, g - 62 * s, 8 * s, 10 * s), P["water_sh"], 0)
    d.fill(path("M%s %s Q%s %s %s %s V%s H%s Z" % (n(x - 22 * s), n(g - 110 * s), n(x), n(g - 190 * s),
                                                  n(x + 22 * s), n(g - 110 * s), n(g - 110 * s), n(x - 22 * s))),
           P["water"], ow, ink)
    d.flat(ellipse(x - 8 * s, g - 146 * s, 5 * s, 14 * s), WHITE, fill_opacity="0.6")


def desk(d, x, g, s=1.0, ink=INK, ow=OUT):
    d.fill(rect(x - 80 * s, g - 70 * s, 160 * s, 14 * s, 3 * s), P["desk"], ow, ink)
    for lx in (-72, 60):
        d.fill(rect(x + lx * s, g - 56 * s, 12 * s, 56 * s), P["desk_sh"], ow, ink)
    d.fill(rect(x - 40 * s, g - 136 * s, 70 * s, 50 * s, 4 * s), "#3a3f52", ow, ink)
    d.fill(rect(x - 34 * s, g - 130 * s, 58 * s, 38 * s, 2 * s), "#7fb3e8", 0)
    d.fill(rect(x - 10 * s, g - 86 * s, 10 * s, 16 * s), P["metal_sh"], ow * 0.8, ink)
    d.fill(rect(x + 40 * s, g - 90 * s, 22 * s, 20 * s, 4 * s), "#f28b82", ow * 0.8, ink)


def cabinet(d, x, g, s=1.0, ink=INK, ow=OUT):
    d.shaded(rect(x - 34 * s, g - 130 * s, 68 * s, 130 * s, 4 * s), P["metal"], P["metal_sh"],
             [rect(x + 14 * s, g - 135 * s, 30 * s, 140 * s)], ow, ink)
    for k in range(3):
        y = g - (118 - k * 42) * s
        d.line([(x - 30 * s, y + 36 * s), (x + 30 * s, y + 36 * s)], ink, 3 * s)
        d.fill(rect(x - 12 * s, y + 10 * s, 24 * s, 7 * s, 3 * s), P["metal_sh"], ow * 0.7, ink)


def floor_lamp(d, x, g, s=1.0, ink=INK, ow=OUT):
    d.fill(ellipse(x, g - 4 * s, 24 * s, 6 * s), P["metal_sh"], ow, ink)
    d.fill(rect(x - 3 * s, g - 170 * s, 6 * s, 166 * s), P["metal"], ow, ink)
    d.fill(path("M%s %s L%s %s L%s %s L%s %s Z" % (n(x - 16 * s), n(g - 170 * s), n(x + 16 * s), n(g - 170 * s),
                                                  n(x + 30 * s), n(g - 210 * s), n(x - 30 * s), n(g - 210 * s))),
           "#fff1c1", ow, ink)


def reception(d):
    g = 234
    d.fill(rect(20, g - 120, 260, 120, 10), P["desk"], OUT)
    d.fill(rect(20, g - 132, 260, 18, 6), P["desk_sh"], OUT)
    d.fill(rect(70, g - 98, 160, 46, 8), P["chair"], OUT)
    for k, c in enumerate(("#ffffff", CAUTION, "#ffffff")):
        d.fill(circle(110 + k * 40, g - 75, 11), c, 3.5)
    d.fill(rect(210, g - 190, 56, 58, 4), "#3a3f52", OUT)
    d.fill(rect(216, g - 184, 44, 40, 2), "#7fb3e8", 0)
    plant(d, 48, g - 132, 0.45)


def exit_door(d):
    g = 334
    d.fill(rect(30, g - 300, 200, 300, 6), P["wall_sh"], OUT)
    d.fill(rect(52, g - 270, 156, 270, 4), "#7ccf8f", OUT)
    d.fill(rect(64, g - 250, 60, 110, 4), "#c9f0d3", 3.5)
    d.fill(rect(136, g - 250, 60, 110, 4), "#c9f0d3", 3.5)
    d.fill(rect(176, g - 130, 20, 8, 3), P["metal"], 3)
    d.fill(rect(70, g - 330, 120, 40, 6), "#2f9e5a", OUT)
    d.stroke("M96 %d h40 l-12 -8 m12 8 l-12 8" % (g - 310), WHITE, 5)


def props(m):
    def set_back(fn, w, h):
        def draw(d):
            fn(d, w / 2, h - 6, 1.0, mixed(INK, AIR, 0.25), PROP_OUT)
            d.haze(AIR, PROP_HAZE)
        return draw
    kinds = [
        ("Work_Prop_Plant", 140, 190, set_back(plant, 140, 190), "potted plant against the wall"),
        ("Work_Prop_Cooler", 80, 200, set_back(cooler, 80, 200), "water cooler against the wall"),
        ("Work_Prop_Desk", 180, 150, set_back(desk, 180, 150), "desk with its screen, back of the office"),
        ("Work_Prop_Cabinet", 80, 140, set_back(cabinet, 80, 140), "filing cabinet against the wall"),
        ("Work_Prop_Lamp", 80, 220, set_back(floor_lamp, 80, 220), "floor lamp"),
        ("Work_Start_Reception", 300, 240, reception, "the lobby's reception desk where a run starts"),
        ("Work_End_ExitDoor", 260, 340, exit_door, "the exit door behind the goal line"),
    ]
    write_pictures(m, NAME, kinds)


# ---------------------------------------------------------------- hazards and obstacles

def water(d, cx, g, s=1.0, bottle=True):
    def S(v):
        return v * s
    d.fill(path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        n(cx - S(124)), n(g - S(4)), n(cx - S(110)), n(g - S(30)), n(cx - S(20)), n(g - S(26)), n(cx + S(30)),
        n(g - S(22)), n(cx + S(90)), n(g - S(30)), n(cx + S(130)), n(g - S(14)), n(cx + S(120)), n(g - S(2)))),
        P["water"], HAZARD_OUT)
    d.flat(ellipse(cx - S(50), g - S(16), S(30), S(5)), WHITE, fill_opacity="0.7")
    d.flat(ellipse(cx + S(40), g - S(14), S(18), S(4)), WHITE, fill_opacity="0.6")
    if bottle:
        # the bottle lies on its side at the puddle's left end, its red cap where the water ran out
        d.fill(rect(cx - S(122), g - S(34), S(62), S(30), S(12)), mixed(P["water"], WHITE, 0.45), HAZARD_OUT)
        d.fill(rect(cx - S(62), g - S(27), S(14), S(16), S(3)), HAZARD, 4)
        d.flat(rect(cx - S(112), g - S(28), S(30), S(6), S(3)), WHITE, fill_opacity="0.7")


def printer(d, cx, g, s=1.0, jammed=True):
    def S(v):
        return v * s
    d.shaded(rect(cx - S(56), g - S(86), S(112), S(86), S(8)), "#eef1f6", "#c9cfdb", [rect(cx - S(60), g - S(30),
                                                                                         S(120), S(40))], HAZARD_OUT)
    d.fill(rect(cx - S(46), g - S(112), S(92), S(30), S(6)), "#d6dbe6", HAZARD_OUT)
    d.fill(rect(cx - S(40), g - S(60), S(80), S(10), S(3)), "#3a3f52", 4)
    d.fill(circle(cx + S(38), g - S(72), S(7)), HAZARD, 4)
    if jammed:
        for k, a in enumerate((-18, 6, 24)):
            sh = Sub(d)
            sh.fill(rect(cx - S(22), g - S(150), S(44), S(56), S(2)), P["paper"], 4)
            sh.line([(cx - S(14), g - S(136)), (cx + S(12), g - S(136))], P["paper_sh"], 3)
            sh.into("rotate(%d %s %s)" % (a, n(cx), n(g - S(100))))


def paper_stack(d, cx, g, s=1.0, lean=8):
    def S(v):
        return v * s
    st = Sub(d)
    for k in range(6):
        y = g - S(14) * (k + 1)
        off = S((k % 3 - 1) * 4)
        st.fill(rect(cx - S(34) + off, y, S(68), S(14), S(2)), P["paper"] if k % 2 else "#f1f1e4", 4)
    st.fill(rect(cx - S(30), g - S(98), S(60), S(12), S(2)), HAZARD, HAZARD_OUT)
    st.fill(rect(cx - S(34), g - S(84), S(68), S(12), S(2)), P["paper"], 4)
    st.into("rotate(%d %s %s)" % (lean, n(cx), n(g)))


def boxes(d, cx, g, s=1.0):
    def S(v):
        return v * s
    for (bx, by, w, h) in ((-48, -56, 96, 56), (-36, -104, 70, 48)):
        d.shaded(rect(cx + S(bx), g + S(by), S(w), S(h), S(3)), CARDBOARD, CARDBOARD_SH,
                 [rect(cx + S(bx + w * 0.6), g + S(by - 4), S(w), S(h + 8))], OUT)
        d.line([(cx + S(bx + w / 2), g + S(by)), (cx + S(bx + w / 2), g + S(by + h * 0.45))], CAUTION, S(8), cap="butt")
    d.fill(rect(cx - S(20), g - S(40), S(40), S(14), S(2)), WHITE, 3)


def wet_sign(d, cx, g, s=1.0):
    def S(v):
        return v * s
    d.fill(poly([(cx - S(30), g), (cx - S(8), g - S(100)), (cx + S(8), g - S(100)), (cx + S(30), g)]), CAUTION, OUT)
    d.line([(cx - S(20), g - S(40)), (cx + S(20), g - S(40))], CAUTION_SH, S(6))
    d.fill(circle(cx, g - S(70), S(6)), INK, 0)
    d.stroke("M%s %s l%s %s l%s %s" % (n(cx - S(10)), n(g - S(52)), n(S(10)), n(S(-10)), n(S(10)), n(S(10))), INK, 4)
    d.fill(ellipse(cx + S(4), g - S(18), S(12), S(4)), P["water"], 3)


def shutter(d, cx, top, s=1.0):
    """The fire shutter, hanging from its rail at `top`: steel slats, a caution-striped bottom edge."""
    def S(v):
        return v * s
    w = S(200)
    d.fill(rect(cx - w / 2 - S(8), top, w + S(16), S(18), S(4)), P["metal_sh"], OUT)
    h = S(390)
    d.shaded(rect(cx - w / 2, top + S(16), w, h), P["metal"], P["metal_sh"], [rect(cx + w * 0.3, top, w, h + S(20))],
             OUT)
    for k in range(1, 13):
        y = top + S(16) + k * h / 14
        d.line([(cx - w / 2 + S(4), y), (cx + w / 2 - S(4), y)], P["metal_sh"], 3, cap="butt")
    bottom = top + S(16) + h
    d.fill(rect(cx - w / 2, bottom - S(20), w, S(22), S(3)), CAUTION, OUT)
    for k in range(7):
        x = cx - w / 2 + S(10) + k * S(30)
        d.add(path("M%s %s l%s 0 l%s %s l%s 0 Z" % (n(x), n(bottom - S(18)), n(S(12)), n(S(-10)), n(S(16)),
                                                     n(S(-12)))).el(fill=INK))


def hazards(m):
    kinds = [
        ("Work_Water", 260, 70, lambda d: water(d, 130, 64), "the water cooler's spill: jump over it"),
        ("Work_Printer", 130, 170, lambda d: printer(d, 65, 164), "a jammed printer spitting paper"),
        ("Work_Paper", 100, 100, lambda d: paper_stack(d, 50, 94, 1.0, 4), "a teetering stack of paperwork"),
        ("Work_Boxes", 120, 120, lambda d: boxes(d, 60, 114), "boxes: a bump stuns and slows the racer"),
        ("Work_WetSign", 80, 110, lambda d: wet_sign(d, 40, 104), "wet-floor sign: a bump stuns and slows"),
    ]
    write_pictures(m, NAME, kinds)
    d = Doc(220, 430)
    shutter(d, 110, 6)
    m.write("%s/Work_Door.svg" % NAME, d, (0.5, 0.99), "the fire shutter; it hangs from its top, which steps down")


# ---------------------------------------------------------------- end screens

EW, EH = 640, 480


def office(d, g=400):
    d.flat(rect(0, 0, EW, EH), P["wall"])
    for x in (40, 250, 460):
        d.fill(rect(x, 60, 150, 170, 6), "#bcd9f2", 4)
        d.line([(x + 75, 60), (x + 75, 230)], P["wall_sh"], 4)
        d.flat(rect(x + 10, 170, 40, 60), "#9fb8d6")
        d.flat(rect(x + 60, 140, 30, 90), "#8aa6c9")
    desk(d, 120, g, 0.9, INK, 3.5)
    plant(d, 540, g, 0.8, INK, 3.5)
    d.flat(rect(0, g, EW, EH - g), P["carpet"])
    d.flat(rect(0, g + 30, EW, EH - g), P["carpet_sh"])
    d.line([(0, g), (EW, g)], INK, OUT, cap="butt")


def _racer(d, pose, transform, chair_tilt=0.0):
    g = Sub(d)
    chair(g, tilt=chair_tilt)
    runner.draw(g, pose)
    g.into(transform)


def end_screens(m):
    def water0(d):
        office(d)
        water(d, 320, 410, 1.8, bottle=False)
        _racer(d, seated_pose(face="shock", lean=-20, arms=((150, -30), (-140, 30)), scarf_up=40),
               "translate(300 404) rotate(-24) scale(1.3)", -10)
        for x, y in ((180, 360), (450, 350), (220, 330), (420, 320)):
            d.fill(path("M%d %d q-10 16 0 20 q10 -4 0 -20 Z" % (x, y)), P["water"], 3)

    def water1(d):
        office(d)
        water(d, 320, 410, 2.0, bottle=True)
        _racer(d, seated_pose(face="dizzy", lean=0, arms=((120, 30), (100, 40))),
               "translate(330 300) rotate(180) scale(1.2)")
        stars_ring(d, 330, 380, 60, 3, 0.3)

    def printer0(d):
        office(d)
        printer(d, 430, 410, 2.2)
        _racer(d, seated_pose(face="ouch", lean=30, arms=((100, 0), (80, 20))), "translate(260 404) scale(1.3)", 12)
        splash_lines(d, 370, 250)

    def printer1(d):
        office(d)
        printer(d, 470, 410, 1.8)
        _racer(d, seated_pose(face="dizzy", lean=-10, arms=((150, -20), (130, -10))), "translate(250 404) scale(1.3)")
        for k, (x, y, a) in enumerate(((250, 180, -20), (300, 150, 15), (200, 140, 35), (340, 210, -35))):
            sh = Sub(d)
            sh.fill(rect(x - 26, y - 34, 52, 68, 3), P["paper"], 4)
            sh.line([(x - 16, y - 18), (x + 16, y - 18)], P["paper_sh"], 3)
            sh.into("rotate(%d %d %d)" % (a, x, y))

    def paper0(d):
        office(d)
        _racer(d, seated_pose(face="shock", lean=0), "translate(320 404) scale(1.3)")
        for k in range(9):
            x = 230 + (k * 53) % 190
            y = 300 + (k * 37) % 110
            sh = Sub(d)
            sh.fill(rect(x - 30, y - 20, 60, 40, 2), P["paper"], 4)
            sh.into("rotate(%d %d %d)" % ((k * 29) % 60 - 30, x, y))
        paper_stack(d, 470, 410, 2.0, 14)

    def paper1(d):
        office(d)
        d.fill(poly([(200, 412), (300, 404), (310, 414), (204, 420)]), P["paper"], 4)
        _racer(d, seated_pose(face="shock", lean=-50, arms=((150, 20), (-150, 30)), scarf_up=60),
               "translate(330 380) rotate(-35) scale(1.3)", -20)
        splash_lines(d, 250, 410, 4, 20)

    frames = {"Work_Water": [water0, water1], "Work_Printer": [printer0, printer1], "Work_Paper": [paper0, paper1]}
    write_end_screens(m, NAME, frames, (EW, EH))


# ---------------------------------------------------------------- collectibles

def col_stapler(d):
    d.fill(rect(12, 56, 66, 14, 4), "#3a3f52", OUT)
    d.fill(path("M14 54 Q16 30 40 30 H74 Q80 30 80 38 V48 H18 Z"), HAZARD_SH, OUT)
    d.fill(rect(66, 34, 10, 8, 2), P["metal"], 3)


def col_mug(d):
    d.stroke("M62 36 Q82 36 80 52 Q78 66 60 64", INK, 14)
    d.stroke("M62 36 Q82 36 80 52 Q78 66 60 64", WHITE, 6)
    d.fill(path("M18 26 H64 L60 76 Q40 82 22 76 Z"), WHITE, OUT)
    d.fill(path("M20 34 H62 L61 48 H21 Z"), P["chair"], 0)
    for k in range(2):
        d.stroke("M%d 20 q-6 -8 0 -14" % (32 + k * 14), P["metal_sh"], 4)


def col_keyboard(d):
    s = Sub(d)
    s.fill(rect(8, 28, 76, 38, 6), "#e9edf4", OUT)
    for r in range(3):
        for c in range(6):
            s.fill(rect(14 + c * 11.5, 34 + r * 9.5, 8, 6.5, 1.5), "#3a3f52", 0)
    s.fill(rect(28, 58, 36, 5, 2), "#3a3f52", 0)
    s.into("rotate(-8 45 45)")


def col_plant(d):
    plant(d, 45, 82, 0.55, INK, 4)


def col_badge(d):
    d.line([(45, 6), (45, 26)], P["chair"], 8)
    d.fill(rect(18, 24, 54, 58, 6), WHITE, OUT)
    d.fill(rect(18, 24, 54, 14, 6), P["chair"], 0)
    d.fill(circle(45, 52, 11), "#ffdcbd", 3.5)
    d.line([(30, 70), (60, 70)], "#3a3f52", 4)
    d.add(rect(18, 24, 54, 58, 6).el(fill="none", stroke=INK, stroke_width=OUT))


def col_calculator(d):
    d.fill(rect(20, 10, 50, 72, 8), "#3a3f52", OUT)
    d.fill(rect(27, 17, 36, 16, 3), "#c9f0d3", 3)
    for r in range(3):
        for c in range(3):
            d.fill(rect(27 + c * 13, 39 + r * 13, 10, 9, 2), CAUTION if (r, c) == (2, 2) else "#eef1f6", 2.5)


def collectibles(m):
    write_collectibles(m, NAME, [("Stapler", col_stapler), ("Mug", col_mug), ("Keyboard", col_keyboard),
                                 ("Plant", col_plant), ("Badge", col_badge), ("Calculator", col_calculator)])


# ---------------------------------------------------------------- parallax

def far_layer():
    d = Doc(W, H)
    d.flat(rect(0, 0, W, H), P["wall"])
    d.flat(rect(0, 0, W, 110), P["wall_sh"])
    for k in range(8):
        x = k * 240 + 30
        d.fill(rect(x, 170, 180, 420, 8), "#bfdcf3", 6, mixed(INK, P["wall"], 0.45))
        rng = random.Random(k)
        for j in range(4):
            bw, bh = rng.uniform(24, 44), rng.uniform(80, 260)
            bx = x + 10 + j * 42
            d.flat(rect(bx, 590 - bh, bw, bh), mixed("#8aa6c9", P["wall"], 0.2))
        d.line([(x + 90, 170), (x + 90, 590)], P["wall_sh"], 6)
        d.line([(x, 380), (x + 180, 380)], P["wall_sh"], 6)
    for k in range(12):
        d.flat(rect(k * 160 + 40, 40, 100, 16, 6), "#fff7d6")
    d.flat(rect(0, 660, W, H - 660), mixed(P["carpet"], P["wall"], 0.55))
    return d


def middle_layer():
    d = Doc(W, H)
    rng = random.Random(21)
    for k in range(6):
        x = k * 320 + rng.uniform(0, 60)
        def partition(xx, x=x):
            d.fill(rect(xx, 720, 260, 200, 10), mixed("#9aa8c4", P["wall"], 0.35), 5, mixed(INK, P["wall"], 0.4))
            d.fill(rect(xx + 20, 650, 90, 70, 4), mixed("#3a3f52", P["wall"], 0.4), 4, mixed(INK, P["wall"], 0.4))
            d.fill(rect(xx + 28, 658, 74, 52, 2), mixed("#7fb3e8", P["wall"], 0.4), 0)
        wrap(d, x, 260, partition)
    d.flat(rect(0, 900, W, H - 900), mixed(P["carpet"], P["wall"], 0.45))
    d.haze(P["wall"], 0.3)
    return d


def near_layer():
    """Plants and lamps between the desks: thin, light shapes that never read as something in the racer's way."""
    d = Doc(W, H)
    ink = mixed(INK, P["wall"], 0.45)
    for k in range(6):
        x = k * 320 + 100
        wrap(d, x - 70, 140, lambda xx: plant(d, xx + 70, 1000, 0.8, ink, 3.5))
        wrap(d, x + 110, 80, lambda xx: floor_lamp(d, xx + 40, 1000, 1.1, ink, 3.5))
    d.haze(P["wall"], 0.45)
    return d


def parallax(m):
    write_parallax(m, NAME, far_layer(), middle_layer(), near_layer(),
                   ("the office wall with its windows on the city", "cubicle partitions and screens",
                    "bookshelves and plants"))


# ---------------------------------------------------------------- start screen

START_SKY = ("#7fb6e8", "#eef2f8")
START_NIGHT_HAZE = 0.45
START_WINDOWS = [(60 + k * 300, 130, 220, 420) for k in range(6)]
START_MOON = (470, 260)
START_CEILING = [(160 + k * 320, 60) for k in range(6)]


def start_scene(d, night):
    """The start screen's office: the city seen through tall windows, desks and a cabinet, the water cooler and a
    plant, the racing chair waiting on the carpet."""
    from start_backdrops import wall_with_windows
    g = 800
    # the city outside, seen through the windows
    rng = random.Random(8)
    x = 0
    while x < W:
        w, h = rng.choice((70, 90, 120)), rng.uniform(140, 330)
        d.flat(rect(x, 560 - h, w - 6, h + 10), mixed("#8aa6c9", "#dfe7f2", 0.25))
        x += w
    wall_with_windows(d, P["wall"], 0, g, START_WINDOWS)
    d.flat(rect(0, 0, W, 40), P["wall_sh"])
    for x, y, w, h in START_WINDOWS:
        d.line([(x + w / 2, y), (x + w / 2, y + h)], P["wall_sh"], 8, cap="butt")
        d.line([(x, y + h * 0.45), (x + w, y + h * 0.45)], P["wall_sh"], 8, cap="butt")
        d.fill(rect(x - 12, y + h, w + 24, 16, 4), P["wall_sh"], 4)
    for x, y in START_CEILING:
        d.fill(rect(x - 60, y - 14, 120, 20, 6), "#fff7d6", 4)
    d.flat(rect(0, g - 120, W, 120), P["wall_sh"])
    d.line([(0, g - 120), (W, g - 120)], mixed(INK, P["wall"], 0.4), 4, cap="butt")
    for x in (150, 1100, 1560):
        desk(d, x, g, 1.6, INK, 4.5)
    cabinet(d, 380, g, 1.5, INK, 4.5)
    cooler(d, 1790, g, 1.5, INK, 4.5)
    plant(d, 880, g, 1.4, INK, 4.5)
    floor_lamp(d, 1330, g, 1.5, INK, 4.5)
    c = Sub(d)
    chair(c, 10)
    c.into("translate(660 %d) scale(1.5)" % g)
    # the carpet
    d.flat(rect(0, g, W, H - g), P["carpet"])
    d.line([(0, g), (W, g)], INK, 5, cap="butt")
    for k in range(0, W, 120):
        d.flat(rect(k, g + 60 + (k // 120 % 2) * 90, 60, 12, 6), P["carpet_sh"])


def start_lights(d):
    """After hours: the ceiling lights and the desk lamp are on, the screens glow."""
    for x, y in START_CEILING:
        d.flat(ellipse(x, y + 20, 150, 50), "#fff7d6", fill_opacity="0.2")
        d.flat(rect(x - 56, y - 10, 112, 12, 5), "#fff7d6")
    d.flat(circle(1330, 800 - 210 * 1.5, 90), "#fff1c1", fill_opacity="0.22")
    for x in (150, 1100, 1560):
        d.flat(rect(x - 34 * 1.6, 800 - 130 * 1.6, 58 * 1.6, 38 * 1.6), "#9fd0ff", fill_opacity="0.75")
