"""Writes a level's segment prefabs, hazard prefabs, end-screen records (data/levels/<Name>) and its two
scenes (data/scenes/Level<Name>[Endless].json) from its description (the package tools/levels/<name>/), after
proving its segments (proofs.py).

    python3 tools/levels/write_level.py City           # check, then write
    python3 tools/levels/write_level.py City --check   # the proofs only
    python3 tools/levels/write_level.py City --out DIR # write DIR/levels/City/... and DIR/scenes/... instead
    python3 tools/levels/write_level.py City --out DIR --unproved
                                                       # without the crossing proofs (half a minute): the test
                                                       # that the description still writes the shipped data
    python3 tools/levels/write_level.py City --check --shard 2/6
                                                       # the proofs of every sixth segment from the third on:
                                                       # the six shards together prove what --check proves, each
                                                       # in a few seconds (the tests run them side by side)

A segment that fails is named with the speed (and the furthest point reached, or the pickup), and nothing is
written.
"""

import importlib
import json
import os
import sys

sys.dont_write_bytecode = True  # leave no caches beside the sources

import hazards  # noqa: E402
import proofs  # noqa: E402
import scene_writer  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def load(name):
    """The description of the level `name` ("City", "IndoorSports"): the package tools/levels/<name lower>."""
    try:
        module = importlib.import_module(name.lower())
    except ModuleNotFoundError as e:
        raise SystemExit(f"no level description tools/levels/{name.lower()}/ ({e})")
    level = getattr(module, "LEVEL", None)
    if level is None or level.name != name:
        raise SystemExit(f"tools/levels/{name.lower()}/ gives no LEVEL named {name}")
    return level


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def main(argv):
    out = os.path.join(ROOT, "data")
    shard = (0, 1)
    if "--shard" in argv:
        i = argv.index("--shard")
        try:
            k, count = (int(v) for v in argv[i + 1].split("/"))
            if not 0 <= k < count:
                raise ValueError
        except (IndexError, ValueError):
            print("--shard needs K/N with 0 <= K < N", file=sys.stderr)
            return 2
        if "--check" not in argv:
            print("--shard proves a part of the segments: it goes with --check", file=sys.stderr)
            return 2
        shard = (k, count)
        argv = argv[:i] + argv[i + 2:]
    if "--out" in argv:
        i = argv.index("--out")
        if i + 1 >= len(argv):
            print("--out needs a folder", file=sys.stderr)
            return 2
        out = argv[i + 1]
        argv = argv[:i] + argv[i + 2:]
    args = [a for a in argv if not a.startswith("--")]
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    level = load(args[0])
    level_dir = os.path.join(out, "levels", level.name)
    model = level.motion_model()
    speeds = (level.initial_speed, level.maximum_speed)
    print(f"{level.name}: {model.describe()}; speeds {speeds[0]} to {speeds[1]}")
    segments = level.segments(model)
    problems = proofs.check_structure(level, segments)
    if "--unproved" not in argv:
        k, count = shard
        problems += proofs.check_crossings(level, segments[k::count], model, speeds)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    if "--check" in argv:
        return 0
    for path, value in hazards.files(level, level_dir):
        write(path, value)
    for segment in segments + [level.start_segment(), level.end_segment()]:
        write(os.path.join(level_dir, "segments", f"{segment.name}.json"), segment.prefab())
        print(f"{segment.name}: length {segment.length}, tier {segment.tier}, {segment.counts()}")
    # The HUD and the tutorial pop-ups are placed once their prefabs exist.
    ui = [n for n in level.gui if os.path.exists(os.path.join(ROOT, "data", f"{n}.json"))]
    for endless in (False, True):
        name = level.scene_name + ("Endless" if endless else "")
        write(os.path.join(out, "scenes", f"{name}.json"), scene_writer.scene(level, segments, endless, ui))
        print(f"{name}: placed {ui or 'no GUI prefabs yet'}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
