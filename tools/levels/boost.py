"""The boost runner as the game computes it (BoostController): the motion model of the office chair, the
shopping caddy and the sports hall's dash for the crossing search (crossing.py).

On the ground a press always jumps (a held jump or a tap); in the air a press starts a boost unless one runs.
The boost lasts its duration; over it, its curve's weight w raises the scrolling speed to
1 + (factor - 1) w, pushes the runner forward by distance x w and caps its fall at the floor velocity x w (the
fall is pulled toward the cap by w). The search holds every boost to its end; a ground jump ends a boost.
The numbers are read from the runner's prefab, as the game reads them.
"""

import json
import os

from crossing import Course, MotionModel

PUSH_DELAY = 0.01
RELEASE_DELAY = 0.1

DATA = os.path.join(os.path.dirname(__file__), "..", "..", "data")


class Curve:
    """The easing curve of the game: straight between keys, flat outside them; no keys is the straight ramp."""

    def __init__(self, keys):
        self.keys = [(float(k["time"]), float(k["value"])) for k in keys]

    def __call__(self, t):
        t = min(max(t, 0.0), 1.0)
        if not self.keys:
            return t
        if t <= self.keys[0][0]:
            return self.keys[0][1]
        for (t0, v0), (t1, v1) in zip(self.keys, self.keys[1:]):
            if t <= t1:
                return v0 + (v1 - v0) * (t - t0) / (t1 - t0) if t1 > t0 else v1
        return self.keys[-1][1]


# The search offers a boost every this many steps of a flight, not at each one: the boosts a player could start
# between two of them reach nothing the neighbours do not, and the search stays small.
BOOST_EVERY = 5


class Booster(MotionModel):
    """State: (x, y, vy, bleed_in, grounded, boost_clock, air): `boost_clock` is None when no boost runs, `air`
    counts the steps since the racer left the ground."""

    def __init__(self, jump_speed, gravity, release_speed, half_width, height, curve, factor, duration, distance,
                 fall_cap, boosts=True):
        self.jump_speed = jump_speed
        self.gravity = gravity
        self.release_speed = release_speed
        self.half_width = half_width
        self.height = height
        self.curve = curve
        self.factor = factor
        self.duration = duration
        self.distance = distance
        self.fall_cap = fall_cap
        self.boosts = boosts

    @staticmethod
    def from_data(level_gravity=9.81, prefab="prefabs/characters/ChairRacer", controller="ChairRacingController"):
        with open(os.path.join(DATA, prefab + ".json")) as f:
            runner = json.load(f)
        fields = {c["type"]: c.get("fields", {}) for c in runner["components"]}
        b = fields[controller]
        body = fields["Rigidbody2D"]
        capsule = fields["CapsuleCollider2D"]
        return Booster(jump_speed=b.get("JumpForce", 20.0), gravity=level_gravity * body.get("gravityScale", 1.0),
                       release_speed=b.get("JumpReleaseSpeed", 50.0), half_width=capsule["size"][0] / 2,
                       height=capsule["size"][1], curve=Curve(b.get("boostCurve", {}).get("keys", [])),
                       factor=b.get("boostSpeedFactor", 1.5), duration=b.get("boostMaxDuration", 0.8),
                       distance=b.get("boostDistance", 0.5), fall_cap=b.get("boostMaxGravityVelocity", -5.0))

    def without_boost(self):
        """The same runner with its air press taken away: ground jumps only."""
        return Booster(self.jump_speed, self.gravity, self.release_speed, self.half_width, self.height, self.curve,
                       self.factor, self.duration, self.distance, self.fall_cap, boosts=False)

    # -- what the level tools draw with --------------------------------------------------------------------
    def apex(self):
        return self.jump_speed ** 2 / (2 * self.gravity)

    def height_at(self, t):
        return self.jump_speed * t - 0.5 * self.gravity * t * t

    def weight(self, clock):
        return self.curve(clock / self.duration) if self.duration > 0 else 1.0

    def push(self, state):
        clock = state[5]
        return 0.0 if clock is None else self.distance * self.weight(clock)

    # -- the motion model ---------------------------------------------------------------------------------
    def start(self, y):
        return (0.0, round(y, 3), 0.0, None, True, None, 0)

    def actions(self, state):
        if state[4]:
            return ["none", "hold", "tap"]
        if self.boosts and state[5] is None and state[6] % BOOST_EVERY == 0:
            return ["none", "boost"]
        return ["none"]

    def box(self, state):
        x = state[0] + self.push(state)
        return (x - self.half_width, x + self.half_width, state[1], state[1] + self.height)

    def resting(self, state):
        return state[4] and abs(state[1]) < 1e-6 and state[5] is None

    def key(self, state):
        x, y, vy, bleed_in, grounded, clock, air = state
        return (round(x * 20) / 20, round(y, 2), round(vy, 1), None if bleed_in is None else round(bleed_in, 2),
                grounded, None if clock is None else round(clock, 2), air % BOOST_EVERY)

    def describe(self):
        return "jumps and boosts" if self.boosts else "ground jumps only"

    def advance(self, course, state, action, speed, dt):
        x, y, vy, bleed_in, grounded, clock, air = state
        ny, nvy, nb, ng, nc = y, vy, bleed_in, grounded, clock
        if action in ("hold", "tap"):
            nvy = self.jump_speed
            nb = RELEASE_DELAY if action == "tap" else None
            ng = False
            nc = None  # a jump ends the boost
        elif action == "boost":
            nc = 0.0
        if nb is not None:
            nb -= dt
        bleeding = nb is not None and nb <= 0 and nvy > 0
        accel = self.gravity + (self.release_speed if bleeding else 0.0)
        w = 0.0 if nc is None else self.weight(nc)
        if not ng:
            nvy -= accel * dt
            if w > 0.0:
                nvy += (max(nvy, self.fall_cap) - nvy) * w
            ny += nvy * dt
        nx = x + speed * (1.0 + (self.factor - 1.0) * w) * dt
        if nc is not None:
            nc += dt
            if nc > self.duration:
                nc = None
        hw = self.half_width
        push = 0.0 if nc is None else self.distance * self.weight(nc)
        body = (nx + push - hw, nx + push + hw, ny, ny + self.height)
        support = None
        for s in course.solids:
            if body[0] < s[1] and s[0] < body[1]:
                if y >= s[3] - 1e-6 and ny <= s[3] + 1e-6 and nvy <= 0:
                    support = s if support is None or s[3] > support[3] else support
        if support is not None:
            ny, nvy, ng, nb = support[3], 0.0, True, None
            body = (body[0], body[1], ny, ny + self.height)
        elif ng:
            under = any(body[0] < s[1] and s[0] < body[1] and abs(s[3] - ny) < 1e-6 for s in course.solids)
            if not under:
                ng = False
        if any(course.overlaps(body, s[0], s[1], s[2], s[3] - 1e-6) for s in course.solids):
            return None
        return (nx, ny, nvy, nb, ng, nc, 0 if ng else air + 1)


def boost_glide(seg, racer, takeoff, speed, boost_after, base=0.0, land=None, spacing=1.2, lift=1.0):
    """Coins along a jump from `takeoff` with a held boost `boost_after` seconds into it: the glide line."""
    land = base if land is None else land
    course = Course(1000, [], [])
    t, x_last = 0.0, None
    state = racer.advance(course, racer.start(0.0), "hold", speed, 0.02)
    while state is not None and t < 3.0:
        t += 0.02
        action = "boost" if abs(t - boost_after) < 0.01 else "none"
        state = racer.advance(course, state, action, speed, 0.02)
        x, y = state[0] + racer.push(state), base + state[1]
        if y < land and t > 0.1:
            break
        if x_last is None or x - x_last >= spacing:
            seg.coin(round(takeoff + x, 2), round(y + lift, 2))
            x_last = x
    return seg
