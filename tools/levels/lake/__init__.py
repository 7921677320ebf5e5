"""The Lake: a swimmer who floats on the surface, dives under boats and buoys, rises over rocks and holds its
breath below, from the jetty to the beach. Its segments are in segments.py, its hazards in hazards.py, its
controller's motion model in tools/levels/swimmer.py."""

from level import Camera, FallEndScreen, Level

from . import hazards, segments


class Lake(Level):
    def segments(self, model):
        return segments.all_segments(model)

    def start_segment(self):
        return segments.start_segment()

    def end_segment(self):
        return segments.end_segment()

    def motion_model(self):
        from swimmer import Swimmer
        return Swimmer.from_data(-self.gravity[1], self.characters[0][1])

    def extra_objects(self, endless):
        # Buoys knocked out of play fall under the bed or drift out of the view's left edge; there they go.
        return [{"name": "BuoyCatcher", "layer": "Ignore Raycast", "transform": {"position": [-18, -10]},
                 "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": True, "size": [30, 4]}},
                                {"type": "KillBuoy"}]}]


LEVEL = Lake(
    name="Lake",
    initial_speed=6.0,
    maximum_speed=9.0,
    speed_acceleration=0.04,
    countdown=0,
    # About two and a half minutes at the lake's speeds (tools/levels/run_length.py Lake measures it).
    max_chunks=40,
    first_chunk="Lake_Gentle_Buoys",
    spawner_y=segments.BED,
    # Under water, between the boats' hulls and the rocks' tops: a swimmer that starts again after a lost life
    # does not come back inside the boat that took it.
    start_position=(0, -1.9),
    characters=[("Swimmer", "prefabs/characters/Swimmer")],
    hazards=hazards.LAKE_HAZARDS,
    # Out of breath.
    fall_end_screen=FallEndScreen("Lake_Breath", ["EndScreenData_Lake_Breath_1"],
                                  picture="sprites/Lake/Lake_Breath_end_0", sound="death"),
    successors=segments.SUCCESSORS,
    pickup_radii={"Letter": 0.4, "Lake_CollectiblePlacement": 0.45},
    layers=[("Far", 0.5, -6.5, 0), ("Middle", 2.0, -6.5, 1), ("Near", 5.0, -6.5, 2)],
    camera=Camera(background="#8fd3ee", follows_y=False, position=(5, -1.0, -10), bottom_left=(-1000, -6.5),
                  top_right=(1000, 6), minimum_zoom=(5, -1.0, -10), maximum_zoom=(6, -1.0, -10)),
    death_box=((17, -1), (46, 24)),
)
