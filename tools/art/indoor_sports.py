"""The sports hall: a maple court with its lines, the stands and the banners under the roof trusses.

Palette (six colours, each with its shade): maple, court blue, wall cream, seat red, steel grey and the
floorball green. Hazards (the other team's players) wear the shared red-orange accent with the heavy outline;
the hall's decoration is hazed toward the air and set back from the running line.
"""

import math
import random

import common
import runner
from level_art import (H, W, cloud, splash_lines, stars_ring, tile_side, wrap, write_collectibles, write_end_screens,
                       write_parallax, write_pictures, write_runner_frames, write_tiles)
from svg import HAZARD, HAZARD_OUT, HAZARD_SH, INK, OUT, WHITE, Doc, Sub, circle, ellipse, path, poly, rect

NAME = "IndoorSports"
MAPLE = "#e7b476"
MAPLE_SH = "#c98f4f"
COURT = "#3b76e8"
COURT_SH = "#2553b5"
WALL = "#fbe8c8"
WALL_SH = "#f1d3a3"
SEAT = "#e8465a"
SEAT_SH = "#b72e41"
STEEL = "#c9d1de"
STEEL_SH = "#9aa5b8"
TURF = "#45c566"
TURF_SH = "#2f9a4c"
ORANGE = "#f08a3c"
ORANGE_SH = "#c96a22"
YELLOW = "#ffd43b"
YELLOW_SH = "#d99a1c"
SKIN = "#ffdcbd"

PALETTE = {"maple": MAPLE, "court": COURT, "wall": WALL, "seat": SEAT, "steel": STEEL, "turf": TURF}
AIR = "#f6ead2"
NEAR_HAZE = 0.3
NEAR_OUT = 4
P = "IndoorSports/IndoorSports_"


def build(m):
    runner_frames(m)
    tiles(m)
    props(m)
    objects(m)
    hazards(m)
    end_screens(m)
    collectibles(m)
    parallax(m)


# ---------------------------------------------------------------- the runner in each sport

# Where the runner's frames put what it carries (feet at (100, 216) on the 200 x 220 canvas).
CARRY = {"Basket": ("Basketball", (128, 92), 17), "Handball": ("Handball", (126, 96), 14),
         "Volleyball": ("Volleyball", (126, 92), 16)}


def carried(sport):
    """The runner's gear in `sport`: the ball held in front of the chest, or the floorball stick."""
    def draw(d, name, i):
        if sport == "Unihockey":
            d.line([(118, 104), (158, 208)], INK, 10)
            d.line([(118, 104), (158, 208)], STEEL, 5)
            d.fill(rect(150, 202, 34, 12, 4), TURF, 4)
            return
        kind, (x, y), r = CARRY[sport]
        bob = (i % 3) * 2 if name.endswith("run") else 0
        ball(d, x, y - bob, r, kind)
    return draw


def runner_frames(m):
    for sport in ("Basket", "Handball", "Volleyball", "Unihockey"):
        key = sport.lower()
        write_runner_frames(m, NAME, {key + "_run": [runner.run_pose(i) for i in range(6)],
                                      key + "_jump": runner.POSES["jump"],
                                      key + "_double_jump": runner.POSES["double_jump"]}, carried(sport))
    # The sports' own moves: the floorball dash and shot, the dunk.
    write_runner_frames(m, NAME, {"unihockey_dash": DASH, "unihockey_shot": SHOT}, move_gear("unihockey"))
    write_runner_frames(m, NAME, {"basket_dunk": DUNK}, move_gear("basket"))


# The floorball dash: low and far forward, the stick reaching ahead along the floor, the scarf streaming back.
DASH = [runner.Pose(legs=runner.run_pose(i * 2).legs, arms=((30, 20), (12, 30)), lean=30, head=-14,
                    lift=runner.run_pose(i * 2).lift, scarf=i / 3, scarf_up=38) for i in range(3)]
# The shot: the stick drawn back, swung through the ball, and followed through high in front.
SHOT = [runner.Pose(legs=((30, 20), (-30, 40)), arms=((-128, 30), (-110, 36)), lean=-4, head=-6, scarf_up=10),
        runner.Pose(legs=((44, 30), (-36, 60)), arms=((40, 8), (26, 14)), lean=26, head=-12, scarf_up=30),
        runner.Pose(legs=((40, 24), (-40, 56)), arms=((128, 10), (112, 18)), lean=12, head=-4, face="glee",
                    scarf_up=24)]
# The dunk: pulled up to the rim with the ball held high, then slammed down through it.
DUNK = [runner.Pose(legs=((70, 104), (24, 70)), arms=((152, 0), (140, 8)), lean=-2, head=-10, face="glee",
                    scarf_up=-40, ground=False, hip=(0, -84)),
        runner.Pose(legs=((58, 90), (18, 64)), arms=((98, 10), (86, 16)), lean=12, head=6, face="glee",
                    scarf_up=-20, ground=False, hip=(0, -84))]
# The stick in each frame: its angle from straight down toward the front, and its length (None: down to the
# floor, where the blade lies flat).
STICK = {"dash": ((18, None), (14, None), (20, None)), "shot": ((-122, 78), (22, None), (150, 60))}
FLOOR = 206


def _stick(d, hand, angle, length):
    """The floorball stick held at `hand`, pointing `angle` degrees from straight down toward the front."""
    a = math.radians(angle)
    if length is None:
        length = (FLOOR - hand[1]) / math.cos(a)
    tip = (hand[0] + math.sin(a) * length, hand[1] + math.cos(a) * length)
    d.line([hand, tip], INK, 10)
    d.line([hand, tip], STEEL, 5)
    d.fill(rect(tip[0] - 6, tip[1] - 6, 32, 12, 4), TURF, 4)


def move_gear(kind):
    """What the runner holds in its moves: the stick (its angle per frame) or the basketball over its hands."""
    def draw(d, name, i):
        pose = (DASH if name.endswith("dash") else SHOT if name.endswith("shot") else DUNK)[i]
        hx, hy = runner.hand(pose)
        at = (common.RUNNER_W / 2 + hx, common.RUNNER_H - common.RUNNER_FOOT + hy)
        if kind == "unihockey":
            move = name.rsplit("_", 1)[1]
            _stick(d, at, *STICK[move][i])
            if move == "dash":
                # speed lines behind the dash
                for k, y in enumerate((96, 128, 160)):
                    d.line([(8 + k * 6 + i * 4, y), (40 + k * 6 + i * 4, y)], WHITE, 6)
        else:
            ball(d, at[0] + 8, at[1] - (16 if i == 0 else 0), 17, "Basketball")
    return draw


# ---------------------------------------------------------------- tiles: the maple court

def _boards(d, y0, rows, col=MAPLE, sh=MAPLE_SH):
    d.flat(rect(0, y0, 100, rows * 25), col)
    for r in range(rows):
        y = y0 + r * 25
        d.flat(rect(0, y + 19, 100, 6), sh)
        off = 35 if r % 2 else 0
        for x in (off, off + 70):
            if 0 < x < 100:
                d.line([(x, y + 1), (x, y + 24)], sh, 3, cap="butt")


def ground_top(edge=None):
    d = Doc(100, 100)
    _boards(d, 0, 4)
    # the court's top: a lacquered strip with the blue side line
    d.flat(rect(0, 0, 100, 14), "#f3c98e")
    d.flat(rect(0, 14, 100, 6), COURT)
    d.line([(0, 2.5), (100, 2.5)], INK, OUT, cap="butt")
    tile_side(d, edge)
    return d


def ground_fill(edge=None):
    d = Doc(100, 100)
    _boards(d, 0, 4, MAPLE_SH, "#ad7740")
    tile_side(d, edge)
    return d


def platform(kind):
    """A row of the stands' bleachers: a seat plank on a steel frame."""
    d = Doc(100, 60)
    x0 = 6 if kind == "left" else 0
    x1 = 94 if kind == "right" else 100
    d.shaded(rect(x0, 16, x1 - x0, 26), STEEL, STEEL_SH, [rect(-10, 32, 120, 12)], 0)
    for bx in (20, 80):
        d.fill(rect(bx - 5, 40, 10, 18, 2), STEEL_SH, 4)
    d.fill(rect(x0 - (4 if kind == "left" else 0), 2, x1 - x0 + (4 if kind in ("left", "right") else 0), 14, 3),
           SEAT, 0)
    d.line([(0, 2.5), (100, 2.5)], INK, OUT, cap="butt")
    d.line([(0, 16), (100, 16)], INK, 3.5, cap="butt")
    d.line([(0, 42), (100, 42)], INK, 4, cap="butt")
    if kind == "left":
        d.add(rect(2.5, 2.5, 120, 39.5, 5).el(fill="none", stroke=INK, stroke_width=OUT))
    if kind == "right":
        d.add(rect(-22.5, 2.5, 120, 39.5, 5).el(fill="none", stroke=INK, stroke_width=OUT))
    return d


def tiles(m):
    write_tiles(m, NAME, ground_top, ground_fill, platform, "bleacher row; walking surface at the top edge")


# ---------------------------------------------------------------- props (decoration, behind the running line)

def bench(d, x, g, s=1.0, ow=3.5):
    for lx in (-50, 40):
        d.fill(rect(x + lx * s, g - 40 * s, 10 * s, 40 * s, 2 * s), STEEL_SH, ow)
    d.fill(rect(x - 62 * s, g - 48 * s, 124 * s, 14 * s, 4 * s), MAPLE, ow)


def cones(d, x, g, s=1.0, ow=3.5):
    for k, dx in enumerate((-26, 8)):
        cx = x + dx * s
        d.fill(poly([(cx - 16 * s, g), (cx, g - 52 * s), (cx + 16 * s, g)]), ORANGE if k == 0 else YELLOW, ow)
        d.fill(rect(cx - 22 * s, g - 6 * s, 44 * s, 6 * s, 2 * s), ORANGE_SH if k == 0 else YELLOW_SH, ow)
        d.line([(cx - 8 * s, g - 26 * s), (cx + 8 * s, g - 26 * s)], WHITE, 5 * s)


def lockers(d):
    """The changing room's lockers where a run starts."""
    for k in range(3):
        x = 20 + k * 70
        d.shaded(rect(x, 40, 64, 240, 6), COURT, COURT_SH, [rect(x + 44, 40, 20, 240)], OUT)
        for y in (70, 84):
            d.line([(x + 14, y), (x + 44, y)], COURT_SH, 4)
        d.fill(circle(x + 50, 160, 5), STEEL, 3)
    d.fill(rect(10, 276, 230, 10, 3), STEEL_SH, OUT)


def podium(d):
    """The finals' podium behind the goal line."""
    for x, h, col, label in ((20, 90, STEEL, "2"), (100, 140, YELLOW, "1"), (180, 60, ORANGE, "3")):
        d.shaded(rect(x, 160 - h, 80, h, 4), col, STEEL_SH, [rect(x + 60, 160 - h, 20, h)], OUT)
        d.text(x + 40, 160 - h + 48, label, 40, WHITE, outline=6)


def props(m):
    kinds = [
        ("IndoorSports_Prop_Bench", 160, 90, lambda d: bench(d, 80, 84, 1.25), "a bench beside the court"),
        ("IndoorSports_Prop_Cones", 130, 100, lambda d: cones(d, 70, 94, 1.6), "training cones"),
    ]
    write_pictures(m, NAME, kinds)
    for name, w, h, fn, use in (("IndoorSports_Start_Lockers", 250, 300, lockers, "the changing room's lockers"),
                                ("IndoorSports_End_Podium", 280, 170, podium, "the finals' podium")):
        d = Doc(w, h)
        fn(d)
        m.write("%s%s.svg" % (P, name.split("IndoorSports_", 1)[1]), d, (0.5, 6 / h), use)


# ---------------------------------------------------------------- the sports' objects

def ball(d, cx, cy, r, kind):
    if kind == "Basketball":
        d.fill(circle(cx, cy, r), ORANGE, OUT)
        d.stroke("M%s %s H%s" % (cx - r, cy, cx + r), INK, 3)
        d.stroke("M%s %s V%s" % (cx, cy - r, cy + r), INK, 3)
        d.stroke("M%s %s Q%s %s %s %s" % (cx - r * 0.7, cy - r * 0.7, cx - r * 0.2, cy, cx - r * 0.7, cy + r * 0.7),
                 INK, 3)
    elif kind == "Volleyball":
        d.fill(circle(cx, cy, r), WHITE, OUT)
        d.stroke("M%s %s Q%s %s %s %s" % (cx - r, cy, cx, cy - r * 0.2, cx + r * 0.6, cy - r * 0.8), COURT, 5)
        d.stroke("M%s %s Q%s %s %s %s" % (cx - r * 0.3, cy + r * 0.95, cx + r * 0.2, cy + r * 0.1, cx + r, cy),
                 YELLOW_SH, 5)
    elif kind == "Handball":
        d.fill(circle(cx, cy, r), SEAT, OUT)
        d.fill(circle(cx - r * 0.2, cy - r * 0.1, r * 0.45), WHITE, 3)
    else:  # floorball: a perforated white ball
        d.fill(circle(cx, cy, r), WHITE, OUT * 0.8)
        for dx, dy in ((-0.4, -0.3), (0.35, -0.35), (0, 0.35), (-0.45, 0.35), (0.45, 0.3)):
            d.flat(circle(cx + dx * r, cy + dy * r, r * 0.16), STEEL_SH)


PANEL_SPORT = {"Basket": "Basketball", "Handball": "Handball", "Volleyball": "Volleyball", "Unihockey": "Floorball"}


def panel(sport):
    """A start panel: a tall pole with a sign that shows the sport's ball (a whistle for plain running)."""
    d = Doc(120, 340)
    d.fill(rect(54, 100, 12, 234, 3), STEEL_SH, OUT)
    d.fill(rect(34, 326, 52, 10, 3), STEEL_SH, OUT)
    col, sh = (TURF, TURF_SH) if sport == "Running" else (COURT, COURT_SH)
    d.shaded(rect(10, 10, 100, 100, 16), col, sh, [rect(10, 80, 100, 30)], OUT)
    if sport == "Running":
        d.fill(ellipse(56, 64, 30, 20), STEEL, OUT)
        d.fill(rect(74, 44, 24, 14, 4), STEEL, 4)
        d.fill(circle(50, 62, 7), STEEL_SH, 3)
    else:
        ball(d, 60, 60, 30, PANEL_SPORT[sport])
    return d


def hoop():
    """A hoop on its wall bracket: the board behind, the orange rim at the pivot, the net below it."""
    d = Doc(200, 260)
    d.fill(rect(150, 0, 14, 260, 3), STEEL_SH, OUT)
    d.shaded(rect(96, 10, 70, 120, 8), WHITE, STEEL, [rect(96, 100, 70, 30)], OUT)
    d.add(rect(110, 60, 40, 40, 2).el(fill="none", stroke=SEAT, stroke_width=5))
    for k in range(5):
        x = 40 + k * 16
        d.line([(x, 112), (50 + k * 10, 178)], WHITE, 5)
        d.line([(x, 112), (50 + k * 10, 178)], INK, 2)
    d.stroke("M40 112 Q88 126 136 112", INK, 9)
    d.stroke("M40 112 Q88 126 136 112", ORANGE, 5)
    d.line([(136, 112), (150, 106)], STEEL_SH, 8)
    return d


def goal(kind):
    if kind == "Handball":
        d = Doc(170, 210)
        for i in range(8):
            d.line([(20 + i * 20, 12), (20 + i * 20, 205)], STEEL, 2)
        for j in range(9):
            d.line([(10, 12 + j * 22), (165, 12 + j * 22)], STEEL, 2)
        d.stroke("M10 205 V10 H165 V205", INK, 16)
        d.stroke("M10 205 V10 H165 V205", SEAT, 10, stroke_dasharray="22 22", cap="butt")
        return d
    if kind == "Floorball":
        d = Doc(130, 110)
        for i in range(6):
            d.line([(14 + i * 20, 12), (14 + i * 20, 105)], STEEL, 2)
        d.stroke("M8 105 V10 H122 V105", INK, 14)
        d.stroke("M8 105 V10 H122 V105", SEAT, 8)
        return d
    d = Doc(80, 330)  # the volleyball net on its post
    d.fill(rect(32, 10, 14, 316, 3), STEEL_SH, OUT)
    d.shaded(rect(12, 140, 56, 110, 4), WHITE, STEEL, [rect(12, 230, 56, 20)], OUT)
    for j in range(4):
        d.line([(12, 160 + j * 24), (68, 160 + j * 24)], INK, 2)
    d.fill(rect(8, 132, 64, 14, 3), WHITE, OUT)
    return d


def objects(m):
    for sport in ("Basket", "Handball", "Unihockey", "Volleyball", "Running"):
        m.write(P + "Panel_%s.svg" % sport, panel(sport), (0.5, 6 / 340),
                "start panel: the runner passing it plays %s" % sport)
    m.write(P + "Hoop.svg", hoop(), (0.64, 1 - 112 / 260), "basketball hoop; the pivot is the rim's middle")
    for kind, pivot in (("Handball", (10 / 170, 5 / 210)), ("Floorball", (8 / 130, 5 / 110)),
                        ("Volleyball", (0.5, 4 / 330))):
        m.write(P + "Goal_%s.svg" % kind, goal(kind), pivot, "%s goal: balls that reach it score" % kind)
    for kind, r in (("Volleyball", 22), ("Handball", 18), ("Basketball", 24), ("Floorball", 12)):
        d = Doc(2 * r + 10, 2 * r + 10)
        ball(d, r + 5, r + 5, r, kind)
        m.write(P + "Ball_%s.svg" % kind, d, (0.5, 0.5), "a thrown %s" % kind.lower())


# ---------------------------------------------------------------- hazards: the other team

JERSEY = {"IDS_Basket": ("Basketball", 0), "IDS_Handball": ("Handball", 1), "IDS_Volleyball": ("Volleyball", 2),
          "IDS_Unihockey": ("Floorball", 3)}


def player(d, cx, g, s, sport, pose=0, tilt=0):
    """A player of the other team in the hazard accent: arms up with its ball (or its stick down)."""
    sub = Sub(d)
    for lx in (-16, 8):
        sub.fill(rect(cx + lx * s, g - 70 * s, 14 * s, 70 * s, 5 * s), "#3d3f58", HAZARD_OUT * s)
        sub.fill(rect(cx + (lx - 4) * s, g - 10 * s, 24 * s, 10 * s, 4 * s), WHITE, 4 * s)
    sub.shaded(rect(cx - 28 * s, g - 138 * s, 56 * s, 72 * s, 12 * s), HAZARD, HAZARD_SH,
               [rect(cx + 10 * s, g - 138 * s, 18 * s, 72 * s)], HAZARD_OUT * s)
    sub.text(cx, g - 90 * s, str(7 + pose), 30 * s, WHITE, outline=5 * s)
    sub.fill(circle(cx, g - 160 * s, 22 * s), SKIN, HAZARD_OUT * s)
    sub.line([(cx - 10 * s, g - 166 * s), (cx - 2 * s, g - 162 * s)], INK, 4 * s)
    if sport == "Floorball":
        sub.line([(cx + 24 * s, g - 110 * s), (cx + 46 * s, g - 6 * s)], INK, 10 * s)
        sub.line([(cx + 24 * s, g - 110 * s), (cx + 46 * s, g - 6 * s)], STEEL, 5 * s)
        sub.fill(rect(cx + 36 * s, g - 14 * s, 30 * s, 12 * s, 4 * s), TURF, 4 * s)
    else:
        for side in (-1, 1):
            sub.line([(cx + side * 24 * s, g - 128 * s), (cx + side * 18 * s, g - 190 * s)], INK, 16 * s)
            sub.line([(cx + side * 24 * s, g - 128 * s), (cx + side * 18 * s, g - 190 * s)], SKIN, 9 * s)
        ball(sub, cx, g - 200 * s, 18 * s, sport)
    sub.into("rotate(%d %s %s)" % (tilt, cx, g) if tilt else None)


def hazards(m):
    kinds = [(name, 110, 190, lambda d, sp=sport, k=k: player(d, 55, 184, 0.8, sp, k),
              "a %s player of the other team: jump over it%s" % (sport.lower(),
                                                                 ", or dash through" if sport == "Floorball" else ""))
             for name, (sport, k) in JERSEY.items()]
    write_pictures(m, NAME, kinds)


def court(d, g=400, seed=4):
    """An end picture's backdrop: the hall's wall, the stands and the court."""
    d.flat(rect(0, 0, 640, 480), WALL)
    d.flat(rect(0, 150, 640, g - 150), WALL_SH)
    rng = random.Random(seed)
    for row in range(3):
        for k in range(16):
            x = k * 42 + (row % 2) * 20
            d.fill(rect(x, 170 + row * 60, 34, 24, 5), SEAT if rng.random() < 0.8 else COURT, 3)
    d.flat(rect(0, g, 640, 80), MAPLE)
    d.line([(0, g), (640, g)], INK, OUT)
    d.line([(0, g + 20), (640, g + 20)], COURT, 6)


def end_screens(m):
    frames = {}
    for name, (sport, k) in JERSEY.items():
        def hit(d, sport=sport, k=k):
            court(d)
            player(d, 430, 400, 1.3, sport, k)
            ball(d, 250, 250, 36, sport)
            splash_lines(d, 250, 250)
            d.fill(ellipse(250, 396, 80, 10), INK, 0)

        def dizzy(d, sport=sport, k=k):
            court(d)
            player(d, 470, 400, 1.3, sport, k)
            d.fill(ellipse(240, 398, 120, 12), INK, 0)
            ball(d, 140, 370, 26, sport)
            stars_ring(d, 250, 300, 60, 3, 0.6)
        frames[name] = [hit, dizzy]
    write_end_screens(m, NAME, frames, (640, 480))


# ---------------------------------------------------------------- collectibles

def col_ball(kind):
    return lambda d: ball(d, 44, 46, 30, kind)


def col_stick(d):
    d.line([(20, 14), (58, 70)], INK, 12)
    d.line([(20, 14), (58, 70)], STEEL, 6)
    d.fill(rect(50, 64, 30, 14, 5), TURF, 4)


def col_whistle(d):
    d.fill(ellipse(40, 52, 26, 20), STEEL, OUT)
    d.fill(rect(56, 30, 26, 16, 4), STEEL, 4)
    d.fill(circle(34, 50, 8), STEEL_SH, 3)
    d.stroke("M22 40 Q12 20 30 12", SEAT, 5)


def col_medal(d):
    d.fill(poly([(26, 6), (44, 36), (62, 6)]), COURT, 4)
    d.fill(circle(44, 56, 24), YELLOW, OUT)
    d.fill(circle(44, 56, 12), YELLOW_SH, 3)


def collectibles(m):
    write_collectibles(m, NAME, (("Basketball", col_ball("Basketball")), ("Handball", col_ball("Handball")),
                                 ("Stick", col_stick), ("Volleyball", col_ball("Volleyball")),
                                 ("Whistle", col_whistle), ("Medal", col_medal)))


# ---------------------------------------------------------------- parallax: the hall

def far_layer():
    """The hall's roof: trusses, lamps and banners against the high windows."""
    d = Doc(W, H)
    gid = d.uid("hall")
    d.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#cfe3f2"/>'
                  '<stop offset="0.55" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
                  % (gid, WALL, WALL_SH))
    d.add(rect(0, 0, W, H).el(fill="url(#%s)" % gid))
    for k in range(8):
        x = k * 240 + 30
        d.flat(rect(x, 120, 180, 220, 10), "#e3f0f8")
        d.flat(rect(x + 86, 120, 8, 220), WALL_SH)
        cloud(d, x + 90, 220, 0.6, None, 0, colour="#f4f9fc")
    for k in range(9):
        x = k * 240 - 10
        d.line([(x, 40), (x + 120, 100), (x + 240, 40)], "#b9c3d4", 8)
        d.line([(x, 40), (x + 240, 40)], "#b9c3d4", 10)
    for k, col in enumerate((SEAT, COURT, TURF, ORANGE)):
        x = 120 + k * 480
        d.flat(poly([(x, 360), (x + 120, 360), (x + 120, 520), (x + 60, 490), (x, 520)]), col, fill_opacity="0.55")
    return d


def middle_layer():
    """The stands: rows of seats rising behind the court."""
    d = Doc(W, H)
    g = H
    for row in range(6):
        y = g - 120 - row * 70
        d.flat(rect(0, y, W, 70), STEEL if row % 2 else STEEL_SH)
        rng = random.Random(40 + row)
        for k in range(40):
            col = SEAT if rng.random() < 0.85 else COURT
            wrap(d, k * 48 + (row % 2) * 24, 36,
                 lambda x, y=y, col=col: d.fill(rect(x, y + 14, 36, 34, 6), col, 3))
    d.flat(rect(0, g - 120, W, 120), WALL_SH)
    return d.haze(AIR, 0.35)


def near_layer():
    """The court's edge: advertising boards and the team benches, low behind the running line."""
    d = Doc(W, H)
    g = H
    boards = [(0, SEAT), (320, COURT), (640, TURF), (960, ORANGE), (1280, COURT), (1600, SEAT)]
    for x, col in boards:
        wrap(d, x, 320, lambda xx, col=col: d.fill(rect(xx + 6, g - 110, 308, 80, 8), col, NEAR_OUT))
        wrap(d, x, 320, lambda xx: d.flat(rect(xx + 40, g - 86, 240, 12, 6), WHITE, fill_opacity="0.8"))
    for x in (200, 1100):
        wrap(d, x, 300, lambda xx: bench(d, xx + 150, g - 30, 1.6, NEAR_OUT))
    return d.haze(AIR, NEAR_HAZE)


def parallax(m):
    write_parallax(m, NAME, far_layer(), middle_layer(), near_layer(),
                   ("the hall's roof and windows", "the stands", "the court's boards and benches"))


# ---------------------------------------------------------------- start screen

START_SKY = ("#7fb6e8", "#e9f4fb")
START_NIGHT_HAZE = 0.4
START_WINDOWS = [(40 + k * 240, 110, 160, 170) for k in range(8)]
START_MOON = (600, 195)
START_LAMPS = [(420 + k * 480, 250) for k in range(4)]


def start_scene(d, night):
    """The start screen's sports hall: high windows under the roof's trusses, the sports' banners, the stands full
    of seats, a hoop on the right and the court's lines on the maple floor."""
    from start_backdrops import embed, wall_with_windows
    g = 800
    wall_with_windows(d, WALL, 0, g, START_WINDOWS)
    for x, y, w, h in START_WINDOWS:
        d.line([(x + w / 2, y), (x + w / 2, y + h)], WALL_SH, 8, cap="butt")
    for k in range(9):
        x = k * 240 - 80
        d.line([(x, 40), (x + 120, 96), (x + 240, 40)], STEEL_SH, 9)
    d.line([(0, 40), (W, 40)], STEEL_SH, 12)
    for x, y in START_LAMPS:
        d.line([(x, 40), (x, y - 20)], STEEL_SH, 5)
        d.fill(path("M%d %d h60 l20 30 h-100 Z" % (x - 30, y - 24)), STEEL, 4)
    for k, col in enumerate((SEAT, COURT, TURF, ORANGE)):
        x = 120 + k * 480
        d.fill(poly([(x, 300), (x + 120, 300), (x + 120, 440), (x + 60, 410), (x, 440)]), col, 4)
        d.fill(circle(x + 60, 350, 26), WHITE, 3.5)
    # the stands
    for row in range(5):
        y = g - 110 - (4 - row) * 56
        d.flat(rect(0, y, W, 56), STEEL if row % 2 else STEEL_SH)
        rng = random.Random(60 + row)
        for k in range(42):
            d.fill(rect(k * 48 + (row % 2) * 24, y + 12, 36, 30, 6), SEAT if rng.random() < 0.85 else COURT, 3)
    d.flat(rect(0, g - 110, W, 110), WALL_SH)
    for x, col in ((0, SEAT), (320, COURT), (640, TURF), (960, ORANGE), (1280, COURT), (1600, SEAT)):
        d.fill(rect(x + 10, g - 96, 300, 72, 8), col, 4)
        d.flat(rect(x + 44, g - 68, 232, 12, 6), WHITE, fill_opacity="0.8")
    bench(d, 760, g, 1.8, 4)
    embed(d, hoop(), "hoop", "translate(%d %d) scale(1.6)" % (1620, g - 260 * 1.6 - 200))
    d.fill(rect(1620 + 150 * 1.6, g - 200, 22, 200, 4), STEEL_SH, 4.5)
    b = Sub(d)
    ball(b, 420, g - 40, 40, "Basketball")
    ball(b, 1260, g - 32, 32, "Volleyball")
    b.into()
    # the court
    d.flat(rect(0, g, W, H - g), MAPLE)
    d.line([(0, g), (W, g)], INK, 5, cap="butt")
    d.line([(0, g + 40), (W, g + 40)], COURT, 8, cap="butt")
    d.stroke("M760 %d A260 110 0 0 1 1280 %d" % (H + 20, H + 20), WHITE, 8)
    for k in range(0, W, 200):
        d.line([(k, g + 40), (k - 60, H)], MAPLE_SH, 4, cap="butt")


def start_lights(d):
    """The evening's game: the hall's lamps are on and throw their light on the floor."""
    for x, y in START_LAMPS:
        d.flat(poly([(x - 50, y + 6), (x + 50, y + 6), (x + 190, 800), (x - 190, 800)]), "#fff7d6",
               fill_opacity="0.12")
        d.flat(ellipse(x, y + 4, 48, 10), "#fff7d6")
