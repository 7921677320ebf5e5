"""The hill rider as the game computes it: the motion model of the slope levels for the crossing search
(crossing.py), with the game's numbers read from the rider's prefab.

The rider's round body rides the segment's ground lines (zones of kind "line": the points of a line, left to
right). While it rides, the run scrolls at the level's speed times the slope's speed factor (2 on the steepest
descent, 1 on the steepest climb); where the ground falls away faster than gravity can bend its path in a step
(a crest), it leaves the ground with the climb's rise and flies until it comes down onto a line again. In the
air the run scrolls at the flat ground's factor, as in the game. A jump sets the rise to the jump speed, a tap
bleeds it off after 0.1 s, and an air jump is allowed as the prefab's jump count says.
"""

import json
import math
import os

from crossing import MotionModel

RELEASE_DELAY = 0.1
# The search tries a press every this many steps (0.1 s: a player's timing is no finer on a slope), and keeps
# the body's x on a grid of this many units, so that rides which differ by less are merged.
DECISION_STEPS = 5
X_GRID = 0.02
DATA = os.path.join(os.path.dirname(__file__), "..", "..", "data")

# The slope range the speed follows and the factors at its ends (the game's slope rules).
STEEPEST_DESCENT, STEEPEST_CLIMB = -45.0, 20.0
DESCENT_FACTOR = 2.0
# The steepest slope the game's rider follows; the level validator holds lines to 35 up and 50 down.
STEEPEST_FOLLOWED = 60.0


def speed_factor(degrees, fastest=DESCENT_FACTOR):
    c = max(STEEPEST_DESCENT, min(STEEPEST_CLIMB, degrees))
    return fastest + (c - STEEPEST_DESCENT) / (STEEPEST_CLIMB - STEEPEST_DESCENT) * (1.0 - fastest)


class GroundLines:
    """The segment's ground lines: the topmost height and slope at any x, as the terrain ray finds them."""

    def __init__(self, lines):
        self.lines = [list(points) for points in lines]

    def at(self, x):
        """(height, rise per unit run) of the topmost line at x, or None over a gap."""
        best = None
        for points in self.lines:
            if x < points[0][0] or x > points[-1][0]:
                continue
            for (x0, y0), (x1, y1) in zip(points, points[1:]):
                if x0 <= x <= x1:
                    t = (x - x0) / (x1 - x0)
                    h = y0 + (y1 - y0) * t
                    if best is None or h > best[0]:
                        best = (h, (y1 - y0) / (x1 - x0))
                    break
        return best


class HillRider(MotionModel):
    """State: (x, y, vy, jumps_left, bleed_in, riding, rise, tick): y is the body's centre, `rise` the slope it
    follows (per unit run), `tick` the step count modulo DECISION_STEPS."""

    def __init__(self, jump_speed, gravity, jumps, release_speed, radius):
        self.jump_speed = jump_speed
        self.gravity = gravity
        self.jumps = jumps
        self.release_speed = release_speed
        self.radius = radius

    @staticmethod
    def from_data(level_gravity=9.81, prefab="prefabs/characters/HillRider"):
        with open(os.path.join(DATA, prefab + ".json")) as f:
            rider = json.load(f)
        fields = {c["type"]: c.get("fields", {}) for c in rider["components"]}
        jumper = fields["DWHillRider"]
        body = fields["Rigidbody2D"]
        return HillRider(jump_speed=jumper.get("JumpForce", 20.0),
                         gravity=level_gravity * body.get("gravityScale", 1.0),
                         jumps=jumper.get("NumberOfJumpsAllowed", 2),
                         release_speed=jumper.get("JumpReleaseSpeed", 50.0),
                         radius=fields["CircleCollider2D"].get("radius", 0.5))

    def with_jumps(self, jumps):
        return HillRider(self.jump_speed, self.gravity, jumps, self.release_speed, self.radius)

    def lines(self, course):
        # Kept on the course itself: a course's id may be another's once it is gone.
        lines = getattr(course, "ground_lines", None)
        if lines is None:
            lines = course.ground_lines = GroundLines([z[5] for z in course.zones_of("line")])
        return lines

    def rest_height(self, ground, rise):
        """Where the body's centre rests on a slope: a radius from the surface along its normal."""
        return ground + self.radius * math.sqrt(1.0 + rise * rise)

    # -- the motion model ---------------------------------------------------------------------------------
    def start(self, y):
        return (0.0, round(y + self.radius, 3), 0.0, self.jumps, None, True, 0.0, 0)

    def actions(self, state):
        return ["none", "hold", "tap"] if state[3] > 0 and state[7] == 0 else ["none"]

    def box(self, state):
        x, y, r = state[0], state[1], self.radius
        return (x - r, x + r, y - r, y + r)

    def resting(self, state):
        return state[5] and abs(state[1] - self.radius) < 1e-3

    def key(self, state):
        x, y, vy, jumps, bleed_in, riding, rise, tick = state
        return (x, round(y, 2), round(vy, 1), jumps, None if bleed_in is None else round(bleed_in, 2), riding,
                round(rise, 2), tick)

    def x(self, state):
        return state[0]

    def describe(self):
        return f"{self.jumps} jump(s) on the hill"

    def advance(self, course, state, action, speed, dt):
        x, y, vy, jumps, bleed, riding, rise, tick = state
        tick = (tick + 1) % DECISION_STEPS
        lines = self.lines(course)
        if action != "none":
            vy, jumps, riding = self.jump_speed, jumps - 1, False
            bleed = RELEASE_DELAY if action == "tap" else None
        degrees = math.degrees(math.atan(rise)) if riding else 0.0
        run = speed * speed_factor(degrees)
        nx = round((x + run * dt) / X_GRID) * X_GRID
        under = lines.at(nx)
        if riding:
            if under is None:
                riding = False
            else:
                ground, new_rise = under
                clamp = math.tan(math.radians(STEEPEST_FOLLOWED))
                new_rise = max(-clamp, min(clamp, new_rise))
                carried, rate = run * rise, run * new_rise
                if rate < carried - self.gravity * dt:
                    riding, vy = False, carried - self.gravity * dt  # off the crest with the climb's rise
                else:
                    return (nx, self.rest_height(ground, new_rise), 0.0, jumps, None, True, new_rise, tick)
        if bleed is not None:
            bleed -= dt
        bleeding = bleed is not None and bleed <= 0 and vy > 0
        vy -= (self.gravity + (self.release_speed if bleeding else 0.0)) * dt
        ny = y + vy * dt
        if under is not None and vy <= 0 and ny - self.radius <= under[0] + 1e-6:
            ground, new_rise = under
            return (nx, self.rest_height(ground, new_rise), 0.0, self.jumps, None, True, new_rise, tick)
        return (nx, ny, vy, jumps, bleed, False, rise, tick)
