"""The festival's song and mood, and the festival runner's own effects.

Orvane  A minor to C major, 132 BPM, 36 bars (65 s). The liveliest loop of the game: a festival anthem on four
        on the floor, a driving eighth-note bass, claps on two and four with open hats between, a saw lead
        singing the hook the crowd would shout back, stabs on the off-beats and a pad under it all; a drop where
        only the pad, the claps and a rising pluck build up before the last chorus. The loop point sits inside
        the groove.
"""

from dsp import add, apply, env_points, glide, mix, noise, osc, samples, svf
from effects import at, bell, noise_burst, thump
from instruments import Bass, Clap, Hat, Kick, Lead, Pad, Pluck, Snare, Stab
from sequencer import Song, bass_note, chord_notes
from song_parts import arpeggio, bar_chords, chord_at

HOOK = [
    "E5 - . E5 . D5 . C5 - . A4 . C5 - D5 .",
    "E5 - . G5 . E5 . D5 - - - . . . . .",
    "C5 - . C5 . B4 . A4 - . G4 . A4 - C5 .",
    "B4 - - - . . . . . . . . . . . .",
    "E5 - . E5 . D5 . C5 - . A4 . C5 - D5 .",
    "E5 - . G5 . A5 . G5 - - - . . . E5 .",
    "D5 - . C5 . B4 . C5 - . D5 . E5 - - .",
    "A4 - - - - - . . . . . . . . . .",
]

VERSE = [
    "A4 . A4 . C5 . A4 . G4 - . . E4 . G4 .",
    "A4 . A4 . C5 . D5 . E5 - - - . . . .",
    "F4 . F4 . A4 . F4 . E4 - . . C4 . E4 .",
    "G4 - . G4 . A4 . B4 - - - . . . . .",
]


def orvane(sr):
    song = Song("Orvane", 132, 36, sr)
    song.reverb.update(size=0.9, feedback=0.75, damp=0.4, level=0.2)
    song.echo.update(beats=0.75, feedback=0.32, tone=3600.0, level=0.2)
    song.drive = 1.7
    groove = "Am F C G"
    chords = bar_chords(" ".join([groove] * 9))
    assert len(chords) == 36, len(chords)

    lead = song.track("lead", Lead(sr), gain=0.3, reverb=0.35, echo=0.35)
    pluck = song.track("pluck", Pluck(sr, damp=0.99, tone=3800.0), gain=0.5, reverb=0.3, echo=0.3)
    stab = song.track("stab", Stab(sr), gain=0.22, reverb=0.3)
    bass = song.track("bass", Bass(sr, style="round"), gain=0.42)
    pad = song.track("pad", Pad(sr, cutoff=1800.0, attack=0.3), gain=0.12, reverb=0.6)
    kick = song.track("kick", Kick(sr, punch=1.0), gain=0.42)
    clap = song.track("clap", Clap(sr), gain=0.34, reverb=0.3)
    snare = song.track("snare", Snare(sr), gain=0.22)
    hat = song.track("hat", Hat(sr, decay=0.05), gain=0.28)

    for bar in range(36):
        if bar < 4:
            section = "intro"
        elif bar < 12:
            section = "hook"
        elif bar < 16:
            section = "verse"
        elif bar < 24:
            section = "hook2"
        elif bar < 28:
            section = "drop"
        else:
            section = "hook3"
        ch = chord_at(chords, bar)
        root = bass_note(ch, 33)
        pad.chord(bar * 16, chord_notes(ch, 57), 16, 0.9 if section == "drop" else 0.5)
        if section == "drop":
            # the build: claps doubling up, a rising pluck, no kick until the chorus lands
            clap.hits(bar, "....x.......x..." if bar < 26 else "..x.x.x.x.x.xxxx")
            arpeggio(pluck, bar, ch, 60 + (bar - 24) * 2, [0, 1, 2, 3, 2, 1, 2, 3], list(range(0, 16, 2)), 2,
                     0.5 + 0.1 * (bar - 24))
            continue
        for step in range(0, 16, 2):
            bass.note(bar * 16 + step, root + (12 if step % 4 == 2 else 0), 2, 0.9 if step % 4 == 0 else 0.7)
        kick.hits(bar, "X...X...X...X...")
        hat.hits(bar, "..x...x...x...x." if section != "intro" else "..x.......x.....")
        if section != "intro":
            clap.hits(bar, "....x.......x...")
            snare.hits(bar, "............x..x" if bar % 4 == 3 else "................")
            for step in (2, 6, 10, 14):
                stab.chord(bar * 16 + step, chord_notes(ch, 64), 1, 0.6)
        if section in ("hook", "hook3"):
            lead.melody(bar, HOOK[(bar - (4 if section == "hook" else 28)) % 8], 0.9)
        elif section == "hook2":
            lead.melody(bar, HOOK[bar - 16], 0.85, transpose=12 if bar >= 20 else 0)
            arpeggio(pluck, bar, ch, 72, [0, 2, 1, 2], [0, 4, 8, 12], 2, 0.4)
        elif section == "verse":
            pluck.melody(bar, VERSE[bar - 12], 0.9)
        else:
            arpeggio(pluck, bar, ch, 64, [0, 1, 2, 1], [0, 4, 8, 12], 3, 0.5)
    return song


def umbrella_grab(sr, rng):
    """An umbrella snapping open as the runner grabs it: a rush of air and a bright fabric pop."""
    n = samples(0.35, sr)
    out = [0.0] * n
    air = svf(noise(n, rng), glide(900.0, 3600.0, n), 1.3, sr, "band")
    air = apply(air, env_points([(0, 0), (0.08, 1.0), (0.35, 0)], n, sr))
    add(out, air, 0, 0.6)
    add(out, noise_burst(0.05, sr, rng, 0.012, band=2600.0, q=1.4), at(0.06, sr), 0.6)
    add(out, thump(260.0, 180.0, 0.08, sr, 0.025, sweep=0.03), at(0.06, sr), 0.5)
    rise = osc("triangle", glide(520.0, 880.0, samples(0.2, sr)), samples(0.2, sr), sr)
    rise = apply(rise, env_points([(0, 0), (0.02, 0.6), (0.2, 0)], samples(0.2, sr), sr))
    add(out, rise, at(0.1, sr), 0.3)
    return out


def hat_pick(sr, rng):
    """A hat landing on the tower: a soft felt thump and a little bell."""
    n = samples(0.25, sr)
    out = [0.0] * n
    add(out, thump(300.0, 200.0, 0.07, sr, 0.02, sweep=0.02), 0, 0.6)
    add(out, bell(880.0, 0.18, sr, tau=0.06), at(0.02, sr), 0.4)
    add(out, bell(1320.0, 0.14, sr, tau=0.05), at(0.07, sr), 0.3)
    return mix((out, 1.0))


SONG = ("Orvane", "Festival level: the liveliest loop, a festival anthem at dusk", orvane)
EFFECTS = [
    ("umbrella_grab", "the festival runner grabs an umbrella", umbrella_grab, "movement"),
    ("hat_pick", "a hat joins the festival runner's tower", hat_pick, "pickup"),
]
