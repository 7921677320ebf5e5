"""The level start screen's two backdrops, one pair per level of data/records/LevelList.json: the day picture
behind normal mode and the night picture behind endless mode (1920 x 1080, written as
sprites/<Level>/<Level>_StartBackdrop_Normal.svg and _Endless.svg; the start screen picks them by the level's
name).

A level's art module draws its own by defining

    START_SKY = (top, bottom)          # the day sky's gradient (optional: the palette's "sky" and a pale foot)
    START_MOON = (x, y)                # optional: where the sun and the moon stand (clear of the title)
    START_NIGHT_HAZE = 0.6             # optional: how far the scene's colours move toward the night
    def start_scene(d, night): ...     # its landmarks and ground over the sky, in its palette
    def start_lights(d): ...           # optional: what shines at night (windows, lamps), drawn after dark

and this module does the rest: the sky with sun and clouds by day, the night sky with stars and moon, and the
scenery set after dark (its colours moved toward the night, then the module's lights on top). The screen's
title, mode, runner and score card stand over it, so the scene keeps its busy parts low and to the sides: the
ground at GROUND and below, the runner's spot left of the middle, the card right of it.

A level whose module has no start_scene yet gets one from its parallax layers (near and middle over its sky),
and a level without any art module one from its map colours and map emblem (map_levels.py), so no level's
start screen is ever blank.
"""

import json
import os
import random
import re

from level_art import H, W, cloud
from svg import INK, Doc, Sub, circle, mixed, n, path, rect

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LEVEL_LIST = os.path.join(ROOT, "data", "records", "LevelList.json")

# Where the start screen's runner stands (its feet), in backdrop pixels.
GROUND = 800
NIGHT = "#151238"
NIGHT_SKY = ("#14113a", "#3b3180")
NIGHT_HAZE = 0.6
STAR = "#fff6d0"
# Where the sun and the moon stand unless a level says otherwise: in the clear sky between the screen's back
# control, its title and the runner's head.
SKY_LIGHT = (560, 250)
MOON = "#fff0a6"


def level_names():
    with open(LEVEL_LIST) as f:
        return [entry["name"] for entry in json.load(f)["levelList"]]


def sprite_names(level):
    return ["%s/%s_StartBackdrop_%s.svg" % (level, level, mode) for mode in ("Normal", "Endless")]


# ---------------------------------------------------------------- sky

def gradient(d, top, bottom, y0=0, y1=H):
    gid = d.uid("startsky")
    d.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
                  '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, top, bottom))
    d.add(rect(0, y0, W, y1 - y0).el(fill="url(#%s)" % gid))


def day_sky(d, top, bottom, seed, sun=None):
    gradient(d, top, bottom)
    rng = random.Random(seed)
    sx, sy = sun or SKY_LIGHT
    d.flat(circle(sx, sy, 96), "#fff6d8", fill_opacity="0.8")
    d.flat(circle(sx, sy, 70), "#fffbe9")
    for i in range(5):
        cloud(d, i * W / 5 + rng.uniform(60, 300), rng.uniform(110, 400), rng.uniform(1.1, 1.8), None, 0)


def night_sky(d, seed, moon=None):
    gradient(d, *NIGHT_SKY)
    rng = random.Random(seed)
    for _ in range(90):
        x, y, r = rng.uniform(0, W), rng.uniform(0, 640), rng.uniform(1.8, 4.6)
        d.flat(circle(x, y, r), STAR, fill_opacity="%.2f" % rng.uniform(0.45, 1.0))
    mx, my = moon or SKY_LIGHT
    d.flat(circle(mx, my, 130), MOON, fill_opacity="0.08")
    # the crescent: the moon's disc less a disc beside it
    mid = d.uid("moon")
    d.defs.append('<mask id="%s">%s%s</mask>' % (mid, circle(mx, my, 72).el(fill="#ffffff"),
                                                circle(mx + 36, my - 18, 64).el(fill="#000000")))
    d.add(circle(mx, my, 72).el(fill=MOON, mask="url(#%s)" % mid))


# ---------------------------------------------------------------- the scene after dark

class _Scenery(Sub):
    """The scene's drawing, with defs of its own so that only the scenery (not the sky) is set after dark."""

    def __init__(self, parent):
        super().__init__(parent)
        self.defs = []


def after_dark(text, amount=NIGHT_HAZE):
    """SVG text with every colour moved toward the night."""
    return re.sub(r"#[0-9a-fA-F]{6}\b", lambda m: mixed(m.group(0).lower(), NIGHT, amount), text)


def compose(sky, scene, night, seed, lights=None, haze=NIGHT_HAZE, moon=None):
    """A backdrop: the sky (day: sky = (top, bottom); night: the shared night sky; the sun or the moon at `moon`),
    then scene(sub, night), set after dark at night, then lights(d) at night."""
    d = Doc(W, H)
    if night:
        night_sky(d, seed, moon)
    else:
        day_sky(d, sky[0], sky[1], seed, moon)
    s = _Scenery(d)
    scene(s, night)
    body, defs = "".join(s.body), "".join(s.defs)
    if night:
        body, defs = after_dark(body, haze), after_dark(defs, haze)
    d.defs.append(defs)
    d.add(body)
    if night and lights:
        lights(d)
    return d


# ---------------------------------------------------------------- indoors

def wall_with_windows(d, colour, top, bottom, windows, outline=5):
    """A wall from `top` to `bottom` across the picture with window openings [(x, y, w, h), ...] cut out of it, so
    that the sky (day or night) shows through them; each opening gets the bold outline."""
    holes = " ".join("M%s %s h%s v%s h%s Z" % (n(x), n(y), n(w), n(h), n(-w)) for x, y, w, h in windows)
    d.add(path("M0 %s H%d V%s H0 Z %s" % (n(top), W, n(bottom), holes)).el(fill=colour, fill_rule="evenodd"))
    for x, y, w, h in windows:
        d.add(rect(x, y, w, h).el(fill="none", stroke=INK, stroke_width=float(outline)))


# ---------------------------------------------------------------- the general backdrops

def embed(d, layer, prefix, transform=None):
    """Draws another document into `d`, its ids made its own with `prefix` so that they meet no other."""
    def own(text):
        return re.sub(r'(id="|url\(#|href="#)', lambda m: m.group(1) + prefix, text)
    d.defs.append(own("".join(layer.defs)))
    d.group(own("".join(layer.body)), transform=transform)


def from_layers(layers, ground):
    """A scene made of a level's own parallax layers standing on its ground colour. The far layer is opaque and
    brings its own sky (or ceiling), so the night is the same scene set after dark, without stars: an indoor
    level's far layer would otherwise have none to show."""
    far, middle, near = layers

    def scene(d, night):
        # The layers' feet sit at their bottom edge; lift them so that they stand on the screen's ground.
        lift = "translate(0 %d)" % (GROUND - H + 40)
        embed(d, far, "far", lift)
        embed(d, middle, "mid", lift)
        embed(d, near, "near", lift)
        d.flat(rect(0, GROUND + 30, W, H - GROUND - 30), ground[0])
        d.flat(rect(0, GROUND + 30, W, 16), ground[1])
    return scene


def from_map(row):
    """A scene made of a level's map colours and map emblem: its hills with the emblem large on the right."""
    from map_levels import pine
    name, emblem, _top, _bottom, hill, hill_sh, _band, _band_sh, trees = row

    def scene(d, night):
        d.flat(path("M0 %d C400 %d 1300 %d 1920 %d V1080 H0 Z" % (GROUND - 80, GROUND - 170, GROUND - 150,
                                                                  GROUND - 60)), hill)
        emblem(d, 1700, GROUND - 20, 1.0)
        if trees == "pine":
            for x, s in ((120, 1.3), (300, 0.9), (1880, 1.1)):
                pine(d, x, GROUND + 10, s)
        d.flat(path("M0 %d C500 %d 1400 %d 1920 %d V1080 H0 Z" % (GROUND + 10, GROUND - 20, GROUND - 10,
                                                                  GROUND + 20)), hill_sh)
    return scene


def backdrops(name, module, layers, map_row):
    """The (day, night) pair of a level: from its module's own start scene, else its parallax layers, else its
    map colours."""
    seed = sum(map(ord, name))
    if module is not None and hasattr(module, "start_scene"):
        palette = getattr(module, "PALETTE", {})
        sky = getattr(module, "START_SKY", (palette.get("sky", "#8fd3f2"), "#fdf3dc"))
        lights = getattr(module, "start_lights", None)
        haze = getattr(module, "START_NIGHT_HAZE", NIGHT_HAZE)
        moon = getattr(module, "START_MOON", None)
        return tuple(compose(sky, module.start_scene, night, seed, lights, haze, moon) for night in (False, True))
    if layers is not None:
        palette = list(getattr(module, "PALETTE", {}).values()) if module is not None else []
        ground = (palette[1], mixed(palette[1], "#000000", 0.2)) if len(palette) > 1 else ("#9fd07a", "#7fb55e")
        sky = (palette[0] if palette else "#8fd3f2", "#fdf3dc")
        return tuple(compose(sky, from_layers(layers, ground), night, seed) for night in (False, True))
    if map_row is not None:
        sky = (map_row[2], map_row[3])
        return tuple(compose(sky, from_map(map_row), night, seed) for night in (False, True))
    return tuple(compose(("#8fd3f2", "#fdf3dc"), lambda d, night: None, night, seed) for night in (False, True))


def write(m, modules):
    """Writes every level's pair; `modules` are the art modules make_sprites ran (their parallax layers are in
    m.layers by level)."""
    from map_levels import LEVELS as MAP_LEVELS
    by_name = {}
    for module in modules:
        if hasattr(module, "NAME"):
            by_name.setdefault(module.NAME, module)
    map_rows = {row[0]: row for row in MAP_LEVELS}
    for name in level_names():
        day, night = backdrops(name, by_name.get(name), getattr(m, "layers", {}).get(name), map_rows.get(name))
        normal, endless = sprite_names(name)
        m.write(normal, day, (0.5, 0.5), "%s start screen: backdrop of normal mode (day)" % name)
        m.write(endless, night, (0.5, 0.5), "%s start screen: backdrop of endless mode (night)" % name)
