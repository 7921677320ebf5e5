"""The store level's own sprites: the caddy the shopper pushes and the shopper's pushing, jumping, boosting and
hit frames, the purchases that ride in the caddy, the check-out counter that pays for them, the aisle floor and
freezer-lid tiles, the aisle props, the two hazards and their end-screen pictures, the six collectibles and the
three parallax layers.

Palette: the supermarket's clean white and mint, the caddy's chrome, and warm produce colours for the
purchases, so the caddy's contents read against the cold aisles. The counter carries the coin gold of the
points it pays, not the hazard accent: it is a place to reach, not to avoid. The shelf on castors and the
storage boxes carry the shared red-orange accent and the heavy outline.
"""

import math
import random

import runner
from level_art import (H, W, splash_lines, stars_ring, tile_side, wrap, write_collectibles, write_end_screens,
                       write_parallax, write_pictures, write_runner_frames, write_tiles)
from svg import (GOLD, GOLD_SH, HAZARD, HAZARD_OUT, HAZARD_SH, INK, OUT, WHITE, Doc, Sub, circle, ellipse, mixed, n,
                 path, poly, rect, rounded_poly, star_points)

NAME = "Store"

PALETTE = {
    "chrome": "#cfd8e3",
    "chrome_sh": "#93a1b4",
    "mint": "#7fd6b9",
    "mint_sh": "#4fae92",
    "tile": "#f3f6f4",
    "apple": "#e6493c",
    "apple_sh": "#b8322a",
    "leaf": "#5cbf6a",
    "milk": "#f7f7ff",
    "milk_sh": "#cfd3ea",
    "milk_cap": "#3f7fe0",
    "bread": "#e2a35a",
    "bread_sh": "#b97a3a",
    "counter": "#3e4d6b",
    "counter_sh": "#2c3852",
    "wall": "#eef4f1",
    "wall_sh": "#d3e2dc",
    "floor": "#d9e2e8",
    "floor_sh": "#b7c4cf",
    "freezer": "#5fb7e5",
    "freezer_sh": "#3b8fc0",
    "cardboard": "#d9a066",
    "cardboard_sh": "#b57d45",
}
P = PALETTE

CADDY_W, CADDY_H = 180, 150


def caddy():
    """The caddy, wheels at the bottom edge, its handle on the left (the runner pushes from behind)."""
    d = Doc(CADDY_W, CADDY_H)
    # wheels and the frame that carries the basket
    for x in (52, 146):
        d.fill(circle(x, 136, 11), "#3a3f52")
        d.flat(circle(x, 136, 4), P["chrome"])
    d.line([(30, 40), (44, 118), (156, 118)], INK, 11)
    d.line([(30, 40), (44, 118), (156, 118)], P["chrome"], 5)
    d.line([(50, 118), (52, 128)], P["chrome_sh"], 6)
    d.line([(146, 118), (146, 128)], P["chrome_sh"], 6)
    # the basket: a wire box wider at the top
    basket = poly([(36, 30), (172, 30), (158, 104), (50, 104)])
    d.shaded(basket, mixed(P["chrome"], WHITE, 0.35), P["chrome_sh"], [rect(36, 86, 140, 20)])
    for x in (62, 88, 114, 140):
        d.line([(x, 32), (x - 4 + (x - 104) * 0.05, 102)], P["chrome_sh"], 3)
    for y in (52, 74):
        d.line([(38 + (y - 30) * 0.18, y), (170 - (y - 30) * 0.18, y)], P["chrome_sh"], 3)
    d.fill(basket, "none")
    # the rim and the mint handle
    d.fill(rect(30, 24, 148, 10, 5), P["chrome"])
    d.line([(8, 14), (32, 26)], INK, 14)
    d.line([(8, 14), (32, 26)], P["mint"], 8)
    return d


def apples():
    d = Doc(64, 64)
    for cx, cy in ((22, 40), (42, 40), (32, 24)):
        d.shaded(circle(cx, cy, 14), P["apple"], P["apple_sh"], [ellipse(cx + 6, cy + 7, 10, 8)])
        d.line([(cx, cy - 14), (cx + 2, cy - 19)], INK, 3)
    d.fill(ellipse(38, 8, 7, 4), P["leaf"], 3)
    return d


def milk():
    d = Doc(64, 64)
    d.shaded(rounded_poly([(18, 20), (46, 20), (46, 60), (18, 60)], 4), P["milk"], P["milk_sh"], [rect(36, 20, 12, 42)])
    d.fill(poly([(18, 20), (32, 8), (46, 20)]), P["milk_sh"])
    d.fill(rect(28, 2, 10, 8, 2), P["milk_cap"], 3)
    d.fill(rect(22, 34, 20, 12, 3), P["milk_cap"], 3)
    return d


def bread():
    d = Doc(64, 64)
    loaf = rounded_poly([(6, 50), (8, 26), (22, 16), (44, 16), (58, 26), (58, 50)], 10)
    d.fill(loaf, P["bread"])
    d.flat(rect(12, 42, 42, 6, 3), P["bread_sh"])
    for x in (20, 32, 44):
        d.line([(x - 4, 24), (x + 4, 34)], P["bread_sh"], 4)
    return d


def star_points_poly(cx, cy):
    return poly(star_points(cx, cy, 10, 4.5))


def checkout():
    """The check-out counter: a long desk with its till and a gold sign that says points come here."""
    d = Doc(260, 200)
    d.shaded(rect(10, 96, 240, 100, 10), P["counter"], P["counter_sh"], [rect(10, 170, 240, 30)])
    d.fill(rect(4, 84, 252, 18, 6), P["chrome"])
    d.fill(rect(150, 40, 70, 46, 8), "#2b2f3f")
    d.fill(rect(158, 48, 54, 24, 4), P["mint"], 3)
    d.fill(rect(20, 8, 96, 56, 12), GOLD)
    d.flat(rect(20, 44, 96, 20, 0), GOLD_SH)
    d.fill(rect(20, 8, 96, 56, 12), "none")
    # the points coin: what a purchase turns into here
    d.fill(circle(68, 36, 17), GOLD, 4)
    d.fill(star_points_poly(68, 36), WHITE, 3)
    d.line([(68, 64), (68, 84)], INK, OUT + 2)
    return d


def build(m):
    shopper_frames(m)
    tiles(m)
    props(m)
    hazards(m)
    end_screens(m)
    collectibles(m)
    parallax(m)
    m.write("Store/caddy.svg", caddy(), (0.5, 0.0), "the shopper's caddy")
    m.write("Store/purchase_apples.svg", apples(), (0.5, 0.5), "a purchase: apples")
    m.write("Store/purchase_milk.svg", milk(), (0.5, 0.5), "a purchase: milk")
    m.write("Store/purchase_bread.svg", bread(), (0.5, 0.5), "a purchase: bread")
    m.write("Store/checkout.svg", checkout(), (0.5, 0.0), "the check-out counter")


# ---------------------------------------------------------------- the shopper: Dash pushing the caddy

# The caddy is its own sprite in front of the figure (it carries the purchases' slots); the frames give the
# pushing arms reaching forward to its handle, which sits 0.9 units up, 0.38 units ahead of the figure's middle.
PUSH_KEYS = [
    # (near leg, far leg, lift)
    ((40, 14), (-34, 74), 0),
    ((14, 46), (-18, 104), 0),
    ((-22, 30), (48, 96), 6),
]
PUSH_ARMS = ((62, 28), (58, 34))


def push_pose(i):
    near_leg, far_leg, lift = PUSH_KEYS[i % 3]
    if i >= 3:
        near_leg, far_leg = far_leg, near_leg
    return runner.Pose(legs=(near_leg, far_leg), arms=PUSH_ARMS, lean=20, lift=lift, scarf=i / 6,
                       head=4 if i % 3 == 1 else 6)


SHOPPER_FRAMES = {
    "push": [push_pose(i) for i in range(6)],
    "jump": runner.Pose(legs=((64, 100), (20, 64)), arms=((70, 24), (64, 30)), lean=10, face="jump",
                        scarf_up=-25, ground=False, hip=(0, -96)),
    "boost": runner.Pose(legs=((92, 120), (70, 124)), arms=((80, 10), (74, 16)), lean=26, face="glee",
                         scarf_up=-50, ground=False, hip=(0, -100)),
    "hit": runner.POSES["hit"],
}


def shopper_frames(m):
    write_runner_frames(m, NAME, SHOPPER_FRAMES)


# ---------------------------------------------------------------- tiles

def ground_top(edge=None):
    """The aisle's floor: pale square tiles with a mint skirting line, the concrete slab beneath."""
    d = Doc(100, 100)
    _slab(d, 26, 74)
    d.flat(rect(0, 0, 100, 20), P["floor"])
    d.flat(rect(0, 14, 100, 6), P["floor_sh"])
    d.line([(50, 2), (50, 20)], P["floor_sh"], 3, cap="butt")
    d.flat(rect(0, 20, 100, 6), P["mint"])
    d.line([(0, 2.5), (100, 2.5)], INK, OUT, cap="butt")
    d.line([(0, 20), (100, 20)], INK, 3, cap="butt")
    d.line([(0, 26), (100, 26)], INK, 3, cap="butt")
    tile_side(d, edge, 2.5)
    return d


def _slab(d, y0, h):
    d.flat(rect(0, y0, 100, h), "#9aa6b2")
    d.flat(rect(0, y0 + h - 18, 100, 18), "#86929f")
    for x, y in ((22, y0 + 12), (70, y0 + 28), (44, y0 + 48), (86, y0 + 6)):
        d.flat(circle(x, y, 3), "#7b8794")


def ground_fill(edge=None):
    d = Doc(100, 100)
    _slab(d, 0, 100)
    d.line([(0, 50), (100, 50)], "#7b8794", 3, cap="butt")
    tile_side(d, edge)
    return d


def platform(kind):
    """A chest freezer's sliding glass lid: icy blue with a chrome rim."""
    d = Doc(100, 60)
    x0 = 6 if kind == "left" else 0
    x1 = 94 if kind == "right" else 100
    d.shaded(rect(x0, 2, x1 - x0, 42), WHITE, P["chrome"], [rect(-10, 28, 120, 20)], 0)
    d.fill(rect(x0, 4, x1 - x0, 14), mixed(P["freezer"], WHITE, 0.35), 0)
    d.flat(poly([(x0 + 10, 6), (x0 + 24, 6), (x0 + 16, 16), (x0 + 2, 16)]), WHITE, fill_opacity="0.7")
    d.line([(0, 2.5), (100, 2.5)], INK, OUT, cap="butt")
    d.line([(0, 18), (100, 18)], INK, 3, cap="butt")
    d.line([(0, 44), (100, 44)], INK, 4, cap="butt")
    d.fill(rect(30, 24, 40, 10, 3), P["freezer"], 3)
    if kind in ("left", "right"):
        x = 3 if kind == "left" else 97
        d.line([(x, 2.5), (x, 44)], INK, OUT, cap="butt")
    return d


def freezer_body(kind):
    """The chest freezer under its lid, from the floor up to the lid: white with a blue front and a kick strip."""
    d = Doc(100, 60)
    x0 = 6 if kind == "left" else 0
    x1 = 94 if kind == "right" else 100
    d.fill(rect(x0, 0, x1 - x0, 60), WHITE, 0)
    d.fill(rect(x0, 8, x1 - x0, 34), P["freezer"], 0)
    d.flat(rect(x0, 30, x1 - x0, 12), P["freezer_sh"])
    d.flat(rect(x0, 48, x1 - x0, 12), P["chrome_sh"])
    d.line([(0, 8), (100, 8)], INK, 3, cap="butt")
    d.line([(0, 42), (100, 42)], INK, 3, cap="butt")
    d.line([(0, 57.5), (100, 57.5)], INK, OUT, cap="butt")
    if kind in ("left", "right"):
        x = 3 if kind == "left" else 97
        d.line([(x, 0), (x, 60)], INK, OUT, cap="butt")
    return d


def tiles(m):
    write_tiles(m, NAME, ground_top, ground_fill, platform, "a chest freezer's lid; walking surface at the top edge")
    for k in ("left", "middle", "right"):
        m.write("%s/%s_Freezer_%s.svg" % (NAME, NAME, k.capitalize()), freezer_body(k), (0.5, 0.5),
                "the chest freezer's body under its lid, from the floor up")


# ---------------------------------------------------------------- props (set back from the running line)

AIR = "#f3f8f6"
PROP_HAZE = 0.35
PROP_OUT = 3.5
GOODS = ("#e6493c", "#f7c531", "#5cbf6a", "#3f7fe0", "#e2a35a", "#c77dd8", "#f28b82")


def goods_row(d, x0, x1, y, h, rng, ink, ow):
    """Packets and tins side by side on a shelf board."""
    x = x0
    while x < x1 - 8:
        w = rng.choice((14, 18, 22))
        hh = h * rng.uniform(0.6, 1.0)
        d.fill(rect(x, y - hh, min(w, x1 - x), hh, 2), rng.choice(GOODS), ow * 0.6, ink)
        x += w + 3


def shelf_unit(d, x, g, s=1.0, ink=INK, ow=OUT, seed=1):
    """The aisle's tall shelving: four boards of goods between two uprights, a price strip on each board."""
    rng = random.Random(seed)
    w, h = 150 * s, 200 * s
    d.fill(rect(x - w / 2, g - h, w, h, 4 * s), P["wall_sh"], ow, ink)
    for k in range(4):
        y = g - 12 * s - k * 48 * s
        goods_row(d, x - w / 2 + 8 * s, x + w / 2 - 8 * s, y, 38 * s, rng, ink, ow)
        d.fill(rect(x - w / 2, y, w, 8 * s), P["mint"], ow * 0.7, ink)
    d.fill(rect(x - w / 2 - 4 * s, g - h - 8 * s, w + 8 * s, 12 * s, 3 * s), P["mint_sh"], ow, ink)


def fridge(d, x, g, s=1.0, ink=INK, ow=OUT):
    """An upright drinks fridge with a glass door and bottles behind it."""
    d.fill(rect(x - 40 * s, g - 190 * s, 80 * s, 190 * s, 6 * s), WHITE, ow, ink)
    d.fill(rect(x - 32 * s, g - 170 * s, 64 * s, 150 * s, 4 * s), mixed(P["freezer"], WHITE, 0.55), ow * 0.8, ink)
    for k in range(3):
        y = g - 30 * s - k * 48 * s
        d.line([(x - 32 * s, y), (x + 32 * s, y)], P["chrome_sh"], 3 * s)
        for b in range(4):
            bx = x - 24 * s + b * 16 * s
            d.fill(rect(bx - 4 * s, y - 30 * s, 8 * s, 30 * s, 3 * s), GOODS[(b + k) % len(GOODS)], ow * 0.5, ink)
    d.fill(rect(x + 22 * s, g - 110 * s, 5 * s, 34 * s, 2 * s), P["chrome_sh"], ow * 0.6, ink)
    d.fill(rect(x - 40 * s, g - 200 * s, 80 * s, 16 * s, 4 * s), P["mint"], ow, ink)


def aisle_sign(d, x, g, s=1.0, ink=INK, ow=OUT, number=3):
    """An aisle sign on its pole: the number in a mint plate."""
    d.fill(rect(x - 3 * s, g - 200 * s, 6 * s, 200 * s), P["chrome"], ow * 0.8, ink)
    d.fill(rect(x - 38 * s, g - 220 * s, 76 * s, 46 * s, 8 * s), P["mint"], ow, ink)
    d.fill(circle(x, g - 197 * s, 15 * s), WHITE, ow * 0.7, ink)
    d.line([(x, g - 206 * s), (x, g - 188 * s)], ink, 4 * s)
    if number == 3:
        d.line([(x - 5 * s, g - 204 * s), (x + 5 * s, g - 204 * s)], ink, 3 * s)


def crates(d, x, g, s=1.0, ink=INK, ow=OUT):
    """Fruit crates stacked at an angle: apples, oranges, lettuce."""
    for k, (cx, colour) in enumerate(((-40, P["apple"]), (0, "#f59b2c"), (40, P["leaf"]))):
        y = g - 36 * s - (k % 2) * 6 * s
        for j in range(4):
            d.fill(circle(x + (cx - 15 + j * 10) * s, y, 8 * s), colour, ow * 0.6, ink)
        d.fill(rect(x + (cx - 20) * s, y, 40 * s, 36 * s + (k % 2) * 6 * s, 2 * s), "#c48a4f", ow * 0.8, ink)
        d.line([(x + (cx - 18) * s, y + 14 * s), (x + (cx + 18) * s, y + 14 * s)], "#9c6a36", 3 * s)


def entrance(d):
    """The store's sliding doors under a mint awning with the trolley sign."""
    g = 334
    d.fill(rect(20, g - 290, 260, 290, 6), P["wall_sh"], OUT)
    d.fill(rect(40, g - 250, 220, 250, 4), mixed(P["freezer"], WHITE, 0.6), OUT)
    d.line([(150, g - 250), (150, g)], INK, 4)
    for x in (60, 170):
        d.flat(poly([(x, g - 230), (x + 30, g - 230), (x + 10, g - 180), (x - 20, g - 180)]), WHITE,
               fill_opacity="0.7")
    d.fill(rect(10, g - 320, 280, 44, 10), P["mint"], OUT)
    for k in range(7):
        d.fill(rect(18 + k * 39, g - 282, 30, 18, 6), WHITE if k % 2 else P["mint_sh"], 3)
    d.fill(circle(150, g - 298, 16), GOLD, 3.5)
    d.line([(141, g - 302), (146, g - 292), (159, g - 292), (162, g - 302)], INK, 3)


def exit_door(d):
    g = 334
    d.fill(rect(30, g - 300, 200, 300, 6), P["wall_sh"], OUT)
    d.fill(rect(52, g - 270, 156, 270, 4), "#7ccf8f", OUT)
    d.fill(rect(64, g - 250, 60, 110, 4), "#c9f0d3", 3.5)
    d.fill(rect(136, g - 250, 60, 110, 4), "#c9f0d3", 3.5)
    d.fill(rect(70, g - 330, 120, 40, 6), "#2f9e5a", OUT)
    d.stroke("M96 %d h40 l-12 -8 m12 8 l-12 8" % (g - 310), WHITE, 5)


def props(m):
    def set_back(fn, w, h, **kw):
        def draw(d):
            fn(d, w / 2, h - 6, 1.0, mixed(INK, AIR, 0.25), PROP_OUT, **kw)
            d.haze(AIR, PROP_HAZE)
        return draw
    kinds = [
        ("Store_Prop_Shelf", 170, 230, set_back(shelf_unit, 170, 230), "aisle shelving at the back of the aisle"),
        ("Store_Prop_Fridge", 100, 220, set_back(fridge, 100, 220), "drinks fridge against the wall"),
        ("Store_Prop_Sign", 100, 240, set_back(aisle_sign, 100, 240), "an aisle's number sign"),
        ("Store_Prop_Crates", 150, 90, set_back(crates, 150, 90), "fruit crates by the wall"),
        ("Store_Start_Entrance", 300, 340, entrance, "the store's entrance where a run starts"),
        ("Store_End_Exit", 260, 340, exit_door, "the exit behind the goal line"),
    ]
    write_pictures(m, NAME, kinds)


# ---------------------------------------------------------------- hazards

def promo_shelf(d, cx, g, s=1.0, lean=0):
    """A promotion shelf on castors: a red-orange frame, three boards of tins, a price flag on top."""
    def S(v):
        return v * s
    sh = Sub(d)
    for x in (-34, 34):
        sh.fill(circle(cx + S(x), g - S(7), S(7)), "#3a3f52", 4)
    sh.fill(rect(cx - S(44), g - S(136), S(88), S(124), S(4)), HAZARD, HAZARD_OUT)
    sh.fill(rect(cx - S(36), g - S(128), S(72), S(108), S(2)), mixed(HAZARD, WHITE, 0.75), 3)
    for k in range(3):
        y = g - S(24) - k * S(36)
        for j in range(4):
            sh.fill(rect(cx - S(32) + j * S(17), y - S(24), S(13), S(24), S(3)), GOODS[(j + k * 2) % len(GOODS)],
                    2.5)
        sh.fill(rect(cx - S(40), y, S(80), S(6)), HAZARD_SH, 3)
    sh.fill(poly([(cx + S(10), g - S(136)), (cx + S(10), g - S(148)), (cx + S(40), g - S(148)),
                  (cx + S(46), g - S(142)), (cx + S(40), g - S(136))]), GOLD, 3.5)
    sh.into("rotate(%d %s %s)" % (lean, n(cx), n(g)))


def storage_boxes(d, cx, g, s=1.0):
    """Two storage boxes on top of each other, tape across, a red-orange 'this side up' label."""
    def S(v):
        return v * s
    for (bx, by, w, h) in ((-40, -50, 80, 50), (-34, -96, 68, 46)):
        d.shaded(rect(cx + S(bx), g + S(by), S(w), S(h), S(3)), P["cardboard"], P["cardboard_sh"],
                 [rect(cx + S(bx + w * 0.62), g + S(by - 4), S(w), S(h + 8))], HAZARD_OUT)
        d.line([(cx + S(bx + w / 2), g + S(by)), (cx + S(bx + w / 2), g + S(by + h * 0.4))], "#f3e3c3", S(9),
               cap="butt")
    d.fill(rect(cx - S(26), g - S(36), S(30), S(20), S(3)), HAZARD, 4)
    d.stroke("M%s %s l%s %s l%s %s" % (n(cx - S(17)), n(g - S(22)), n(S(6)), n(S(-8)), n(S(6)), n(S(8))), WHITE, 3)


def hazards(m):
    kinds = [
        ("Store_Shelf", 120, 150, lambda d: promo_shelf(d, 60, 144), "a promotion shelf in the aisle: jump it"),
        ("Store_StorageBox", 100, 110, lambda d: storage_boxes(d, 50, 104), "storage boxes waiting to be unpacked"),
    ]
    write_pictures(m, NAME, kinds)


# ---------------------------------------------------------------- end screens

EW, EH = 640, 480


def aisle_backdrop(d, g=400):
    d.flat(rect(0, 0, EW, EH), P["wall"])
    for k, x in enumerate((90, 260, 430, 600)):
        shelf_unit(d, x, g - 20, 1.05, INK, 3.5, seed=k + 3)
    d.flat(rect(0, g, EW, EH - g), P["floor"])
    d.flat(rect(0, g + 30, EW, EH - g), P["floor_sh"])
    d.line([(0, g), (EW, g)], INK, OUT, cap="butt")


def _shopper(d, pose, transform):
    g = Sub(d)
    runner.draw(g, pose)
    g.into(transform)


def _caddy_at(d, transform):
    c = caddy()
    d.add('<g transform="%s">%s</g>' % (transform, "".join(c.body)))


def end_screens(m):
    def shelf0(d):
        aisle_backdrop(d)
        promo_shelf(d, 420, 410, 2.0, 12)
        _caddy_at(d, "translate(150 300) rotate(-14)")
        _shopper(d, runner.Pose(legs=((40, 30), (-30, 40)), arms=((120, 20), (-130, 40)), lean=-24, face="ouch",
                                scarf_up=30, ground=False, hip=(0, -90)), "translate(300 404) scale(1.3)")
        splash_lines(d, 370, 250)

    def shelf1(d):
        aisle_backdrop(d)
        promo_shelf(d, 440, 410, 2.0, 70)
        _shopper(d, runner.POSES["death"], "translate(280 404) rotate(-70) scale(1.2)")
        for k in range(7):
            x, y = 200 + k * 45, 380 - (k * 37) % 60
            d.fill(rect(x, y, 18, 26, 3), GOODS[k % len(GOODS)], 3)
        stars_ring(d, 250, 300, 60, 3, 0.4)

    def boxes0(d):
        aisle_backdrop(d)
        storage_boxes(d, 400, 410, 2.2)
        _caddy_at(d, "translate(110 270) rotate(-20)")
        _shopper(d, runner.Pose(legs=((70, 60), (20, 40)), arms=((150, -20), (120, -10)), lean=-30,
                                face="shock", scarf_up=40, ground=False, hip=(0, -96)),
                 "translate(280 390) rotate(-20) scale(1.3)")
        splash_lines(d, 330, 240)

    def boxes1(d):
        aisle_backdrop(d)
        for k, (x, y, a) in enumerate(((240, 360, -20), (330, 330, 15), (420, 370, 35))):
            b = Sub(d)
            storage_boxes(b, x, y, 1.2)
            b.into("rotate(%d %d %d)" % (a, x, y))
        _shopper(d, runner.Pose(legs=((30, 20), (-20, 30)), arms=((60, 60), (-60, 60)), lean=0, face="dizzy",
                                ground=False, hip=(0, -92)), "translate(330 404) scale(1.3)")
        stars_ring(d, 330, 250, 60, 3, 0.1)

    frames = {"Store_Shelf": [shelf0, shelf1], "Store_StorageBox": [boxes0, boxes1]}
    write_end_screens(m, NAME, frames, (EW, EH))


# ---------------------------------------------------------------- collectibles

def col_basket(d):
    d.stroke("M22 40 Q45 0 68 40", INK, 12)
    d.stroke("M22 40 Q45 0 68 40", P["mint"], 6)
    d.fill(poly([(10, 40), (80, 40), (70, 80), (20, 80)]), P["mint"], OUT)
    for x in (30, 45, 60):
        d.line([(x, 46), (x - 2 + (x - 45) * 0.1, 74)], P["mint_sh"], 4)
    d.fill(circle(36, 36, 9), P["apple"], 3.5)


def col_receipt(d):
    d.fill(path("M24 8 H66 V78 L59 72 L52 78 L45 72 L38 78 L31 72 L24 78 Z"), WHITE, OUT)
    for k, w in enumerate((30, 22, 26, 18)):
        d.line([(32, 22 + k * 11), (32 + w, 22 + k * 11)], P["counter"], 4)
    d.line([(32, 66), (58, 66)], GOLD_SH, 5)


def col_apple(d):
    d.shaded(circle(45, 50, 28), P["apple"], P["apple_sh"], [ellipse(58, 64, 20, 16)])
    d.line([(45, 22), (49, 10)], INK, 5)
    d.fill(ellipse(60, 14, 12, 6), P["leaf"], 3.5)
    d.flat(ellipse(34, 38, 6, 9), WHITE, fill_opacity="0.6")


def col_cheese(d):
    d.fill(poly([(10, 62), (78, 30), (80, 70), (12, 78)]), GOLD, OUT)
    d.fill(poly([(10, 62), (78, 30), (80, 40), (12, 68)]), GOLD_SH, 0)
    for x, y, r in ((36, 66, 5), (58, 60, 6), (68, 50, 4)):
        d.fill(circle(x, y, r), GOLD_SH, 2.5)


def col_coupon(d):
    s = Sub(d)
    s.fill(rect(10, 24, 70, 42, 6), P["mint"], OUT)
    s.line([(30, 26), (30, 64)], WHITE, 3, stroke_dasharray="5 4")
    s.fill(circle(56, 45, 12), WHITE, 3)
    s.line([(50, 50), (62, 40)], INK, 3)
    s.into("rotate(-10 45 45)")


def col_baguette(d):
    s = Sub(d)
    s.fill(rect(8, 36, 74, 20, 10), P["bread"], OUT)
    for x in (24, 40, 56, 70):
        s.line([(x - 4, 40), (x + 4, 50)], P["bread_sh"], 4)
    s.into("rotate(-32 45 45)")


def collectibles(m):
    write_collectibles(m, NAME, [("Basket", col_basket), ("Receipt", col_receipt), ("Apple", col_apple),
                                 ("Cheese", col_cheese), ("Coupon", col_coupon), ("Baguette", col_baguette)])


# ---------------------------------------------------------------- parallax

def far_layer():
    """The store's back wall: high windows, hanging aisle banners, the long freezer wall below."""
    d = Doc(W, H)
    d.flat(rect(0, 0, W, H), P["wall"])
    d.flat(rect(0, 0, W, 90), P["wall_sh"])
    for k in range(12):
        d.flat(rect(k * 160 + 30, 30, 110, 14, 6), "#fffbe8")
    for k in range(6):
        x = k * 320 + 60
        d.fill(rect(x, 150, 200, 70, 10), mixed(P["mint"], P["wall"], 0.3), 5, mixed(INK, P["wall"], 0.45))
        d.line([(x + 40, 90), (x + 40, 150)], P["wall_sh"], 4)
        d.line([(x + 160, 90), (x + 160, 150)], P["wall_sh"], 4)
        d.flat(rect(x + 30, 176, 140, 18, 8), mixed(WHITE, P["wall"], 0.2))
    for k in range(10):
        x = k * 192
        d.fill(rect(x + 6, 470, 180, 300, 6), mixed(P["freezer"], P["wall"], 0.55), 5, mixed(INK, P["wall"], 0.45))
        rng = random.Random(k)
        for j in range(3):
            y = 520 + j * 80
            gx = x + 16
            while gx < x + 170:
                w = rng.choice((16, 20, 24))
                d.flat(rect(gx, y, w, 50, 3), mixed(rng.choice(GOODS), P["wall"], 0.5))
                gx += w + 6
    d.flat(rect(0, 770, W, H - 770), mixed(P["floor"], P["wall"], 0.4))
    return d


def middle_layer():
    """Rows of shelving across the shop floor, their tops showing over the aisle."""
    d = Doc(W, H)
    ink = mixed(INK, P["wall"], 0.4)
    for k in range(8):
        x = k * 240 + 20
        wrap(d, x, 200, lambda xx, k=k: shelf_unit(d, xx + 100, 960, 1.3, ink, 4, seed=20 + k))
    d.flat(rect(0, 950, W, H - 950), mixed(P["floor"], P["wall"], 0.3))
    d.haze(P["wall"], 0.35)
    return d


def basket_stack(d, x, g, s=1.0, ink=INK, ow=OUT):
    """A stack of the store's hand baskets by the aisle's end."""
    for k in range(3):
        y = g - k * 18 * s
        d.fill(poly([(x - 40 * s, y - 30 * s), (x + 40 * s, y - 30 * s), (x + 32 * s, y), (x - 32 * s, y)]),
               P["mint"] if k % 2 == 0 else P["mint_sh"], ow * 0.8, ink)
    d.stroke("M%s %s Q%s %s %s %s" % (n(x - 26 * s), n(g - 66 * s), n(x), n(g - 100 * s), n(x + 26 * s),
                                      n(g - 66 * s)), ink, 4 * s)


def near_layer():
    """Fruit crates and stacks of baskets along the aisle's foot: low, light shapes below the shopper's head that
    never read as something in its way."""
    d = Doc(W, H)
    ink = mixed(INK, P["wall"], 0.45)
    for k in range(5):
        x = k * 384 + 120
        wrap(d, x - 50, 100, lambda xx: basket_stack(d, xx + 50, 1040, 1.2, ink, 3.5))
        wrap(d, x + 150, 150, lambda xx: crates(d, xx + 75, 1040, 1.1, ink, 3.5))
    d.haze(P["wall"], 0.5)
    return d


def parallax(m):
    write_parallax(m, NAME, far_layer(), middle_layer(), near_layer(),
                   ("the back wall with its freezers and aisle banners", "rows of shelving across the shop floor",
                    "fruit crates and stacks of baskets"))


# ---------------------------------------------------------------- the start screen's backdrop

START_SKY = ("#8cc4ea", "#eaf5f0")
START_NIGHT_HAZE = 0.4
START_WINDOWS = [(80 + k * 330, 110, 230, 200) for k in range(6)]
START_MOON = (500, 220)
START_LAMPS = [(200 + k * 320, 360) for k in range(6)]


def start_scene(d, night):
    """The start screen's supermarket: high windows over the shelving, the drinks fridges, the check-out at the
    right edge with its gold points sign, and the caddy waiting on the floor tiles."""
    from start_backdrops import wall_with_windows
    g = 800
    wall_with_windows(d, P["wall"], 0, g, START_WINDOWS)
    d.flat(rect(0, 0, W, 40), P["wall_sh"])
    for x, y, w, h in START_WINDOWS:
        d.line([(x + w / 2, y), (x + w / 2, y + h)], P["wall_sh"], 8, cap="butt")
        d.fill(rect(x - 12, y + h, w + 24, 16, 4), P["wall_sh"], 4)
    for x, y in START_LAMPS:
        d.line([(x, 0), (x, y - 14)], P["chrome_sh"], 4)
        d.fill(rect(x - 80, y - 16, 160, 26, 8), P["mint"], 4)
        d.flat(rect(x - 60, y - 8, 120, 10, 5), "#fffbe8")
    # the back wall's shelving and fridges, the runner's side kept calm
    for k, x in enumerate((120, 300, 1000, 1180)):
        shelf_unit(d, x, g, 1.7, INK, 4.5, seed=40 + k)
    fridge(d, 1360, g, 1.5, INK, 4.5)
    crates(d, 760, g, 1.3, INK, 4.5)
    # the check-out at the right edge: its counter, till and the gold sign of the points it pays
    cx = 1720
    d.shaded(rect(cx - 190, g - 150, 380, 150, 12), P["counter"], P["counter_sh"], [rect(cx - 190, g - 40, 380, 40)],
             OUT)
    d.fill(rect(cx - 200, g - 168, 400, 24, 8), P["chrome"], OUT)
    d.fill(rect(cx + 40, g - 240, 110, 72, 10), "#2b2f3f", OUT)
    d.fill(rect(cx + 52, g - 228, 86, 40, 5), P["mint"], 4)
    d.line([(cx - 90, g - 168), (cx - 90, g - 280)], INK, 7)
    d.fill(rect(cx - 170, g - 360, 160, 90, 16), GOLD, OUT)
    d.fill(circle(cx - 90, g - 315, 28), GOLD, 5)
    d.fill(poly(star_points(cx - 90, g - 315, 17, 7.5)), WHITE, 4)
    # the caddy in front of the shopper, its first purchases in it
    c = caddy()
    d.add('<g transform="translate(655 %d) scale(1.3)">%s</g>' % (g - 195, "".join(c.body)))
    for k, fn in enumerate((apples, bread)):
        p = fn()
        d.add('<g transform="translate(%d %d) scale(0.9)">%s</g>' % (720 + k * 60, g - 185, "".join(p.body)))
    # the floor tiles
    d.flat(rect(0, g, W, H - g), P["floor"])
    d.line([(0, g), (W, g)], INK, 5, cap="butt")
    for k in range(0, W, 160):
        d.line([(k, g), (k - 60, H)], P["floor_sh"], 4)
    d.flat(rect(0, g + 130, W, 8), P["floor_sh"])


def start_lights(d):
    """After closing time: the strip lights glow, the fridges and the till's screen are lit."""
    for x, y in START_LAMPS:
        d.flat(ellipse(x, y + 30, 170, 60), "#fffbe8", fill_opacity="0.22")
        d.flat(rect(x - 60, y - 8, 120, 10, 5), "#fffbe8")
    d.flat(rect(1360 - 32 * 1.5, 800 - 170 * 1.5, 64 * 1.5, 150 * 1.5, 6), "#bfe8ff", fill_opacity="0.35")
    d.flat(rect(1720 + 52, 800 - 228, 86, 40, 5), "#9fffe0", fill_opacity="0.8")
