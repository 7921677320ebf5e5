"""The House's song and sounds.

House        F major, 96 BPM, 32 bars (80 s). Cosy and playful, a rainy afternoon indoors: a music-box pluck
             carries the tune over a round walking bass, soft bells answer in the middle part, brushed hats and
             a light kick keep it bouncing like the trampolines; the groove never stops, so the loop point sits
             inside it.

house_slide  the sliding character's seat rubbing down a staircase: a soft wooden rumble with a tick for each
             step edge, made to loop seamlessly (it plays for as long as the slide lasts).

house_trampoline  a trampoline throwing the character up to the next floor: a springy "boing" that rises and
             wobbles as the mat lets go, over the soft thud of the landing on the mat.
"""

import math

from dsp import add, apply, env_points, glide, mix, noise, osc, samples, svf
from effects import thump
from instruments import Bass, Bell, Hat, Kick, Pad, Pluck, Shaker
from sequencer import Song, bass_note, chord_notes
from song_parts import arpeggio, bar_chords, chord_at

HOUSE_A = [
    "A5 - C6 . A5 . F5 - G5 . A5 . C6 - . .",
    "Bb5 - A5 . G5 . E5 - C5 - - . . . . .",
    "D5 - F5 . A5 . D6 - C6 . Bb5 . A5 - . .",
    "G5 - A5 . Bb5 . G5 . C6 - - - . . . .",
    "A5 - C6 . F6 - . E6 D6 . C6 . A5 - . .",
    "Bb5 - D6 . C6 . Bb5 . A5 - G5 . E5 - . .",
    "F5 - A5 . D6 - . C6 A5 . F5 . D5 - . .",
    "G5 - . E5 . C5 . E5 F5 - - - . . . .",
]

HOUSE_BELLS = [
    "C6 - - - . . . . A5 - - - . . . .",
    "Bb5 - - - . . . . G5 - - - . . . .",
    "A5 - - - . . . . D6 - - - . . . .",
    "Bb5 - - - . . . . C6 - - - E6 - - -",
    "F6 - - - . . . . C6 - - - . . . .",
    "D6 - - - . . . . Bb5 - - - . . . .",
    "A5 - - - . . . . F5 - - - . . . .",
    "G5 - - - - - - - . . . . . . . .",
]


def house(sr):
    song = Song("House", 96, 32, sr)
    song.reverb.update(size=0.7, feedback=0.7, damp=0.5, level=0.22)
    song.echo.update(beats=0.5, feedback=0.25, tone=2800.0, level=0.18)
    song.drive = 1.25
    chords = bar_chords(" ".join(["F C Dm Bb"] * 4 + ["F Bb Dm C"] * 4))
    assert len(chords) == 32

    box = song.track("musicbox", Pluck(sr, damp=0.996, tone=5200.0), gain=0.62, reverb=0.45, echo=0.35)
    bells = song.track("bells", Bell(sr), gain=0.26, reverb=0.6, echo=0.45)
    strum = song.track("strum", Pluck(sr, damp=0.99, tone=2600.0), gain=0.45, reverb=0.3, echo=0.2)
    pad = song.track("pad", Pad(sr, cutoff=1300.0, attack=0.5), gain=0.12, reverb=0.7)
    bass = song.track("bass", Bass(sr, style="round"), gain=0.36)
    kick = song.track("kick", Kick(sr, punch=0.5), gain=0.32)
    shaker = song.track("brush", Shaker(sr), gain=0.4, reverb=0.25)
    hat = song.track("hat", Hat(sr, decay=0.05), gain=0.26)

    for bar in range(32):
        section = "A" if bar < 8 else "bells" if bar < 16 else "A2" if bar < 24 else "out"
        ch = chord_at(chords, bar)
        root = bass_note(ch, 41)
        # a walking bass: root, fifth, octave, a step toward the next bar
        for step, interval, length, level in ((0, 0, 4, 1.0), (4, 7, 4, 0.7), (8, 12, 4, 0.8), (12, 10, 4, 0.6)):
            bass.note(bar * 16 + step, root + interval, length, level)
        pad.chord(bar * 16, chord_notes(ch, 53), 16, 0.45 if section != "bells" else 0.75)
        arpeggio(strum, bar, ch, 60, [0, 2, 1, 2, 0, 2, 1, 3], list(range(0, 16, 2)), 2,
                 0.5 if section != "out" else 0.6)
        if section == "A":
            box.melody(bar, HOUSE_A[bar], 0.85)
        elif section == "bells":
            bells.melody(bar, HOUSE_BELLS[bar - 8], 0.8)
        elif section == "A2":
            box.melody(bar, HOUSE_A[bar - 16], 0.9)
            bells.melody(bar, HOUSE_BELLS[bar - 16], 0.4)
        else:
            box.melody(bar, HOUSE_A[bar - 24], 0.7, transpose=-12)
        kick.hits(bar, "X.......X...X..." if section != "bells" else "X.......X.......")
        shaker.hits(bar, "..x...x...x...x.")
        if section in ("A2", "out"):
            hat.hits(bar, "x.x.x.x.x.x.x.x.")
    return song


# Step edges per second while sliding down a flight.
STEP_RATE = 8


def slide(sr, rng):
    """One second of the slide; its edges fall on whole steps, so the loop's end meets its start."""
    n = samples(1.0, sr)
    rumble = svf(noise(n, rng), 320.0, 0.8, sr, "low")
    rumble = apply(rumble, env_points([(0, 0.85), (0.5, 1.0), (1.0, 0.85)], n, sr))
    out = [0.0] * n
    add(out, rumble, 0, 1.0)
    step = n // STEP_RATE
    for k in range(STEP_RATE):
        tick = thump(190.0, 110.0, 0.05, sr, 0.015, sweep=0.02)
        add(out, tick, k * step, 0.6)
    # Fade the first and last milliseconds into each other's level so the seam makes no click.
    edge = samples(0.004, sr)
    for i in range(edge):
        w = i / edge
        out[i] *= w
        out[n - 1 - i] *= w
    return out


def trampoline(sr, rng):
    """The mat's thud, then the spring's rise with a wobble that dies away (about 0.45 s)."""
    n = samples(0.45, sr)
    rise = samples(0.12, sr)
    base = glide(170.0, 430.0, rise) + [430.0] * (n - rise)
    wobble = [f * (1.0 + 0.035 * math.sin(2.0 * math.pi * 9.0 * i / sr)) for i, f in enumerate(base)]
    spring = apply(osc("sine", wobble, n, sr), env_points([(0, 0), (0.01, 1), (0.15, 0.7), (0.45, 0)], n, sr))
    thud = thump(120.0, 60.0, 0.12, sr, 0.04, sweep=0.05)
    rustle = svf(noise(samples(0.06, sr), rng), 900.0, 0.7, sr, "low")
    rustle = apply(rustle, env_points([(0, 0), (0.004, 1), (0.06, 0)], len(rustle), sr))
    return mix((spring, 0.7), (thud, 0.6), (rustle, 0.2))


# The level's music clip (named as the scene's DWBackgroundMusic plays it), what it is for, and its recipe.
SONG = ("House", "House level: cosy and playful, a rainy afternoon indoors", house)
EFFECTS = [
    ("house_slide", "the sliding character slides down stairs or on its sledge (looped)", slide, "movement"),
    ("house_trampoline", "a trampoline throws the character up to the next floor", trampoline, "movement"),
]
