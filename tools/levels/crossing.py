"""The crossing search: proves that a segment can be crossed by a controller, whatever the controller is.

A controller is described to the search by a motion model (the City's jumper is one, in jump_physics.py; a
swimmer, a hill rider, a boost racer or a cyclist add theirs). The search steps the model at the game's fixed
0.02 s, trying every action the model offers at every step, and keeps the shortest list of actions that
reaches each distinct state. A segment is crossable at a speed when some list of actions takes the body from
the entry, resting on the floor, to resting on the floor within a few units of the exit without touching a
hazard, dropping below the course, or running into a wall.

The motion model interface (duck-typed; subclass MotionModel for the defaults):

    model.start(y)                         -> state     the body resting on the floor at height y at x = 0
    model.actions(state)                   -> [action]  what the player can do now; "none" first (doing nothing)
    model.advance(course, state, action, speed, dt)
                                           -> state or None
                                              one step of `dt` seconds with `action` pressed, the world
                                              scrolling at `speed`; None when the body is stopped for good
                                              (into a wall or a ceiling) and the crossing is lost
    model.x(state), model.box(state)       -> the body's x and its box (x0, x1, y0, y1) after the step
    model.resting(state)                   -> whether the body rests on the floor (y = 0) and could go on
    model.key(state)                       -> the state rounded to the search's grid, hashable: states with the
                                              same key are merged, and the search goes on from the key (so a
                                              key is itself a state; the body's box is taken before rounding)
    model.continue_exact                   -> optional, True: the search goes on from the exact state of the
                                              first (shortest) path to each key instead, so a coarse key can
                                              merge states without its rounding stalling slow motion (the
                                              swimmer drifts a few hundredths a step)
    model.describe()                       -> a short text for messages ("1 jump(s)")
    model.passes(state, hazard)            -> whether the body goes through `hazard` (x0, x1, y0, y1, name)
                                              unharmed now (a dash through an opponent); False by default

States are the model's own (tuples are best). The search itself checks hazards (course.hazards), the course's
kill height (course.kill_y) and pickups, so a model only moves its body and meets the solid ground. A model
may read anything else the course carries: `course.zones` holds the segment's zones (water, slopes, boost
pads ...) as (kind, x0, x1, y0, y1, extra).
"""

STEP = 0.02


class Course:
    """What the body meets in a segment: solid boxes it can stand on, touch boxes that kill it, and the zones
    the level's own controllers read."""

    def __init__(self, length, solids, hazards, kill_y=-3.0, zones=()):
        self.length = length
        self.solids = solids      # (x0, x1, y0, y1)
        self.hazards = hazards    # (x0, x1, y0, y1, name)
        self.kill_y = kill_y
        self.zones = list(zones)  # (kind, x0, x1, y0, y1, extra)

    def overlaps(self, box, x0, x1, y0, y1):
        return box[0] < x1 and x0 < box[1] and box[2] < y1 and y0 < box[3]

    def zones_of(self, kind):
        return [z for z in self.zones if z[0] == kind]


class MotionModel:
    """Defaults of the motion model interface above: states are tuples (x, y, ...) whose key is the state."""

    def actions(self, state):
        return ["none"]

    def x(self, state):
        return state[0]

    def key(self, state):
        return state

    def describe(self):
        return type(self).__name__

    def passes(self, state, hazard):
        return False


def touches(body, circle):
    """Whether a body's box meets a pickup's circle (x, y, radius)."""
    cx, cy, r = circle
    nx = min(max(cx, body[0]), body[1])
    ny = min(max(cy, body[2]), body[3])
    return (nx - cx) ** 2 + (ny - cy) ** 2 <= r * r


def crossable(course, model, speed, start_y=0.0, clear_exit=3.0, touch=None, step=STEP, max_seconds=120.0):
    """Whether some list of actions takes `model`'s body across `course` at `speed` (having touched the pickup
    circle `touch` on the way, when one is given); returns (True, [(x, action), ...]) or (False, furthest x)."""
    exact = getattr(model, "continue_exact", False)
    first = model.start(start_y) if exact else model.key(model.start(start_y))
    frontier = {(model.key(first), touch is None): (first, touch is None, [])}
    furthest = 0.0
    t = 0.0
    # The search's inner loop runs millions of times: the model's methods and the course's lists are looked up
    # once, and a hazard is tested only when the body's box meets it.
    actions, advance, box, x_of, key_of = model.actions, model.advance, model.box, model.x, model.key
    resting, passes = model.resting, model.passes
    hazards, kill_y, exit_x = course.hazards, course.kill_y, course.length - clear_exit
    while frontier and t < max_seconds:
        nxt = {}
        for state, touched, presses in frontier.values():
            for action in actions(state):
                new = advance(course, state, action, speed, step)
                if new is None:
                    continue
                body = box(new)
                hit = False
                for h in hazards:
                    if body[0] < h[1] and h[0] < body[1] and body[2] < h[3] and h[2] < body[3] and \
                            not passes(new, h):
                        hit = True
                        break
                if hit or body[2] < kill_y:
                    continue
                nx = x_of(new)
                if nx > furthest:
                    furthest = nx
                now_touched = touched or touches(body, touch)
                step_presses = presses + [(round(nx, 2), action)] if action != "none" else presses
                if now_touched and nx >= exit_x and resting(new):
                    return True, step_presses
                key = (key_of(new), now_touched)
                kept = nxt.get(key)
                if kept is None or len(step_presses) < len(kept[2]):
                    nxt[key] = (new if exact else key[0], now_touched, step_presses)
        frontier = nxt
        t += step
        if frontier and min(x_of(s) for s, _, _ in frontier.values()) > course.length + 5:
            break
    return False, furthest
