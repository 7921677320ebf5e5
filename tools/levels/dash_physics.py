"""A runner whose press is a dash (the boost family's dash, as the sports hall's floorball mode plays it): it
keeps to the floor, and for the dash's length it runs faster and goes through the hazards that let a dashing
runner pass (opponents). A motion model for the crossing search (crossing.py).

Its state is (x, y, dash_left): y is the floor top under the body; dash_left counts down the dash.
"""

import json
import os

from crossing import MotionModel

DATA = os.path.join(os.path.dirname(__file__), "..", "..", "data")


class Dasher(MotionModel):
    def __init__(self, duration, speed_factor, half_width, height, passable):
        self.duration = duration
        self.speed_factor = speed_factor
        self.half_width = half_width
        self.height = height
        self.passable = set(passable)   # hazard names a dash goes through

    @staticmethod
    def from_data(prefab, passable, controller="IndoorSportsController"):
        with open(os.path.join(DATA, prefab + ".json")) as f:
            runner = json.load(f)
        fields = {c["type"]: c.get("fields", {}) for c in runner["components"]}
        boost = fields[controller]
        capsule = fields["CapsuleCollider2D"]
        return Dasher(boost.get("boostMaxDuration", 0.8), boost.get("boostSpeedFactor", 1.5),
                      capsule["size"][0] / 2, capsule["size"][1], passable)

    def start(self, y):
        return (0.0, round(y, 3), 0.0)

    def actions(self, state):
        return ["none", "dash"]

    def box(self, state):
        x, y, _ = state
        return (x - self.half_width, x + self.half_width, y, y + self.height)

    def resting(self, state):
        return abs(state[1]) < 1e-6

    def key(self, state):
        return (state[0], state[1], round(state[2], 2))

    def describe(self):
        return f"dashes of {self.duration} s"

    def passes(self, state, hazard):
        return state[2] > 0 and hazard[4] in self.passable

    def advance(self, course, state, action, speed, dt):
        x, y, dash_left = state
        if action == "dash":
            dash_left = self.duration
        factor = self.speed_factor if dash_left > 0 else 1.0
        nx = x + speed * factor * dt
        dash_left = max(0.0, dash_left - dt)
        # The dash keeps to the floor: the runner walks on whatever top is under it, and nothing under it is a
        # fall it cannot jump out of.
        under = [s for s in course.solids if nx - self.half_width < s[1] and s[0] < nx + self.half_width]
        if not under:
            return None
        top = max(s[3] for s in under)
        if top > y + 1e-6:
            return None  # a step up is a wall for a runner that cannot jump
        return (nx, top, dash_left)
