"""The House's three hazards: an upright piano, an armchair left in the middle of a room and a suitcase packed
for the holidays. Each stands on a floor (never on the stairs), is thrown off when hit, so the character of the
next life does not meet it again at the column."""

from hazards import HazardKind

# name: (HazardKind(name, sprite size (px), pivot, touch box (size, offset), solid box (size, offset), thrown),
# number of captions, number of picture frames)
HOUSE_HAZARDS = {
    "House_Piano": (HazardKind("House_Piano", (200, 160), (0.5, 0.04), (1.7, 1.35), (0.0, 0.68),
                               (1.8, 1.4), (0.0, 0.7), thrown=True), 2, 2),
    "House_Furniture": (HazardKind("House_Furniture", (130, 125), (0.5, 0.05), (1.05, 1.0), (0.0, 0.5),
                                   (1.15, 1.05), (0.0, 0.52), thrown=True), 1, 2),
    "House_Suitcase": (HazardKind("House_Suitcase", (100, 80), (0.5, 0.06), (0.8, 0.6), (0.0, 0.3),
                                  (0.9, 0.65), (0.0, 0.32), thrown=True), 1, 2),
}


def kind(name):
    return HOUSE_HAZARDS[name][0]
