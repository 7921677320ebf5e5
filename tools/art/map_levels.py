"""Writes the level map's art for the nine levels after the City: each level's map button (normal and locked)
and its map background, plus the map's shared pieces (progress line, arrows, title plate, pedestal).

    python3 tools/art/map_levels.py

The City's own button and background come from city.py; both use level_art.py's map button: a framed disc with
the level's emblem, a light name plate in a band of the level's colour, and a wide scene with the emblem large.
Standard library only; the output is committed, so run it again after changing a drawing.
"""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from city import tree  # noqa: E402
from level_art import cloud, map_button as framed_map_button  # noqa: E402
from svg import INK, WHITE, Doc, circle, ellipse, n, path, poly, rect  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "sprites"))
W, H = 1920, 1080
CREAM, CREAM_SH = "#f8f1e1", "#e3d6bb"
BROWN, BROWN_SH = "#8a5a3c", "#6b4229"


# ---------------------------------------------------------------- emblems
# Each emblem stands on the ground line `g`, centred on `x`, about 220 * s pixels tall.

def mountain(d, x, g, s):
    for dx, h, w, col, sh in ((-120, 170, 170, "#8aa6c9", "#6d89ad"), (110, 150, 160, "#8aa6c9", "#6d89ad"),
                              (0, 230, 210, "#a9bedb", "#86a0c2")):
        px, top, half = x + dx * s, g - h * s, w * s
        d.shaded(poly([(px - half, g), (px, top), (px + half, g)]), col, sh, [poly([(px, top), (px + half, g),
                                                                                  (px + half * 0.15, g)])], 5)
        d.fill(poly([(px - half * 0.36, top + h * s * 0.36), (px, top), (px + half * 0.36, top + h * s * 0.36),
                     (px + half * 0.14, top + h * s * 0.28), (px, top + h * s * 0.4),
                     (px - half * 0.16, top + h * s * 0.3)]), WHITE, 4)
    for dx in (-150, -95, 120, 170):
        pine(d, x + dx * s, g, 0.55 * s)


def pine(d, x, g, s):
    d.fill(rect(x - 6 * s, g - 30 * s, 12 * s, 30 * s), BROWN, 4)
    for i, (w, y) in enumerate(((58, 30), (46, 78), (32, 118))):
        d.fill(poly([(x - w * s, g - y * s), (x, g - (y + 70) * s), (x + w * s, g - y * s)]),
               "#3f9a5c" if i % 2 == 0 else "#4fb06c", 4)


def barn(d, x, g, s):
    w, h = 180 * s, 120 * s
    d.shaded(rect(x - w / 2, g - h, w, h), "#d9463b", "#b0332a", [rect(x + w * 0.2, g - h, w * 0.3, h)], 5)
    d.fill(poly([(x - w / 2 - 14 * s, g - h), (x, g - h - 80 * s), (x + w / 2 + 14 * s, g - h)]), "#7b4b35", 5)
    d.fill(rect(x - 34 * s, g - 84 * s, 68 * s, 84 * s), CREAM, 5)
    d.line([(x - 34 * s, g - 84 * s), (x + 34 * s, g)], INK, 4)
    d.line([(x + 34 * s, g - 84 * s), (x - 34 * s, g)], INK, 4)
    d.fill(circle(x, g - h - 30 * s, 14 * s), CREAM, 4)
    for fx in range(-200, 201, 50):
        if abs(fx) < 110:
            continue
        d.fill(rect(x + fx * s - 5 * s, g - 46 * s, 10 * s, 46 * s), CREAM, 3)
    for fy in (30, 14):
        d.line([(x - 210 * s, g - fy * s), (x - 95 * s, g - fy * s)], CREAM, 6 * s)
        d.line([(x + 95 * s, g - fy * s), (x + 210 * s, g - fy * s)], CREAM, 6 * s)
    wheel(d, x - 150 * s, g, 0.5 * s)


def wheel(d, x, g, s):
    for wx in (-46, 46):
        d.fill(circle(x + wx * s, g - 34 * s, 30 * s), "none", 7)
    d.line([(x - 46 * s, g - 34 * s), (x - 8 * s, g - 80 * s), (x + 28 * s, g - 80 * s), (x + 46 * s, g - 34 * s)],
           "#2c47d9", 8)
    d.line([(x - 8 * s, g - 80 * s), (x + 2 * s, g - 34 * s), (x + 28 * s, g - 80 * s)], "#2c47d9", 8)


def lake(d, x, g, s):
    d.fill(ellipse(x, g - 6 * s, 230 * s, 38 * s), "#4aa8de", 5)
    for wx, wy in ((-120, -10), (80, 4), (-20, 12)):
        d.line([(x + (wx - 20) * s, g + wy * s), (x + wx * s, g + (wy - 6) * s), (x + (wx + 20) * s, g + wy * s)],
               WHITE, 5 * s)
    # the sailboat
    bx = x - 20 * s
    d.fill(path("M%s %s H%s L%s %s H%s Z" % (n(bx - 80 * s), n(g - 30 * s), n(bx + 80 * s), n(bx + 56 * s),
                                             n(g), n(bx - 56 * s))), "#f2efe6", 5)
    d.fill(rect(bx - 4 * s, g - 200 * s, 8 * s, 170 * s), BROWN, 4)
    d.fill(poly([(bx + 8 * s, g - 196 * s), (bx + 96 * s, g - 44 * s), (bx + 8 * s, g - 44 * s)]), WHITE, 5)
    d.fill(poly([(bx - 8 * s, g - 170 * s), (bx - 70 * s, g - 48 * s), (bx - 8 * s, g - 48 * s)]), "#e8465a", 5)
    # a buoy
    ux = x + 150 * s
    d.fill(path("M%s %s h%s l%s %s h%s Z" % (n(ux - 20 * s), n(g - 8 * s), n(40 * s), n(-8 * s), n(-60 * s),
                                             n(-24 * s))), "#f0522b", 5)
    d.fill(rect(ux - 15 * s, g - 46 * s, 30 * s, 12 * s), WHITE, 0)


def office(d, x, g, s):
    w, h = 150 * s, 230 * s
    d.shaded(rect(x - w / 2, g - h, w, h), "#a9b8cc", "#8597b0", [rect(x + w * 0.25, g - h, w * 0.25, h)], 5)
    d.fill(rect(x - w / 2 - 8 * s, g - h - 14 * s, w + 16 * s, 18 * s), "#5d6172", 4)
    for row in range(5):
        for col in range(3):
            d.fill(rect(x - w / 2 + (16 + col * 44) * s, g - h + (20 + row * 40) * s, 30 * s, 26 * s),
                   "#c4ecfb" if (row + col) % 3 else "#f7c531", 3)
    d.fill(rect(x - 20 * s, g - 34 * s, 40 * s, 34 * s), "#5d6172", 4)
    # the office chair that races
    cx = x + 150 * s
    d.fill(rect(cx - 36 * s, g - 140 * s, 60 * s, 70 * s, 14 * s), "#2c47d9", 5)
    d.fill(rect(cx - 44 * s, g - 78 * s, 84 * s, 20 * s, 8 * s), "#2c47d9", 5)
    d.line([(cx, g - 58 * s), (cx, g - 20 * s)], INK, 8 * s)
    d.line([(cx - 34 * s, g - 12 * s), (cx + 34 * s, g - 12 * s)], INK, 8 * s)
    for wx in (-34, 34):
        d.fill(circle(cx + wx * s, g - 6 * s, 7 * s), "#5d6172", 3)
    # a pot plant on the other side
    px = x - 140 * s
    d.fill(path("M%s %s h%s l%s %s h%s Z" % (n(px - 26 * s), n(g - 50 * s), n(52 * s), n(-8 * s), n(50 * s),
                                             n(-36 * s))), "#d9463b", 4)
    for lx, ly in ((-18, -86), (0, -104), (18, -84)):
        d.fill(ellipse(px + lx * s, g + ly * s, 14 * s, 30 * s), "#4fb06c", 4)


def house(d, x, g, s):
    w, h = 200 * s, 130 * s
    d.shaded(rect(x - w / 2, g - h, w, h), "#f6d38a", "#dfb562", [rect(x + w * 0.22, g - h, w * 0.28, h)], 5)
    d.fill(poly([(x - w / 2 - 22 * s, g - h), (x, g - h - 100 * s), (x + w / 2 + 22 * s, g - h)]), "#c8503c", 5)
    d.fill(rect(x + 44 * s, g - h - 96 * s, 26 * s, 50 * s), "#8a5a3c", 4)
    d.fill(rect(x - 24 * s, g - 78 * s, 48 * s, 78 * s, 6 * s), "#7b4b35", 5)
    d.fill(circle(x + 12 * s, g - 40 * s, 4 * s), "#f7c531", 0)
    for wx in (-68, 68):
        d.fill(rect(x + wx * s - 22 * s, g - 104 * s, 44 * s, 40 * s), "#c4ecfb", 4)
        d.line([(x + wx * s, g - 104 * s), (x + wx * s, g - 64 * s)], INK, 3)
    d.fill(circle(x, g - h - 46 * s, 16 * s), "#c4ecfb", 4)
    # a staircase banister and a sledge in front
    sx = x + 160 * s
    d.fill(path("M%s %s q%s %s %s %s" % (n(sx - 40 * s), n(g - 22 * s), n(40 * s), n(12 * s), n(80 * s),
                                        n(-10 * s))), "none", 7)
    d.fill(rect(sx - 36 * s, g - 40 * s, 66 * s, 14 * s, 5 * s), "#d9463b", 4)


def store(d, x, g, s):
    w, h = 230 * s, 150 * s
    d.shaded(rect(x - w / 2, g - h, w, h), CREAM, CREAM_SH, [rect(x + w * 0.25, g - h, w * 0.25, h)], 5)
    stripes = 7
    sw = (w + 20 * s) / stripes
    for i in range(stripes):
        d.fill(path("M%s %s h%s v%s q%s %s %s 0 Z" % (n(x - w / 2 - 10 * s + i * sw), n(g - h - 20 * s), n(sw),
                                                     n(40 * s), n(-sw / 2), n(18 * s), n(-sw))),
               "#e8465a" if i % 2 == 0 else WHITE, 4)
    d.fill(rect(x - w / 2 + 14 * s, g - h + 40 * s, 90 * s, 70 * s), "#c4ecfb", 4)
    d.fill(rect(x + 20 * s, g - 100 * s, 70 * s, 100 * s), "#5d6172", 4)
    # the caddy
    cx = x - 150 * s
    d.line([(cx + 70 * s, g - 120 * s), (cx + 50 * s, g - 120 * s), (cx + 36 * s, g - 40 * s), (cx - 44 * s, g - 40 * s),
            (cx - 56 * s, g - 100 * s), (cx + 46 * s, g - 100 * s)], INK, 7 * s + 4)
    d.line([(cx + 70 * s, g - 120 * s), (cx + 50 * s, g - 120 * s), (cx + 36 * s, g - 40 * s), (cx - 44 * s, g - 40 * s),
            (cx - 56 * s, g - 100 * s), (cx + 46 * s, g - 100 * s)], "#b9c3d4", 7 * s)
    for bx in (-30, 0, 26):
        d.fill(rect(cx + bx * s - 12 * s, g - 96 * s, 24 * s, 26 * s, 4 * s),
               {-30: "#f7c531", 0: "#4fb06c", 26: "#f0522b"}[bx], 3)
    for wx in (-34, 28):
        d.fill(circle(cx + wx * s, g - 14 * s, 12 * s), "#5d6172", 4)


def festival(d, x, g, s):
    w, h = 240 * s, 170 * s
    # the stage with its arch, lights and speakers
    d.fill(rect(x - w / 2, g - 40 * s, w, 40 * s), "#3a2f55", 5)
    d.fill(path("M%s %s V%s Q%s %s %s %s V%s" % (n(x - w / 2), n(g - 40 * s), n(g - h), n(x), n(g - h - 90 * s),
                                               n(x + w / 2), n(g - h), n(g - 40 * s))), "none", 14)
    d.fill(path("M%s %s V%s Q%s %s %s %s V%s" % (n(x - w / 2), n(g - 40 * s), n(g - h), n(x), n(g - h - 90 * s),
                                               n(x + w / 2), n(g - h), n(g - 40 * s))), "none", 0)
    d.line([(x - w / 2, g - 40 * s), (x - w / 2, g - h)], "#7c4fe0", 14 * s)
    d.line([(x + w / 2, g - 40 * s), (x + w / 2, g - h)], "#7c4fe0", 14 * s)
    d.stroke("M%s %s Q%s %s %s %s" % (n(x - w / 2), n(g - h), n(x), n(g - h - 90 * s), n(x + w / 2), n(g - h)),
             "#7c4fe0", 14 * s)
    for i, col in enumerate(("#f7c531", "#ff5583", "#4fd07f", "#3b76e8", "#f7c531")):
        lx = x - 80 * s + i * 40 * s
        d.fill(poly([(lx - 8 * s, g - h - 20 * s), (lx + 8 * s, g - h - 20 * s), (lx + 40 * s, g - 60 * s),
                     (lx - 40 * s, g - 60 * s)]), col, 0)
    for i, col in enumerate(("#f7c531", "#ff5583", "#4fd07f", "#3b76e8", "#f7c531")):
        d.fill(circle(x - 80 * s + i * 40 * s, g - h - 24 * s, 10 * s), col, 4)
    for sx in (-1, 1):
        d.fill(rect(x + sx * (w / 2 + 30 * s) - 24 * s, g - 110 * s, 48 * s, 110 * s, 6 * s), "#3a2f55", 5)
        for sy in (80, 40):
            d.fill(circle(x + sx * (w / 2 + 30 * s), g - sy * s, 14 * s), "#9aa3b5", 4)
    # a music note floating above
    nx, ny = x + 40 * s, g - h - 40 * s
    d.fill(ellipse(nx, ny, 16 * s, 12 * s), INK, 0)
    d.line([(nx + 14 * s, ny), (nx + 14 * s, ny - 60 * s), (nx + 40 * s, ny - 46 * s)], INK, 6 * s)


def bull(d, x, g, s):
    # a ring of sawdust with a fence, the bull's head above it
    d.fill(ellipse(x, g - 10 * s, 220 * s, 40 * s), "#e6c98f", 5)
    for fx in range(-200, 201, 40):
        d.fill(rect(x + fx * s - 5 * s, g - 60 * s, 10 * s, 46 * s), "#8a5a3c", 3)
    d.line([(x - 210 * s, g - 50 * s), (x + 210 * s, g - 50 * s)], "#8a5a3c", 8 * s)
    hx, hy = x, g - 140 * s
    for side in (-1, 1):
        d.fill(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            n(hx + side * 50 * s), n(hy - 40 * s), n(hx + side * 120 * s), n(hy - 50 * s), n(hx + side * 120 * s),
            n(hy - 110 * s), n(hx + side * 96 * s), n(hy - 70 * s), n(hx + side * 40 * s), n(hy - 62 * s))),
            CREAM, 5)
        d.fill(ellipse(hx + side * 78 * s, hy - 28 * s, 26 * s, 14 * s), "#6b4229", 5)
    d.shaded(path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        n(hx - 60 * s), n(hy - 50 * s), n(hx), n(hy - 80 * s), n(hx + 60 * s), n(hy - 50 * s), n(hx + 70 * s),
        n(hy + 10 * s), n(hx + 40 * s), n(hy + 50 * s), n(hx), n(hy + 64 * s), n(hx - 40 * s), n(hy + 50 * s),
        n(hx - 70 * s), n(hy + 10 * s), n(hx - 60 * s), n(hy - 50 * s))), "#8a5a3c", "#6b4229",
        [rect(hx + 20 * s, hy - 90 * s, 80 * s, 160 * s)], 5)
    d.fill(ellipse(hx, hy + 34 * s, 40 * s, 26 * s), "#e8a79a", 5)
    for side in (-1, 1):
        d.fill(circle(hx + side * 14 * s, hy + 34 * s, 5 * s), INK, 0)
        d.fill(circle(hx + side * 28 * s, hy - 16 * s, 8 * s), INK, 0)
    # the cow bell
    d.fill(path("M%s %s h%s l%s %s h%s Z" % (n(hx - 16 * s), n(hy + 62 * s), n(32 * s), n(10 * s), n(34 * s),
                                             n(-52 * s))), "#f7c531", 4)


def sports(d, x, g, s):
    # the hall's floor, a basket on its post, a ball and a net
    d.fill(rect(x - 220 * s, g - 20 * s, 440 * s, 20 * s), "#e6b775", 5)
    d.line([(x - 200 * s, g - 10 * s), (x + 200 * s, g - 10 * s)], WHITE, 4 * s)
    px = x - 90 * s
    d.fill(rect(px - 8 * s, g - 210 * s, 16 * s, 190 * s), "#5d6172", 4)
    d.fill(rect(px - 10 * s, g - 260 * s, 110 * s, 74 * s, 6 * s), WHITE, 5)
    d.fill(rect(px + 26 * s, g - 240 * s, 40 * s, 30 * s), "none", 4)
    d.line([(px + 40 * s, g - 196 * s), (px + 110 * s, g - 196 * s)], "#f0522b", 7 * s)
    for i in range(5):
        d.line([(px + (42 + i * 16) * s, g - 196 * s), (px + (50 + i * 12) * s, g - 150 * s)], WHITE, 3 * s)
    bx, by, r = x + 110 * s, g - 80 * s, 54 * s
    d.fill(circle(bx, by, r), "#f08a2b", 5)
    d.line([(bx - r, by), (bx + r, by)], INK, 4)
    d.line([(bx, by - r), (bx, by + r)], INK, 4)
    d.stroke("M%s %s Q%s %s %s %s" % (n(bx - r * 0.7), n(by - r * 0.7), n(bx - r * 0.2), n(by), n(bx - r * 0.7),
                                      n(by + r * 0.7)), INK, 4)
    d.stroke("M%s %s Q%s %s %s %s" % (n(bx + r * 0.7), n(by - r * 0.7), n(bx + r * 0.2), n(by), n(bx + r * 0.7),
                                      n(by + r * 0.7)), INK, 4)


# ---------------------------------------------------------------- levels

LEVELS = [
    # name, emblem, sky top, sky bottom, hill, hill shade, ribbon, ribbon shade, trees?
    ("Mountain", mountain, "#7fb6e8", "#e6f2fb", "#eef4fb", "#cfdceb", "#3f7fd1", "#2c5ea6", "pine"),
    ("Country", barn, "#8fd0f0", "#f1f8dc", "#a6d46a", "#86b84e", "#d9463b", "#a9322a", "tree"),
    ("Lake", lake, "#8cd4f2", "#e4f6fb", "#8ccf6f", "#6bb355", "#1e95c9", "#15729c", "tree"),
    ("Work", office, "#a9c4e0", "#eef2f8", "#b9c3d4", "#9aa3b5", "#5d6172", "#43465a", None),
    ("House", house, "#f3c0a0", "#fcefdc", "#9fd07a", "#7fb55e", "#c8503c", "#9c3a2b", "tree"),
    ("Store", store, "#98d6e6", "#eefaf6", "#c9ced8", "#a5acbb", "#e8465a", "#b72e41", None),
    ("Orvane", festival, "#5c3f9e", "#f19ab8", "#6fb55c", "#559a45", "#7c4fe0", "#5a34b5", None),
    ("Lutte", bull, "#92cdea", "#f5f1dc", "#8cc65e", "#6ea946", "#8a5a3c", "#6b4229", "pine"),
    ("IndoorSports", sports, "#f7d58a", "#fff6e0", "#e6b775", "#cc9c5a", "#f08a2b", "#c76a17", None),
]


def sky(d, top, bottom, w, h):
    gid = d.uid("sky")
    d.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
                  '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, top, bottom))
    d.add(rect(0, 0, w, h).el(fill="url(#%s)" % gid))


def map_button(level, state):
    name, emblem, top, bottom, hill, hill_sh, band, band_sh, _ = level

    def disc(s):
        sky(s, top, bottom, 320, 340)
        s.flat(path("M0 222 C80 200 240 200 320 222 V340 H0 Z"), hill)
        s.flat(path("M0 250 C100 236 220 240 320 256 V340 H0 Z"), hill_sh)
        emblem(s, 160, 240, 0.58)

    return framed_map_button(state, disc, (band, band_sh), (CREAM, CREAM_SH))


def map_background(level):
    name, emblem, top, bottom, hill, hill_sh, band, band_sh, trees = level
    d = Doc(W, H)
    sky(d, top, bottom, W, H)
    rng = random.Random(sum(map(ord, name)))
    for _ in range(6):
        cloud(d, rng.uniform(0, W), rng.uniform(60, 340), rng.uniform(1.0, 1.7), None, 0)
    d.flat(path("M0 760 C300 640 620 600 960 600 C1300 600 1620 640 1920 760 V1080 H0 Z"), hill)
    d.flat(path("M0 860 C400 780 700 800 960 820 C1260 840 1600 790 1920 860 V1080 H0 Z"), hill_sh)
    emblem(d, 960, 640, 1.7)
    if trees:
        for tx, ts in ((160, 1.2), (380, 0.9), (1540, 1.1), (1780, 1.3), (90, 0.8), (1860, 0.9)):
            if trees == "pine":
                pine(d, tx, 900 + (ts - 1) * 200, ts * 1.3)
            else:
                tree(d, tx, 900 + (ts - 1) * 200, ts, INK, 4.5)
    return d


def shared_pieces():
    out = {}
    # The objective marks' plate under a map button and the title plate the map buttons' names sit on.
    d = Doc(300, 64)
    d.shaded(rect(4, 4, 292, 56, 28), CREAM, CREAM_SH, [rect(0, 40, 300, 30)], 5)
    out["common/map_objectives_plate.svg"] = d
    # The pedestal a level's button stands on.
    d = Doc(320, 80)
    d.flat(ellipse(160, 46, 150, 28), "#000000", fill_opacity="0.22")
    d.fill(ellipse(160, 36, 130, 22), CREAM_SH, 5)
    out["common/map_pedestal.svg"] = d
    # The glow behind a button (tinted: white when open, dark when locked).
    d = Doc(320, 320)
    gid = d.uid("glow")
    d.defs.append('<radialGradient id="%s"><stop offset="0.55" stop-color="#ffffff" stop-opacity="0.9"/>'
                  '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>' % gid)
    d.add(circle(160, 160, 160).el(fill="url(#%s)" % gid))
    out["common/map_glow.svg"] = d
    # The arrows to the previous and the next level.
    for name, up in (("map_arrow_up", True), ("map_arrow_down", False)):
        d = Doc(120, 90)
        pts = [(14, 74), (60, 18), (106, 74)] if up else [(14, 16), (60, 72), (106, 16)]
        d.line(pts, INK, 34)
        d.line(pts, WHITE, 20)
        out["common/%s.svg" % name] = d
    # The progress line's track and its red fill (vertical, drawn at the map's right edge).
    for name, col, sh in (("map_line_gray", "#c9ced8", "#a5acbb"), ("map_line_red", "#e8465a", "#b72e41")):
        d = Doc(28, 700)
        d.shaded(rect(3, 3, 22, 694, 11), col, sh, [rect(15, 0, 14, 700)], 4)
        out["common/%s.svg" % name] = d
    # The level's name plate on an arrow.
    d = Doc(360, 72)
    d.shaded(rect(4, 4, 352, 64, 32), "#2c47d9", "#1f32a6", [rect(0, 46, 360, 30)], 5)
    out["common/map_label_plate.svg"] = d
    # The event shortcut: a festival ticket.
    d = Doc(300, 130)
    d.shaded(path("M16 8 H284 a14 14 0 0 0 0 28 V94 a14 14 0 0 0 0 28 H16 a14 14 0 0 0 0 -28 V36 a14 14 0 0 0 0 "
                  "-28 Z"), "#7c4fe0", "#5a34b5", [rect(0, 90, 300, 40)], 6)
    d.line([(220, 20), (220, 110)], WHITE, 4, stroke_dasharray="10 10")
    out["common/map_event_ticket.svg"] = d
    # The round button of the map's corner that opens the player's profile.
    for name, draw in (("map_icon_profile", _person),):
        d = Doc(140, 140)
        d.fill(circle(70, 74, 62), "#1f32a6", 6)
        d.fill(circle(70, 68, 62), "#2c47d9", 6)
        draw(d, 70, 68)
        out["common/%s.svg" % name] = d
    # The twinkle on an open level's button: nothing, then a four-pointed star that grows and shrinks.
    for i, size in enumerate((0, 18, 30, 18)):
        d = Doc(80, 80)
        if size:
            k = size * 0.28
            d.fill(path("M40 %s Q%s %s %s 40 Q%s %s 40 %s Q%s %s %s 40 Q%s %s 40 %s Z" % (
                n(40 - size), n(40 + k), n(40 - k), n(40 + size), n(40 + k), n(40 + k), n(40 + size), n(40 - k),
                n(40 + k), n(40 - size), n(40 - k), n(40 - k), n(40 - size))), "#fff0a6", 4)
        out["common/map_twinkle_%d.svg" % i] = d
    out.update(objective_marks())
    out.update(start_screen_pieces())
    return out


def objective_marks():
    """The four objective marks under a map button, as white silhouettes the button tints: black once met,
    faded until then. Finish flag, treasure chest, target, trophy."""
    out = {}
    d = Doc(96, 96)
    d.line([(26, 86), (26, 12)], WHITE, 9)
    d.add(path("M30 14 H82 L72 32 L82 50 H30 Z").el(fill=WHITE))
    out["common/map_objective_finish.svg"] = d
    d = Doc(96, 96)
    d.add(path("M12 44 H84 V82 H12 Z").el(fill=WHITE))
    d.add(path("M12 40 Q12 16 48 16 Q84 16 84 40 Z").el(fill=WHITE))
    out["common/map_objective_collectibles.svg"] = d
    d = Doc(96, 96)
    d.add(circle(48, 48, 40).el(fill="none", stroke=WHITE, stroke_width=9))
    d.add(circle(48, 48, 22).el(fill="none", stroke=WHITE, stroke_width=9))
    d.add(circle(48, 48, 7).el(fill=WHITE))
    out["common/map_objective_score.svg"] = d
    d = Doc(96, 96)
    d.add(path("M26 12 H70 V36 Q70 60 48 62 Q26 60 26 36 Z").el(fill=WHITE))
    d.add(path("M26 20 H12 Q12 44 30 46").el(fill="none", stroke=WHITE, stroke_width=7))
    d.add(path("M70 20 H84 Q84 44 66 46").el(fill="none", stroke=WHITE, stroke_width=7))
    d.add(rect(42, 60, 12, 14).el(fill=WHITE))
    d.add(rect(28, 74, 40, 12, 3).el(fill=WHITE))
    out["common/map_objective_achievement.svg"] = d
    return out


def start_screen_pieces():
    """The level start screen: the shared day and night backdrops it shows for a level that has no pair of its
    own (start_backdrops.py writes one for every level of the list), and white line icons that the screen tints
    black by day and leaves white by night."""
    out = {}
    d = Doc(W, H)
    sky(d, "#8fd3f2", "#fdf3dc", W, H)
    rng = random.Random(7)
    for _ in range(6):
        cloud(d, rng.uniform(0, W), rng.uniform(80, 420), rng.uniform(1.0, 1.6), None, 0)
    d.flat(path("M0 820 C400 760 1500 760 1920 820 V1080 H0 Z"), "#9fd07a")
    d.flat(path("M0 900 C500 860 1400 860 1920 900 V1080 H0 Z"), "#7fb55e")
    out["common/map_start_day.svg"] = d
    d = Doc(W, H)
    sky(d, "#1b1740", "#4b3a8c", W, H)
    rng = random.Random(11)
    for _ in range(70):
        x, y, r = rng.uniform(0, W), rng.uniform(0, 700), rng.uniform(2, 5)
        d.flat(circle(x, y, r), "#fff6d0", fill_opacity="%.2f" % rng.uniform(0.4, 1.0))
    d.fill(circle(1330, 210, 70), "#fff0a6", 0)
    d.fill(circle(1366, 192, 64), "#231d52", 0)
    d.flat(path("M0 820 C400 760 1500 760 1920 820 V1080 H0 Z"), "#3c3474")
    d.flat(path("M0 900 C500 860 1400 860 1920 900 V1080 H0 Z"), "#2c265c")
    out["common/map_start_night.svg"] = d
    d = Doc(120, 120)
    d.add(circle(60, 60, 52).el(fill="none", stroke=WHITE, stroke_width=9))
    out["common/map_ring.svg"] = d
    d = Doc(120, 120)
    d.line([(72, 30), (42, 60), (72, 90)], WHITE, 14)
    out["common/map_icon_back.svg"] = d
    d = Doc(120, 120)
    d.stroke("M60 60 C44 36 18 38 18 60 C18 82 44 84 60 60 C76 36 102 38 102 60 C102 82 76 84 60 60 Z", WHITE, 11)
    out["common/map_icon_endless.svg"] = d
    d = Doc(120, 120)
    d.line([(36, 100), (36, 20)], WHITE, 10)
    d.add(path("M40 22 H96 L84 44 L96 66 H40 Z").el(fill=WHITE))
    out["common/map_icon_normal.svg"] = d
    d = Doc(120, 120)
    d.fill(circle(60, 64, 52), "#1f32a6", 6)
    d.fill(circle(60, 58, 52), "#2c47d9", 6)
    # the question mark as strokes, so the picture needs no font
    d.stroke("M42 44 Q42 26 60 26 Q78 26 78 42 Q78 54 64 60 Q60 62 60 70 V72", WHITE, 12)
    d.fill(circle(60, 90, 7.5), WHITE, 0)
    out["common/map_icon_info.svg"] = d
    return out


def _person(d, cx, cy):
    d.fill(circle(cx, cy - 16, 18), WHITE, 5)
    d.fill(path("M%s %s a%s %s 0 0 1 %s 0 Z" % (n(cx - 32), n(cy + 34), 32, 30, 64)), WHITE, 5)


def main():
    written = []
    for level in LEVELS:
        name = level[0]
        for state in ("normal", "locked"):
            rel = "%s/map_button_%s.svg" % (name, state)
            written.append((rel, map_button(level, state)))
        written.append(("%s/map_background.svg" % name, map_background(level)))
    written.extend(shared_pieces().items())
    for rel, doc in written:
        full = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(doc.svg())
    print("%d map sprites" % len(written))


if __name__ == "__main__":
    main()
