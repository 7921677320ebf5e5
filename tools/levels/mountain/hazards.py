"""The Mountain's three hazards: a snowman, a rock and a pine tree (the keys keep their old spelling). Each stands
upright on the slope where the segment places it and is thrown off when hit, so the rider of the next life does
not meet it again at the column."""

from hazards import HazardKind

# name: (HazardKind(name, sprite size (px), pivot, touch box (size, offset), solid box (size, offset), thrown),
# number of captions, number of picture frames)
MOUNTAIN_HAZARDS = {
    "Mountian_Snowman": (HazardKind("Mountian_Snowman", (110, 150), (0.5, 0.04), (0.75, 1.25), (0.0, 0.65),
                                    (0.85, 1.35), (0.0, 0.7), thrown=True), 2, 2),
    "Mountian_Rock": (HazardKind("Mountian_Rock", (130, 90), (0.5, 0.06), (1.0, 0.65), (0.0, 0.35),
                                 (1.1, 0.75), (0.0, 0.4), thrown=True), 2, 2),
    "Mountian_Tree": (HazardKind("Mountian_Tree", (120, 210), (0.5, 0.03), (0.7, 1.7), (0.0, 0.9),
                                 (0.8, 1.8), (0.0, 0.95), thrown=True), 1, 2),
}


def kind(name):
    return MOUNTAIN_HAZARDS[name][0]
