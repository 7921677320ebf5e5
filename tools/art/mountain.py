"""The Mountain's sprites: Dash on a wooden sledge (ride, jump and hit frames), the snow spray, the three hazards
(a snowman with a red scarf, a rock with a red warning pole, a pine with a red trail marker) and their end
pictures, the slope's props (pines, fences, flags, the chalet and the finish arch), the six collectibles and
three parallax layers of peaks, forests and snowy hills. The ground itself is drawn by the game from each ground line
(GroundLineSurface) in the palette's snow colours.

Palette: snow whites and cool blues, pine greens, warm timber; hazards keep the red-orange accent.
"""

import math
import random

import runner
from level_art import H, W, cloud, splash_lines, stars_ring, wrap, write_collectibles, write_end_screens, \
    write_parallax, write_pictures
from svg import HAZARD, HAZARD_SH, INK, OUT, WHITE, Doc, Sub, circle, ellipse, path, poly, rect

NAME = "Mountain"
PALETTE = {
    "snow": "#fbfdff",
    "snow_sh": "#cfe0f2",
    "ice": "#a7c2e0",
    "sky": "#9fd3f2",
    "peak": "#7d93c2",
    "peak_sh": "#5f74a6",
    "pine": "#2f8f6a",
    "pine_sh": "#1f6b4e",
    "wood": "#b9794a",
    "wood_sh": "#8d5532",
    "rock": "#8f97a8",
    "rock_sh": "#6c7386",
}
P = PALETTE

SLED_W, SLED_H = 220, 200


# ---------------------------------------------------------------- the rider

def sledge(d, tilt=0.0):
    """The wooden sledge around (0, 0) = the runners' contact with the snow."""
    s = Sub(d)
    s.limb([(-78, -6), (62, -6), (84, -22)], P["wood_sh"], 8)
    for x in (-50, 30):
        s.limb([(x, -8), (x, -26)], P["wood_sh"], 7)
    s.shaded(rect(-82, -40, 150, 18, 6), P["wood"], P["wood_sh"], [rect(-84, -28, 160, 12)])
    s.limb([(58, -32), (80, -48)], P["wood"], 6)
    s.into("rotate(%s 0 -10)" % tilt)


def rider_pose(face="run", lean=14.0, arms=None, legs=None, bob=0.0, scarf_up=20.0):
    return runner.Pose(legs=legs or ((92, 70), (84, 78)), arms=arms or ((70, 30), (50, 40)), lean=lean, face=face,
                       scarf=0.5, scarf_up=scarf_up, ground=False, hip=(-20, -58 + bob))


def rider_frame(kind, i=0):
    d = Doc(SLED_W, SLED_H)
    g = Sub(d)
    if kind == "ride":
        sledge(g)
        runner.draw(g, rider_pose(bob=-2.0 if i else 0.0, scarf_up=15 + 10 * i), "scale(0.8)")
    elif kind == "jump":
        sledge(g, tilt=-8)
        runner.draw(g, rider_pose(face="jump", arms=((140, -30), (120, -10)), scarf_up=-20), "scale(0.8)")
    else:
        sledge(g, tilt=14)
        runner.draw(g, rider_pose(face="ouch", lean=-20, arms=((160, -40), (-140, 30)), scarf_up=40), "scale(0.8)")
    g.into("translate(%d %d)" % (SLED_W // 2, SLED_H))
    return d


def rider(m):
    pivot = (0.5, 0.0)
    files = [m.write("Mountain/HillRider_ride_%d.svg" % i, rider_frame("ride", i), pivot, "hill rider on the snow")
             for i in range(2)]
    m.sequence("HillRider_ride", files, 6, True, "the hill rider sliding")
    m.write("Mountain/HillRider_jump.svg", rider_frame("jump"), pivot, "hill rider in the air")
    m.write("Mountain/HillRider_hit.svg", rider_frame("hit"), pivot, "hill rider hit or falling")
    d = Doc(60, 60)
    d.flat(circle(30, 32, 22), P["snow"], opacity="0.95")
    d.flat(circle(22, 26, 10), WHITE)
    d.add(circle(30, 32, 22).el(fill="none", stroke=P["ice"], stroke_width=4.0))
    m.write("Mountain/SnowPuff.svg", d, (0.5, 0.5), "one puff of the snow spray behind the sledge")


# ---------------------------------------------------------------- hazards

def snowman(d, cx, g, s=1.0):
    d.shaded(circle(cx, g - 38 * s, 38 * s), P["snow"], P["snow_sh"], [circle(cx + 22 * s, g - 20 * s, 36 * s)])
    d.shaded(circle(cx, g - 96 * s, 27 * s), P["snow"], P["snow_sh"], [circle(cx + 16 * s, g - 84 * s, 24 * s)])
    # the red scarf: the hazard's accent
    d.fill(rect(cx - 28 * s, g - 76 * s, 56 * s, 13 * s, 6 * s), HAZARD, OUT)
    d.fill(poly([(cx + 10 * s, g - 68 * s), (cx + 30 * s, g - 40 * s), (cx + 18 * s, g - 38 * s),
                 (cx + 2 * s, g - 66 * s)]), HAZARD_SH, 4)
    for k in range(2):
        d.flat(circle(cx - 9 * s + k * 18 * s, g - 104 * s, 4 * s), INK)
    d.fill(poly([(cx, g - 97 * s), (cx + 24 * s, g - 92 * s), (cx, g - 89 * s)]), "#f59a3d", 3)
    d.fill(rect(cx - 22 * s, g - 128 * s, 44 * s, 8 * s, 2 * s), INK, 0)
    d.fill(rect(cx - 14 * s, g - 146 * s, 28 * s, 20 * s, 3 * s), INK, 0)
    for k in range(3):
        d.flat(circle(cx, g - 52 * s + k * 16 * s, 4 * s), INK)


def rock(d, cx, g, s=1.0):
    d.shaded(poly([(cx - 60 * s, g), (cx - 48 * s, g - 44 * s), (cx - 10 * s, g - 70 * s), (cx + 34 * s, g - 58 * s),
                   (cx + 60 * s, g - 18 * s), (cx + 58 * s, g)]), P["rock"], P["rock_sh"],
             [poly([(cx + 6 * s, g - 64 * s), (cx + 70 * s, g - 20 * s), (cx + 70 * s, g), (cx, g)])])
    d.fill(path("M%s %s q%s %s %s 0" % (cx - 46 * s, g - 46 * s, 30 * s, -26 * s, 60 * s)), P["snow"], 4)
    # a red-and-white warning pole beside it
    for k in range(4):
        d.fill(rect(cx + 40 * s, g - 84 * s + k * 19 * s, 9 * s, 19 * s), HAZARD if k % 2 == 0 else WHITE, 3)


def pine(d, cx, g, s=1.0, marker=False, col=None, sh=None):
    col, sh = col or P["pine"], sh or P["pine_sh"]
    d.fill(rect(cx - 9 * s, g - 34 * s, 18 * s, 34 * s, 3 * s), P["wood_sh"], OUT)
    for k, (w, y, h) in enumerate(((58, 34, 62), (46, 80, 56), (32, 122, 52))):
        d.shaded(poly([(cx - w * s, g - y * s), (cx, g - (y + h) * s - 14 * s), (cx + w * s, g - y * s)]), col, sh,
                 [poly([(cx, g - (y + h) * s - 14 * s), (cx + w * s, g - y * s), (cx, g - y * s)])])
        d.fill(path("M%s %s q%s %s %s 0" % (cx - w * s * 0.7, g - y * s - 6 * s, w * s * 0.7, -12 * s,
                                            w * s * 1.4)), P["snow"], 3)
    if marker:
        d.fill(rect(cx - 20 * s, g - 70 * s, 40 * s, 14 * s, 4 * s), HAZARD, 4)


def hazards(m):
    write_pictures(m, "Mountain", [
        ("Mountian_Snowman", 110, 150, lambda d: snowman(d, 55, 146, 0.95), "hazard: a snowman; kills on touch"),
        ("Mountian_Rock", 130, 90, lambda d: rock(d, 60, 85, 0.9), "hazard: a rock; kills on touch"),
        ("Mountian_Tree", 120, 210, lambda d: pine(d, 60, 204, 1.05, marker=True), "hazard: a pine; kills on touch"),
    ])


def scene(d, g=400):
    d.flat(rect(0, 0, 640, 480), P["sky"])
    d.fill(poly([(0, g - 120), (160, g - 300), (300, g - 150), (430, g - 320), (640, g - 140), (640, g), (0, g)]),
           P["peak"], 0)
    d.fill(poly([(150, g - 280), (160, g - 300), (180, g - 272)]), P["snow"], 0)
    d.fill(poly([(418, g - 300), (430, g - 320), (446, g - 296)]), P["snow"], 0)
    d.shaded(rect(0, g, 640, 80), P["snow"], P["snow_sh"], [rect(0, g + 30, 640, 50)], 0)
    d.line([(0, g), (640, g)], INK, 5)


def end_screens(m):
    Pose = runner.Pose
    S = 1.25

    def snowman0(d):
        scene(d)
        snowman(d, 420, 404, 1.9)
        runner.draw(d, Pose(legs=((-40, 30), (50, 40)), arms=((140, 10), (160, -20)), lean=50, face="shock",
                            ground=False, hip=(0, -84), scarf_up=-10), "translate(300 330) rotate(20) scale(%s)" % S)
        splash_lines(d, 400, 200)

    def snowman1(d):
        scene(d)
        snowman(d, 200, 404, 1.4)
        d.fill(ellipse(420, 404, 120, 26), P["snow"], OUT)
        runner.draw(d, Pose(legs=((160, 20), (150, 30)), arms=((170, 10), (-170, 10)), lean=0, face="ko",
                            ground=False, hip=(0, -84)), "translate(420 330) rotate(180) scale(%s)" % S)

    def rock0(d):
        scene(d)
        rock(d, 400, 404, 2.0)
        runner.draw(d, Pose(legs=((-30, 20), (40, 50)), arms=((150, 0), (140, 20)), lean=60, face="ouch",
                            ground=False, hip=(0, -84), scarf_up=30), "translate(290 300) rotate(40) scale(%s)" % S)
        splash_lines(d, 380, 230)

    def rock1(d):
        scene(d)
        rock(d, 260, 404, 1.6)
        sledge(d, 0)
        runner.draw(d, Pose(legs=((90, 10), (80, 20)), arms=((60, 60), (30, 60)), lean=-10, face="dizzy",
                            ground=False, hip=(0, -84)), "translate(450 404) scale(%s)" % S)
        stars_ring(d, 450, 250, 50, 3, 0.3)

    def tree0(d):
        scene(d)
        pine(d, 380, 404, 1.9, marker=True)
        runner.draw(d, Pose(legs=((-20, 30), (30, 40)), arms=((160, 20), (-160, 30)), lean=10, face="shock",
                            ground=False, hip=(0, -84)), "translate(320 300) scale(%s)" % S)
        splash_lines(d, 360, 180)

    def tree1(d):
        scene(d)
        pine(d, 320, 404, 1.9, marker=True)
        for k in range(6):
            d.fill(circle(220 + k * 40, 180 + (k % 3) * 60, 16), P["snow"], 4)
        runner.draw(d, Pose(legs=((90, 10), (80, 20)), arms=((60, 60), (30, 60)), lean=-6, face="dizzy",
                            ground=False, hip=(0, -84)), "translate(470 404) scale(%s)" % S)
        stars_ring(d, 470, 250, 50, 3, 0.8)

    write_end_screens(m, "Mountain", {"Mountian_Snowman": [snowman0, snowman1], "Mountian_Rock": [rock0, rock1],
                                      "Mountian_Tree": [tree0, tree1]})


# ---------------------------------------------------------------- props

def fence(d, x, g, s=1.0):
    for k in range(3):
        d.fill(rect(x - 52 * s + k * 44 * s, g - 60 * s, 12 * s, 60 * s, 3 * s), P["wood"], OUT)
    for y in (44, 22):
        d.fill(rect(x - 60 * s, g - y * s, 120 * s, 10 * s, 3 * s), P["wood_sh"], 4)
    d.fill(path("M%s %s q%s %s %s 0" % (x - 60 * s, g - 62 * s, 60 * s, -10 * s, 120 * s)), P["snow"], 3)


def flag(d, x, g, s=1.0):
    d.line([(x, g), (x, g - 150 * s)], INK, 6 * s)
    d.fill(poly([(x + 2, g - 150 * s), (x + 60 * s, g - 132 * s), (x + 2, g - 114 * s)]), "#3f7fd8", 4)


def chalet(d):
    g = 300
    d.shaded(rect(30, g - 150, 240, 150), P["wood"], P["wood_sh"], [rect(200, g - 160, 80, 170)])
    for k in range(5):
        d.line([(30, g - 30 * k - 15), (270, g - 30 * k - 15)], P["wood_sh"], 4)
    d.fill(poly([(0, g - 140), (150, g - 250), (300, g - 140)]), "#b0463c", OUT)
    d.fill(path("M10 %d Q150 %d 290 %d L150 %d Z" % (g - 146, g - 200, g - 146, g - 250)), P["snow"], 4)
    for wx in (70, 180):
        d.fill(rect(wx, g - 110, 50, 44, 4), "#ffe9a8", OUT)
        d.line([(wx + 25, g - 110), (wx + 25, g - 66)], INK, 4)
    d.fill(rect(128, g - 70, 44, 70, 4), P["wood_sh"], OUT)


def finish_arch(d):
    g = 330
    for x in (20, 300):
        d.fill(rect(x, g - 260, 30, 260, 6), "#3f7fd8", OUT)
    d.fill(rect(10, g - 300, 350, 56, 10), "#3f7fd8", OUT)
    for i in range(14):
        for j in range(2):
            if (i + j) % 2 == 0:
                d.flat(rect(30 + i * 22, g - 292 + j * 20, 22, 20), INK)
            else:
                d.flat(rect(30 + i * 22, g - 292 + j * 20, 22, 20), WHITE)


def props(m):
    write_pictures(m, "Mountain", [
        ("Mountain_Prop_Fir", 130, 220, lambda d: pine(d, 65, 214, 1.1, col="#3d9e78", sh="#2b7a5c"),
         "decoration: a pine beside the run"),
        ("Mountain_Prop_Fence", 140, 90, lambda d: fence(d, 70, 84), "decoration: a snow fence"),
        ("Mountain_Prop_Flag", 90, 160, lambda d: flag(d, 20, 154), "decoration: a piste flag"),
        ("Mountain_Start_Chalet", 300, 306, chalet, "the chalet where a run starts"),
        ("Mountain_End_FinishArch", 370, 336, finish_arch, "the finish arch over the goal line"),
    ])


# ---------------------------------------------------------------- collectibles

def col_edelweiss(d):
    for k in range(8):
        a = k * math.pi / 4
        d.fill(ellipse(45 + 18 * math.cos(a), 46 + 18 * math.sin(a), 12, 12), WHITE, 4)
    d.fill(circle(45, 46, 11), "#f7d54a", 4)


def col_goggles(d):
    d.line([(10, 46), (80, 46)], "#3f7fd8", 10)
    for x in (30, 60):
        d.fill(ellipse(x, 46, 17, 13), "#f59a3d", 5)
        d.flat(ellipse(x - 5, 41, 6, 4), WHITE)


def col_sled(d):
    sub = Sub(d)
    sledge(sub)
    sub.into("translate(45 70) scale(0.42)")


def col_cowbell(d):
    d.fill(path("M28 30 Q45 18 62 30 L70 66 Q45 74 20 66 Z"), "#e2b13c", OUT)
    d.fill(circle(45, 70, 7), "#8d5532", 4)
    d.fill(rect(22, 14, 46, 10, 4), HAZARD, 4)


def col_marmot(d):
    d.fill(ellipse(45, 56, 24, 26), "#b9855a", OUT)
    d.fill(circle(45, 30, 16), "#c99568", OUT)
    for x in (39, 51):
        d.flat(circle(x, 27, 3), INK)
    d.fill(ellipse(45, 35, 5, 3), "#6b4431", 0)
    d.fill(ellipse(45, 60, 12, 14), "#e6c29a", 0)


def col_bobsleigh(d):
    d.fill(path("M10 58 Q12 36 40 34 L72 34 Q84 36 84 50 L84 58 Z"), HAZARD, OUT)
    d.fill(rect(26, 38, 30, 10, 4), "#26344f", 0)
    d.line([(12, 66), (82, 66)], INK, 6)
    d.line([(78, 66), (86, 58)], INK, 6)


def collectibles(m):
    write_collectibles(m, "Mountain", [("Edelweiss", col_edelweiss), ("Goggles", col_goggles), ("Sled", col_sled),
                                       ("Cowbell", col_cowbell), ("Marmot", col_marmot),
                                       ("Bobsleigh", col_bobsleigh)])


# ---------------------------------------------------------------- parallax

def far_layer():
    d = Doc(W, H)
    d.flat(rect(0, 0, W, H), P["sky"])
    rng = random.Random(5)
    for k in range(6):
        cloud(d, rng.uniform(0, W), rng.uniform(80, 380), rng.uniform(1.0, 1.8), None, 0, "#eef7fd")
    for k, (x, h, w) in enumerate(((120, 520, 520), (560, 700, 640), (1060, 560, 560), (1500, 660, 620))):
        def peak(x0, h=h, w=w):
            d.flat(poly([(x0 - w / 2, H), (x0, H - h), (x0 + w / 2, H)]), P["peak"])
            d.flat(poly([(x0, H - h), (x0 + w / 2, H), (x0 + w * 0.1, H)]), P["peak_sh"])
            d.flat(poly([(x0 - w * 0.16, H - h * 0.7), (x0, H - h), (x0 + w * 0.16, H - h * 0.7),
                         (x0 + w * 0.05, H - h * 0.76), (x0 - w * 0.04, H - h * 0.68)]), P["snow"])
        wrap(d, x, w, peak)
    return d


def middle_layer():
    d = Doc(W, H)
    d.flat(path("M0 %d C480 %d 960 %d 1440 %d S1920 %d 1920 %d V%d H0 Z" % (H - 300, H - 380, H - 260, H - 340,
                                                                           H - 300, H - 300, H)), "#e3eef9")
    for k in range(24):
        x = k * 80 + 20
        pine(d, x, H - 250 + 20 * math.sin(k), 0.9, col="#5f9c8a", sh="#4a8272")
    d.haze("#d5e6f5", 0.35)
    return d


def near_layer():
    d = Doc(W, H)
    d.flat(path("M0 %d C640 %d 1280 %d 1920 %d V%d H0 Z" % (H - 160, H - 240, H - 120, H - 160, H)), "#f3f8fe")
    for x in (160, 700, 1320, 1780):
        pine(d, x, H - 150, 1.3, col="#468f76", sh="#34735d")
    return d


def parallax(m):
    write_parallax(m, "Mountain", far_layer(), middle_layer(), near_layer(),
                   ("sky and snowy peaks", "a forest on a far slope", "the near snowbank with pines"))


def build(m):
    rider(m)
    hazards(m)
    end_screens(m)
    props(m)
    collectibles(m)
    parallax(m)


# ---------------------------------------------------------------- start screen

START_SKY = ("#7fb6e8", "#e6f2fb")
CHALET_AT = (1560, 440, 1.2)  # where the chalet stands: left, top, scale (its drawing is 300 px to its ground)


def start_scene(d, night):
    """The start screen's mountain: three snowy peaks over a forest, the chalet on the right, the slope below."""
    g = 800
    for x, h, w in ((380, 560, 760), (1560, 520, 700), (960, 700, 860)):
        top = g - 40 - h
        d.fill(poly([(x - w / 2, g - 40), (x, top), (x + w / 2, g - 40)]), P["peak"], 4.5)
        d.flat(poly([(x, top), (x + w / 2, g - 40), (x + w * 0.12, g - 40)]), P["peak_sh"])
        d.fill(poly([(x - w * 0.17, top + h * 0.3), (x, top), (x + w * 0.17, top + h * 0.3),
                     (x + w * 0.06, top + h * 0.25), (x - w * 0.04, top + h * 0.33)]), P["snow"], 4)
    forest = Sub(d)
    forest.flat(path("M0 %d C480 %d 1400 %d 1920 %d V%d H0 Z" % (g - 90, g - 140, g - 70, g - 110, H)), "#e3eef9")
    for k in range(26):
        pine(forest, k * 76 + 10, g - 80 + 14 * math.sin(k * 1.7), 0.7, col="#5f9c8a", sh="#4a8272")
    forest.haze("#d5e6f5", 0.3)
    forest.into()
    s = Sub(d)
    chalet(s)
    s.into("translate(%d %d) scale(%s)" % CHALET_AT)
    for x, sc in ((120, 1.5), (330, 1.1), (1290, 1.2), (1500, 0.9)):
        pine(d, x, g + 8, sc)
    fence(d, 760, g + 4, 1.2)
    flag(d, 1100, g + 4, 1.2)
    # the slope the sledge waits on
    d.fill(path("M-10 %d C600 %d 1300 %d 1930 %d V%d H-10 Z" % (g, g - 14, g + 10, g - 6, H + 10)), P["snow"], 5)
    d.flat(path("M0 %d C700 %d 1200 %d 1920 %d V%d H0 Z" % (g + 90, g + 60, g + 110, g + 80, H)), P["snow_sh"])
    for x in range(60, W, 240):
        d.stroke("M%d %d q60 -10 120 0" % (x, g + 160), P["ice"], 6)


def start_lights(d):
    """After dark: the chalet's windows are lit."""
    x0, y0, s = CHALET_AT
    for wx in (70, 180):
        d.flat(rect(x0 + (wx + 3) * s, y0 + (300 - 107) * s, 44 * s, 38 * s, 4), "#ffd46b")
        d.line([(x0 + (wx + 25) * s, y0 + (300 - 110) * s), (x0 + (wx + 25) * s, y0 + (300 - 66) * s)], INK, 4)
        d.flat(circle(x0 + (wx + 25) * s, y0 + (300 - 88) * s, 60), "#ffd46b", fill_opacity="0.16")
