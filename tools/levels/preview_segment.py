"""Pictures of one segment of any level as the level's camera shows it while it scrolls past.

    python3 tools/levels/preview_segment.py City_Hard_Rooftops [--level City] [--speed 9] [--out DIR]
                                            [--binary PATH]

The level is the segment name's first part unless --level names it. Runs the game headless on a copy of the
level's scene in which the start segment is followed by the segment, nobody runs (so nothing dies and the
camera holds still), there is no countdown and no pop-up, and the world scrolls at a fixed speed. Writes
DIR/<segment>_a.png with the segment's entry under the runner's column and DIR/<segment>_b.png half a view
later.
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
# The spawner's first segment lies this far behind the spawner.
START_BEHIND_SPAWNER = 20.0
VIEW_HALF_WIDTH = 9.8


def start_exit_x(level, scene):
    """Where the start segment's exit, and so the previewed segment's entry, lies when the run begins."""
    spawner_x, start = None, None
    for node in scene["objects"]:
        for c in node.get("components", []):
            if c["type"] == "LevelSpawner":
                spawner_x = node["transform"]["position"][0]
            if node.get("name") == "StartPooler":
                start = c["fields"]["gameObjectToPool"].split("/")[-1]
    with open(os.path.join(DATA, "levels", level, "segments", start + ".json")) as f:
        prefab = json.load(f)
    link = next(c["fields"] for c in prefab["components"] if c["type"] == "DWLinkedSpawnedObject")
    return spawner_x - START_BEHIND_SPAWNER + link["exitPoint"][0] - link["entryPoint"][0]


def preview_scene(scene, segment, speed):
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


def data_copy(level, scene, segment, speed):
    """A data folder that is the game's, except for the level's scene."""
    folder = os.path.join(tempfile.mkdtemp(prefix="dashwell-preview-"), "data")
    # A copy, not links: the game does not follow links when it indexes its data folder.
    shutil.copytree(DATA, folder)
    with open(os.path.join(folder, "scenes", f"Level{level}.json"), "w") as f:
        json.dump(preview_scene(scene, segment, speed), f)
    return folder


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("segment")
    parser.add_argument("--level", help="the level whose scene shows the segment (the name's first part)")
    parser.add_argument("--speed", type=float, default=9.0)
    parser.add_argument("--out", default=".")
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "src", "app", "dashwell"))
    args = parser.parse_args()
    level = args.level or args.segment.split("_")[0]
    with open(os.path.join(DATA, "scenes", f"Level{level}.json")) as f:
        scene = json.load(f)
    start_exit = start_exit_x(level, scene)
    folder = data_copy(level, scene, args.segment, args.speed)
    try:
        for suffix, entry_x in (("a", 0.0), ("b", -VIEW_HALF_WIDTH)):
            frames = max(1, int(round((start_exit - entry_x) / args.speed * 60)))
            out = os.path.join(args.out, f"{args.segment}_{suffix}.png")
            env = dict(os.environ, DASHWELL_DATA=folder)
            run = subprocess.run([args.binary, "--level", f"Level{level}", "--headless", "--frames", str(frames),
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
