"""A tiny step sequencer that renders seamless music loops.

A song is a number of 4/4 bars of 16 steps at a tempo. Tracks hold notes (step, MIDI note, length in
steps, velocity) written with two small notations, one bar per string:

    melody:  "A4 - . C5 . E5 - . D5 . C5 . A4 - . ."   a note starts, '-' holds it, '.' is a rest
    drums:   "X...x...X...x.o."                        'X' accent, 'x' normal, 'o' ghost, '.' rest

Rendering is circular: the song is a loop buffer of exactly its length, a note still ringing at the end
wraps round to the start, and the reverb and filters of the mix are run over the loop's own tail before
the loop, so the sound at the first sample is what the last sample leads into.
"""

import math

from dsp import add_wrapped, midi

NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

CHORD_SHAPES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
    "sus4": (0, 5, 7), "sus2": (0, 2, 7), "add9": (0, 4, 7, 14), "6": (0, 4, 7, 9), "m9": (0, 3, 7, 10, 14),
}

VELOCITY = {"X": 1.0, "x": 0.72, "o": 0.38}


def chord_root(symbol):
    pc = NAMES[symbol[0]]
    rest = symbol[1:]
    if rest.startswith("#"):
        pc += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        pc -= 1
        rest = rest[1:]
    return pc % 12, rest


def chord_notes(symbol, low):
    """Close voicing of a chord symbol: every tone folded into the octave starting at MIDI `low`."""
    pc, quality = chord_root(symbol)
    notes = []
    for iv in CHORD_SHAPES[quality]:
        m = low + ((pc + iv - low) % 12)
        if iv >= 12:
            m += 12 if m < low + 12 else 0
        notes.append(m)
    return sorted(set(notes))


def bass_note(symbol, low):
    """The chord's root in the octave starting at MIDI `low`."""
    pc, _ = chord_root(symbol)
    return low + ((pc - low) % 12)


class Track:
    def __init__(self, name, instrument, gain=1.0, reverb=0.0, echo=0.0, pitch=36):
        self.name = name
        self.instrument = instrument
        self.gain = gain
        self.sends = {"reverb": reverb, "echo": echo}
        self.pitch = pitch  # the MIDI note a drum track's hits use
        self.events = []

    def note(self, step, note, length, velocity=1.0):
        if isinstance(note, str):
            note = midi(note)
        self.events.append((step, note, length, velocity))

    def chord(self, step, notes, length, velocity=1.0):
        for m in notes:
            self.note(step, m, length, velocity)

    def melody(self, bar, text, velocity=1.0, transpose=0):
        tokens = text.split()
        if len(tokens) != 16:
            raise ValueError("%s bar %d: %d steps, not 16" % (self.name, bar, len(tokens)))
        start = None
        for i, tok in enumerate(tokens + ["."]):
            if tok == "-":
                continue
            if start is not None:
                s, m = start
                self.note(bar * 16 + s, m + transpose, i - s, velocity)
                start = None
            if tok != ".":
                start = (i, midi(tok))

    def hits(self, bar, pattern, velocity=1.0, note=None):
        pattern = pattern.replace(" ", "")
        if len(pattern) != 16:
            raise ValueError("%s bar %d: %d steps, not 16" % (self.name, bar, len(pattern)))
        for i, ch in enumerate(pattern):
            if ch in VELOCITY:
                self.note(bar * 16 + i, self.pitch if note is None else note, 1, VELOCITY[ch] * velocity)


class Song:
    def __init__(self, name, bpm, bars, sr):
        self.name = name
        self.bpm = bpm
        self.bars = bars
        self.sr = sr
        self.step_len = sr * 60.0 / bpm / 4.0
        self.length = int(round(bars * 16 * self.step_len))
        self.tracks = []
        self.reverb = {"size": 1.0, "feedback": 0.8, "damp": 0.35, "level": 0.25}
        self.echo = {"beats": 0.75, "feedback": 0.35, "tone": 3000.0, "level": 0.3}
        self.drive = 1.6  # soft-clip drive of the master, 0 for none

    def track(self, *args, **kwargs):
        t = Track(*args, **kwargs)
        self.tracks.append(t)
        return t

    def at(self, step):
        return int(round(step * self.step_len))

    @property
    def seconds(self):
        return self.length / self.sr

    def render(self, rng=None):
        """Return the buses {"dry", "reverb", "echo"} and each track's own loop, all of the song's length.

        `rng`, when given, varies every velocity by a few percent so repeated hits do not sound stamped.
        """
        buses = {name: [0.0] * self.length for name in ("dry", "reverb", "echo")}
        stems = {}
        for t in self.tracks:
            stem = [0.0] * self.length
            for step, note, length, vel in t.events:
                start = self.at(step)
                gate = max(1, self.at(step + length) - start)
                if rng is not None:
                    vel *= 1.0 + 0.06 * (rng.random() - 0.5)
                add_wrapped(stem, t.instrument.render(note, gate), start, t.gain * vel)
            stems[t.name] = stem
            for bus, amount in (("dry", 1.0), ("reverb", t.sends["reverb"]), ("echo", t.sends["echo"])):
                if amount:
                    b = buses[bus]
                    for i, s in enumerate(stem):
                        b[i] += s * amount
        return buses, stems


def wrap_process(sig, warm, process):
    """Run a stateful `process` over a loop as if it had been playing forever.

    The last `warm` samples are fed in first, so filters, echoes and reverbs enter the loop start with
    the state that the loop end leaves them in.
    """
    warm = min(warm, len(sig))
    out = process(sig[len(sig) - warm:] + sig)
    return out[warm:]


def reverb(sig, sr, size=1.0, feedback=0.8, damp=0.35):
    """A small room: four damped comb filters in parallel, then two all-passes (a Schroeder reverb)."""
    scale = sr / 44100.0 * size
    delays = [int(d * scale) for d in (1116, 1188, 1277, 1356)]
    n = len(sig)
    lines = [[0.0] * d for d in delays]
    idx = [0, 0, 0, 0]
    lp = [0.0, 0.0, 0.0, 0.0]
    out = [0.0] * n
    d0, d1, d2, d3 = delays
    l0, l1, l2, l3 = lines
    i0 = i1 = i2 = i3 = 0
    s0 = s1 = s2 = s3 = 0.0
    keep = 1.0 - damp
    for i in range(n):
        x = sig[i] * 0.25
        y0 = l0[i0]
        s0 = y0 * keep + s0 * damp
        l0[i0] = x + s0 * feedback
        i0 += 1
        if i0 == d0:
            i0 = 0
        y1 = l1[i1]
        s1 = y1 * keep + s1 * damp
        l1[i1] = x + s1 * feedback
        i1 += 1
        if i1 == d1:
            i1 = 0
        y2 = l2[i2]
        s2 = y2 * keep + s2 * damp
        l2[i2] = x + s2 * feedback
        i2 += 1
        if i2 == d2:
            i2 = 0
        y3 = l3[i3]
        s3 = y3 * keep + s3 * damp
        l3[i3] = x + s3 * feedback
        i3 += 1
        if i3 == d3:
            i3 = 0
        out[i] = y0 + y1 + y2 + y3
    for d in (int(556 * scale), int(341 * scale)):
        line = [0.0] * d
        j = 0
        for i in range(n):
            b = line[j]
            x = out[i]
            line[j] = x + b * 0.5
            out[i] = b - x * 0.5
            j += 1
            if j == d:
                j = 0
    return out


def echo(sig, sr, seconds, feedback=0.35, tone=3000.0):
    """A feedback delay whose repeats get darker."""
    d = max(1, int(round(seconds * sr)))
    a = 1.0 - math.exp(-2.0 * math.pi * tone / sr)
    line = [0.0] * d
    out = [0.0] * len(sig)
    j = 0
    lp = 0.0
    for i, x in enumerate(sig):
        y = line[j]
        lp += a * (y - lp)
        line[j] = x + lp * feedback
        out[i] = y
        j += 1
        if j == d:
            j = 0
    return out


def master(song, buses, peak_db=-3.0):
    """Mix the buses to the finished loop: reverb and echo returns, DC removed, gently limited, levelled."""
    from dsp import dc_block, normalize, soft_clip
    sr = song.sr
    r = song.reverb
    wet = wrap_process(buses["reverb"], 3 * sr,
                       lambda x: reverb(x, sr, r["size"], r["feedback"], r["damp"]))
    e = song.echo
    beat = 60.0 / song.bpm
    rep = wrap_process(buses["echo"], 4 * sr,
                       lambda x: echo(x, sr, e["beats"] * beat, e["feedback"], e["tone"]))
    dry = buses["dry"]
    out = [d + w * r["level"] + p * e["level"] for d, w, p in zip(dry, wet, rep)]
    out = wrap_process(out, sr, lambda x: dc_block(x, sr))
    # a soft knee on the loudest drum hits, so the song is not levelled by a few peaks
    out = normalize(out, 0.0)
    out = soft_clip(out, song.drive) if song.drive else out
    return normalize(out, peak_db)
