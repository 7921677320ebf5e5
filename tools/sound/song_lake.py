"""The Lake's song, mood and effects.

Lake  D major / B minor, 100 BPM, 40 bars (96 s). Calm and airy, like a summer afternoon on the water: a soft
      electric piano rocking on the chords, a breathy flute melody, harp-like pluck arpeggios that ripple,
      a round bass and light shaker-and-rim drums; a floating middle part with bells gives the ear a rest. The
      loop point sits in the groove.

Its effects: the splash of the swimmer entering the water, the little whoosh of a leap out of it, and the
bubble's gulp going in and its pop coming out.
"""

import math

from dsp import add, apply, env_points, glide, lowpass, mix, noise, osc, samples, svf
from effects import at, bell, noise_burst, thump
from instruments import Bass, Bell, EPiano, Flute, Kick, Pad, Pluck, Rim, Shaker
from sequencer import Song, bass_note, chord_notes
from song_parts import arpeggio, bar_chords, chord_at

LAKE_A = [
    "F#5 - - . E5 . D5 - - . A4 - . . . .",
    "B4 - - . C#5 . D5 - - . E5 - . . . .",
    "D5 - - . B4 . G4 - - . B4 - . D5 - .",
    "E5 - - - - - . . C#5 - - - . . . .",
    "F#5 - - . A5 . F#5 - - . E5 - . D5 - .",
    "D5 - - . E5 . F#5 - - . B4 - . . . .",
    "G5 - - . F#5 . E5 - - . D5 - . B4 - .",
    "A4 - - - - - . . . . . . . . . .",
]

LAKE_B = [
    "B4 - - - D5 - - - F#5 - - - E5 - - -",
    "D5 - - - - - - - C#5 - - - A4 - - -",
    "G4 - - - B4 - - - D5 - - - G5 - - -",
    "F#5 - - - - - - - E5 - - - . . . .",
    "B4 - - - D5 - - - F#5 - - - A5 - - -",
    "G5 - - - F#5 - - - E5 - - - D5 - - -",
    "E5 - - - G5 - - - F#5 - - - E5 - - -",
    "A5 - - - - - - - - - - - . . . .",
]


def lake(sr):
    song = Song("Lake", 100, 40, sr)
    song.reverb.update(size=0.95, feedback=0.8, damp=0.5, level=0.28)
    song.echo.update(beats=0.75, feedback=0.4, tone=2600.0, level=0.3)
    song.drive = 1.2
    groove = "D Bm G A"
    chords = bar_chords(" ".join([groove] * 5 + ["Bm A G A Bm A G A"] + [groove] * 3))
    assert len(chords) == 40

    piano = song.track("piano", EPiano(sr), gain=0.32, reverb=0.4, echo=0.2)
    flute = song.track("flute", Flute(sr), gain=0.5, reverb=0.5, echo=0.45)
    pluck = song.track("pluck", Pluck(sr, damp=0.995, tone=3800.0), gain=0.5, reverb=0.5, echo=0.5)
    bass = song.track("bass", Bass(sr, style="round"), gain=0.36)
    pad = song.track("pad", Pad(sr, cutoff=1200.0, attack=0.5), gain=0.14, reverb=0.7)
    bells = song.track("bells", Bell(sr), gain=0.22, reverb=0.7, echo=0.5)
    kick = song.track("kick", Kick(sr, punch=0.6), gain=0.36)
    rim = song.track("rim", Rim(sr), gain=0.35, reverb=0.3)
    shaker = song.track("shaker", Shaker(sr), gain=0.45)

    for bar in range(40):
        section = "intro" if bar < 4 else "A" if bar < 12 else "A2" if bar < 20 else "B" if bar < 28 else \
            "A3" if bar < 36 else "outro"
        ch = chord_at(chords, bar)
        root = bass_note(ch, 40)
        for step, iv, length, vel in ((0, 0, 3, 1.0), (6, 7, 2, 0.6), (8, 12, 3, 0.8), (14, 7, 2, 0.6)):
            bass.note(bar * 16 + step, root + iv, length, vel if section != "B" else vel * 0.7)
        notes = chord_notes(ch, 60)
        for step, vel in ((0, 0.8), (6, 0.6), (10, 0.7)):
            piano.chord(bar * 16 + step, notes, 4, vel)
        pad.chord(bar * 16, chord_notes(ch, 55), 16, 0.6 if section != "B" else 1.0)
        if section in ("A", "A3"):
            flute.melody(bar, LAKE_A[(bar - 4) % 8], 0.9)
        elif section == "A2":
            flute.melody(bar, LAKE_A[bar - 12], 0.8)
            arpeggio(pluck, bar, ch, 72, [0, 1, 2, 3, 2, 1, 2, 3], list(range(0, 16, 2)), 2, 0.55)
        elif section == "B":
            bells.melody(bar, LAKE_B[bar - 20], 0.75)
            arpeggio(pluck, bar, ch, 64, [0, 2, 1, 3, 2, 1, 3, 2], list(range(0, 16, 2)), 2, 0.5)
        if section != "intro":
            kick.hits(bar, "X.......X..x...." if section != "B" else "X...............")
            rim.hits(bar, "....x.......x..." if section != "B" else "............x...")
        shaker.hits(bar, "x.x.x.x.x.x.x.x." if section not in ("intro", "B") else "..x...x...x...x.")
    return song


def splash(sr, rng):
    """Into the water: a soft low plop and a spray of bright noise falling away."""
    plop = thump(220.0, 70.0, 0.22, sr, 0.06, sweep=0.05)
    spray = noise_burst(0.35, sr, rng, 0.09, low=5200.0, high=700.0, attack=0.004)
    n = samples(0.35, sr)
    drops = [0.0] * n
    for k in range(9):
        f = 900.0 + 1600.0 * rng.random()
        m = samples(0.05, sr)
        d = apply(osc("sine", glide(f, f * 1.6, m), m, sr), env_points([(0, 0), (0.002, 1), (0.05, 0)], m, sr))
        add(drops, d, at(0.05 + 0.25 * rng.random(), sr), 0.2 + 0.2 * rng.random())
    return mix((plop, 0.8), (spray, 0.9), (drops[:n], 0.6))[:n]


def air_jump(sr, rng):
    """A leap out of the water: a rising airy whoosh and a small bright chirp."""
    n = samples(0.28, sr)
    cut = env_points([(0, 600.0), (0.14, 4200.0), (0.28, 2000.0)], n, sr)
    whoosh = apply(svf(noise(n, rng), cut, 1.4, sr, "band"), env_points([(0, 0), (0.05, 1.0), (0.28, 0)], n, sr))
    m = samples(0.16, sr)
    chirp = apply(osc("hollow", glide(700.0, 1400.0, m), m, sr), env_points([(0, 0), (0.003, 1), (0.16, 0)], m, sr))
    return mix((whoosh, 0.8), (lowpass(chirp, 4500.0, sr), 0.35, at(0.04, sr)))


def bubble_enter(sr, rng):
    """Taken into a bubble: a round gulp that wobbles up."""
    n = samples(0.3, sr)
    f = [380.0 * (1.0 + 0.9 * i / n) * (1.0 + 0.06 * math.sin(2 * math.pi * 18 * i / sr)) for i in range(n)]
    body = apply(osc("sine", f, n, sr), env_points([(0, 0), (0.01, 1), (0.18, 0.6), (0.3, 0)], n, sr))
    return mix((body, 0.9), (bell(1520.0, 0.2, sr, tau=0.05, bright=0.2), 0.15, at(0.12, sr)))


def bubble_exit(sr, rng):
    """Let out of a bubble: a quick pop and a fizz."""
    m = samples(0.06, sr)
    pop = apply(osc("sine", glide(1400.0, 500.0, m), m, sr), env_points([(0, 0), (0.001, 1), (0.06, 0)], m, sr))
    fizz = noise_burst(0.22, sr, rng, 0.05, band=6000.0, q=1.5, attack=0.01)
    return mix((pop, 0.9), (fizz, 0.4, at(0.02, sr)))


SONG = ("Lake", "Lake level: calm, airy, rippling water", lake)
EFFECTS = [
    ("swim_splash", "the swimmer enters the water", splash, "movement"),
    ("swim_air_jump", "the swimmer leaps out of the water", air_jump, "movement"),
    ("bubble_enter", "a bubble takes the swimmer in", bubble_enter, "movement"),
    ("bubble_exit", "a bubble lets the swimmer out", bubble_exit, "movement"),
]
