"""The Country's three hazards: a rock on the farm road (a hop clears it), a fence post with the herd's plate
(wide: a held hop, timed), and a road sign taller than any hop (throw the bike and jump off it)."""

from hazards import HazardKind

# name: (HazardKind(name, sprite size (px), pivot, touch box (size, offset), solid box while thrown
# (size, offset), thrown off), number of captions, number of picture frames)
COUNTRY_HAZARDS = {
    "Country_Rock": (HazardKind("Country_Rock", (110, 84), (0.5, 0.07), (0.85, 0.7), (0.0, 0.35), (0.95, 0.75),
                                (0.0, 0.38), thrown=False), 2, 2),
    "Country_CowPost": (HazardKind("Country_CowPost", (170, 126), (0.5, 0.05), (1.4, 1.0), (0.0, 0.5), (1.5, 1.05),
                                   (0.0, 0.53), thrown=True), 1, 2),
    "Country_Sign": (HazardKind("Country_Sign", (90, 262), (0.5, 0.02), (0.5, 2.4), (0.0, 1.2), (0.6, 2.45),
                                (0.0, 1.23), thrown=True), 1, 2),
}


def kind(name):
    return COUNTRY_HAZARDS[name][0]
