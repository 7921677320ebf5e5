"""The lake's three hazards: a rowing boat on the surface, a rock rising from the bed, a buoy bobbing at the
surface (placed by a buoy spawner, removed by its tag when it leaves play)."""

from hazards import HazardKind

# name: (HazardKind(name, sprite size (px), pivot, touch box (size, offset), solid box while thrown
# (size, offset), thrown off), number of captions, number of picture frames)
LAKE_HAZARDS = {
    # The hull reaches 0.7 under the water line: a floating swimmer meets it, a diving one passes under.
    "Lake_Boat": (HazardKind("Lake_Boat", (380, 230), (0.5, 0.33), (3.3, 1.9), (0.0, 0.25), (3.4, 2.0), (0.0, 0.25),
                             thrown=False), 1, 2),
    # Standing on the bed, its top 1.8 above it.
    "Lake_Rock": (HazardKind("Lake_Rock", (170, 200), (0.5, 0.03), (1.3, 1.8), (0.0, 0.9), (1.4, 1.9), (0.0, 0.95),
                             thrown=False), 1, 2),
    "Lake_Buoy": (HazardKind("Lake_Buoy", (80, 170), (0.5, 0.32), (0.55, 1.25), (0.0, 0.275), (0.6, 1.3), (0.0, 0.3),
                             thrown=True, tag="Buoy"), 1, 2),
}


def kind(name):
    return LAKE_HAZARDS[name][0]
