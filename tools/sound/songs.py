"""Dashwell's music: one loop for the menus, and one per level from the level's own song description
(level_sounds.py lists them; the City's is song_city.py). Each is written as patterns for its mood.

menu  F major, 90 BPM, 24 bars (64 s). Light and welcoming: electric piano, a breathy lead, a round bass,
      brushed-feel drums (kick, rim, shaker); a plucked arpeggio and a pad lift the middle eight.
"""

import level_sounds
from instruments import Bass, Bell, EPiano, Flute, Kick, Pad, Pluck, Rim, Shaker, Tom
from sequencer import Song, bass_note, chord_notes
from dsp import midi
from song_parts import arpeggio, bar_chords, chord_at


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


SONGS = [
    ("menu", "menus, level map and start screens: light and welcoming", menu),
] + level_sounds.songs()
