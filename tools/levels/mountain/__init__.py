"""The Mountain: a sledge rider on snowy slopes, from the chalet to the finish arch. Descents speed the whole run
up, climbs bleed the speed back and crests throw the sledge into the air. Its segments are ground lines
(segments.py), its hazards a snowman, a rock and a pine (hazards.py); the crossing proofs ride them with the
hill rider's motion model (tools/levels/hill_rider.py)."""

from hill_rider import HillRider
from level import Camera, FallEndScreen, Level

from . import hazards, segments


class Mountain(Level):
    def segments(self, model):
        return segments.all_segments(model)

    def start_segment(self):
        return segments.start_segment()

    def end_segment(self):
        return segments.end_segment()

    def motion_model(self):
        return HillRider.from_data(-self.gravity[1], self.characters[0][1])

    def proof_model(self, model, tier):
        # Tiers 0 and 1 are ridden with ground jumps alone; tier 2 may ask for the air jump.
        return model.with_jumps(1) if tier in (0, 1) else model


LEVEL = Mountain(
    name="Mountain",
    # Slow enough to read the first snowman; the slopes multiply it (about 1.3 on the flat, up to 2 downhill).
    initial_speed=5.5,
    maximum_speed=9.0,
    speed_acceleration=0.035,
    countdown=0,
    # Chunks after the first one in a normal run: about two and a half minutes (run_length.py Mountain).
    max_chunks=44,
    first_chunk="Mountain_Gentle_Meadow",
    characters=[("HillRider", "prefabs/characters/HillRider")],
    hazards=hazards.MOUNTAIN_HAZARDS,
    # A run that ends with no hazard to blame: a tumble in the snow.
    fall_end_screen=FallEndScreen("Mountain_Fall", ["EndScreenData_Mountian_Snowman_2"]),
    successors=segments.SUCCESSORS,
    # The camera follows the rider down into the valleys and up onto the ridges.
    camera=Camera(background="#9fd3f2", bottom_left=(-1000, -40), top_right=(1000, 40), speed=3.5),
    death_box=((17, 2), (46, 40)),
    # The background reaches well below the floor: the camera follows the rider down into the valleys.
    layers=[("Far", 0.5, -5.0, 0), ("Middle", 2.0, -4.0, 1), ("Near", 5.0, -4.4, 2)],
    recycle_box=((0, 2), (80, 60)),
)
