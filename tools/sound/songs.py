"""Dashwell's music: one loop for the menus and one per level, each written as patterns for its mood.

menu  F major, 90 BPM, 24 bars (64 s). Light and welcoming: electric piano, a breathy lead, a round bass,
      brushed-feel drums (kick, rim, shaker); a plucked arpeggio and a pad lift the middle eight.
City  A minor / C major, 126 BPM, 40 bars (76 s). Upbeat and urban without tiring: four-on-the-floor with
      claps, a funky saw bass, off-beat chord stabs, a rounded synth lead; a lighter breakdown gives the
      ear a rest before the groove comes back. The loop point sits inside the groove.
"""

from instruments import (Bass, Bell, Clap, EPiano, Flute, Hat, Kick, Lead, Pad, Pluck, Rim, Shaker, Snare, Stab,
                         Tom)
from sequencer import Song, bass_note, chord_notes
from dsp import midi


def bar_chords(progression):
    """'F Am Bb Csus4/C' -> one entry per bar, each a list of (first step, chord) halves."""
    bars = []
    for item in progression.split():
        parts = item.split("/")
        if len(parts) == 1:
            bars.append([(0, parts[0])])
        else:
            bars.append([(0, parts[0]), (8, parts[1])])
    return bars


def chord_at(bars, bar, step=0):
    chord = bars[bar][0][1]
    for s, c in bars[bar]:
        if s <= step:
            chord = c
    return chord


def arpeggio(track, bar, chord, low, order, steps, length, velocity, accents=None):
    tones = chord_notes(chord, low)
    tones = tones + [tones[0] + 12]
    for k, step in enumerate(steps):
        v = velocity * (accents[k] if accents else 1.0)
        track.note(bar * 16 + step, tones[order[k] % len(tones)], length, v)


# --- menu ------------------------------------------------------------------------------------------------------

MENU_A = [
    "A4 - - - C5 - - - F5 - - - E5 - C5 -",
    "E5 - - - - - - - C5 - - - A4 - - -",
    "D5 - - - F5 - - - D5 - C5 - Bb4 - - -",
    "C5 - - - - - - - . . . . G4 - A4 -",
    "A4 - - - C5 - - - F5 - - - A5 - G5 -",
    "F5 - - - - - - - E5 - - - D5 - - -",
    "D5 - - - F5 - - - Bb5 - - - A5 - G5 -",
    "G5 - - - - - - - - - - - . . . .",
]

MENU_B = [
    "F5 - - - E5 - D5 - - - - - A4 - - -",
    "D5 - - - C5 - Bb4 - - - - - F4 - - -",
    "A4 - - - C5 - - - F5 - - - A5 - - -",
    "G5 - - - - - - - E5 - - - C5 - - -",
    "F5 - - - A5 - - - G5 - F5 - E5 - D5 -",
    "D5 - - - - - - - F5 - - - D5 - - -",
    "Bb4 - - - D5 - - - G5 - - - F5 - E5 -",
    "E5 - - - - - - - - - - - . . . .",
]

MENU_A_END = [
    "D5 - - - F5 - - - D5 - - - C5 - - -",
    "Bb4 - - - - - - - G4 - - - - - . .",
]


def menu(sr):
    song = Song("menu", 90, 24, sr)
    song.reverb.update(size=1.15, feedback=0.82, damp=0.4, level=0.3)
    song.echo.update(beats=0.75, feedback=0.3, tone=2500.0, level=0.22)
    song.drive = 1.2
    chords = bar_chords(
        "F Am Bb C F Dm Bb Csus4/C "
        "Dm Bb F C Dm Bb Gm C "
        "F Am Bb C F Dm Bb Gm7/C7")

    keys = song.track("keys", EPiano(sr), gain=0.24, reverb=0.5)
    lead = song.track("lead", Flute(sr), gain=0.29, reverb=0.55, echo=0.5)
    bells = song.track("bells", Bell(sr), gain=0.24, reverb=0.7, echo=0.6)
    bass = song.track("bass", Bass(sr, style="round"), gain=0.28)
    pluck = song.track("pluck", Pluck(sr, damp=0.994, tone=3000.0), gain=0.7, reverb=0.5, echo=0.4)
    pad = song.track("pad", Pad(sr, cutoff=1100.0, attack=0.5), gain=0.12, reverb=0.8)
    kick = song.track("kick", Kick(sr, punch=0.4), gain=0.34)
    rim = song.track("rim", Rim(sr), gain=0.5, reverb=0.5)
    shaker = song.track("shaker", Shaker(sr), gain=0.37, reverb=0.2)
    tom = song.track("tom", Tom(sr), gain=0.44, reverb=0.4)

    for bar in range(24):
        section = "A" if bar < 8 else "B" if bar < 16 else "A2"
        # keys: a gentle comp, a long chord on each half bar and a soft push just before the next
        for start, ch in chords[bar]:
            notes = chord_notes(ch, 57)
            if len(chords[bar]) == 1:
                keys.chord(bar * 16, notes, 6, 0.85)
                keys.chord(bar * 16 + 6, notes, 2, 0.45)
                keys.chord(bar * 16 + 8, notes, 6, 0.7)
                keys.chord(bar * 16 + 14, notes, 2, 0.4)
            else:
                keys.chord(bar * 16 + start, notes, 6, 0.8)
                keys.chord(bar * 16 + start + 6, notes, 2, 0.45)
        # bass: root, a push, then the fifth (the octave in the middle eight) and a pick-up
        first = chord_at(chords, bar, 0)
        second = chord_at(chords, bar, 8)
        r1 = bass_note(first, 36)
        r2 = bass_note(second, 36)
        bass.note(bar * 16, r1, 6, 1.0)
        bass.note(bar * 16 + 6, r1, 2, 0.55)
        if second != first:
            bass.note(bar * 16 + 8, r2, 6, 0.9)
        elif section == "B":
            bass.note(bar * 16 + 8, r1 + 12, 6, 0.75)
        else:
            bass.note(bar * 16 + 8, r1 + 7, 6, 0.8)
        nxt = chord_at(chords, (bar + 1) % 24, 0)
        bass.note(bar * 16 + 14, bass_note(nxt, 36) + (2 if bar % 2 else -1), 2, 0.5)

        # melody: the tune in the A sections, its answer in the middle eight
        if section == "A":
            lead.melody(bar, MENU_A[bar], 0.9)
        elif section == "B":
            lead.melody(bar, MENU_B[bar - 8], 0.8)
            if bar >= 12:
                bells.melody(bar, MENU_B[bar - 8], 0.8, transpose=12)
        else:
            text = MENU_A[bar - 16] if bar < 22 else MENU_A_END[bar - 22]
            lead.melody(bar, text, 0.9)

        # the plucked arpeggio and the pad come in for the middle eight and stay for the return
        if section != "A":
            for start, ch in chords[bar]:
                steps = list(range(start, start + (16 if len(chords[bar]) == 1 else 8), 2))
                order = [0, 1, 2, 3, 2, 1, 0, 1][:len(steps)]
                arpeggio(pluck, bar, ch, 65, order, steps, 2, 0.8,
                         accents=[1.0, 0.7, 0.8, 0.7, 0.9, 0.7, 0.8, 0.7])
        if section == "B":
            pad.chord(bar * 16, chord_notes(chord_at(chords, bar), 53), 16, 0.9)

        # drums: soft kick, rim on the backbeat, the shaker's lilt; a small fill at every eighth bar
        fill = bar % 8 == 7
        kick.hits(bar, "X.........x....." if not fill else "X.........x.....")
        rim.hits(bar, "....x.......x..." if not fill else "....x.......x.x.")
        shaker.hits(bar, "o.x.o.x.o.x.o.x." if bar % 4 != 3 else "o.x.o.x.o.xox.xo")
        if bar == 23:
            for k, (step, note) in enumerate(((12, "A3"), (13, "F3"), (14, "D3"), (15, "C3"))):
                tom.note(bar * 16 + step, midi(note), 1, 0.6 + 0.1 * k)
        if bar in (3, 11):
            bells.note(bar * 16 + 12, midi("C6"), 2, 0.6)
            bells.note(bar * 16 + 14, midi("F6"), 2, 0.5)
    return song


# --- City ------------------------------------------------------------------------------------------------------

CITY_A = [
    "A4 - . C5 . E5 - . D5 . C5 . A4 - . .",
    "F4 - . A4 . C5 - . . . A4 . C5 - D5 .",
    "E5 - . G5 . E5 - . D5 . C5 . D5 - E5 .",
    "D5 - - - . . B4 . G4 - - - . . . .",
    "A4 - . C5 . E5 - . A5 . G5 . E5 - . .",
    "F5 - . E5 . C5 - . . . A4 . C5 - E5 .",
    "G5 - . E5 . C5 - . D5 . E5 . G5 - A5 .",
    "B5 - - - - - . . G5 - . . D5 - . .",
]

CITY_B = [
    "C5 - - . A4 - . . C5 . D5 . C5 - A4 .",
    "B4 - - . G4 - . . B4 . D5 . B4 - G4 .",
    "E5 - - . B4 - . . E5 . G5 . E5 - B4 .",
    "A4 - - - - - . . . . . . . . . .",
    "A5 - . G5 . F5 - . E5 . F5 . A5 - . .",
    "G5 - . F5 . D5 - . B4 . D5 . G5 - . .",
    "G#5 - - . E5 - . . B4 . E5 . G#5 - B5 .",
    "B5 - - - - - - - . . . . . . . .",
]

CITY_BREAK_BELLS = [
    "A5 - - - . . . . C6 - - - . . . .",
    "B5 - - - . . . . D6 - - - . . . .",
    "C6 - - - . . . . E6 - - - . . . .",
    "E6 - - - - - - - D6 - - - C6 - - -",
    "A5 - - - . . . . C6 - - - . . . .",
    "B5 - - - . . . . D6 - - - . . . .",
    "G#5 - - - . . . . B5 - - - . . . .",
    "E6 - - - - - - - . . . . . . . .",
]


def city(sr):
    song = Song("City", 126, 40, sr)
    song.reverb.update(size=0.9, feedback=0.76, damp=0.45, level=0.2)
    song.echo.update(beats=0.75, feedback=0.33, tone=2800.0, level=0.25)
    song.drive = 1.8
    groove = "Am F C G"
    chords = bar_chords(" ".join([groove] * 1 + [groove] * 2 + ["F G Em Am F G E E"] + [groove] * 2 +
                                 ["F G Am Am F G E E"] + [groove]))
    assert len(chords) == 40

    lead = song.track("lead", Lead(sr, bright=3000.0), gain=0.67, reverb=0.35, echo=0.45)
    bass = song.track("bass", Bass(sr, style="saw"), gain=0.33)
    stab = song.track("stab", Stab(sr), gain=0.18, reverb=0.3, echo=0.25)
    pad = song.track("pad", Pad(sr, cutoff=1500.0, attack=0.2), gain=0.12, reverb=0.6)
    pluck = song.track("pluck", Pluck(sr, damp=0.993, tone=4200.0), gain=0.7, reverb=0.3, echo=0.5)
    bells = song.track("bells", Bell(sr), gain=0.25, reverb=0.6, echo=0.5)
    kick = song.track("kick", Kick(sr, punch=1.0), gain=0.46)
    clap = song.track("clap", Clap(sr), gain=1.0, reverb=0.35)
    snare = song.track("snare", Snare(sr), gain=0.7, reverb=0.25)
    hat = song.track("hat", Hat(sr, decay=0.03), gain=0.5)
    ohat = song.track("ohat", Hat(sr, decay=0.16), gain=0.4)
    tom = song.track("tom", Tom(sr), gain=0.4, reverb=0.3)

    bass_pattern = [(0, 0, 2, 1.0), (3, 0, 2, 0.6), (6, 12, 2, 0.8), (8, 0, 2, 0.9),
                    (10, 0, 1, 0.6), (11, 12, 1, 0.75), (14, 7, 2, 0.7)]
    break_bass = [(0, 0, 6, 1.0), (8, 0, 4, 0.8), (14, 7, 2, 0.6)]

    for bar in range(40):
        if bar < 4:
            section = "intro"
        elif bar < 12:
            section = "A"
        elif bar < 20:
            section = "B"
        elif bar < 28:
            section = "A2"
        elif bar < 36:
            section = "break"
        else:
            section = "outro"
        ch = chord_at(chords, bar)
        root = bass_note(ch, 40)
        fill = bar % 8 == 3 or bar == 35

        # bass
        for step, iv, length, vel in (break_bass if section == "break" else bass_pattern):
            bass.note(bar * 16 + step, root + iv, length, vel)

        # chord stabs on the off-beats over a low pad; syncopated in the B part; the pad carries the breakdown
        notes = chord_notes(ch, 60)
        if section in ("intro", "A", "A2", "outro"):
            for step in (2, 6, 10, 14):
                stab.chord(bar * 16 + step, notes, 1, 0.9 if step in (6, 14) else 0.7)
            pad.chord(bar * 16, chord_notes(ch, 55), 16, 0.45)
        elif section == "B":
            for step, length, vel in ((0, 2, 0.9), (3, 1, 0.6), (6, 2, 0.8), (10, 1, 0.6), (12, 2, 0.75)):
                stab.chord(bar * 16 + step, notes, length, vel)
            pad.chord(bar * 16, chord_notes(ch, 55), 16, 0.7)
        else:
            pad.chord(bar * 16, chord_notes(ch, 55), 16, 1.0)

        # melody
        if section == "A":
            lead.melody(bar, CITY_A[bar - 4], 0.9)
        elif section == "B":
            lead.melody(bar, CITY_B[bar - 12], 0.9)
        elif section == "A2":
            lead.melody(bar, CITY_A[bar - 20], 0.85)
            order = [0, 2, 1, 3, 2, 1, 3, 2]
            arpeggio(pluck, bar, ch, 76, order, list(range(0, 16, 2)), 2, 0.6,
                     accents=[1.0, 0.6, 0.8, 0.6, 0.9, 0.6, 0.8, 0.6])
        elif section == "break":
            bells.melody(bar, CITY_BREAK_BELLS[bar - 28], 0.8)
            order = [0, 1, 2, 3, 2, 1, 0, 1]
            arpeggio(pluck, bar, ch, 64, order, list(range(0, 16, 2)), 2, 0.7)

        # drums
        if section == "break":
            kick.hits(bar, "X.......X......." if bar < 35 else "X.......X.......")
            clap.hits(bar, "............x...")
            hat.hits(bar, "..x...x...x...x.")
            if bar == 35:
                snare.hits(bar, "x.o.x.o.x.x.xxXX")
        else:
            kick.hits(bar, "X...X...X...X..." if not fill else "X...X...X...X.x.")
            clap.hits(bar, "....X.......X...")
            hat.hits(bar, "o.X.o.X.o.X.o.X." if section != "A2" else "o.X.ooX.o.X.ooX.")
            if section in ("A2", "B"):
                snare.hits(bar, "..........o....o", 0.8)
            if section in ("A", "A2", "B") and bar % 2 == 1:
                ohat.hits(bar, "..............x.")
            if fill and bar != 35:
                for k, (step, note) in enumerate(((12, "E3"), (13, "C3"), (14, "A2"), (15, "G2"))):
                    tom.note(bar * 16 + step, midi(note), 1, 0.55 + 0.1 * k)
    return song


SONGS = [
    ("menu", "menus, level map and start screens: light and welcoming", menu),
    ("City", "City level: upbeat, urban, energetic", city),
]
