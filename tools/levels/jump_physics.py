"""The runner's jump as the game computes it, and a search that proves a segment can be crossed.

The numbers come from the data: the jump speed and the air-jump count from the runner's prefab, its gravity
scale from its body, the gravity from the level manager. The world scrolls and the runner keeps to its
column, so a segment is crossed at the scrolling speed; the search steps the physics at the game's fixed
0.02 s and tries every press the player could make (a held jump, a short tap, an air jump) at every step.
"""

import json
import math
import os

STEP = 0.02
# DWJumper: the push comes 0.01 s after the press, and a release starts bleeding the rise 0.1 s later.
PUSH_DELAY = 0.01
RELEASE_DELAY = 0.1

DATA = os.path.join(os.path.dirname(__file__), "..", "..", "data")


class Jumper:
    """The runner's jump: speed, gravity, air jumps, the body's box."""

    def __init__(self, jump_speed, gravity, jumps, release_speed, half_width, height):
        self.jump_speed = jump_speed
        self.gravity = gravity
        self.jumps = jumps
        self.release_speed = release_speed
        self.half_width = half_width
        self.height = height

    @staticmethod
    def from_data(level_gravity=9.81):
        with open(os.path.join(DATA, "prefabs", "characters", "Runner.json")) as f:
            runner = json.load(f)
        fields = {c["type"]: c.get("fields", {}) for c in runner["components"]}
        jumper = fields["DWJumper"]
        body = fields["Rigidbody2D"]
        capsule = fields["CapsuleCollider2D"]
        return Jumper(jump_speed=jumper.get("JumpForce", 20.0),
                      gravity=level_gravity * body.get("gravityScale", 1.0),
                      jumps=jumper.get("NumberOfJumpsAllowed", 2),
                      release_speed=jumper.get("JumpReleaseSpeed", 50.0),
                      half_width=capsule["size"][0] / 2, height=capsule["size"][1])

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


class Course:
    """What the runner meets in a segment: solid boxes it can stand on, touch boxes that kill it."""

    def __init__(self, length, solids, hazards, kill_y=-3.0):
        self.length = length
        self.solids = solids      # (x0, x1, y0, y1)
        self.hazards = hazards    # (x0, x1, y0, y1, name)
        self.kill_y = kill_y

    def overlaps(self, box, x0, x1, y0, y1):
        return box[0] < x1 and x0 < box[1] and box[2] < y1 and y0 < box[3]


def touches(body, circle):
    """Whether the runner's box meets a pickup's circle (x, y, radius)."""
    cx, cy, r = circle
    nx = min(max(cx, body[0]), body[1])
    ny = min(max(cy, body[2]), body[3])
    return (nx - cx) ** 2 + (ny - cy) ** 2 <= r * r


def crossable(course, jumper, speed, start_y=0.0, clear_exit=3.0, touch=None):
    """Whether some sequence of presses takes the runner from the entry, on the floor, to standing on the
    floor within `clear_exit` of the exit at `speed` (having touched the pickup circle `touch` on the way,
    when one is given); returns (True, presses) or (False, furthest x)."""
    dx = speed * STEP
    hw, hgt = jumper.half_width, jumper.height
    # state: (y, vy, jumps_left, bleed_in, grounded) -> presses so far
    start = (round(start_y, 3), 0.0, jumper.jumps, None, True, touch is None)
    frontier = {start: []}
    x = 0.0
    furthest = 0.0
    while frontier:
        nxt = {}
        for (y, vy, jumps, bleed_in, grounded, touched), presses in frontier.items():
            options = [("none", None)]
            if jumps > 0:
                options += [("hold", None), ("tap", RELEASE_DELAY)]
            for action, release in options:
                ny, nvy, nj, nb, ng = y, vy, jumps, bleed_in, grounded
                if action != "none":
                    nvy = jumper.jump_speed
                    nj -= 1
                    nb = release
                    ng = False
                # The push lands within this step; gravity and the release bleed act over it.
                if nb is not None:
                    nb -= STEP
                bleeding = nb is not None and nb <= 0 and nvy > 0
                accel = jumper.gravity + (jumper.release_speed if bleeding else 0.0)
                if not ng:
                    nvy -= accel * STEP
                    ny += nvy * STEP
                nx = x + dx
                body = (nx - hw, nx + hw, ny, ny + hgt)
                # Landing: the feet crossed a top from above while the body is over it.
                support = None
                for s in course.solids:
                    if body[0] < s[1] and s[0] < body[1]:
                        if y >= s[3] - 1e-6 and ny <= s[3] + 1e-6 and nvy <= 0:
                            support = s if support is None or s[3] > support[3] else support
                if support is not None:
                    ny, nvy, ng = support[3], 0.0, True
                    nj, nb = jumper.jumps, None
                    body = (nx - hw, nx + hw, ny, ny + hgt)
                elif ng:
                    # Walking off an edge: nothing under the feet any more.
                    under = any(body[0] < s[1] and s[0] < body[1] and abs(s[3] - ny) < 1e-6 for s in course.solids)
                    if not under:
                        ng = False
                if any(course.overlaps(body, s[0], s[1], s[2], s[3] - 1e-6) for s in course.solids):
                    continue  # into a wall or a ceiling: the run stalls, count it as lost
                if any(course.overlaps(body, h[0], h[1], h[2], h[3]) for h in course.hazards):
                    continue
                if ny < course.kill_y:
                    continue
                furthest = max(furthest, nx)
                now_touched = touched or touches(body, touch)
                step_presses = presses + ([(round(nx, 2), action)] if action != "none" else [])
                if now_touched and ng and abs(ny) < 1e-6 and nx >= course.length - clear_exit:
                    return True, step_presses
                key = (round(ny, 2), round(nvy, 1), nj, None if nb is None else round(nb, 2), ng, now_touched)
                if key not in nxt or len(step_presses) < len(nxt[key]):
                    nxt[key] = step_presses
        frontier = nxt
        x += dx
        if x > course.length + 5:
            break
    return False, furthest
