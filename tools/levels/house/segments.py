"""The House's segments: the front hall where a run starts, the garden door with the goal line, twelve rooms in
three tiers and two calm fallbacks. Every segment starts and ends on the hall floor (height 0); in between the
character slides down stair flights into the cellar (-3) and bounces on trampolines back up, or onto the
landings (+3) and the attic (+6), and slides down again.

Tier 0 teaches one thing at a time (a suitcase to hop, a flight into the cellar with a trampoline out, a
trampoline onto a landing, a sledge before a long flight); tier 1 combines two (a hazard in the cellar, a piano
at the foot of the stairs, an armchair on the landing, a cellar hatch); tier 2 asks for timing (a jump off a
mid-flight landing, two trampolines one above the other, a piano in the cellar and a suitcase behind the wall,
hatches in a row). Coins trace the line the character takes (laid along its own path), letters of HOME sit on
the higher line a trampoline or an air jump reaches, the collectibles hide above the obvious path, power-ups come
before the stretch where they help.

Where the floor drops to a flight, a camera trigger at its top lowers the camera's lower edge, so the camera
follows the character down. Floors are tagged "Floor", flights "Stair"; ground reaches down to -6.5 under the
cellars.
"""

from functools import partial

import segment_builder

from .hazards import kind

BOTTOM = -6.5
Segment = partial(segment_builder.Segment, theme="House", bottom=BOTTOM, ground_tag="Floor")

PIANO, ARMCHAIR, SUITCASE = kind("House_Piano"), kind("House_Furniture"), kind("House_Suitcase")

HALL, CELLAR, LANDING, ATTIC = 0.0, -3.0, 3.0, 6.0
# A flight drops 3 over 8 units (about 20.6 degrees); the long ones 3 over 12 (about 14 degrees).
FLIGHT = 8
LONG_FLIGHT = 12
# A trampoline's middle stands this far before the wall of the floor above it: a bounce from its near edge comes
# down on the floor above at the slowest speed, and one from its far edge (a runner falling onto it) still clears
# the wall at the top speed.
BOUNCE_REACH = 4.8
# How much floor comes before a trampoline at least: room to see it and to come down from a jump before it.
RUN_UP = 7.0
PATH_SPEED = {0: 7.5, 1: 8.5, 2: 9.5, "fallback": 8.0}
COIN_LIFT = 0.55
# Half the width of the trampoline's trigger (prefabs/objects/Trampoline).
TRAMPOLINE_HALF_WIDTH = 1.0


def trampoline(s, x, y):
    """A trampoline standing on the floor at height y, and its trigger box for the motion model."""
    s.place("prefabs/objects/Trampoline", x, y)
    return s.zone("trampoline", x - TRAMPOLINE_HALF_WIDTH, x + TRAMPOLINE_HALF_WIDTH, y, y + 0.35)


def climb(s, wall, y):
    """A trampoline on the floor at height y, BOUNCE_REACH before the wall at x `wall` of the floor above."""
    return trampoline(s, wall - BOUNCE_REACH, y)


def camera_drop(s, x, y):
    """The camera's lower edge goes down here (the top of a flight, the edge of a drop)."""
    return s.place("prefabs/objects/CameraTrigger", x, y)


def sledge(s, x, y):
    return s.place("prefabs/objects/Sledge", x, y)


def flight(s, x, top, bottom, length=FLIGHT):
    """A flight down from the floor `top` at x: the camera trigger just before it, the stairs, and the lower
    floor reaching back under them."""
    camera_drop(s, x - 1.0, top)
    s.stair(x, top, x + length, bottom)
    return x + length


def path_coins(s, model, speed, x0, x1, presses=(), spacing=1.1, lift=COIN_LIFT, start_factor=1.15):
    """Coins every `spacing` units along the path the character's body follows from the entry with `presses`
    [(x, "hold"|"tap")], between x0 and x1: the coins are where the character really goes."""
    course = s.course()
    state = model.start(0.0)
    state = state[:7] + (start_factor,) + state[8:]
    pending = sorted(presses)
    last = None
    while model.x(state) < min(x1, s.length):
        action = "none"
        if pending and model.x(state) >= pending[0][0]:
            action = pending.pop(0)[1]
        new = model.advance(course, state, action, speed, 0.02)
        if new is None:
            raise ValueError(f"{s.name}: the coin path with {presses} runs into a wall at x {model.x(state):.2f}")
        state = new
        x, feet = model.x(state), state[1]
        if x >= x0 and (last is None or x - last >= spacing):
            s.coin(round(x, 2), round(feet + lift, 2))
            last = x
    return s


def start_segment():
    s = Segment("House_Start", 30, tier=None)
    s.ground(-30, 30)
    s.prop("Lamp", -9).prop("Start_FrontDoor", -2, pivot=(0.5, 0.02)).prop("Plant", 9).prop("Shelf", 16)
    s.prop("Lamp", 24)
    s.coins_line(11, 17, COIN_LIFT, spacing=1.1).coins_line(21, 26, COIN_LIFT, spacing=1.1)
    return s


def end_segment(goal_x=9.5):
    s = Segment("House_End", 56, tier=None)
    s.ground(0, 56)
    s.prop("End_GardenDoor", goal_x, pivot=(0.5, 0.02)).prop("Plant", 17).prop("Shelf", 23).prop("Lamp", 30)
    s.prop("Plant", 37).prop("Clock", 44).prop("Lamp", 51)
    s.pickups.append(("prefabs/objects/GoalLine", goal_x, 0.0))
    s.decor = [("sprites/common/goal_line", goal_x, -0.2)]
    return s


# ---------------------------------------------------------------- tier 0: one thing at a time

def gentle(m):
    v = PATH_SPEED[0]
    hallway = Segment("House_Gentle_Hallway", 26, 0).ground(0, 26)
    hallway.hazard(SUITCASE, 13).prop("Lamp", 5).prop("Plant", 21)
    path_coins(hallway, m, v, 3, 23, presses=[(11.0, "hold")])

    # Down into the cellar and bounced out of it.
    stairs = Segment("House_Gentle_Stairs", 34, 0)
    stairs.ground(0, 6).ground(6, 26, CELLAR).ground(26, 34)
    flight(stairs, 6, HALL, CELLAR)
    climb(stairs, 26, CELLAR)
    stairs.prop("Plant", 2)
    path_coins(stairs, m, v, 2, 32)

    # Bounced up onto the landing and down its stairs.
    landing = Segment("House_Gentle_Landing", 34, 0)
    landing.ground(0, 13).ground(13, 18, LANDING).ground(18, 34)
    climb(landing, 13, HALL)
    flight(landing, 18, LANDING, HALL)
    landing.prop("Lamp", 3).prop("Lamp", 30)
    path_coins(landing, m, v, 2, 32)

    # The sledge waits at the top of a long flight.
    sled = Segment("House_Gentle_Sledge", 38, 0)
    sled.ground(0, 13).ground(13, 17, LANDING).ground(17, 38)
    climb(sled, 13, HALL)
    sledge(sled, 15.0, LANDING)
    flight(sled, 17, LANDING, HALL, LONG_FLIGHT)
    sled.prop("Plant", 3).prop("Plant", 33)
    path_coins(sled, m, v, 2, 36)
    sled.letter(14.5, LANDING + 2.8)
    return [hallway, stairs, landing, sled]


# ---------------------------------------------------------------- tier 1: two things together

def medium(m):
    v = PATH_SPEED[1]
    # A suitcase on the cellar floor between the stairs and the trampoline.
    cellar = Segment("House_Medium_Cellar", 38, 1)
    cellar.ground(0, 6).ground(6, 32, CELLAR).ground(32, 38)
    flight(cellar, 6, HALL, CELLAR)
    cellar.hazard(SUITCASE, 18, CELLAR)
    climb(cellar, 32, CELLAR)
    path_coins(cellar, m, v, 2, 36, presses=[(16.0, "hold")])
    cellar.collectible(18.6, CELLAR + 3.6)

    # A piano at the foot of the landing's stairs: jump off the flight.
    piano = Segment("House_Medium_Piano", 38, 1)
    piano.ground(0, 13).ground(13, 16, LANDING).ground(16, 38)
    climb(piano, 13, HALL)
    flight(piano, 16, LANDING, HALL)
    piano.hazard(PIANO, 28.0)
    piano.power_up(3.0, 0.8)
    path_coins(piano, m, v, 2, 36, presses=[(23.5, "hold")])
    piano.letter(28.0, 3.4)

    # An armchair on the landing the trampoline throws the character onto.
    armchair = Segment("House_Medium_Armchair", 38, 1)
    armchair.ground(0, 13).ground(13, 22, LANDING).ground(22, 38)
    climb(armchair, 13, HALL)
    armchair.hazard(ARMCHAIR, 19.0, LANDING)
    flight(armchair, 22, LANDING, HALL)
    path_coins(armchair, m, v, 2, 36, presses=[(16.8, "hold")])
    armchair.collectible(19.0, LANDING + 3.4)

    # The cellar hatch is open: jump it, then the suitcase.
    hatch = Segment("House_Medium_Hatch", 30, 1)
    hatch.ground(0, 11).ground(14, 30)
    hatch.hazard(SUITCASE, 20)
    hatch.prop("Lamp", 5).prop("Plant", 26)
    path_coins(hatch, m, v, 3, 27, presses=[(9.6, "hold"), (18.2, "hold")])
    return [cellar, piano, armchair, hatch]


# ---------------------------------------------------------------- tier 2: timing

def hard(m):
    v = PATH_SPEED[2]
    # Up, the sledge, down to a mid landing with an armchair, and on down into the cellar.
    long_flight = Segment("House_Hard_LongFlight", 52, 2)
    long_flight.ground(0, 13).ground(13, 16, LANDING).ground(16, 29).ground(29, 46, CELLAR).ground(46, 52)
    climb(long_flight, 13, HALL)
    sledge(long_flight, 14.5, LANDING)
    flight(long_flight, 16, LANDING, HALL)
    long_flight.hazard(ARMCHAIR, 26.0)
    flight(long_flight, 29, HALL, CELLAR)
    climb(long_flight, 46, CELLAR)
    path_coins(long_flight, m, v, 2, 50, presses=[(23.5, "hold")])
    long_flight.letter(26.0, 3.0)

    # Two trampolines, one on the landing: up to the attic and down its long flight.
    attic = Segment("House_Hard_Attic", 56, 2)
    attic.ground(0, 13).ground(13, 30, LANDING).ground(30, 36, ATTIC).ground(36, 56)
    climb(attic, 13, HALL)
    climb(attic, 30, LANDING)
    flight(attic, 36, ATTIC, HALL, 2 * FLIGHT)
    path_coins(attic, m, v, 2, 54)
    attic.letter(33.0, ATTIC + 2.4)
    attic.collectible(4.0, 3.0)

    # A piano in the cellar just after the stairs, and a suitcase behind the wall on the way out.
    piano_cellar = Segment("House_Hard_PianoCellar", 42, 2)
    piano_cellar.ground(0, 6).ground(6, 30, CELLAR).ground(30, 42)
    flight(piano_cellar, 6, HALL, CELLAR)
    piano_cellar.hazard(PIANO, 18.5, CELLAR)
    climb(piano_cellar, 30, CELLAR)
    piano_cellar.hazard(SUITCASE, 37)
    path_coins(piano_cellar, m, v, 2, 40, presses=[(15.0, "hold"), (34.5, "hold")])
    piano_cellar.collectible(18.5, CELLAR + 4.4)

    # Hatches in a row, an armchair between them.
    hatches = Segment("House_Hard_Hatches", 36, 2)
    hatches.ground(0, 9).ground(12.5, 20).ground(23.5, 36)
    hatches.hazard(ARMCHAIR, 29)
    hatches.power_up(4.0, 0.8)
    path_coins(hatches, m, v, 3, 34, presses=[(7.6, "hold"), (18.2, "hold"), (26.6, "hold")])
    hatches.collectible(21.8, 4.2)
    return [long_flight, attic, piano_cellar, hatches]


# ---------------------------------------------------------------- fallbacks: a breather

def fallbacks(m):
    corridor = Segment("House_Calm_Corridor", 24, "fallback").ground(0, 24)
    corridor.prop("Lamp", 4).prop("Shelf", 12).prop("Plant", 20)
    corridor.coins_line(3, 21, COIN_LIFT, spacing=1.5)
    kitchen = Segment("House_Calm_Kitchen", 24, "fallback").ground(0, 24)
    kitchen.prop("Clock", 6).prop("Plant", 17)
    kitchen.coins_line(3, 9, COIN_LIFT, spacing=1.2).power_up(12, 0.8).coins_line(15, 21, COIN_LIFT, spacing=1.2)
    kitchen.collectible(12, 3.6)
    return [corridor, kitchen]


def all_segments(m):
    return gentle(m) + medium(m) + hard(m) + fallbacks(m)


SUCCESSORS = {
    "House_Hard_LongFlight": ["House_Calm_Corridor", "House_Calm_Kitchen", "House_Gentle_Hallway"],
    "House_Hard_Attic": ["House_Calm_Corridor", "House_Calm_Kitchen"],
    "House_Hard_PianoCellar": ["House_Calm_Kitchen", "House_Gentle_Hallway", "House_Medium_Hatch"],
    "House_Hard_Hatches": ["House_Calm_Corridor", "House_Gentle_Landing"],
    "House_Gentle_Stairs": ["House_Gentle_Hallway", "House_Gentle_Landing", "House_Gentle_Sledge"],
}
