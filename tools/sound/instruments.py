"""The band: drum and synth voices that the sequencer plays.

An instrument turns (MIDI note, gate length in samples) into a list of samples that includes its release
tail. Renders are cached, so a hi-hat or a repeated bass note is synthesised once per song; velocity is
applied by the sequencer as a plain gain.
"""

import math
import random
import zlib

from dsp import (TWO_PI, add, apply, env_adsr, env_decay, env_points, glide, hz, lowpass, highpass, mix,
                 noise, osc, samples, svf, vibrato)


class Instrument:
    release = 0.1  # seconds of tail after the gate closes

    def __init__(self, sr, **options):
        self.sr = sr
        self.options = options
        self._cache = {}

    def render(self, note, gate):
        key = (note, gate)
        sig = self._cache.get(key)
        if sig is None:
            sig = self.voice(note, gate)
            self._cache[key] = sig
        return sig

    def rng(self, note, gate):
        # every voice that needs noise gets its own seed, so a note sounds the same in every run
        return random.Random(zlib.crc32(("%s:%d:%d" % (type(self).__name__, note, gate)).encode()))

    def voice(self, note, gate):
        raise NotImplementedError


# --- drums ----------------------------------------------------------------------------------------------

class Kick(Instrument):
    def voice(self, note, gate):
        sr = self.sr
        punch = self.options.get("punch", 1.0)
        n = samples(0.32, sr)
        sw = samples(0.045, sr)
        freqs = glide(150.0, 52.0, sw) + glide(52.0, 46.0, n - sw)
        body = apply(osc("sine", freqs, n, sr), env_points([(0, 0), (0.002, 1.0), (0.08, 0.7), (0.32, 0)], n, sr))
        click = apply(noise(samples(0.006, sr), self.rng(note, gate)), env_decay(samples(0.006, sr), sr, 0.0015))
        return mix((body, 1.0), (lowpass(click, 3500.0, sr), 0.3 * punch))


class Snare(Instrument):
    def voice(self, note, gate):
        sr = self.sr
        n = samples(0.2, sr)
        tone = apply(osc("sine", glide(230.0, 180.0, n), n, sr), env_decay(n, sr, 0.04, attack=0.001))
        rattle = highpass(noise(n, self.rng(note, gate)), 1200.0, sr)
        rattle = apply(svf(rattle, 5200.0, 0.7, sr, "low"), env_decay(n, sr, 0.055, attack=0.001))
        return mix((tone, 0.55), (rattle, 0.8))


class Clap(Instrument):
    def voice(self, note, gate):
        sr = self.sr
        n = samples(0.22, sr)
        src = svf(noise(n, self.rng(note, gate)), 1300.0, 1.2, sr, "band")
        env = [0.0] * n
        for start in (0.0, 0.011, 0.022):
            add(env, env_decay(samples(0.012, sr), sr, 0.004, attack=0.0005), int(start * sr), 0.8)
        tail = env_decay(n - samples(0.03, sr), sr, 0.06, attack=0.001)
        add(env, tail, samples(0.03, sr), 1.0)
        return apply(src, env[:n])


class Hat(Instrument):
    def voice(self, note, gate):
        sr = self.sr
        decay = self.options.get("decay", 0.035)
        n = samples(decay * 5 + 0.01, sr)
        sig = svf(svf(noise(n, self.rng(note, gate)), 7000.0, 0.7, sr, "high"), 9000.0, 0.8, sr, "low")
        return apply(sig, env_decay(n, sr, decay, attack=0.0008))


class Shaker(Instrument):
    def voice(self, note, gate):
        sr = self.sr
        n = samples(0.09, sr)
        sig = svf(noise(n, self.rng(note, gate)), 6500.0, 1.1, sr, "band")
        return apply(sig, env_points([(0, 0), (0.012, 1.0), (0.03, 0.5), (0.09, 0)], n, sr))


class Rim(Instrument):
    def voice(self, note, gate):
        sr = self.sr
        n = samples(0.06, sr)
        body = mix((osc("sine", 820.0, n, sr), 0.6), (osc("sine", 1650.0, n, sr), 0.35))
        knock = svf(noise(n, self.rng(note, gate)), 2500.0, 1.5, sr, "band")
        return apply(mix((body, 1.0), (knock, 0.5)), env_decay(n, sr, 0.012, attack=0.0008))


class Tom(Instrument):
    def voice(self, note, gate):
        sr = self.sr
        n = samples(0.3, sr)
        f = hz(note)
        body = apply(osc("sine", glide(f * 1.5, f, samples(0.04, sr)) + [f] * (n - samples(0.04, sr)), n, sr),
                     env_decay(n, sr, 0.09, attack=0.001))
        skin = apply(svf(noise(n, self.rng(note, gate)), f * 4, 1.0, sr, "band"), env_decay(n, sr, 0.02))
        return mix((body, 1.0), (skin, 0.3))


# --- tonal voices --------------------------------------------------------------------------------------------

class EPiano(Instrument):
    """A soft electric piano: a sine carrier with a decaying 1:1 modulator for the bell-like bite."""
    release = 0.15

    def voice(self, note, gate):
        sr = self.sr
        f = hz(note)
        n = gate + samples(self.release, sr)
        amp = env_decay(n, sr, 0.9, attack=0.003)
        rel0 = gate
        for i in range(rel0, n):
            amp[i] *= (1.0 - (i - rel0) / (n - rel0)) ** 2
        w = TWO_PI * f / sr
        kd = math.exp(-1.0 / (0.25 * sr))
        index = 1.1
        out = [0.0] * n
        sin = math.sin
        for i in range(n):
            out[i] = sin(w * i + index * sin(w * i)) * amp[i]
            index = 0.25 + (index - 0.25) * kd
        tine = apply(osc("sine", f * 3.0, n, sr), env_decay(n, sr, 0.05, attack=0.001))
        return mix((out, 1.0), (tine, 0.08))


class Pluck(Instrument):
    """A plucked string (Karplus-Strong): a burst of noise circulating through a damped delay."""
    release = 0.25

    def voice(self, note, gate):
        sr = self.sr
        f = hz(note)
        n = gate + samples(self.release, sr)
        # loop delay = P samples + 0.5 from the two-point average + d from a tuning all-pass
        period = sr / f
        p = max(2, int(period - 0.6))
        d = period - 0.5 - p
        c = (1.0 - d) / (1.0 + d)
        excite = highpass(lowpass(noise(p, self.rng(note, gate)), f * 6.0, sr), f * 0.5, sr)
        damp = self.options.get("damp", 0.996)
        y = [0.0] * n
        x1 = y1 = 0.0
        for i in range(n):
            if i > p:
                u = damp * 0.5 * (y[i - p] + y[i - p - 1])
            elif i == p:
                u = damp * 0.5 * y[0]
            else:
                u = 0.0
            v = c * u + x1 - c * y1
            x1 = u
            y1 = v
            y[i] = v + excite[i] if i < p else v
        out = lowpass(y, self.options.get("tone", 4000.0), sr)
        tail = n - gate
        for i in range(gate, n):
            out[i] *= (1.0 - (i - gate) / tail) ** 2
        return out


class Bass(Instrument):
    """A round sub bass for calm songs, or a filtered saw bass with a snappy envelope for busy ones."""
    release = 0.05

    def voice(self, note, gate):
        sr = self.sr
        f = hz(note)
        n = gate + samples(self.release, sr)
        style = self.options.get("style", "round")
        env = env_adsr(n, sr, 0.004, 0.12, 0.75, self.release, gate / sr)
        if style == "round":
            sig = mix((osc("sine", f, n, sr), 1.0), (osc("triangle", f * 2.0, n, sr), 0.18))
            sig = lowpass(sig, 900.0, sr)
        else:
            raw = mix((osc("saw", f, n, sr), 0.7), (osc("square", f * 0.5, n, sr), 0.25), (osc("sine", f, n, sr), 0.4))
            cut = env_points([(0, 350.0), (0.004, 2200.0), (0.12, 700.0), (n / sr, 500.0)], n, sr)
            sig = svf(raw, cut, 1.6, sr, "low")
        return apply(sig, env)


class Flute(Instrument):
    """A breathy soft lead: nearly a sine, a little second and third harmonic, late vibrato."""
    release = 0.12

    def voice(self, note, gate):
        sr = self.sr
        f = hz(note)
        n = gate + samples(self.release, sr)
        freqs = vibrato([f] * n, sr, 5.2, 0.18, delay=0.22)
        tone = mix((osc("sine", freqs, n, sr), 1.0), (osc("sine", [x * 2 for x in freqs], n, sr), 0.22),
                   (osc("sine", [x * 3 for x in freqs], n, sr), 0.07))
        breath = svf(noise(n, self.rng(note, gate)), f * 2.0, 2.0, sr, "band")
        env = env_adsr(n, sr, 0.035, 0.2, 0.75, self.release, gate / sr)
        chiff = env_decay(n, sr, 0.03, attack=0.01)
        return apply(mix((tone, 1.0), (apply(breath, chiff), 0.12), (breath, 0.02)), env)


class Lead(Instrument):
    """A bright but rounded synth lead: two detuned pulses through a low-pass, vibrato on long notes."""
    release = 0.08

    def voice(self, note, gate):
        sr = self.sr
        f = hz(note)
        n = gate + samples(self.release, sr)
        freqs = vibrato([f] * n, sr, 5.5, 0.2, delay=0.18)
        raw = mix((osc("pulse", freqs, n, sr), 0.55), (osc("saw", [x * 1.005 for x in freqs], n, sr), 0.35),
                  (osc("sine", [x * 0.5 for x in freqs], n, sr), 0.2))
        cut = env_points([(0, 1200.0), (0.01, self.options.get("bright", 3400.0)), (0.25, 2200.0)], n, sr)
        sig = svf(raw, cut, 1.0, sr, "low")
        return apply(sig, env_adsr(n, sr, 0.005, 0.12, 0.7, self.release, gate / sr))


class Pad(Instrument):
    """A warm pad: detuned saws under a closed filter, slow to come and slow to go."""
    release = 0.5

    def voice(self, note, gate):
        sr = self.sr
        f = hz(note)
        n = gate + samples(self.release, sr)
        raw = mix((osc("saw", f * 0.9965, n, sr), 0.5), (osc("saw", f * 1.0035, n, sr), 0.5),
                  (osc("triangle", f, n, sr), 0.4))
        sig = svf(raw, self.options.get("cutoff", 1300.0), 0.8, sr, "low")
        return apply(sig, env_adsr(n, sr, self.options.get("attack", 0.3), 0.4, 0.8, self.release, gate / sr))


class Stab(Instrument):
    """A short chord stab: a squarish tone whose filter snaps shut."""
    release = 0.04

    def voice(self, note, gate):
        sr = self.sr
        f = hz(note)
        n = gate + samples(self.release, sr)
        raw = mix((osc("square", f, n, sr), 0.5), (osc("saw", f * 1.004, n, sr), 0.5))
        cut = env_points([(0, 900.0), (0.003, 4200.0), (0.09, 1300.0), (n / sr, 900.0)], n, sr)
        sig = svf(raw, cut, 1.4, sr, "low")
        return apply(sig, env_adsr(n, sr, 0.002, 0.08, 0.5, self.release, gate / sr))


class Bell(Instrument):
    """A small glockenspiel for sparkles on top of the mix."""
    release = 0.6

    def voice(self, note, gate):
        sr = self.sr
        f = hz(note)
        n = gate + samples(self.release, sr)
        out = [0.0] * n
        for ratio, amp, tau in ((1.0, 1.0, 0.35), (2.0, 0.3, 0.18), (3.0, 0.12, 0.1), (4.2, 0.06, 0.06)):
            if f * ratio < sr * 0.45:
                add(out, apply(osc("sine", f * ratio, n, sr), env_decay(n, sr, tau, attack=0.001)), 0, amp)
        return out
