"""A level's two scenes, normal and endless, written from its description (level.py) so that they differ only
in what the mode changes: the level manager's Endless flag and the end of the run.

The run: the runner keeps to its column at x = 0 while the level scrolls left. The spawner joins segments at
the level's spawner x (26 by default, past the right edge of the widest view), and its first segment (the
start) lies 20 units behind it, reaching back under the runner and the left edge of the view. The normal run
gives the first chunk and maxObjectsToSpawn more, then the end segment with the goal line.
"""

import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
SCENES = os.path.join(ROOT, "data", "scenes")


def path(name):
    return f"Segments/{name}"


def chunk_entry(level, segment):
    entry = {"ChunkToPool": path(segment.name)}
    if segment.tier == "fallback":
        entry["isFallback"] = True
    else:
        entry["difficulty"] = segment.tier
        entry["poolSize"] = level.tickets[segment.tier]
    if segment.name in level.successors:
        entry["followingChunk"] = [path(n) for n in level.successors[segment.name]]
    return entry


def managers(level, endless):
    n = level.name
    (recycle_centre, recycle_size), (death_centre, death_size) = level.recycle_box, level.death_box
    return [
        {"name": "Sound", "components": [{"type": "DWSoundManager", "fields": {"MusicVolume": 0.6, "SfxVolume": 0.8}}]},
        {"name": "Music", "components": [{"type": "DWBackgroundMusic", "fields": {"SoundClip": level.music_clip}}]},
        {"name": "GameManager",
         "components": [{"type": "DWGameManager", "fields": {"totalLives": level.total_lives,
                                                             "pointsPerSecond": level.points_per_second}},
                        {"type": "DWInputManager"}]},
        {"name": "LevelManager",
         "components": [
             {"type": "DWLevelManager",
              "fields": {"levelData": f"Level{n}Data", "Endless": endless, "LevelLetter": f"Level{n}Letter",
                         "powerUpList": f"PowerUpList{n}", "rewardSound": level.reward_sound,
                         "endScreenData": f"EndScreenData_{level.fall_end_screen.name}",
                         "gravity": list(level.gravity),
                         "playableCharacters": [f"Templates/{t}" for t, _ in level.characters],
                         "startingPosition": "StartPosition",
                         "coinTrailTemplate": "Templates/CoinTrail", "countdownLength": level.countdown,
                         "InitialSpeed": level.initial_speed, "MaximumSpeed": level.maximum_speed,
                         "SpeedAcceleration": level.speed_acceleration}},
             # Segments leave the run behind the runner; the join at the spawner is inside the box.
             {"type": "LevelBox", "fields": {"kind": "Recycle", "center": list(recycle_centre),
                                             "size": list(recycle_size)}},
             # A fall ends the run once the runner has dropped out of the view, and a runner that a wall pushes
             # back out of the view's left edge is out too, within a second.
             {"type": "LevelBox", "fields": {"kind": "Death", "center": list(death_centre), "size": list(death_size)}},
         ]},
        {"name": "ObjectMover", "components": [{"type": "ObjectMover"}]},
        {"name": "StartPosition", "transform": {"position": list(level.start_position)}},
    ]


def templates(level):
    characters = [{"prefab": prefab, "name": name, "active": False} for name, prefab in level.characters]
    return {"name": "Templates", "children": characters + [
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


def segments_node(level, tiered):
    start, end = level.start_segment(), level.end_segment()
    children = [{"prefab": s.name, "active": False} for s in [start] + tiered + [end]]
    return {"name": "Segments", "children": children}


def poolers(level, tiered, endless):
    pool = [chunk_entry(level, s) for s in tiered]
    first = next(s for s in tiered if s.name == level.first_chunk)
    return [
        {"name": "StartPooler", "components": [{"type": "ObjectPooler", "fields": {
            "gameObjectToPool": path(level.start_segment().name), "poolSize": 1, "poolCanExpand": False}}]},
        {"name": "LevelPooler", "components": [{"type": "FollowingChunkPooler", "fields": {
            "CanPoolSameObjectTwice": False, "maxObjectsToSpawn": 0 if endless else level.max_chunks,
            "firstChunk": chunk_entry(level, first), "poolOfChunk": pool}}]},
        {"name": "EndPooler", "components": [{"type": "ObjectPooler", "fields": {
            "gameObjectToPool": path(level.end_segment().name), "poolSize": 1, "poolCanExpand": False}}]},
        {"name": "LevelSpawner", "transform": {"position": [level.spawner_x, level.spawner_y]},
         "components": [{"type": "LevelSpawner", "fields": {
             "startPooler": "StartPooler", "levelPooler": "LevelPooler", "endPooler": "EndPooler",
             "onlySpawnWhileGameInProgress": False}}]},
    ]


def camera(level, with_camera_component):
    c = level.camera
    components = []
    if with_camera_component:
        # Everything but the "UI" layer, which the GUI's own camera draws.
        components.append({"type": "Camera", "fields": {"orthographicSize": c.orthographic_size,
                                                        "backgroundColor": c.background,
                                                        "cullingMask": 0xFFFFFFFF & ~(1 << 5)}})
    components += [
        {"type": "DWCameraBehavior", "fields": {
            "adjustZoomWithPlayerPosition": False,
            "MinimumZoom": list(c.minimum_zoom), "MaximumZoom": list(c.maximum_zoom),
            "MinimumZoomOrthographic": c.minimum_zoom_orthographic,
            "MaximumZoomOrthographic": c.maximum_zoom_orthographic,
            "FollowsPlayerX": c.follows_x, "FollowsPlayerY": c.follows_y, "CameraSpeed": c.speed,
            "CameraCanOnlyMoveWithinBounds": True, "BottomLeftBounds": list(c.bottom_left),
            "TopRightBounds": list(c.top_right), **c.extra}},
        {"type": "CameraShaker"},
    ]
    return {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": list(c.position)},
            "components": components}


def backgrounds(level):
    layers = []
    for name, speed, y, order in level.layers:
        layers.append({"name": name, "transform": {"position": [level.layer_x, y],
                                                   "scale": [level.layer_scale, level.layer_scale, 1]},
                       "components": [
                           {"type": "SpriteRenderer"},
                           {"type": "SpriteAppearance", "fields": {
                               "sprite": f"sprites/{level.name}/{level.name}_Parallax_{name}", "pixelsPerUnit": 100,
                               "pivot": [0, 0], "sortingLayer": "Background", "sortingOrder": order}},
                           {"type": "DWParallax", "fields": {"ParallaxSpeed": speed, "ParallaxDirection": "Left"}}]})
    return {"name": "Backgrounds", "children": layers}


def scene(level, tiered, endless, ui_prefabs, with_camera_component=True):
    """The scene Level<Name> (or Level<Name>Endless) of `level`, whose tiered segments are `tiered`."""
    objects = managers(level, endless) + [templates(level), segments_node(level, tiered)]
    objects += poolers(level, tiered, endless)
    objects += [camera(level, with_camera_component), backgrounds(level)]
    objects += level.extra_objects(endless)
    objects += [{"prefab": name} for name in ui_prefabs]
    return {"objects": objects}
