"""The office: a chair racer who jumps on the ground and boosts in the air, from the lift lobby to the exit.
Slowing obstacles (boxes, wet-floor signs, the fire shutters) stun the racer and cost it speed; the water
cooler's spill, the printers and the paperwork end the run. Segments in segments.py, hazards in hazards.py."""

from boost import Booster
from level import Camera, FallEndScreen, Level

from . import hazards, segments


class Work(Level):
    def segments(self, model):
        return segments.all_segments(model)

    def start_segment(self):
        return segments.start_segment()

    def end_segment(self):
        return segments.end_segment()

    def motion_model(self):
        return Booster.from_data(-self.gravity[1], self.characters[0][1])

    def proof_model(self, model, tier):
        # Tier 0 is crossed with ground jumps alone; from tier 1 on the boost may be needed.
        return model.without_boost() if tier == 0 else model


LEVEL = Work(
    name="Work",
    # A chair rolls faster than a runner walks: the office starts quicker than the City and tops out higher.
    initial_speed=8.0,
    maximum_speed=13.0,
    speed_acceleration=0.05,
    countdown=0,
    max_chunks=62,
    first_chunk="Work_Gentle_Corridor",
    characters=[("ChairRacer", "prefabs/characters/ChairRacer")],
    camera=Camera(background="#dfe7f2"),
    hazards=hazards.WORK_HAZARDS,
    # A tumble down a stairwell or a lift shaft.
    fall_end_screen=FallEndScreen("Work_Fall", ["EndScreenData_DearBrisbel"], picture="sprites/Work/chair_bump"),
    successors=segments.SUCCESSORS,
)
