"""The sliding character as the game computes it: the House's motion model for the crossing search (crossing.py),
with the game's numbers read from its prefab (`SlidingController`) and the trampoline's.

The character runs on foot along floors (the segment's ground runs, tagged "Floor") and slides down stair
flights (zones of kind "stair": a straight edge through the steps' nosings). Its body is a circle; the model
keeps its bottom (`y`, the feet) and its box is the circle's square. The run scrolls at the level's speed times
the level's speed factor, which the character sets only while it is off the floors: on a flight the factor
follows the slope (1.5 on the steepest descent down to 1 on the steepest climb), in the air after leaving a
flight it is flat ground's (about 1.15); on a floor, and in a jump from one, it keeps the last value set.

A flight is ridden like the hill rider's slope: at the top the floor falls away faster than gravity can follow,
so the body leaves it and comes down onto the steps a little further on, and from then on it slides along the
edge. A trampoline (zone "trampoline", its trigger box) throws a body that touches it while rising at most
2 units per second (the trampoline's jump from the ground plus its push); a body rising faster uses it up
without a bounce. Either way it stays used for the rest of the crossing.
"""

import json
import math
import os

from crossing import MotionModel

RELEASE_DELAY = 0.1
# The search tries a press every this many steps and keeps x on this grid: the scrolling speed differs between
# the states (the speed factor), so states that differ by less are merged.
DECISION_STEPS = 5
X_GRID = 0.02
# The search merges states whose x, feet and rise differ by less than these.
KEY_X, KEY_Y, KEY_VY = 0.05, 0.04, 0.4
DATA = os.path.join(os.path.dirname(__file__), "..", "..", "data")

# The slope rules of the sliding character: the slope range the speed follows and the factors at its ends.
STEEPEST_DESCENT, STEEPEST_CLIMB = -45.0, 20.0
DESCENT_FACTOR = 1.5
# A trampoline bounces a body rising no faster than this.
FASTEST_BOUNCING_RISE = 2.0
# Of its width, the part of the round body that must be over a floor for it to stand there.
STANDING_SHARE = 0.5


def speed_factor(degrees):
    c = max(STEEPEST_DESCENT, min(STEEPEST_CLIMB, degrees))
    return DESCENT_FACTOR + (c - STEEPEST_DESCENT) / (STEEPEST_CLIMB - STEEPEST_DESCENT) * (1.0 - DESCENT_FACTOR)


FLAT_FACTOR = speed_factor(0.0)


def _fields(prefab):
    with open(os.path.join(DATA, prefab + ".json")) as f:
        return {c["type"]: c.get("fields", {}) for c in json.load(f)["components"]}


class Slider(MotionModel):
    """State: (x, feet, vy, jumps_left, bleed_in, support, on_floor, factor, used, tick).

    `support` is what the body stands on: None in the air, "floor", or the index of the flight it slides on;
    `on_floor` is the controller's IsGroundedToFloor (kept through a jump from a floor); `factor` the level's
    speed factor; `used` the trampolines used up (a bit each); `tick` the step count modulo DECISION_STEPS."""

    def __init__(self, jump_speed, gravity, jumps, release_speed, radius, bounce_speed, start_factor=1.0):
        self.jump_speed = jump_speed
        self.gravity = gravity
        self.jumps = jumps
        self.release_speed = release_speed
        self.radius = radius
        self.bounce_speed = bounce_speed
        self.start_factor = start_factor

    @staticmethod
    def from_data(level_gravity=9.81, prefab="prefabs/characters/Slider", trampoline="prefabs/objects/Trampoline"):
        fields = _fields(prefab)
        jumper = fields["SlidingController"]
        body = fields["Rigidbody2D"]
        mass = body.get("mass", 1.0)
        pad = _fields(trampoline)["TrampolineJump"]
        jump_speed = jumper.get("JumpForce", 20.0)
        # The trampoline's jump from the ground, then its push: a force over one physics step of 0.02 s.
        bounce = jump_speed + pad.get("JumpForce", 30.0) / mass * 0.02
        return Slider(jump_speed=jump_speed, gravity=level_gravity * body.get("gravityScale", 1.0),
                      jumps=jumper.get("NumberOfJumpsAllowed", 2), release_speed=jumper.get("JumpReleaseSpeed", 50.0),
                      radius=fields["CircleCollider2D"].get("radius", 0.5), bounce_speed=bounce)

    def with_jumps(self, jumps):
        return Slider(self.jump_speed, self.gravity, jumps, self.release_speed, self.radius, self.bounce_speed,
                      self.start_factor)

    # -- what the course holds ------------------------------------------------------------------------------
    def flights(self, course):
        flights = getattr(course, "stair_flights", None)
        if flights is None:
            flights = course.stair_flights = [z[5] for z in course.zones_of("stair")]
        return flights

    def trampolines(self, course):
        pads = getattr(course, "trampoline_boxes", None)
        if pads is None:
            pads = course.trampoline_boxes = [z[1:5] for z in course.zones_of("trampoline")]
        return pads

    def floor_under(self, course, x):
        """The top of the highest floor the body stands on at x, or None."""
        reach = self.radius * STANDING_SHARE
        tops = [s[3] for s in course.solids if s[0] - reach < x < s[1] + reach]
        return max(tops) if tops else None

    def flight_under(self, course, x):
        """(index, feet height, rise per unit run) of the highest flight under x, or None."""
        best = None
        for i, ((x0, y0), (x1, y1)) in enumerate(self.flights(course)):
            if x0 <= x <= x1:
                rise = (y1 - y0) / (x1 - x0)
                # A circle on a slope touches it off its bottom: its lowest point sits a little above the edge.
                feet = y0 + rise * (x - x0) + self.radius * (math.sqrt(1.0 + rise * rise) - 1.0)
                if best is None or feet > best[1]:
                    best = (i, feet, rise)
        return best

    # -- the motion model ---------------------------------------------------------------------------------
    def start(self, y):
        return (0.0, round(y, 3), 0.0, self.jumps, None, "floor", True, self.start_factor, 0, 0)

    def actions(self, state):
        return ["none", "hold", "tap"] if state[3] > 0 and state[9] == 0 else ["none"]

    def box(self, state):
        x, feet, r = state[0], state[1], self.radius
        return (x - r, x + r, feet, feet + 2 * r)

    def resting(self, state):
        return state[5] == "floor" and abs(state[1]) < 1e-3

    # The search goes on from the exact state of the first path to each key, so the key may merge states coarsely.
    continue_exact = True

    def key(self, state):
        x, feet, vy, jumps, bleed, support, on_floor, factor, used, tick = state
        return (round(x / KEY_X) * KEY_X, round(feet / KEY_Y) * KEY_Y, round(vy / KEY_VY) * KEY_VY, jumps,
                None if bleed is None else round(bleed, 2), support, on_floor, round(factor, 2), used, tick)

    def describe(self):
        return f"{self.jumps} jump(s), sliding"

    def advance(self, course, state, action, speed, dt):
        x, feet, vy, jumps, bleed, support, on_floor, factor, used, tick = state
        tick = (tick + 1) % DECISION_STEPS
        if action != "none":
            vy, jumps, support = self.jump_speed, jumps - 1, None
            bleed = RELEASE_DELAY if action == "tap" else None
        run = speed * factor
        nx = round((x + run * dt) / X_GRID) * X_GRID
        floor = self.floor_under(course, nx)
        flight = self.flight_under(course, nx)
        if floor is not None and floor > feet + 1e-6:
            floor = None  # a higher floor is a wall, not ground (the body meets it below)
        new = None
        if support is not None:
            carried = run * self.flight_rise(course, support) if isinstance(support, int) else 0.0
            on_flight = flight is not None and (floor is None or flight[1] > floor + 1e-6)
            if not on_flight and floor is not None and abs(floor - feet) < 1e-6:
                new = (nx, floor, 0.0, self.jumps, None, "floor", True, factor)
            elif on_flight and flight[1] <= feet + 0.05 and run * flight[2] >= carried - self.gravity * dt:
                # Down the flight as long as gravity can keep the body on it.
                new = (nx, flight[1], run * flight[2], self.jumps, None, flight[0], on_floor, factor)
            else:
                # Off the top step (or the floor's edge) with the motion it had, a step of gravity already taken.
                vy = carried
        if new is None:
            if bleed is not None:
                bleed -= dt
            bleeding = bleed is not None and bleed <= 0 and vy > 0
            vy -= (self.gravity + (self.release_speed if bleeding else 0.0)) * dt
            ny = feet + vy * dt
            new = (nx, ny, vy, jumps, bleed, None, on_floor, factor)
            if vy <= 0:
                # Coming down onto a floor or a flight: the highest one the feet crossed.
                if floor is not None and ny <= floor + 1e-6 and (flight is None or flight[1] <= floor):
                    new = (nx, floor, 0.0, self.jumps, None, "floor", True, factor)
                elif flight is not None and ny <= flight[1] + 1e-6 and \
                        feet >= flight[1] + flight[2] * run * dt - 0.05:
                    new = (nx, flight[1], run * flight[2], self.jumps, None, flight[0], on_floor, factor)
        nx, ny, vy, jumps, bleed, support, on_floor, factor = new
        # A flight touched from a floor starts the slide: the controller is off the floors from then on.
        if isinstance(support, int):
            on_floor = False
        if not on_floor:
            degrees = math.degrees(math.atan(self.flight_rise(course, support))) if isinstance(support, int) else 0.0
            factor = speed_factor(degrees)
        # Into the side of a higher floor, or up under a ceiling: the run stalls.
        if any(self.meets(nx, ny, s) for s in course.solids):
            return None
        r = self.radius
        body = (nx - r, nx + r, ny, ny + 2 * r)
        for i, pad in enumerate(self.trampolines(course)):
            bit = 1 << i
            if used & bit or not course.overlaps(body, *pad):
                continue
            used |= bit
            if vy <= FASTEST_BOUNCING_RISE:
                vy, jumps, bleed, support = self.bounce_speed, self.jumps - 1, None, None
        return (nx, ny, vy, jumps, bleed, support, on_floor, factor, used, tick)

    def meets(self, x, feet, solid):
        """Whether the round body overlaps the solid box (beyond a hair of its top, where it stands)."""
        r = self.radius
        cy = feet + r
        nx = min(max(x, solid[0]), solid[1])
        ny = min(max(cy, solid[2]), solid[3] - 0.02)
        return (nx - x) ** 2 + (ny - cy) ** 2 < (r - 0.03) ** 2

    def flight_rise(self, course, index):
        (x0, y0), (x1, y1) = self.flights(course)[index]
        return (y1 - y0) / (x1 - x0)
