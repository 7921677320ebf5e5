"""The House's sprites: Dash sliding on its seat down the stairs (and on the sledge), the hall's floorboards and
the stair steps, the trampoline (still, pushed, released), the three hazards (an upright piano, an armchair and
a suitcase, each with a red-orange accent) and their end pictures, the rooms' props (lamps, plants, shelves,
a clock, the front door and the garden door), the six collectibles and three parallax layers: striped wallpaper
with picture frames and windows far back, furniture silhouettes in the middle, banister posts near.

Palette: warm wallpaper rose and cream, honey floorboards, dark walnut furniture, a teal trampoline; hazards
keep the shared accent.
"""

import common
import runner
from level_art import H, W, splash_lines, stars_ring, wrap, write_collectibles, write_end_screens, write_parallax, \
    write_pictures, write_runner_frames, write_tiles
from svg import GOLD, GOLD_SH, HAZARD, HAZARD_OUT, HAZARD_SH, INK, OUT, WHITE, Doc, Sub, circle, ellipse, mixed, path, \
    poly, rect

NAME = "House"
PALETTE = {
    "wall": "#e9b9a6",
    "wall_sh": "#d79d8b",
    "stripe": "#f3d3c3",
    "cream": "#fbeedd",
    "cream_sh": "#e9d3b8",
    "board": "#d49a55",
    "board_sh": "#a8713a",
    "board_dk": "#7f5228",
    "walnut": "#6e4a3a",
    "walnut_sh": "#4f3328",
    "tramp": "#2fb3a7",
    "tramp_sh": "#1f8a80",
    "leaf": "#5cbf6a",
    "leaf_sh": "#3c954c",
    "night": "#5a4a63",
    "glass": "#a9d8f0",
}
P = PALETTE


# ---------------------------------------------------------------- the sliding character

def seated(bob=0.0, arms=None, face="run"):
    """Dash sitting on the floor, legs out in front, leaning back a little: the slide down the stairs."""
    return runner.Pose(legs=((84, 6), (80, 10)), arms=arms or ((-40, 30), (-30, 40)), lean=-12, face=face,
                       scarf=0.5, scarf_up=30, ground=False, hip=(-6, -22 + bob))


def character(m):
    # One set of sliding frames serves the stairs and the sledge (the controller gives both the same animator set);
    # the sledge itself is the prop the character picks up and leaves behind.
    write_runner_frames(m, NAME, {
        "slide": [seated(0.0), seated(-2.0, arms=((-50, 30), (-36, 42)))],
    })


# ---------------------------------------------------------------- floors and stairs

def board_row(d, top, edge):
    d.flat(rect(0, 0, 100, 100), P["board"])
    for y in (34, 67):
        d.line([(0, y), (100, y)], P["board_sh"], 3)
    d.line([(48, 0), (48, 34)], P["board_sh"], 3)
    d.line([(18, 34), (18, 67)], P["board_sh"], 3)
    d.line([(78, 67), (78, 100)], P["board_sh"], 3)
    if top:
        # the skirting's top edge: a bright line the eye reads as the floor to run on
        d.flat(rect(0, 0, 100, 12), P["cream"])
        d.line([(0, 12), (100, 12)], P["board_dk"], 4)
        d.line([(0, 2), (100, 2)], INK, 5)
    if edge == "left":
        d.flat(rect(0, 0, 10, 100), P["board_dk"])
        d.line([(2, 0 if not top else 2), (2, 100)], INK, 5)
    if edge == "right":
        d.flat(rect(90, 0, 10, 100), P["board_dk"])
        d.line([(98, 0 if not top else 2), (98, 100)], INK, 5)


def ground_top(edge=None):
    d = Doc(100, 100)
    board_row(d, True, edge)
    return d


def ground_fill(edge=None):
    d = Doc(100, 100)
    d.flat(rect(0, 0, 100, 100), mixed(P["board_sh"], P["walnut"], 0.4))
    for y in (25, 75):
        d.line([(0, y), (100, y)], P["board_dk"], 3)
    if edge == "left":
        d.line([(2, 0), (2, 100)], INK, 5)
    if edge == "right":
        d.line([(98, 0), (98, 100)], INK, 5)
    return d


def platform(kind):
    d = Doc(100, 60)
    d.flat(rect(0, 0, 100, 60), P["board"])
    d.flat(rect(0, 0, 100, 14), P["cream"])
    d.line([(0, 2), (100, 2)], INK, 5)
    d.line([(0, 58), (100, 58)], INK, 5)
    if kind == "left":
        d.line([(2, 2), (2, 58)], INK, 5)
    if kind == "right":
        d.line([(98, 2), (98, 58)], INK, 5)
    return d


def stair_step():
    """One step: a cream nosing on a honey tread, the riser below in shade, the stringer's edge at the bottom."""
    d = Doc(100, 100)
    d.flat(rect(0, 0, 100, 100), P["board_sh"])
    d.flat(rect(0, 0, 100, 22), P["board"])
    d.flat(rect(0, 0, 100, 8), P["cream"])
    d.line([(0, 2), (100, 2)], INK, 5)
    d.line([(98, 2), (98, 40)], INK, 5)
    d.line([(0, 22), (100, 22)], P["board_dk"], 3)
    d.flat(rect(0, 70, 100, 30), P["walnut"])
    d.line([(0, 70), (100, 70)], INK, 4)
    return d


def tiles(m):
    write_tiles(m, NAME, ground_top, ground_fill, platform, "a shelf to stand on")
    m.write("House/House_Stair_Step.svg", stair_step(), (0.5, 1.0), "one stair step; its nosing is the slide line")


# ---------------------------------------------------------------- the trampoline

def trampoline(d, squash=0.0, w=220):
    g = 44
    top = 18 + squash * 14
    for x in (22, w - 22):
        d.fill(rect(x - 6, top, 12, g - top + 2, 3), P["walnut"], OUT)
    mat = "M10 %s Q%s %s %s %s" % (top, w / 2, top + squash * 22, w - 10, top)
    d.stroke(mat, INK, 16)
    d.stroke(mat, P["tramp"], 9)
    d.fill(rect(4, top - 6, 16, 10, 4), P["tramp_sh"], 4)
    d.fill(rect(w - 20, top - 6, 16, 10, 4), P["tramp_sh"], 4)


def trampolines(m):
    for i, squash in enumerate((0.0, 1.0, -0.6)):
        d = Doc(220, 50)
        trampoline(d, squash)
        m.write("House/House_Trampoline_%d.svg" % i, d, (0.5, 0.04),
                "trampoline (%s): bounces a character that comes onto it" % ("still", "pushed", "released")[i])


# ---------------------------------------------------------------- hazards

def piano(d, cx, g, s=1.0):
    w, h = 180 * s, 140 * s
    x0 = cx - w / 2
    d.shaded(rect(x0, g - h, w, h, 8 * s), P["walnut"], P["walnut_sh"], [rect(x0 + w * 0.7, g - h, w * 0.3, h)],
             HAZARD_OUT)
    d.fill(rect(x0 - 6 * s, g - h - 10 * s, w + 12 * s, 16 * s, 5 * s), P["walnut_sh"], HAZARD_OUT)
    # the keyboard: white keys and black ones, the hazard's accent on the fall board
    d.fill(rect(x0 + 12 * s, g - h * 0.52, w - 24 * s, 20 * s, 3 * s), WHITE, 4)
    for k in range(11):
        if k % 7 not in (2, 6):
            d.flat(rect(x0 + 20 * s + k * 14 * s, g - h * 0.52, 7 * s, 12 * s), INK)
    d.fill(rect(x0 + 12 * s, g - h * 0.52 - 14 * s, w - 24 * s, 12 * s, 3 * s), HAZARD, 4)
    for x in (x0 + 16 * s, x0 + w - 26 * s):
        d.fill(rect(x, g - 30 * s, 10 * s, 30 * s, 2 * s), P["walnut_sh"], 4)
    d.fill(rect(cx - 26 * s, g - h + 18 * s, 52 * s, 30 * s, 4 * s), P["cream"], 4)


def armchair(d, cx, g, s=1.0):
    d.shaded(rect(cx - 50 * s, g - 112 * s, 100 * s, 80 * s, 20 * s), HAZARD, HAZARD_SH,
             [rect(cx + 20 * s, g - 112 * s, 30 * s, 80 * s)], HAZARD_OUT)
    d.fill(rect(cx - 46 * s, g - 50 * s, 92 * s, 30 * s, 10 * s), mixed(HAZARD, WHITE, 0.25), 5)
    for side in (-1, 1):
        d.shaded(rect(cx + side * 50 * s - 14 * s, g - 70 * s, 28 * s, 56 * s, 12 * s), HAZARD, HAZARD_SH,
                 [rect(cx + side * 50 * s, g - 70 * s, 14 * s, 56 * s)], HAZARD_OUT)
    for x in (cx - 40 * s, cx + 32 * s):
        d.fill(rect(x, g - 16 * s, 8 * s, 16 * s, 2 * s), P["walnut"], 4)


def suitcase(d, cx, g, s=1.0):
    d.shaded(rect(cx - 42 * s, g - 58 * s, 84 * s, 52 * s, 9 * s), P["walnut"], P["walnut_sh"],
             [rect(cx + 14 * s, g - 58 * s, 28 * s, 52 * s)], HAZARD_OUT)
    d.fill(rect(cx - 44 * s, g - 38 * s, 88 * s, 10 * s, 2 * s), HAZARD, 4)
    d.stroke("M%s %s q%s %s %s 0" % (cx - 14 * s, g - 58 * s, 14 * s, -18 * s, 28 * s), INK, 7)
    for x in (cx - 30 * s, cx + 24 * s):
        d.flat(circle(x, g - 3 * s, 5 * s), INK)
    d.fill(rect(cx - 30 * s, g - 54 * s, 18 * s, 12 * s, 3 * s), P["cream"], 3)


def hazards(m):
    write_pictures(m, NAME, [
        ("House_Piano", 200, 160, lambda d: piano(d, 100, 154, 1.0), "hazard: an upright piano; kills on touch"),
        ("House_Furniture", 130, 125, lambda d: armchair(d, 65, 119, 1.0), "hazard: an armchair; kills on touch"),
        ("House_Suitcase", 100, 80, lambda d: suitcase(d, 50, 75, 1.0), "hazard: a suitcase; kills on touch"),
    ])


def room(d, g=400):
    d.flat(rect(0, 0, 640, 480), P["wall"])
    for x in range(0, 640, 60):
        d.flat(rect(x, 0, 26, g), P["stripe"])
    d.flat(rect(0, g - 18, 640, 18), P["cream"])
    d.flat(rect(0, g, 640, 80), P["board"])
    d.line([(0, g), (640, g)], INK, 5)


def dash_sprawled(d, x, g, face="ouch", lean=-60):
    pose = runner.Pose(legs=((120, 30), (60, 20)), arms=((150, -20), (-120, 30)), lean=lean, face=face,
                       scarf=0.6, scarf_up=40, ground=False, hip=(0, -40))
    runner.draw(d, pose, "translate(%d %d) scale(1.2)" % (x, g))


def end_screens(m):
    def piano0(d):
        room(d)
        piano(d, 400, 400, 1.4)
        dash_sprawled(d, 190, 400)
        splash_lines(d, 300, 250)

    def piano1(d):
        room(d)
        piano(d, 400, 400, 1.4)
        dash_sprawled(d, 190, 400, lean=-70)
        stars_ring(d, 170, 270, 40, phase=0.6)

    def chair0(d):
        room(d)
        armchair(d, 400, 400, 1.8)
        dash_sprawled(d, 200, 400)
        splash_lines(d, 330, 240)

    def chair1(d):
        room(d)
        armchair(d, 400, 400, 1.8)
        dash_sprawled(d, 200, 400, lean=-75)
        stars_ring(d, 180, 270, 40, phase=0.9)

    def case0(d):
        room(d)
        suitcase(d, 420, 400, 2.0)
        dash_sprawled(d, 230, 400)
        splash_lines(d, 360, 290)

    def case1(d):
        room(d)
        suitcase(d, 420, 400, 2.0)
        dash_sprawled(d, 230, 400, lean=-75)
        stars_ring(d, 210, 280, 40, phase=0.3)

    write_end_screens(m, NAME, {"House_Piano": [piano0, piano1], "House_Furniture": [chair0, chair1],
                                "House_Suitcase": [case0, case1]})


# ---------------------------------------------------------------- props

def lamp(d):
    d.fill(rect(56, 60, 8, 150, 3), P["walnut"], OUT)
    d.fill(ellipse(60, 212, 34, 10), P["walnut_sh"], OUT)
    d.shaded(poly([(28, 64), (40, 10), (80, 10), (92, 64)]), P["cream"], P["cream_sh"], [poly([(60, 10), (80, 10),
                                                                                                (92, 64), (60, 64)])])


def plant(d):
    d.shaded(poly([(34, 120), (40, 170), (80, 170), (86, 120)]), "#c86f4a", "#9e5236", [rect(60, 120, 30, 50)])
    for a, (x, y) in enumerate(((60, 20), (30, 50), (92, 46), (46, 80), (78, 82))):
        d.shaded(ellipse(x, y, 20, 34), P["leaf"], P["leaf_sh"], [ellipse(x + 8, y + 6, 12, 26)])
    d.line([(60, 120), (60, 40)], P["leaf_sh"], 5)


def shelf(d):
    d.shaded(rect(10, 20, 140, 170, 6), P["walnut"], P["walnut_sh"], [rect(110, 20, 40, 170)])
    for k, y in enumerate((70, 125)):
        d.line([(14, y), (146, y)], INK, 5)
    for k in range(6):
        col = ("#c8503c", "#3f7fd1", GOLD, "#45c566", "#f3c0a0", "#7c4fe0")[k]
        d.fill(rect(22 + k * 20, 30 + (k % 2) * 6, 14, 40 - (k % 2) * 6, 2), col, 3)
    d.fill(circle(60, 108, 14), P["cream"], 3)
    d.fill(rect(96, 88, 36, 36, 3), P["glass"], 3)


def clock(d):
    d.shaded(rect(30, 30, 60, 180, 10), P["walnut"], P["walnut_sh"], [rect(70, 30, 20, 180)])
    d.fill(circle(60, 62, 24), P["cream"], 4)
    d.line([(60, 62), (60, 46)], INK, 4)
    d.line([(60, 62), (72, 66)], INK, 4)
    d.fill(rect(48, 110, 24, 70, 4), P["walnut_sh"], 3)
    d.fill(circle(60, 160, 10), GOLD, 3)


def door(d, garden=False):
    d.fill(rect(20, 20, 200, 300, 8), P["cream"], OUT)
    d.shaded(rect(40, 40, 160, 280, 6), "#3f7fd1" if not garden else P["leaf_sh"],
             "#2c5ea6" if not garden else "#2f7a3b", [rect(150, 40, 50, 280)])
    d.fill(rect(64, 64, 112, 90, 6), P["glass"], 4)
    if garden:
        d.fill(circle(100, 120, 24), "#f7d58a", 0)
        d.fill(poly([(64, 154), (100, 110), (140, 154)]), P["leaf"], 0)
    d.fill(circle(176, 200, 8), GOLD, 3)
    d.fill(rect(56, 300, 128, 16, 4), "#c8503c" if not garden else GOLD_SH, 3)


def props(m):
    write_pictures(m, NAME, [
        ("House_Prop_Lamp", 120, 220, lamp, "a standard lamp, behind the running line"),
        ("House_Prop_Plant", 120, 176, plant, "a potted plant, behind the running line"),
        ("House_Prop_Shelf", 160, 196, shelf, "a book shelf, behind the running line"),
        ("House_Prop_Clock", 120, 216, clock, "a grandfather clock, behind the running line"),
        ("House_Start_FrontDoor", 240, 326, door, "the front door where a run starts"),
        ("House_End_GardenDoor", 240, 326, lambda d: door(d, True), "the garden door at the goal line"),
    ])


# ---------------------------------------------------------------- collectibles

def col_teddy(d):
    for x in (30, 60):
        d.fill(circle(x, 24, 10), "#b9794a", 4)
    d.fill(circle(45, 36, 20), "#b9794a", 4)
    d.fill(ellipse(45, 66, 22, 20), "#b9794a", 4)
    d.fill(ellipse(45, 42, 8, 6), P["cream"], 3)
    for x in (38, 52):
        d.flat(circle(x, 32, 3), INK)


def col_slipper(d):
    d.fill(path("M12 62 Q12 40 40 40 L70 44 Q82 50 80 62 Q60 70 12 62 Z"), "#e8465a", 4)
    d.fill(ellipse(34, 44, 18, 8), WHITE, 3)


def col_cushion(d):
    d.shaded(rect(14, 22, 62, 48, 14), "#7c4fe0", "#5a34b5", [rect(46, 22, 30, 48)])
    d.fill(circle(45, 46, 7), GOLD, 3)


def col_lamp(d):
    d.fill(rect(41, 40, 8, 30, 2), P["walnut"], 4)
    d.fill(ellipse(45, 72, 18, 6), P["walnut_sh"], 4)
    d.fill(poly([(24, 42), (32, 14), (58, 14), (66, 42)]), GOLD, 4)


def col_frame(d):
    d.fill(rect(16, 16, 58, 58, 4), GOLD, 4)
    d.fill(rect(26, 26, 38, 38, 2), P["glass"], 3)
    d.fill(poly([(26, 64), (40, 44), (52, 58), (58, 50), (64, 64)]), P["leaf"], 0)


def col_clock(d):
    d.fill(circle(45, 48, 26), P["cream"], 5)
    for x in (26, 64):
        d.fill(circle(x, 22, 8), "#c8503c", 4)
    d.line([(45, 48), (45, 32)], INK, 4)
    d.line([(45, 48), (58, 52)], INK, 4)


def collectibles(m):
    write_collectibles(m, NAME, [("Teddy", col_teddy), ("Slipper", col_slipper), ("Cushion", col_cushion),
                                 ("Lamp", col_lamp), ("Frame", col_frame), ("Clock", col_clock)])


# ---------------------------------------------------------------- parallax

def far_layer():
    """Striped wallpaper with a picture rail, framed pictures and night windows; opaque."""
    d = Doc(W, H)
    d.flat(rect(0, 0, W, H), P["wall"])
    for x in range(0, W, 80):
        d.flat(rect(x, 0, 34, H), P["stripe"])
    d.flat(rect(0, 250, W, 16), P["cream_sh"])
    for k in range(4):
        x = 120 + k * 480
        d.shaded(rect(x, 330, 200, 260, 8), P["night"], mixed(P["night"], INK, 0.3), [rect(x + 100, 330, 100, 260)],
                 0)
        d.flat(rect(x + 96, 330, 8, 260), P["cream"])
        d.flat(rect(x, 456, 200, 8), P["cream"])
        d.flat(circle(x + 50, 380, 16), "#f8f1e1", opacity="0.8")
        fx = x + 300
        d.flat(rect(fx, 380, 110, 86, 4), mixed(GOLD, P["wall"], 0.3))
        d.flat(rect(fx + 12, 392, 86, 62, 2), mixed(P["glass"], P["wall"], 0.35))
    d.flat(rect(0, 940, W, 140), mixed(P["board"], P["wall"], 0.4))
    d.flat(rect(0, 930, W, 14), P["cream"])
    return d


def middle_layer():
    """Furniture along the far wall in a muted walnut: sofas, dressers, a bookcase; transparent above them."""
    d = Doc(W, H)
    tone, tone_sh = mixed(P["walnut"], P["wall"], 0.45), mixed(P["walnut_sh"], P["wall"], 0.45)
    g = 1000
    for k in range(3):
        x = 80 + k * 640

        def sofa(x0):
            d.shaded(rect(x0, g - 150, 280, 150, 30), tone, tone_sh, [rect(x0 + 200, g - 150, 80, 150)], 0)
            d.flat(rect(x0 + 20, g - 90, 240, 40, 14), mixed(tone, WHITE, 0.15))

        def dresser(x0):
            d.shaded(rect(x0, g - 220, 160, 220, 8), tone, tone_sh, [rect(x0 + 110, g - 220, 50, 220)], 0)
            for y in (g - 160, g - 100):
                d.flat(rect(x0 + 10, y, 140, 6), tone_sh)
            d.flat(rect(x0 + 50, g - 300, 60, 80, 6), mixed(P["glass"], P["wall"], 0.4))

        wrap(d, x, 280, sofa)
        wrap(d, x + 380, 160, dresser)
    return d


def near_layer():
    """Banister posts and a rail close to the camera, sparse so the running line stays clear."""
    d = Doc(W, H)
    rail = mixed(P["walnut_sh"], INK, 0.2)
    for k in range(4):
        x = 200 + k * 480

        def post(x0):
            d.flat(rect(x0, 900, 34, 180, 6), rail)
            d.flat(circle(x0 + 17, 892, 22), rail)

        wrap(d, x, 34, post)
    return d


def parallax(m):
    write_parallax(m, NAME, far_layer(), middle_layer(), near_layer(),
                   ("striped wallpaper, framed pictures and windows", "furniture along the far wall",
                    "banister posts"))
    m.write("House/House_Parallax_FarUpper.svg", far_upper_layer(), (0.0, 0.0),
            "far layer's upper half: the wallpaper up to the ceiling's cornice, over the landings; tiles in x")


def build(m):
    character(m)
    tiles(m)
    trampolines(m)
    hazards(m)
    end_screens(m)
    props(m)
    collectibles(m)
    parallax(m)


def far_upper_layer():
    """The wallpaper above the far layer, for the landings and the attic: the stripes go on up to a cornice under
    the ceiling; opaque, tiling in x with the far layer's stripes."""
    d = Doc(W, H)
    d.flat(rect(0, 0, W, H), P["wall"])
    for x in range(0, W, 80):
        d.flat(rect(x, 0, 34, H), P["stripe"])
    d.flat(rect(0, 0, W, 90), mixed(P["night"], P["wall"], 0.35))
    d.flat(rect(0, 90, W, 26), P["cream"])
    d.flat(rect(0, 116, W, 12), P["cream_sh"])
    for k in range(2):
        x = 300 + k * 960
        d.flat(rect(x, 500, 180, 130, 4), mixed(GOLD, P["wall"], 0.3))
        d.flat(rect(x + 14, 514, 152, 102, 2), mixed(P["glass"], P["wall"], 0.35))
    return d


# ---------------------------------------------------------------- the start screen's backdrop

START_SKY = ("#8fc7ec", "#fbe3cf")
START_NIGHT_HAZE = 0.4
START_WINDOWS = [(140, 250, 200, 300), (1040, 250, 200, 300)]


def start_scene(d, night):
    """The start screen's hall: striped wallpaper with two windows onto the sky, framed pictures, a staircase coming
    down on the right with its banister, a lamp and a plant, a trampoline at the far left, the floorboards."""
    from start_backdrops import wall_with_windows
    g = 800
    wall_with_windows(d, P["wall"], 0, g, START_WINDOWS)
    for x in range(0, W, 80):
        # the stripes, broken where the windows are
        for y0, y1 in ((0, 250), (550, g)) if any(wx <= x + 34 and x <= wx + ww for wx, _, ww, _ in START_WINDOWS) \
                else ((0, g),):
            d.flat(rect(x, y0, 34, y1 - y0), P["stripe"])
    for x, y, w, h in START_WINDOWS:
        d.line([(x + w / 2, y), (x + w / 2, y + h)], P["cream"], 10, cap="butt")
        d.line([(x, y + h * 0.45), (x + w, y + h * 0.45)], P["cream"], 10, cap="butt")
        d.fill(rect(x - 14, y + h, w + 28, 18, 4), P["cream"], 4)
    d.flat(rect(0, 200, W, 18), P["cream_sh"])
    for x, y in ((520, 300), (760, 330)):
        d.fill(rect(x, y, 150, 110, 6), GOLD, 5)
        d.fill(rect(x + 16, y + 16, 118, 78, 3), P["glass"], 3)
        d.fill(poly([(x + 16, y + 94), (x + 60, y + 46), (x + 90, y + 76), (x + 106, y + 60), (x + 134, y + 94)]),
               P["leaf"], 0)
    # the staircase down the right edge, its steps and banister
    for k in range(9):
        x0 = 1460 + k * 52
        top = g - 430 + k * 48
        d.fill(rect(x0, top, 52 + 6, g - top, 2), P["board"] if k % 2 == 0 else mixed(P["board"], P["board_sh"], 0.3), 4)
        d.flat(rect(x0, top, 58, 10), P["cream"])
    d.line([(1440, g - 520), (1920, g - 90)], P["walnut"], 14)
    for k in range(0, 9, 2):
        x0 = 1480 + k * 52
        d.line([(x0, g - 500 + k * 48), (x0, g - 420 + k * 48)], P["walnut_sh"], 8)
    lamp_at = Sub(d)
    lamp(lamp_at)
    lamp_at.into("translate(1280 %d) scale(1.4) translate(-60 -216)" % g)
    pot = Sub(d)
    plant(pot)
    pot.into("translate(880 %d) scale(1.3) translate(-60 -172)" % g)
    pad = Sub(d)
    trampoline(pad, 0.0)
    pad.into("translate(40 %d) scale(1.3) translate(0 -48)" % g)
    # the floorboards
    d.flat(rect(0, g - 24, W, 24), P["cream"])
    d.flat(rect(0, g, W, H - g), P["board"])
    d.line([(0, g), (W, g)], INK, 5, cap="butt")
    for k, y in enumerate(range(g + 60, H, 70)):
        d.line([(0, y), (W, y)], P["board_sh"], 4, cap="butt")
        for x in range((k % 2) * 150, W, 300):
            d.line([(x, y - 70), (x, y)], P["board_sh"], 4, cap="butt")


def start_lights(d):
    """After dark: the standard lamp is on and the pictures catch its glow."""
    d.flat(circle(1280, 800 - 200 * 1.4, 140), "#fff1c1", fill_opacity="0.25")
    d.flat(rect(1280 - 44, 800 - 212 * 1.4, 88, 70), "#fff1c1", fill_opacity="0.5")
