"""The sports hall's sounds: the referee's whistle at a start panel, the ball thrown toward a goal, the swish
and rim of a dunk, and a ball in the net; and its song.

IndoorSports  D major / B minor, 118 BPM, 36 bars (73 s). A home crowd at a match: floor-tom stomps under the
      kick, claps with the crowd on two and four, bright brass stabs and a whistling lead; a drum break in the
      middle leaves the crowd clapping on its own before the team comes back.
"""

from dsp import apply, env_points, midi, mix, noise, osc, samples, svf, vibrato
from effects import at, bell, noise_burst, thump
from instruments import Bass, Clap, Hat, Kick, Lead, Pad, Pluck, Snare, Stab, Tom
from sequencer import Song, bass_note, chord_notes
from song_parts import arpeggio, bar_chords, chord_at


def whistle(sr, rng):
    """A referee's short double blast: a pea whistle's trill over a breathy edge."""
    n = samples(0.45, sr)
    freqs = vibrato([2850.0] * n, sr, 32.0, 0.35)
    tone = apply(osc("sine", freqs, n, sr), env_points([(0, 0), (0.01, 1), (0.16, 0.9), (0.19, 0.1), (0.23, 0.95),
                                                       (0.4, 0.8), (0.45, 0)], n, sr))
    breath = apply(svf(noise(n, rng), 3000.0, 2.0, sr, "band"),
                   env_points([(0, 0), (0.01, 0.6), (0.19, 0.2), (0.23, 0.6), (0.45, 0)], n, sr))
    return mix((tone, 0.7), (breath, 0.25))


def ball_throw(sr, rng):
    """A ball let go: a short air swish after the slap of the hand."""
    n = samples(0.28, sr)
    cut = env_points([(0, 900.0), (0.08, 3600.0), (0.28, 1400.0)], n, sr)
    air = apply(svf(noise(n, rng), cut, 1.5, sr, "band"), env_points([(0, 0), (0.04, 1.0), (0.28, 0)], n, sr))
    slap = noise_burst(0.04, sr, rng, 0.008, band=1800.0, q=0.9)
    return mix((air, 0.8), (slap, 0.9))


def hoop(sr, rng):
    """A dunk: the net's swish, then the rim's metal ring."""
    n = samples(0.6, sr)
    cut = env_points([(0, 1800.0), (0.12, 5200.0), (0.3, 2600.0)], samples(0.3, sr), sr)
    net = apply(svf(noise(samples(0.3, sr), rng), cut, 1.2, sr, "band"),
                env_points([(0, 0), (0.05, 1.0), (0.3, 0)], samples(0.3, sr), sr))
    rim = bell(880.0, 0.5, sr, tau=0.18, bright=0.8)
    out = mix((net, 0.7), (rim, 0.55, at(0.08, sr)))
    return out[:n]


def goal_net(sr, rng):
    """A ball in the goal: the net's soft rustle over the thud of the frame."""
    n = samples(0.5, sr)
    rustle = apply(svf(noise(n, rng), 1400.0, 0.8, sr, "band"), env_points([(0, 0), (0.02, 1.0), (0.5, 0)], n, sr))
    thud = thump(140.0, 70.0, 0.25, sr, 0.06, sweep=0.05)
    ring = bell(1320.0, 0.4, sr, tau=0.12, bright=0.5)
    out = mix((rustle, 0.7), (thud, 0.8), (ring, 0.3, at(0.02, sr)))
    return out[:n]


# The level's own effects: (name, what it is for, recipe, mix role).
EFFECTS = [
    ("whistle", "a start panel of the sports hall is passed: the sport begins", whistle, "movement"),
    ("ball_throw", "a ball thrown or shot toward a goal", ball_throw, "movement"),
    ("hoop", "a dunk: the net and the rim", hoop, "pickup"),
    ("goal_net", "a ball in the goal", goal_net, "pickup"),
]


# --- the song ----------------------------------------------------------------------------------------------

HALL_A = [
    "D5 - . F#5 . A5 - . F#5 . E5 . D5 - . .",
    "B4 - . D5 . F#5 - . . . E5 . D5 - E5 .",
    "G5 - . F#5 . E5 - . D5 . E5 . F#5 - . .",
    "A5 - - - . . F#5 . E5 - - - . . . .",
    "D5 - . F#5 . A5 - . B5 . A5 . F#5 - . .",
    "B5 - . A5 . F#5 - . . . D5 . E5 - F#5 .",
    "G5 - . A5 . B5 - . A5 . G5 . F#5 - E5 .",
    "D5 - - - - - . . A4 - . . D5 - . .",
]

HALL_B = [
    "B4 - - . D5 - . . F#5 . E5 . D5 - B4 .",
    "G4 - - . B4 - . . D5 . E5 . D5 - B4 .",
    "A4 - - . C#5 - . . E5 . F#5 . E5 - C#5 .",
    "F#5 - - - - - . . . . . . . . . .",
    "B5 - . A5 . F#5 - . D5 . E5 . F#5 - . .",
    "G5 - . F#5 . D5 - . B4 . D5 . G5 - . .",
    "A5 - - . E5 - . . C#5 . E5 . A5 - C#6 .",
    "A5 - - - - - - - . . . . . . . .",
]


def hall(sr):
    song = Song("IndoorSports", 118, 36, sr)
    song.reverb.update(size=0.95, feedback=0.8, damp=0.4, level=0.26)  # a big, live hall
    song.echo.update(beats=0.5, feedback=0.28, tone=3200.0, level=0.2)
    song.drive = 1.6
    groove = "D Bm G A"
    chords = bar_chords(" ".join([groove] * 3 + ["Bm G A F#m Bm G A A"] + ["G A Bm Bm"] + [groove] * 3))
    assert len(chords) == 36, len(chords)

    lead = song.track("lead", Lead(sr, bright=3600.0), gain=0.6, reverb=0.4, echo=0.35)
    bass = song.track("bass", Bass(sr, style="saw"), gain=0.32)
    stab = song.track("stab", Stab(sr), gain=0.22, reverb=0.35, echo=0.2)
    pad = song.track("pad", Pad(sr, cutoff=1800.0, attack=0.15), gain=0.1, reverb=0.6)
    pluck = song.track("pluck", Pluck(sr, damp=0.992, tone=3800.0), gain=0.6, reverb=0.3, echo=0.4)
    kick = song.track("kick", Kick(sr, punch=1.1), gain=0.46)
    stomp = song.track("stomp", Tom(sr), gain=0.5, reverb=0.45)
    clap = song.track("clap", Clap(sr), gain=1.0, reverb=0.5)
    snare = song.track("snare", Snare(sr), gain=0.65, reverb=0.3)
    hat = song.track("hat", Hat(sr, decay=0.035), gain=0.45)

    bass_pattern = [(0, 0, 3, 1.0), (4, 0, 2, 0.7), (7, 12, 1, 0.7), (8, 0, 3, 0.9), (12, 7, 2, 0.7),
                    (14, 12, 2, 0.6)]
    for bar in range(36):
        if bar < 4:
            section = "intro"
        elif bar < 12:
            section = "A"
        elif bar < 20:
            section = "B"
        elif bar < 24:
            section = "break"
        elif bar < 32:
            section = "A2"
        else:
            section = "outro"
        ch = chord_at(chords, bar)
        root = bass_note(ch, 38)
        if section != "break":
            for step, iv, length, vel in bass_pattern:
                bass.note(bar * 16 + step, root + iv, length, vel)
            pad.chord(bar * 16, chord_notes(ch, 57), 16, 0.5)
        notes = chord_notes(ch, 62)
        if section in ("A", "A2", "outro"):
            for step, vel in ((0, 0.9), (3, 0.6), (8, 0.8), (11, 0.6)):
                stab.chord(bar * 16 + step, notes, 1, vel)
        elif section == "B":
            for step in (2, 6, 10, 14):
                stab.chord(bar * 16 + step, notes, 1, 0.75)
        if section == "A":
            lead.melody(bar, HALL_A[bar - 4], 0.9)
        elif section == "B":
            lead.melody(bar, HALL_B[bar - 12], 0.9)
        elif section == "A2":
            lead.melody(bar, HALL_A[bar - 24], 0.85)
            arpeggio(pluck, bar, ch, 74, [0, 1, 2, 3, 2, 1, 2, 3], list(range(0, 16, 2)), 2, 0.55)
        elif section == "intro":
            arpeggio(pluck, bar, ch, 66, [0, 2, 1, 3, 0, 2, 1, 3], list(range(0, 16, 2)), 2, 0.5)

        # the crowd: stomps and claps; the break leaves them on their own
        if section == "break":
            for step in (0, 4, 8, 12):
                stomp.note(bar * 16 + step, midi("D3"), 1, 0.8)
            clap.hits(bar, "....X.......X..." if bar < 23 else "....X.......X.XX")
            if bar == 23:
                snare.hits(bar, "........x.x.xxXX")
        else:
            kick.hits(bar, "X.......X.......")
            for step in (0, 2, 8, 10):
                stomp.note(bar * 16 + step, midi("A2"), 1, 0.55)
            clap.hits(bar, "....X.......X...")
            hat.hits(bar, "..x...x...x...x." if section in ("intro", "outro") else "x.x.x.x.x.x.x.x.")
            if section in ("B", "A2"):
                snare.hits(bar, "...............o", 0.7)
    return song


# The level's music clip, what it is for, and its recipe.
SONG = ("IndoorSports", "sports hall level: a home crowd at a match, bright and driving", hall)
