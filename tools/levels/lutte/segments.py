"""The wrestling fair's segments: the fair's entrance where a run starts, the podium with the goal line, fifteen
fair segments in three tiers and two calm fallbacks.

On foot the wrestler jumps (twice in the air from tier 2 on) over the fair's bins, horns, cows and crowds. A ring
is a segment with the bull waiting at its start (TaurusStart): touching it mounts the wrestler, who then rides
bigger and faster through whatever stands in the ring (the bull throws it off), jumps from the ground without the
jump rules and boosts in the air over the ring's ditches; the rope post (TaurusStopJump) ends the jumping and the
gate (TaurusEnd) the ride, with room after it for the hop off the bull. Tier 0 teaches one thing at a time and its
ring has no ditch; tier 1 combines two and its ring has one ditch for the bull's jump; tier 2 asks for the double
jump on foot and the boost over the wide ditches of its ring. Coins trace the line, letters sit on the harder
line, the collectible hides off it, pants hang along the way, and power-ups come before the stretch they help.
The rings carry coins only: the bull throws off everything in them, so letters there would ask nothing.
"""

from functools import partial

import segment_builder

from .hazards import kind

Segment = partial(segment_builder.Segment, theme="Lutte")

TRASH, HORN, COW = kind("Lutte_Trash"), kind("Lutte_AlpineHorn"), kind("Lutte_Cow")
HORNUS, SIT, ROCK, FLAG = kind("Lutte_Hornus"), kind("Lutte_SitPeople"), kind("Lutte_RockPeople"), kind(
    "Lutte_FlagPeople")

PANTS = "prefabs/objects/Lutte/Pants"
BULL = "prefabs/objects/Lutte/TaurusStart"
STOP = "prefabs/objects/Lutte/TaurusStopJump"
GATE = "prefabs/objects/Lutte/TaurusEnd"

# The speed coin arcs are drawn for in each tier (the run's speed climbs while the tiers do).
ARC_SPEED = {0: 7.5, 1: 9.0, 2: 10.5}
# What the ride multiplies the speed by (the wrestler's speedFactorOnTaurus).
RIDE = 1.3
# Room after the gate: the dismount waits for the ground, and the hop off lands about a second later.
AFTER_GATE = 15


def ring(name, length, tier, bull_x, stop_x, gate_x):
    """A ring: the bull waiting at bull_x, the rope post at stop_x, the gate at gate_x."""
    assert length - gate_x >= AFTER_GATE, f"{name}: too little room after the gate"
    s = Segment(name, length, tier)
    s.place(BULL, bull_x).zone("taurus_start", bull_x, bull_x, 0, 3)
    s.place(STOP, stop_x).zone("taurus_stop", stop_x, stop_x, 0, 12)
    s.place(GATE, gate_x).zone("taurus_end", gate_x, gate_x, 0, 12)
    return s


def start_segment():
    s = Segment("Lutte_Start", 30, tier=None)
    s.ground(-30, 30)
    s.prop("Fir", -10).prop("Start_Arch", -2, pivot=(0.5, 0.02)).prop("Hut", 8).prop("Flag", 15).prop("Fir", 21)
    s.coins_line(10, 16, 1.0).coins_line(22, 26, 1.0)
    return s


def end_segment(goal_x=9.5):
    s = Segment("Lutte_End", 56, tier=None)
    s.ground(0, 56)
    s.prop("End_Podium", goal_x + 4, pivot=(0.5, 0.02)).prop("Flag", 18).prop("Stand", 25).prop("Fir", 33)
    s.prop("Flag", 38).prop("Hut", 44).prop("Fir", 51)
    s.pickups.append(("prefabs/objects/GoalLine", goal_x, 0.0))
    s.decor = [("sprites/common/goal_line", goal_x, -0.2)]
    return s


def gentle(j):
    v = ARC_SPEED[0]
    fairground = Segment("Lutte_Gentle_Fairground", 24, 0).ground(0, 24)
    fairground.prop("Hut", 4).prop("Flag", 20)
    fairground.hazard(TRASH, 13).coins_line(3, 8, 1.0).coins_arc(j, 10.6, v).place(PANTS, 19, 1.2)

    horn = Segment("Lutte_Gentle_Horn", 26, 0).ground(0, 26)
    horn.prop("Fir", 3).prop("Bell", 22)
    horn.hazard(HORN, 13).coins_arc(j, 10.0, v).collectible(20.5, 3.6)

    bench = Segment("Lutte_Gentle_Bench", 26, 0).ground(0, 26)
    bench.prop("Stand", 5).prop("Flag", 22)
    bench.hazard(SIT, 13).coins_arc(j, 10.2, v).power_up(21, 1.2)

    ditch = Segment("Lutte_Gentle_Ditch", 26, 0).ground(0, 11).ground(14, 26)
    ditch.prop("Fir", 5).prop("Hut", 20)
    ditch.coins_line(4, 8, 1.0).coins_arc(j, 9.4, v).place(PANTS, 20, 1.2)

    # The first ring: the bull waits, the rider runs it through the bins and the crowd, no ditch yet.
    first = ring("Lutte_Gentle_Ring", 46, 0, 5, 25, 28).ground(0, 46)
    first.prop("Stand", 12).prop("Flag", 20).prop("Fir", 38)
    first.hazard(TRASH, 11).hazard(COW, 16).hazard(SIT, 21)
    first.coins_line(9, 22, 1.0, spacing=1.3).coins_line(33, 40, 1.0)
    return [fairground, horn, bench, ditch, first]


def medium(j):
    v = ARC_SPEED[1]
    cows = Segment("Lutte_Medium_Cows", 28, 1).ground(0, 28)
    cows.prop("Fir", 3).prop("Bell", 25)
    cows.hazard(COW, 9).hazard(HORNUS, 20).coins_arc(j, 5.6, v).coins_arc(j, 16.9, v).letter(9.2, 4.1)

    stands = Segment("Lutte_Medium_Stands", 28, 1).ground(0, 28).platform(9, 17, 1.5)
    stands.prop("Stand", 4).prop("Flag", 25)
    stands.hazard(TRASH, 21).coins_line(10, 16, 2.5).coins_arc(j, 18.4, v).place(PANTS, 13, 3.4)

    stones = Segment("Lutte_Medium_Stones", 28, 1).ground(0, 28)
    stones.prop("Hut", 3).prop("Fir", 25)
    stones.hazard(ROCK, 10).hazard(HORNUS, 21).coins_arc(j, 6.3, v).coins_arc(j, 17.8, v).collectible(14.5, 4.2)

    gap = Segment("Lutte_Medium_Gap", 28, 1).ground(0, 10).ground(15, 28)
    gap.prop("Fir", 4).prop("Flag", 24)
    gap.hazard(TRASH, 22).coins_arc(j, 8.6, v).coins_arc(j, 19.2, v).power_up(3, 1.2).letter(12.5, 3.6)

    # A ditch in the ring: the bull's jump carries the rider over, the crowd beyond it is thrown off.
    ditch_ring = ring("Lutte_Medium_Ring", 48, 1, 5, 28, 31).ground(0, 16).ground(20, 48)
    ditch_ring.prop("Stand", 26).prop("Fir", 40)
    ditch_ring.hazard(COW, 11).hazard(ROCK, 23).hazard(FLAG, 26)
    ditch_ring.coins_arc(j, 13.2, v * RIDE, spacing=1.5).coins_line(35, 42, 1.0)
    return [cows, stands, stones, gap, ditch_ring]


def hard(j):
    v = ARC_SPEED[2]
    # A flag thrower too tall for one jump: the second jump in the air clears him.
    parade = Segment("Lutte_Hard_Parade", 32, 2).ground(0, 32)
    parade.prop("Flag", 3).prop("Stand", 29)
    parade.hazard(FLAG, 9).hazard(ROCK, 19).hazard(SIT, 27).coins_arc(j, 5.4, v).coins_arc(j, 15.6, v)
    parade.letter(9.2, 5.2).place(PANTS, 23, 1.2)

    herd = Segment("Lutte_Hard_Herd", 30, 2).ground(0, 19).ground(24, 30)
    herd.prop("Bell", 3).prop("Fir", 27)
    herd.hazard(COW, 8).hazard(COW, 12.5).coins_arc(j, 4.6, v).coins_arc(j, 16.4, v).collectible(11, 4.4)

    # Benches over a ditch: from one plank to the next, the second higher.
    benches = Segment("Lutte_Hard_Stands", 32, 2).ground(0, 8).platform(10, 16, 1.5).platform(19, 25, 2.5)
    benches.ground(27, 32)
    benches.prop("Stand", 2).prop("Flag", 30)
    benches.coins_line(11, 15, 2.5).coins_line(20, 24, 3.5).letter(26, 4.6)

    horns = Segment("Lutte_Hard_Horns", 30, 2).ground(0, 30)
    horns.prop("Hut", 3).prop("Bell", 27)
    horns.hazard(HORN, 8).hazard(HORNUS, 15.5).hazard(HORN, 23).coins_arc(j, 5.2, v).coins_arc(j, 12.4, v)
    horns.coins_arc(j, 20.0, v).power_up(27, 1.2).letter(15.9, 4.3)

    # Two wide ditches in the ring: the bull's jump and a boost in the air over each.
    arena = ring("Lutte_Hard_Ring", 58, 2, 5, 40, 43).ground(0, 14).ground(22, 30).ground(38, 58)
    arena.prop("Stand", 26).prop("Fir", 50)
    arena.hazard(TRASH, 11).hazard(FLAG, 26.5).hazard(COW, 47)
    arena.coins_line(7, 12, 1.0).coins_line(46, 54, 1.0)
    return [parade, herd, benches, horns, arena]


def fallbacks(j):
    meadow = Segment("Lutte_Calm_Meadow", 20, "fallback").ground(0, 20)
    meadow.prop("Fir", 4).prop("Bell", 10).prop("Fir", 16)
    meadow.coins_line(5, 15, 1.0)

    stalls = Segment("Lutte_Calm_Stalls", 20, "fallback").ground(0, 20)
    stalls.prop("Hut", 4).prop("Flag", 11).prop("Hut", 16)
    stalls.coins_line(3, 6, 1.0).coins_arc(j, 8.0, ARC_SPEED[0], spacing=1.3).coins_line(15, 17, 1.0)
    return [meadow, stalls]


CALM = ["Lutte_Calm_Meadow", "Lutte_Calm_Stalls"]
# After a ring or a hard stretch a breather; the rings never follow each other.
SUCCESSORS = {
    "Lutte_Gentle_Ring": ["Lutte_Gentle_Fairground", "Lutte_Gentle_Horn", "Lutte_Gentle_Bench"] + CALM,
    "Lutte_Medium_Ring": ["Lutte_Gentle_Fairground", "Lutte_Medium_Stands", "Lutte_Medium_Cows"] + CALM,
    "Lutte_Hard_Ring": CALM,
    "Lutte_Hard_Parade": CALM,
    "Lutte_Hard_Stands": CALM + ["Lutte_Medium_Cows"],
    "Lutte_Hard_Herd": CALM + ["Lutte_Medium_Stones"],
}


def all_segments(j):
    return gentle(j) + medium(j) + hard(j) + fallbacks(j)
