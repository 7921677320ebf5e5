"""The cyclist's ride as the game computes it: the Country's motion model for the crossing search (crossing.py).

On the bike a press from the ground is a hop (the bike's jump speed, every jump back first); a press in the air
throws the bike and the rider jumps off it with the full jump speed. Without the bike the level scrolls slower
(the rider's on-foot speed factor) and a press is an ordinary jump. The thrown bike keeps to the rider's column
on the floor under it, so the rider lands on it again, unless that floor changes under the bike (a gap it falls
into, a step that pushes it away): then the rider lands on foot. A crossing must end on the bike.

The numbers come from the cyclist's prefab (data/prefabs/characters/Cyclist.json) and the level's gravity.
"""

import json
import os

from crossing import MotionModel  # noqa: F401
from jump_physics import DATA, RELEASE_DELAY, Jumper

# Half the bike's width: the floor it stands on is the highest top under it.
BIKE_HALF_WIDTH = 0.9


class _Key(tuple):
    """A state that the crossing search merges with the states it matches on a grid: after a throw the rider's x
    depends on when the bike went (the level ran slower meanwhile), so x is compared to a tenth of a unit, the
    height to a hundredth, the speed to a tenth. The state itself keeps its exact values, and the search goes on
    from the first state of each cell."""

    def _cell(self):
        x, y, vy, jumps, bleed_in, grounded, on_bike, bike = self
        return (round(x, 1), round(y, 2), round(vy, 1), jumps, None if bleed_in is None else round(bleed_in, 2),
                grounded, on_bike, None if bike is None else round(bike, 3))

    def __hash__(self):
        return hash(self._cell())

    def __eq__(self, other):
        return isinstance(other, _Key) and self._cell() == other._cell()

    def __ne__(self, other):
        return not self == other


class Cyclist(Jumper):
    """The rider on and off its bike. `jump_speed` is the hop's (coin arcs trace the hop); `throw_speed` the
    full jump's. State: (x, y, vy, jumps_left, bleed_in, grounded, on_bike, bike_floor) where bike_floor is the
    floor top the thrown bike waits on, or None (on the bike, or the bike lost)."""

    def __init__(self, hop_speed, throw_speed, foot_factor, gravity, jumps, release_speed, half_width, height,
                 throws=True):
        super().__init__(hop_speed, gravity, jumps, release_speed, half_width, height)
        self.throw_speed = throw_speed
        self.foot_factor = foot_factor
        self.throws = throws

    @staticmethod
    def from_data(level_gravity=9.81, prefab="prefabs/characters/Cyclist"):
        with open(os.path.join(DATA, prefab + ".json")) as f:
            rider = json.load(f)
        fields = {c["type"]: c.get("fields", {}) for c in rider["components"]}
        cycling = fields["DWCycling"]
        body = fields["Rigidbody2D"]
        capsule = fields["CapsuleCollider2D"]
        return Cyclist(hop_speed=cycling.get("bikeJumpForce", 0.5), throw_speed=cycling.get("JumpForce", 20.0),
                       foot_factor=cycling.get("speedFactorOnFoot", 0.8),
                       gravity=level_gravity * body.get("gravityScale", 1.0),
                       jumps=cycling.get("NumberOfJumpsAllowed", 2),
                       release_speed=cycling.get("JumpReleaseSpeed", 50.0),
                       half_width=capsule["size"][0] / 2, height=capsule["size"][1])

    def hops_only(self):
        """The same rider that never throws its bike."""
        return Cyclist(self.jump_speed, self.throw_speed, self.foot_factor, self.gravity, self.jumps,
                       self.release_speed, self.half_width, self.height, throws=False)

    def throw_apex(self, at_height):
        """Height above the floor a throw at `at_height` reaches."""
        return at_height + self.throw_speed ** 2 / (2 * self.gravity)

    # -- the motion model ---------------------------------------------------------------------------------
    def start(self, y):
        return (0.0, round(y, 3), 0.0, self.jumps, None, True, True, None)

    def actions(self, state):
        x, y, vy, jumps, bleed_in, grounded, on_bike, bike = state
        if jumps <= 0 or (on_bike and not grounded and not self.throws):
            return ["none"]
        if on_bike and not grounded:
            return ["none", "hold"]  # a throw is worth its slower run only as the full jump
        return ["none", "hold", "tap"]

    def resting(self, state):
        return state[5] and state[6] and abs(state[1]) < 1e-6

    def key(self, state):
        return _Key(state)

    def describe(self):
        return "hops and throws" if self.throws else "hops only"

    @staticmethod
    def floor_under(course, x, below):
        """The highest top under the bike's width at x that is not above `below`, or None."""
        tops = [s[3] for s in course.solids
                if s[0] < x + BIKE_HALF_WIDTH and x - BIKE_HALF_WIDTH < s[1] and s[3] <= below + 1e-6]
        return max(tops) if tops else None

    def advance(self, course, state, action, speed, dt):
        x, y, vy, jumps, bleed_in, grounded, on_bike, bike = state
        nvy, nj, nb, ng, nbike, non = vy, jumps, bleed_in, grounded, bike, on_bike
        if action != "none":
            if non and grounded:
                nj = 2
                nvy = self.jump_speed
            elif non:
                # The throw: the bike drops to the floor under the rider's column and waits there.
                non = False
                nbike = self.floor_under(course, x, y)
                nvy = self.throw_speed
            else:
                nvy = self.throw_speed
            nj -= 1
            nb = RELEASE_DELAY if action == "tap" else None
            ng = False
        if nb is not None:
            nb -= dt
        bleeding = nb is not None and nb <= 0 and nvy > 0
        accel = self.gravity + (self.release_speed if bleeding else 0.0)
        ny = y
        if not ng:
            nvy -= accel * dt
            ny += nvy * dt
        # The level runs slower under a rider without its bike.
        nx = x + speed * dt * (1.0 if non else self.foot_factor)
        if not non and nbike is not None:
            floor = self.floor_under(course, nx, nbike)
            if floor is None or abs(floor - nbike) > 1e-6:
                nbike = None  # the floor changed under the bike: it is lost for this crossing
        hw = self.half_width
        body = (nx - hw, nx + hw, ny, ny + self.height)
        support = None
        for s in course.solids:
            if body[0] < s[1] and s[0] < body[1]:
                if y >= s[3] - 1e-6 and ny <= s[3] + 1e-6 and nvy <= 0:
                    support = s if support is None or s[3] > support[3] else support
        if support is not None:
            ny, nvy, ng = support[3], 0.0, True
            nj, nb = self.jumps, None
            if not non and nbike is not None and abs(support[3] - nbike) < 1e-6:
                non, nbike = True, None  # down on the bike: caught
            body = (nx - hw, nx + hw, ny, ny + self.height)
        elif ng:
            under = any(body[0] < s[1] and s[0] < body[1] and abs(s[3] - ny) < 1e-6 for s in course.solids)
            if not under:
                ng = False
        if any(course.overlaps(body, s[0], s[1], s[2], s[3] - 1e-6) for s in course.solids):
            return None
        return (nx, ny, nvy, nj, nb, ng, non, nbike)
