"""The Country's segments: the farmhouse where a run starts, the village gate with the goal line, fourteen farm
road segments in three tiers and two calm fallbacks.

Tier 0 teaches one thing at a time (a rock to hop, a ditch, a bank, the sign that asks for the throw); tier 1
combines two; tier 2 asks for timing (a throw right after a catch, ditches between rocks). A throw needs flat
road under the rider's column until the rider comes down on the bike again, so signs stand on long flat
stretches. Coins trace the hop (arcs are the held hop at the tier's typical speed) and the throw's line over the
signs; letters sit on the harder line, the collectible hides off it, power-ups come before where they help.
"""

from functools import partial

import segment_builder

from .hazards import kind

Segment = partial(segment_builder.Segment, theme="Country")

ROCK, POST, SIGN = kind("Country_Rock"), kind("Country_CowPost"), kind("Country_Sign")

# The speed coin arcs are drawn for in each tier (the run's speed climbs while the tiers do).
ARC_SPEED = {0: 7.5, 1: 9.0, 2: 10.5}


def throw_line(s, x, v, foot=0.8, height=3.6, n=4):
    """Coins over a sign on the line of a throw: the rider's feet rise above the sign's top there."""
    span = 0.45 * v * foot
    for i in range(n):
        s.coin(x - span / 2 + i * span / (n - 1), height)
    return s


def start_segment():
    s = Segment("Country_Start", 30, tier=None)
    s.ground(-30, 30)
    s.prop("Fence", -9).prop("Start_Farmhouse", -2, pivot=(0.5, 0.03)).prop("HayBale", 8).prop("Tree", 14)
    s.prop("Fence", 22)
    s.coins_line(10, 16, 1.0).coins_line(22, 26, 1.0)
    return s


def end_segment(goal_x=9.5):
    s = Segment("Country_End", 56, tier=None)
    s.ground(0, 56)
    s.prop("End_VillageGate", goal_x - 5, pivot=(0.5, 0.03)).prop("Tree", 16).prop("Sunflowers", 21)
    s.prop("Fence", 27).prop("HayBale", 33).prop("Tree", 40).prop("Windmill", 47, pivot=(0.5, 0.02))
    s.pickups.append(("prefabs/objects/GoalLine", goal_x, 0.0))
    s.decor = [("sprites/common/goal_line", goal_x, -0.2)]
    return s


def gentle(j):
    v = ARC_SPEED[0]
    lane = Segment("Country_Gentle_Lane", 24, 0).ground(0, 24)
    lane.prop("Fence", 4).prop("Tree", 18)
    lane.hazard(ROCK, 13).coins_line(3, 8, 1.0).coins_arc(j, 11.0, v, spacing=1.2)

    rocks = Segment("Country_Gentle_Rocks", 26, 0).ground(0, 26)
    rocks.prop("HayBale", 3).prop("Sunflowers", 14).prop("Fence", 23)
    rocks.hazard(ROCK, 8).hazard(ROCK, 18)
    rocks.coins_arc(j, 6.0, v).coins_arc(j, 16.0, v)

    ditch = Segment("Country_Gentle_Ditch", 24, 0).ground(0, 11).ground(13.5, 24)
    ditch.prop("Fence", 5).prop("Tree", 19)
    ditch.coins_line(4, 8, 1.0).coins_arc(j, 9.6, v)
    ditch.collectible(12.2, 3.7)

    # The sign teaches the throw: hop, press again in the air, and come down on the bike behind it.
    sign = Segment("Country_Gentle_Sign", 28, 0).ground(0, 28)
    sign.prop("Fence", 3).prop("Sunflowers", 23)
    sign.hazard(SIGN, 12).coins_line(3, 7, 1.0)
    throw_line(sign, 12, v).letter(12, 4.9)

    bank = Segment("Country_Gentle_Bank", 26, 0).ground(0, 9).ground(9, 17, top=1.0).ground(17, 26)
    bank.prop("HayBale", 4).prop("Fence", 13, y=1.0).prop("Tree", 21)
    bank.coins_arc(j, 7.2, v, land=1.0).coins_line(11, 16, 2.0).power_up(22, 1.2)
    return [lane, rocks, ditch, sign, bank]


def medium(j):
    v = ARC_SPEED[1]
    pasture = Segment("Country_Medium_Pasture", 28, 1).ground(0, 28)
    pasture.prop("Fence", 2).prop("Tree", 24)
    pasture.hazard(POST, 9).hazard(ROCK, 20)
    pasture.coins_arc(j, 6.2, v).coins_arc(j, 18.0, v)

    sign_ditch = Segment("Country_Medium_SignDitch", 30, 1).ground(0, 21).ground(23.5, 30)
    sign_ditch.prop("Sunflowers", 3).prop("Fence", 27)
    sign_ditch.hazard(SIGN, 8)
    throw_line(sign_ditch, 8, v).coins_arc(j, 19.6, v)
    sign_ditch.collectible(8, 6.0)

    terrace = Segment("Country_Medium_Terrace", 28, 1).ground(0, 8).ground(8, 17, top=1.0).ground(17, 28)
    terrace.prop("HayBale", 3).prop("Tree", 24)
    terrace.hazard(ROCK, 12.5, 1.0).hazard(ROCK, 22)
    terrace.coins_arc(j, 6.0, v, land=1.0).coins_arc(j, 20.2, v).letter(12.5, 3.9)

    posts = Segment("Country_Medium_Posts", 28, 1).ground(0, 28)
    posts.prop("Fence", 2).prop("Sunflowers", 15).prop("Fence", 26)
    posts.hazard(POST, 8).hazard(POST, 19)
    posts.coins_arc(j, 5.4, v).coins_arc(j, 16.4, v).power_up(26, 1.2)

    # A hay-loft beam to hop onto, and a rock behind it on the road.
    hayloft = Segment("Country_Medium_Hayloft", 28, 1).ground(0, 28).platform(9, 17, 1.4)
    hayloft.prop("Tree", 4).prop("HayBale", 25)
    hayloft.hazard(ROCK, 21)
    hayloft.coins_arc(j, 6.4, v, land=1.4).coins_line(11, 16, 2.4).coins_arc(j, 19.0, v).letter(13, 4.2)
    return [pasture, sign_ditch, terrace, posts, hayloft]


def hard(j):
    v = ARC_SPEED[2]
    signs = Segment("Country_Hard_Signs", 30, 2).ground(0, 30)
    signs.prop("Fence", 2).prop("Tree", 27)
    signs.hazard(SIGN, 8).hazard(SIGN, 20)
    throw_line(signs, 8, v)
    throw_line(signs, 20, v).letter(20, 5.0)

    ditches = Segment("Country_Hard_Ditches", 30, 2).ground(0, 9).ground(12, 18).ground(21, 30)
    ditches.prop("Fence", 4).prop("Sunflowers", 26)
    ditches.hazard(ROCK, 15)
    ditches.coins_arc(j, 7.6, v).coins_arc(j, 13.2, v).coins_arc(j, 19.4, v).collectible(19.5, 3.2)

    steps = Segment("Country_Hard_Steps", 30, 2).ground(0, 7).ground(7, 13, top=1.0).ground(13, 19, top=2.0)
    steps.ground(19, 30)
    steps.prop("HayBale", 3).prop("Fence", 16, y=2.0).prop("Tree", 27)
    steps.hazard(ROCK, 4).hazard(POST, 25)
    steps.coins_arc(j, 2.2, v).coins_line(8, 11, 2.0).coins_line(14, 17, 3.0).coins_arc(j, 22.4, v).letter(16, 4.6)

    mixed = Segment("Country_Hard_Mixed", 32, 2).ground(0, 32)
    mixed.prop("Fence", 2).prop("HayBale", 30)
    mixed.power_up(3, 1.2).hazard(ROCK, 7).hazard(SIGN, 15.5).hazard(POST, 27)
    mixed.coins_arc(j, 5.0, v)
    throw_line(mixed, 15.5, v).coins_arc(j, 24.4, v)
    return [signs, ditches, steps, mixed]


def fallbacks(j):
    meadow = Segment("Country_Calm_Meadow", 20, "fallback").ground(0, 20)
    meadow.prop("Tree", 4).prop("HayBale", 9).prop("Sunflowers", 15)
    meadow.coins_line(5, 15, 1.0)

    orchard = Segment("Country_Calm_Orchard", 20, "fallback").ground(0, 20)
    orchard.prop("Tree", 3).prop("Tree", 10).prop("Fence", 17)
    orchard.coins_line(3, 6, 1.0).coins_arc(j, 8.0, ARC_SPEED[0], spacing=1.3).coins_line(15, 17, 1.0)
    return [meadow, orchard]


# Successors keep the run flowing: a breather after the hard stretches, and never two sign segments in a row.
SUCCESSORS = {
    "Country_Hard_Signs": ["Country_Calm_Meadow", "Country_Calm_Orchard"],
    "Country_Hard_Steps": ["Country_Calm_Meadow", "Country_Calm_Orchard"],
    "Country_Hard_Ditches": ["Country_Hard_Mixed", "Country_Calm_Meadow"],
    "Country_Medium_SignDitch": ["Country_Medium_Pasture", "Country_Medium_Terrace", "Country_Medium_Posts"],
    "Country_Gentle_Sign": ["Country_Gentle_Lane", "Country_Gentle_Rocks", "Country_Gentle_Bank"],
}


def all_segments(j):
    return gentle(j) + medium(j) + hard(j) + fallbacks(j)
