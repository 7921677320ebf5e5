"""The City's song and mood.

City  A minor / C major, 126 BPM, 40 bars (76 s). Upbeat and urban without tiring: four-on-the-floor with
      claps, a funky saw bass, off-beat chord stabs, a rounded synth lead; a lighter breakdown gives the
      ear a rest before the groove comes back. The loop point sits inside the groove.
"""

from instruments import Bass, Bell, Clap, Hat, Kick, Lead, Pad, Pluck, Snare, Stab, Tom
from sequencer import Song, bass_note, chord_notes
from dsp import midi
from song_parts import arpeggio, bar_chords, chord_at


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


# The level's music clip (named as the scene's DWBackgroundMusic plays it), what it is for, and its recipe.
SONG = ("City", "City level: upbeat, urban, energetic", city)
# The City's own effects: none beyond the shared ones (name, role, recipe(sample rate, rng), mix role).
EFFECTS = []
