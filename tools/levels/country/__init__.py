"""The Country: a cyclist on farm roads between fields, from the farmhouse to the village gate. On the bike a
press hops; a second press in the air throws the bike and the rider jumps off it, higher, to land on it again
(the level runs slower while the bike is away). Its segments are in segments.py, its hazards in hazards.py."""

from level import Camera, FallEndScreen, Level

from . import hazards, segments


class Country(Level):
    def segments(self, model):
        return segments.all_segments(model)

    def start_segment(self):
        return segments.start_segment()

    def end_segment(self):
        return segments.end_segment()

    def motion_model(self):
        from cyclist import Cyclist
        return Cyclist.from_data(-self.gravity[1], self.characters[0][1])

    # Only a segment with a road sign asks for the throw; elsewhere the proofs hop alone (which is also what the
    # autopilot does there, and keeps the crossing search small).
    @staticmethod
    def _narrowed(model, segment):
        if any(kind.name == "Country_Sign" for kind, _, _ in segment.hazards):
            return model
        return model.hops_only()

    def proof_model_for(self, model, segment):
        return self._narrowed(self.proof_model(model, segment.tier), segment)

    def pickup_model_for(self, model, segment):
        return self._narrowed(model, segment)


LEVEL = Country(
    name="Country",
    initial_speed=7.0,
    maximum_speed=11.0,
    speed_acceleration=0.05,
    countdown=0,
    # Chunks after the first one in a normal run: about two and a half minutes (run_length.py Country).
    max_chunks=50,
    first_chunk="Country_Gentle_Lane",
    characters=[("Cyclist", "prefabs/characters/Cyclist")],
    camera=Camera(background="#9fd8ef"),
    hazards=hazards.COUNTRY_HAZARDS,
    # A ditch the bike hopped short of.
    fall_end_screen=FallEndScreen("Country_Fall", ["EndScreenData_DearBrisbel"],
                                  picture="sprites/Country/cyclist_death"),
    successors=segments.SUCCESSORS,
)
