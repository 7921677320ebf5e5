"""The office's song and mood, and the chair racer's own effects.

Work  D major / B minor, 116 BPM, 48 bars (99 s). Busy and cheerful, a little tongue-in-cheek: a swung
      electric-piano comp and a walking round bass under a marimba-like pluck melody, rim clicks and a shaker
      for the typing and stapling of an office at full tilt; a quieter middle with bells before the last chorus.
      The loop point sits inside the groove.
"""

from dsp import add, apply, env_points, glide, hz, mix, noise, osc, samples, svf
from effects import at, bell, noise_burst, thump
from instruments import Bass, Bell, EPiano, Hat, Kick, Pad, Pluck, Rim, Shaker, Snare
from sequencer import Song, bass_note, chord_notes
from song_parts import arpeggio, bar_chords, chord_at

WORK_A = [
    "F#5 - . A5 . F#5 . E5 - . D5 . E5 - . .",
    "D5 - . E5 . F#5 . A5 - . . . F#5 - . .",
    "G5 - . F#5 . E5 . D5 - . B4 . D5 - E5 .",
    "E5 - - - . . C#5 . A4 - - - . . . .",
    "F#5 - . A5 . B5 . A5 - . F#5 . A5 - . .",
    "G5 - . F#5 . E5 . F#5 - . D5 . B4 - . .",
    "E5 - . F#5 . G5 . A5 - . G5 . E5 - C#5 .",
    "D5 - - - - - . . . . . . . . . .",
]

WORK_B = [
    "B4 - . D5 . F#5 - . E5 . D5 . B4 - . .",
    "A4 - . C#5 . E5 - . D5 . C#5 . A4 - . .",
    "G4 - . B4 . D5 - . E5 . F#5 . G5 - . .",
    "F#5 - - - . . E5 . C#5 - - - . . . .",
    "B4 - . D5 . F#5 - . B5 . A5 . F#5 - . .",
    "A5 - . G5 . E5 - . C#5 . E5 . A5 - . .",
    "G5 - . F#5 . E5 - . D5 . E5 . G5 - . .",
    "A5 - - - - - - - . . . . . . . .",
]

WORK_BELLS = [
    "D6 - - - . . . . F#6 - - - . . . .",
    "C#6 - - - . . . . E6 - - - . . . .",
    "B5 - - - . . . . D6 - - - . . . .",
    "A5 - - - - - - - . . . . . . . .",
]


def work(sr):
    song = Song("Work", 116, 48, sr)
    song.reverb.update(size=0.8, feedback=0.7, damp=0.5, level=0.18)
    song.echo.update(beats=0.5, feedback=0.28, tone=3000.0, level=0.2)
    song.drive = 1.5
    groove = "D Bm G A"
    chords = bar_chords(" ".join([groove] * 3 + ["Bm A G F#m Bm A G A"] + [groove] * 2 + ["G A Bm Bm G A D D"] +
                                 [groove] * 2 + ["G A D D"]))
    assert len(chords) == 48, len(chords)

    pluck = song.track("pluck", Pluck(sr, damp=0.991, tone=3600.0), gain=0.8, reverb=0.3, echo=0.35)
    epiano = song.track("epiano", EPiano(sr), gain=0.32, reverb=0.35)
    bass = song.track("bass", Bass(sr, style="round"), gain=0.42)
    pad = song.track("pad", Pad(sr, cutoff=1200.0, attack=0.3), gain=0.1, reverb=0.6)
    bells = song.track("bells", Bell(sr), gain=0.25, reverb=0.6, echo=0.5)
    kick = song.track("kick", Kick(sr, punch=0.8), gain=0.42)
    snare = song.track("snare", Snare(sr), gain=0.55, reverb=0.25)
    rim = song.track("rim", Rim(sr), gain=0.5)
    shaker = song.track("shaker", Shaker(sr), gain=0.35)
    hat = song.track("hat", Hat(sr, decay=0.04), gain=0.4)

    walk = [(0, 0, 3, 1.0), (4, 7, 3, 0.7), (8, 12, 3, 0.85), (12, 7, 2, 0.7), (14, 5, 2, 0.6)]
    soft = [(0, 0, 8, 0.9), (8, 7, 8, 0.7)]
    for bar in range(48):
        if bar < 4:
            section = "intro"
        elif bar < 12:
            section = "A"
        elif bar < 20:
            section = "B"
        elif bar < 28:
            section = "A2"
        elif bar < 36:
            section = "middle"
        elif bar < 44:
            section = "A3"
        else:
            section = "outro"
        ch = chord_at(chords, bar)
        root = bass_note(ch, 38)
        for step, iv, length, vel in (soft if section == "middle" else walk):
            bass.note(bar * 16 + step, root + iv, length, vel)
        notes = chord_notes(ch, 60)
        # a swung comp: the chord on the off-beats, pushed a sixteenth late every other beat
        if section != "middle":
            for step, vel in ((2, 0.8), (7, 0.6), (10, 0.75), (15, 0.55)):
                epiano.chord(bar * 16 + step, notes, 2, vel)
        pad.chord(bar * 16, chord_notes(ch, 55), 16, 0.9 if section == "middle" else 0.4)
        if section in ("A", "A3"):
            pluck.melody(bar, WORK_A[(bar - 4) % 8], 0.9)
        elif section == "B":
            pluck.melody(bar, WORK_B[bar - 12], 0.9)
        elif section == "A2":
            pluck.melody(bar, WORK_A[bar - 20], 0.85)
        elif section == "middle":
            bells.melody(bar, WORK_BELLS[(bar - 28) % 4], 0.75)
            arpeggio(pluck, bar, ch, 62, [0, 1, 2, 3, 2, 1, 0, 1], list(range(0, 16, 2)), 2, 0.55)
        else:
            arpeggio(pluck, bar, ch, 66, [0, 2, 1, 3, 2, 1, 3, 2], list(range(0, 16, 2)), 2, 0.6)
        if section == "middle":
            kick.hits(bar, "X.......X.......")
            shaker.hits(bar, "x.x.x.x.x.x.x.x.")
        else:
            kick.hits(bar, "X.....x.X.......")
            snare.hits(bar, "....X.......X...")
            rim.hits(bar, "..x..x....x..x.." if section != "intro" else "..x.......x.....")
            shaker.hits(bar, "xxXxxxXxxxXxxxXx")
            if bar % 4 == 3:
                hat.hits(bar, "..........x.x.x.")
    return song


def boost(sr, rng):
    """The chair's boost: the casters' rising whirr under a rush of air."""
    n = samples(0.5, sr)
    whirr = osc("saw", glide(140.0, 420.0, n), n, sr)
    whirr = svf(whirr, glide(900.0, 2600.0, n), 1.2, sr, "low")
    whirr = apply(whirr, env_points([(0, 0), (0.03, 0.8), (0.3, 1.0), (0.5, 0)], n, sr))
    air = svf(noise(n, rng), env_points([(0, 600.0), (0.2, 3500.0), (0.5, 1500.0)], n, sr), 1.4, sr, "band")
    air = apply(air, env_points([(0, 0), (0.1, 1.0), (0.5, 0)], n, sr))
    return mix((whirr, 0.5), (air, 0.9))


def bump(sr, rng):
    """A bump into boxes or a sign: a cardboard thud and a dizzy little two-note wobble."""
    thud = thump(120.0, 60.0, 0.2, sr, 0.05, sweep=0.06)
    n = samples(0.55, sr)
    out = [0.0] * n
    add(out, thud, 0, 1.0)
    add(out, noise_burst(0.08, sr, rng, 0.02, band=900.0, q=0.7), 0, 0.8)
    add(out, bell(hz("E6"), 0.2, sr, tau=0.08), at(0.12, sr), 0.35)
    add(out, bell(hz("C6"), 0.25, sr, tau=0.1), at(0.26, sr), 0.35)
    return out


SONG = ("Work", "Work level: busy, cheerful office groove", work)
EFFECTS = [
    ("chair_boost", "the chair racer's boost starts", boost, "movement"),
    ("chair_bump", "the chair racer bumps into a slowing obstacle", bump, "hazard"),
]
