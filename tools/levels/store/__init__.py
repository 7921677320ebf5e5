"""The store: a shopper pushing a caddy, who jumps on the floor and boosts in the air, from the entrance to the
exit. Purchases on the way drop into the caddy; the check-outs turn them into points. Shelves wheeled into the
aisles and stacks of storage boxes end the run. Segments in segments.py, hazards in hazards.py."""

from boost import Booster
from level import Camera, FallEndScreen, Level

from . import hazards, segments

# The longest a check-out unloads (its purchaseDuration): the caddy is emptied when it ends.
UNLOADING_SECONDS = 1.0


def segments_checkout_room(all_segments, top_speed):
    """A check-out empties the caddy when its unloading ends, and what was picked meanwhile goes with it: a
    purchase the shopper may reach before that, at the top speed, after any check-out (in its own segment or, past
    its exit, in whichever segment follows) is named."""
    def purchases(s):
        return [p[1] for p in s.pickups if "/Store/Purchase" in p[0]]

    first_anywhere = min((min(purchases(s)) for s in all_segments if purchases(s)), default=None)
    room = UNLOADING_SECONDS * top_speed
    problems = []
    for s in all_segments:
        for _, x, _, _ in (o for o in s.objects if o[0] == segments.CHECKOUT):
            late = [p for p in purchases(s) if x < p <= x + room]
            # Nothing follows the end segment (tier None); any segment may follow the others.
            if s.tier is not None and first_anywhere is not None and s.length + first_anywhere - x <= room:
                late.append(s.length + first_anywhere)
            for p in late:
                problems.append(f"{s.name}: the purchase {p - x:.1f} units past the check-out at x {x} is reached "
                                f"while it unloads at speed {top_speed} and is cleared with the caddy")
    return problems


class Store(Level):
    def segments(self, model):
        return segments.all_segments(model)

    def start_segment(self):
        return segments.start_segment()

    def end_segment(self):
        return segments.end_segment()

    def motion_model(self):
        return Booster.from_data(-self.gravity[1], self.characters[0][1], controller="ShoppingController")

    def proof_model(self, model, tier):
        # Tier 0 is crossed with floor jumps alone; from tier 1 on the boost may be needed.
        return model.without_boost() if tier == 0 else model

    def extra_checks(self, segments):
        return segments_checkout_room(segments + [self.end_segment()], self.maximum_speed)


LEVEL = Store(
    name="Store",
    # A loaded caddy starts a little slower than the office chair and tops out lower.
    initial_speed=7.5,
    maximum_speed=12.0,
    speed_acceleration=0.05,
    countdown=0,
    max_chunks=58,
    first_chunk="Store_Gentle_Aisle",
    characters=[("Shopper", "prefabs/characters/Shopper")],
    camera=Camera(background="#eef4f1"),
    hazards=hazards.STORE_HAZARDS,
    # A tumble down the stockroom's stairs or off the loading dock.
    fall_end_screen=FallEndScreen("Store_Fall", ["EndScreenData_DearBrisbel"], picture="sprites/Store/Store_runner_hit"),
    successors=segments.SUCCESSORS,
    # Every purchase must be reachable on some crossing, like the letters and the collectibles.
    pickup_radii={"Letter": 0.4, "CollectiblePlacement": 0.45, "PurchaseApples": 0.3, "PurchaseMilk": 0.3,
                  "PurchaseBread": 0.3},
)
