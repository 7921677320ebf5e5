"""The pieces every song is written with: chords by bar and arpeggios over them."""

from sequencer import chord_notes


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
