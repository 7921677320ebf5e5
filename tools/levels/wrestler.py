"""The wrestler as the game computes it (LutteController): the motion model of the wrestling fair for the
crossing search (crossing.py).

On foot the wrestler is the runner's jumper (its jump rules, its jumps). A segment's ring is described by three
zones the model reads, at the x of the ring's triggers: "taurus_start" (the bull waits there: touching it
mounts), "taurus_stop" (from there the main action does nothing) and "taurus_end" (the dismount starts). Mounted,
the wrestler is the boost runner (boost.py) with the bull's bigger body, at the ride's speed factor while no boost
runs; a boost that ended by itself waits for a ground jump before the next one; and every hazard it touches is
thrown off, harmless (the ride's protection). The dismount waits until the body is on the ground, lifts it by
2 and hops it off on foot with every jump. The numbers are read from the wrestler's prefab.
"""

import json
import os

from boost import Booster, Curve
from crossing import MotionModel
from jump_physics import Jumper

DATA = os.path.join(os.path.dirname(__file__), "..", "..", "data")

# The bull's body (LutteController's collider on the bull) and the lift at the dismount.
BULL_WIDTH, BULL_HEIGHT = 1.88, 3.2
DISMOUNT_LIFT = 2.0
# The dismount checks every 0.05 s, then waits 0.05 s twice before the hop.
DISMOUNT_DELAY = 0.15

# "hop": the hop off the bull, on foot, until it lands; the proofs let it land without pressing (the ring's room
# after its gate holds nothing to jump), which keeps the search from branching on every step of the fall.
FOOT, RIDE, BLOCKED, DISMOUNT, HOP = "foot", "ride", "blocked", "dismount", "hop"


class Wrestler(MotionModel):
    """State: (mode, inner, spent, delay): `inner` is the on-foot jumper's state or the bull's booster state,
    `spent` marks a boost that ended by itself (no air boost until a ground jump), `delay` counts the dismount's
    wait once the body is on the ground."""

    def __init__(self, foot, bull, ride_factor):
        self.foot = foot
        self.bull = bull
        self.ride_factor = ride_factor

    @staticmethod
    def from_data(level_gravity=9.81, prefab="prefabs/characters/Wrestler"):
        foot = Jumper.from_data(level_gravity, prefab, "LutteController")
        with open(os.path.join(DATA, prefab + ".json")) as f:
            fields = {c["type"]: c.get("fields", {}) for c in json.load(f)["components"]}
        b = fields["LutteController"]
        gravity = level_gravity * fields["Rigidbody2D"].get("gravityScale", 1.0)
        bull = Booster(jump_speed=b.get("JumpForce", 20.0), gravity=gravity,
                       release_speed=b.get("JumpReleaseSpeed", 50.0), half_width=BULL_WIDTH / 2,
                       height=BULL_HEIGHT, curve=Curve(b.get("boostCurve", {}).get("keys", [])),
                       factor=b.get("boostSpeedFactor", 1.5), duration=b.get("boostMaxDuration", 0.8),
                       distance=b.get("boostDistance", 0.5), fall_cap=b.get("boostMaxGravityVelocity", -5.0))
        return Wrestler(foot, bull, b.get("speedFactorOnTaurus", 1.0))

    def limited(self, jumps, boosts):
        """The same wrestler with `jumps` jumps on foot, and on the bull with or without its boost."""
        return Wrestler(self.foot.with_jumps(jumps), self.bull if boosts else self.bull.without_boost(),
                        self.ride_factor)

    # -- what the level tools draw with --------------------------------------------------------------------
    def height_at(self, t):
        return self.foot.height_at(t)

    # -- the motion model ---------------------------------------------------------------------------------
    def start(self, y):
        return (FOOT, self.foot.start(y), False, 0.0)

    def _inner(self, mode):
        return self.foot if mode in (FOOT, HOP) else self.bull

    def actions(self, state):
        mode, inner, spent, _ = state
        if mode == FOOT:
            return self.foot.actions(inner)
        if mode in (BLOCKED, DISMOUNT, HOP):
            return ["none"]
        actions = self.bull.actions(inner)
        return ["none"] + [a for a in actions if a != "none" and not (spent and a == "boost")]

    def x(self, state):
        return self._inner(state[0]).x(state[1])

    def box(self, state):
        return self._inner(state[0]).box(state[1])

    def resting(self, state):
        return state[0] in (FOOT, HOP) and self.foot.resting(state[1])

    def key(self, state):
        mode, inner, spent, delay = state
        return (mode, self._inner(mode).key(inner), spent, round(delay, 2))

    def describe(self):
        return f"{self.foot.describe()} on foot; on the bull, {self.bull.describe()}"

    def passes(self, state, hazard):
        # Mounted, every hazard is thrown off harmlessly; the dismount keeps the protection until the hop.
        return state[0] not in (FOOT, HOP)

    def _reached(self, course, kind, x):
        # A segment holds one ring, so a trigger behind the rider has been met (a crossing test would miss the
        # trigger a state rounded onto it).
        return any(z[1] <= x for z in course.zones_of(kind))

    def advance(self, course, state, action, speed, dt):
        mode, inner, spent, delay = state
        if mode == HOP:
            new = self.foot.advance(course, inner, action, speed, dt)
            if new is None:
                return None
            return (FOOT if self.foot.resting(new) else HOP, new, False, 0.0)
        if mode == FOOT:
            new = self.foot.advance(course, inner, action, speed, dt)
            if new is None:
                return None
            box = self.foot.box(new)
            if any(box[0] <= z[1] <= box[1] for z in course.zones_of("taurus_start")):
                # x, y, vy, bleed, grounded -> the booster's state without a boost
                x, y, vy, _, bleed, grounded = new
                return (RIDE, (x, y, vy, bleed, grounded, None, 0), False, 0.0)
            return (FOOT, new, spent, delay)

        boosting = inner[5] is not None
        new = self.bull.advance(course, inner, action, speed if boosting or action == "boost" else
                                speed * self.ride_factor, dt)
        if new is None:
            return None
        if action in ("hold", "tap"):
            spent = False
        elif boosting and new[5] is None:
            spent = True
        after = self.bull.x(new)
        if mode == RIDE and self._reached(course, "taurus_stop", after):
            mode = BLOCKED
        if mode in (RIDE, BLOCKED) and self._reached(course, "taurus_end", after):
            mode, delay = DISMOUNT, 0.0
        if mode == DISMOUNT:
            if new[4] or delay > 0.0:
                delay += dt
            if delay >= DISMOUNT_DELAY:
                x, y = new[0], new[1]
                hop = (x, round(y + DISMOUNT_LIFT, 3), self.foot.jump_speed, self.foot.jumps - 1, None, False)
                return (HOP, (hop[0], hop[1], hop[2], self.foot.jumps, hop[4], hop[5]), False, 0.0)
        return (mode, new, spent, delay)
