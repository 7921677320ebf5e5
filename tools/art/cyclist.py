"""Dash on a bike: the seated riding frames, the hop, and the bike itself.

The rider and the bike are two sprites, because the bike is a body of its own that the rider throws away and
lands on again. Both share one 260 x 240 canvas with the ground 4 px above the bottom edge and the bottom
bracket above the pivot, so the rider frames sit on the bike without offsets. The cranks and pedals belong to
the rider's frames (they turn with the legs); the bike keeps its chainring only. The detached bike spins its
wheels and tumbles: its own frames.
"""

import math

import runner
from svg import INK, OUT, Doc, Sub, circle, ellipse, n, path, rect

W, H, FOOT = 260, 240, 4

FRAME = "#1fa89a"
FRAME_SH = "#137a70"
TYRE = "#3b3650"
RIM = "#eef1f6"
SADDLE = "#6b4431"
CHROME = "#c9d1df"

REAR = (-58.0, -37.0)
FRONT = (60.0, -37.0)
WHEEL_R = 37.0
CRANK = (0.0, -40.0)
CRANK_R = 15.0
SEAT = (-16.0, -102.0)
HEAD_TOP = (46.0, -104.0)
HEAD_LOW = (50.0, -82.0)
BAR = (40.0, -120.0)
HIP = (-14.0, -108.0)
LEAN = 34.0


def _wheel(d, c, spin):
    d.fill(circle(c[0], c[1], WHEEL_R), TYRE, OUT)
    d.fill(circle(c[0], c[1], WHEEL_R - 9), RIM, 3)
    for k in range(3):
        a = math.radians(spin + k * 60)
        dx, dy = math.cos(a) * (WHEEL_R - 10), math.sin(a) * (WHEEL_R - 10)
        d.line([(c[0] - dx, c[1] - dy), (c[0] + dx, c[1] + dy)], CHROME, 3)
    d.fill(circle(c[0], c[1], 6), FRAME_SH, 3)


def draw_bike(parent, transform, spin=0.0):
    d = Sub(parent)
    _wheel(d, REAR, spin)
    _wheel(d, FRONT, spin + 30)
    tubes = [(REAR, CRANK), (REAR, SEAT), (SEAT, CRANK), (SEAT, HEAD_TOP), (CRANK, HEAD_LOW)]
    for a, b in tubes:
        d.line([a, b], INK, 9 + 2 * OUT)
    for a, b in tubes:
        d.line([a, b], FRAME, 9)
    d.line([(REAR[0] + 6, REAR[1] - 3), (CRANK[0] - 8, CRANK[1] + 1)], FRAME_SH, 4)
    # fork and head tube, then the bars
    d.limb([HEAD_TOP, HEAD_LOW, FRONT], FRAME_SH, 8)
    d.limb([HEAD_TOP, (44, -114), BAR], CHROME, 6)
    d.fill(rect(BAR[0] - 8, BAR[1] - 5, 14, 10, 5), INK, 0)
    # saddle and seat post
    d.limb([SEAT, (SEAT[0] - 2, SEAT[1] - 6)], CHROME, 5)
    d.fill(path("M-38 -110 Q-16 -118 4 -110 Q-2 -104 -18 -105 Q-32 -104 -38 -110 Z"), SADDLE, OUT)
    # chainring: the cranks turn with the rider's legs
    d.fill(circle(CRANK[0], CRANK[1], 11), CHROME, 3.5)
    d.into(transform)


def _ik(root, target, a_len, b_len, bend):
    """Angles (from straight down, forward positive) of a two-part limb from `root` reaching `target`."""
    dx, dy = target[0] - root[0], target[1] - root[1]
    dist = min(math.hypot(dx, dy), a_len + b_len - 0.5)
    phi = math.degrees(math.atan2(dx, dy))
    cos_a = (a_len * a_len + dist * dist - b_len * b_len) / (2 * a_len * dist)
    alpha = math.degrees(math.acos(max(-1.0, min(1.0, cos_a))))
    first = phi + bend * alpha
    r = math.radians(first)
    joint = (root[0] + math.sin(r) * a_len, root[1] + math.cos(r) * a_len)
    second = math.degrees(math.atan2(target[0] - joint[0], target[1] - joint[1]))
    return first, second


def _shoulder(hip, lean):
    up = (math.sin(math.radians(lean)), -math.cos(math.radians(lean)))
    return (hip[0] + up[0] * (runner.TORSO - 9), hip[1] + up[1] * (runner.TORSO - 9))


def ride_pose(phase, stand=0.0, face="run"):
    """The rider seated (stand 0) or up on the pedals (stand 1) with the cranks at `phase` degrees."""
    hip = (HIP[0] + 10 * stand, HIP[1] - 22 * stand)
    lean = LEAN - 10 * stand
    legs = []
    for k in (0, 180):
        a = math.radians(phase + k)
        pedal = (CRANK[0] + math.cos(a) * CRANK_R, CRANK[1] + math.sin(a) * CRANK_R - 9)
        thigh, shin = _ik(hip, pedal, runner.THIGH, runner.SHIN, 1)
        legs.append((thigh, thigh - shin))
    shoulder = _shoulder(hip, lean)
    upper, fore = _ik(shoulder, (BAR[0] - 2, BAR[1] + 2), runner.UPPER_ARM, runner.FOREARM, -1)
    arm = (upper, fore - upper)
    far_arm = (upper - 6, fore - upper + 4)
    return runner.Pose(legs=(legs[0], legs[1]), arms=(arm, far_arm), lean=lean, head=-lean * 0.8, face=face,
                       scarf=phase / 360.0, scarf_up=-10 - 20 * stand, ground=False, hip=hip)


def draw_cranks(parent, phase, transform):
    d = Sub(parent)
    for k, colour in ((180, CHROME), (0, CHROME)):
        a = math.radians(phase + k)
        end = (CRANK[0] + math.cos(a) * CRANK_R, CRANK[1] + math.sin(a) * CRANK_R)
        d.limb([CRANK, end], colour, 4, 2.5)
        d.fill(rect(end[0] - 8, end[1] - 3, 16, 6, 2), INK, 0)
    d.into(transform)


def build(m):
    pivot = (0.5, FOOT / H)
    at = "translate(%d %d)" % (W // 2, H - FOOT)
    files = []
    for i in range(4):
        phase = i * 90.0
        d = Doc(W, H)
        draw_cranks(d, phase, at)
        runner.draw(d, ride_pose(phase), at)
        files.append(m.write("Country/cyclist_ride_%d.svg" % i, d, pivot, "rider pedalling on the bike"))
    m.sequence("cyclist_ride", files, 10, True, "on the bike, grounded")
    for name, stand, face, use in (("hop", 1.0, "jump", "on the bike in the air (the hop)"),
                                   ("hit", 0.3, "ouch", "on the bike, hit"),
                                   ("death", 0.5, "ko", "on the bike, dead")):
        d = Doc(W, H)
        draw_cranks(d, 45.0, at)
        runner.draw(d, ride_pose(45.0, stand, face), at)
        m.write("Country/cyclist_%s.svg" % name, d, pivot, use)
    spins = []
    for i in range(4):
        d = Doc(W, H)
        draw_bike(d, at, spin=i * 15.0)
        spins.append(m.write("Country/bike_%d.svg" % i, d, pivot, "the bike; frames 1-3 spin its wheels"))
    m.sequence("bike_roll", spins, 16, True, "thrown bike rolling on its own")


if __name__ == "__main__":
    import os
    import sys

    from svg import Manifest

    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/cyclist"
    mm = Manifest(out)
    build(mm)
    print("\n".join(s["file"] for s in mm.sprites))
