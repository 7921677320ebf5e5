"""The store's song and mood, and the shopper's own effects.

Store  F major, 104 BPM, 40 bars (92 s). Easy and sunny, a wink at the music a supermarket plays over its
       aisles: a bossa-like guitar comp (the electric piano on the off-beats) over a soft two-feel bass, a
       vibraphone-like bell melody with the pluck answering it, brushes of shaker and rim; a quieter middle where
       only the bells and the pad go on before the last chorus. The loop point sits inside the groove.
"""

from dsp import add, apply, env_points, glide, hz, mix, noise, osc, samples, svf
from effects import at, bell, noise_burst, thump
from instruments import Bass, Bell, EPiano, Hat, Kick, Pad, Pluck, Rim, Shaker
from sequencer import Song, bass_note, chord_notes
from song_parts import arpeggio, bar_chords, chord_at

STORE_A = [
    "A5 - - . G5 . F5 - . . C5 . D5 - F5 .",
    "G5 - - - . . . . A5 . G5 . E5 - . .",
    "F5 - - . E5 . D5 - . . A4 . C5 - D5 .",
    "E5 - - - - - . . . . . . . . . .",
    "A5 - - . Bb5 . C6 - . . A5 . F5 - G5 .",
    "A5 - - - . . G5 . F5 - . . D5 - . .",
    "C5 - . D5 . E5 . G5 - . F5 . E5 - C5 .",
    "F5 - - - - - - - . . . . . . . .",
]

STORE_B = [
    "D5 - . F5 . A5 - . G5 . F5 . D5 - . .",
    "C5 - . E5 . G5 - . F5 . E5 . C5 - . .",
    "Bb4 - . D5 . F5 - . G5 . A5 . Bb5 - . .",
    "A5 - - - . . G5 . E5 - - - . . . .",
]

STORE_BELLS = [
    "F6 - - - . . . . A6 - - - . . . .",
    "E6 - - - . . . . G6 - - - . . . .",
    "D6 - - - . . . . F6 - - - . . . .",
    "C6 - - - - - - - . . . . . . . .",
]


def store(sr):
    song = Song("Store", 104, 40, sr)
    song.reverb.update(size=0.85, feedback=0.72, damp=0.45, level=0.22)
    song.echo.update(beats=0.75, feedback=0.3, tone=3200.0, level=0.18)
    song.drive = 1.3
    groove = "Fmaj7 Dm7 Gm7 C7"
    chords = bar_chords(" ".join([groove] * 3 + ["Dm7 Am7 Bbmaj7 C7"] + [groove] * 2 + ["Bbmaj7 C7 Fmaj7 Fmaj7"] +
                                 [groove] * 2 + ["Bbmaj7 C7 Fmaj7 Fmaj7"]))
    assert len(chords) == 40, len(chords)

    bells = song.track("bells", Bell(sr), gain=0.3, reverb=0.5, echo=0.4)
    pluck = song.track("pluck", Pluck(sr, damp=0.993, tone=3200.0), gain=0.6, reverb=0.35, echo=0.3)
    epiano = song.track("epiano", EPiano(sr), gain=0.3, reverb=0.35)
    bass = song.track("bass", Bass(sr, style="round"), gain=0.4)
    pad = song.track("pad", Pad(sr, cutoff=1400.0, attack=0.4), gain=0.12, reverb=0.6)
    kick = song.track("kick", Kick(sr, punch=0.5), gain=0.32)
    rim = song.track("rim", Rim(sr), gain=0.45)
    shaker = song.track("shaker", Shaker(sr), gain=0.3)
    hat = song.track("hat", Hat(sr, decay=0.03), gain=0.3)

    two_feel = [(0, 0, 6, 1.0), (6, 7, 2, 0.6), (8, 7, 6, 0.85), (14, 0, 2, 0.6)]
    for bar in range(40):
        if bar < 4:
            section = "intro"
        elif bar < 12:
            section = "A"
        elif bar < 16:
            section = "B"
        elif bar < 24:
            section = "A2"
        elif bar < 28:
            section = "middle"
        elif bar < 36:
            section = "A3"
        else:
            section = "outro"
        ch = chord_at(chords, bar)
        root = bass_note(ch, 41)
        for step, iv, length, vel in two_feel:
            bass.note(bar * 16 + step, root + iv, length, vel * (0.7 if section == "middle" else 1.0))
        notes = chord_notes(ch, 60)
        if section != "middle":
            # the bossa comp: the chord on the and of one, on three, and pushed before the next bar
            for step, vel in ((3, 0.75), (6, 0.6), (10, 0.7), (13, 0.6)):
                epiano.chord(bar * 16 + step, notes, 2, vel)
        pad.chord(bar * 16, chord_notes(ch, 53), 16, 0.9 if section == "middle" else 0.45)
        if section in ("A", "A3"):
            bells.melody(bar, STORE_A[(bar - 4) % 8], 0.85)
        elif section == "B":
            pluck.melody(bar, STORE_B[bar - 12], 0.9)
        elif section == "A2":
            pluck.melody(bar, STORE_A[bar - 16], 0.85)
        elif section == "middle":
            bells.melody(bar, STORE_BELLS[bar - 24], 0.7)
        else:
            arpeggio(pluck, bar, ch, 65, [0, 2, 1, 3, 2, 1, 3, 2], list(range(0, 16, 2)), 2, 0.55)
        if section == "middle":
            shaker.hits(bar, "x...x...x...x...")
        else:
            kick.hits(bar, "X......xX.......")
            rim.hits(bar, "...x..x...x..x.." if section != "intro" else "...x......x.....")
            shaker.hits(bar, "xxXxxxXxxxXxxxXx")
            if bar % 4 == 3:
                hat.hits(bar, "............x.x.")
    return song


def till(sr, rng):
    """A purchase paid at the check-out: the scanner's beep and a small bright till bell."""
    n = samples(0.32, sr)
    out = [0.0] * n
    beep = osc("square", [hz("B6")] * samples(0.07, sr), samples(0.07, sr), sr)
    beep = apply(svf(beep, 3500.0, 0.8, sr, "low"), env_points([(0, 0), (0.005, 1.0), (0.06, 0.8), (0.07, 0)],
                                                                    samples(0.07, sr), sr))
    add(out, beep, 0, 0.35)
    add(out, bell(hz("E7"), 0.25, sr, tau=0.07), at(0.06, sr), 0.45)
    return out


def roll(sr, rng):
    """The caddy's boost: its wheels' rising rattle under a rush of air."""
    n = samples(0.45, sr)
    rattle = osc("saw", glide(90.0, 260.0, n), n, sr)
    rattle = svf(rattle, glide(700.0, 2000.0, n), 1.4, sr, "low")
    tremolo = [0.6 + 0.4 * (1 if (i * 40 // sr) % 2 else 0) for i in range(n)]
    rattle = [a * b for a, b in zip(rattle, tremolo)]
    rattle = apply(rattle, env_points([(0, 0), (0.03, 0.8), (0.3, 1.0), (0.45, 0)], n, sr))
    air = svf(noise(n, rng), env_points([(0, 700.0), (0.2, 3200.0), (0.45, 1400.0)], n, sr), 1.4, sr, "band")
    air = apply(air, env_points([(0, 0), (0.1, 1.0), (0.45, 0)], n, sr))
    return mix((rattle, 0.5), (air, 0.8))


def drop(sr, rng):
    """A purchase dropping into the caddy: a soft wire-basket clink over a little thud."""
    n = samples(0.22, sr)
    out = [0.0] * n
    add(out, thump(220.0, 140.0, 0.08, sr, 0.02, sweep=0.03), 0, 0.7)
    add(out, noise_burst(0.04, sr, rng, 0.01, band=4200.0, q=1.2), 0, 0.4)
    add(out, bell(hz("A6"), 0.12, sr, tau=0.04), at(0.01, sr), 0.25)
    return out


SONG = ("Store", "Store level: easy, sunny supermarket bossa", store)
EFFECTS = [
    ("store_till", "a purchase paid at the check-out", till, "pickup"),
    ("store_roll", "the shopper's caddy boost starts", roll, "movement"),
    ("store_drop", "a purchase drops into the caddy", drop, "pickup"),
]
