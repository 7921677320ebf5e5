"""Writes the loading screen's tutorial pictures, one per level, under data/sprites/common/tuto_<level>.svg.

    python3 tools/art/tuto.py

Each picture teaches the main action of that level's character in the game's flat style: the runner at the
moments of the move, the dashed line it follows, and the round button wherever the player presses. The pictures
hold no words (the page's texts are translated), so one picture serves every language. Standard library only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import city  # noqa: E402
import runner  # noqa: E402
from svg import (GOLD, GOLD_SH, HAZARD, HAZARD_SH, INK, OUT, WHITE, Doc, Sub, circle, ellipse, n, path,  # noqa: E402
                 poly, rect, rounded_poly)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "sprites", "common")
W, H = 1200, 640
G = 520  # the ground line
BUTTON = "#45c566"
BUTTON_SH = "#2f9a4c"

# One palette per level: sky, sky shade, ground, ground shade, accent, accent shade.
PALETTES = {
    "City": ("#9bd9f2", "#6fc0e6", "#edd3a1", "#d3b178", "#50699a", "#3c5280"),
    "Mountain": ("#bfe3ff", "#8ec5ee", "#f4f8ff", "#c9d6ea", "#5c7fb0", "#3f5f8f"),
    "Country": ("#b5e6ff", "#86cbef", "#9fd36b", "#77b24a", "#c98a4b", "#a06a32"),
    "Lake": ("#a8e1ff", "#6cc4ef", "#4fa3d9", "#2f7fb8", "#f2e2b0", "#d8c27f"),
    "Work": ("#e9eef7", "#cdd6e6", "#a9b4c8", "#8692aa", "#f08a3c", "#c96a22"),
    "House": ("#ffe9c9", "#f6d3a2", "#c9935f", "#a8743f", "#7fb6e0", "#5a93c2"),
    "Store": ("#f3f7ea", "#dde8c8", "#d7dce6", "#b4bbc9", "#e8465a", "#b72e41"),
    "Orvane": ("#3a2f6e", "#2a2153", "#7b5a3a", "#5c4129", "#ffcf4d", "#e0a928"),
    "Lutte": ("#c7ecff", "#97d3f5", "#8ccf5e", "#6aae41", "#b07a4f", "#8a5a36"),
    "IndoorSports": ("#fbe8c8", "#f1d3a3", "#e7b476", "#c98f4f", "#3b76e8", "#2553b5"),
}


def frame(d, pal):
    """The picture's backdrop: sky, a far band, the ground, in a rounded frame with the bold outline."""
    sky, sky_sh, ground, ground_sh, _, _ = pal
    clip = d.uid()
    d.defs.append('<clipPath id="%s">%s</clipPath>' % (clip, rect(8, 8, W - 16, H - 16, 40).el()))
    inner = Sub(d)
    inner.flat(rect(0, 0, W, H), sky)
    inner.flat(rect(0, G - 160, W, 160), sky_sh, fill_opacity="0.45")
    inner.flat(rect(0, G, W, H - G), ground)
    inner.flat(rect(0, G + 30, W, H - G), ground_sh)
    inner.line([(0, G), (W, G)], INK, OUT, cap="butt")
    d.add('<g clip-path="url(#%s)">%s</g>' % (clip, "".join(inner.body)))
    d.add(rect(8, 8, W - 16, H - 16, 40).el(fill="none", stroke=INK, stroke_width=10.0))


def press(d, x, held=False):
    """The round button the player presses, in the ground band under the moment of the press, with ripples; a
    held press gets a gold ring that says 'keep holding'."""
    y = G + 58
    for r, o in ((46, "0.3"), (36, "0.55")):
        d.add(circle(x, y, r).el(fill="none", stroke=WHITE, stroke_width=5.0, stroke_opacity=o))
    d.fill(circle(x, y + 4, 26), BUTTON_SH, 5)
    d.shaded(circle(x, y, 26), BUTTON, BUTTON_SH, [circle(x + 11, y + 14, 26)], 5)
    d.stroke("M%s %s A18 18 0 0 1 %s %s" % (n(x - 16), n(y - 7), n(x - 5), n(y - 17)), WHITE, 4,
             stroke_opacity="0.8")
    if held:
        d.add(circle(x, y, 33).el(fill="none", stroke=GOLD, stroke_width=6.0, stroke_dasharray="14 8",
                                  stroke_linecap="round"))


def trail(d, points):
    """The dashed line the runner's feet follow through the move: a smooth curve through `points`."""
    p = [points[0]] + list(points) + [points[-1]]
    dd = "M%s %s" % (n(p[1][0]), n(p[1][1]))
    for i in range(1, len(p) - 2):
        c1 = (p[i][0] + (p[i + 1][0] - p[i - 1][0]) / 6, p[i][1] + (p[i + 1][1] - p[i - 1][1]) / 6)
        c2 = (p[i + 1][0] - (p[i + 2][0] - p[i][0]) / 6, p[i + 1][1] - (p[i + 2][1] - p[i][1]) / 6)
        dd += " C%s %s %s %s %s %s" % (n(c1[0]), n(c1[1]), n(c2[0]), n(c2[1]), n(p[i + 1][0]), n(p[i + 1][1]))
    d.stroke(dd, WHITE, 10, stroke_dasharray="4 22")


def arrow(d, x0, y0, x1, y1, color=WHITE):
    d.line([(x0, y0), (x1, y1)], INK, 18)
    d.line([(x0, y0), (x1, y1)], color, 8)
    d.fill(poly([(x1 + 14, y1), (x1 - 10, y1 - 16), (x1 - 10, y1 + 16)]), color, 5)


def dash(d, x, ground, pose, s=0.8, rot_deg=0):
    """The runner with its feet at (x, ground), at scale s (0.8 by default: it is 2 units tall, about 160 px)."""
    t = "translate(%s %s) scale(%s)" % (n(x), n(ground), n(s))
    if rot_deg:
        t += " rotate(%s)" % n(rot_deg)
    runner.draw(d, pose, t)


RUN = runner.run_pose(1)
RUN2 = runner.run_pose(4)
JUMP = runner.POSES["jump"]
AIR = runner.POSES["double_jump"]
SIT = runner.Pose(legs=((80, 80), (70, 90)), arms=((60, 30), (40, 40)), lean=-4, face="glee")
CROUCH = runner.Pose(legs=((60, 110), (20, 100)), arms=((80, 40), (110, 20)), lean=30, face="run")


def coin_row(d, x, y, k, step=56):
    for i in range(k):
        d.fill(circle(x + i * step, y, 18), GOLD_SH, OUT)
        d.fill(circle(x + i * step, y - 2, 13), GOLD, 0)


def city_page(d, pal):
    """Jump, jump again in the air, hold for height: over a bin and a hydrant."""
    city.trash_bin(d, 440, G, 1.0)
    city.hydrant(d, 760, G, 1.0)
    trail(d, [(170, G), (300, G), (430, G - 210), (540, G - 190), (660, G - 300), (880, G)])
    dash(d, 170, G, RUN)
    dash(d, 430, G - 210, JUMP)
    dash(d, 660, G - 300, AIR)
    dash(d, 1020, G, RUN2)
    coin_row(d, 800, G - 330, 3)
    press(d, 300, held=True)
    press(d, 540)


def mountain_page(d, pal):
    """Ride down the slope to gain speed, jump over the snowman."""
    _, _, snow, snow_sh, rock, rock_sh = pal

    def slope(x):
        return 150 + (x - 8) * (G - 150) / 692.0
    d.shaded(poly([(0, slope(0)), (700, G), (0, G)]), snow, snow_sh, [poly([(0, slope(0) + 120), (700, G),
                                                                             (0, G)])], OUT)
    d.fill(circle(960, G - 50, 50), WHITE, OUT)
    d.fill(circle(960, G - 130, 36), WHITE, OUT)
    d.fill(poly([(960, G - 132), (1000, G - 126), (960, G - 120)]), HAZARD, 3)
    d.flat(circle(950, G - 140, 5), INK)
    d.fill(rect(930, G - 176, 60, 14, 3), rock_sh, 4)
    d.fill(rect(940, G - 206, 40, 32, 4), rock, 4)
    dash(d, 180, slope(180), RUN, 0.8, 28)
    dash(d, 470, slope(470), CROUCH, 0.8, 28)
    arrow(d, 270, slope(270) + 40, 400, slope(400) + 40)
    trail(d, [(760, G), (960, G - 250), (1140, G)])
    dash(d, 960, G - 250, JUMP)
    press(d, 760)


def bike(d, x, g, s=1.0, color="#1fa89a", shade="#137a70"):  # the cyclist's teal bike
    for wx in (x - 60 * s, x + 60 * s):
        d.add(circle(wx, g - 36 * s, 34 * s).el(fill="none", stroke=INK, stroke_width=float(12 * s)))
        d.add(circle(wx, g - 36 * s, 34 * s).el(fill="none", stroke="#cfd6e4", stroke_width=float(5 * s)))
    d.line([(x - 60 * s, g - 36 * s), (x - 10 * s, g - 90 * s), (x + 40 * s, g - 90 * s), (x + 60 * s, g - 36 * s)],
           INK, 16 * s)
    d.line([(x - 60 * s, g - 36 * s), (x - 10 * s, g - 90 * s), (x + 40 * s, g - 90 * s), (x + 60 * s, g - 36 * s)],
           color, 8 * s)
    d.line([(x - 10 * s, g - 90 * s), (x + 10 * s, g - 36 * s)], shade, 8 * s)


def country_page(d, pal):
    """Jump with the bike; press again in the air to leave it and leap, then catch it."""
    d.fill(rounded_poly([(500, G), (540, G - 60), (620, G - 70), (660, G)], 14), "#9aa3b5", OUT)
    bike(d, 180, G)
    dash(d, 180, G - 56, SIT)
    trail(d, [(260, G - 40), (380, G - 200), (580, G - 300), (800, G - 140), (930, G)])
    bike(d, 470, G - 110, 0.8)
    dash(d, 580, G - 300, AIR)
    arrow(d, 900, G - 60, 960, G - 60)
    bike(d, 1070, G)
    press(d, 260)
    press(d, 380)


def lake_page(d, pal):
    """Press to dive, let go to float back up; bubbles give breath."""
    _, _, water, water_sh, sand, sand_sh = pal
    d.flat(rect(8, 240, W - 16, G - 240), water, fill_opacity="0.85")
    d.flat(rect(8, 400, W - 16, G - 400), water_sh, fill_opacity="0.5")
    d.stroke("M8 240 Q108 220 208 240 T408 240 T608 240 T808 240 T1008 240 T1208 240", WHITE, 8)
    trail(d, [(160, 280), (340, 400), (560, 450), (760, 380), (960, 270)])
    dash(d, 160, 280, RUN, 0.7, 80)
    dash(d, 560, 450, JUMP, 0.7, 100)
    dash(d, 960, 270, AIR, 0.7, 60)
    for bx, by, r in ((690, 360, 22), (720, 326, 14), (700, 296, 9)):
        d.add(circle(bx, by, r).el(fill=WHITE, fill_opacity="0.6", stroke=INK, stroke_width=4.0))
    press(d, 340, held=True)


def chair(d, x, g, s=1.0, color="#50699a", shade="#3c5280"):
    d.fill(rect(x - 40 * s, g - 100 * s, 80 * s, 18 * s, 8 * s), color, OUT)
    d.fill(rect(x - 44 * s, g - 190 * s, 20 * s, 100 * s, 8 * s), shade, OUT)
    d.line([(x, g - 82 * s), (x, g - 24 * s)], INK, 10 * s)
    for wx in (x - 34 * s, x + 34 * s):
        d.line([(x, g - 24 * s), (wx, g - 12 * s)], INK, 8 * s)
        d.fill(circle(wx, g - 8 * s, 9 * s), "#2b2d3a", 3)


def work_page(d, pal):
    """Jump on the office chair, press again in the air for a turbo boost; obstacles stun."""
    d.fill(rect(660, G - 150, 120, 150, 10), "#eef2f8", OUT)
    d.fill(rect(680, G - 130, 80, 40, 6), "#9aa3b5", 4)
    d.fill(rect(670, G - 60, 100, 10, 3), HAZARD, 3)
    chair(d, 180, G)
    dash(d, 190, G - 64, SIT)
    trail(d, [(240, G), (380, G - 220), (560, G - 300), (860, G - 250), (1020, G)])
    chair(d, 560, G - 240, 0.8)
    dash(d, 568, G - 291, SIT)
    for k in range(3):
        d.line([(430 - k * 26, G - 330 + k * 30), (480 - k * 26, G - 330 + k * 30)], GOLD, 10)
    chair(d, 1080, G)
    dash(d, 1090, G - 64, SIT)
    press(d, 240)
    press(d, 380)


def house_page(d, pal):
    """Run through the rooms, slide down the stairs, ride a sledge faster; press to jump."""
    _, _, wood, wood_sh, rug, rug_sh = pal
    steps = []
    for i in range(5):
        steps += [(240 + i * 90, 200 + i * 64), (330 + i * 90, 200 + i * 64)]
    d.shaded(poly([(0, 200)] + steps + [(690, G), (0, G)]), wood, wood_sh, [rect(0, G - 40, W, 60)], OUT)
    dash(d, 150, 200, RUN)
    dash(d, 520, 420, CROUCH, 0.9, 35)
    arrow(d, 380, 300, 470, 360)
    d.fill(path("M820 %s H1000 Q1040 %s 1030 %s H820 Z" % (G - 30, G - 30, G - 60)), rug, OUT)
    d.line([(830, G - 10), (1030, G - 10)], rug_sh, 10)
    dash(d, 900, G - 40, SIT)
    press(d, 900, 130)


def trolley(d, x, g, s=1.0):
    d.fill(poly([(x - 70 * s, g - 130 * s), (x + 70 * s, g - 130 * s), (x + 54 * s, g - 50 * s),
                 (x - 56 * s, g - 50 * s)]), "#cfd6e4", OUT)
    for k in (-36, 0, 36):
        d.line([(x + k * s, g - 122 * s), (x + k * s * 0.85, g - 58 * s)], "#9aa3b5", 5 * s)
    d.line([(x - 70 * s, g - 130 * s), (x - 96 * s, g - 160 * s)], INK, 10 * s)
    d.fill(rect(x - 40 * s, g - 166 * s, 34 * s, 40 * s, 5 * s), "#ffd43b", 4)
    d.fill(circle(x + 14 * s, g - 150 * s, 20 * s), "#76c15a", 4)
    for wx in (x - 40 * s, x + 40 * s):
        d.fill(circle(wx, g - 14 * s, 13 * s), "#2b2d3a", 4)


def store_page(d, pal):
    """Jump with the trolley and press again in the air to speed ahead; fill it and reach the till."""
    _, _, _, _, red, red_sh = pal
    d.fill(rect(700, G - 200, 160, 200, 8), "#f8f1e1", OUT)
    for k in range(3):
        d.fill(rect(712, G - 186 + k * 64, 136, 44, 4), ("#ffd43b", "#76c15a", "#7fb6e0")[k], 4)
    trolley(d, 280, G)
    dash(d, 150, G, RUN)
    trail(d, [(330, G - 190), (430, G - 400), (560, G - 360), (860, G - 420), (1040, G - 180)])
    trolley(d, 620, G - 260, 0.85)
    dash(d, 510, G - 260, JUMP, 0.85)
    arrow(d, 380, G - 320, 470, G - 320, GOLD)
    d.fill(rect(990, G - 110, 170, 110, 10), red, OUT)
    d.fill(rect(1010, G - 150, 70, 50, 6), red_sh, OUT)
    press(d, 230, 130)
    press(d, 560, 130)


def orvane_page(d, pal):
    """Jump onto the crowd and surf over it; an umbrella floats you away; hats stack up."""
    _, _, mud, mud_sh, gold, gold_sh = pal
    d.fill(rect(60, 120, 14, 400, 4), "#9aa3b5", 4)
    d.fill(poly([(74, 130), (220, 170), (74, 210)]), HAZARD, OUT)
    d.flat(rect(8, G - 10, W - 16, 20), mud_sh)
    heads = ["#ffdcbd", "#c98a5b", "#f0b58f", "#8a5a3c", "#ffdcbd", "#e2a77a", "#c98a5b"]
    for i, skin in enumerate(heads):
        x = 380 + i * 80
        d.fill(rect(x - 32, G - 120, 64, 120, 20), ("#e8465a", "#7c4fe0", "#45c566", "#3b76e8")[i % 4], OUT)
        d.fill(circle(x, G - 150, 30), skin, OUT)
        d.line([(x + 20, G - 110), (x + 36, G - 210)], INK, 16)
        d.line([(x + 20, G - 110), (x + 36, G - 210)], skin, 8)
    trail(d, [(180, G - 40), (270, G - 300), (380, G - 230)])
    dash(d, 180, G, RUN)
    dash(d, 560, G - 215, runner.Pose(legs=((100, 10), (90, 20)), arms=((160, 10), (150, 20)), lean=80,
                                      face="glee"), 1.0)
    um = Sub(d)
    um.fill(path("M-120 0 Q0 -130 120 0 Q90 -20 60 0 Q30 -20 0 0 Q-30 -20 -60 0 Q-90 -20 -120 0 Z"), gold, OUT)
    um.line([(0, 0), (0, 150)], INK, 10)
    um.into("translate(1000 150)")
    dash(d, 990, 450, AIR)
    for k, col in enumerate(("#e8465a", "#3b76e8", "#45c566")):
        d.fill(rect(770, 130 - k * 36, 80, 30, 8), col, OUT)
    press(d, 180, 110)


def bull(d, x, g, s=1.0):
    body, shade = "#8a5a3c", "#6b4431"
    d.shaded(ellipse(x, g - 120 * s, 150 * s, 70 * s), body, shade, [ellipse(x + 40 * s, g - 70 * s, 150 * s, 40 * s)],
             OUT)
    for lx in (-100, -60, 60, 100):
        d.fill(rect(x + lx * s - 12 * s, g - 80 * s, 24 * s, 80 * s, 8 * s), shade, OUT)
    d.fill(ellipse(x + 150 * s, g - 150 * s, 50 * s, 42 * s), body, OUT)
    d.fill(path("M%s %s q30 -50 60 -40 q-30 10 -40 50 Z" % (n(x + 160 * s), n(g - 180 * s))), "#f8f1e1", 4)
    d.fill(ellipse(x + 190 * s, g - 130 * s, 20 * s, 14 * s), "#f0b58f", 4)
    d.fill(circle(x + 160 * s, g - 160 * s, 6 * s), INK, 0)
    d.fill(rect(x - 60 * s, g - 196 * s, 80 * s, 20 * s, 6 * s), HAZARD, 4)


def lutte_page(d, pal):
    """Pick up the wrestling shorts, jump onto the bull; on its back nothing stops you; press in the air to dash."""
    d.fill(path("M180 %s h70 l-8 50 h-20 l-7 -24 l-7 24 h-20 Z" % (G - 150)), "#3b76e8", OUT)
    dash(d, 120, G, RUN)
    trail(d, [(220, G - 150), (330, G - 390), (520, G - 260)])
    bull(d, 680, G)
    dash(d, 600, G - 190, SIT)
    for k in range(3):
        d.line([(900 + k * 40, G - 140), (960 + k * 40, G - 140)], GOLD, 10)
    city.trash_bin(d, 1090, G, 1.0)
    press(d, 260, 130)
    press(d, 760, 130)


def hoop(d, x, y):
    d.fill(rect(x - 10, y, 20, G - y, 4), "#9aa3b5", OUT)
    d.fill(rect(x - 80, y - 90, 110, 80, 8), WHITE, OUT)
    d.add(ellipse(x - 70, y - 14, 40, 10).el(fill="none", stroke=HAZARD, stroke_width=8.0))


def sign(d, x, color, icon):
    d.fill(rect(x - 8, G - 170, 16, 170, 4), "#9aa3b5", 4)
    d.fill(rounded_poly([(x - 60, G - 260), (x + 60, G - 260), (x + 60, G - 160), (x - 60, G - 160)], 16), color,
           OUT)
    icon(d, x, G - 210)


def ball(d, x, y, r=26, color="#f08a3c"):
    d.fill(circle(x, y, r), color, OUT)
    d.stroke("M%s %s Q%s %s %s %s" % (n(x - r), n(y), n(x), n(y - r * 0.5), n(x + r), n(y)), INK, 4)
    d.line([(x, y - r), (x, y + r)], INK, 4)


def indoor_page(d, pal):
    """Run over a sign to switch sports: each gives the button a new move (dunk, shot, dash, spike)."""
    sign(d, 180, "#f08a3c", lambda dd, x, y: ball(dd, x, y))
    sign(d, 330, "#45c566", lambda dd, x, y: dd.add(rect(x - 40, y - 30, 80, 60, 6).el(
        fill="none", stroke=INK, stroke_width=8.0, stroke_dasharray="10 8")))
    sign(d, 480, "#7c4fe0", lambda dd, x, y: dd.line([(x - 36, y + 24), (x + 20, y - 24), (x + 36, y - 16)], INK,
                                                     10))
    sign(d, 630, "#3b76e8", lambda dd, x, y: ball(dd, x, y, 26, "#ffd43b"))
    hoop(d, 1040, 210)
    trail(d, [(720, G - 40), (800, G - 360), (930, G - 330)])
    dash(d, 860, G - 250, AIR)
    ball(d, 960, 170)
    press(d, 720, 120)


PAGES = {
    "City": city_page, "Mountain": mountain_page, "Country": country_page, "Lake": lake_page, "Work": work_page,
    "House": house_page, "Store": store_page, "Orvane": orvane_page, "Lutte": lutte_page,
    "IndoorSports": indoor_page,
}


def main():
    root = os.path.normpath(ROOT)
    os.makedirs(root, exist_ok=True)
    for level, draw in PAGES.items():
        d = Doc(W, H)
        frame(d, PALETTES[level])
        draw(d, PALETTES[level])
        with open(os.path.join(root, "tuto_%s.svg" % level.lower()), "w") as f:
            f.write(d.svg())
    print("%d tutorial pictures" % len(PAGES))


if __name__ == "__main__":
    main()
