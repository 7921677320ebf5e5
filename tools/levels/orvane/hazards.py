"""The festival's four hazards: a dancing festival-goer in the way, a cooler lost on top of the crowd, a mud
pool and an overflowing bin."""

from hazards import HazardKind

# name: (HazardKind(name, sprite size (px), pivot, touch box (size, offset), solid box while thrown
# (size, offset), thrown off), number of captions, number of picture frames)
ORVANE_HAZARDS = {
    "Orvane_Pepole": (HazardKind("Orvane_Pepole", (100, 150), (0.5, 0.03), (0.7, 1.3), (0.0, 0.68), (0.8, 1.4),
                                 (0.0, 0.7), thrown=True), 1, 2),
    # Lost on the crowd's heads: placed at the crowd's top.
    "Orvane_CrwdObejct": (HazardKind("Orvane_CrwdObejct", (100, 80), (0.5, 0.05), (0.8, 0.6), (0.0, 0.32),
                                     (0.9, 0.65), (0.0, 0.33), thrown=True), 2, 2),
    "Orvane_Mud": (HazardKind("Orvane_Mud", (240, 60), (0.5, 0.1), (2.1, 0.3), (0.0, 0.15), (2.2, 0.3), (0.0, 0.15),
                              thrown=True), 1, 2),
    "Orvane_Trash": (HazardKind("Orvane_Trash", (110, 150), (0.5, 0.04), (0.8, 1.15), (0.0, 0.62), (0.9, 1.25),
                                (0.0, 0.65), thrown=True), 1, 2),
}


def kind(name):
    return ORVANE_HAZARDS[name][0]
