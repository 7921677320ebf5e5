"""The festival's segments: the gate where a run starts, the main stage with the goal line, fourteen festival
segments in three tiers and two calm fallbacks.

The crowd is a surface to run on: its heads stand 1.2 above the festival ground, the runner hops up and surfs
it, and what is lost on it (a cooler) must be jumped there. Umbrellas float over the runner's line: touched,
one carries the runner up for a while (to the letters and hats above), and a jump lets go of it. Hats lie
about for the runner's tower. Tier 0 teaches one thing at a time (the mud, the crowd, an umbrella, a bin);
tier 1 combines two; tier 2 asks for timing on and off the crowd.
"""

from functools import partial

import segment_builder

from .hazards import kind

Segment = partial(segment_builder.Segment, theme="Orvane")

PEOPLE, CRATE, MUD, TRASH = (kind("Orvane_Pepole"), kind("Orvane_CrwdObejct"), kind("Orvane_Mud"),
                             kind("Orvane_Trash"))

# The heads of the crowd.
CROWD = 1.2
UMBRELLA = "prefabs/objects/Orvane_Umbrella"
HAT = "prefabs/objects/Orvane_Hat"
# The speed coin arcs are drawn for in each tier (the run's speed climbs while the tiers do).
ARC_SPEED = {0: 8.0, 1: 9.5, 2: 11.0}


def umbrella(s, x, y=3.4):
    """An umbrella floating over the line: its handle within a hop's reach."""
    return s.place(UMBRELLA, x, y)


def hat(s, x, y=0.6):
    return s.place(HAT, x, y)


def start_segment():
    s = Segment("Orvane_Start", 30, tier=None)
    s.ground(-30, 30)
    s.prop("Flag", -8).prop("Start_Gate", -1.5, pivot=(0.5, 0.03)).prop("Lantern", 9).prop("Flag", 18)
    s.coins_line(10, 16, 1.0).coins_line(22, 26, 1.0)
    hat(s, 20)
    return s


def end_segment(goal_x=9.5):
    s = Segment("Orvane_End", 56, tier=None)
    s.ground(0, 56)
    s.prop("End_Stage", goal_x + 8, pivot=(0.5, 0.02)).prop("Lantern", 2).prop("Flag", 30).prop("Lantern", 36)
    s.prop("Flag", 44).prop("Lantern", 50)
    s.pickups.append(("prefabs/objects/GoalLine", goal_x, 0.0))
    s.decor = [("sprites/common/goal_line", goal_x, -0.2)]
    return s


def gentle(j):
    v = ARC_SPEED[0]
    field = Segment("Orvane_Gentle_Field", 24, 0).ground(0, 24)
    field.prop("Lantern", 4).prop("Flag", 9).prop("Lantern", 20)
    field.hazard(MUD, 13).coins_line(3, 8, 1.0).coins_arc(j, 10.6, v, spacing=1.2)
    hat(field, 19)

    bins = Segment("Orvane_Gentle_Bins", 26, 0).ground(0, 26)
    bins.prop("Lantern", 3).prop("Flag", 14).prop("Lantern", 23)
    bins.hazard(TRASH, 8).hazard(TRASH, 18)
    bins.coins_arc(j, 5.8, v).coins_arc(j, 15.8, v)

    # The first crowd: hop up onto the heads, surf, drop off at its end.
    crowd = Segment("Orvane_Gentle_Crowd", 26, 0).ground(0, 26).crowd(8, 18, CROWD)
    crowd.prop("Flag", 3).prop("Lantern", 22)
    crowd.coins_arc(j, 5.6, v, land=CROWD).coins_line(11, 16, CROWD + 1.0).letter(13.5, CROWD + 2.6)

    # An umbrella over the path: the hop into it is a ride up to the hat and the collectible.
    brolly = Segment("Orvane_Gentle_Umbrella", 26, 0).ground(0, 26)
    brolly.prop("Lantern", 4).prop("Flag", 21)
    umbrella(brolly, 9)
    brolly.coins_line(3, 7, 1.0).coins_line(11, 16, 4.0, spacing=1.25).collectible(18, 4.6)
    hat(brolly, 13, 5.2)

    people = Segment("Orvane_Gentle_Dancers", 26, 0).ground(0, 26)
    people.prop("Flag", 4).prop("Lantern", 16)
    people.hazard(PEOPLE, 12).coins_arc(j, 9.6, v).power_up(21, 1.2)
    return [field, bins, crowd, brolly, people]


def medium(j):
    v = ARC_SPEED[1]
    # Mud in front of the crowd: jump it onto the heads.
    mud_crowd = Segment("Orvane_Medium_MudCrowd", 28, 1).ground(0, 28).crowd(12, 21, CROWD)
    mud_crowd.prop("Lantern", 2).prop("Flag", 25)
    mud_crowd.hazard(MUD, 8.5).coins_arc(j, 6.4, v, land=CROWD).coins_line(14, 19, CROWD + 1.0)
    hat(mud_crowd, 24)

    # A cooler lost on the crowd's heads.
    cooler = Segment("Orvane_Medium_Cooler", 28, 1).ground(0, 28).crowd(6, 22, CROWD)
    cooler.prop("Flag", 2).prop("Lantern", 25)
    cooler.hazard(CRATE, 14, CROWD).coins_arc(j, 3.6, v, land=CROWD).coins_arc(j, 11.6, v, base=CROWD)
    cooler.letter(14.4, CROWD + 3.2)

    # A pool of mud under an umbrella: the ride goes over it, a jump does too.
    pond = Segment("Orvane_Medium_Pond", 28, 1).ground(0, 28)
    pond.prop("Lantern", 3).prop("Flag", 24)
    pond.hazard(MUD, 12).hazard(MUD, 14.2)
    umbrella(pond, 8)
    pond.coins_arc(j, 8.9, v).collectible(15, 5.8).power_up(24, 1.2)

    bar = Segment("Orvane_Medium_Bar", 28, 1).ground(0, 28)
    bar.prop("Stall", 4).prop("Lantern", 24)
    bar.hazard(TRASH, 9).hazard(PEOPLE, 19)
    bar.coins_arc(j, 6.8, v).coins_arc(j, 16.6, v)
    hat(bar, 13)

    # Two crowds with a gap between: off one, over the mud, onto the next.
    two_crowds = Segment("Orvane_Medium_TwoCrowds", 30, 1).ground(0, 30).crowd(5, 12, CROWD).crowd(17, 25, CROWD)
    two_crowds.prop("Flag", 2).prop("Lantern", 28)
    two_crowds.hazard(MUD, 14.5).coins_arc(j, 10.8, v, base=CROWD, land=CROWD).letter(14.5, CROWD + 3.4)
    return [mud_crowd, cooler, pond, bar, two_crowds]


def hard(j):
    v = ARC_SPEED[2]
    # Coolers on a long crowd: hop after hop on the heads.
    mosh = Segment("Orvane_Hard_Mosh", 30, 2).ground(0, 30).crowd(4, 26, CROWD)
    mosh.prop("Lantern", 2).prop("Flag", 28)
    mosh.hazard(CRATE, 10, CROWD).hazard(CRATE, 20, CROWD)
    mosh.coins_arc(j, 7.8, v, base=CROWD).coins_arc(j, 17.8, v, base=CROWD).letter(15, CROWD + 3.4)

    # Mud in a row, then the dancers: the air jump over the long pool.
    swamp = Segment("Orvane_Hard_Swamp", 30, 2).ground(0, 30)
    swamp.prop("Flag", 3).prop("Lantern", 27)
    swamp.hazard(MUD, 9).hazard(MUD, 11.1).hazard(MUD, 13.2).hazard(PEOPLE, 23)
    swamp.coins_arc(j, 6.6, v).coins_arc(j, 20.6, v)
    umbrella(swamp, 5)

    # Off the crowd straight over a bin, back onto the next crowd.
    jumps = Segment("Orvane_Hard_CrowdHop", 30, 2).ground(0, 30).crowd(3, 11, CROWD).crowd(19, 27, CROWD)
    jumps.prop("Lantern", 14).prop("Flag", 29)
    jumps.hazard(TRASH, 15).coins_arc(j, 10.2, v, base=CROWD, land=CROWD).collectible(15, 6.2)
    hat(jumps, 24, CROWD + 0.6)

    stage = Segment("Orvane_Hard_StageFront", 30, 2).ground(0, 30).crowd(14, 24, CROWD)
    stage.prop("Stall", 4).prop("Flag", 28)
    stage.hazard(PEOPLE, 9).hazard(CRATE, 20, CROWD)
    stage.coins_arc(j, 6.6, v).coins_arc(j, 17.6, v, base=CROWD, land=CROWD).power_up(27, 1.2)
    return [mosh, swamp, jumps, stage]


def fallbacks(j):
    meadow = Segment("Orvane_Calm_Meadow", 20, "fallback").ground(0, 20)
    meadow.prop("Lantern", 4).prop("Flag", 9).prop("Lantern", 15)
    meadow.coins_line(5, 15, 1.0)
    hat(meadow, 17)

    camp = Segment("Orvane_Calm_Camp", 20, "fallback").ground(0, 20)
    camp.prop("Tent", 4).prop("Lantern", 10).prop("Tent", 16)
    camp.coins_line(3, 6, 1.0).coins_arc(j, 8.0, ARC_SPEED[0], spacing=1.3).coins_line(15, 17, 1.0)
    return [meadow, camp]


# After a hard stretch a breather; two long crowds never follow each other.
SUCCESSORS = {
    "Orvane_Hard_Mosh": ["Orvane_Calm_Meadow", "Orvane_Calm_Camp"],
    "Orvane_Hard_Swamp": ["Orvane_Calm_Meadow", "Orvane_Calm_Camp"],
    "Orvane_Hard_CrowdHop": ["Orvane_Calm_Meadow", "Orvane_Calm_Camp"],
    "Orvane_Medium_Cooler": ["Orvane_Medium_Pond", "Orvane_Medium_Bar"],
}


def all_segments(j):
    return gentle(j) + medium(j) + hard(j) + fallbacks(j)
