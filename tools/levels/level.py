"""What a level tells the shared tools: a description. A level is a package beside this file
(tools/levels/<name in lower case>/) whose `LEVEL` is a `Level`: its name, speeds, segments and successor lists,
hazards and the specifics of its two scenes. Everything not given here takes the default below, which is what
the City uses; write_level.py turns the description into the level's data.
"""

from dataclasses import dataclass, field


@dataclass
class FallEndScreen:
    """The level's own end screen, for a run that ends without a hazard: EndScreenData_<name>."""
    name: str
    text_keys: list
    picture: str = "sprites/common/runner_death"
    sound: str = "death"


@dataclass
class Camera:
    background: str = "#76c4ea"
    orthographic_size: float = 5.5
    minimum_zoom: tuple = (5, 2.2, -10)
    maximum_zoom: tuple = (6, 2.6, -10)
    minimum_zoom_orthographic: float = 5.5
    maximum_zoom_orthographic: float = 6.5
    follows_x: bool = True
    follows_y: bool = True
    speed: float = 4
    bottom_left: tuple = (-1000, -3)
    top_right: tuple = (1000, 16)
    position: tuple = (5, 2.5, -10)
    # More of the camera behaviour's fields, for a level whose camera does more (the House's lower bound that
    # follows the runner down to a lower floor).
    extra: dict = field(default_factory=dict)


def _default_layers():
    # name, parallax speed, y, sorting order: three layers, far to near
    return [("Far", 0.5, -3.0, 0), ("Middle", 2.0, -1.6, 1), ("Near", 5.0, -1.0, 2)]


@dataclass
class Level:
    """A level's description. Subclass it (or fill it) in the level's package and give:

    - `name` ("City"): the folder data/levels/<name>, the sprites' folder, the scenes Level<name>[Endless]
    - `hazards`: {name: (HazardKind, captions, frames)}
    - `fall_end_screen`: a FallEndScreen
    - `segments(model)`: the tiered segments and the fallbacks (tier "fallback"), `start_segment()`,
      `end_segment()` (with the GoalLine), `successors` {segment: [segments that may follow]}
    - `motion_model()`: the controller's model for the crossing search (see crossing.py), and
      `proof_model(model, tier)`: the model a tier must be crossed with (the City: ground jumps only below tier 2)
    - the scene's numbers below, where they differ from the City's.
    """
    name: str = ""
    initial_speed: float = 7.0
    maximum_speed: float = 12.0
    speed_acceleration: float = 0.05
    spawner_x: float = 26.0
    # The height of the segments' entry and exit points (their floor): 0 for levels that run on the floor, the
    # bed's top for the lake, whose running line is the water's surface.
    spawner_y: float = 0
    # Where the characters start, and start again after a lost life.
    start_position: tuple = (0, 0.05)
    countdown: float = 0
    max_chunks: int = 53
    tickets: dict = field(default_factory=lambda: {0: 3, 1: 3, 2: 2})
    first_chunk: str = ""
    music: str = ""                      # the music clip; the level's name when empty
    gravity: tuple = (0, -9.81)
    total_lives: int = 3
    points_per_second: float = 1
    reward_sound: str = "letter_reward"
    # (template name, prefab): the playable characters; the first is the one a run starts with
    characters: list = field(default_factory=lambda: [("Runner", "prefabs/characters/Runner")])
    gui_prefabs: list = None             # the HUD and the level's tutorial pop-ups when None
    layers: list = field(default_factory=_default_layers)
    layer_scale: float = 1.3
    layer_x: float = -6.5
    camera: Camera = field(default_factory=Camera)
    recycle_box: tuple = ((0, 4), (80, 40))   # (centre, size)
    death_box: tuple = ((17, 6), (46, 24))
    hazards: dict = field(default_factory=dict)
    fall_end_screen: FallEndScreen = None
    successors: dict = field(default_factory=dict)
    # the pickups every crossing proof must be able to take, with their radii
    pickup_radii: dict = field(default_factory=lambda: {"Letter": 0.4, "CollectiblePlacement": 0.45})

    # -- what the level's package gives -------------------------------------------------------------------
    def segments(self, model):
        raise NotImplementedError(f"{self.name}: no segments")

    def start_segment(self):
        raise NotImplementedError(f"{self.name}: no start segment")

    def end_segment(self):
        raise NotImplementedError(f"{self.name}: no end segment")

    def motion_model(self):
        from jump_physics import Jumper
        return Jumper.from_data(-self.gravity[1], self.characters[0][1])

    def proof_model(self, model, tier):
        return model

    def proof_model_for(self, model, segment):
        """The model `segment` must be crossed with; by its tier unless the level knows better (a segment
        played in a mode where the controller moves otherwise)."""
        return self.proof_model(model, segment.tier)

    def pickup_model_for(self, model, segment):
        """The model the letters and collectibles of `segment` must be reachable with: the full one unless
        the segment is played in a mode where the controller moves otherwise."""
        return model

    def extra_checks(self, segments):
        """Problems with the segment set that only this level's mechanic knows of (one line each); checked with
        the structure, before anything is written."""
        return []

    def extra_objects(self, endless):
        """Objects of the scene beyond the shared ones (placed after the background layers, before the GUI)."""
        return []

    # -- derived names ------------------------------------------------------------------------------------
    @property
    def scene_name(self):
        return f"Level{self.name}"

    @property
    def music_clip(self):
        return self.music or self.name

    @property
    def gui(self):
        if self.gui_prefabs is not None:
            return self.gui_prefabs
        return ["prefabs/ui/LevelGUI", f"prefabs/ui/TutoPopUps{self.name}"]
