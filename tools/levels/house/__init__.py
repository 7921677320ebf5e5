"""The House: a sledging character who runs along the floors, slides down the stairs on its seat (faster than it
runs), bounces on trampolines up to the next floor and rides a sledge down the long flights, from the front hall
to the back garden door. Its segments are floors, stair flights, trampolines, sledges and camera triggers
(segments.py); its hazards a piano, an armchair and a suitcase (hazards.py); the crossing proofs slide them with
the sliding character's motion model (tools/levels/slider.py)."""

from level import Camera, FallEndScreen, Level
from slider import Slider

from . import hazards, segments

EASE = {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 0.8}, {"time": 1, "value": 1}]}


class House(Level):
    def segments(self, model):
        return segments.all_segments(model)

    def start_segment(self):
        return segments.start_segment()

    def end_segment(self):
        return segments.end_segment()

    def motion_model(self):
        return Slider.from_data(-self.gravity[1], self.characters[0][1])

    def proof_model(self, model, tier):
        # Tier 0 is crossed with ground jumps and the trampolines alone; from tier 1 on the air jump may be needed.
        return model.with_jumps(1) if tier == 0 else model


LEVEL = House(
    name="House",
    # The stairs multiply the speed (about 1.3 on a flight, 1.15 in a jump from one), and the run keeps the
    # last factor along the floors after them.
    initial_speed=6.5,
    maximum_speed=10.0,
    speed_acceleration=0.04,
    countdown=0,
    # Chunks after the first one in a normal run: about two and a half minutes (run_length.py House).
    max_chunks=46,
    first_chunk="House_Gentle_Hallway",
    characters=[("Slider", "prefabs/characters/Slider")],
    hazards=hazards.HOUSE_HAZARDS,
    # A tumble down the cellar hatch.
    fall_end_screen=FallEndScreen("House_Fall", ["EndScreenData_House_Furniture_1"]),
    successors=segments.SUCCESSORS,
    # The camera keeps its lower edge three units under the floor until a camera trigger at the top of a flight
    # lowers it; from then on the edge follows the character down into the cellars and up onto the landings.
    camera=Camera(background="#5a4a63", bottom_left=(-1000, -3), top_right=(1000, 30), speed=4,
                  extra={"moveYCamaraBoundWithTarget": True, "minOffset": 3.0, "maxOffset": 5.5,
                         "downDuration": 0.8, "upDuration": 0.8, "downCurve": EASE, "upCurve": EASE}),
    death_box=((17, 4), (46, 28)),
    # The rooms reach below the cellar floors: the camera follows the character down.
    # The wallpaper goes on above the far layer, up to the ceiling, for the landings and the attic.
    layers=[("Far", 0.5, -6.5, 0), ("FarUpper", 0.5, 7.5, 0), ("Middle", 2.0, -6.0, 1), ("Near", 5.0, -6.2, 2)],
    recycle_box=((0, 2), (80, 60)),
)
