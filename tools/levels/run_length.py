"""How long a normal run of a level lasts: plays the level pooler's choice rules (tiers climbing as their tickets
run out, successor lists, the fallback after a choice that finds nothing, no immediate repeat) over the scene's
chunk list many times, and scrolls the chosen segments at the level's speed curve.

    python3 tools/levels/run_length.py City [--runs 2000] [--endless-minutes 5]

It prints the normal run's duration (from the end of the countdown to the goal line) as a median and a range,
the time at which the top speed is reached, and, for the endless scene, when each tier first appears.
"""

import json
import os
import random
import statistics
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
SCENES = os.path.join(ROOT, "data", "scenes")
LEVELS = os.path.join(ROOT, "data", "levels")
# The spawner's first segment lies this far behind the spawner.
START_BEHIND_SPAWNER = 20.0


def load_scene(name):
    """The fields of each component type of a scene, and the spawner's x."""
    with open(os.path.join(SCENES, name + ".json")) as f:
        scene = json.load(f)
    fields = {}
    for node in scene["objects"]:
        for c in node.get("components", []):
            fields[c["type"]] = c.get("fields", {})
            if c["type"] == "LevelSpawner":
                fields["spawner_x"] = node.get("transform", {}).get("position", [0, 0])[0]
            if c["type"] == "ObjectPooler":
                # The start and end segments, by the pooler's name (StartPooler, EndPooler).
                fields[node["name"]] = c["fields"]["gameObjectToPool"].split("/")[-1]
    return fields


def segment_file(level, name):
    return os.path.join(LEVELS, level, "segments", name + ".json")


def goal_x(level, end):
    """Where the goal line stands in the level's end segment."""
    with open(segment_file(level, end)) as f:
        prefab = json.load(f)
    for child in prefab["children"]:
        if child.get("prefab", "").endswith("GoalLine"):
            return child["transform"]["position"][0]
    raise SystemExit(f"{end}: no goal line")


def segment_length(level, path):
    name = path.split("/")[-1]
    with open(segment_file(level, name)) as f:
        prefab = json.load(f)
    for c in prefab["components"]:
        if c["type"] == "DWLinkedSpawnedObject":
            return c["fields"]["exitPoint"][0] - c["fields"]["entryPoint"][0]
    raise SystemExit(f"{name}: no entry and exit points")


class Pooler:
    """The level pooler's choice rules."""

    def __init__(self, fields, rng):
        self.rng = rng
        self.pool = fields["poolOfChunk"]
        self.first = fields["firstChunk"]
        self.max_chunks = fields.get("maxObjectsToSpawn", 0)
        self.same_twice = fields.get("CanPoolSameObjectTwice", True)
        self.max_difficulty = max(e.get("difficulty", 0) for e in self.pool)
        self.current, self.fallback = [], []
        self.difficulty, self.errors, self.count, self.last, self.given_first = 0, 0, 0, None, False

    def successor_ok(self, entry):
        if self.last is None or not self.last.get("followingChunk"):
            return True
        return entry["ChunkToPool"] in self.last["followingChunk"]

    def choose(self, pool, remove, follow):
        if not pool:
            return None
        i = self.rng.randrange(len(pool))
        if not self.same_twice:
            for _ in range(len(pool)):
                if pool[i] is not self.last:
                    break
                i = (i + 1) % len(pool)
        for k in range(len(pool)):
            e = pool[(i + k) % len(pool)]
            if e.get("enabled", True) and (not follow or self.successor_ok(e)):
                self.last = e
                if remove:
                    pool.remove(e)
                return e
        return None

    def next(self, endless):
        if not self.given_first:
            self.given_first, self.last = True, self.first
            self.count += 1
            return self.first
        if not endless and self.max_chunks and self.count > self.max_chunks:
            return None
        if not (self.current and self.errors in (0, 1)):
            self.errors = 0
            self.current += [e for e in self.pool if e.get("difficulty", 0) == self.difficulty
                             and not e.get("isFallback") for _ in range(e.get("poolSize", 1))]
            if self.difficulty < self.max_difficulty:
                self.difficulty += 1
        if not self.fallback:
            self.fallback = [e for e in self.pool if e.get("isFallback")]
        e = self.choose(self.current, True, True)
        if e is not None:
            self.errors = 0
        else:
            self.errors += 1
            e = self.choose(self.fallback, False, False)
        if e is not None and not endless:
            self.count += 1
        return e


def play(level_name, fields, rng, endless, limit_seconds=None):
    """Seconds from the end of the countdown to the goal line, time to top speed, first time of each tier."""
    level = fields["DWLevelManager"]
    v, vmax, a = level["InitialSpeed"], level["MaximumSpeed"], level["SpeedAcceleration"]
    # During a countdown the world already scrolls while the speed decays by 4 × acceleration per second.
    countdown = level.get("countdownLength", 3)
    scrolled = 0.0
    for _ in range(int(countdown * 60)):
        v = max(0.0, v - 4 * a / 60.0)
        scrolled += v / 60.0
    pooler = Pooler(fields["FollowingChunkPooler"], rng)
    start = segment_length(level_name, "Segments/" + fields["StartPooler"])
    # The runner stands (spawner x - 20) units past the start segment's entry when the run begins.
    distance_to_goal = start - (fields["spawner_x"] - START_BEHIND_SPAWNER)
    tiers = {}
    t = 0.0
    top_speed_at = None
    while True:
        e = pooler.next(endless)
        if e is None:
            break
        tier = "fallback" if e.get("isFallback") else e.get("difficulty", 0)
        # The time at which the segment's entry reaches the runner.
        tiers.setdefault(tier, None)
        seg = segment_length(level_name, e["ChunkToPool"])
        if tiers[tier] is None:
            tiers[tier] = (distance_to_goal, seg)
        distance_to_goal += seg
        if endless and limit_seconds and distance_to_goal > vmax * limit_seconds * 1.2:
            break
    distance_to_goal += goal_x(level_name, fields["EndPooler"])
    # Integrate the speed over the distance.
    run, d, dt = 0.0, scrolled, 1.0 / 60.0
    firsts = {}
    pending = sorted((v0[0], k) for k, v0 in tiers.items() if v0)
    while d < distance_to_goal:
        while pending and d >= pending[0][0]:
            firsts[pending.pop(0)[1]] = run
        if v < vmax:
            v += a * dt
        elif top_speed_at is None:
            top_speed_at = run
        d += v * dt
        run += dt
        if limit_seconds and run > limit_seconds:
            break
    return run, top_speed_at, firsts


def main():
    names = [a for i, a in enumerate(sys.argv[1:], 1) if not a.startswith("--")
             and not sys.argv[i - 1] in ("--runs", "--endless-minutes")]
    if len(names) != 1:
        raise SystemExit(__doc__)
    name = names[0]
    runs = int(sys.argv[sys.argv.index("--runs") + 1]) if "--runs" in sys.argv else 2000
    rng = random.Random(7)
    normal = load_scene(f"Level{name}")
    results = [play(name, normal, rng, endless=False) for _ in range(runs)]
    durations = sorted(r[0] for r in results)
    q = lambda p: durations[int(p * (len(durations) - 1))]
    print(f"normal run: median {statistics.median(durations):.0f} s, 5% {q(0.05):.0f} s, 95% {q(0.95):.0f} s "
          f"(from the end of the countdown to the goal line, without lost lives)")
    top = [r[1] for r in results if r[1] is not None]
    if top:
        print(f"top speed reached after {statistics.median(top):.0f} s")
    tier_times = {}
    for r in results:
        for tier, at in r[2].items():
            tier_times.setdefault(tier, []).append(at)
    for tier in sorted(tier_times, key=str):
        print(f"  tier {tier}: first met after {statistics.median(tier_times[tier]):.0f} s")
    endless = load_scene(f"Level{name}Endless")
    minutes = float(sys.argv[sys.argv.index("--endless-minutes") + 1]) if "--endless-minutes" in sys.argv else 5
    e = play(name, endless, rng, endless=True, limit_seconds=minutes * 60)
    print(f"endless run over {minutes:.0f} min: tiers first met at " +
          ", ".join(f"{k}: {v:.0f} s" for k, v in sorted(e[2].items(), key=lambda kv: str(kv[0]))))


if __name__ == "__main__":
    main()
