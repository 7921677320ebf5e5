"""The lake's own sprites: Dash swimming (swim, dive, leap, bubble and hit frames), the bubbles and drops around
the swimmer, the air bubbles and the big carrying bubble, the boat, rock and buoy with their end pictures, the
sandy bed, the wooden jetty, reeds, lilies and weed, the water drawn over each stretch, the three layers with
their underwater halves, and the six collectibles.

The swimmer frames share one 180 x 110 canvas with the body's middle at its centre (the collider's centre), so
frames swap without offsets; the figure lies along x, facing +x.
"""

import math

import runner
from level_art import (W, H, cloud, splash_lines, stars_ring, wrap, write_collectibles, write_end_screens,
                       write_parallax, write_pictures, write_tiles)
from svg import (HAZARD, HAZARD_OUT, HAZARD_SH, INK, OUT, WHITE, Doc, Sub, circle, ellipse, path, poly, rect,
                 rounded_poly)

# The lake palette: clear blues of the water, sand of the bed and the beach, warm wood, reed greens.
PALETTE = {
    "sky": "#8fd3ee",
    "water": "#3fa6d8",
    "water_sh": "#2a7fb8",
    "deep": "#1f5f93",
    "foam": "#e8f8ff",
    "sand": "#e9cf8f",
    "sand_sh": "#c9a964",
    "wood": "#b77a45",
    "wood_sh": "#8d5a2f",
    "reed": "#5fae57",
    "reed_sh": "#3f8540",
    "hill": "#7cc47a",
    "hill_sh": "#5aa45e",
}
P = PALETTE
NAME = "Lake"
SW, SH = 180, 110
# Where the water line sits in the layers (placed at y = -6.5 with scale 1.3: the line at y = 0).
LAYER_WATER = H - round(6.5 / 1.3 * 100)


# ---------------------------------------------------------------- the swimmer

def swim_pose(i, kick=1.0, arm=None, face="run"):
    """Dash drawn standing, then laid along x by the frame: arms reach ahead, legs kick behind."""
    a = i * math.pi / 2
    near_arm = arm if arm is not None else 150 + 40 * math.sin(a)
    far_arm = arm if arm is not None else 150 - 40 * math.sin(a)
    return runner.Pose(legs=((8 + 14 * kick * math.sin(a), 8), (-6 - 14 * kick * math.sin(a), 12)),
                       arms=((near_arm, 10), (far_arm, 14)), lean=0, head=-18, face=face, scarf=i / 4,
                       ground=False, hip=(0, -84))


def swimmer_frame(pose, tilt=0.0, extra=None):
    d = Doc(SW, SH)
    # The figure stands 200 px tall: laid down and scaled to about 1.4 units long, its middle at the centre.
    runner.draw(d, pose, "translate(%d %d) rotate(%s) scale(0.76) translate(0 84)" % (SW // 2 - 8, SH // 2, 90 + tilt))
    if extra:
        extra(d)
    return d


def _goggles(d):
    pass


def swimmer(m):
    files = []
    for i in range(4):
        files.append(m.write("Lake/Lake_swimmer_swim_%d.svg" % i, swimmer_frame(swim_pose(i)), (0.5, 0.5),
                             "Lake swimmer: front crawl at the surface"))
    m.sequence("Lake_swimmer_swim", files, 8, True, "Lake swimmer: swim cycle")
    files = []
    for i in range(2):
        files.append(m.write("Lake/Lake_swimmer_dive_%d.svg" % i,
                             swimmer_frame(swim_pose(i * 2, kick=1.4, arm=175), tilt=22), (0.5, 0.5),
                             "Lake swimmer: diving down"))
    m.sequence("Lake_swimmer_dive", files, 10, True, "Lake swimmer: dive cycle")
    m.write("Lake/Lake_swimmer_air.svg", swimmer_frame(swim_pose(1, kick=0.4, arm=170, face="jump"), tilt=-28),
            (0.5, 0.5), "Lake swimmer: leaping out of the water")
    m.write("Lake/Lake_swimmer_bubble.svg", swimmer_frame(swim_pose(0, kick=0.2, arm=120, face="jump"), tilt=-60),
            (0.5, 0.5), "Lake swimmer: curled up inside a bubble")
    m.write("Lake/Lake_swimmer_hit.svg", swimmer_frame(swim_pose(2, kick=0.0, arm=100, face="ouch"), tilt=40),
            (0.5, 0.5), "Lake swimmer: hit, or out of breath")


# ---------------------------------------------------------------- bubbles and drops

def bubble_ring(d, cx, cy, r, ow=3):
    d.add(circle(cx, cy, r).el(fill=P["foam"], fill_opacity="0.35", stroke=WHITE, stroke_width=ow))
    d.add(path("M%s %s A%s %s 0 0 1 %s %s" % (cx - r * 0.55, cy - r * 0.2, r * 0.6, r * 0.6, cx - r * 0.1,
                                             cy - r * 0.65)).el(fill="none", stroke=WHITE, stroke_width=ow * 0.8,
                                                                stroke_linecap="round"))


def effects(m):
    files = []
    for k in range(3):
        d = Doc(60, 90)
        for j, (x, y, r) in enumerate(((30, 70, 7), (22, 45, 5), (36, 22, 4))):
            bubble_ring(d, x + 4 * math.sin(k + j), y - k * 8, r, 2)
        files.append(m.write("Lake/Lake_trail_bubbles_%d.svg" % k, d, (0.5, 0.2), "bubbles rising off the swimmer"))
    m.sequence("Lake_trail_bubbles", files, 8, True, "bubbles shown while the swimmer is under water")
    files = []
    for k in range(5):
        d = Doc(160, 120)
        spread, rise = 20 + 14 * k, 30 + 16 * k - 3 * k * k
        for j in range(-2, 3):
            x = 80 + j * spread * 0.5
            y = 100 - rise * (1 - abs(j) * 0.22)
            size = max(2.0, 8 - k * 1.3)
            d.add(ellipse(x, y, size * 0.8, size).el(fill=P["foam"], stroke=P["water_sh"], stroke_width=2,
                                                     opacity="%.2f" % max(0.0, 1 - k * 0.2)))
        files.append(m.write("Lake/Lake_drops_%d.svg" % k, d, (0.5, 0.3), "drops thrown up when surfacing"))
    m.sequence("Lake_drops", files, 12, False, "drops shown when the swimmer breaks the surface")
    for k in range(2):
        d = Doc(80, 80)
        bubble_ring(d, 40, 40, 30 - k * 2, 4)
        m.write("Lake/Lake_AirBubble_%d.svg" % k, d, (0.5, 0.5), "an air bubble: breath for the swimmer")
    d = Doc(80, 80)
    for a in range(8):
        t = a * math.pi / 4
        d.line([(40 + 18 * math.cos(t), 40 + 18 * math.sin(t)), (40 + 32 * math.cos(t), 40 + 32 * math.sin(t))],
               WHITE, 4)
    m.write("Lake/Lake_AirBubble_pop.svg", d, (0.5, 0.5), "an air bubble popping")
    d = Doc(180, 180)
    d.add(circle(90, 90, 82).el(fill=P["foam"], fill_opacity="0.3", stroke=INK, stroke_width=OUT))
    d.add(circle(90, 90, 76).el(fill="none", stroke=WHITE, stroke_width=4))
    d.add(path("M38 70 A56 56 0 0 1 80 30").el(fill="none", stroke=WHITE, stroke_width=9, stroke_linecap="round"))
    d.add(circle(128, 122, 8).el(fill=WHITE, opacity="0.8"))
    m.write("Lake/Lake_Bubble.svg", d, (0.5, 0.5), "the big bubble that carries the swimmer")
    d = Doc(180, 180)
    for a in range(10):
        t = a * math.pi / 5
        d.line([(90 + 50 * math.cos(t), 90 + 50 * math.sin(t)), (90 + 84 * math.cos(t), 90 + 84 * math.sin(t))],
               WHITE, 6)
    m.write("Lake/Lake_Bubble_pop.svg", d, (0.5, 0.5), "the big bubble bursting")


# ---------------------------------------------------------------- hazards

def boat(d, x=190, y=152):
    """A rowing boat on the water line y: a red-orange hull, a wooden rim, an oarsman in a sun hat."""
    hull = path("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        x - 180, y - 40, x + 185, y - 46, x + 160, y + 70, x + 110, y + 76, x - 120, y + 76, x - 165, y + 60,
        x - 180, y - 40))
    d.shaded(hull, HAZARD, HAZARD_SH, [rect(x - 200, y + 30, 420, 60)], HAZARD_OUT)
    d.fill(rect(x - 178, y - 52, 364, 18, 8), P["wood"], OUT)
    for k in range(5):
        d.line([(x - 130 + k * 60, y - 30), (x - 130 + k * 60, y + 50)], HAZARD_SH, 4)
    # the oarsman
    d.shaded(rounded_poly([(x - 30, y - 52), (x - 22, y - 130), (x + 28, y - 130), (x + 34, y - 52)], 12),
             "#ffffff", "#d6e2f0", [rect(x + 10, y - 140, 40, 100)])
    d.fill(circle(x + 2, y - 152, 26), "#ffdcbd")
    d.fill(ellipse(x + 2, y - 170, 46, 12), "#f7e27a")
    d.fill(rounded_poly([(x - 18, y - 176), (x - 14, y - 200), (x + 18, y - 200), (x + 22, y - 176)], 6), "#f7e27a")
    d.add(circle(x + 12, y - 154, 3.5).el(fill=INK))
    d.line([(x - 120, y - 110), (x + 150, y + 10)], P["wood_sh"], 9)
    d.fill(ellipse(x + 160, y + 14, 26, 10), P["wood"], 4)


def rock(d, x=85, y=194):
    body = rounded_poly([(x - 72, y), (x - 60, y - 100), (x - 30, y - 170), (x + 20, y - 186), (x + 58, y - 125),
                         (x + 74, y)], 18)
    d.shaded(body, "#8c8fa3", "#6b6e85", [rect(x + 15, y - 200, 80, 210)], HAZARD_OUT)
    d.line([(x - 30, y - 125), (x - 2, y - 100), (x + 10, y - 60)], "#6b6e85", 5)
    # the accent: a red-orange band of algae-free warning paint near the top
    d.add(path("M%s %s Q%s %s %s %s" % (x - 44, y - 140, x, y - 164, x + 46, y - 130)).el(
        fill="none", stroke=HAZARD, stroke_width=14, stroke_linecap="round"))
    for k in range(3):
        d.line([(x - 50 + k * 40, y), (x - 46 + k * 40, y - 22 - 8 * k)], P["reed"], 6)


def buoy(d, x=40, y=116):
    d.line([(x, y + 10), (x, y + 50)], "#5a5f78", 4)
    body = rounded_poly([(x - 26, y + 12), (x - 20, y - 70), (x, y - 92), (x + 20, y - 70), (x + 26, y + 12)], 10)
    d.shaded(body, HAZARD, HAZARD_SH, [rect(x + 6, y - 100, 30, 120)], HAZARD_OUT)
    d.flat(rect(x - 23, y - 44, 46, 16), WHITE)
    d.flat(rect(x - 25, y - 8, 50, 14), WHITE)
    d.fill(circle(x, y - 98, 9), "#ffe36b", 4)


def hazards(m):
    write_pictures(m, "Lake", [
        ("Lake_Boat", 380, 230, lambda d: boat(d), "hazard: a rowing boat on the surface; dive under it"),
        ("Lake_Rock", 170, 200, lambda d: rock(d), "hazard: a rock standing on the lake's bed"),
        ("Lake_Buoy", 80, 170, lambda d: buoy(d), "hazard: a buoy bobbing at the surface"),
    ], feet_px=0)


def _end_water(d, level=300):
    d.flat(rect(0, 0, 640, 480), P["sky"])
    d.flat(rect(0, level, 640, 480 - level), P["water"])
    d.line([(0, level), (640, level)], WHITE, 6)


def _swimmer_at(d, x, y, tilt, face):
    s = Sub(d)
    runner.draw(s, swim_pose(1, arm=110, face=face), "translate(%d %d) rotate(%s) scale(1.2)" % (x, y, tilt))
    s.into()


def end_screens(m):
    def boat_end(k):
        def draw(d):
            _end_water(d)
            s = Sub(d)
            boat(s)
            s.into("translate(230 160)")
            _swimmer_at(d, 170 + 10 * k, 320, 60 + 20 * k, "dizzy")
            stars_ring(d, 150 + 10 * k, 270, 40, phase=k * 0.6)
        return draw

    def rock_end(k):
        def draw(d):
            _end_water(d, 120)
            s = Sub(d)
            rock(s)
            s.into("translate(300 200) scale(1.1)")
            _swimmer_at(d, 250, 250 + 6 * k, 80, "dizzy")
            splash_lines(d, 300, 230, 5)
        return draw

    def buoy_end(k):
        def draw(d):
            _end_water(d)
            s = Sub(d)
            buoy(s)
            s.into("translate(330 170) rotate(%d 40 116) scale(1.4)" % (10 - 20 * k))
            _swimmer_at(d, 240, 310, 100, "dizzy")
            stars_ring(d, 230, 250, 36, phase=k)
        return draw

    write_end_screens(m, "Lake", {"Lake_Boat": [boat_end(0), boat_end(1)], "Lake_Rock": [rock_end(0), rock_end(1)],
                                  "Lake_Buoy": [buoy_end(0), buoy_end(1)]})
    d = Doc(640, 480)
    _end_water(d, 120)
    for j, (x, y, r) in enumerate(((330, 150, 16), (300, 210, 11), (345, 260, 8))):
        bubble_ring(d, x, y, r, 3)
    _swimmer_at(d, 320, 330, 120, "dizzy")
    m.write("Lake/Lake_Breath_end_0.svg", d, (0.5, 0.5), "game-over picture: the swimmer ran out of breath")


# ---------------------------------------------------------------- tiles, props and the water

def ground_top(edge=None):
    d = Doc(100, 100)
    d.flat(rect(0, 0, 100, 100), P["sand_sh"])
    d.flat(rect(0, 0, 100, 30), P["sand"])
    for x, y in ((15, 50), (55, 70), (80, 40), (35, 85)):
        d.add(ellipse(x, y, 7, 4).el(fill=P["sand"]))
    d.line([(0, 2.5), (100, 2.5)], INK, OUT, cap="butt")
    return d


def ground_fill(edge=None):
    d = Doc(100, 100)
    d.flat(rect(0, 0, 100, 100), P["sand_sh"])
    for x, y in ((20, 20), (60, 55), (85, 85), (35, 75)):
        d.add(ellipse(x, y, 8, 5).el(fill=P["sand"]))
    return d


def platform(kind):
    d = Doc(100, 60)
    d.fill(rect(0, 4, 100, 24, 4), P["wood"], 4)
    d.line([(50, 6), (50, 26)], P["wood_sh"], 3)
    if kind in ("left", "right"):
        x = 20 if kind == "left" else 80
        d.fill(rect(x - 8, 26, 16, 34, 3), P["wood_sh"], 4)
    return d


def tiles(m):
    write_tiles(m, "Lake", ground_top, ground_fill, platform, "a wooden jetty: swum through from below, stood on")


def water(m):
    # A stretch of water over the bed: the surface line at the top, a light tint below it, drawn behind the
    # swimmer, the hazards and the bed so that the far layers' underwater half shows through.
    d = Doc(400, 540)
    top = 22
    d.add(rect(0, top, 400, 540 - top).el(fill=P["water"], opacity="0.28"))
    wave = "M0 %d" % top + "".join("Q%d %d %d %d" % (x + 25, top - 10, x + 50, top) for x in range(0, 400, 50))
    d.add(path(wave + "V%d H0 Z" % (top + 16)).el(fill=P["foam"], opacity="0.85"))
    d.add(path(wave).el(fill="none", stroke=WHITE, stroke_width=5, stroke_linecap="round"))
    m.write("Lake/Lake_Water.svg", d, (0.5, 0.96), "the lake's water over a stretch: its surface line and tint")


def props(m):
    def reeds(d):
        for k, (x, h) in enumerate(((30, 160), (52, 200), (74, 150), (96, 180))):
            d.line([(x, 230), (x + 8, 230 - h)], P["reed_sh"] if k % 2 else P["reed"], 7)
            d.fill(ellipse(x + 8, 230 - h + 18, 7, 20), P["wood"], 3)

    def weed(d):
        for k, x in enumerate((30, 55, 80)):
            d.add(path("M%d 150 Q%d 100 %d 70 Q%d 40 %d 10" % (x, x - 20, x, x + 20, x)).el(
                fill="none", stroke=P["reed_sh"] if k % 2 else P["reed"], stroke_width=8, stroke_linecap="round"))

    def lilies(d):
        d.fill(ellipse(60, 20, 52, 12), P["reed"], 4)
        d.flat(poly([(60, 20), (100, 12), (100, 26)]), P["sky"])
        d.fill(circle(44, 14, 8), "#ffb7d0", 3)

    def beach(d):
        d.fill(rounded_poly([(0, 600), (80, 300), (260, 200), (520, 190), (520, 600)], 30), P["sand"], OUT)
        d.fill(rect(330, 60, 14, 160, 4), P["wood"], 4)
        d.fill(rounded_poly([(250, 80), (337, 20), (424, 80)], 10), "#f25f5c", OUT)

    write_pictures(m, "Lake", [("Lake_Prop_Reeds", 130, 240, reeds, "reeds on the bed, off the running line"),
                               ("Lake_Prop_Weed", 110, 160, weed, "water weed on the bed"),
                               ("Lake_Prop_Lilies", 120, 40, lilies, "water lilies at the surface")])
    d = Doc(520, 600)
    beach(d)
    m.write("Lake/Lake_End_Beach.svg", d, (0.5, 0.02), "the beach at the end of the run")


# ---------------------------------------------------------------- parallax

def _underwater(d, opacity):
    d.add(rect(0, LAYER_WATER, W, H - LAYER_WATER).el(fill=P["deep"], opacity="%.2f" % opacity))


def far_layer():
    d = Doc(W, H)
    d.flat(rect(0, 0, W, LAYER_WATER), P["sky"])
    d.flat(rect(0, LAYER_WATER, W, H - LAYER_WATER), P["water_sh"])
    for x in range(0, W, 480):
        wrap(d, x, 480, lambda xx: d.add(path("M%d %d A300 120 0 0 1 %d %d Z" % (xx - 60, LAYER_WATER, xx + 540,
                                                                                 LAYER_WATER)).el(fill=P["hill_sh"])))
    for x, y, s in ((200, 160, 1.2), (900, 110, 0.9), (1500, 200, 1.1)):
        wrap(d, x, 300, lambda xx: cloud(d, xx, y, s, INK, 0))
    # light shafts under the surface
    for x in range(80, W, 320):
        d.add(poly([(x, LAYER_WATER), (x + 90, LAYER_WATER), (x + 40, H), (x - 60, H)]).el(fill=WHITE, opacity="0.08"))
    return d


def middle_layer():
    d = Doc(W, H)
    # the banks stop at the water line: below it the far layer's water shows
    for x in range(0, W, 640):
        wrap(d, x, 640, lambda xx: d.add(path("M%d %d A380 90 0 0 1 %d %d Z" % (xx - 60, LAYER_WATER, xx + 700,
                                                                                LAYER_WATER)).el(fill=P["hill"])))
    for x in range(60, W, 240):
        wrap(d, x, 40, lambda xx: d.fill(rect(xx, LAYER_WATER - 90, 14, 90, 4), P["wood_sh"], 0))
    _underwater(d, 0.0)
    for x in range(0, W, 160):
        d.add(ellipse(x + 80, H - 40, 90, 50).el(fill=P["deep"], opacity="0.5"))
    return d


def near_layer():
    d = Doc(W, H)
    for x in range(0, W, 380):
        for k in range(4):
            d.line([(x + 30 + k * 14, LAYER_WATER + 30), (x + 36 + k * 14, LAYER_WATER - 80 - 20 * (k % 2))],
                   P["reed_sh"], 6)
    for x in range(100, W, 300):
        d.add(path("M%d %d Q%d %d %d %d" % (x, H, x - 30, H - 120, x + 10, H - 220)).el(
            fill="none", stroke=P["reed_sh"], stroke_width=10, stroke_linecap="round", opacity="0.6"))
    return d


def parallax(m):
    write_parallax(m, "Lake", far_layer(), middle_layer(), near_layer(),
                   ("sky, far hills and the deep water with light shafts", "green banks and posts at the water line",
                    "reeds at the surface and weed near the bed"))


# ---------------------------------------------------------------- collectibles

def collectibles(m):
    def duck(d):
        d.fill(ellipse(45, 58, 30, 18), "#f7d34a")
        d.fill(circle(62, 34, 14), "#f7d34a")
        d.fill(poly([(74, 34), (88, 38), (74, 42)]), "#f28c28", 3)
        d.add(circle(65, 31, 3).el(fill=INK))

    def snorkel(d):
        d.fill(rect(16, 30, 44, 24, 10), "#3fa6d8")
        d.line([(62, 42), (72, 42), (72, 8)], "#f25f5c", 9)

    def paddle(d):
        d.line([(20, 80), (62, 22)], P["wood_sh"], 9)
        d.fill(ellipse(68, 16, 12, 20), P["wood"])

    def pike(d):
        d.fill(ellipse(42, 45, 32, 13), "#8fbf6a")
        d.fill(poly([(74, 45), (88, 32), (88, 58)]), "#8fbf6a")
        d.add(circle(20, 42, 3).el(fill=INK))

    def lilypad(d):
        d.fill(ellipse(45, 55, 36, 22), P["reed"])
        d.flat(poly([(45, 55), (84, 44), (84, 62)]), WHITE)
        d.fill(circle(40, 42, 12), "#ffb7d0")

    def lifebelt(d):
        d.add(circle(45, 45, 30).el(fill="none", stroke=INK, stroke_width=26))
        d.add(circle(45, 45, 30).el(fill="none", stroke=WHITE, stroke_width=18))
        for a in range(4):
            t = a * math.pi / 2 + math.pi / 4
            d.line([(45 + 22 * math.cos(t), 45 + 22 * math.sin(t)), (45 + 38 * math.cos(t), 45 + 38 * math.sin(t))],
                   HAZARD, 16, cap="butt")

    write_collectibles(m, "Lake", (("Duck", duck), ("Snorkel", snorkel), ("Paddle", paddle), ("Pike", pike),
                                   ("Lilypad", lilypad), ("Lifebelt", lifebelt)))


def build(m):
    swimmer(m)
    effects(m)
    hazards(m)
    end_screens(m)
    tiles(m)
    water(m)
    props(m)
    parallax(m)
    collectibles(m)


# ---------------------------------------------------------------- start screen

START_SKY = ("#6cc3ea", "#e4f6fb")
START_MOON = (760, 230)
START_WATER = 610


def _reeds(d, x, y, k=5, h=110):
    for i in range(k):
        top = (x + i * 14 - 20 + (i % 2) * 10, y - h + (i % 3) * 22)
        d.line([(x + i * 14, y), top], P["reed_sh"], 7)
        if i % 2 == 0:
            d.fill(ellipse(top[0], top[1] + 14, 7, 18), P["wood_sh"], 3)


def start_scene(d, night):
    """The start screen's lake: far green shores, the water wide and calm with a rowing boat and a buoy, the jetty
    in front that the swimmer sets off from."""
    y = START_WATER
    for x, rx, ry, col in ((240, 420, 120, P["hill_sh"]), (1100, 560, 150, P["hill"]), (1780, 420, 110, P["hill_sh"])):
        d.fill(path("M%d %d A%d %d 0 0 1 %d %d Z" % (x - rx, y, rx, ry, x + rx, y)), col, 4)
    for x in (420, 640, 920, 1250, 1540):
        d.fill(rect(x - 6, y - 70, 12, 70, 3), P["wood_sh"], 3)
        d.fill(circle(x, y - 90, 36), P["reed"], 3.5)
    d.flat(rect(0, y, W, H - y), P["water"])
    d.line([(0, y), (W, y)], INK, 4, cap="butt")
    for k, (x, yy) in enumerate(((200, 660), (620, 700), (1020, 650), (1500, 720), (1780, 670), (860, 760))):
        d.stroke("M%d %d q30 -12 60 0 q30 12 60 0" % (x, yy), P["foam"], 5)
    b = Sub(d)
    boat(b)
    b.into("translate(%d %d) scale(0.9)" % (1700 - 190 * 0.9, y + 14 - 152 * 0.9))
    bu = Sub(d)
    buoy(bu)
    bu.into("translate(%d %d)" % (760 - 40, y + 30 - 116))
    _reeds(d, 1840, y + 190, 6, 150)
    _reeds(d, 40, y + 170, 5, 120)
    # the jetty: planks on posts standing in the water
    g = 800
    for x in range(40, 1200, 150):
        d.fill(rect(x, g + 20, 26, H - g), P["wood_sh"], 4)
    d.shaded(rect(-10, g, 1230, 44, 6), P["wood"], P["wood_sh"], [rect(-10, g + 28, 1240, 20)], 5)
    for x in range(80, 1200, 90):
        d.line([(x, g + 4), (x, g + 28)], P["wood_sh"], 4)
    d.fill(rect(1180, g - 120, 26, 164, 5), P["wood_sh"], 4)
    d.fill(circle(1193, g - 126, 16), P["wood"], 4)
    d.flat(rect(0, g + 100, W, H - g - 100), P["water_sh"], fill_opacity="0.45")


def start_lights(d):
    """After dark: the moon's path on the water and the lantern on the jetty's post."""
    for k in range(4):
        w = 200 - k * 22
        d.flat(rect(START_MOON[0] - w / 2 + (k % 2) * 20, START_WATER + 24 + k * 38, w, 8, 4), "#fff0a6",
               fill_opacity="0.5")
    d.flat(circle(1193, 800 - 126, 48), "#ffd46b", fill_opacity="0.25")
    d.fill(circle(1193, 800 - 126, 16), "#ffd46b", 4)
