"""The City's two level scenes, normal and endless, written from one description so that they differ only in
what the mode changes: the level manager's Endless flag and the end of the run.

The run: the runner keeps to its column at x = 0 while the streets scroll left. The spawner joins segments at
x = 26, past the right edge of the widest view, and its first segment (the bus stop) lies 20 units behind it,
its pavement reaching back under the runner and the left edge of the view. The normal run gives the first
chunk and maxObjectsToSpawn more, then the park gate with the goal line.
"""

import os

import city_segments

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
SCENES = os.path.join(ROOT, "data", "scenes")

INITIAL_SPEED = 7.0
MAXIMUM_SPEED = 12.0
SPEED_ACCELERATION = 0.05
SPAWNER_X = 26.0
# No countdown: the loading screen already waits for the player's touch, and after a lost life the world goes
# on scrolling while a counting runner could not jump, so a countdown would run it into the next hazard.
COUNTDOWN = 0
# Chunks after the first one in a normal run: about two and a half minutes at the City's speeds
# (tools/levels/run_length.py measures it).
MAX_CHUNKS = 53
# Tickets per segment in its tier: how long the run stays in a tier before it climbs.
TICKETS = {0: 3, 1: 3, 2: 2}
FIRST_CHUNK = "City_Gentle_MainStreet"
# The HUD and end screens, and the tutorial pop-ups (prefabs of the GUI, named by path: names alone are shared
# with animation files).
GUI_PREFABS = ["prefabs/ui/LevelGUI", "prefabs/ui/TutoPopUpsCity"]

LAYERS = [("Far", 0.5, -3.0, 0), ("Middle", 2.0, -1.6, 1), ("Near", 5.0, -1.0, 2)]
LAYER_SCALE = 1.3
LAYER_X = -6.5


def path(name):
    return f"Segments/{name}"


def chunk_entry(segment):
    entry = {"ChunkToPool": path(segment.name)}
    if segment.tier == "fallback":
        entry["isFallback"] = True
    else:
        entry["difficulty"] = segment.tier
        entry["poolSize"] = TICKETS[segment.tier]
    if segment.name in city_segments.SUCCESSORS:
        entry["followingChunk"] = [path(n) for n in city_segments.SUCCESSORS[segment.name]]
    return entry


def managers(endless):
    return [
        {"name": "Sound", "components": [{"type": "DWSoundManager", "fields": {"MusicVolume": 0.6, "SfxVolume": 0.8}}]},
        {"name": "Music", "components": [{"type": "DWBackgroundMusic", "fields": {"SoundClip": "City"}}]},
        {"name": "GameManager",
         "components": [{"type": "DWGameManager", "fields": {"totalLives": 3, "pointsPerSecond": 1}},
                        {"type": "DWInputManager"}]},
        {"name": "LevelManager",
         "components": [
             {"type": "DWLevelManager",
              "fields": {"levelData": "LevelCityData", "Endless": endless, "LevelLetter": "LevelCityLetter",
                         "powerUpList": "PowerUpListCity", "rewardSound": "letter_reward",
                         "endScreenData": "EndScreenData_City_Fall", "gravity": [0, -9.81],
                         "playableCharacters": ["Templates/Runner"], "startingPosition": "StartPosition",
                         "coinTrailTemplate": "Templates/CoinTrail", "countdownLength": COUNTDOWN,
                         "InitialSpeed": INITIAL_SPEED, "MaximumSpeed": MAXIMUM_SPEED,
                         "SpeedAcceleration": SPEED_ACCELERATION}},
             # Segments leave the run 40 units behind the runner; the join at x = 26 is inside the box.
             {"type": "LevelBox", "fields": {"kind": "Recycle", "center": [0, 4], "size": [80, 40]}},
             # A fall between two roofs ends the run once the runner has dropped out of the view, and a runner
             # that a kerb pushes back out of the view's left edge is out too, within a second.
             {"type": "LevelBox", "fields": {"kind": "Death", "center": [17, 6], "size": [46, 24]}},
         ]},
        {"name": "ObjectMover", "components": [{"type": "ObjectMover"}]},
        {"name": "StartPosition", "transform": {"position": [0, 0.05]}},
    ]


def templates():
    return {"name": "Templates", "children": [
        {"prefab": "prefabs/characters/Runner", "name": "Runner", "active": False},
        # Reward flights move in the GUI camera's space (pixels of a 1920 x 1080 view) on the "UI" layer it draws.
        {"name": "CoinTrail", "active": False, "layer": "UI",
         "components": [{"type": "ObjectTrail",
                         "fields": {"icon": "Templates/CoinTrail/Icon", "transitionDuration": 0.5,
                                    "randomMaxDistance": 1.5,
                                    "randomCurve": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 0.3}]},
                                    "transitionCurve": {"keys": [{"time": 0, "value": 0.05},
                                                                 {"time": 1, "value": 1}]}}}],
         "children": [{"name": "Icon", "layer": "UI", "components": [
             {"type": "SpriteRenderer"},
             {"type": "SpriteAppearance", "fields": {"sprite": "sprites/common/coin_icon", "pixelsPerUnit": 1,
                                                    "pivot": [0.5, 0.5], "sortingLayer": "GUI"}}]}]},
    ]}


def segments(level):
    start, end = city_segments.start_segment(), city_segments.end_segment()
    children = [{"prefab": s.name, "active": False} for s in [start] + level + [end]]
    return {"name": "Segments", "children": children}


def poolers(level, endless):
    pool = [chunk_entry(s) for s in level]
    first = next(s for s in level if s.name == FIRST_CHUNK)
    nodes = [
        {"name": "StartPooler", "components": [{"type": "ObjectPooler", "fields": {
            "gameObjectToPool": path("City_Start"), "poolSize": 1, "poolCanExpand": False}}]},
        {"name": "LevelPooler", "components": [{"type": "FollowingChunkPooler", "fields": {
            "CanPoolSameObjectTwice": False, "maxObjectsToSpawn": 0 if endless else MAX_CHUNKS,
            "firstChunk": chunk_entry(first), "poolOfChunk": pool}}]},
        {"name": "EndPooler", "components": [{"type": "ObjectPooler", "fields": {
            "gameObjectToPool": path("City_End"), "poolSize": 1, "poolCanExpand": False}}]},
        {"name": "LevelSpawner", "transform": {"position": [SPAWNER_X, 0]},
         "components": [{"type": "LevelSpawner", "fields": {
             "startPooler": "StartPooler", "levelPooler": "LevelPooler", "endPooler": "EndPooler",
             "onlySpawnWhileGameInProgress": False}}]},
    ]
    return nodes


def camera(with_camera_component):
    components = []
    if with_camera_component:
        # Everything but the "UI" layer, which the GUI's own camera draws.
        components.append({"type": "Camera", "fields": {"orthographicSize": 5.5, "backgroundColor": "#76c4ea",
                                                        "cullingMask": 0xFFFFFFFF & ~(1 << 5)}})
    components += [
        {"type": "DWCameraBehavior", "fields": {
            "adjustZoomWithPlayerPosition": False,
            "MinimumZoom": [5, 2.2, -10], "MaximumZoom": [6, 2.6, -10],
            "MinimumZoomOrthographic": 5.5, "MaximumZoomOrthographic": 6.5,
            "FollowsPlayerX": True, "FollowsPlayerY": True, "CameraSpeed": 4,
            "CameraCanOnlyMoveWithinBounds": True, "BottomLeftBounds": [-1000, -3], "TopRightBounds": [1000, 16]}},
        {"type": "CameraShaker"},
    ]
    return {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [5, 2.5, -10]},
            "components": components}


def backgrounds():
    layers = []
    for name, speed, y, order in LAYERS:
        layers.append({"name": name, "transform": {"position": [LAYER_X, y], "scale": [LAYER_SCALE, LAYER_SCALE, 1]},
                       "components": [
                           {"type": "SpriteRenderer"},
                           {"type": "SpriteAppearance", "fields": {
                               "sprite": f"sprites/City/City_Parallax_{name}", "pixelsPerUnit": 100,
                               "pivot": [0, 0], "sortingLayer": "Background", "sortingOrder": order}},
                           {"type": "DWParallax", "fields": {"ParallaxSpeed": speed, "ParallaxDirection": "Left"}}]})
    return {"name": "Backgrounds", "children": layers}


def scene(endless, with_camera_component, ui_prefabs):
    level = city_segments.all_segments(city_segments_jumper())
    objects = managers(endless) + [templates(), segments(level)] + poolers(level, endless)
    objects += [camera(with_camera_component), backgrounds()]
    objects += [{"prefab": name} for name in ui_prefabs]
    return {"objects": objects}


def city_segments_jumper():
    from jump_physics import Jumper
    return Jumper.from_data()
