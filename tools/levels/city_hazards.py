"""The City's four hazards and what the game-over screen tells about each (captions, picture frames, sound)."""

import os

from segment_builder import HazardKind

LANGUAGES = ["French", "English", "German", "Italian"]

# name, sprite size (px), pivot, touch box (size, offset), solid box while thrown (size, offset), thrown off,
# number of captions, number of picture frames
CITY_HAZARDS = {
    "City_Trash": (HazardKind("City_Trash", (110, 150), (0.5, 0.04), (0.8, 1.2), (0.0, 0.7), (0.9, 1.3), (0.0, 0.7),
                              thrown=True), 3, 3),
    "City_Hydran": (HazardKind("City_Hydran", (110, 140), (0.5, 0.043), (0.7, 1.1), (0.0, 0.6), (0.8, 1.2),
                               (0.0, 0.65), thrown=True), 2, 2),
    "City_Banana": (HazardKind("City_Banana", (110, 72), (0.5, 0.083), (0.8, 0.4), (0.0, 0.25), (0.9, 0.5),
                               (0.0, 0.3), thrown=True), 2, 2),
    "City_Hall": (HazardKind("City_Hall", (180, 120), (0.5, 0.05), (1.5, 0.9), (0.0, 0.55), (1.6, 1.0), (0.0, 0.6),
                             thrown=True), 2, 2),
}


def kind(name):
    return CITY_HAZARDS[name][0]


def hazard_prefab(hazard):
    """A hazard placed in segments: kills on touch, names its end screen, shakes (or is thrown off) when hit."""
    return {
        "name": hazard.name,
        "components": [
            {"type": "Rigidbody2D", "fields": {"bodyType": 1, "gravityScale": 2}},
            {"type": "BoxCollider2D", "enabled": False,
             "fields": {"isTrigger": False, "size": list(hazard.body_size), "offset": list(hazard.body_offset)}},
            {"type": "SpriteRenderer"},
            {"type": "SpriteAppearance",
             "fields": {"sprite": f"sprites/City/{hazard.name}", "pixelsPerUnit": 100, "pivot": list(hazard.pivot),
                        "sortingLayer": "Platforms", "sortingOrder": 1}},
            {"type": "DWKillsPlayerOnTouch",
             "fields": {"endScreenData": f"EndScreenData_{hazard.name}", "ApplyProjectionEffect": hazard.thrown,
                        "shakeCamera": True, "cameraShakeDuration": 0.25, "cameraShakeAmplitude": 0.35,
                        "triggerCollider": "Touch", "physicCollider": "."}},
            # Back in place whenever its segment is given out again.
            {"type": "ReactivateOnSpawn"},
        ],
        "children": [
            {"name": "Touch",
             "components": [{"type": "BoxCollider2D",
                             "fields": {"isTrigger": True, "size": list(hazard.touch_size),
                                        "offset": list(hazard.touch_offset)}}]}
        ],
    }


def end_screen(name, captions, frames):
    return {
        "translatedText": [{"key": f"EndScreenData_{name}_{i}", "keyName": f"EndScreenData_{name}_{i}"}
                           for i in range(1, captions + 1)],
        "imageLocalizers": [f"EndPicture_{name}_{i}" for i in range(frames)],
        "sound": "hit",
    }


def end_picture(sprite_path):
    """A picture without words: the same drawing in every language."""
    return {"spriteDataList": [{"Language": lang, "Sprite": sprite_path} for lang in LANGUAGES]}


def level_end_screen():
    """The level's own end screen, for a run that ends without a hazard (a fall between two roofs)."""
    return {
        "translatedText": [{"key": "EndScreenData_DearBrisbel", "keyName": "EndScreenData_DearBrisbel"}],
        "imageLocalizers": ["EndPicture_City_Fall_0"],
        "sound": "death",
    }


def files(level_dir):
    """Every file this module writes, as (path, JSON value)."""
    out = []
    for name, (hazard, captions, frames) in CITY_HAZARDS.items():
        out.append((os.path.join(level_dir, "hazards", f"{name}.json"), hazard_prefab(hazard)))
        out.append((os.path.join(level_dir, "endscreens", f"EndScreenData_{name}.json"),
                    end_screen(name, captions, frames)))
        for i in range(frames):
            out.append((os.path.join(level_dir, "endscreens", f"EndPicture_{name}_{i}.json"),
                        end_picture(f"sprites/City/{name}_end_{i}")))
    out.append((os.path.join(level_dir, "endscreens", "EndScreenData_City_Fall.json"), level_end_screen()))
    out.append((os.path.join(level_dir, "endscreens", "EndPicture_City_Fall_0.json"),
                end_picture("sprites/common/runner_death")))
    return out
