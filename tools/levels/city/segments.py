"""The City's segments: the bus stop where a run starts, the park gate with the goal line, fourteen street
segments in three tiers and two calm fallbacks.

Tier 0 teaches one thing at a time (a hop, a kerb, a step, a ledge); tier 1 combines two; tier 2 asks for air
jumps and timing; the fallbacks are calm park streets. Coins trace the line a runner can follow (arcs are the
held jump at the tier's typical speed), letters sit on the harder line, the collectible hides off it, and
power-ups come before the stretch where they help.
"""

from functools import partial

import segment_builder

from .hazards import kind

Segment = partial(segment_builder.Segment, theme="City")

TRASH, HYDRANT, BANANA, ROPE = kind("City_Trash"), kind("City_Hydran"), kind("City_Banana"), kind("City_Hall")

# The speed coin arcs are drawn for in each tier (the run's speed climbs while the tiers do).
ARC_SPEED = {0: 8.0, 1: 9.5, 2: 11.0}


def start_segment():
    s = Segment("City_Start", 30, tier=None)
    s.ground(-30, 30)
    s.prop("Lamp", -8).prop("Start_BusStop", -1.5, pivot=(0.5, 0.033)).prop("Tree", 9).prop("Lamp", 18)
    s.coins_line(10, 16, 1.0).coins_line(22, 26, 1.0)
    return s


def end_segment(goal_x=9.5):
    s = Segment("City_End", 56, tier=None)
    s.ground(0, 56)
    s.prop("End_ParkGate", goal_x - 5, pivot=(0.5, 0.029)).prop("Tree", 16).prop("Bench", 20).prop("Tree", 26)
    s.prop("FlowerTub", 31).prop("Lamp", 36).prop("Tree", 43).prop("Bench", 48)
    s.pickups.append(("prefabs/objects/GoalLine", goal_x, 0.0))
    s.decor = [("sprites/common/goal_line", goal_x, -0.2)]
    return s


def gentle(j):
    v = ARC_SPEED[0]
    main_street = Segment("City_Gentle_MainStreet", 24, 0).ground(0, 24)
    main_street.prop("Lamp", 4).prop("SignPost", 9).prop("Lamp", 20)
    main_street.hazard(BANANA, 13).coins_line(3, 8, 1.0).coins_arc(j, 11.2, v, spacing=1.2)

    hydrants = Segment("City_Gentle_Hydrants", 26, 0).ground(0, 26)
    hydrants.prop("Lamp", 3).prop("FlowerTub", 14).prop("Lamp", 23)
    hydrants.hazard(HYDRANT, 8).hazard(HYDRANT, 18)
    hydrants.coins_arc(j, 5.8, v).coins_arc(j, 15.8, v)

    kerb = Segment("City_Gentle_Kerb", 24, 0).ground(0, 11).ground(14, 24)
    kerb.prop("SignPost", 5).prop("Lamp", 18)
    kerb.coins_line(4, 8, 1.0).coins_arc(j, 9.8, v)
    kerb.collectible(12.5, 5.4)

    steps = Segment("City_Gentle_Steps", 26, 0).ground(0, 9).ground(9, 17, top=1.0).ground(17, 26)
    steps.prop("FlowerTub", 4).prop("FlowerTub", 13, y=1.0).prop("Lamp", 21)
    steps.coins_arc(j, 7.0, v, land=1.0).coins_line(11, 16, 2.0).power_up(22, 1.2)

    # A balcony high enough to run under: the air jump takes the upper line with its letter.
    ledge = Segment("City_Gentle_Ledge", 26, 0).ground(0, 26).platform(9, 17, 2.7)
    ledge.prop("Tree", 4).prop("Bench", 20)
    ledge.coins_line(9, 17, 1.0, spacing=2.0).coins_line(11, 15, 3.7).letter(13, 5.0)
    return [main_street, hydrants, kerb, steps, ledge]


def medium(j):
    v = ARC_SPEED[1]
    bin_kerb = Segment("City_Medium_BinKerb", 28, 1).ground(0, 14).ground(17, 28)
    bin_kerb.prop("Lamp", 2).prop("SignPost", 22)
    bin_kerb.hazard(TRASH, 6).hazard(HYDRANT, 22.5)
    bin_kerb.coins_arc(j, 3.9, v).coins_arc(j, 12.8, v).coins_line(19, 20, 1.0)

    # The rope, then a raised terrace (a wall to jump up, never a ledge to run into) with a peel on it.
    town_hall = Segment("City_Medium_TownHall", 28, 1).ground(0, 15).ground(15, 22, top=1.5).ground(22, 28)
    town_hall.prop("Lamp", 3).prop("FlowerTub", 25)
    town_hall.hazard(ROPE, 8).hazard(BANANA, 19, 1.5)
    town_hall.coins_arc(j, 5.4, v).letter(8.6, 4.1).coins_line(16, 18, 2.5).coins_arc(j, 18.0, v, base=1.5, land=0)

    crossing = Segment("City_Medium_Crossing", 28, 1).ground(0, 10).ground(13, 17).ground(21, 28)
    crossing.prop("SignPost", 3).prop("Lamp", 15).prop("FlowerTub", 25)
    crossing.coins_arc(j, 9.0, v).coins_arc(j, 16.5, v).collectible(15, 5.6).power_up(25, 1.2)

    market = Segment("City_Medium_Market", 28, 1).ground(0, 8).ground(8, 16, top=1.5).ground(16, 28)
    market.prop("Bench", 3).prop("FlowerTub", 24)
    market.hazard(TRASH, 12.5, 1.5).hazard(HYDRANT, 22)
    market.coins_arc(j, 6.2, v, land=1.5).coins_arc(j, 19.8, v).letter(13.2, 5.0)

    bins = Segment("City_Medium_Bins", 26, 1).ground(0, 26)
    bins.prop("Lamp", 2).prop("Tree", 16).prop("Lamp", 24)
    bins.hazard(TRASH, 8).hazard(TRASH, 9.2).hazard(BANANA, 18.5)
    bins.coins_arc(j, 5.6, v).coins_line(14, 15, 1.0).coins_arc(j, 16.8, v, spacing=1.4)
    return [bin_kerb, town_hall, crossing, market, bins]


def hard(j):
    v = ARC_SPEED[2]
    rooftops = Segment("City_Hard_Rooftops", 30, 2).ground(0, 8).ground(24, 30)
    rooftops.platform(10, 14, 1.5).platform(16, 21, 3.0)
    rooftops.prop("Lamp", 3).prop("Lamp", 27)
    rooftops.coins_arc(j, 6.5, v, land=1.5).coins_line(17, 20, 4.0).letter(18.5, 6.2)
    rooftops.coins_arc(j, 20.4, v, base=3.0, land=0.0)

    wide_gap = Segment("City_Hard_WideGap", 26, 2).ground(0, 9).ground(16, 26)
    wide_gap.prop("SignPost", 4).prop("Lamp", 21)
    wide_gap.hazard(TRASH, 20.5)
    wide_gap.coins_arc(j, 8.2, v).letter(12.5, 5.2).coins_arc(j, 18.4, v)

    slalom = Segment("City_Hard_Slalom", 30, 2).ground(0, 30)
    slalom.prop("Lamp", 2).prop("FlowerTub", 19).prop("Lamp", 28)
    slalom.power_up(3, 1.2).hazard(HYDRANT, 6).hazard(TRASH, 15.5).hazard(ROPE, 24.5)
    slalom.coins_arc(j, 3.8, v).coins_arc(j, 13.3, v).coins_arc(j, 21.9, v)

    overpass = Segment("City_Hard_Overpass", 30, 2).ground(0, 30).platform(10, 21, 3.6)
    overpass.prop("Lamp", 3).prop("Bench", 25)
    # Peels before and after the overpass, never under it: a jump under its ceiling would bump the runner's head.
    overpass.hazard(BANANA, 7.5).hazard(BANANA, 23.5).hazard(BANANA, 15.5, 3.6)
    overpass.coins_line(11, 14, 4.6).coins_line(17, 20, 4.6).collectible(20, 6.4).coins_line(2, 5, 1.0)

    stairs = Segment("City_Hard_Stairs", 30, 2).ground(0, 7).ground(7, 13, top=1.0).ground(13, 18, top=2.0)
    stairs.ground(23, 30)
    stairs.prop("FlowerTub", 3).prop("Lamp", 15, y=2.0).prop("SignPost", 27)
    stairs.hazard(BANANA, 10, 1.0).hazard(HYDRANT, 26)
    stairs.coins_line(8, 9, 2.0).coins_line(14, 16, 3.0).coins_arc(j, 17.0, v, base=2.0, land=0.0)
    return [rooftops, wide_gap, slalom, overpass, stairs]


def fallbacks(j):
    park = Segment("City_Calm_Park", 20, "fallback").ground(0, 20)
    park.prop("Tree", 4).prop("Bench", 9).prop("Tree", 15)
    park.coins_line(5, 15, 1.0)

    square = Segment("City_Calm_Square", 20, "fallback").ground(0, 20)
    square.prop("FlowerTub", 3).prop("Lamp", 10).prop("FlowerTub", 17)
    square.coins_line(3, 6, 1.0).coins_arc(j, 8.0, ARC_SPEED[0], spacing=1.3).coins_line(15, 17, 1.0)
    return [park, square]


# Successors keep the run flowing: after a hard stretch a breather (a calm fallback), and the two segments
# built on a roof-to-roof leap never follow each other.
SUCCESSORS = {
    "City_Hard_Rooftops": ["City_Calm_Park", "City_Calm_Square"],
    "City_Hard_Stairs": ["City_Calm_Park", "City_Calm_Square"],
    "City_Hard_WideGap": ["City_Hard_Slalom", "City_Hard_Overpass"],
    "City_Medium_Crossing": ["City_Medium_TownHall", "City_Medium_Market", "City_Medium_Bins"],
    "City_Gentle_Kerb": ["City_Gentle_MainStreet", "City_Gentle_Steps", "City_Gentle_Ledge"],
}


def all_segments(j):
    return gentle(j) + medium(j) + hard(j) + fallbacks(j)
