"""The sports hall: the runner switches sport at each start panel and scores hoops and goals on the way to the
finals court. Its segments are in segments.py, its opponents in hazards.py."""

from dash_physics import Dasher
from jump_physics import Jumper
from level import Camera, FallEndScreen, Level

from . import hazards, segments

RUNNER = "prefabs/characters/SportsRunner"


class IndoorSports(Level):
    def segments(self, model):
        return segments.all_segments(model)

    def start_segment(self):
        return segments.start_segment()

    def end_segment(self):
        return segments.end_segment()

    def motion_model(self):
        return Jumper.from_data(-self.gravity[1], RUNNER, "IndoorSportsController")

    def proof_model_for(self, model, segment):
        sport = getattr(segment, "sport", "Running")
        # Floorball: the press dashes, through the players that let a dash pass.
        if sport == "Unihockey":
            return Dasher.from_data(RUNNER, hazards.PASSABLE)
        # Handball and volleyball: the press that uses the last jump throws and gives no lift.
        if sport in ("Handball", "Volleyball"):
            return model.with_jumps(model.jumps - 1)
        # Tiers 0 and 1 with ground jumps alone, as in the City; tier 2 may ask for the air jump.
        return model.with_jumps(1) if segment.tier in (0, 1) else model

    def pickup_model_for(self, model, segment):
        if getattr(segment, "sport", "Running") == "Unihockey":
            return Dasher.from_data(RUNNER, hazards.PASSABLE)
        if getattr(segment, "sport", "Running") in ("Handball", "Volleyball"):
            return model.with_jumps(model.jumps - 1)
        return model


LEVEL = IndoorSports(
    name="IndoorSports",
    initial_speed=7.0,
    maximum_speed=11.0,
    speed_acceleration=0.05,
    # About two and a half minutes at the hall's speeds (tools/levels/run_length.py IndoorSports).
    max_chunks=50,
    first_chunk="IndoorSports_Gentle_Warmup",
    characters=[("SportsRunner", RUNNER)],
    camera=Camera(background="#f3dcb2"),
    hazards=hazards.HAZARDS,
    fall_end_screen=FallEndScreen("IndoorSports_Fall", ["EndScreenData_DearBrisbel"]),
    successors=segments.SUCCESSORS,
)
