"""The store's segments: the entrance where a run starts, the exit with its last check-out and the goal line,
fifteen aisle segments in three tiers and two calm fallbacks at the tills.

Tier 0 teaches one thing at a time (a hop over storage boxes, the shelves, a freezer to ride on, a wide stack,
the check-out, an open cellar hatch) and is crossed with floor jumps alone; tier 1 combines two and may ask for
the boost; tier 2 asks for the boost's timing over the loading dock and through the stockroom. Purchases sit on
the line the shopper runs or jumps anyway, a few a little higher where a jump for them is the reward; coins
trace the line, letters sit on the harder line, the collectibles hide off it, power-ups come before the stretch
where they help. The calm fallbacks that follow every hard segment are the check-out lanes, so a full caddy is
paid soon after the hardest stretches.
"""

from functools import partial
import segment_builder
from boost import boost_glide

from .hazards import kind

Segment = partial(segment_builder.Segment, theme="Store")

SHELF, BOX = kind("Store_Shelf"), kind("Store_StorageBox")
CHECKOUT = "prefabs/objects/Store/Checkout"
PURCHASES = ("Apples", "Milk", "Bread")

# How close a coin may be to a purchase before it makes way for it.
COIN_ROOM = 0.7

# The speed coin arcs are drawn for in each tier (the run's speed climbs while the tiers do).
ARC_SPEED = {0: 8.0, 1: 9.5, 2: 11.0}


def buy(seg, x, y=1.0):
    """A purchase at (x, y): 1.0 is the middle of the shopper's body running on the floor. The kinds take turns
    along a segment, from a different one in each segment. A coin where the purchase goes makes way for it, so
    the two never cover each other."""
    x, y = round(x, 2), round(y, 2)
    seg.pickups = [p for p in seg.pickups
                   if not (p[0].endswith("/Coin") and (p[1] - x) ** 2 + (p[2] - y) ** 2 < COIN_ROOM ** 2)]
    taken = sum(1 for p in seg.pickups if "/Store/Purchase" in p[0])
    what = PURCHASES[(taken + len(seg.name)) % len(PURCHASES)]
    seg.pickups.append((f"prefabs/objects/Store/Purchase{what}", x, y))
    return seg


def freezer(seg, x0, x1, top=1.2):
    """A chest freezer standing on the floor: its lid is a ledge at `top`, its body fills the room below it."""
    seg.platform(x0, x1, top)
    body = top - segment_builder.PLATFORM_THICKNESS
    columns = int(round(x1 - x0))
    for i in range(columns):
        part = "Left" if i == 0 else "Right" if i == columns - 1 else "Middle"
        seg.decor.append((f"sprites/Store/Store_Freezer_{part}", x0 + i + 0.5, round(body / 2, 3)))
    return seg


def buy_line(seg, x0, x1, y=1.0, spacing=1.5):
    n = int(round((x1 - x0) / spacing))
    for i in range(n + 1):
        buy(seg, x0 + i * spacing, y)
    return seg


def arc_top(j, takeoff, speed, base=0.0):
    """Where a held jump from `takeoff` peaks: (x, height of the body's middle there)."""
    t = j.jump_speed / j.gravity
    return round(takeoff + speed * t, 2), round(base + j.height_at(t) + 1.0, 2)


def start_segment():
    s = Segment("Store_Start", 30, tier=None)
    s.ground(-30, 30)
    s.prop("Fridge", -12).prop("Start_Entrance", -3, pivot=(0.5, 0.03)).prop("Sign", 7).prop("Shelf", 14)
    s.prop("Crates", 22)
    s.coins_line(10, 16, 1.0).coins_line(22, 26, 1.0)
    return s


def end_segment(goal_x=12.0):
    # The last check-out stands before the goal line: whatever the caddy holds is paid before the run ends.
    s = Segment("Store_End", 56, tier=None)
    s.ground(0, 56)
    s.place(CHECKOUT, goal_x - 5.0)
    s.prop("End_Exit", goal_x + 2.0, pivot=(0.5, 0.03)).prop("Crates", 20).prop("Shelf", 26).prop("Fridge", 33)
    s.prop("Sign", 39).prop("Shelf", 45).prop("Crates", 51)
    buy_line(s, 3.0, 5.0, spacing=1.0)
    s.pickups.append(("prefabs/objects/GoalLine", goal_x, 0.0))
    s.decor = [("sprites/common/goal_line", goal_x, -0.2)]
    return s


def gentle(j):
    v = ARC_SPEED[0]
    aisle = Segment("Store_Gentle_Aisle", 24, 0).ground(0, 24)
    aisle.prop("Shelf", 4).prop("Sign", 10).prop("Shelf", 20)
    aisle.hazard(BOX, 13).coins_line(3, 6, 1.0).coins_arc(j, 10.9, v, spacing=1.2)
    buy(aisle, 7.5)
    buy(aisle, *arc_top(j, 10.9, v))
    buy(aisle, 18)
    buy(aisle, 19.5)

    shelves = Segment("Store_Gentle_Shelves", 26, 0).ground(0, 26)
    shelves.prop("Fridge", 3).prop("Crates", 14).prop("Shelf", 23)
    shelves.hazard(SHELF, 8).hazard(SHELF, 18)
    shelves.coins_arc(j, 5.2, v).coins_arc(j, 15.2, v)
    buy(shelves, *arc_top(j, 5.2, v))
    buy(shelves, *arc_top(j, 15.2, v))
    buy(shelves, 22.5)

    # A chest freezer to ride on: up, along the lids, down.
    freezers = Segment("Store_Gentle_Freezers", 26, 0).ground(0, 26)
    freezer(freezers, 9, 16)
    freezers.prop("Sign", 3).prop("Fridge", 21)
    freezers.coins_line(4, 7, 1.0).coins_line(10, 15, 2.2)
    buy(freezers, 11, 2.2)
    buy(freezers, 13, 2.2)
    buy(freezers, 19.5)
    freezers.collectible(12.5, 4.4)

    stack = Segment("Store_Gentle_Stack", 24, 0).ground(0, 24)
    stack.prop("Crates", 3).prop("Shelf", 19)
    stack.hazard(BOX, 12).hazard(BOX, 12.8).coins_line(3, 7, 1.0).coins_arc(j, 9.3, v)
    buy(stack, 5.5)
    buy(stack, 17)
    stack.power_up(20.5, 1.2)

    # The first check-out: the caddy fills on the way, the counter pays it.
    tills = Segment("Store_Gentle_Tills", 26, 0).ground(0, 26)
    tills.prop("Shelf", 2).prop("Sign", 22)
    buy_line(tills, 3, 9, spacing=1.5)
    tills.place(CHECKOUT, 14).coins_line(18, 23, 1.0)

    hatch = Segment("Store_Gentle_Hatch", 26, 0).ground(0, 11).ground(15, 26)
    hatch.prop("Fridge", 4).prop("Crates", 21)
    hatch.coins_line(4, 8, 1.0).coins_arc(j, 9.8, v)
    buy(hatch, *arc_top(j, 9.8, v))
    buy(hatch, 19)
    buy(hatch, 20.5)
    return [aisle, shelves, freezers, stack, tills, hatch]


def medium(j):
    v = ARC_SPEED[1]
    pallets = Segment("Store_Medium_Pallets", 28, 1).ground(0, 9).ground(9, 18, top=1.0).ground(18, 28)
    pallets.prop("Crates", 3).prop("Sign", 24)
    pallets.hazard(BOX, 14, 1.0).hazard(SHELF, 23)
    pallets.coins_arc(j, 6.5, v, land=1.0).letter(14.4, 4.4).coins_arc(j, 20.2, v)
    buy(pallets, 11, 2.0)
    buy(pallets, *arc_top(j, 20.2, v))

    # The delivery hatch: a jump alone only clears it at the top speed, the boost at any speed.
    delivery = Segment("Store_Medium_Delivery", 28, 1).ground(0, 10).ground(17, 28)
    delivery.prop("Shelf", 4).prop("Fridge", 23)
    boost_glide(delivery, j, 9.0, v, 0.38).hazard(BOX, 23.5)
    delivery.coins_arc(j, 21.0, v)
    buy(delivery, 5)
    buy(delivery, 6.5)
    buy(delivery, *arc_top(j, 21.0, v))

    # A shelf to jump, then a box and a shelf too close to land between: one jump over the pair.
    promo = Segment("Store_Medium_Promo", 30, 1).ground(0, 30)
    promo.prop("Sign", 3).prop("Shelf", 28)
    promo.hazard(SHELF, 6).hazard(BOX, 17).hazard(SHELF, 19.5)
    promo.coins_arc(j, 2.9, v).coins_arc(j, 14.8, v, spacing=1.3)
    buy(promo, *arc_top(j, 2.9, v))
    buy(promo, 11.5)
    buy(promo, *arc_top(j, 14.8, v))
    buy(promo, 25)

    # Freezers over a stack of boxes: ride the lids over it, or jump it on the floor.
    freezer_row = Segment("Store_Medium_FreezerRow", 30, 1).ground(0, 30)
    freezer(freezer_row, 8, 14)
    freezer(freezer_row, 19, 24)
    freezer_row.prop("Fridge", 3).prop("Crates", 27)
    freezer_row.hazard(BOX, 16.5).hazard(BOX, 17.3)
    freezer_row.coins_line(9, 13, 2.2).coins_line(20, 23, 2.2).letter(16.9, 4.6)
    buy(freezer_row, 10, 2.2)
    buy(freezer_row, 12, 2.2)
    buy(freezer_row, 21.5, 2.2)
    freezer_row.collectible(27.0, 3.9)

    lane = Segment("Store_Medium_Checkout", 30, 1).ground(0, 30)
    lane.prop("Shelf", 2).prop("Sign", 28)
    lane.hazard(BOX, 7).hazard(BOX, 7.8).coins_arc(j, 4.3, v)
    buy(lane, *arc_top(j, 4.3, v))
    buy_line(lane, 11, 14, spacing=1.5)
    lane.place(CHECKOUT, 18).hazard(SHELF, 25.5).coins_arc(j, 22.6, v)
    return [pallets, delivery, promo, freezer_row, lane]


def hard(j):
    v = ARC_SPEED[2]
    # The loading dock: a wide drop to the lorries' bay that only a boosted leap crosses.
    dock = Segment("Store_Hard_LoadingDock", 28, 2).ground(0, 8).ground(19, 28)
    dock.prop("Crates", 3).prop("Shelf", 25)
    dock.power_up(3, 1.2)
    buy(dock, 5)
    buy(dock, 6.5)
    boost_glide(dock, j, 7.0, v, 0.42).hazard(SHELF, 24.5)

    # A box and a shelf side by side, then two boxes and a shelf: each group is one jump, the second a long one.
    gauntlet = Segment("Store_Hard_Gauntlet", 34, 2).ground(0, 34)
    gauntlet.prop("Sign", 2).prop("Fridge", 29)
    gauntlet.hazard(BOX, 4.5).hazard(SHELF, 6.8).hazard(BOX, 17).hazard(BOX, 17.8).hazard(SHELF, 20.3)
    gauntlet.coins_arc(j, 1.8, v).coins_arc(j, 14.2, v)
    buy(gauntlet, *arc_top(j, 1.8, v))
    buy(gauntlet, *arc_top(j, 14.2, v))
    gauntlet.letter(11.5, 1.2)
    buy(gauntlet, 27)

    # Up the stockroom's stacked pallets, then a boosted leap down over the gap.
    stockroom = Segment("Store_Hard_Stockroom", 32, 2).ground(0, 7).ground(7, 13, top=1.0).ground(13, 18, top=2.0)
    stockroom.ground(26, 32)
    stockroom.prop("Crates", 3).prop("Shelf", 29)
    stockroom.coins_line(2, 5, 1.0).coins_line(8, 12, 2.0).coins_line(14, 16, 3.0).letter(21, 5.0)
    buy(stockroom, 10, 2.0)
    buy(stockroom, 15, 3.0)
    boost_glide(stockroom, j, 17.0, v, 0.4, base=2.0, land=0.0)

    # A freezer in the middle of the cellar's open floor: a hop onto it, a boosted leap off it.
    cellar = Segment("Store_Hard_Cellar", 30, 2).ground(0, 8).platform(12, 16, 1.5).ground(23, 30)
    cellar.prop("Fridge", 3).prop("Sign", 27)
    cellar.coins_arc(j, 6.6, v, land=1.5).letter(18.5, 4.4)
    buy(cellar, 14, 2.5)
    boost_glide(cellar, j, 15.2, v, 0.4, base=1.5, land=0.0)
    cellar.collectible(14.0, 5.2)
    return [dock, gauntlet, stockroom, cellar]


def fallbacks(j):
    # A check-out empties the caddy when its unloading ends (up to a second); what is picked meanwhile goes with
    # it. Each check-out stands 10 units or more before its segment's exit, so the next segment's first purchase
    # (3 units in at the earliest) is 13 units on: 1.08 s at the top speed, after the longest unloading.
    bakery = Segment("Store_Calm_Bakery", 22, "fallback").ground(0, 22)
    bakery.prop("Shelf", 3).prop("Sign", 19)
    buy_line(bakery, 3, 7.5, spacing=1.5)
    bakery.place(CHECKOUT, 12).coins_line(16, 19, 1.0)

    produce = Segment("Store_Calm_Produce", 22, "fallback").ground(0, 22)
    produce.prop("Crates", 3).prop("Fridge", 19)
    buy_line(produce, 3, 6, spacing=1.5)
    produce.coins_arc(j, 6.5, ARC_SPEED[0], spacing=1.3).place(CHECKOUT, 12).coins_line(16, 19, 1.0)
    return [bakery, produce]


# After a hard stretch a check-out lane, and the boosted leaps never follow each other.
SUCCESSORS = {
    "Store_Hard_LoadingDock": ["Store_Calm_Bakery", "Store_Calm_Produce"],
    "Store_Hard_Stockroom": ["Store_Calm_Bakery", "Store_Calm_Produce"],
    "Store_Hard_Cellar": ["Store_Calm_Bakery", "Store_Calm_Produce"],
    "Store_Hard_Gauntlet": ["Store_Calm_Produce", "Store_Medium_Checkout"],
    "Store_Medium_Delivery": ["Store_Medium_Promo", "Store_Medium_Checkout", "Store_Medium_Pallets"],
    "Store_Gentle_Hatch": ["Store_Gentle_Aisle", "Store_Gentle_Tills", "Store_Gentle_Shelves"],
}


def all_segments(j):
    return gentle(j) + medium(j) + hard(j) + fallbacks(j)
