"""The wrestling fair's song and mood, and the bull ride's own effects.

Lutte  G major, 120 BPM, 48 bars (96 s). A sunny alpine fair band: an oom-pah tuba bass on the beats with the
       squeezebox's chords on the off-beats, a bright horn-like melody, cowbell and clapped hands; a yodel-ish
       bells middle before the last chorus. The loop point sits inside the groove.
"""

from dsp import add, apply, env_points, glide, hz, mix, noise, osc, samples, svf
from effects import at, bell, noise_burst, thump
from instruments import Bass, Bell, Clap, EPiano, Kick, Pad, Pluck, Rim, Shaker, Snare
from sequencer import Song, bass_note, chord_notes
from song_parts import arpeggio, bar_chords, chord_at

LUTTE_A = [
    "D5 - . B4 . D5 . G5 - . F#5 . E5 - D5 .",
    "C5 - . E5 . G5 . E5 - . D5 . C5 - . .",
    "D5 - . F#5 . A5 . F#5 - . E5 . D5 - C5 .",
    "B4 - - - . . D5 . G4 - - - . . . .",
    "D5 - . B4 . D5 . G5 - . A5 . B5 - A5 .",
    "G5 - . E5 . C5 . E5 - . G5 . E5 - . .",
    "D5 - . F#5 . A5 . C6 - . B5 . A5 - F#5 .",
    "G5 - - - - - . . . . . . . . . .",
]

LUTTE_B = [
    "E5 - . G5 . B5 - . A5 . G5 . E5 - . .",
    "D5 - . F#5 . A5 - . G5 . F#5 . D5 - . .",
    "C5 - . E5 . G5 - . A5 . B5 . C6 - . .",
    "B5 - - - . . A5 . F#5 - - - . . . .",
    "E5 - . G5 . B5 - . E6 . D6 . B5 - . .",
    "D6 - . C6 . A5 - . F#5 . A5 . D6 - . .",
    "C6 - . B5 . A5 - . G5 . A5 . C6 - . .",
    "D6 - - - - - - - . . . . . . . .",
]

# The middle's "yodel": wide leaps up and back, on bells.
LUTTE_YODEL = [
    "G5 - D6 - . . B5 - G5 - D6 - . . . .",
    "C6 - E6 - . . C6 - G5 - E6 - . . . .",
    "A5 - D6 - . . F#6 - D6 - A5 - . . . .",
    "G5 - - - B5 - - - D6 - - - . . . .",
]


def lutte(sr):
    song = Song("Lutte", 120, 48, sr)
    song.reverb.update(size=0.85, feedback=0.72, damp=0.45, level=0.2)
    song.echo.update(beats=0.75, feedback=0.25, tone=3200.0, level=0.16)
    song.drive = 1.4
    groove = "G C D G"
    chords = bar_chords(" ".join([groove] * 3 + ["Em D C D Em Bm C D"] + [groove] * 2 + ["G C D G G C D D"] +
                                 [groove] * 2 + ["C D G G"]))
    assert len(chords) == 48, len(chords)

    horn = song.track("horn", Pluck(sr, damp=0.994, tone=4200.0), gain=0.8, reverb=0.35, echo=0.3)
    squeeze = song.track("squeeze", EPiano(sr), gain=0.34, reverb=0.3)
    tuba = song.track("tuba", Bass(sr, style="round"), gain=0.5)
    pad = song.track("pad", Pad(sr, cutoff=1500.0, attack=0.2), gain=0.1, reverb=0.6)
    bells = song.track("bells", Bell(sr), gain=0.28, reverb=0.6, echo=0.45)
    kick = song.track("kick", Kick(sr, punch=0.7), gain=0.4)
    snare = song.track("snare", Snare(sr), gain=0.45, reverb=0.25)
    clap = song.track("clap", Clap(sr), gain=0.35, reverb=0.3)
    cowbell = song.track("cowbell", Rim(sr), gain=0.45)
    shaker = song.track("shaker", Shaker(sr), gain=0.28)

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
        root = bass_note(ch, 36)
        # oom-pah: the root on one, the fifth on three; the squeezebox answers on the off-beats
        for step, iv, vel in ((0, 0, 1.0), (8, 7, 0.8)):
            tuba.note(bar * 16 + step, root + iv, 3, vel if section != "middle" else vel * 0.7)
        notes = chord_notes(ch, 60)
        if section != "middle":
            for step, vel in ((4, 0.75), (12, 0.7)):
                squeeze.chord(bar * 16 + step, notes, 3, vel)
        pad.chord(bar * 16, chord_notes(ch, 55), 16, 0.9 if section == "middle" else 0.35)
        if section in ("A", "A3"):
            horn.melody(bar, LUTTE_A[(bar - 4) % 8], 0.9)
        elif section == "B":
            horn.melody(bar, LUTTE_B[bar - 12], 0.9)
        elif section == "A2":
            horn.melody(bar, LUTTE_A[bar - 20], 0.85)
        elif section == "middle":
            bells.melody(bar, LUTTE_YODEL[(bar - 28) % 4], 0.8)
            arpeggio(horn, bar, ch, 62, [0, 1, 2, 1, 0, 1, 2, 3], list(range(0, 16, 2)), 2, 0.5)
        else:
            arpeggio(horn, bar, ch, 67, [0, 2, 1, 2, 0, 2, 1, 3], list(range(0, 16, 2)), 2, 0.6)
        if section == "middle":
            kick.hits(bar, "X.......X.......")
            shaker.hits(bar, "x.x.x.x.x.x.x.x.")
        else:
            kick.hits(bar, "X.......X.......")
            snare.hits(bar, "....x.......x..." if section == "intro" else "....X.......X...")
            cowbell.hits(bar, "x...x...x...x..." if section != "intro" else "x.......x.......")
            shaker.hits(bar, "..x...x...x...x.")
            if bar % 4 == 3:
                clap.hits(bar, "....X...X.X.X...")
    return song


def hoof(index):
    def build(sr, rng):
        # a heavy hoof on packed sawdust: a deep thud, a dull knock and a puff of grit
        knock = 52.0 + 6.0 * index + 6.0 * rng.random()
        body = thump(knock * 1.8, knock, 0.16, sr, 0.04, sweep=0.03)
        grit = noise_burst(0.12, sr, rng, 0.03, low=1300.0 + 300.0 * rng.random(), high=90.0)
        n = samples(0.16, sr)
        out = [0.0] * n
        add(out, body, 0, 1.0)
        add(out, grit, at(0.004, sr), 1.1)
        return out
    return build


def charge(sr, rng):
    """The bull's charge in the air: a snorting bellow under a rush of air and hooves' dust."""
    n = samples(0.6, sr)
    bellow = osc("saw", glide(95.0, 70.0, n), n, sr)
    bellow = svf(bellow, env_points([(0, 500.0), (0.15, 1100.0), (0.6, 400.0)], n, sr), 1.6, sr, "low")
    bellow = apply(bellow, env_points([(0, 0), (0.05, 0.9), (0.35, 1.0), (0.6, 0)], n, sr))
    snort = svf(noise(n, rng), 1800.0, 1.0, sr, "band")
    snort = apply(snort, env_points([(0, 0), (0.01, 1.0), (0.09, 0.1), (0.6, 0)], n, sr))
    air = svf(noise(n, rng), env_points([(0, 700.0), (0.25, 3200.0), (0.6, 1200.0)], n, sr), 1.3, sr, "band")
    air = apply(air, env_points([(0, 0), (0.12, 0.8), (0.6, 0)], n, sr))
    return mix((bellow, 0.7), (snort, 0.5), (air, 0.7))


def pants_pick(sr, rng):
    """Pants snatched off their hanger: a cloth flap, then two bright notes."""
    n = samples(0.42, sr)
    out = [0.0] * n
    add(out, noise_burst(0.09, sr, rng, 0.025, band=1400.0, q=0.8), 0, 0.8)
    add(out, bell(hz("D6"), 0.22, sr, tau=0.08), at(0.06, sr), 0.45)
    add(out, bell(hz("G6"), 0.3, sr, tau=0.1), at(0.16, sr), 0.5)
    return out


SONG = ("Lutte", "Lutte level: sunny alpine fair band", lutte)
EFFECTS = [
    ("taurus_step_0", "the bull's hooves while the wrestler rides", hoof(0), "footstep"),
    ("taurus_step_1", "the bull's hooves while the wrestler rides", hoof(1), "footstep"),
    ("taurus_step_2", "the bull's hooves while the wrestler rides", hoof(2), "footstep"),
    ("taurus_boost", "the bull's charge in the air (its boost)", charge, "movement"),
    ("pants_pick", "the wrestler picks up a pair of pants", pants_pick, "pickup"),
]
