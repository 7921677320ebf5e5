"""The office's segments: the lift lobby where a run starts, the exit with the goal line, sixteen office
segments in three tiers and two calm fallbacks.

Tier 0 teaches one thing at a time (a hop over paperwork, a printer, a spill, a stairwell, a pile of boxes that
only slows, the shutter to roll under) and is crossed with ground jumps alone; tier 1 combines two and may ask
for the boost; tier 2 asks for the boost's timing over wide gaps and between shutters. Coins trace the line a
racer can follow (jump arcs, and boost glides drawn from the racer's own boost), letters sit on the harder
line, the collectible hides off it, and power-ups come before the stretch where they help.
"""

from functools import partial

import segment_builder
from boost import boost_glide

from .hazards import DOOR_HEIGHT, kind

Segment = partial(segment_builder.Segment, theme="Work")

WATER, PRINTER, PAPER = kind("Work_Water"), kind("Work_Printer"), kind("Work_Paper")
BOXES, SIGN, DOOR = kind("Work_Boxes"), kind("Work_WetSign"), kind("Work_Door")

# The speed coin arcs are drawn for in each tier (the run's speed climbs while the tiers do).
ARC_SPEED = {0: 8.5, 1: 10.0, 2: 11.5}


def start_segment():
    s = Segment("Work_Start", 30, tier=None)
    s.ground(-30, 30)
    s.prop("Plant", -9).prop("Start_Reception", -2, pivot=(0.5, 0.03)).prop("Cooler", 8).prop("Plant", 17)
    s.coins_line(10, 16, 1.0).coins_line(22, 26, 1.0)
    return s


def end_segment(goal_x=9.5):
    s = Segment("Work_End", 56, tier=None)
    s.ground(0, 56)
    s.prop("End_ExitDoor", goal_x - 5, pivot=(0.5, 0.03)).prop("Plant", 16).prop("Desk", 21).prop("Cabinet", 27)
    s.prop("Plant", 32).prop("Lamp", 37).prop("Desk", 44).prop("Plant", 50)
    s.pickups.append(("prefabs/objects/GoalLine", goal_x, 0.0))
    s.decor = [("sprites/common/goal_line", goal_x, -0.2)]
    return s


def gentle(j):
    v = ARC_SPEED[0]
    corridor = Segment("Work_Gentle_Corridor", 24, 0).ground(0, 24)
    corridor.prop("Plant", 4).prop("Desk", 9).prop("Lamp", 20)
    corridor.hazard(PAPER, 13).coins_line(3, 8, 1.0).coins_arc(j, 10.9, v, spacing=1.2)

    printers = Segment("Work_Gentle_Printers", 26, 0).ground(0, 26)
    printers.prop("Cabinet", 3).prop("Plant", 14).prop("Desk", 23)
    printers.hazard(PRINTER, 8).hazard(PRINTER, 18)
    printers.coins_arc(j, 5.3, v).coins_arc(j, 15.3, v)

    # The first obstacle that only slows: jump it, or bump it and lose speed for a moment.
    boxes = Segment("Work_Gentle_Boxes", 24, 0).ground(0, 24)
    boxes.prop("Lamp", 3).prop("Cabinet", 19)
    boxes.hazard(BOXES, 12).coins_line(3, 8, 1.0).coins_arc(j, 9.6, v)

    spill = Segment("Work_Gentle_Spill", 26, 0).ground(0, 26)
    spill.prop("Cooler", 6).prop("Plant", 21)
    spill.hazard(WATER, 12.5).coins_arc(j, 9.0, v).collectible(17.5, 4.0)

    stairwell = Segment("Work_Gentle_Stairwell", 26, 0).ground(0, 11).ground(15, 26)
    stairwell.prop("Desk", 5).prop("Lamp", 20)
    stairwell.coins_line(4, 8, 1.0).coins_arc(j, 9.8, v).power_up(22, 1.2)

    # The shutter comes down as the stretch appears: run under it, coins show the way.
    shutter = Segment("Work_Gentle_Shutter", 26, 0).ground(0, 26)
    shutter.prop("Cabinet", 4).prop("Plant", 23)
    shutter.hazard(DOOR, 12, DOOR_HEIGHT).coins_line(9, 15, 1.0, spacing=1.5).hazard(SIGN, 20.5)
    shutter.coins_arc(j, 17.8, v)
    return [corridor, printers, boxes, spill, stairwell, shutter]


def medium(j):
    v = ARC_SPEED[1]
    desk_row = Segment("Work_Medium_DeskRow", 28, 1).ground(0, 9).ground(9, 18, top=1.0).ground(18, 28)
    desk_row.prop("Plant", 3).prop("Lamp", 24)
    desk_row.hazard(PAPER, 14, 1.0).hazard(SIGN, 23)
    desk_row.coins_arc(j, 6.5, v, land=1.0).letter(14.4, 4.2).coins_arc(j, 20.3, v)

    # A lift shaft a jump alone only clears at the top speed: the boost carries the racer over at any speed.
    elevator = Segment("Work_Medium_Elevator", 28, 1).ground(0, 10).ground(17, 28)
    elevator.prop("Desk", 4).prop("Cabinet", 23)
    boost_glide(elevator, j, 9.0, v, 0.38).hazard(PAPER, 23)
    elevator.coins_arc(j, 20.7, v)

    copy_room = Segment("Work_Medium_CopyRoom", 28, 1).ground(0, 28)
    copy_room.prop("Cabinet", 3).prop("Plant", 26)
    copy_room.hazard(PRINTER, 8).hazard(BOXES, 15.5).hazard(PRINTER, 22.5)
    copy_room.coins_arc(j, 4.9, v).coins_arc(j, 12.4, v).coins_arc(j, 19.4, v)

    flood = Segment("Work_Medium_Flood", 30, 1).ground(0, 30)
    flood.prop("Cooler", 4).prop("Desk", 27)
    flood.hazard(WATER, 10).hazard(DOOR, 19.5, DOOR_HEIGHT).hazard(PAPER, 26)
    flood.coins_arc(j, 6.6, v).coins_line(17, 22, 1.0).coins_arc(j, 23.2, v).collectible(23.0, 3.9)

    mail = Segment("Work_Medium_Mail", 28, 1).ground(0, 28)
    mail.prop("Lamp", 3).prop("Plant", 25)
    mail.hazard(BOXES, 8).hazard(BOXES, 9.0).hazard(WATER, 19.5)
    mail.coins_arc(j, 5.2, v).coins_arc(j, 16.0, v).letter(19.5, 3.9)
    return [desk_row, elevator, copy_room, flood, mail]


def hard(j):
    v = ARC_SPEED[2]
    # A filing cabinet in the middle of an open atrium: a hop onto it, a boosted leap off it.
    atrium = Segment("Work_Hard_Atrium", 30, 2).ground(0, 8).platform(12, 16, 1.5).ground(23, 30)
    atrium.prop("Plant", 3).prop("Desk", 27)
    atrium.coins_arc(j, 6.6, v, land=1.5).letter(18.5, 4.2)
    boost_glide(atrium, j, 15.2, v, 0.4, base=1.5, land=0.0)

    gap = Segment("Work_Hard_Gap", 28, 2).ground(0, 8).ground(19, 28)
    gap.prop("Cabinet", 3).prop("Lamp", 25)
    gap.power_up(3, 1.2)
    boost_glide(gap, j, 7.0, v, 0.42).hazard(PRINTER, 24.5)

    gauntlet = Segment("Work_Hard_Gauntlet", 34, 2).ground(0, 34)
    gauntlet.prop("Desk", 2).prop("Plant", 32)
    gauntlet.hazard(PAPER, 6).hazard(PRINTER, 13).hazard(WATER, 23.5).hazard(BOXES, 31)
    gauntlet.coins_arc(j, 3.4, v).coins_arc(j, 10.3, v).coins_arc(j, 20.4, v).coins_arc(j, 28.3, v)

    shutters = Segment("Work_Hard_Shutters", 32, 2).ground(0, 32)
    shutters.prop("Cabinet", 3).prop("Cooler", 29)
    shutters.hazard(DOOR, 8, DOOR_HEIGHT).hazard(PAPER, 15.5).hazard(DOOR, 23.5, DOOR_HEIGHT).hazard(WATER, 30)
    shutters.coins_line(6, 10, 1.0).coins_arc(j, 13.0, v).coins_line(22, 25, 1.0).collectible(16, 4.1)

    cabinets = Segment("Work_Hard_Cabinets", 32, 2).ground(0, 7).ground(7, 13, top=1.0).ground(13, 18, top=2.0)
    cabinets.ground(26, 32)
    cabinets.prop("Plant", 3).prop("Lamp", 29)
    cabinets.coins_line(2, 5, 1.0).coins_line(8, 12, 2.0).coins_line(14, 16, 3.0).letter(21, 4.9)
    boost_glide(cabinets, j, 17.0, v, 0.4, base=2.0, land=0.0)
    return [atrium, gap, gauntlet, shutters, cabinets]


def fallbacks(j):
    lounge = Segment("Work_Calm_Lounge", 20, "fallback").ground(0, 20)
    lounge.prop("Plant", 4).prop("Cooler", 9).prop("Plant", 15)
    lounge.coins_line(5, 15, 1.0)

    kitchen = Segment("Work_Calm_Kitchen", 20, "fallback").ground(0, 20)
    kitchen.prop("Cabinet", 3).prop("Lamp", 10).prop("Desk", 17)
    kitchen.coins_line(3, 6, 1.0).coins_arc(j, 8.0, ARC_SPEED[0], spacing=1.3).coins_line(15, 17, 1.0)
    return [lounge, kitchen]


# After a hard stretch a breather, and the boosted leaps never follow each other.
SUCCESSORS = {
    "Work_Hard_Atrium": ["Work_Calm_Lounge", "Work_Calm_Kitchen"],
    "Work_Hard_Gap": ["Work_Calm_Lounge", "Work_Calm_Kitchen"],
    "Work_Hard_Cabinets": ["Work_Calm_Lounge", "Work_Calm_Kitchen"],
    "Work_Hard_Shutters": ["Work_Hard_Gauntlet", "Work_Calm_Kitchen"],
    "Work_Medium_Elevator": ["Work_Medium_CopyRoom", "Work_Medium_Mail", "Work_Medium_DeskRow"],
    "Work_Gentle_Stairwell": ["Work_Gentle_Corridor", "Work_Gentle_Boxes", "Work_Gentle_Shutter"],
}


def all_segments(j):
    return gentle(j) + medium(j) + hard(j) + fallbacks(j)
