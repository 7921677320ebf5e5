"""The City's four hazards: a bin, a hydrant, a banana peel and the town hall's rope."""

from hazards import HazardKind

# name: (HazardKind(name, sprite size (px), pivot, touch box (size, offset), solid box while thrown
# (size, offset), thrown off), number of captions, number of picture frames)
CITY_HAZARDS = {
    "City_Trash": (HazardKind("City_Trash", (110, 150), (0.5, 0.04), (0.8, 1.2), (0.0, 0.7), (0.9, 1.3), (0.0, 0.7),
                              thrown=True), 3, 3),
    "City_Hydran": (HazardKind("City_Hydran", (110, 140), (0.5, 0.043), (0.7, 1.1), (0.0, 0.6), (0.8, 1.2),
                               (0.0, 0.65), thrown=True), 2, 2),
    "City_Banana": (HazardKind("City_Banana", (110, 72), (0.5, 0.083), (0.8, 0.4), (0.0, 0.25), (0.9, 0.5),
                               (0.0, 0.3), thrown=True), 2, 2),
    "City_Hall": (HazardKind("City_Hall", (180, 120), (0.5, 0.05), (1.5, 0.9), (0.0, 0.55), (1.6, 1.0), (0.0, 0.6),
                             thrown=True), 2, 2),
}


def kind(name):
    return CITY_HAZARDS[name][0]
