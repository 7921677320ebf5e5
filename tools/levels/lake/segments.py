"""The lake's segments: the jetty where a run starts, the beach with the goal line, fourteen stretches of water
in three tiers and two calm fallbacks.

The running line is the water's surface (y = 0); the bed lies 5 below it, and the segments' entry and exit
points are on the bed. Tier 0 teaches one thing at a time (dive under a buoy, under a boat, over the rocks, an
air bubble, a jetty to leap onto); tier 1 combines two; tier 2 asks for timing and long dives; the fallbacks
are calm open water. Coins trace the dive (a press dips the swimmer about two units, a held press deeper),
letters sit on the harder line (deep, or up on a jetty), the collectible hides off it, and power-ups come
before the stretch where they help.
"""

from functools import partial

import segment_builder

from .hazards import LAKE_HAZARDS, kind

BED = -5.0
BOTTOM = -6.5
BOAT, ROCK, BUOY = kind("Lake_Boat"), kind("Lake_Rock"), kind("Lake_Buoy")
# Seconds of breath an air bubble leaves at least (its 500 of the swimmer's 250 a second).
AIR_BUBBLE_SECONDS = 2.0
WATER_TILE = 4


class LakeSegment(segment_builder.Segment):
    """A stretch of the lake: its bed from end to end, the water drawn over it, and the lake's own pieces."""

    def __init__(self, name, length, tier):
        super().__init__(name, length, tier, theme="Lake", bottom=BOTTOM, floor=BED)
        self.ground(0, length, BED)
        self.buoys = []

    def collectible(self, x, y):
        self.pickups.append(("prefabs/objects/Lake_CollectiblePlacement", x, y))
        return self

    def buoy(self, x):
        """A buoy spawner: the buoy is made when the segment appears (its touch box is known here)."""
        self.place("prefabs/objects/Lake_BuoySpawn", x, 0.0)
        self.buoys.append(x)
        return self

    def air_bubble(self, x, y):
        """An air bubble rising from (x, y) to the surface, where it pops."""
        self.place("prefabs/objects/Lake_AirBubble", x, y)
        self.zone("air", x - 0.6, x + 0.6, y - 0.4, -0.3, AIR_BUBBLE_SECONDS)
        return self

    def big_bubble(self, x, y):
        """A bubble that takes the swimmer in and carries it up and along."""
        self.place("prefabs/objects/Lake_Bubble", x, y)
        return self

    def jetty(self, x0, x1, top):
        """A one-way jetty: swum through from below, landed on from above."""
        self.platform(x0, x1, top, one_way=True)
        return self

    def dive_coins(self, x0, x1, depth=-1.8, spacing=1.0):
        """Coins along a dive under something: down, along at `depth`, back up."""
        self.coin(x0 - 1.0, -0.9)
        self.coins_line(x0, x1, depth, spacing)
        self.coin(x1 + 1.0, -0.9)
        return self

    def prefab(self):
        node = super().prefab()
        # The water over the whole stretch, behind the bed, the hazards and the swimmer, in front of the far
        # layers: its surface line and a light tint down to the bed.
        for i, x in enumerate(range(0, self.length, WATER_TILE)):
            node["children"].insert(i, {"name": f"Water_{i}", "transform": segment_builder.at(x + WATER_TILE / 2, 0),
                                        "components": segment_builder.sprite("sprites/Lake/Lake_Water",
                                                                             pivot=(0.5, 0.96), layer="Default")})
        return node

    def course(self):
        c = super().course()
        c.hazards += [BUOY.touch_box(x, 0.0) for x in self.buoys]
        return c


def start_segment():
    s = LakeSegment("Lake_Start", 30, tier=None)
    s.jetty(-30, 2, 1.2)
    s.prop("Reeds", -6, BED).prop("Reeds", 12, BED).prop("Lilies", 20, -0.05)
    s.coins_line(10, 16, -0.3).coins_line(22, 26, -0.3)
    return s


def end_segment(goal_x=9.5):
    s = LakeSegment("Lake_End", 56, tier=None)
    s.prop("End_Beach", goal_x - 4, BED, pivot=(0.5, 0.02))
    s.prop("Reeds", 18, BED).prop("Lilies", 26, -0.05).prop("Reeds", 34, BED).prop("Lilies", 44, -0.05)
    s.pickups.append(("prefabs/objects/GoalLine", goal_x, BED))
    return s


def gentle():
    buoys = LakeSegment("Lake_Gentle_Buoys", 24, 0).buoy(9).buoy(17)
    buoys.prop("Reeds", 3, BED).prop("Lilies", 13, -0.05)
    buoys.dive_coins(8.5, 9.5).dive_coins(16.5, 17.5)

    boat = LakeSegment("Lake_Gentle_Boat", 24, 0).hazard(BOAT, 12)
    boat.prop("Reeds", 4, BED).prop("Reeds", 20, BED)
    boat.dive_coins(10, 14)

    rocks = LakeSegment("Lake_Gentle_Rocks", 26, 0).hazard(ROCK, 8, BED).hazard(ROCK, 17, BED)
    rocks.prop("Weed", 12, BED).prop("Weed", 22, BED)
    rocks.coins_line(4, 22, -0.3, spacing=2.0).collectible(12.5, -3.0)

    air = LakeSegment("Lake_Gentle_AirBubbles", 26, 0).air_bubble(10, -3.5).air_bubble(16, -3.0)
    air.prop("Weed", 6, BED).prop("Reeds", 21, BED)
    air.coins_line(8, 18, -2.2).power_up(22, -0.3)

    # A jetty low enough to leap onto after a deep dive: its letter waits up there.
    jetty = LakeSegment("Lake_Gentle_Jetty", 26, 0).jetty(10, 17, 1.0)
    jetty.prop("Reeds", 4, BED).prop("Lilies", 21, -0.05)
    jetty.coins_line(11, 16, 1.6).letter(13.5, -2.6)
    return [buoys, boat, rocks, air, jetty]


def medium():
    boat_rocks = LakeSegment("Lake_Medium_BoatRocks", 28, 1).hazard(BOAT, 13).hazard(ROCK, 13, BED)
    boat_rocks.prop("Weed", 5, BED).prop("Reeds", 24, BED)
    boat_rocks.dive_coins(11, 15, depth=-1.7).letter(19, -3.6)

    buoy_line = LakeSegment("Lake_Medium_BuoyLine", 28, 1).buoy(7).hazard(BOAT, 14).buoy(21)
    buoy_line.prop("Lilies", 3, -0.05).prop("Weed", 25, BED)
    buoy_line.dive_coins(6.5, 7.5).dive_coins(12, 16).dive_coins(20.5, 21.5)

    barge = LakeSegment("Lake_Medium_Barge", 28, 1).hazard(BOAT, 11).hazard(BOAT, 14.4).air_bubble(13, -3.5)
    barge.prop("Reeds", 3, BED).prop("Weed", 24, BED)
    barge.dive_coins(9, 16.5, depth=-2.0).collectible(13, -2.6)

    lift = LakeSegment("Lake_Medium_Lift", 28, 1).big_bubble(8, -2.5).buoy(13).jetty(15, 22, 1.6)
    lift.prop("Weed", 4, BED).prop("Reeds", 25, BED)
    lift.coins_line(16, 21, 2.1).letter(18.5, 2.4).dive_coins(12.5, 13.5)

    rocks_buoys = LakeSegment("Lake_Medium_RockGarden", 28, 1).hazard(ROCK, 6, BED).buoy(10).hazard(ROCK, 14, BED)
    rocks_buoys.buoy(18).hazard(ROCK, 22, BED)
    rocks_buoys.dive_coins(9.5, 10.5, depth=-1.6).dive_coins(17.5, 18.5, depth=-1.6).power_up(25, -0.3)
    return [boat_rocks, buoy_line, barge, lift, rocks_buoys]


def hard():
    convoy = LakeSegment("Lake_Hard_Convoy", 30, 2).hazard(BOAT, 9).hazard(BOAT, 17).hazard(ROCK, 13, BED)
    convoy.prop("Reeds", 3, BED).prop("Weed", 26, BED)
    convoy.dive_coins(7.5, 10.5).dive_coins(15.5, 18.5).letter(13, -2.0)

    slalom = LakeSegment("Lake_Hard_Slalom", 30, 2).buoy(6).hazard(BOAT, 11).buoy(16).hazard(BOAT, 21).buoy(26)
    slalom.hazard(ROCK, 14, BED).hazard(ROCK, 24, BED)
    slalom.dive_coins(9.5, 12.5).dive_coins(19.5, 22.5)

    long_dive = LakeSegment("Lake_Hard_LongDive", 30, 2).hazard(BOAT, 10).hazard(BOAT, 13.4).hazard(BOAT, 16.8)
    long_dive.air_bubble(13.4, -3.0)
    long_dive.prop("Weed", 4, BED).prop("Weed", 25, BED)
    long_dive.dive_coins(8.5, 18.5, depth=-2.2, spacing=1.5).collectible(13.4, -2.6)

    narrows = LakeSegment("Lake_Hard_Narrows", 30, 2).hazard(ROCK, 7, BED).hazard(BOAT, 11).buoy(17)
    narrows.hazard(ROCK, 21, BED).hazard(BOAT, 24)
    narrows.prop("Reeds", 3, BED).dive_coins(9.5, 12.5, depth=-1.7).dive_coins(22.5, 25.5, depth=-1.7)
    return [convoy, slalom, long_dive, narrows]


def fallbacks():
    reeds = LakeSegment("Lake_Calm_Reeds", 22, "fallback")
    reeds.prop("Reeds", 3, BED).prop("Lilies", 9, -0.05).prop("Reeds", 15, BED).prop("Lilies", 19, -0.05)
    reeds.coins_line(6, 16, -0.3, spacing=2.0)
    open_water = LakeSegment("Lake_Calm_OpenWater", 22, "fallback")
    open_water.prop("Weed", 5, BED).prop("Weed", 14, BED)
    open_water.coins_line(4, 18, -0.3, spacing=2.0).air_bubble(11, -3.0)
    return [reeds, open_water]


SUCCESSORS = {
    "Lake_Hard_Convoy": ["Lake_Calm_Reeds", "Lake_Calm_OpenWater"],
    "Lake_Hard_LongDive": ["Lake_Calm_Reeds", "Lake_Calm_OpenWater"],
    "Lake_Hard_Narrows": ["Lake_Hard_Slalom", "Lake_Calm_OpenWater"],
    "Lake_Medium_Barge": ["Lake_Medium_BuoyLine", "Lake_Medium_RockGarden", "Lake_Calm_Reeds"],
    "Lake_Gentle_Jetty": ["Lake_Gentle_Buoys", "Lake_Gentle_Boat", "Lake_Gentle_Rocks"],
}


def all_segments(model):
    return gentle() + medium() + hard() + fallbacks()


HAZARDS = LAKE_HAZARDS
