"""The Country's song and mood.

Country  G major, 116 BPM, 36 bars (74 s). Sunny and bouncy, a bike ride between fields: a plucked strummed
         guitar on the off-beats, a root-fifth bass that hops like the bike, a fiddle-like lead with a slide,
         a brushed shuffle; a quiet bridge with bells over the fields before the tune comes round again. The
         loop point sits in the groove.
"""

from instruments import Bass, Bell, Clap, Hat, Kick, Lead, Pad, Pluck, Snare
from sequencer import Song, bass_note, chord_notes
from song_parts import arpeggio, bar_chords, chord_at

TUNE = [
    "D5 - . B4 . D5 . G5 - . F#5 . E5 . D5 .",
    "E5 - . C5 . E5 . G5 - . E5 . D5 . C5 .",
    "D5 - . B4 . G4 . B4 - . D5 . G5 - A5 .",
    "F#5 - - . D5 - . . A4 - . B4 . C5 . .",
    "D5 - . B4 . D5 . G5 - . A5 . B5 . G5 .",
    "E5 - . G5 . E5 . C5 - . E5 . D5 . C5 .",
    "B4 - . D5 . G5 . F#5 - . E5 . F#5 - A5 .",
    "G5 - - - - - . . . . D5 . B4 . . .",
]

TURN = [
    "C5 - . E5 . G5 - . E5 . D5 . C5 - . .",
    "B4 - . D5 . G5 - . D5 . B4 . G4 - . .",
    "A4 - . C5 . E5 - . C5 . A4 . E5 - . .",
    "D5 - - - . . F#5 . A5 - - - . . . .",
    "C5 - . E5 . G5 - . A5 . G5 . E5 - . .",
    "B4 - . D5 . G5 - . B5 . A5 . G5 - . .",
    "A4 - . C5 . E5 - . D5 . C5 . A4 - F#4 .",
    "G4 - - - - - - - . . . . . . . .",
]

BRIDGE_BELLS = [
    "G5 - - - . . . . B5 - - - . . . .",
    "C6 - - - . . . . B5 - - - A5 - - -",
    "E5 - - - . . . . G5 - - - . . . .",
    "F#5 - - - - - - - D5 - - - . . . .",
]


def country(sr):
    song = Song("Country", 116, 36, sr)
    song.reverb.update(size=0.8, feedback=0.7, damp=0.5, level=0.18)
    song.echo.update(beats=0.5, feedback=0.25, tone=3200.0, level=0.18)
    song.drive = 1.4
    verse = "G C G D G C G/D G"
    turn = "C G Am D C G Am/D G"
    chords = bar_chords(" ".join(["G G D G", verse, turn, "Em C G D", verse, "G C D G"]))
    assert len(chords) == 36, len(chords)

    lead = song.track("lead", Lead(sr, bright=2600.0), gain=0.6, reverb=0.3, echo=0.35)
    bass = song.track("bass", Bass(sr, style="round"), gain=0.38)
    strum = song.track("strum", Pluck(sr, damp=0.99, tone=3600.0), gain=0.55, reverb=0.25, echo=0.2)
    picks = song.track("picks", Pluck(sr, damp=0.995, tone=5200.0), gain=0.45, reverb=0.3, echo=0.4)
    pad = song.track("pad", Pad(sr, cutoff=1300.0, attack=0.3), gain=0.1, reverb=0.6)
    bells = song.track("bells", Bell(sr), gain=0.25, reverb=0.6, echo=0.5)
    kick = song.track("kick", Kick(sr, punch=0.8), gain=0.4)
    snare = song.track("snare", Snare(sr), gain=0.45, reverb=0.25)
    clap = song.track("clap", Clap(sr), gain=0.5, reverb=0.3)
    hat = song.track("hat", Hat(sr, decay=0.025), gain=0.4)

    for bar in range(36):
        if bar < 4:
            section = "intro"
        elif bar < 12:
            section = "tune"
        elif bar < 20:
            section = "turn"
        elif bar < 24:
            section = "bridge"
        elif bar < 32:
            section = "tune2"
        else:
            section = "outro"
        ch = chord_at(chords, bar)
        root = bass_note(ch, 40)

        # the bass hops root and fifth on the beats, a walk-up into the next bar now and then
        if section == "bridge":
            bass.note(bar * 16, root, 8, 0.8)
            bass.note(bar * 16 + 8, root + 7, 8, 0.6)
        else:
            for step, iv, vel in ((0, 0, 1.0), (4, 7, 0.7), (8, 0, 0.9), (12, 7, 0.7)):
                bass.note(bar * 16 + step, root + iv, 3, vel)
            if bar % 4 == 3:
                bass.note(bar * 16 + 14, root + 9, 1, 0.6)
                bass.note(bar * 16 + 15, root + 11, 1, 0.6)

        # the strum on the off-beats, the pad underneath; picked arpeggios in the second tune
        notes = chord_notes(chord_at(chords, bar, 8), 55)
        if section != "bridge":
            for step in (2, 6, 10, 14):
                strum.chord(bar * 16 + step, chord_notes(chord_at(chords, bar, step), 55), 1,
                            0.8 if step in (6, 14) else 0.6)
        pad.chord(bar * 16, notes, 16, 0.8 if section == "bridge" else 0.4)
        if section in ("tune2", "bridge"):
            arpeggio(picks, bar, ch, 67, [0, 2, 1, 3, 2, 1, 3, 2], list(range(0, 16, 2)), 2, 0.55,
                     accents=[1.0, 0.6, 0.8, 0.6, 0.9, 0.6, 0.8, 0.6])

        # melody
        if section == "tune":
            lead.melody(bar, TUNE[bar - 4], 0.9)
        elif section == "turn":
            lead.melody(bar, TURN[bar - 12], 0.9)
        elif section == "bridge":
            bells.melody(bar, BRIDGE_BELLS[bar - 20], 0.8)
        elif section == "tune2":
            lead.melody(bar, TUNE[bar - 24], 0.85)

        # a light shuffle: kick on one and three, a brushed back-beat
        if section == "bridge":
            kick.hits(bar, "X.......X.......")
            hat.hits(bar, "..x...x...x...x.")
        else:
            kick.hits(bar, "X.......X.....x." if bar % 4 == 3 else "X.......X.......")
            snare.hits(bar, "....o.......o...", 0.8)
            if section in ("tune", "tune2"):
                clap.hits(bar, "....x.......x...", 0.7)
            hat.hits(bar, "x.xox.xox.xox.xo" if section != "intro" else "x...x...x...x...")
    return song


# The level's music clip (named as the scene's DWBackgroundMusic plays it), what it is for, and its recipe.
SONG = ("Country", "Country level: sunny, bouncy, a bike ride between fields", country)
# The cyclist's throw and catch are shared effects (effects.py), so other riders can use them.
EFFECTS = []
