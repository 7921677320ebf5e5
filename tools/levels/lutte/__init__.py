"""The wrestling fair: Dash runs through an alpine fair, dresses in the wrestlers' pants on the way and rides the
bull through the rings (bigger, faster, protected; a ground press jumps, an air press boosts), from the fair's
entrance to the winners' podium. Segments in segments.py, hazards in hazards.py, the wrestler's motion model in
tools/levels/wrestler.py."""

from level import Camera, FallEndScreen, Level
from wrestler import Wrestler

from . import hazards, segments


class Lutte(Level):
    def segments(self, model):
        return segments.all_segments(model)

    def start_segment(self):
        return segments.start_segment()

    def end_segment(self):
        return segments.end_segment()

    def motion_model(self):
        return Wrestler.from_data(-self.gravity[1], self.characters[0][1])

    def proof_model(self, model, tier):
        # Tier 0 is crossed with one jump on foot and without the bull's boost, tier 1 with one jump on foot; tier
        # 2 may ask for the double jump and the boost.
        if tier == 0:
            return model.limited(jumps=1, boosts=False)
        if tier == 1:
            return model.limited(jumps=1, boosts=True)
        return model


LEVEL = Lutte(
    name="Lutte",
    initial_speed=7.0,
    maximum_speed=12.0,
    speed_acceleration=0.05,
    countdown=0,
    # Chunks after the first one in a normal run: about two and a half minutes (run_length.py Lutte).
    max_chunks=50,
    first_chunk="Lutte_Gentle_Fairground",
    characters=[("Wrestler", "prefabs/characters/Wrestler")],
    camera=Camera(background="#9fd3f2"),
    hazards=hazards.LUTTE_HAZARDS,
    # A fall into a ditch of the fair.
    fall_end_screen=FallEndScreen("Lutte_Fall", ["EndScreenData_DearBrisbel"]),
    successors=segments.SUCCESSORS,
)
