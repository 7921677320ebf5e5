"""The game's mix: the peak level every sound is written at, by the part it plays, and the check that what the
game plays together stays below full scale.

Levels by role (peak, dBFS, as written to the file):

    hazard    -12   a hit or a death: the loudest thing in a run
    reward    -13   a full word, the collectible, a power-up, an extra life, the goal
    pickup    -14   coins and letters: clear over the music and the steps
    movement  -18   jumps, landings and swishes: felt more than heard
    ui        -21   menu buttons and the countdown: soft
    footstep  -26   the running steps, under everything
    music     -14   the loops, which the game plays at its music volume on top (0.6)

The game adds the voices it plays and clips at full scale, so the levels leave room for several sounds at once.
`python3 tools/sound/mix.py` reads the written files and prints FIGURE lines: the loudest peak of each role as
written and as played, the worst peak when the loudest sounds of the three loudest run roles start together,
peaks aligned, over a footstep and the music at its loudest (every effect at full volume, the most any effect
is played at), and the peak of a simulated coin run at the top speed. It exits 1 when the mix breaks its rules:
UI at least 6 dB under pickups, the music as played under every pickup, reward and hazard as played, and both
worst peaks at or below -1 dBFS.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

import dsp  # noqa: E402
import wavio  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SOUNDS = os.path.join(ROOT, "data", "sounds")
LEVEL_SCENE = os.path.join(ROOT, "data", "scenes", "LevelCity.json")

PEAK_DB = {"hazard": -12.0, "reward": -13.0, "pickup": -14.0, "movement": -18.0, "ui": -21.0, "footstep": -26.0,
           "music": -14.0}

# The roles a run plays at once (UI sounds belong to menus, pauses and the countdown before the run moves).
RUN_ROLES = ("hazard", "reward", "pickup", "movement")
HEADROOM_DB = -1.0

_ROLE_OF = {"hit": "hazard", "death": "hazard", "letter_reward": "reward", "collectible": "reward",
            "powerup_pick": "reward", "powerup_end": "reward", "extra_life": "reward", "goal": "reward",
            "jump": "movement", "double_jump": "movement", "landing": "movement", "swish": "movement",
            "bike_throw": "movement", "bike_catch": "movement",
            "ui_select": "ui", "ui_back": "ui", "countdown_tick": "ui", "countdown_go": "ui"}


def role_of(name):
    """The mix role of an effect by its name."""
    if name.startswith(("coin_", "letter_")) and name != "letter_reward":
        return "pickup"
    if name.startswith("footstep_"):
        return "footstep"
    import level_sounds  # a level's own effects name their role in its sound module
    if name in level_sounds.mix_roles():
        return level_sounds.mix_roles()[name]
    if name not in _ROLE_OF:
        raise KeyError("effect '%s' has no mix role; add it to tools/sound/mix.py" % name)
    return _ROLE_OF[name]


def game_volumes():
    """(effects volume, music volume) the level scene's sound manager plays at."""
    with open(LEVEL_SCENE) as f:
        scene = json.load(f)
    for obj in scene["objects"]:
        for comp in obj.get("components", []):
            if comp.get("type") == "DWSoundManager":
                fields = comp.get("fields", {})
                return float(fields.get("SfxVolume", 0.8)), float(fields.get("MusicVolume", 0.5))
    raise ValueError("%s has no sound manager" % LEVEL_SCENE)


def load():
    """Every written sound: name -> (role, kind, samples, rate)."""
    with open(os.path.join(SOUNDS, "Sounds.json")) as f:
        manifest = json.load(f)
    out = {}
    for e in manifest["sounds"]:
        sig, sr, ch = wavio.read(os.path.join(SOUNDS, e["file"]))
        if ch == 2:
            sig = [max(sig[i], sig[i + 1], key=abs) for i in range(0, len(sig), 2)]
        role = "music" if e["kind"] == "music" else role_of(e["name"])
        out[e["name"]] = (role, e["kind"], sig, sr)
    return out


def aligned_peak(parts):
    """The peak of sounds started so that their own peaks coincide (each part a signal and its gain)."""
    return sum(dsp.peak(sig) * gain for sig, gain in parts)


def coin_run(sounds, sfx, music_volume, speed=11.0, coins=12):
    """A line of coins taken at `speed` units a second (one a unit), rising through the coin set, with a jump at
    its start, a landing, the steps and the music from its loudest moment: the densest pickups of a run."""
    sr = 44100
    out = [0.0] * int(sr * (coins / speed + 1.0))
    coin_names = sorted(n for n in sounds if sounds[n][0] == "pickup" and n.startswith("coin_"))
    for k in range(coins):
        dsp.add(out, sounds[coin_names[k % len(coin_names)]][2], int(sr * k / speed), sfx)
    dsp.add(out, sounds["jump"][2], 0, sfx)
    dsp.add(out, sounds["landing"][2], int(sr * 0.55), sfx)
    step = 0
    t = 0.0
    while t < len(out) / sr:
        dsp.add(out, sounds["footstep_%d" % (step % 4)][2], int(sr * t), sfx)
        step += 1
        t += 0.28
    out = out[:int(sr * (coins / speed + 1.0))]
    music = max((s for s in sounds.values() if s[1] == "music"), key=lambda s: dsp.peak(s[2]))
    return dsp.peak(out) + dsp.peak(music[2]) * music_volume


def report(sounds):
    sfx, music_volume = game_volumes()
    ok = True
    loudest = {}
    for name, (role, kind, sig, sr) in sounds.items():
        loudest[role] = max(loudest.get(role, 0.0), dsp.peak(sig))
    for role in sorted(loudest, key=lambda r: -loudest[r]):
        played = loudest[role] * (music_volume if role == "music" else sfx)
        print("FIGURE peak_%s %.1f dBFS" % (role, dsp.db(loudest[role])))
        print("FIGURE played_peak_%s %.1f dBFS" % (role, dsp.db(played)))

    def fail(text):
        nonlocal ok
        ok = False
        print("MIX: " + text)

    if dsp.db(loudest["ui"]) > dsp.db(loudest["pickup"]) - 6.0:
        fail("UI sounds are not 6 dB under the pickups")
    quietest_run = min(loudest[r] for r in ("pickup", "reward", "hazard")) * sfx
    if loudest["music"] * music_volume >= quietest_run:
        fail("the music as played is not under every pickup, reward and hazard")

    # the loudest sound of each of the three loudest run roles at once, over a footstep and the music
    top = sorted(RUN_ROLES, key=lambda r: -loudest[r])[:3]
    parts = [(max((s[2] for s in sounds.values() if s[0] == r), key=dsp.peak), 1.0) for r in top]
    parts.append((max((s[2] for s in sounds.values() if s[0] == "footstep"), key=dsp.peak), 1.0))
    parts.append((max((s[2] for s in sounds.values() if s[0] == "music"), key=dsp.peak), music_volume))
    worst = aligned_peak(parts)
    print("FIGURE worst_mixed_peak %.1f dBFS" % dsp.db(worst))
    run = coin_run(sounds, sfx, music_volume)
    print("FIGURE coin_run_peak %.1f dBFS" % dsp.db(run))
    for label, value in (("the worst mixed peak", worst), ("a coin run's peak", run)):
        if dsp.db(value) > HEADROOM_DB:
            fail("%s is %.1f dBFS, above %.0f dBFS" % (label, dsp.db(value), HEADROOM_DB))
    return ok


def main():
    return 0 if report(load()) else 1


if __name__ == "__main__":
    sys.exit(main())
