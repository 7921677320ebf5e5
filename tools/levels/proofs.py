"""The checks a level's description must pass before anything is written, for any level:

- every segment can be crossed at the level's initial and top speeds by the motion model its tier allows
  (`Level.proof_model`), and every letter and hidden collectible can be taken on some crossing (with the full
  model);
- the segment set: a start and an end with the goal line, at least twelve segments over tiers 0, 1 and 2,
  at least two fallbacks, unique names, and successor lists that name segments of the level, leave no tier
  without an entry; a tier-2 segment whose successors are all tier 2 is reported as a note (no breather);
  and whatever the level's own mechanic asks (`Level.extra_checks`).
"""

from crossing import crossable

MIN_TIERED = 12
MIN_FALLBACKS = 2


def check_pickups(level, segment, model, speeds):
    problems = []
    for prefab, x, y in segment.pickups:
        kind = prefab.split("/")[-1]
        if kind not in level.pickup_radii:
            continue
        for speed in speeds:
            ok, _ = crossable(segment.course(), model, speed, touch=(x, y, level.pickup_radii[kind]))
            if not ok:
                problems.append(f"{segment.name}: the {kind} at ({x}, {y}) cannot be taken at speed {speed}")
    return problems


def check_crossings(level, segments, model, speeds, say=print):
    problems = []
    for segment in segments:
        limited = level.proof_model_for(model, segment)
        for speed in speeds:
            ok, info = crossable(segment.course(), limited, speed)
            if not ok:
                # A model may say what stands in the way (a dive longer than the swimmer's breath ...).
                why = limited.why_not(segment.course(), speed) if hasattr(limited, "why_not") else ""
                problems.append(f"{segment.name}: cannot be crossed at speed {speed} "
                                f"(with {limited.describe()}; furthest x {info:.1f}){why}")
            else:
                presses = ", ".join(f"{a} at {x}" for x, a in info)
                say(f"  {segment.name} at {speed}: {presses}")
        problems += check_pickups(level, segment, level.pickup_model_for(model, segment), speeds)
    return problems


def check_structure(level, segments, say=print):
    problems = []
    names = [s.name for s in segments]
    by_name = {s.name: s for s in segments}
    if len(set(names)) != len(names):
        problems.append(f"{level.name}: two segments share a name")
    tiered = [s for s in segments if s.tier != "fallback"]
    fallbacks = [s for s in segments if s.tier == "fallback"]
    for tier in (0, 1, 2):
        if not any(s.tier == tier for s in tiered):
            problems.append(f"{level.name}: no segment of tier {tier}")
    if len(tiered) < MIN_TIERED:
        problems.append(f"{level.name}: {len(tiered)} segments in tiers, fewer than {MIN_TIERED}")
    if len(fallbacks) < MIN_FALLBACKS:
        problems.append(f"{level.name}: {len(fallbacks)} fallbacks, fewer than {MIN_FALLBACKS}")
    if level.first_chunk not in by_name:
        problems.append(f"{level.name}: the first chunk {level.first_chunk} is not one of its segments")
    if not any(p[0].endswith("GoalLine") for p in level.end_segment().pickups):
        problems.append(f"{level.end_segment().name}: no goal line")
    for name, following in level.successors.items():
        if name not in by_name:
            problems.append(f"{level.name}: successors given for {name}, which is not one of its segments")
            continue
        for other in following:
            if other not in by_name:
                problems.append(f"{name}: its successor {other} is not one of the level's segments")
        known = [by_name[o] for o in following if o in by_name]
        if by_name[name].tier == 2 and known and not any(o.tier in ("fallback", 0, 1) for o in known):
            say(f"note: {name} is hard and so are all its successors (no breather after it)")
    problems += level.extra_checks(segments)
    return problems
