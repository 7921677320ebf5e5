"""Writes the City's segment prefabs, hazard prefabs, end-screen records (data/levels/City) and its two level
scenes (data/scenes), after
proving that every segment can be crossed at the level's initial and top speeds.

    python3 tools/levels/write_city.py           # check, then write
    python3 tools/levels/write_city.py --check   # check only

Tiers 0 and 1 must be crossable with ground jumps alone, tier 2 may ask for the air jump; every letter and
hidden collectible must be reachable on some crossing (the air jump allowed). A segment that fails is named with
the speed (and the furthest point reached, or the pickup), and nothing is written.
"""

import json
import os
import sys

import city_hazards
import city_scene
import city_segments
from jump_physics import Jumper, crossable

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
LEVEL_DIR = os.path.join(ROOT, "data", "levels", "City")


# The pickups a runner must be able to take: every letter and every hidden collectible, with the air jump.
RADII = {"Letter": 0.4, "CollectiblePlacement": 0.45}


def check_pickups(segment, jumper, speeds):
    problems = []
    for prefab, x, y in segment.pickups:
        kind = prefab.split("/")[-1]
        if kind not in RADII:
            continue
        for speed in speeds:
            ok, _ = crossable(segment.course(), jumper, speed, touch=(x, y, RADII[kind]))
            if not ok:
                problems.append(f"{segment.name}: the {kind} at ({x}, {y}) cannot be taken at speed {speed}")
    return problems


def check(segments, jumper, speeds):
    problems = []
    for segment in segments:
        limited = Jumper(jumper.jump_speed, jumper.gravity, 1 if segment.tier in (0, 1) else jumper.jumps,
                         jumper.release_speed, jumper.half_width, jumper.height)
        for speed in speeds:
            ok, info = crossable(segment.course(), limited, speed)
            if not ok:
                problems.append(f"{segment.name}: cannot be crossed at speed {speed} "
                                f"(with {limited.jumps} jump(s); furthest x {info:.1f})")
            else:
                presses = ", ".join(f"{a} at {x}" for x, a in info)
                print(f"  {segment.name} at {speed}: {presses}")
        problems += check_pickups(segment, jumper, speeds)
    return problems


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def main():
    initial, maximum = city_scene.INITIAL_SPEED, city_scene.MAXIMUM_SPEED
    jumper = Jumper.from_data()
    print(f"jump: apex {jumper.apex():.2f}, air time {jumper.air_time():.3f} s; speeds {initial} to {maximum}")
    segments = city_segments.all_segments(jumper)
    problems = check(segments, jumper, (initial, maximum))
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    if "--check" in sys.argv:
        return 0
    for path, value in city_hazards.files(LEVEL_DIR):
        write(path, value)
    for segment in segments + [city_segments.start_segment(), city_segments.end_segment()]:
        write(os.path.join(LEVEL_DIR, "segments", f"{segment.name}.json"), segment.prefab())
        print(f"{segment.name}: length {segment.length}, tier {segment.tier}, {segment.counts()}")
    # The HUD and the tutorial pop-ups are placed once their prefabs exist.
    ui = [n for n in city_scene.GUI_PREFABS if os.path.exists(os.path.join(ROOT, "data", f"{n}.json"))]
    for endless, name in ((False, "LevelCity"), (True, "LevelCityEndless")):
        write(os.path.join(city_scene.SCENES, f"{name}.json"), city_scene.scene(endless, True, ui))
        print(f"{name}: placed {ui or 'no GUI prefabs yet'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
