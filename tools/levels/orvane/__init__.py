"""The festival: a runner who jumps through a music festival at dusk, hops onto the crowd and surfs it, rides
the umbrellas floating over it and stacks the hats it finds on its head. Segments in segments.py, hazards in
hazards.py; the scene's numbers are the City's but for the runner and the evening sky."""

from level import Camera, FallEndScreen, Level

from . import hazards, segments


class Orvane(Level):
    def motion_model(self):
        from jump_physics import Jumper
        return Jumper.from_data(-self.gravity[1], self.characters[0][1], controller="OrvaneJumperController")

    def segments(self, model):
        return segments.all_segments(model)

    def start_segment(self):
        return segments.start_segment()

    def end_segment(self):
        return segments.end_segment()

    def proof_model(self, model, tier):
        # Tiers 0 and 1 are crossed with ground jumps alone (the umbrellas are a bonus, never needed); tier 2
        # may ask for the air jump.
        return model.with_jumps(1) if tier in (0, 1) else model


LEVEL = Orvane(
    name="Orvane",
    countdown=0,
    # Chunks after the first one in a normal run: about two and a half minutes (tools/levels/run_length.py).
    max_chunks=53,
    first_chunk="Orvane_Gentle_Field",
    characters=[("FestivalRunner", "prefabs/characters/FestivalRunner")],
    camera=Camera(background="#3b2a5c"),
    hazards=hazards.ORVANE_HAZARDS,
    # A tumble off the crowd into the crush.
    fall_end_screen=FallEndScreen("Orvane_Fall", ["EndScreenData_DearBrisbel"]),
    successors=segments.SUCCESSORS,
)
