"""The store's hazards: a shelf display wheeled out into the aisle and a stack of storage boxes waiting to be
unpacked. Both end the run; each has its end screen."""

from hazards import HazardKind

# name: (HazardKind(name, sprite size (px), pivot, touch box (size, offset), solid box while thrown
# (size, offset), thrown off), number of captions, number of picture frames)
STORE_HAZARDS = {
    # A promotion shelf on castors, as tall as a jump must clear at its lowest.
    "Store_Shelf": (HazardKind("Store_Shelf", (120, 150), (0.5, 0.04), (0.9, 1.3), (0.0, 0.67), (1.0, 1.35),
                               (0.0, 0.67), thrown=True), 1, 2),
    # Two cardboard boxes on top of each other: lower than the shelf, but two or three stand side by side.
    "Store_StorageBox": (HazardKind("Store_StorageBox", (100, 110), (0.5, 0.05), (0.8, 0.95), (0.0, 0.5),
                                    (0.85, 1.0), (0.0, 0.5), thrown=True), 2, 2),
}


def kind(name):
    return STORE_HAZARDS[name][0]
