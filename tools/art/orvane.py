"""The festival's own sprites: Dash in a festival outfit (running, jumping, surfing the crowd on its back and
hanging from an umbrella), the crowd's heads and raised hands that make a surface to run on, the floating
umbrellas and the hats of the tower, the trodden grass and the stage-truss ledges, flags, lanterns, stalls and
tents, the four hazards and their end pictures, the six collectibles and the three layers of a festival at
dusk: a violet sky, the main stage with its light beams, the crowd's silhouettes and strings of bulbs.

Palette: dusk violets and magentas in the distance, warm bulb yellows and the grass green near the line.
Hazards keep the shared red-orange accent and the heavy outline; the umbrellas are teal and the hats gold, so
they read as things to touch.
"""

import math
import random

import common
import runner
from level_art import (H, W, splash_lines, stars_ring, tile_side, wrap, write_collectibles, write_end_screens,
                       write_parallax, write_pictures, write_runner_frames, write_tiles)
from svg import (GOLD, GOLD_SH, HAZARD, HAZARD_OUT, HAZARD_SH, INK, OUT, WHITE, Doc, Sub, circle, ellipse, mixed,
                 path, poly, rect, rounded_poly, star_points)

NAME = "Orvane"

PALETTE = {
    "sky_top": "#2a1d4f",
    "sky": "#5c3f9e",
    "dusk": "#f19ab8",
    "glow": "#ffcf7a",
    "grass": "#6fb55c",
    "grass_sh": "#559a45",
    "earth": "#7a5638",
    "earth_sh": "#5d3f28",
    "mud": "#6b4a2e",
    "truss": "#9aa3b8",
    "truss_sh": "#6c7590",
    "stage": "#2e2748",
    "umbrella": "#35c2b0",
    "umbrella_sh": "#22907f",
    "crowd_a": "#e2795b",
    "crowd_b": "#8b6cd6",
    "crowd_c": "#f2b84b",
    "bulb": "#ffe28a",
    "tent": "#e85d8a",
    "tent_sh": "#b8406a",
}
P = PALETTE
SKINS = ("#ffdcbd", "#e8b48c", "#b97c55", "#8a5a3c")
SHIRTS = (P["crowd_a"], P["crowd_b"], P["crowd_c"], "#5fb3e0", "#f07aa8")


# ---------------------------------------------------------------- the runner

def flower_crown(d, cx, cy):
    for k, c in enumerate(("#ff7aa8", "#ffd35a", "#8fe0ff", "#ff7aa8")):
        x = cx - 24 + k * 16
        d.fill(circle(x, cy, 7), c, 3)
        d.flat(circle(x, cy, 2.5), "#fff6d0")


def hat_shape(d, cx, cy, s=1.0, colour=GOLD, shade=GOLD_SH, band="#e8465a"):
    """A festival hat: a wide brim and a round crown with a band; (cx, cy) is the brim's middle."""
    def S(v):
        return v * s
    d.shaded(ellipse(cx, cy - S(14), S(22), S(18)), colour, shade, [rect(cx - S(24), cy - S(10), S(48), S(12))])
    d.fill(rect(cx - S(22), cy - S(10), S(44), S(7), S(2)), band, 3)
    d.fill(ellipse(cx, cy, S(38), S(7)), colour, 4)


def run_frames():
    frames = {"run": [runner.run_pose(i) for i in range(6)]}
    frames.update({k: runner.POSES[k] for k in ("jump", "double_jump", "hit", "death")})
    return frames


def _crown(d, name, i):
    # The crown sits on the head of the standing figure: the head's top is about 196 px above the feet.
    lift = {"jump": 12, "double_jump": 16, "hit": 6, "death": 8}.get(name, 0)
    bob = (2 if i % 3 == 1 else 0) if name == "run" else 0
    flower_crown(d, common.RUNNER_W // 2 + 14, common.RUNNER_H - common.RUNNER_FOOT - 196 - lift + bob)


def custom_frame(pose, transform, extra=None):
    d = Doc(common.RUNNER_W, common.RUNNER_H)
    if extra:
        extra(d, "under")
    g = Sub(d)
    runner.draw(g, pose)
    g.into(transform)
    if extra:
        extra(d, "over")
    return d


def surf_pose(i):
    kick = 12 * math.sin(i * math.pi)
    return runner.Pose(legs=((80 + kick, 20), (70 - kick, 30)), arms=((175, -10), (160 + kick, -20)), lean=0,
                       head=-10, face="glee", scarf_up=-30, ground=False, hip=(0, -84))


def hang_pose(i):
    swing = 8 * math.sin(i * math.pi)
    return runner.Pose(legs=((10 + swing, 20), (-8 + swing, 26)), arms=((178, 0), (172, 0)), lean=0, head=-6,
                       face="glee", scarf_up=-10, ground=False, hip=(0, -84))


def runner_frames(m):
    write_runner_frames(m, NAME, run_frames(), extra=_crown)
    pivot = (0.5, common.RUNNER_FOOT / common.RUNNER_H)
    feet = common.RUNNER_H - common.RUNNER_FOOT
    files = []
    for i in range(2):
        # On its back over the crowd's hands: laid along x, its back a little above the feet line.
        d = custom_frame(surf_pose(i), "translate(%d %d) rotate(-84) scale(0.9) translate(0 84)"
                         % (common.RUNNER_W // 2 - 4, feet - 40 - 3 * i))
        files.append(m.write("Orvane/Orvane_runner_surf_%d.svg" % i, d, pivot, "festival runner: crowd surfing"))
    m.sequence("Orvane_runner_surf", files, 6, True, "festival runner: crowd surfing cycle")
    files = []
    for i in range(2):
        d = custom_frame(hang_pose(i), "translate(%d %d)" % (common.RUNNER_W // 2, feet - 6))
        files.append(m.write("Orvane/Orvane_runner_hang_%d.svg" % i, d, pivot,
                             "festival runner: hanging from an umbrella"))
    m.sequence("Orvane_runner_hang", files, 4, True, "festival runner: hanging cycle")


# ---------------------------------------------------------------- umbrella and hats

def umbrella(open_wide=False):
    """An umbrella floating over the line, its hook under it: 150 x 150, the canopy in the top half."""
    d = Doc(150, 150)
    spread = 8 if open_wide else 0
    canopy = path("M %d 70 Q 75 %d %d 70 Q 116 60 100 70 Q 88 60 75 70 Q 62 60 50 70 Q 34 60 %d 70 Z"
                  % (8 - spread, -6 - spread, 142 + spread, 8 - spread))
    d.shaded(canopy, P["umbrella"], P["umbrella_sh"], [rect(0, 50, 150, 30)])
    for x in (50, 75, 100):
        d.line([(75, 14), (x, 68)], P["umbrella_sh"], 3)
    d.fill(circle(75, 10, 6), GOLD, 3)
    d.line([(75, 70), (75, 128)], INK, 9)
    d.line([(75, 70), (75, 128)], "#e8e2d0", 4)
    d.stroke("M 75 128 Q 75 142 88 142 Q 98 142 98 132", INK, 9)
    d.stroke("M 75 128 Q 75 142 88 142 Q 98 142 98 132", "#e8e2d0", 4)
    return d


def hat_pickup():
    d = Doc(100, 70)
    hat_shape(d, 50, 48, 1.1)
    return d


def objects(m):
    m.write("Orvane/Orvane_Umbrella_0.svg", umbrella(), (0.5, 0.5), "an umbrella to hang from")
    m.write("Orvane/Orvane_Umbrella_1.svg", umbrella(True), (0.5, 0.5), "an umbrella carrying the runner")
    m.write("Orvane/Orvane_Hat.svg", hat_pickup(), (0.5, 0.3), "a hat for the runner's tower")


# ---------------------------------------------------------------- tiles

def ground_top(edge=None):
    """Trodden festival grass over brown earth."""
    d = Doc(100, 100)
    d.flat(rect(0, 0, 100, 100), P["earth"])
    d.flat(rect(0, 0, 100, 22), P["grass"])
    d.flat(rect(0, 16, 100, 6), P["grass_sh"])
    for x in (10, 34, 58, 82):
        d.line([(x, 4), (x + 4, 14)], P["grass_sh"], 3)
    for x, y in ((20, 46), (66, 60), (44, 82), (88, 36)):
        d.flat(ellipse(x, y, 7, 4), P["earth_sh"])
    d.line([(0, 2.5), (100, 2.5)], INK, OUT, cap="butt")
    d.line([(0, 22), (100, 22)], INK, 3, cap="butt")
    tile_side(d, edge, 2.5)
    return d


def ground_fill(edge=None):
    d = Doc(100, 100)
    d.flat(rect(0, 0, 100, 100), P["earth"])
    for x, y in ((16, 20), (70, 34), (40, 64), (86, 80)):
        d.flat(ellipse(x, y, 8, 4), P["earth_sh"])
    tile_side(d, edge)
    return d


def platform(kind):
    """A stage-truss walkway: grey lattice under planks."""
    d = Doc(100, 60)
    x0 = 4 if kind == "left" else 0
    x1 = 96 if kind == "right" else 100
    d.fill(rect(x0, 2, x1 - x0, 16, 2), "#b98a55", 0)
    d.line([(0, 2.5), (100, 2.5)], INK, OUT, cap="butt")
    d.line([(0, 18), (100, 18)], INK, 3, cap="butt")
    for y in (26, 52):
        d.line([(x0, y), (x1, y)], P["truss_sh"], 5)
    for x in range(0, 100, 25):
        d.line([(max(x0, x), 26), (min(x1, x + 25), 52)], P["truss"], 4)
    if kind in ("left", "right"):
        x = 3 if kind == "left" else 97
        d.line([(x, 2), (x, 56)], INK, OUT)
    return d


def crowd_tile(k):
    """A column of the packed crowd, 100 x 140 hung from its top: heads, raised hands and shoulders; the top
    edge is where the runner's feet go."""
    rng = random.Random(40 + k)
    d = Doc(100, 140)
    d.flat(rect(0, 40, 100, 100), mixed(P["stage"], P["crowd_b"], 0.35))
    for j, x in enumerate((18, 52, 84)):
        shirt = SHIRTS[(k + j) % len(SHIRTS)]
        top = 34 + rng.randint(-4, 6)
        d.fill(rounded_poly([(x - 20, 140), (x - 18, top + 30), (x + 18, top + 30), (x + 20, 140)], 10), shirt, 4)
        d.fill(circle(x, top + 14, 14), SKINS[(k * 2 + j) % len(SKINS)], 4)
        d.flat(rect(x - 13, top - 1, 26, 9, 4), rng.choice(("#3b2a20", "#1d1a2b", "#a3542d", "#e8c46a")))
        if (j + k) % 2 == 0:
            hx = x + rng.randint(-8, 8)
            d.limb([(x + 10, top + 36), (hx + 6, top - 6), (hx + 4, 6)], SKINS[(k + j) % len(SKINS)], 7, 3)
            d.fill(circle(hx + 4, 6, 6), SKINS[(k + j) % len(SKINS)], 3)
    d.line([(0, 2.5), (100, 2.5)], mixed(INK, WHITE, 0.2), 3, cap="butt", stroke_dasharray="6 10")
    return d


def tiles(m):
    write_tiles(m, NAME, ground_top, ground_fill, platform, "a stage-truss walkway; walking surface at the top edge")
    for k in range(3):
        m.write("Orvane/Orvane_Crowd_%d.svg" % k, crowd_tile(k), (0.5, 1.0),
                "the crowd to surf: heads and raised hands; walking surface at the top edge")


# ---------------------------------------------------------------- props

def flag(d, x, g, s=1.0, ink=INK, ow=OUT, colour=P["tent"]):
    d.line([(x, g), (x, g - 260 * s)], ink, 6 * s + ow)
    d.line([(x, g), (x, g - 260 * s)], "#d8d2c4", 6 * s)
    d.fill(poly([(x + 3, g - 258 * s), (x + 90 * s, g - 236 * s), (x + 3, g - 212 * s)]), colour, ow, ink)


def lantern(d, x, g, s=1.0, ink=INK, ow=OUT):
    d.line([(x, g), (x, g - 200 * s)], ink, 6 * s + ow)
    d.line([(x, g), (x, g - 200 * s)], "#5a4a6a", 6 * s)
    d.line([(x, g - 196 * s), (x + 30 * s, g - 196 * s)], ink, 5 * s)
    d.fill(ellipse(x + 30 * s, g - 170 * s, 20 * s, 26 * s), P["bulb"], ow, ink)
    d.flat(ellipse(x + 30 * s, g - 170 * s, 9 * s, 13 * s), WHITE, fill_opacity="0.7")


def stall(d, x, g, s=1.0, ink=INK, ow=OUT):
    def S(v):
        return v * s
    d.fill(rect(x - S(90), g - S(110), S(180), S(110), S(4)), "#c98b52", ow, ink)
    d.fill(rect(x - S(80), g - S(96), S(160), S(40), S(4)), "#3b2a20", ow, ink)
    for k in range(6):
        c = (P["tent"], "#fff3e0")[k % 2]
        d.fill(poly([(x - S(100) + k * S(34), g - S(150)), (x - S(66) + k * S(34), g - S(150)),
                     (x - S(70) + k * S(34), g - S(118)), (x - S(96) + k * S(34), g - S(118))]), c, 3, ink)
    d.line([(x - S(90), g - S(118)), (x - S(90), g)], ink, 4)
    d.line([(x + S(90), g - S(118)), (x + S(90), g)], ink, 4)


def tent(d, x, g, s=1.0, ink=INK, ow=OUT):
    def S(v):
        return v * s
    d.shaded(poly([(x - S(110), g), (x, g - S(150)), (x + S(110), g)]), P["tent"], P["tent_sh"],
             [poly([(x, g - S(150)), (x + S(110), g), (x, g)])], ow, ink)
    d.fill(poly([(x - S(26), g), (x, g - S(70)), (x + S(26), g)]), "#3b2a20", 3, ink)


def gate(d):
    d.fill(rect(10, 40, 26, 240, 4), "#b98a55", OUT)
    d.fill(rect(224, 40, 26, 240, 4), "#b98a55", OUT)
    d.fill(rect(0, 24, 260, 56, 10), P["sky"], OUT)
    d.text(130, 64, "FESTIVAL", 34, P["bulb"], 6)
    for k in range(8):
        d.fill(circle(16 + k * 32, 20, 7), P["bulb"], 3)


def stage(d):
    d.fill(rect(10, 60, 500, 300, 8), P["stage"], OUT)
    d.fill(rect(0, 40, 520, 36, 6), P["truss"], OUT)
    for x in range(10, 510, 40):
        d.line([(x, 44), (x + 40, 72)], P["truss_sh"], 4)
    d.fill(rect(40, 300, 440, 60, 4), "#4a3f6a", 4)
    for k, x in enumerate((80, 180, 340, 440)):
        d.fill(rect(x - 24, 200, 48, 100, 6), "#1d1a2b", 4)
        d.flat(circle(x, 230, 14), "#3a3456")
        d.flat(circle(x, 270, 16), "#3a3456")
    for k, x in enumerate((100, 220, 300, 420)):
        d.fill(poly([(x - 12, 60), (x + 12, 60), (x + 50 - k * 30, 300), (x - 50 - k * 10, 300)]), P["bulb"], 0)
    d.fill(circle(260, 250, 18), P["dusk"], 4)
    d.line([(260, 268), (260, 300)], INK, 8)


def props(m):
    def standing(fn, w, h, **kw):
        def draw(d):
            fn(d, w // 2 - kw.pop("shift", 0), h - 6, **kw)
        return draw

    kinds = [
        ("Orvane_Prop_Flag", 130, 280, standing(flag, 130, 280, shift=40), "a festival flag on a pole"),
        ("Orvane_Prop_Lantern", 100, 220, standing(lantern, 100, 220, shift=16), "a lantern post"),
        ("Orvane_Prop_Stall", 230, 170, standing(stall, 230, 170), "a food stall"),
        ("Orvane_Prop_Tent", 240, 170, standing(tent, 240, 170), "a camping tent"),
        ("Orvane_Start_Gate", 260, 290, gate, "the festival's entrance gate"),
        ("Orvane_End_Stage", 520, 370, stage, "the main stage behind the goal line"),
    ]
    write_pictures(m, NAME, kinds)


# ---------------------------------------------------------------- hazards

def dancer(d, x, g, s=1.0, pose=0):
    """A festival-goer dancing in the way, arms up, in the hazard's red-orange."""
    def S(v):
        return v * s
    d.limb([(x - S(10), g - S(60)), (x - S(18), g - S(4))], "#3b3a5a", S(14), HAZARD_OUT)
    d.limb([(x + S(10), g - S(60)), (x + S(16), g - S(4))], "#3b3a5a", S(14), HAZARD_OUT)
    d.shaded(rounded_poly([(x - S(24), g - S(56)), (x - S(20), g - S(110)), (x + S(20), g - S(110)),
                           (x + S(24), g - S(56))], S(8)), HAZARD, HAZARD_SH, [rect(x, g - S(120), S(30), S(70))],
             HAZARD_OUT)
    arm = 10 if pose == 0 else -14
    d.limb([(x - S(16), g - S(104)), (x - S(34), g - S(130) + arm), (x - S(30), g - S(150))], SKINS[1], S(9), 4)
    d.limb([(x + S(16), g - S(104)), (x + S(36), g - S(128) - arm), (x + S(32), g - S(150))], SKINS[1], S(9), 4)
    d.fill(circle(x, g - S(124), S(16)), SKINS[1], HAZARD_OUT)
    d.flat(rect(x - S(15), g - S(142), S(30), S(10), S(4)), "#1d1a2b")


def cooler(d, x, g, s=1.0):
    def S(v):
        return v * s
    d.shaded(rect(x - S(40), g - S(60), S(80), S(60), S(8)), HAZARD, HAZARD_SH, [rect(x - S(40), g - S(24), S(80), S(24))],
             HAZARD_OUT)
    d.fill(rect(x - S(44), g - S(72), S(88), S(16), S(6)), WHITE, HAZARD_OUT)
    d.line([(x - S(20), g - S(72)), (x - S(20), g - S(84)), (x + S(20), g - S(84)), (x + S(20), g - S(72))],
           INK, S(6))


def mud(d, x, g, s=1.0):
    def S(v):
        return v * s
    d.fill(ellipse(x, g - S(16), S(112), S(20)), P["mud"], HAZARD_OUT)
    d.flat(ellipse(x - S(30), g - S(20), S(30), S(7)), "#8a6442")
    d.flat(ellipse(x + S(40), g - S(14), S(20), S(5)), "#8a6442")
    d.fill(ellipse(x - S(70), g - S(24), S(16), S(8)), HAZARD, 4)
    d.fill(ellipse(x + S(76), g - S(22), S(12), S(7)), HAZARD, 4)
    for k in range(3):
        d.fill(circle(x - S(10) + k * S(26), g - S(30) - (k % 2) * S(6), S(5)), "#8a6442", 3)


def trash(d, x, g, s=1.0):
    def S(v):
        return v * s
    d.shaded(poly([(x - S(40), g - S(120)), (x + S(40), g - S(120)), (x + S(34), g), (x - S(34), g)]), HAZARD,
             HAZARD_SH, [rect(x + S(6), g - S(130), S(40), S(130))], HAZARD_OUT)
    d.fill(rect(x - S(46), g - S(134), S(92), S(18), S(6)), "#4a4a5a", HAZARD_OUT)
    for k, c in enumerate(("#e8e2d0", "#6fb55c", P["bulb"])):
        d.fill(rect(x - S(34) + k * S(22), g - S(152) + k * S(4), S(18), S(22), S(3)), c, 3)


def hazards(m):
    kinds = [
        ("Orvane_Pepole", 100, 150, lambda d: dancer(d, 50, 146), "a dancing festival-goer in the way"),
        ("Orvane_CrwdObejct", 100, 80, lambda d: cooler(d, 50, 76), "a cooler lost on top of the crowd"),
        ("Orvane_Mud", 240, 60, lambda d: mud(d, 120, 54), "a pool of mud"),
        ("Orvane_Trash", 110, 150, lambda d: trash(d, 55, 146), "an overflowing festival bin"),
    ]
    write_pictures(m, NAME, kinds)


# ---------------------------------------------------------------- end screens

EW, EH = 640, 480


def festival_backdrop(d, g=400):
    d.flat(rect(0, 0, EW, EH), P["sky"])
    d.flat(rect(0, 0, EW, 120), P["sky_top"])
    d.flat(rect(0, 300, EW, 100), mixed(P["dusk"], P["sky"], 0.4))
    for k in range(7):
        x = 40 + k * 95
        d.flat(circle(x, 330 + (k % 2) * 10, 34), mixed(P["stage"], P["sky"], 0.3))
    d.flat(rect(0, g, EW, EH - g), P["grass"])
    d.flat(rect(0, g + 30, EW, EH - g), P["earth"])
    d.line([(0, g), (EW, g)], INK, OUT, cap="butt")
    for k in range(9):
        d.fill(circle(30 + k * 72, 60 + 18 * math.sin(k), 8), P["bulb"], 3)


def _dash(d, pose, transform):
    g = Sub(d)
    runner.draw(g, pose)
    g.into(transform)


OUCH = runner.Pose(legs=((40, 30), (-30, 40)), arms=((120, 20), (-130, 40)), lean=-24, face="ouch", scarf_up=30,
                   ground=False, hip=(0, -90))
SHOCK = runner.Pose(legs=((70, 60), (20, 40)), arms=((150, -20), (120, -10)), lean=-30, face="shock", scarf_up=40,
                    ground=False, hip=(0, -96))


def end_screens(m):
    def people0(d):
        festival_backdrop(d)
        dancer(d, 420, 400, 2.0)
        _dash(d, OUCH, "translate(280 404) scale(1.3)")
        splash_lines(d, 350, 250)

    def people1(d):
        festival_backdrop(d)
        dancer(d, 430, 400, 2.0, 1)
        _dash(d, runner.POSES["death"], "translate(260 404) rotate(-70) scale(1.2)")
        stars_ring(d, 230, 300, 60, 3, 0.4)

    def cooler0(d):
        festival_backdrop(d)
        for k in range(6):
            d.fill(circle(60 + k * 110, 400, 46), SHIRTS[k % len(SHIRTS)], 4)
        cooler(d, 420, 360, 2.0)
        _dash(d, SHOCK, "translate(260 360) rotate(-20) scale(1.2)")
        splash_lines(d, 330, 220)

    def cooler1(d):
        festival_backdrop(d)
        cooler(d, 300, 400, 2.4)
        _dash(d, runner.POSES["death"], "translate(420 404) rotate(-80) scale(1.2)")
        stars_ring(d, 420, 300, 60, 3, 0.2)

    def mud0(d):
        festival_backdrop(d)
        mud(d, 330, 420, 2.4)
        _dash(d, SHOCK, "translate(300 420) rotate(-30) scale(1.3)")
        for k in range(6):
            d.fill(circle(220 + k * 40, 330 - (k % 3) * 24, 9), P["mud"], 3)

    def mud1(d):
        festival_backdrop(d)
        mud(d, 330, 430, 2.6)
        _dash(d, runner.POSES["death"], "translate(330 440) rotate(-85) scale(1.2)")
        d.fill(ellipse(330, 420, 120, 24), P["mud"], 5)

    def trash0(d):
        festival_backdrop(d)
        trash(d, 420, 400, 2.0)
        _dash(d, OUCH, "translate(270 404) scale(1.3)")
        for k in range(5):
            d.fill(rect(300 + k * 44, 220 + (k * 37) % 70, 22, 26, 4), ("#e8e2d0", "#6fb55c", P["bulb"])[k % 3], 3)

    def trash1(d):
        festival_backdrop(d)
        trash(d, 300, 400, 2.2)
        _dash(d, runner.POSES["death"], "translate(430 404) rotate(-70) scale(1.2)")
        stars_ring(d, 430, 300, 60, 3, 0.6)

    write_end_screens(m, NAME, {"Orvane_Pepole": [people0, people1], "Orvane_CrwdObejct": [cooler0, cooler1],
                                "Orvane_Mud": [mud0, mud1], "Orvane_Trash": [trash0, trash1]})


# ---------------------------------------------------------------- collectibles

def col_guitar(d):
    d.fill(ellipse(36, 58, 20, 22), "#d9853b", 4)
    d.fill(ellipse(44, 40, 14, 14), "#d9853b", 4)
    d.flat(circle(38, 54, 6), "#3b2a20")
    d.limb([(48, 36), (72, 10)], "#6b4431", 7, 3)
    d.fill(rect(66, 4, 12, 12, 3), "#3b2a20", 3)


def col_wristband(d):
    d.fill(ellipse(45, 48, 30, 22), P["tent"], 5)
    d.fill(ellipse(45, 48, 18, 11), WHITE, 4)
    d.fill(rect(36, 22, 18, 14, 3), GOLD, 3)


def col_sunglasses(d):
    for x in (28, 62):
        d.fill(rounded_poly([(x - 16, 36), (x + 16, 36), (x + 14, 58), (x - 14, 58)], 6), "#2a1d4f", 4)
        d.flat(rect(x - 10, 40, 8, 6, 2), "#8fe0ff")
    d.line([(44, 42), (46, 42)], INK, 6)
    d.line([(12, 38), (4, 32)], INK, 5)
    d.line([(78, 38), (86, 32)], INK, 5)


def col_drum(d):
    d.shaded(rect(18, 36, 54, 36, 4), "#e8465a", "#b72e41", [rect(18, 60, 54, 12)])
    d.fill(ellipse(45, 36, 27, 9), "#f8f1e1", 4)
    for x in (26, 45, 64):
        d.line([(x, 44), (x + 8, 70)], GOLD, 3)
    d.line([(56, 22), (74, 6)], "#b98a55", 5)


def col_ticket(d):
    d.fill(rounded_poly([(10, 30), (80, 30), (80, 64), (10, 64)], 6), GOLD, 4)
    d.line([(60, 32), (60, 62)], INK, 2, stroke_dasharray="4 4")
    d.fill(poly(star_points(34, 47, 10, 4.5)), P["tent"], 3)


def col_microphone(d):
    d.fill(circle(54, 28, 16), "#9aa3b8", 4)
    d.line([(44, 20), (64, 36)], "#6c7590", 3)
    d.limb([(46, 40), (24, 74)], "#2e2748", 10, 4)


def collectibles(m):
    write_collectibles(m, NAME, [("Guitar", col_guitar), ("Wristband", col_wristband),
                                 ("Sunglasses", col_sunglasses), ("Drum", col_drum), ("Ticket", col_ticket),
                                 ("Microphone", col_microphone)])


# ---------------------------------------------------------------- parallax

def far_layer():
    """The dusk sky over the festival: violet to pink, the main stage's silhouette with its light beams."""
    d = Doc(W, H)
    for k in range(12):
        t = k / 11.0
        d.flat(rect(0, k * 60, W, 62), mixed(P["sky_top"], P["dusk"], t * 0.85))
    d.flat(rect(0, 720, W, H - 720), mixed(P["dusk"], P["glow"], 0.3))
    rng = random.Random(3)
    for _ in range(40):
        d.flat(circle(rng.randint(0, W), rng.randint(10, 300), rng.choice((2, 3))), "#fff6d0", fill_opacity="0.8")
    for k, x in enumerate((420, 1380)):
        for j, a in enumerate((-18, -6, 8, 20)):
            tx = x + 460 * math.sin(math.radians(a))
            d.flat(poly([(x - 10, 640), (x + 10, 640), (tx + 60, 60), (tx - 60, 60)]),
                   (P["glow"], "#8fe0ff", P["dusk"], "#b8f0a0")[(j + k) % 4], fill_opacity="0.22")
        d.flat(rect(x - 260, 620, 520, 240, 10), mixed(P["stage"], P["sky"], 0.2))
        d.flat(rect(x - 280, 600, 560, 28, 6), mixed(P["truss_sh"], P["sky"], 0.4))
        d.flat(rect(x - 250, 700, 80, 160, 4), P["stage"])
        d.flat(rect(x + 170, 700, 80, 160, 4), P["stage"])
    d.flat(rect(0, 860, W, H - 860), mixed(P["stage"], P["sky"], 0.3))
    return d


def middle_layer():
    """The crowd's silhouettes and the tents on the hill, in front of the stages."""
    d = Doc(W, H)
    rng = random.Random(9)
    base = mixed(P["stage"], P["crowd_b"], 0.3)
    for k in range(6):
        x = k * 320 + 140
        wrap(d, x - 110, 220, lambda xx: tent(d, xx + 110, 930, 1.0, mixed(INK, P["sky"], 0.3), 4))
    x = 0
    while x < W:
        r = rng.randint(24, 34)
        d.flat(circle(x, 960 - rng.randint(0, 16), r), base)
        if rng.random() < 0.3:
            d.line([(x + 8, 950), (x + 14, 870)], base, 12)
        x += rng.randint(30, 46)
    d.flat(rect(0, 960, W, H - 960), base)
    d.haze(P["sky"], 0.25)
    return d


def near_layer():
    """Strings of bulbs and bunting between the poles: light shapes high above the runner's line."""
    d = Doc(W, H)
    ink = mixed(INK, P["sky"], 0.35)
    for k in range(4):
        x0 = k * 480
        pts = [(x0 + i * 40, 300 + 60 * math.sin(math.pi * i / 12)) for i in range(13)]
        d.line(pts, ink, 4)
        for i, (x, y) in enumerate(pts[1:-1]):
            if i % 2 == 0:
                d.fill(circle(x, y + 10, 9), P["bulb"], 3, ink)
            else:
                d.fill(poly([(x - 12, y), (x + 12, y), (x, y + 26)]), SHIRTS[i % len(SHIRTS)], 3, ink)
        d.line([(x0, 280), (x0, 1080)], ink, 5)
    return d


def parallax(m):
    write_parallax(m, NAME, far_layer(), middle_layer(), near_layer(),
                   ("the dusk sky with the main stages and their light beams", "tents and the crowd's silhouettes",
                    "strings of bulbs and bunting"))


def build(m):
    runner_frames(m)
    objects(m)
    tiles(m)
    props(m)
    hazards(m)
    end_screens(m)
    collectibles(m)
    parallax(m)


# ---------------------------------------------------------------- start screen

# The festival's evening: a violet sky warming to pink over the horizon, the moon clear of the title.
START_SKY = ("#6a4cae", "#f6b3c8")
START_MOON = (560, 250)
START_NIGHT_HAZE = 0.55


def start_scene(d, night):
    """The start screen's festival: the main stage at the right edge with its truss and speakers, tents on the
    far field, the crowd's heads and raised hands in front of the stage, and the trodden grass the runner stands
    on."""
    g = 800
    for x, s in ((180, 0.9), (470, 0.7), (780, 0.8)):
        tent(d, x, 700, s)
    st = Sub(d)
    stage(st)
    st.into("translate(%d %d) scale(1.2)" % (1920 - 520 * 1.2 + 40, g - 370 * 1.2 + 10))
    for x in (1000, 1180, 1360):
        lantern(d, x, g - 10, 1.3)
    rng = random.Random(12)
    x = 1250
    while x < 1940:
        shirt = SHIRTS[rng.randrange(len(SHIRTS))]
        top = g - 120 - rng.randint(0, 20)
        d.fill(rounded_poly([(x - 30, g + 10), (x - 26, top + 44), (x + 26, top + 44), (x + 30, g + 10)], 14), shirt, 4)
        d.fill(circle(x, top + 20, 20), SKINS[rng.randrange(len(SKINS))], 4)
        if rng.random() < 0.5:
            d.limb([(x + 14, top + 50), (x + 26, top - 40)], SKINS[rng.randrange(len(SKINS))], 10, 4)
        x += rng.randint(48, 64)
    d.flat(rect(0, g, W, H - g), P["grass"])
    d.flat(rect(0, g + 26, W, H - g), P["earth"])
    d.line([(0, g), (W, g)], INK, 5, cap="butt")
    for k in range(4):
        flag(d, 60 + k * 240, g, 0.9, colour=SHIRTS[k % len(SHIRTS)])


def start_lights(d):
    """At night the bulbs and the stage lamps glow."""
    for x in (1000, 1180, 1360):
        d.flat(circle(x + 39, 800 - 10 - 221, 44), P["bulb"], fill_opacity="0.35")
    for k in range(4):
        x = 1920 - 520 * 1.2 + 40 + (100 + k * 100) * 1.2
        d.flat(circle(x, 800 - 370 * 1.2 + 10 + 75, 30), P["glow"], fill_opacity="0.45")
