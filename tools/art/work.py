"""The office level's own sprites: Dash on the office chair (ride, jump, boost and bump frames) and the stars
that circle a stunned racer.

The chair racer frames share one 240 x 240 canvas with the casters 4 px above the bottom edge, so frames swap
without offsets; the runner's collider (about 0.7 x 1.9 units) fits the seated figure and its chair.
"""

import math

import runner
from svg import GOLD, GOLD_HI, GOLD_SH, INK, OUT, Doc, Sub, circle, ellipse, n, path, rect, star_points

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
