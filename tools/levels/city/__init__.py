"""The City: a runner who jumps (and jumps again in the air) through streets, from the bus stop to the park
gate. Its segments are in segments.py, its hazards in hazards.py; the scene's numbers are the shared defaults
(level.py), which are the City's."""

from level import FallEndScreen, Level

from . import hazards, segments


class City(Level):
    def segments(self, model):
        return segments.all_segments(model)

    def start_segment(self):
        return segments.start_segment()

    def end_segment(self):
        return segments.end_segment()

    def proof_model(self, model, tier):
        # Tiers 0 and 1 are crossed with ground jumps alone; tier 2 may ask for the air jump.
        return model.with_jumps(1) if tier in (0, 1) else model


LEVEL = City(
    name="City",
    # No countdown: the loading screen already waits for the player's touch, and after a lost life the world
    # goes on scrolling while a counting runner could not jump, so a countdown would run it into the next hazard.
    countdown=0,
    # Chunks after the first one in a normal run: about two and a half minutes at the City's speeds
    # (tools/levels/run_length.py City measures it).
    max_chunks=53,
    first_chunk="City_Gentle_MainStreet",
    hazards=hazards.CITY_HAZARDS,
    # A fall between two roofs.
    fall_end_screen=FallEndScreen("City_Fall", ["EndScreenData_DearBrisbel"]),
    successors=segments.SUCCESSORS,
)
