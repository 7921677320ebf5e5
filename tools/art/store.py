"""The store level's own sprites, as far as the shopper goes: the caddy the runner pushes, the purchases that
ride in it, and the check-out counter that pays for them.

Palette: the supermarket's clean white and mint, the caddy's chrome, and warm produce colours for the
purchases, so the caddy's contents read against the cold aisles. The counter carries the coin gold of the
points it pays, not the hazard accent: it is a place to reach, not to avoid.
"""

from svg import GOLD, GOLD_SH, INK, OUT, WHITE, Doc, circle, ellipse, mixed, poly, rect, rounded_poly, star_points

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
    m.write("Store/caddy.svg", caddy(), (0.5, 0.0), "the shopper's caddy")
    m.write("Store/purchase_apples.svg", apples(), (0.5, 0.5), "a purchase: apples")
    m.write("Store/purchase_milk.svg", milk(), (0.5, 0.5), "a purchase: milk")
    m.write("Store/purchase_bread.svg", bread(), (0.5, 0.5), "a purchase: bread")
    m.write("Store/checkout.svg", checkout(), (0.5, 0.0), "the check-out counter")
