"""Sprites every level shares: the runner, coins, letters, power-ups, dust, HUD, menus and the goal."""

import math

import runner
from svg import (HAZARD, Shape, BADGE, BADGE_SH, GOLD, GOLD_HI, GOLD_SH, INK, OUT, WHITE, Doc, Sub, circle, ellipse,
                 heart_path, n, path, poly, rect, rounded_poly, star_points)

# Interface colours (menus and HUD), shared by every level.
UI_PANEL = "#fff7e6"
UI_PANEL_SH = "#f1dfbd"
UI_BLUE = BADGE
UI_BLUE_SH = BADGE_SH
UI_GREEN = "#45c566"
UI_GREEN_SH = "#2f9a4c"
UI_RED = "#e8465a"
UI_RED_SH = "#b72e41"
UI_GREY = "#9aa3b5"
UI_GREY_SH = "#788197"

# Power-up colours: each power-up has its own hue and its own silhouette.
FLOAT = "#c9efff"
FLOAT_SH = "#8fd3f2"
SHIELD = "#7c4fe0"
SHIELD_SH = "#5a34b5"
SPRING = "#4fd07f"
SPRING_SH = "#2f9e5a"
LIFE = "#ff5583"
LIFE_SH = "#d23563"
MAGNET = "#3b76e8"
MAGNET_SH = "#2553b5"
STEEL = "#eef2f8"
STEEL_SH = "#b9c3d4"

SHARED_COLOURS = {"outline": INK, "coin": GOLD, "letter_badge": BADGE, "hazard_accent": HAZARD,
                  "float": FLOAT, "invulnerability": SHIELD, "jumpboost": SPRING, "life": LIFE, "magnet": MAGNET,
                  "ui_panel": UI_PANEL, "ui_button": UI_GREEN}
RUNNER_W, RUNNER_H, RUNNER_FOOT = 200, 220, 4
POWERUPS = ["float", "invulnerability", "jumpboost", "life", "magnet"]


def build(m):
    runner_frames(m)
    coins(m)
    letters(m)
    powerups(m)
    dust(m)
    hud(m)
    menus(m)
    goal(m)


# ---------------------------------------------------------------- runner

def runner_frames(m):
    pivot = (0.5, RUNNER_FOOT / RUNNER_H)
    at = "translate(%d %d)" % (RUNNER_W // 2, RUNNER_H - RUNNER_FOOT)
    files = []
    for i in range(6):
        d = Doc(RUNNER_W, RUNNER_H)
        runner.draw(d, runner.run_pose(i), at)
        files.append(m.write("common/runner_run_%d.svg" % i, d, pivot, "runner run cycle"))
    m.sequence("runner_run", files, 14, True, "grounded; play faster with the run speed if wanted")
    for name, use in (("jump", "rising and falling after the ground jump"),
                      ("double_jump", "air jump (DoubleJumping)"),
                      ("hit", "hit by a hazard while protected, or the first frame of a death"),
                      ("death", "dead: held while the red-to-white tint runs")):
        d = Doc(RUNNER_W, RUNNER_H)
        runner.draw(d, runner.POSES[name], at)
        m.write("common/runner_%s.svg" % name, d, pivot, use)


# ---------------------------------------------------------------- coin

def coin_face(d, cx, cy, r, s, back=False):
    """A gold coin turned so that its face shows at horizontal scale s (0 < s <= 1)."""
    rx = max(r * s, 1.0)
    edge = (1 - s) * 7
    side = -1 if back else 1
    d.fill(ellipse(cx + side * edge, cy, rx, r), GOLD_SH)
    face = ellipse(cx, cy, rx, r)
    d.shaded(face, GOLD, GOLD_SH, [Shape("path", d=_crescent(cx, cy, rx, r, side), fill_rule="evenodd")])
    d.add(ellipse(cx, cy, rx * 0.72, r * 0.72).el(fill="none", stroke=GOLD_SH, stroke_width=3.5))
    star = [(cx + (x - cx) * s, y) for x, y in star_points(cx, cy + 1, r * 0.5, r * 0.22)]
    d.fill(rounded_poly(star, 2.5), GOLD_HI, 3)
    if s > 0.6:
        d.stroke("M%s %s A%s %s 0 0 1 %s %s" % (n(cx - rx * 0.55), n(cy - r * 0.55), n(rx * 0.8), n(r * 0.8),
                                               n(cx - rx * 0.05), n(cy - r * 0.78)), WHITE, 3.5)


def _crescent(cx, cy, rx, r, side):
    """The lower back-lit rim of a coin face: everything outside a circle shifted up and towards the light."""
    return ("M%s %s h%s v%s h%s Z M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" % (
        n(cx - rx * 2), n(cy - r * 2), n(rx * 4), n(r * 4), n(-rx * 4),
        n(cx - rx * 0.92 - rx * 0.12 * side), n(cy - r * 0.12), n(rx * 0.92), n(r * 0.92), n(rx * 1.84),
        n(rx * 0.92), n(r * 0.92), n(-rx * 1.84)))


def coins(m):
    files = []
    angles = [0, 30, 60, 90, 120, 150]
    for i, a in enumerate(angles):
        d = Doc(64, 64)
        c = abs(math.cos(math.radians(a)))
        if a == 90:
            d.fill(rect(27, 4, 10, 56, 5), GOLD_SH)
            d.line([(32, 10), (32, 54)], GOLD, 3)
        else:
            coin_face(d, 32, 32, 27, c, back=a > 90)
        files.append(m.write("common/coin_%d.svg" % i, d, (0.5, 0.5), "coin, spin cycle"))
    m.sequence("coin_spin", files, 12, True)
    d = Doc(48, 48)
    coin_face(d, 24, 24, 20, 1)
    m.write("common/coin_icon.svg", d, (0.5, 0.5), "small coin for reward flights and the points panel")


# ---------------------------------------------------------------- letters

def hexagon(cx, cy, r, rr=8):
    pts = [(cx + r * math.cos(math.radians(-90 + 60 * i)), cy + r * math.sin(math.radians(-90 + 60 * i)))
           for i in range(6)]
    return rounded_poly(pts, rr)


def letter_badge(d, cx, cy, r, ch):
    shape = hexagon(cx, cy, r)
    d.shaded(shape, BADGE, BADGE_SH, [rect(cx - r - 5, cy + r * 0.18, 2 * r + 10, r)], OUT + 0.5)
    d.add(hexagon(cx, cy, r - 7, 6).el(fill="none", stroke="#6f86ff", stroke_width=3))
    size = r * 1.22
    d.text(cx, cy + size * 0.36, ch, size, WHITE, outline=7)


def letters(m):
    for ch in "ABCDEFGHIJKLMNOPQRSTUVWXYZ":
        d = Doc(84, 84)
        letter_badge(d, 42, 42, 37, ch)
        m.write("common/letter_%s.svg" % ch, d, (0.5, 0.5), "letter pickup and HUD letter")


# ---------------------------------------------------------------- power-ups

def icon_float(d):
    feather = path("M26 84 C22 56 42 24 80 14 C84 44 64 74 26 84 Z")
    d.shaded(feather, FLOAT, FLOAT_SH, [path("M26 84 C40 60 58 40 80 14 C84 44 64 74 26 84 Z")], OUT)
    d.stroke("M18 92 C34 66 52 44 78 18", INK, 4.5)
    for t in (0.35, 0.55, 0.75):
        x, y = 26 + (80 - 26) * t, 84 + (14 - 84) * t
        d.stroke("M%s %s l-9 -7" % (n(x - 4), n(y - 6)), INK, 3)
        d.stroke("M%s %s l8 6" % (n(x + 4), n(y + 6)), INK, 3)


def icon_invulnerability(d):
    shield = path("M50 10 C64 18 76 20 86 20 C86 54 72 78 50 92 C28 78 14 54 14 20 C24 20 36 18 50 10 Z")
    d.shaded(shield, SHIELD, SHIELD_SH, [rect(50, 0, 50, 100)], OUT)
    d.add(path("M50 20 C60 26 68 28 77 28 C76 54 66 72 50 82 C34 72 24 54 23 28 C32 28 40 26 50 20 Z")
          .el(fill="none", stroke="#b59cff", stroke_width=3.5))
    d.fill(rounded_poly(star_points(50, 51, 22, 9.5), 2.5), "#fff3a8", 4)


def icon_jumpboost(d):
    d.fill(rect(24, 76, 52, 14, 6), SPRING_SH)
    coil = [(28, 74), (72, 66), (28, 58), (72, 50), (28, 42)]
    d.line(coil, INK, 11 + 2 * 4)
    d.line(coil, STEEL, 11)
    d.line(coil, STEEL_SH, 4)
    arrow = [(50, 6), (82, 36), (62, 36), (62, 44), (38, 44), (38, 36), (18, 36)]
    d.shaded(rounded_poly(arrow, 4), SPRING, SPRING_SH, [rect(50, 0, 40, 50)], OUT)


def icon_life(d):
    h = path(heart_path(50, 52, 40))
    d.shaded(h, LIFE, LIFE_SH, [path(heart_path(62, 64, 40))], OUT)
    d.fill(rounded_poly([(44, 30), (56, 30), (56, 44), (70, 44), (70, 56), (56, 56), (56, 70), (44, 70), (44, 56),
                         (30, 56), (30, 44), (44, 44)], 2.5), WHITE, 4)
    d.stroke("M22 38 Q22 26 32 22", WHITE, 4)


def icon_magnet(d):
    u = path("M14 22 H38 V54 A12 12 0 0 0 62 54 V22 H86 V54 A36 36 0 0 1 14 54 Z")
    d.shaded(u, MAGNET, MAGNET_SH, [rect(50, 0, 50, 100)], OUT)
    d.fill(rect(14, 12, 24, 20, 3), STEEL)
    d.fill(rect(62, 12, 24, 20, 3), STEEL)
    d.stroke("M24 66 Q30 78 44 82", "#8fb4ff", 4)
    for x in (26, 74):
        d.stroke("M%d 4 V-6" % x, INK, 0)


ICONS = {"float": icon_float, "invulnerability": icon_invulnerability, "jumpboost": icon_jumpboost,
         "life": icon_life, "magnet": icon_magnet}


def draw_icon(d, name, x, y, scale):
    s = Sub(d)
    ICONS[name](s)
    s.into("translate(%s %s) scale(%s)" % (n(x), n(y), scale))


def bubble(d, cx, cy, r):
    d.add(circle(cx, cy, r).el(fill="#e4f7ff", fill_opacity="0.45"))
    d.add(circle(cx, cy, r).el(fill="none", stroke=INK, stroke_width=11))
    d.add(circle(cx, cy, r).el(fill="none", stroke=WHITE, stroke_width=5))
    d.stroke("M%s %s A%s %s 0 0 1 %s %s" % (n(cx - r * 0.72), n(cy - r * 0.2), n(r * 0.75), n(r * 0.75),
                                           n(cx - r * 0.2), n(cy - r * 0.72)), WHITE, 7)
    d.flat(circle(cx + r * 0.55, cy + r * 0.5, 4), WHITE)


def powerups(m):
    for name in POWERUPS:
        d = Doc(100, 100)
        ICONS[name](d)
        m.write("common/powerup_%s.svg" % name, d, (0.5, 0.5), "power-up icon (record sprite)")
    d = Doc(130, 130)
    bubble(d, 65, 65, 57)
    m.write("common/powerup_bubble.svg", d, (0.5, 0.5), "empty pickup bubble; the icon sits inside at 0.8 scale")
    for name in POWERUPS:
        for k in range(2):
            d = Doc(140, 140)
            sc = 0.8 if k == 0 else 0.84
            bubble(d, 70, 70 - 3 * k, 57 + 2 * k)
            draw_icon(d, name, 70 - 50 * sc, 70 - 3 * k - 50 * sc, sc)
            f = m.write("common/powerup_pickup_%s_%d.svg" % (name, k), d, (0.5, 0.5), "power-up pickup, bob")
        m.sequence("powerup_pickup_%s" % name,
                   ["common/powerup_pickup_%s_0.svg" % name, "common/powerup_pickup_%s_1.svg" % name], 4)
    for name in POWERUPS:
        d = Doc(64, 64)
        d.fill(circle(32, 32, 27), WHITE, 4)
        d.add(circle(32, 32, 21).el(fill="none", stroke=STEEL_SH, stroke_width=2.5))
        draw_icon(d, name, 12, 12, 0.4)
        m.write("common/powerup_indicator_%s.svg" % name, d, (0.5, 0.5),
                "follows the runner at (-1.2, 1.2) while the effect lasts; blinks by visibility")
    files = []
    for k in range(3):
        d = Doc(64, 64)
        r = 14 + 8 * k
        for i in range(8):
            a = math.radians(i * 45 + 22 * k)
            x, y = 32 + r * math.cos(a), 32 + r * math.sin(a)
            d.fill(circle(x, y, 6 - 1.6 * k), WHITE, 3)
        files.append(m.write("common/powerup_indicator_despawn_%d.svg" % k, d, (0.5, 0.5), "indicator pops"))
    m.sequence("powerup_indicator_despawn", files, 15, False)


# ---------------------------------------------------------------- dust

DUST = "#f3ecdf"
DUST_SH = "#d8cdb9"


def dust(m):
    files = []
    kinds = [
        [(-14, 10, 9), (2, 8, 11), (16, 10, 8)],
        [(-24, 12, 11), (-4, 12, 15), (18, 12, 12), (32, 8, 7)],
        [(-32, 18, 10), (-10, 20, 13), (14, 20, 12), (34, 16, 9)],
        [(-36, 26, 6), (-12, 30, 8), (14, 30, 7), (36, 24, 5)],
    ]
    for i, puffs in enumerate(kinds):
        d = Doc(100, 60)
        for x, y, r in puffs:
            d.shaded(circle(50 + x, 58 - y, r), DUST, DUST_SH, [circle(50 + x + r * 0.5, 58 - y + r * 0.6, r)],
                     3.5)
        files.append(m.write("common/dust_%d.svg" % i, d, (0.5, 0.03), "landing and take-off dust"))
    m.sequence("dust_puff", files, 16, False)


# ---------------------------------------------------------------- HUD

def panel_shape(d, x, y, w, h, r, color, shade, outline=6):
    shape = rect(x, y, w, h, r)
    d.shaded(shape, color, shade, [rect(x - 5, y + h - max(10, h * 0.16), w + 10, h)], outline)


def hud(m):
    d = Doc(340, 96)
    panel_shape(d, 30, 14, 300, 70, 35, WHITE, "#dce3f1")
    d.fill(circle(48, 48, 42), GOLD_SH, 6)
    coin_face(d, 48, 46, 30, 1)
    m.write("common/hud_points_panel.svg", d, (0.0, 1.0), "points counter; digits go right of the coin")

    d = Doc(92, 92)
    d.add(hexagon(46, 46, 40).el(fill=INK, fill_opacity="0.35", stroke=WHITE, stroke_width=4,
                                 stroke_dasharray="9 7", stroke_linejoin="round"))
    d.add(hexagon(46, 46, 16, 4).el(fill=WHITE, fill_opacity="0.35"))
    m.write("common/hud_letter_slot_empty.svg", d, (0.5, 0.5), "letter not yet collected in this set")
    d = Doc(92, 92)
    d.add(hexagon(46, 46, 42).el(fill=GOLD, stroke=INK, stroke_width=5, stroke_linejoin="round"))
    d.add(hexagon(46, 46, 34, 6).el(fill=BADGE, stroke=GOLD_SH, stroke_width=3))
    m.write("common/hud_letter_slot_filled.svg", d, (0.5, 0.5), "frame behind a collected letter")

    d = Doc(130, 130)
    ros = []
    for i in range(24):
        r = 60 if i % 2 == 0 else 52
        a = math.radians(i * 15)
        ros.append((65 + r * math.cos(a), 65 + r * math.sin(a)))
    d.shaded(rounded_poly(ros, 3), GOLD, GOLD_SH, [rect(0, 70, 130, 70)], 5)
    d.fill(circle(65, 65, 44), UI_PANEL, 5)
    d.add(circle(65, 65, 37).el(fill="none", stroke=UI_PANEL_SH, stroke_width=4))
    d.fill(rounded_poly(star_points(104, 22, 13, 5, 4, -90), 2), WHITE, 3)
    m.write("common/hud_collectible_badge.svg", d, (0.5, 0.5), "badge holding the run's collectible picture")

    d = Doc(96, 96)
    round_button(d, 48, 48, 42, UI_BLUE, UI_BLUE_SH)
    d.fill(rect(32, 28, 11, 38, 3), WHITE, 4)
    d.fill(rect(53, 28, 11, 38, 3), WHITE, 4)
    m.write("common/hud_pause.svg", d, (0.5, 0.5), "pause button")

    for name, col, sh in (("life", "#ff4d6d", "#cc2d4f"), ("life_empty", "#c6ccd8", "#a3abbc")):
        d = Doc(64, 60)
        d.shaded(path(heart_path(32, 31, 27)), col, sh, [path(heart_path(40, 40, 27))], 5)
        if name == "life":
            d.stroke("M14 24 Q14 15 22 12", WHITE, 4)
        m.write("common/hud_%s.svg" % name, d, (0.5, 0.5), "life heart" + (" (lost)" if "empty" in name else ""))


def round_button(d, cx, cy, r, color, shade):
    d.fill(circle(cx, cy + 4, r), shade, 6)
    d.shaded(circle(cx, cy, r), color, shade, [circle(cx + r * 0.4, cy + r * 0.5, r)], 6)
    d.stroke("M%s %s A%s %s 0 0 1 %s %s" % (n(cx - r * 0.62), n(cy - r * 0.25), n(r * 0.7), n(r * 0.7),
                                           n(cx - r * 0.2), n(cy - r * 0.64)), WHITE, 5, stroke_opacity="0.7")


# ---------------------------------------------------------------- menus

def menus(m):
    d = Doc(800, 560)
    d.fill(rect(10, 22, 780, 530, 44), UI_PANEL_SH, 8)
    panel_shape(d, 10, 10, 780, 530, 44, UI_PANEL, UI_PANEL_SH, 8)
    d.add(rect(34, 34, 732, 482, 30).el(fill="none", stroke=UI_PANEL_SH, stroke_width=5, stroke_dasharray="2 14",
                                          stroke_linecap="round"))
    m.write("common/ui_panel.svg", d, (0.5, 0.5), "pop-up and menu panel; nine-slice with 60 px borders")

    d = Doc(800, 140)
    d.fill(rect(10, 18, 780, 112, 30), UI_BLUE_SH, 7)
    panel_shape(d, 10, 10, 780, 112, 30, UI_BLUE, UI_BLUE_SH, 7)
    d.fill(rounded_poly(star_points(60, 66, 22, 9), 2), GOLD, 4)
    d.fill(rounded_poly(star_points(740, 66, 22, 9), 2), GOLD, 4)
    m.write("common/ui_panel_header.svg", d, (0.5, 0.5), "title band across the top of a panel")

    for name, col, sh, down in (("ui_button", UI_GREEN, UI_GREEN_SH, 0), ("ui_button_pressed", UI_GREEN,
                                                                            UI_GREEN_SH, 8),
                                ("ui_button_alt", UI_BLUE, UI_BLUE_SH, 0), ("ui_button_alt_pressed", UI_BLUE,
                                                                            UI_BLUE_SH, 8),
                                ("ui_button_disabled", UI_GREY, UI_GREY_SH, 8)):
        d = Doc(360, 120)
        d.fill(rect(8, 20, 344, 92, 40), sh, 6)
        panel_shape(d, 8, 8 + down, 344, 92, 40, col, sh, 6)
        if name != "ui_button_disabled":
            d.stroke("M40 %d H120" % (28 + down), WHITE, 6, stroke_opacity="0.6")
        m.write("common/%s.svg" % name, d, (0.5, 0.5), "text button (label drawn by the UI)")

    icon_button(m, "ui_back", UI_BLUE, UI_BLUE_SH,
                lambda d: d.fill(rounded_poly([(24, 48), (48, 24), (48, 38), (72, 38), (72, 58), (48, 58),
                                               (48, 72)], 3), WHITE, 4))
    icon_button(m, "ui_close", UI_RED, UI_RED_SH, lambda d: (d.line([(32, 32), (64, 64)], INK, 18),
                                                             d.line([(64, 32), (32, 64)], INK, 18),
                                                             d.line([(32, 32), (64, 64)], WHITE, 10),
                                                             d.line([(64, 32), (32, 64)], WHITE, 10)))
    icon_button(m, "ui_next", UI_GREEN, UI_GREEN_SH,
                lambda d: d.fill(rounded_poly([(72, 48), (48, 24), (48, 38), (24, 38), (24, 58), (48, 58),
                                               (48, 72)], 3), WHITE, 4))

    for name, col, sh in (("ui_star", GOLD, GOLD_SH), ("ui_star_empty", "#d4d9e4", "#b3bbcc")):
        d = Doc(96, 96)
        d.shaded(rounded_poly(star_points(48, 52, 44, 20), 5), col, sh, [rect(48, 0, 60, 100)], 6)
        if name == "ui_star":
            d.stroke("M30 44 L38 36", WHITE, 5)
        m.write("common/%s.svg" % name, d, (0.5, 0.5), "objective star")

    d = Doc(96, 96)
    d.shaded(circle(48, 48, 40), UI_GREEN, UI_GREEN_SH, [circle(62, 64, 40)], 6)
    d.line([(28, 50), (42, 64), (70, 34)], INK, 20)
    d.line([(28, 50), (42, 64), (70, 34)], WHITE, 11)
    m.write("common/ui_tick.svg", d, (0.5, 0.5), "objective met")
    d = Doc(96, 96)
    d.add(circle(48, 48, 40).el(fill=INK, fill_opacity="0.25", stroke=WHITE, stroke_width=5,
                                stroke_dasharray="10 8"))
    m.write("common/ui_tick_empty.svg", d, (0.5, 0.5), "objective not yet met")

    objectives(m)

    d = Doc(96, 110)
    lock(d, 48, 62, 1.0)
    m.write("common/ui_lock.svg", d, (0.5, 0.5), "locked level or mode")


def objectives(m):
    """The four objective icons of a level: goal reached, all collectibles, target score, achievement."""
    def disc(d):
        d.fill(circle(48, 52, 42), UI_PANEL_SH, 6)
        d.fill(circle(48, 48, 42), UI_PANEL, 6)

    def finish(d):
        d.line([(32, 22), (32, 76)], INK, 6)
        flag = path("M35 22 h36 v26 h-36 Z")
        d.fill(flag, WHITE, 0)
        for i in range(4):
            for j in range(3):
                if (i + j) % 2 == 0:
                    d.flat(rect(35 + i * 9, 22 + j * 8.67, 9, 8.67), INK)
        d.add(flag.el(fill="none", stroke=INK, stroke_width=4.5, stroke_linejoin="round"))

    def chest(d):
        d.shaded(path("M22 44 Q22 26 48 26 Q74 26 74 44 Z"), "#d9925a", "#b06a36", [rect(48, 20, 30, 30)], 5)
        d.shaded(rect(22, 44, 52, 30, 4), "#d9925a", "#b06a36", [rect(48, 40, 30, 40)], 5)
        d.fill(rect(42, 40, 12, 14, 3), GOLD, 4)
        d.line([(22, 44), (74, 44)], INK, 4)

    def trophy(d):
        d.stroke("M30 30 q-12 0 -10 12 q2 10 14 10", INK, 6)
        d.stroke("M66 30 q12 0 10 12 q-2 10 -14 10", INK, 6)
        d.shaded(path("M28 24 H68 V34 Q68 60 48 62 Q28 60 28 34 Z"), GOLD, GOLD_SH, [rect(50, 20, 30, 50)], 5)
        d.fill(rect(43, 60, 10, 10), GOLD_SH, 4)
        d.fill(rect(32, 70, 32, 10, 3), UI_BLUE, 4)
        d.stroke("M36 32 V44", WHITE, 4)

    def achievement(d):
        d.fill(poly([(34, 16), (46, 16), (52, 44), (40, 44)]), UI_RED, 4)
        d.fill(poly([(62, 16), (50, 16), (44, 44), (56, 44)]), UI_BLUE, 4)
        d.shaded(circle(48, 58, 20), GOLD, GOLD_SH, [circle(56, 66, 18)], 5)
        d.fill(rounded_poly(star_points(48, 59, 11, 5), 1.5), WHITE, 3)

    for name, fn, use in (("finish", finish, "goal line passed"), ("collectibles", chest, "all six collectibles"),
                          ("score", trophy, "target score beaten"), ("achievement", achievement,
                                                                      "achievement unlocked")):
        d = Doc(96, 100)
        disc(d)
        fn(d)
        m.write("common/ui_objective_%s.svg" % name, d, (0.5, 0.5), "objective icon: " + use)


def lock(d, cx, cy, s):
    d.line([(cx - 20 * s, cy - 10 * s), (cx - 20 * s, cy - 28 * s)], INK, 14 * s + 10)
    d.stroke("M%s %s V%s A%s %s 0 0 1 %s %s V%s" % (n(cx - 20 * s), n(cy - 8 * s), n(cy - 28 * s), n(20 * s),
                                                   n(20 * s), n(cx + 20 * s), n(cy - 28 * s), n(cy - 8 * s)),
             INK, 14 * s + 10)
    d.stroke("M%s %s V%s A%s %s 0 0 1 %s %s V%s" % (n(cx - 20 * s), n(cy - 8 * s), n(cy - 28 * s), n(20 * s),
                                                   n(20 * s), n(cx + 20 * s), n(cy - 28 * s), n(cy - 8 * s)),
             STEEL_SH, 14 * s)
    d.shaded(rect(cx - 36 * s, cy - 10 * s, 72 * s, 56 * s, 12 * s), GOLD, GOLD_SH,
             [rect(cx - 40 * s, cy + 24 * s, 80 * s, 40 * s)], 6)
    d.fill(path("M%s %s a%s %s 0 1 1 %s 0 l%s %s h%s Z" % (n(cx - 7 * s), n(cy + 12 * s), n(7 * s), n(7 * s),
                                                           n(14 * s), n(3 * s), n(18 * s), n(-20 * s))), INK, 0)


def icon_button(m, name, col, sh, draw):
    d = Doc(96, 96)
    round_button(d, 48, 46, 42, col, sh)
    draw(d)
    m.write("common/%s.svg" % name, d, (0.5, 0.5), name.replace("ui_", "") + " button")


# ---------------------------------------------------------------- goal

def goal(m):
    files = []
    for k in range(3):
        d = Doc(420, 470)
        for x in (40, 380):
            d.fill(rect(x - 14, 60, 28, 406, 8), WHITE, 6)
            for y in range(90, 460, 60):
                d.flat(rect(x - 11, y, 22, 30), HAZARD_POST)
            d.add(rect(x - 14, 60, 28, 406, 8).el(fill="none", stroke=INK, stroke_width=6))
            d.fill(circle(x, 52, 16), GOLD, 6)
        # the checkered cloth, fluttering
        ph = k * 2 * math.pi / 3
        top = [(54 + i * 312 / 12, 70 + math.sin(ph + i * 0.7) * 6) for i in range(13)]
        bottom = [(x, y + 110) for x, y in top]
        cloth = path("M" + " L".join("%s %s" % (n(x), n(y)) for x, y in top) + " L" +
                     " L".join("%s %s" % (n(x), n(y)) for x, y in reversed(bottom)) + "Z")
        d.fill(cloth, WHITE, 0)
        cid = d.uid()
        d.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, cloth.el()))
        sq = []
        for i in range(12):
            for j in range(4):
                if (i + j) % 2 == 0:
                    x0, y0 = top[i]
                    x1, y1 = top[i + 1]
                    sq.append(poly([(x0, y0 + j * 27.5), (x1, y1 + j * 27.5), (x1, y1 + (j + 1) * 27.5),
                                    (x0, y0 + (j + 1) * 27.5)]).el(fill=INK))
        d.add('<g clip-path="url(#%s)">%s</g>' % (cid, "".join(sq)))
        d.add(cloth.el(fill="none", stroke=INK, stroke_width=6, stroke_linejoin="round"))
        for x0, y0 in (top[0], top[-1]):
            d.fill(circle(x0, y0 + 4, 7), GOLD, 4)
        files.append(m.write("common/goal_banner_%d.svg" % k, d, (0.5, 0.0), "finish banner over the goal line"))
    m.sequence("goal_banner", files, 8, True)
    d = Doc(100, 40)
    d.fill(rect(0, 6, 100, 28), WHITE, 0)
    for i in range(5):
        for j in range(2):
            if (i + j) % 2 == 0:
                d.flat(rect(i * 20, 6 + j * 14, 20, 14), INK)
    d.line([(0, 5), (100, 5)], INK, 5, cap="butt")
    d.line([(0, 35), (100, 35)], INK, 5, cap="butt")
    m.write("common/goal_line.svg", d, (0.5, 0.5), "checkered strip across the ground at the goal; tiles")


HAZARD_POST = "#2c47d9"
