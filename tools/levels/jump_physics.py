"""The runner's jump as the game computes it: the City's motion model for the crossing search (crossing.py).

The numbers come from the data: the jump speed and the air-jump count from the runner's prefab, its gravity
scale from its body, the gravity from the level manager. The world scrolls and the runner keeps to its
column, so a segment is crossed at the scrolling speed; at every 0.02 s step the search tries every press the
player could make (a held jump, a short tap, an air jump).
"""

import json
import math
import os

from crossing import STEP, Course, MotionModel, crossable, touches  # noqa: F401 (the search, for callers)

# DWJumper: the push comes 0.01 s after the press, and a release starts bleeding the rise 0.1 s later.
PUSH_DELAY = 0.01
RELEASE_DELAY = 0.1

DATA = os.path.join(os.path.dirname(__file__), "..", "..", "data")


class Jumper(MotionModel):
    """The runner's jump: speed, gravity, air jumps, the body's box.

    Its state for the crossing search is (x, y, vy, jumps_left, bleed_in, grounded): `bleed_in` counts down to
    the moment a tapped jump starts losing its rise (None for a held jump or on the ground)."""

    def __init__(self, jump_speed, gravity, jumps, release_speed, half_width, height):
        self.jump_speed = jump_speed
        self.gravity = gravity
        self.jumps = jumps
        self.release_speed = release_speed
        self.half_width = half_width
        self.height = height

    @staticmethod
    def from_data(level_gravity=9.81, prefab="prefabs/characters/Runner", controller="DWJumper"):
        """The jump of the character `prefab`, whose jumping controller is the component `controller`
        (DWJumper or a controller built on it)."""
        with open(os.path.join(DATA, prefab + ".json")) as f:
            runner = json.load(f)
        fields = {c["type"]: c.get("fields", {}) for c in runner["components"]}
        jumper = fields[controller]
        body = fields["Rigidbody2D"]
        capsule = fields["CapsuleCollider2D"]
        return Jumper(jump_speed=jumper.get("JumpForce", 20.0),
                      gravity=level_gravity * body.get("gravityScale", 1.0),
                      jumps=jumper.get("NumberOfJumpsAllowed", 2),
                      release_speed=jumper.get("JumpReleaseSpeed", 50.0),
                      half_width=capsule["size"][0] / 2, height=capsule["size"][1])

    def with_jumps(self, jumps):
        """The same jump with another number of jumps (1: ground jumps only)."""
        return Jumper(self.jump_speed, self.gravity, jumps, self.release_speed, self.half_width, self.height)

    def apex(self):
        """Height a held jump rises from where it starts."""
        return self.jump_speed ** 2 / (2 * self.gravity)

    def height_at(self, t):
        """Height of a held jump t seconds after its push."""
        return self.jump_speed * t - 0.5 * self.gravity * t * t

    def air_time(self, drop=0.0):
        """Seconds a held jump stays up until it is `drop` below where it started."""
        v, g = self.jump_speed, self.gravity
        return (v + math.sqrt(v * v + 2 * g * drop)) / g

    def time_above(self, h):
        """The interval (rise, fall) a held jump spends above height h, or None."""
        v, g = self.jump_speed, self.gravity
        disc = v * v - 2 * g * h
        if disc < 0:
            return None
        r = math.sqrt(disc)
        return (v - r) / g, (v + r) / g

    # -- the motion model ---------------------------------------------------------------------------------
    def start(self, y):
        return (0.0, round(y, 3), 0.0, self.jumps, None, True)

    def actions(self, state):
        return ["none", "hold", "tap"] if state[3] > 0 else ["none"]

    def box(self, state):
        x, y = state[0], state[1]
        return (x - self.half_width, x + self.half_width, y, y + self.height)

    def resting(self, state):
        return state[5] and abs(state[1]) < 1e-6

    def key(self, state):
        x, y, vy, jumps, bleed_in, grounded = state
        # The scroll moves every state by the same step, so x needs no rounding.
        return (x, round(y, 2), round(vy, 1), jumps, None if bleed_in is None else round(bleed_in, 2), grounded)

    def describe(self):
        return f"{self.jumps} jump(s)"

    def advance(self, course, state, action, speed, dt):
        x, y, vy, jumps, bleed_in, grounded = state
        ny, nvy, nj, nb, ng = y, vy, jumps, bleed_in, grounded
        if action != "none":
            nvy = self.jump_speed
            nj -= 1
            nb = RELEASE_DELAY if action == "tap" else None
            ng = False
        # The push lands within this step; gravity and the release bleed act over it.
        if nb is not None:
            nb -= dt
        bleeding = nb is not None and nb <= 0 and nvy > 0
        accel = self.gravity + (self.release_speed if bleeding else 0.0)
        if not ng:
            nvy -= accel * dt
            ny += nvy * dt
        nx = x + speed * dt
        hw = self.half_width
        body = (nx - hw, nx + hw, ny, ny + self.height)
        # Landing: the feet crossed a top from above while the body is over it.
        support = None
        for s in course.solids:
            if body[0] < s[1] and s[0] < body[1]:
                if y >= s[3] - 1e-6 and ny <= s[3] + 1e-6 and nvy <= 0:
                    support = s if support is None or s[3] > support[3] else support
        if support is not None:
            ny, nvy, ng = support[3], 0.0, True
            nj, nb = self.jumps, None
            body = (nx - hw, nx + hw, ny, ny + self.height)
        elif ng:
            # Walking off an edge: nothing under the feet any more.
            under = any(body[0] < s[1] and s[0] < body[1] and abs(s[3] - ny) < 1e-6 for s in course.solids)
            if not under:
                ng = False
        if any(course.overlaps(body, s[0], s[1], s[2], s[3] - 1e-6) for s in course.solids):
            return None  # into a wall or a ceiling: the run stalls, count it as lost
        return (nx, ny, nvy, nj, nb, ng)
