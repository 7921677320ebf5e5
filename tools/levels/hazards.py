"""Hazards and end screens, for any level: a hazard's prefab (kills on touch, names its end screen, is thrown
off when hit), what the game-over screen tells about it (captions, picture frames, sound), and the level's own
end screen for a run that ends without a hazard (a fall, a drowning ...).

A level describes its hazards as {name: (HazardKind, captions, frames)}; the pictures are
sprites/<Level>/<name> (placed) and sprites/<Level>/<name>_end_<i> (the end screen's frames), the captions are
the text keys EndScreenData_<name>_<i> (1 to captions), or the given list of text keys.
"""

import os

LANGUAGES = ["French", "English", "German", "Italian"]


class HazardKind:
    """A hazard prefab of a level: its picture and the box that kills. `extra` components (a mover, a timer
    ...) are placed before the one that puts the hazard back in place when its segment is given out again.

    `slows` makes it an obstacle that slows a chair racer instead of killing (SlowPlayerOnTouch): the racer's
    base speed drops to `slows`; it has no end screen of its own. `settle` is how far the hazard comes down
    from where it is placed before a runner can meet it (a door that slides down as its segment appears).
    `component` is the touch action that kills (DWKillsPlayerOnTouch, or a subclass such as Opponent), with its
    own `fields` besides the shared ones."""

    def __init__(self, name, sprite_px, pivot, touch_size, touch_offset, body_size, body_offset, thrown,
                 extra=None, slows=None, settle=0.0, component="DWKillsPlayerOnTouch", fields=None, tag=None):
        self.name = name
        self.sprite_px = sprite_px
        self.pivot = pivot
        self.touch_size = touch_size
        self.touch_offset = touch_offset
        self.body_size = body_size
        self.body_offset = body_offset
        self.thrown = thrown
        self.extra = list(extra or [])
        self.slows = slows
        self.settle = settle
        self.component = component
        self.fields = dict(fields or {})
        # The prefab's tag, for what finds hazards by it (the lake's buoys are removed by their tag).
        self.tag = tag

    @property
    def has_end_screen(self):
        return self.slows is None

    def touch_box(self, x, y):
        w, h = self.touch_size
        ox, oy = self.touch_offset
        y -= self.settle
        return (x + ox - w / 2, x + ox + w / 2, y + oy - h / 2, y + oy + h / 2, self.name)

    def top(self):
        return self.touch_offset[1] + self.touch_size[1] / 2


def touch_component(hazard):
    if hazard.slows is not None:
        # A bump shakes the obstacle, never the camera, and names no end screen: nobody ends a run on it.
        return {"type": "SlowPlayerOnTouch",
                "fields": {"speedOnTouch": hazard.slows, "ApplyProjectionEffect": hazard.thrown,
                           "triggerCollider": "Touch", "physicCollider": "."}}
    return {"type": hazard.component,
            "fields": {"endScreenData": f"EndScreenData_{hazard.name}", "ApplyProjectionEffect": hazard.thrown,
                       "shakeCamera": True, "cameraShakeDuration": 0.25, "cameraShakeAmplitude": 0.35,
                       "triggerCollider": "Touch", "physicCollider": ".", **hazard.fields}}


def hazard_prefab(hazard, theme):
    """A hazard placed in segments: kills (or slows) on touch, names its end screen, shakes (or is thrown off)
    when hit."""
    tagged = {"tag": hazard.tag} if hazard.tag else {}
    return {
        "name": hazard.name,
        **tagged,
        "components": [
            {"type": "Rigidbody2D", "fields": {"bodyType": 1, "gravityScale": 2}},
            {"type": "BoxCollider2D", "enabled": False,
             "fields": {"isTrigger": False, "size": list(hazard.body_size), "offset": list(hazard.body_offset)}},
            {"type": "SpriteRenderer"},
            {"type": "SpriteAppearance",
             "fields": {"sprite": f"sprites/{theme}/{hazard.name}", "pixelsPerUnit": 100, "pivot": list(hazard.pivot),
                        "sortingLayer": "Platforms", "sortingOrder": 1}},
            touch_component(hazard),
        ] + hazard.extra + [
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
    keys = captions if isinstance(captions, list) else [f"EndScreenData_{name}_{i}" for i in range(1, captions + 1)]
    return {
        "translatedText": [{"key": key, "keyName": key} for key in keys],
        "imageLocalizers": [f"EndPicture_{name}_{i}" for i in range(frames)],
        "sound": "hit",
    }


def end_picture(sprite_path):
    """A picture without words: the same drawing in every language."""
    return {"spriteDataList": [{"Language": lang, "Sprite": sprite_path} for lang in LANGUAGES]}


def level_end_screen(text_keys, picture_name, sound):
    """The level's own end screen, for a run that ends without a hazard."""
    return {
        "translatedText": [{"key": key, "keyName": key} for key in text_keys],
        "imageLocalizers": [picture_name],
        "sound": sound,
    }


def files(level, level_dir):
    """Every hazard and end-screen file of `level` (a level description), as (path, JSON value)."""
    out = []
    for name, (hazard, captions, frames) in level.hazards.items():
        out.append((os.path.join(level_dir, "hazards", f"{name}.json"), hazard_prefab(hazard, level.name)))
        if not hazard.has_end_screen:
            continue
        out.append((os.path.join(level_dir, "endscreens", f"EndScreenData_{name}.json"),
                    end_screen(name, captions, frames)))
        for i in range(frames):
            out.append((os.path.join(level_dir, "endscreens", f"EndPicture_{name}_{i}.json"),
                        end_picture(f"sprites/{level.name}/{name}_end_{i}")))
    fall = level.fall_end_screen
    picture = f"EndPicture_{fall.name}_0"
    out.append((os.path.join(level_dir, "endscreens", f"EndScreenData_{fall.name}.json"),
                level_end_screen(fall.text_keys, picture, fall.sound)))
    out.append((os.path.join(level_dir, "endscreens", f"{picture}.json"), end_picture(fall.picture)))
    return out
