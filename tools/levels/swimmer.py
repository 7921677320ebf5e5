"""The swimmer as the game moves it (DWSwimmer): the motion model of the water levels for the crossing search
(crossing.py).

The water line is the floor: the swimmer floats in a band around it, a press there or under water strokes
down (and dives while held), a release under water starts the rise at once, entering the water starts it after
a short delay, and out of the water a press is an air jump. Under water it holds its breath: a crossing that
needs a longer dive than the breath lasts is lost, and an air bubble on the way (a zone "air" of the course,
its extra the seconds of breath it leaves at least) gives breath back. The numbers come from the swimmer's prefab; the
body moves in 0.02 s physics steps with gravity and the body's damping, and the impulses of the routines are
given per second, as the controller does frame by frame.

Its state is (x, y, vy, held, dive_in, rise, breath, jumps, bleed_in, cooldown_in): `dive_in` counts down to
the held stroke's push (None: no dive), `rise` is None, ("wait", s) or ("up", t), `breath` is the seconds left.
"""

import json
import os

from crossing import MotionModel

DATA = os.path.join(os.path.dirname(__file__), "..", "..", "data")
PUSH_DELAY = 0.01
RELEASE_DELAY = 0.1
RELEASE_BLEED = 50.0
DEPTH_WEAKENING = 0.75
IMPULSE_SCALE = 10.0


def curve(keys, t):
    """The controller's easing curve: straight lines between keys, flat outside them."""
    if not keys:
        return t
    if t <= keys[0][0]:
        return keys[0][1]
    for (t0, v0), (t1, v1) in zip(keys, keys[1:]):
        if t <= t1:
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0) if t1 > t0 else v1
    return keys[-1][1]


class Swimmer(MotionModel):
    # Coarse keys merge the search's states, which go on exactly (see crossing.py).
    continue_exact = True

    def __init__(self, fields, gravity, drag, half_width, half_height, breath_scale=1.0):
        f = fields
        self.fields = fields
        self.gravity = gravity
        self.drag = drag
        self.half_width = half_width
        self.half_height = half_height
        self.stroke = f.get("JumpForce", 20.0)
        self.jumps = f.get("NumberOfJumpsAllowed", 2)
        self.cooldown = f.get("CooldownBetweenJumps", 0.0)
        self.air_jump = f.get("jumpForceAboveWater", 30.0)
        self.cap = f.get("maxDolphinJumpVelocity", 20.0)
        self.bounce = f.get("minDolphinJumpVelocity", 5.0)
        self.water = f.get("waterLine", 1.3)
        self.tolerance = f.get("tolerance", 1.0)
        self.steady_below = f.get("minVelocityToStabilize", 1.0)
        self.steadying = f.get("stabilisation", 1.0)
        self.rise_keys = [(k["time"], k["value"]) for k in f.get("impulsionCurve", {}).get("keys", [])]
        self.rise_force = f.get("ascendContinuousForce", 0.5)
        self.rise_delay = f.get("maxDelayBeforeAscension", 0.15)
        self.dive_delay = f.get("delayBeforeDiveImpulsion", 0.1)
        self.dive_force = f.get("diveContinuousForce", 0.5)
        self.breath = f.get("breathingMax", 1000.0) / max(f.get("breathingTick", 1.0), 1e-6) * breath_scale
        self.breath_scale = breath_scale

    @staticmethod
    def from_data(level_gravity=9.81, prefab="prefabs/characters/Swimmer"):
        with open(os.path.join(DATA, prefab + ".json")) as f:
            swimmer = json.load(f)
        fields = {c["type"]: c.get("fields", {}) for c in swimmer["components"]}
        body = fields["Rigidbody2D"]
        capsule = fields["CapsuleCollider2D"]
        return Swimmer(fields["DWSwimmer"], level_gravity * body.get("gravityScale", 1.0), body.get("drag", 0.0),
                       capsule["size"][0] / 2, capsule["size"][1] / 2)

    def unlimited_breath(self):
        """The same swimmer with all the breath it wants: tells a dive too long for its breath from a wall."""
        return Swimmer(self.fields, self.gravity, self.drag, self.half_width, self.half_height, breath_scale=1e6)

    def why_not(self, course, speed):
        """For a lost crossing: whether more breath would have crossed it (the dive is too long)."""
        from crossing import crossable
        ok, _ = crossable(course, self.unlimited_breath(), speed)
        return ": a dive there is too long for the swimmer's breath" if ok else ": the swimmer cannot pass there"

    # -- the band ---------------------------------------------------------------------------------------------
    def above(self, y):
        return y > self.water - self.tolerance

    def in_band(self, y):
        return self.water - self.tolerance < y < self.water + self.tolerance

    # -- the motion model ---------------------------------------------------------------------------------------
    def start(self, y):
        return (0.0, self.water + round(y, 3), 0.0, False, None, None, self.breath, self.jumps - 1, None, 0.0)

    def actions(self, state):
        # The player's hand is not quicker than the frames: the search tries a change every third step.
        if round(state[0] / max(self._dx, 1e-9)) % 3:
            return ["none"]
        return ["none", "release"] if state[3] else ["none", "press"]

    def box(self, state):
        x, y = state[0], state[1]
        return (x - self.half_width, x + self.half_width, y - self.half_height, y + self.half_height)

    def resting(self, state):
        return self.in_band(state[1]) and not state[3]

    def key(self, state):
        x, y, vy, held, dive_in, rise, breath, jumps, bleed_in, cooldown_in = state
        r = lambda v, k: None if v is None else round(v / k)  # noqa: E731
        rise_key = None if rise is None else (rise[0], r(rise[1], 0.1))
        return (r(y, 0.1), r(vy, 0.5), held, dive_in is None or dive_in <= 0, rise_key, r(breath, 0.5), jumps,
                bleed_in is None, cooldown_in > 0)

    def describe(self):
        return "the swimmer (%.1f s of breath)" % self.breath if self.breath_scale == 1.0 else "unlimited breath"

    def depth_factor(self, y):
        return 1.0  # the level's swimmer does not weaken with depth (jumpForceDecreaseInDepth off)

    def _press(self, y, vy, jumps, cooldown_in):
        """The jump rules: the base rules above the water, the cooldown alone under it."""
        if cooldown_in > 1e-9:
            return None
        if self.above(y) and jumps < 1:
            return None
        in_air = self.above(y) and not self.in_band(y)
        return (self.air_jump if in_air else -self.stroke * self.depth_factor(y)), in_air

    _dx = 0.12

    def advance(self, course, state, action, speed, dt):
        self._dx = speed * dt
        x, y, vy, held, dive_in, rise, breath, jumps, bleed_in, cooldown_in = state
        grounded, above = self.in_band(y), self.above(y)
        # The input, then the routines of the frame.
        if action == "press":
            held = True
            push = self._press(y, vy, jumps, cooldown_in)
            if push is not None:
                force, in_air = push
                jumps -= 1
                cooldown_in = self.cooldown
                rise = None
                vy = force
                bleed_in = None
                dive_in = None if in_air else self.dive_delay
        elif action == "release":
            held = False
            dive_in = None
            if above:
                bleed_in = RELEASE_DELAY
            else:
                rise = ("up", 0.0)
        cooldown_in = max(0.0, cooldown_in - dt)
        # The physics step: the caps, gravity and the body's damping.
        if abs(vy) < self.steady_below and grounded:
            vy += (0.0 - vy) * min(1.0, dt * IMPULSE_SCALE * self.steadying)
        if vy > self.cap and above:
            vy = self.cap
        elif 0.0 < vy < self.bounce and grounded:
            vy *= 0.5
        vy -= self.gravity * dt
        vy *= 1.0 / (1.0 + dt * self.drag)
        ny = y + vy * dt
        # One-way ledges hold a body that comes down onto them; the lake's bed holds it from above too.
        hw = self.half_width
        for s in course.solids:
            if x - hw < s[1] and s[0] < x + hw:
                bottom, new_bottom = y - self.half_height, ny - self.half_height
                if bottom >= s[3] - 1e-6 and new_bottom < s[3] and vy <= 0:
                    ny, vy = s[3] + self.half_height, 0.0
        y = ny
        x += speed * dt
        # The band after the step: entering the water starts the rise, surfacing gives the jumps back.
        now_above = self.above(y)
        if above and not now_above:
            rise = ("wait", self.rise_delay * self.depth_factor(y))
        if self.in_band(y) or (now_above and not above):
            jumps = self.jumps - 1
        # The routines: the release's bleed, the held dive, the rise.
        if bleed_in is not None:
            bleed_in -= dt
            if bleed_in <= 0:
                if vy > 0:
                    vy = max(0.0, vy - RELEASE_BLEED * dt)
                else:
                    bleed_in = None
        if dive_in is not None:
            dive_in -= dt
            if dive_in <= 0:
                if now_above and not self.in_band(y):
                    dive_in = None
                else:
                    vy -= self.dive_force * self.depth_factor(y) * IMPULSE_SCALE * dt
        if rise is not None:
            if rise[0] == "wait":
                rise = ("wait", rise[1] - dt) if rise[1] - dt > 0 else ("up", 0.0)
            elif y >= self.water:
                rise = None
            else:
                t = rise[1] + dt
                factor = 1.0 - DEPTH_WEAKENING * self.depth_factor(y)
                vy += curve(self.rise_keys, t) * self.rise_force * factor * IMPULSE_SCALE * dt
                rise = ("up", t)
        # Breath: full at the surface and above, used under water; an air bubble gives some back.
        if now_above:
            breath = self.breath
        else:
            breath -= dt
            for kind, x0, x1, y0, y1, extra in course.zones:
                if kind == "air" and x0 <= x <= x1 and y0 <= y <= y1:
                    breath = max(breath, min(self.breath, extra or 0.0))
            if breath < 0:
                return None
        return (x, y, vy, held, dive_in, rise, breath, jumps, bleed_in, cooldown_in)
