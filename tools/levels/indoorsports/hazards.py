"""The sports hall's hazards: a player of the other team for each sport, holding its ball. All four are
opponents; the floorball player lets a dashing runner through."""

from hazards import HazardKind


def opponent(name, passable):
    # A standing player: a 1.1 x 1.9 unit picture, touched by the body (0.6 x 1.6) above its feet.
    return HazardKind(name, (110, 190), (0.5, 0.03), (0.6, 1.6), (0.0, 0.85), (0.7, 1.7), (0.0, 0.85),
                      thrown=True, component="Opponent", fields={"skipWithDash": passable})


# name: (HazardKind, the end screen's text keys, number of picture frames)
HAZARDS = {
    "IDS_Basket": (opponent("IDS_Basket", False), ["EndScreenData_IDS_Basket"], 2),
    "IDS_Handball": (opponent("IDS_Handball", False), ["EndScreenData_IDS_Handball"], 2),
    "IDS_Volleyball": (opponent("IDS_Volleyball", False), ["EndScreenData_IDS_Volleyball"], 2),
    "IDS_Unihockey": (opponent("IDS_Unihockey", True), ["EndScreenData_IDS_Unihockey"], 2),
}

# The opponents a dashing runner goes through.
PASSABLE = [name for name, (kind, _, _) in HAZARDS.items() if kind.fields.get("skipWithDash")]


def kind(name):
    return HAZARDS[name][0]
