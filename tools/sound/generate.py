"""Dashwell's sound generator: every sound effect and music loop of the game, synthesised from scratch.

Run from anywhere, with nothing but Python 3 (standard library only):

    python3 tools/sound/generate.py            write everything and print a check of each file
    python3 tools/sound/generate.py --effects  only the effects (quick)
    python3 tools/sound/generate.py --music    only the music loops
    python3 tools/sound/generate.py --plots DIR   also draw a waveform and spectrogram PNG per file into DIR

It writes, under data/sounds/:

    effects/<name>.wav   16-bit PCM mono, 44100 Hz, 0.05-1.2 s, peak at its role's level (mix.py), faded in
                         and out over a few milliseconds so they never click: jump, double_jump, coin_0..4, letter_0..4,
                         letter_reward, collectible, powerup_pick, powerup_end, extra_life, hit, death, goal,
                         ui_select, ui_back, swish, footstep_0..3, landing, countdown_tick, countdown_go
    music/<name>.wav     16-bit PCM mono, 22050 Hz, seamless loops of 60-90 s, peak at the music's level: menu, City
    Sounds.json          the manifest: every file with its role, its mix role and peak level, length in seconds,
                         rate and loop flag

The output is the same byte for byte on every run: all randomness comes from generators seeded from
fixed numbers or from the sound's own name. The modules beside this file:

    dsp.py          oscillators, envelopes, filters, mixing and levels
    mix.py          the level of each role in the game's mix, and the check of what plays together
    effects.py      the effects catalogue (and the pitch sets of coins and letters)
    instruments.py  the drum and synth voices of the music
    sequencer.py    the step sequencer, circular rendering, reverb and echo of the loops
    songs.py        the songs, one per mood
    wavio.py        WAV reading and writing
    look.py         waveform and spectrogram pictures for checking by eye
"""

import argparse
import json
import os
import random
import sys
import time
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # leave no caches beside the sources

import dsp  # noqa: E402
import effects  # noqa: E402
import mix  # noqa: E402
import sequencer  # noqa: E402
import songs  # noqa: E402
import wavio  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "data", "sounds")
EFFECT_RATE = 44100
MUSIC_RATE = 22050
MUSIC_SEED = 20240611


def seed_for(name):
    return zlib.crc32(("dashwell/" + name).encode())


def build_effect(name, recipe):
    rng = random.Random(seed_for(name))
    sig = recipe(EFFECT_RATE, rng)
    sig = dsp.dc_block(sig, EFFECT_RATE)
    sig = dsp.fade(sig, EFFECT_RATE, fade_in=0.001, fade_out=0.008)
    return dsp.normalize(sig, mix.PEAK_DB[mix.role_of(name)])


def build_song(recipe):
    song = recipe(MUSIC_RATE)
    buses, stems = song.render(random.Random(MUSIC_SEED + seed_for(song.name) % 1000))
    loop = sequencer.master(song, buses, mix.PEAK_DB["music"])
    return song, loop, stems


def rnd(x, digits=3):
    return float(round(x, digits))


def check_line(rel, sig, sr):
    p = dsp.peak(sig)
    r = dsp.rms(sig)
    return "%-34s %7.3f s  peak %6.2f dBFS  rms %6.1f dBFS  ends %+.4f %+.4f" % (
        rel, len(sig) / sr, dsp.db(p), dsp.db(r), sig[0], sig[-1])


def seam_report(sig, sr):
    """How the loop's end meets its start, against the song's own sample-to-sample movement."""
    n = len(sig)
    diffs = sorted(abs(sig[i + 1] - sig[i]) for i in range(0, n - 1, 7))
    typical = diffs[len(diffs) // 2]
    high = diffs[int(len(diffs) * 0.999)]
    jump = abs(sig[0] - sig[-1])
    w = int(0.05 * sr)
    before = dsp.rms(sig[n - w:])
    after = dsp.rms(sig[:w])
    across = dsp.rms(sig[n - w // 2:] + sig[:w // 2])
    whole = dsp.rms(sig)
    return ("    seam: last %+.4f first %+.4f jump %.4f (median step %.4f, 99.9%% step %.4f); "
            "rms 50 ms before %.1f, across %.1f, after %.1f, whole %.1f dBFS" % (
                sig[-1], sig[0], jump, typical, high, dsp.db(before), dsp.db(across), dsp.db(after),
                dsp.db(whole))), jump <= max(high, 1e-9)


def main(argv=None):
    ap = argparse.ArgumentParser(description="Synthesise Dashwell's sound effects and music loops.")
    ap.add_argument("--effects", action="store_true", help="only the effects")
    ap.add_argument("--music", action="store_true", help="only the music loops")
    ap.add_argument("--plots", metavar="DIR", help="also write waveform/spectrogram PNGs into DIR")
    ap.add_argument("--stems", action="store_true", help="print the level of each music track")
    args = ap.parse_args(argv)
    do_fx = args.effects or not args.music
    do_music = args.music or not args.effects
    t0 = time.time()

    manifest_path = os.path.join(OUT, "Sounds.json")
    entries = {}
    if os.path.exists(manifest_path):
        # a partial run keeps the entries of the part it does not rewrite
        with open(manifest_path) as f:
            for e in json.load(f)["sounds"]:
                entries[e["file"]] = e

    written = []
    ok = True
    if do_fx:
        os.makedirs(os.path.join(OUT, "effects"), exist_ok=True)
        for name, role, recipe in effects.catalogue():
            sig = build_effect(name, recipe)
            rel = "effects/%s.wav" % name
            wavio.write(os.path.join(OUT, rel), sig, EFFECT_RATE)
            part = mix.role_of(name)
            entries[rel] = {"name": name, "file": rel, "kind": "effect", "role": role, "mix": part,
                            "peakDb": mix.PEAK_DB[part], "seconds": rnd(len(sig) / EFFECT_RATE),
                            "sampleRate": EFFECT_RATE, "channels": 1, "loop": False}
            print(check_line(rel, sig, EFFECT_RATE))
            written.append((rel, sig, EFFECT_RATE))
            if not 0.05 <= len(sig) / EFFECT_RATE <= 1.2:
                print("    LENGTH OUT OF RANGE")
                ok = False

    if do_music:
        os.makedirs(os.path.join(OUT, "music"), exist_ok=True)
        for name, role, recipe in songs.SONGS:
            t1 = time.time()
            song, loop, stems = build_song(recipe)
            rel = "music/%s.wav" % name
            wavio.write(os.path.join(OUT, rel), loop, MUSIC_RATE)
            entries[rel] = {"name": name, "file": rel, "kind": "music", "role": role, "mix": "music",
                            "peakDb": mix.PEAK_DB["music"], "seconds": rnd(len(loop) / MUSIC_RATE),
                            "sampleRate": MUSIC_RATE, "channels": 1, "loop": True, "bpm": song.bpm, "bars": song.bars}
            print(check_line(rel, loop, MUSIC_RATE) + "  (%.1f s to render)" % (time.time() - t1))
            line, seam_ok = seam_report(loop, MUSIC_RATE)
            print(line)
            if not seam_ok:
                print("    SEAM JUMP LARGER THAN THE SONG'S OWN STEPS")
                ok = False
            if args.stems:
                for tname, stem in stems.items():
                    print("      %-8s peak %6.1f  rms %6.1f dBFS" % (tname, dsp.db(dsp.peak(stem)), dsp.db(dsp.rms(stem))))
            written.append((rel, loop, MUSIC_RATE))

    order = (["effects/%s.wav" % n for n, _, _ in effects.catalogue()] +
             ["music/%s.wav" % n for n, _, _ in songs.SONGS])
    order = [k for k in order if k in entries]
    manifest = {
        "about": "Dashwell's sound effects and music loops, made by tools/sound/generate.py",
        "sounds": [entries[k] for k in order],
    }
    with open(manifest_path, "w") as f:
        json.dump(manifest, f, indent=2)
        f.write("\n")

    total = 0
    for dirpath, _, files in os.walk(OUT):
        total += sum(os.path.getsize(os.path.join(dirpath, x)) for x in files)
    print("%d files written, data/sounds holds %.2f MB, %.1f s" % (len(written), total / 1e6, time.time() - t0))
    if do_fx and do_music and not mix.report(mix.load()):
        ok = False

    if args.plots:
        import look
        os.makedirs(args.plots, exist_ok=True)
        for rel, sig, sr in written:
            out = os.path.join(args.plots, rel.replace("/", "_").replace(".wav", ".png"))
            look.picture(sig, sr, out, title=rel)
        print("pictures in %s" % args.plots)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
