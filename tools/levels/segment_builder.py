"""Writes a level segment prefab from a short description, for any level: floor runs and ledges laid with the
level's drawn tiles (sprites/<theme>/<theme>_Ground_*, _Platform_*), hazards, coins in lines and along jump
arcs, letters, power-ups, collectible placements, decoration, other placed prefabs (a level's own props) and
zones its controller reads in the crossing search (water, slopes, boost pads ...).

A segment's entry point is at (0, 0) and its exit at (length, 0); the floor top is at y = 0 at both ends, so
any segment meets any other. Ground runs reach down to y = -3, the lowest row the level's camera shows.
"""

from crossing import Course
from hazards import HazardKind  # noqa: F401 (hazards are described with it)

PPU = 100
GROUND_BOTTOM = -3.0
PLATFORM_THICKNESS = 0.6
TILE_OVERLAP = 1.02
PROP_SET_BACK = 0.2   # how far a street prop's feet sit below the floor top, hidden by the kerb
PROP_SCALE = 0.85


def sprite(path, pivot=(0.5, 0.5), layer="Platforms", order=0):
    return [{"type": "SpriteRenderer"},
            {"type": "SpriteAppearance", "fields": {"sprite": path, "pixelsPerUnit": PPU, "pivot": list(pivot),
                                                   "sortingLayer": layer, "sortingOrder": order}}]


def tile(name, x, y, path, pivot=(0.5, 0.5)):
    """One drawn tile; a hair wider than its cell, so rounding to pixels never opens a seam between tiles."""
    node = {"name": name, "transform": at(x, y), "components": sprite(path, pivot=pivot)}
    node["transform"]["scale"] = [TILE_OVERLAP, TILE_OVERLAP, 1]
    return node


def short(prefab):
    """A placed prefab's own name: level objects are named by their path, because animation files share names."""
    return prefab.split("/")[-1]


def at(x, y):
    return {"position": [round(x, 3), round(y, 3)]}


class Segment:
    def __init__(self, name, length, tier, theme, surface=None, stick_props=False, bottom=GROUND_BOTTOM, floor=0,
                 ground_tag=None):
        self.name = name
        # The tag of the floor runs, for a controller that tells floors from other ground (the House's "Floor").
        self.ground_tag = ground_tag
        # How deep the ground runs reach (and where a body that drops lower is lost), and the height of the
        # entry and exit points: a level whose floor is not the running line (the lake's bed) sets both.
        self.bottom = bottom
        self.floor = floor
        self.length = length
        self.tier = tier
        self.theme = theme
        self.grounds = []      # (x0, x1, top)
        self.platforms = []    # (x0, x1, top)
        self.crowds = []       # (x0, x1, top): a crowd to run on, solid like the ground, on the "Crowd" layer too
        self.hazards = []      # (kind, x, y)
        self.pickups = []      # (prefab, x, y)
        self.props = []        # (sprite, x, y, pivot)
        self.decor = []        # (sprite path, x, y): flat pictures on the ground, drawn over its tiles
        self.objects = []      # (prefab, x, y, name): the level's own placed prefabs (props with behaviour)
        self.zones = []        # (kind, x0, x1, y0, y1, extra): what the level's motion model reads
        self.lines = []        # [(x, y), ...]: ground lines (slopes), left to right
        self.stairs = []       # (x0, y0, x1, y1): stair flights, solid from above, drawn as steps
        self.surface = surface or {}   # GroundLineSurface fields: how the level draws its ground lines
        self.chances = []      # (chance, [(prefab, x, y)], group): hazards and props shown by chance
        self.stick_props = stick_props  # decorations find the ground lines' surface themselves (DWStickToHill)

    # -- layout -------------------------------------------------------------------------------------------
    def ground(self, x0, x1, top=0.0):
        self.grounds.append((x0, x1, top))
        return self

    def crowd(self, x0, x1, top):
        """A packed crowd from x0 to x1 whose heads are at `top`: the runner stands on it as on ground, and the
        festival runner's crowd test finds it on the "Crowd" layer and surfs it."""
        self.crowds.append((x0, x1, top))
        return self

    def platform(self, x0, x1, top, one_way=False):
        """A ledge; a one-way one (the lake's jetties) is passed from below and stood on from above."""
        self.platforms.append((x0, x1, top, one_way) if one_way else (x0, x1, top))
        return self

    def hazard(self, kind, x, y=0.0):
        self.hazards.append((kind, x, y))
        return self

    def coin(self, x, y):
        self.pickups.append(("prefabs/objects/Coin", x, y))
        return self

    def coins_line(self, x0, x1, y, spacing=1.0):
        n = int(round((x1 - x0) / spacing))
        for i in range(n + 1):
            self.coin(x0 + i * spacing, y)
        return self

    def coins_arc(self, jumper, takeoff, speed, base=0.0, spacing=1.1, lift=1.0, land=None):
        """Coins along the path of a held jump from `takeoff` at `speed`: the line the runner's body follows."""
        land = base if land is None else land
        t = 0.0
        step = spacing / speed
        while True:
            y = base + jumper.height_at(t)
            if t > 0 and y < land:
                break
            self.coin(takeoff + speed * t, y + lift)
            t += step
        return self

    def letter(self, x, y):
        self.pickups.append(("prefabs/objects/Letter", x, y))
        return self

    def power_up(self, x, y):
        self.pickups.append(("prefabs/objects/PowerUpPickup", x, y))
        return self

    def collectible(self, x, y):
        self.pickups.append(("prefabs/objects/CollectiblePlacement", x, y))
        return self

    def place(self, prefab, x, y=0.0, name=None):
        """Any prefab of the level (a springboard, a boost pad ...), placed after the pickups."""
        self.objects.append((prefab, x, y, name or short(prefab)))
        return self

    def zone(self, kind, x0, x1, y0, y1, extra=None):
        """A stretch the crossing search's motion model reads (course.zones): it is not written to the prefab;
        place what makes it in the game (water, a slope ...) with the other calls."""
        self.zones.append((kind, x0, x1, y0, y1, extra))
        return self

    def hill(self, points):
        """A ground line through `points` (left to right): a real slope, solid from above, drawn as one surface.
        Its ends should sit on the floor at the entry and exit heights like any floor."""
        points = [(round(x, 3), round(y, 3)) for x, y in points]
        self.lines.append(points)
        ys = [y for _, y in points]
        self.zones.append(("line", points[0][0], points[-1][0], min(ys), max(ys), points))
        return self

    def stair(self, x0, y0, x1, y1):
        """A flight of stairs from (x0, y0) down (or up) to (x1, y1): one straight edge tagged "Stair" through the
        steps' nosings, drawn as one step per unit; the motion model reads it as the zone ("stair", ...)."""
        self.stairs.append((x0, y0, x1, y1))
        self.zones.append(("stair", x0, x1, min(y0, y1), max(y0, y1), [(x0, y0), (x1, y1)]))
        return self

    def height_at(self, x):
        """The top of the ground lines at x (None over a gap)."""
        best = None
        for points in self.lines:
            for (x0, y0), (x1, y1) in zip(points, points[1:]):
                if x0 <= x <= x1:
                    h = y0 + (y1 - y0) * (x - x0) / (x1 - x0)
                    best = h if best is None else max(best, h)
        return best

    def by_chance(self, chance, items, group=False):
        """Hazards or placed prefabs [(kind or prefab, x, y)] shown on `chance` percent of the segment's
        appearances; with `group`, they come and go together (one draw for the group, a group re-activation
        for its members)."""
        self.chances.append((chance, list(items), group))
        return self

    def prop(self, name, x, y=0.0, pivot=(0.5, 0.03)):
        """A decoration without collider: a street prop by its short name ("Lamp"), or a landmark picture."""
        self.props.append((name if name.startswith(("Start_", "End_")) else "Prop_" + name, x, y, pivot))
        return self

    # -- what the jump search sees ---------------------------------------------------------------------------
    def course(self):
        solids = [(x0, x1, self.bottom, top) for x0, x1, top in self.grounds + self.crowds]
        solids += [(p[0], p[1], p[2] - PLATFORM_THICKNESS, p[2]) for p in self.platforms]
        hazards = [kind.touch_box(x, y) for kind, x, y in self.hazards]
        # Every hazard that may be shown counts: a crossing must work whichever the draws leave out.
        hazards += [item[0].touch_box(item[1], item[2]) for _, items, _ in self.chances for item in items
                    if hasattr(item[0], "touch_box")]
        kill_y = self.bottom
        if self.lines:
            kill_y = min(kill_y, min(y for points in self.lines for _, y in points) - 3.0)
        return Course(self.length, solids, hazards, kill_y=kill_y, zones=self.zones)

    # -- the prefab ----------------------------------------------------------------------------------------------
    def exposed(self, x, top, side):
        """Whether the ground run's end at x shows its side: a gap or a lower floor beside it, not the next
        segment (which always starts on the floor) and not higher ground."""
        if x in (0, self.length):
            return False
        for x0, x1, other in self.grounds:
            if (side == "left" and x1 == x) or (side == "right" and x0 == x):
                return other < top
        return True

    def ground_node(self, index, x0, x1, top):
        width = x1 - x0
        tiles = []
        rows = int(round(top - self.bottom))
        columns = int(round(width))
        left_cap, right_cap = self.exposed(x0, top, "left"), self.exposed(x1, top, "right")
        for row in range(rows):
            for col in range(columns):
                left, right = col == 0 and left_cap, col == columns - 1 and right_cap
                base = "Top" if row == 0 else "Fill"
                suffix = "_Left" if left else "_Right" if right else ""
                tiles.append(tile(f"Tile_{row}_{col}", col + 0.5, top - 0.5 - row,
                                  f"sprites/{self.theme}/{self.theme}_Ground_{base}{suffix}"))
        node = {"name": f"Ground_{index}", "layer": "Ground", "transform": at(x0, 0),
                "components": [{"type": "BoxCollider2D",
                                "fields": {"size": [width, top - self.bottom],
                                           "offset": [width / 2, (top + self.bottom) / 2]}}],
                "children": tiles}
        if self.ground_tag:
            node["tag"] = self.ground_tag
        return node

    def stair_node(self, index, x0, y0, x1, y1):
        """The flight's edge and its steps: each step's tread lies under the edge, its nosing on it, so the
        body slides along the nosings and the steps show beneath it."""
        steps = max(1, int(round(abs(x1 - x0))))
        run, rise = (x1 - x0) / steps, (y1 - y0) / steps
        tiles = []
        for k in range(steps):
            # The lower end of step k's stretch of the edge: its nosing.
            nose = k + 1 if rise < 0 else k
            tiles.append(tile(f"Step_{k}", (k + 0.5) * run, nose * rise,
                              f"sprites/{self.theme}/{self.theme}_Stair_Step", pivot=(0.5, 1.0)))
        return {"name": f"Stair_{index}", "layer": "Ground", "tag": "Stair", "transform": at(x0, y0),
                "components": [{"type": "EdgeCollider2D", "fields": {"points": [[0, 0], [x1 - x0, y1 - y0]]}}],
                "children": tiles}

    def crowd_node(self, index, x0, x1, top):
        width = x1 - x0
        columns = int(round(width))
        tiles = [tile(f"Tile_{col}", col + 0.5, top, f"sprites/{self.theme}/{self.theme}_Crowd_{col % 3}",
                      pivot=(0.5, 1.0)) for col in range(columns)]
        box = {"size": [width, top - self.bottom], "offset": [width / 2, (top + self.bottom) / 2]}
        return {"name": f"Crowd_{index}", "layer": "Ground", "transform": at(x0, 0),
                "components": [{"type": "BoxCollider2D", "fields": dict(box)}],
                # The crowd's mark for the runner's crowd test: a trigger, so nothing bumps into it twice.
                "children": tiles + [{"name": "People", "layer": "Crowd",
                                      "components": [{"type": "BoxCollider2D",
                                                      "fields": {"isTrigger": True, **box}}]}]}

    def platform_node(self, index, x0, x1, top, one_way=False):
        width = x1 - x0
        columns = int(round(width))
        tiles = []
        for col in range(columns):
            part = "Left" if col == 0 else "Right" if col == columns - 1 else "Middle"
            tiles.append(tile(f"Tile_{col}", col + 0.5, 0, f"sprites/{self.theme}/{self.theme}_Platform_{part}",
                              pivot=(0.5, 1.0)))
        components = [{"type": "BoxCollider2D",
                       "fields": {"size": [width, PLATFORM_THICKNESS], "offset": [width / 2, -PLATFORM_THICKNESS / 2]}}]
        if one_way:
            components.append({"type": "Platform"})
        return {"name": f"Ledge_{index}", "layer": "Ground", "transform": at(x0, top), "components": components,
                "children": tiles}

    def prefab(self):
        children = []
        for i, (name, x, y, pivot) in enumerate(self.props):
            # Street props stand on the back of the pavement, their feet behind its kerb, a little smaller than
            # on the running line: the street ahead shows nothing in the runner's way but hazards.
            set_back = name.startswith("Prop_")
            place = at(x, y - PROP_SET_BACK if set_back else y)
            if set_back:
                place["scale"] = [PROP_SCALE, PROP_SCALE, 1]
            components = sprite(f"sprites/{self.theme}/{self.theme}_{name}", pivot=pivot, layer="Default")
            if self.stick_props:
                # Sunk a little into the snow, upright whatever the slope, at a height drawn at each appearance.
                components.append({"type": "DWStickToHill", "fields": {"minMaxOffset": [-0.25, -0.12]}})
            children.append({"name": f"Prop_{i}_{name}", "transform": place, "components": components})
        for i, (path, x, y) in enumerate(self.decor):
            children.append({"name": f"Decor_{i}", "transform": at(x, y), "components": sprite(path, order=1)})
        for i, g in enumerate(sorted(self.grounds)):
            children.append(self.ground_node(i, *g))
        for i, p in enumerate(sorted(self.platforms)):
            children.append(self.platform_node(i, *p))
        for i, c in enumerate(sorted(self.crowds)):
            children.append(self.crowd_node(i, *c))
        for i, st in enumerate(self.stairs):
            children.append(self.stair_node(i, *st))
        for i, (kind, x, y) in enumerate(self.hazards):
            children.append({"prefab": kind.name, "name": f"{kind.name}_{i}", "transform": at(x, y)})
        for i, (prefab, x, y) in enumerate(self.pickups):
            children.append({"prefab": prefab, "name": f"{short(prefab)}_{i}", "transform": at(x, y)})
        for i, (prefab, x, y, name) in enumerate(self.objects):
            children.append({"prefab": prefab, "name": f"{name}_{i}", "transform": at(x, y)})
        for i, points in enumerate(self.lines):
            children.append({"name": f"Hill_{i}", "layer": "Ground",
                             "components": [{"type": "EdgeCollider2D", "fields": {"points": [list(p) for p in points]}},
                                            {"type": "GroundLineSurface", "fields": dict(self.surface)}]})
        for i, (chance, items, group) in enumerate(self.chances):
            children.append(self.chance_node(i, chance, items, group))
        return {"name": self.name,
                "components": [{"type": "DWLinkedSpawnedObject",
                                "fields": {"entryPoint": [0, self.floor], "exitPoint": [self.length, self.floor]}},
                               {"type": "MovingObject"},
                               {"type": "OutOfBoundsRecycle"}],
                "children": children}

    def chance_node(self, index, chance, items, group):
        def placed(j, item):
            what, x, y = item
            prefab = what.name if hasattr(what, "touch_box") else what
            return {"prefab": prefab, "name": f"{short(prefab)}_{j}", "transform": at(x, y)}

        if group:
            # One draw shows or hides the group; its members are re-activated with it.
            return {"name": f"Group_{index}", "components": [
                        {"type": "ActivationProbability", "fields": {"chance": chance}},
                        {"type": "ReactivateChildren"}],
                    "children": [placed(j, item) for j, item in enumerate(items)]}
        return {"name": f"Chance_{index}", "children": [
            {"name": f"Maybe_{j}", "components": [{"type": "ActivationProbability", "fields": {"chance": chance}}],
             "children": [placed(j, item)]} for j, item in enumerate(items)]}

    def counts(self):
        kinds = {}
        for prefab, _, _ in self.pickups:
            kinds[short(prefab)] = kinds.get(short(prefab), 0) + 1
        return kinds
