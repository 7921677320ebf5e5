"""The wrestling fair's hazards: a rubbish bin, an alpine horn lying across the path, a cow, the puck game's
ramp, spectators on a bench, a stone thrower and a flag thrower. On foot each ends the run; the bull throws them
all off (the ride's protection), so the rings are where the tall ones stand.
"""

from hazards import HazardKind


def _kind(name, px, touch, offset):
    # Feet 6 px above the picture's bottom edge; thrown off when hit, so the next runner meets none of them.
    w, h = px
    return HazardKind(name, px, (0.5, 6 / h), touch, offset, (touch[0] + 0.1, touch[1] + 0.05), offset, thrown=True)


# name: (HazardKind(name, sprite size (px), pivot, touch box (size, offset), solid box while thrown ...),
# number of captions, number of picture frames)
LUTTE_HAZARDS = {
    "Lutte_Trash": (_kind("Lutte_Trash", (110, 150), (0.6, 1.15), (0.0, 0.6)), 1, 2),
    "Lutte_AlpineHorn": (_kind("Lutte_AlpineHorn", (270, 80), (2.2, 0.4), (0.0, 0.25)), 1, 2),
    "Lutte_Cow": (_kind("Lutte_Cow", (230, 160), (1.45, 1.2), (-0.1, 0.62)), 1, 2),
    "Lutte_Hornus": (_kind("Lutte_Hornus", (180, 100), (1.3, 0.55), (0.05, 0.3)), 1, 2),
    "Lutte_SitPeople": (_kind("Lutte_SitPeople", (220, 140), (1.7, 1.05), (0.0, 0.55)), 1, 2),
    "Lutte_RockPeople": (_kind("Lutte_RockPeople", (150, 260), (0.75, 1.95), (0.0, 1.0)), 1, 2),
    "Lutte_FlagPeople": (_kind("Lutte_FlagPeople", (190, 290), (0.9, 2.5), (0.1, 1.27)), 1, 2),
}


def kind(name):
    return LUTTE_HAZARDS[name][0]
