"""Dash, the runner: a posable figure used by the runner frames and by the end-screen pictures.

The figure is drawn in light fills with the dark outline so that one sprite tint (the red death and hit
flash, the colour cycle of invulnerability) recolours all of it. Coordinates: feet on y = 0, facing +x,
up is negative y; the figure is about 200 px (2 world units) tall.
"""

import math

from svg import INK, OUT, Sub, circle, ellipse, path, rect, n, rot

SKIN = "#ffdcbd"
SKIN_SH = "#f0b58f"
HOODIE = "#f8f9fd"
HOODIE_SH = "#cad4ea"
PANTS = "#bcd0f7"
PANTS_SH = "#8ea7da"
CAP = "#a6e8cf"
CAP_SH = "#72c7a8"
SCARF = "#d3c2ff"
SCARF_SH = "#a892ec"
SHOE = "#ffffff"
SOLE = "#ffd27a"
HAIR = "#6b4431"
CHEEK = "#ffb7a8"

THIGH = 36
SHIN = 35
UPPER_ARM = 25
FOREARM = 23
TORSO = 50
LEG_W = 17
ARM_W = 13
HEAD_R = 29


def _dir(a):
    r = math.radians(a)
    return (math.sin(r), math.cos(r))


def _add(p, d, k=1.0):
    return (p[0] + d[0] * k, p[1] + d[1] * k)


class Pose:
    """Angles in degrees measured from straight down, positive towards the front (+x).

    legs/arms: (near, far), each (root angle, bend). A knee bend turns the shin backwards, an elbow bend
    turns the forearm forwards. `lift` raises the figure above the ground contact; `ground=False` keeps the
    hip exactly at `hip`.
    """

    def __init__(self, legs, arms, lean=8.0, head=0.0, face="run", scarf=0.0, scarf_up=0.0, lift=0.0,
                 hip=(0.0, -84.0), ground=True, mouth=None):
        self.legs = legs
        self.arms = arms
        self.lean = lean
        self.head = head
        self.face = face
        self.scarf = scarf
        self.scarf_up = scarf_up
        self.lift = lift
        self.hip = hip
        self.ground = ground
        self.mouth = mouth


def _leg_points(hip, thigh, knee):
    k = _add(hip, _dir(thigh), THIGH)
    s = thigh - knee
    a = _add(k, _dir(s), SHIN)
    return k, a, s


def _foot_lowest(hip, thigh, knee):
    _, a, s = _leg_points(hip, thigh, knee)
    d = _dir(s)
    fwd = (d[1], -d[0])
    heel = _add(a, fwd, -6)
    toe = _add(a, fwd, 20)
    return max(heel[1], toe[1]) + 7 + OUT / 2 + 2


def solve_hip(pose):
    """The hip position that puts the lower foot on the ground (minus the lift)."""
    hx, hy = pose.hip
    if not pose.ground:
        return (hx, hy)
    low = max(_foot_lowest((0, 0), t, k) for t, k in pose.legs)
    return (hx, -low - pose.lift)


def hand(pose, near=True):
    """Where the pose's near (or far) hand is, feet at (0, 0): for drawing what the runner holds."""
    hip = solve_hip(pose)
    up = (math.sin(math.radians(pose.lean)), -math.cos(math.radians(pose.lean)))
    shoulder = _add(_add(hip, up, TORSO), up, -9)
    sh, el = pose.arms[0 if near else 1]
    return _add(_add(shoulder, _dir(sh), UPPER_ARM), _dir(sh + el), FOREARM)


def draw(parent, pose, transform=None):
    """Write the figure into `parent` (a Doc) inside a group with `transform`."""
    d = Sub(parent)
    hip = solve_hip(pose)
    lean = pose.lean
    neck = _add(hip, (math.sin(math.radians(lean)), -math.cos(math.radians(lean))), TORSO)
    shoulder = _add(neck, (math.sin(math.radians(lean)), -math.cos(math.radians(lean))), -9)

    (near_leg, far_leg) = pose.legs
    (near_arm, far_arm) = pose.arms

    _arm(d, shoulder, far_arm, HOODIE_SH, SKIN_SH)
    _leg(d, hip, far_leg, PANTS_SH, "#e6ebf5")
    _scarf_tails(d, neck, pose)
    _torso(d, hip, lean)
    _leg(d, hip, near_leg, PANTS, SHOE)
    _head(d, neck, lean + pose.head, pose)
    _arm(d, shoulder, near_arm, HOODIE, SKIN)
    d.into(transform)


def _leg(d, hip, leg, color, shoe):
    thigh, knee = leg
    k, a, s = _leg_points(hip, thigh, knee)
    d.limb([hip, k, a], color, LEG_W)
    dd = _dir(s)
    fwd = (dd[1], -dd[0])
    heel = _add(a, fwd, -6)
    toe = _add(a, fwd, 20)
    # shoe: a capsule with a warm sole along its underside
    d.line([_add(heel, dd, 2), _add(toe, dd, 2)], INK, 14 + 2 * OUT)
    d.line([_add(heel, dd, 2), _add(toe, dd, 2)], shoe, 14)
    d.line([_add(heel, dd, 6.5), _add(toe, dd, 6.5)], SOLE, 5)


def _arm(d, shoulder, arm, sleeve, skin):
    sh, el = arm
    e = _add(shoulder, _dir(sh), UPPER_ARM)
    h = _add(e, _dir(sh + el), FOREARM)
    d.limb([shoulder, e, h], sleeve, ARM_W)
    d.fill(circle(h[0], h[1], 8), skin, OUT)


def _torso(d, hip, lean):
    t = Sub(d)
    body = rect(-20, -TORSO - 8, 40, TORSO + 16, 17)
    t.shaded(body, HOODIE, HOODIE_SH, [rect(-24, -TORSO - 10, 14, TORSO + 24), rect(-24, 1, 50, 12)])
    t.stroke("M-4 -14 H16 Q18 -3 14 1", INK, 3)
    t.line([(-20, 0), (20, 0)], INK, 3)
    t.into("translate(%s %s) rotate(%s)" % (n(hip[0]), n(hip[1]), n(lean)))


def _scarf_tails(d, neck, pose):
    up = pose.scarf_up
    for length, off, w in ((50, 0.0, 11), (36, 1.7, 9)):
        pts = []
        for i in range(7):
            t = i / 6
            x = neck[0] - 6 - t * length * math.cos(math.radians(up))
            y = neck[1] + 4 - t * length * math.sin(math.radians(up)) + t * 8 + \
                math.sin(t * math.pi * 1.6 + pose.scarf * 2 * math.pi + off) * 6 * t
            pts.append((x, y))
        d.limb(pts, SCARF_SH if off else SCARF, w)


def _head(d, neck, tilt, pose):
    h = Sub(d)
    # local frame: head centre at origin
    h.fill(circle(-24, 8, 8), HAIR, OUT)
    h.fill(path("M-26 -10 L-44 -4 L-31 2 L-42 12 L-25 12 Z"), HAIR, OUT)
    h.shaded(circle(0, 0, HEAD_R), SKIN, SKIN_SH, [circle(-30, 16, 22)])
    h.fill(ellipse(-15, 9, 4.5, 6), SKIN_SH, 3.5)
    _face(h, pose)
    # cap: crown, brim and button
    h.shaded(path("M-31 -4 C-33 -42 33 -42 31 -4 Z"), CAP, CAP_SH, [rect(-40, -45, 26, 45)])
    h.fill(path("M14 -12 L50 -8 Q57 -5 52 0 L14 -3 Z"), CAP_SH, OUT)
    h.fill(circle(0, -32, 4), CAP_SH, 3.5)
    h.stroke("M2 -31 Q10 -18 12 -5", INK, 2.5)
    c = _add(neck, (math.sin(math.radians(tilt)), -math.cos(math.radians(tilt))), 27)
    c = (c[0] + 3, c[1])
    h.into("translate(%s %s) rotate(%s)" % (n(c[0]), n(c[1]), n(tilt * 0.6)))
    # scarf knot over the neck
    d.fill(ellipse(neck[0], neck[1] + 2, 17, 8), SCARF, OUT)
    d.fill(circle(neck[0] + 2, neck[1] + 4, 6), SCARF_SH, 3.5)


def _face(h, pose):
    f = pose.face
    h.fill(circle(7, 14, 5), CHEEK, 0)
    if f in ("run", "jump", "glee"):
        h.flat(ellipse(14, 3, 4.5, 6.5), INK)
        h.flat(circle(15.5, 0.5, 1.7), "#ffffff")
        h.stroke("M8 -6 Q13 -9 19 -7", INK, 3)
    elif f == "ouch":
        h.stroke("M9 -1 L17 3 L9 7", INK, 3.5)
        h.stroke("M8 -8 L18 -4", INK, 3)
    elif f == "ko":
        h.stroke("M9 -2 L19 8 M19 -2 L9 8", INK, 3.5)
    elif f == "dizzy":
        h.stroke("M14 3 m-2 0 a2 2 0 1 1 3 1 a4 4 0 1 1 -6 -3 a6 6 0 1 1 9 5", INK, 2.5)
    elif f == "shock":
        h.fill(circle(14, 3, 6), "#ffffff", 3)
        h.flat(circle(15, 3, 2.5), INK)
        h.stroke("M7 -9 Q13 -14 20 -10", INK, 3)
    mouth = pose.mouth or {"run": "smile", "jump": "open", "glee": "open", "ouch": "wobble", "ko": "tongue",
                           "dizzy": "wobble", "shock": "o"}[f]
    if mouth == "smile":
        h.stroke("M16 16 Q21 19 25 14", INK, 3)
    elif mouth == "open":
        h.fill(path("M15 14 Q27 13 26 16 Q22 27 15 14 Z"), "#9b3b4a", 3)
    elif mouth == "wobble":
        h.stroke("M14 18 L18 15 L21 18 L25 15", INK, 3)
    elif mouth == "tongue":
        h.stroke("M14 17 H25", INK, 3)
        h.fill(path("M19 17 Q20 25 24 22 Q25 19 24 17 Z"), "#ff8fa3", 2.5)
    elif mouth == "o":
        h.fill(ellipse(20, 18, 4, 5), "#9b3b4a", 3)


# The poses used by the runner frames. Run: three key poses, then the same with the legs swapped.
RUN_KEYS = [
    # (near leg, far leg, near arm, far arm, lift)
    ((42, 12), (-38, 78), (-42, 78), (44, 92), 0),
    ((14, 48), (-20, 112), (-20, 84), (26, 94), 0),
    ((-24, 30), (52, 100), (18, 86), (-16, 80), 8),
]


def run_pose(i):
    near_leg, far_leg, near_arm, far_arm, lift = RUN_KEYS[i % 3]
    if i >= 3:
        near_leg, far_leg = far_leg, near_leg
        near_arm, far_arm = far_arm, near_arm
    return Pose(legs=(near_leg, far_leg), arms=(near_arm, far_arm), lean=9, lift=lift, scarf=i / 6,
                head=-2 if i % 3 == 1 else 0)


POSES = {
    "jump": Pose(legs=((70, 104), (14, 60)), arms=((150, -30), (118, -20)), lean=2, face="jump", scarf_up=-25,
                 ground=False, hip=(0, -100)),
    "double_jump": Pose(legs=((96, 128), (72, 130)), arms=((112, -50), (-118, 40)), lean=-4, face="glee",
                        scarf_up=-55, ground=False, hip=(0, -104)),
    "hit": Pose(legs=((34, 30), (-30, 40)), arms=((70, 60), (-140, 40)), lean=-22, head=-12, face="ouch",
                scarf_up=20, ground=False, hip=(-4, -88)),
    "death": Pose(legs=((78, 24), (40, 50)), arms=((40, 50), (150, -20)), lean=-34, head=-8, face="ko",
                  scarf_up=50, ground=False, hip=(0, -96)),
}
