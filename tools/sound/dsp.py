"""Building blocks of Dashwell's synthesiser: oscillators, envelopes, filters and level helpers.

Every signal is a plain Python list of floats in -1..1 at a given sample rate. Nothing here is random
unless it is handed a `random.Random`, so a fixed seed gives the same samples on every run.
"""

import math

TWO_PI = 2.0 * math.pi


# --- pitch -------------------------------------------------------------------------------------------

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'A4' -> 69, 'F#3' -> 54, 'Bb5' -> 82."""
    letter = name[0].upper()
    rest = name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + NOTE_INDEX[letter] + shift


def hz(note):
    """Frequency of a MIDI number or a note name."""
    if isinstance(note, str):
        note = midi(note)
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def samples(seconds, sr):
    return max(1, int(round(seconds * sr)))


# --- oscillators ---------------------------------------------------------------------------------------

TABLE_SIZE = 2048
_tables = {}


def _harmonics(shape):
    """Amplitude of harmonic k (1-based) for the named wave shapes."""
    if shape == "sine":
        return lambda k: 1.0 if k == 1 else 0.0
    if shape == "triangle":
        return lambda k: 0.0 if k % 2 == 0 else (1.0 if k % 4 == 1 else -1.0) / (k * k)
    if shape == "square":
        return lambda k: 0.0 if k % 2 == 0 else 1.0 / k
    if shape == "saw":
        return lambda k: 1.0 / k
    if shape == "pulse":  # 25 % duty
        return lambda k: math.sin(math.pi * k * 0.25) / k
    if shape == "hollow":  # soft square: odd harmonics rolled off, a woody reed
        return lambda k: 0.0 if k % 2 == 0 else 1.0 / (k * k * 0.6 + 0.4 * k)
    if shape == "organ":  # drawbar-like 1, 2, 3, 4 with a soft top
        weights = {1: 1.0, 2: 0.5, 3: 0.3, 4: 0.18, 6: 0.08}
        return lambda k: weights.get(k, 0.0)
    raise ValueError(shape)


def table(shape, top_freq, sr):
    """One band-limited cycle of `shape`, holding only harmonics that stay below Nyquist at `top_freq`."""
    count = max(1, int((sr * 0.45) // max(top_freq, 1.0)))
    count = min(count, 200)
    key = (shape, count)
    if key in _tables:
        return _tables[key]
    amp = _harmonics(shape)
    parts = [(k, amp(k)) for k in range(1, count + 1) if amp(k) != 0.0]
    t = [0.0] * TABLE_SIZE
    for i in range(TABLE_SIZE):
        x = TWO_PI * i / TABLE_SIZE
        t[i] = sum(a * math.sin(k * x) for k, a in parts)
    peak = max(abs(v) for v in t) or 1.0
    t = [v / peak for v in t]
    t.append(t[0])  # guard point for interpolation
    _tables[key] = t
    return t


def osc(shape, freq, n, sr, phase=0.0):
    """`n` samples of a band-limited oscillator. `freq` is a number or a list of per-sample frequencies."""
    if isinstance(freq, (int, float)):
        top = freq
    else:
        top = max(freq)
    if shape == "sine":
        return _sine(freq, n, sr, phase)
    t = table(shape, top, sr)
    size = TABLE_SIZE
    out = [0.0] * n
    pos = (phase % 1.0) * size
    if isinstance(freq, (int, float)):
        step = freq * size / sr
        for i in range(n):
            j = int(pos)
            f = pos - j
            a = t[j]
            out[i] = a + (t[j + 1] - a) * f
            pos += step
            if pos >= size:
                pos -= size
    else:
        scale = size / sr
        for i in range(n):
            j = int(pos)
            f = pos - j
            a = t[j]
            out[i] = a + (t[j + 1] - a) * f
            pos += freq[i] * scale
            while pos >= size:
                pos -= size
    return out


def _sine(freq, n, sr, phase):
    sin = math.sin
    if isinstance(freq, (int, float)):
        w = TWO_PI * freq / sr
        p0 = TWO_PI * phase
        return [sin(p0 + w * i) for i in range(n)]
    out = [0.0] * n
    p = TWO_PI * phase
    k = TWO_PI / sr
    for i in range(n):
        out[i] = sin(p)
        p += freq[i] * k
    return out


def glide(f0, f1, n, curve="exp"):
    """Per-sample frequencies moving from f0 to f1 ('exp' moves evenly in pitch, 'lin' in Hz)."""
    if n <= 1:
        return [float(f0)] * n
    if curve == "exp":
        r = math.log(f1 / f0) / (n - 1)
        return [f0 * math.exp(r * i) for i in range(n)]
    d = (f1 - f0) / (n - 1)
    return [f0 + d * i for i in range(n)]


def vibrato(freqs, sr, rate, depth_semitones, delay=0.0):
    """Add a sine vibrato to per-sample frequencies, fading in after `delay` seconds."""
    out = list(freqs)
    d0 = int(delay * sr)
    ramp = max(1, int(0.15 * sr))
    w = TWO_PI * rate / sr
    for i in range(d0, len(out)):
        amt = min(1.0, (i - d0) / ramp) * depth_semitones
        out[i] *= 2.0 ** (amt * math.sin(w * (i - d0)) / 12.0)
    return out


def noise(n, rng):
    r = rng.random
    return [2.0 * r() - 1.0 for _ in range(n)]


# --- envelopes -------------------------------------------------------------------------------------------

def env_points(points, n, sr):
    """Piecewise-linear envelope through (seconds, level) points; holds the last level to the end."""
    out = [0.0] * n
    pts = [(int(round(t * sr)), v) for t, v in points]
    for (i0, v0), (i1, v1) in zip(pts, pts[1:]):
        span = max(1, i1 - i0)
        for i in range(max(0, i0), min(n, i1)):
            out[i] = v0 + (v1 - v0) * (i - i0) / span
    last_i, last_v = pts[-1]
    for i in range(max(0, last_i), n):
        out[i] = last_v
    return out


def env_decay(n, sr, tau, attack=0.002):
    """A quick linear attack then an exponential decay with time constant `tau` seconds."""
    a = max(1, int(attack * sr))
    k = math.exp(-1.0 / (tau * sr))
    out = [0.0] * n
    v = 1.0
    for i in range(n):
        if i < a:
            out[i] = i / a
        else:
            out[i] = v
            v *= k
    return out


def env_adsr(n, sr, attack, decay, sustain, release, gate):
    """Classic ADSR; `gate` seconds is when the release starts. The tail after the release is silent."""
    a = max(1, int(attack * sr))
    d = max(1, int(decay * sr))
    g = max(a, int(gate * sr))
    r = max(1, int(release * sr))
    out = [0.0] * n
    level = 0.0
    for i in range(n):
        if i < g:
            if i < a:
                level = i / a
            elif i < a + d:
                level = 1.0 - (1.0 - sustain) * (i - a) / d
            else:
                level = sustain
            out[i] = level
        else:
            j = i - g
            if j < r:
                # exponential-ish release from the held level
                out[i] = level * (1.0 - j / r) ** 2
            else:
                break
    return out


def apply(sig, env):
    return [s * e for s, e in zip(sig, env)]


def fade(sig, sr, fade_in=0.001, fade_out=0.008):
    """Short raised-cosine fades so a clip starts and ends on silence without a click."""
    out = list(sig)
    n = len(out)
    fi = min(n // 2, max(1, int(fade_in * sr)))
    fo = min(n // 2, max(1, int(fade_out * sr)))
    for i in range(fi):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
    for i in range(fo):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fo)
    return out


# --- filters --------------------------------------------------------------------------------------------

def lowpass(sig, cutoff, sr):
    """One-pole low-pass; `cutoff` is a number or a per-sample list."""
    out = [0.0] * len(sig)
    y = 0.0
    if isinstance(cutoff, (int, float)):
        a = 1.0 - math.exp(-TWO_PI * cutoff / sr)
        for i, x in enumerate(sig):
            y += a * (x - y)
            out[i] = y
    else:
        k = -TWO_PI / sr
        exp = math.exp
        for i, x in enumerate(sig):
            y += (1.0 - exp(k * cutoff[i])) * (x - y)
            out[i] = y
    return out


def highpass(sig, cutoff, sr):
    """One-pole high-pass (the input less its low-passed self)."""
    low = lowpass(sig, cutoff, sr)
    return [x - l for x, l in zip(sig, low)]


def svf(sig, cutoff, q, sr, mode="low"):
    """State-variable filter (trapezoidal form), stable at any cutoff below Nyquist.

    `cutoff` is a number or a per-sample list; `mode` is 'low', 'band' or 'high'.
    """
    n = len(sig)
    out = [0.0] * n
    ic1 = ic2 = 0.0
    k = 1.0 / q
    nyq = sr * 0.49
    const = isinstance(cutoff, (int, float))
    if const:
        g = math.tan(math.pi * min(cutoff, nyq) / sr)
        a1 = 1.0 / (1.0 + g * (g + k))
        a2 = g * a1
        a3 = g * a2
    tan = math.tan
    pi_sr = math.pi / sr
    for i in range(n):
        if not const:
            c = cutoff[i]
            if c > nyq:
                c = nyq
            g = tan(pi_sr * c)
            a1 = 1.0 / (1.0 + g * (g + k))
            a2 = g * a1
            a3 = g * a2
        v0 = sig[i]
        v3 = v0 - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == "low":
            out[i] = v2
        elif mode == "band":
            out[i] = v1
        else:
            out[i] = v0 - k * v1 - v2
    return out


# --- mixing and levels -------------------------------------------------------------------------------------

def add(dst, src, offset=0, gain=1.0):
    """Mix `src` into `dst` starting at `offset`, growing `dst` when needed."""
    end = offset + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, s in enumerate(src):
        dst[offset + i] += s * gain
    return dst


def add_wrapped(dst, src, offset, gain=1.0):
    """Mix `src` into the loop buffer `dst`, wrapping whatever runs past the end back to the start."""
    n = len(dst)
    offset %= n
    first = min(len(src), n - offset)
    for i in range(first):
        dst[offset + i] += src[i] * gain
    pos = first
    while pos < len(src):
        take = min(len(src) - pos, n)
        for i in range(take):
            dst[i] += src[pos + i] * gain
        pos += take


def scale(sig, gain):
    return [s * gain for s in sig]


def mix(*parts):
    """Sum signals of any lengths (each part is a list, or a (list, gain) or (list, gain, offset) tuple)."""
    out = []
    for p in parts:
        if isinstance(p, tuple):
            sig = p[0]
            gain = p[1] if len(p) > 1 else 1.0
            offset = p[2] if len(p) > 2 else 0
        else:
            sig, gain, offset = p, 1.0, 0
        add(out, sig, offset, gain)
    return out


def pad_to(sig, n):
    if len(sig) >= n:
        return sig[:n]
    return sig + [0.0] * (n - len(sig))


def peak(sig):
    return max((abs(s) for s in sig), default=0.0)


def db(value):
    return -120.0 if value <= 1e-6 else 20.0 * math.log10(value)


def rms(sig):
    if not sig:
        return 0.0
    return math.sqrt(sum(s * s for s in sig) / len(sig))


def normalize(sig, peak_db=-3.0):
    p = peak(sig)
    if p <= 0.0:
        return list(sig)
    return scale(sig, 10.0 ** (peak_db / 20.0) / p)


def soft_clip(sig, drive=1.0):
    t = math.tanh
    if drive == 1.0:
        return [t(s) for s in sig]
    inv = 1.0 / t(drive)
    return [t(s * drive) * inv for s in sig]


def dc_block(sig, sr, cutoff=20.0):
    return highpass(sig, cutoff, sr)
