"""The store: a shopper pushing a caddy, who jumps on the floor and boosts in the air, from the entrance to the
exit. Purchases on the way drop into the caddy; the check-outs turn them into points. Shelves wheeled into the
aisles and stacks of storage boxes end the run. Segments in segments.py, hazards in hazards.py."""

from boost import Booster
from level import Camera, FallEndScreen, Level

from . import hazards, segments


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
