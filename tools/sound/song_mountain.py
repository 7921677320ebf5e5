"""The Mountain's song and sounds.

Mountain  D major, 104 BPM, 32 bars (74 s). Bright and airy, a sunny day on the slopes: a wooden flute over
          sleigh-bell shakers and plucked chords, a round bass on the beat, bells in the lighter middle part;
          the groove never stops, so the loop point sits inside it.

Effects: the sledge gliding on snow (looped by the rider while it touches the ground) and the soft crunch of a
landing in powder.
"""

from dsp import apply, env_points, mix, noise, samples, svf
from effects import at, noise_burst, thump
from instruments import Bass, Bell, Flute, Hat, Kick, Pad, Pluck, Shaker
from sequencer import Song, bass_note, chord_notes
from song_parts import arpeggio, bar_chords, chord_at

MOUNTAIN_A = [
    "F#5 - . A5 . F#5 . E5 D5 - . E5 . F#5 . .",
    "E5 - . C#5 . E5 . A5 - - . . G5 . F#5 .",
    "D5 - . F#5 . B5 - . A5 . F#5 . D5 - . .",
    "G5 - . F#5 . E5 . D5 E5 - - - . . . .",
    "F#5 - . A5 . D6 - . C#6 . A5 . F#5 - . .",
    "E5 - . A5 . C#6 - . B5 . A5 . G5 - . .",
    "F#5 - . D5 . B4 - . D5 . F#5 . B5 - A5 .",
    "G5 - F#5 . E5 - . . D5 - - - . . . .",
]

MOUNTAIN_BELLS = [
    "D6 - - - . . . . A5 - - - . . . .",
    "C#6 - - - . . . . E6 - - - . . . .",
    "B5 - - - . . . . D6 - - - . . . .",
    "G5 - - - . . . . B5 - - - A5 - - -",
    "D6 - - - . . . . F#6 - - - . . . .",
    "E6 - - - . . . . C#6 - - - . . . .",
    "B5 - - - . . . . D6 - - - . . . .",
    "A5 - - - - - - - . . . . . . . .",
]


def mountain(sr):
    song = Song("Mountain", 104, 32, sr)
    song.reverb.update(size=1.0, feedback=0.8, damp=0.35, level=0.28)
    song.echo.update(beats=0.75, feedback=0.3, tone=3200.0, level=0.22)
    song.drive = 1.4
    chords = bar_chords(" ".join(["D A Bm G"] * 8))
    assert len(chords) == 32

    flute = song.track("flute", Flute(sr), gain=0.6, reverb=0.4, echo=0.4)
    bells = song.track("bells", Bell(sr), gain=0.28, reverb=0.6, echo=0.5)
    pluck = song.track("pluck", Pluck(sr, damp=0.994, tone=3800.0), gain=0.6, reverb=0.35, echo=0.3)
    pad = song.track("pad", Pad(sr, cutoff=1600.0, attack=0.4), gain=0.13, reverb=0.7)
    bass = song.track("bass", Bass(sr, style="round"), gain=0.34)
    kick = song.track("kick", Kick(sr, punch=0.7), gain=0.38)
    shaker = song.track("shaker", Shaker(sr), gain=0.55, reverb=0.2)
    hat = song.track("hat", Hat(sr, decay=0.04), gain=0.3)

    for bar in range(32):
        section = "A" if bar < 8 else "bells" if bar < 16 else "A2" if bar < 24 else "out"
        ch = chord_at(chords, bar)
        root = bass_note(ch, 40)
        bass.note(bar * 16, root, 4, 1.0)
        bass.note(bar * 16 + 6, root + 7, 2, 0.6)
        bass.note(bar * 16 + 8, root + 12, 4, 0.8)
        bass.note(bar * 16 + 14, root + 7, 2, 0.6)
        pad.chord(bar * 16, chord_notes(ch, 57), 16, 0.5 if section != "bells" else 0.8)
        order = [0, 1, 2, 1, 3, 2, 1, 2]
        arpeggio(pluck, bar, ch, 62, order, list(range(0, 16, 2)), 2, 0.55 if section != "out" else 0.65)
        if section == "A":
            flute.melody(bar, MOUNTAIN_A[bar], 0.85)
        elif section == "bells":
            bells.melody(bar, MOUNTAIN_BELLS[bar - 8], 0.8)
        elif section == "A2":
            flute.melody(bar, MOUNTAIN_A[bar - 16], 0.9)
            bells.melody(bar, MOUNTAIN_BELLS[bar - 16], 0.45)
        else:
            flute.melody(bar, MOUNTAIN_A[bar - 24], 0.7, transpose=-12)
        kick.hits(bar, "X.......X......." if section != "bells" else "X...............")
        shaker.hits(bar, "x.x.X.x.x.x.X.x.")
        if section in ("A2", "out"):
            hat.hits(bar, "..x...x...x...x.")
    return song


def sledge_glide(sr, rng):
    """Runners hissing over packed snow: a steady band of air with a slow shimmer, even from end to end so the
    rider's loop does not pulse."""
    n = samples(1.0, sr)
    hiss = svf(noise(n, rng), 2600.0, 0.7, sr, "band")
    body = svf(noise(n, rng), 700.0, 0.9, sr, "band")
    shimmer = env_points([(0, 0.85), (0.25, 1.0), (0.5, 0.8), (0.75, 1.0), (1.0, 0.85)], n, sr)
    return apply(mix((hiss, 0.7), (body, 0.35)), shimmer)


def snow_land(sr, rng):
    """A landing in powder: a soft thud under a short crunch of snow."""
    n = samples(0.35, sr)
    crunch = noise_burst(0.3, sr, rng, 0.07, band=1900.0, q=0.8)
    thud = thump(110.0, 60.0, 0.25, sr, 0.07, sweep=0.05)
    out = mix((crunch, 0.8), (thud, 0.7, at(0.005, sr)))
    return out[:n]


# The level's music clip (named as the scene's DWBackgroundMusic plays it), what it is for, and its recipe.
SONG = ("Mountain", "Mountain level: bright, airy, a sunny day on the slopes", mountain)
# The level's own effects: (name, what it is for, recipe, mix role).
EFFECTS = [
    ("sledge_glide", "the hill rider's sledge on the snow, looped while it touches the ground", sledge_glide,
     "movement"),
    ("snow_land", "the hill rider lands in the snow after a flight", snow_land, "movement"),
]
