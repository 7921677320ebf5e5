"""The office's hazards and obstacles.

Hazards end the run: the water cooler's spill, a jammed printer and a stack of paperwork. Obstacles only slow the
chair racer (they stun it and drop its speed): a pile of boxes, a wet-floor sign and the fire shutter that comes
down over a doorway as its stretch of office appears (you run under it; jump there and you bump your head).
"""

from hazards import HazardKind

# The speed a bump drops the racer to (it never speeds a slower racer up).
BUMP_SPEED = 8.0
# What a bump sounds like.
BUMP = [{"type": "TriggerSoundEffectOnTouche", "fields": {"clip": "chair_bump", "AudioClipVolume": 0.7}}]

# name: (HazardKind(name, sprite size (px), pivot, touch box (size, offset), solid box while thrown
# (size, offset), thrown off, ...), number of captions, number of picture frames)
WORK_HAZARDS = {
    # Hit, the bottle and its puddle are thrown off like every hazard, so the racer a lost life brings back
    # does not land in them again.
    "Work_Water": (HazardKind("Work_Water", (260, 70), (0.5, 0.086), (2.3, 0.3), (0.0, 0.15), (2.4, 0.3), (0.0, 0.15),
                              thrown=True), 1, 2),
    "Work_Printer": (HazardKind("Work_Printer", (130, 170), (0.5, 0.035), (1.0, 1.05), (0.0, 0.55), (1.1, 1.1),
                                (0.0, 0.55), thrown=True), 1, 2),
    "Work_Paper": (HazardKind("Work_Paper", (100, 100), (0.5, 0.06), (0.7, 0.8), (0.0, 0.42), (0.8, 0.85),
                              (0.0, 0.45), thrown=True), 2, 2),
    "Work_Boxes": (HazardKind("Work_Boxes", (120, 120), (0.5, 0.05), (0.9, 1.0), (0.0, 0.52), (1.0, 1.05),
                              (0.0, 0.52), thrown=True, slows=BUMP_SPEED, extra=BUMP), 0, 0),
    "Work_WetSign": (HazardKind("Work_WetSign", (80, 110), (0.5, 0.055), (0.6, 0.9), (0.0, 0.47), (0.7, 0.95),
                                (0.0, 0.47), thrown=True, slows=BUMP_SPEED, extra=BUMP), 0, 0),
    # Placed at height 8 above the floor, the shutter steps down to 6.75 as its segment appears (DoorController):
    # its bottom edge then hangs 2.55 above the floor, over the racer's head but under any jump.
    "Work_Door": (HazardKind("Work_Door", (220, 430), (0.5, 0.99), (2.0, 4.2), (0.0, -2.1), (2.0, 4.2), (0.0, -2.1),
                             thrown=False, slows=BUMP_SPEED, settle=1.25,
                             extra=[{"type": "DoorController"}] + BUMP), 0, 0),
}

DOOR_HEIGHT = 8.0


def kind(name):
    return WORK_HAZARDS[name][0]
