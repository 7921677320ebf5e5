"""Pictures of one City segment as the level's camera shows it while it scrolls past.

    python3 tools/levels/preview_segment.py City_Hard_Rooftops [--speed 9] [--out DIR] [--binary PATH]

Runs the game headless on a copy of the City scene in which the bus stop is followed by the segment, nobody
runs (so nothing dies and the camera holds still), there is no countdown and no pop-up, and the world scrolls
at a fixed speed. Writes DIR/<segment>_a.png with the segment's entry under the runner's column and
DIR/<segment>_b.png half a view later.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA = os.path.join(ROOT, "data")
# The bus stop segment's exit, where the previewed segment's entry starts (the spawner's first segment lies
# 20 units behind the spawner at x = 26).
START_EXIT_X = 36.0
VIEW_HALF_WIDTH = 9.8


def preview_scene(segment, speed):
    with open(os.path.join(DATA, "scenes", "LevelCity.json")) as f:
        scene = json.load(f)
    objects = []
    for node in scene["objects"]:
        if "prefab" in node:
            continue  # the GUI and its pop-ups
        for c in node.get("components", []):
            fields = c.setdefault("fields", {})
            if c["type"] == "DWLevelManager":
                fields.update({"playableCharacters": [], "countdownLength": 0, "InitialSpeed": speed,
                               "MaximumSpeed": speed, "SpeedAcceleration": 0})
            if c["type"] == "FollowingChunkPooler":
                # Any template of the scene may come first, the park gate with the goal line too.
                fields["firstChunk"] = {"ChunkToPool": "Segments/" + segment}
        objects.append(node)
    scene["objects"] = objects
    return scene


def data_copy(segment, speed):
    """A data folder that is the game's, except for the City scene."""
    folder = os.path.join(tempfile.mkdtemp(prefix="dashwell-preview-"), "data")
    # A copy, not links: the game does not follow links when it indexes its data folder.
    shutil.copytree(DATA, folder)
    with open(os.path.join(folder, "scenes", "LevelCity.json"), "w") as f:
        json.dump(preview_scene(segment, speed), f)
    return folder


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("segment")
    parser.add_argument("--speed", type=float, default=9.0)
    parser.add_argument("--out", default=".")
    parser.add_argument("--binary", default=os.path.join(ROOT, "build-chars", "src", "app", "dashwell"))
    args = parser.parse_args()
    folder = data_copy(args.segment, args.speed)
    try:
        for suffix, entry_x in (("a", 0.0), ("b", -VIEW_HALF_WIDTH)):
            frames = max(1, int(round((START_EXIT_X - entry_x) / args.speed * 60)))
            out = os.path.join(args.out, f"{args.segment}_{suffix}.png")
            env = dict(os.environ, DASHWELL_DATA=folder)
            run = subprocess.run([args.binary, "--level", "LevelCity", "--headless", "--frames", str(frames),
                                  "--screenshot", out, "--data-dir", os.path.join(folder, "saves")],
                                 env=env, capture_output=True, text=True)
            if run.returncode != 0:
                print(run.stderr, file=sys.stderr)
                return run.returncode
            print(out)
    finally:
        shutil.rmtree(os.path.dirname(folder))
    return 0


if __name__ == "__main__":
    sys.exit(main())
