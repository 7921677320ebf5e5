"""The catalogue of Dashwell's sound effects.

Each effect is a small recipe over the building blocks of dsp.py. They are short and dry, start with a
clear attack and sit centred in pitch, because several of them are played at a random pitch between 0.6
and 1.1 of the original: a clean, centred sound still reads at either end of that range.

Pitch sets: coins climb an A major pentatonic (A5 B5 C#6 E6 F#6) with a bright grace-note "ding"; letters
climb a G major pentatonic an octave lower (G4 A4 B4 D5 E5) with a round mallet and a fifth on top, and the
letter reward plays the five letter notes in a run that lands on a G major chord.
"""

import math

from dsp import (TWO_PI, add, apply, env_decay, env_points, glide, hz, lowpass, highpass,
                 mix, noise, osc, samples, scale, soft_clip, svf, vibrato)

COIN_NOTES = ["A5", "B5", "C#6", "E6", "F#6"]
LETTER_NOTES = ["G4", "A4", "B4", "D5", "E5"]


# --- voices shared by several effects -------------------------------------------------------------------

def bell(freq, dur, sr, tau=0.25, bright=1.0, stretch=True):
    """A small struck bell: a few partials, the high ones dying first.

    Stretched partials give the glassy ring of the sparkles; unstretched ones keep a coin's ding steady
    where it sits on a square wave of the same pitch (no beating between the two).
    """
    n = samples(dur, sr)
    partials = [(1.0, 1.0, 1.0), (2.0, 0.32 * bright, 0.55), (3.01 if stretch else 3.0, 0.16 * bright, 0.35),
                (4.18 if stretch else 4.0, 0.08 * bright, 0.22)]
    out = [0.0] * n
    for ratio, amp, t in partials:
        f = freq * ratio
        if f > sr * 0.45:
            continue
        add(out, apply(osc("sine", f, n, sr), env_decay(n, sr, tau * t, attack=0.001)), 0, amp)
    return out


def mallet(freq, dur, sr, tau=0.18):
    """A round wooden mallet: a strong fundamental, the bar's high 3.9x mode and a soft strike tick."""
    n = samples(dur, sr)
    body = apply(osc("sine", freq, n, sr), env_decay(n, sr, tau, attack=0.0015))
    mode = apply(osc("sine", freq * 3.93, n, sr), env_decay(n, sr, tau * 0.18, attack=0.0008))
    third = apply(osc("sine", freq * 2.0, n, sr), env_decay(n, sr, tau * 0.4, attack=0.001))
    return mix(body, (mode, 0.28), (third, 0.12))


def chip(shape, freq, dur, sr, tau, attack=0.002, cutoff=7000.0):
    """A plain synth note with a quick decay, softened by a low-pass."""
    n = samples(dur, sr)
    sig = apply(osc(shape, freq, n, sr), env_decay(n, sr, tau, attack=attack))
    return lowpass(sig, cutoff, sr)


def thump(f0, f1, dur, sr, tau, sweep=0.06):
    """A low body hit: a sine dropping from f0 to f1."""
    n = samples(dur, sr)
    sn = min(n, samples(sweep, sr))
    freqs = glide(f0, f1, sn) + [float(f1)] * (n - sn)
    return apply(osc("sine", freqs, n, sr), env_decay(n, sr, tau, attack=0.001))


def noise_burst(dur, sr, rng, tau, low=None, high=None, band=None, q=0.9, attack=0.001):
    n = samples(dur, sr)
    sig = noise(n, rng)
    if band is not None:
        sig = svf(sig, band, q, sr, "band")
    if low is not None:
        sig = lowpass(lowpass(sig, low, sr), low, sr)
    if high is not None:
        sig = highpass(sig, high, sr)
    return apply(sig, env_decay(n, sr, tau, attack=attack))


def at(seconds, sr):
    return int(round(seconds * sr))


def tremolo(sig, sr, rate, depth):
    w = TWO_PI * rate / sr
    return [s * (1.0 - depth * (0.5 + 0.5 * math.cos(w * i))) for i, s in enumerate(sig)]


# --- movement ----------------------------------------------------------------------------------------------

def jump(sr, rng):
    n = samples(0.2, sr)
    sweep = samples(0.11, sr)
    freqs = glide(250.0, 610.0, sweep) + glide(610.0, 660.0, n - sweep, "lin")
    body = apply(osc("hollow", freqs, n, sr), env_points([(0, 0), (0.003, 1), (0.07, 0.6), (0.2, 0)], n, sr))
    body = lowpass(body, 3200.0, sr)
    sub = apply(osc("sine", freqs, n, sr), env_points([(0, 0), (0.003, 1), (0.06, 0.5), (0.16, 0)], n, sr))
    puff = noise_burst(0.05, sr, rng, 0.012, band=2200.0, q=0.8)
    return mix((body, 0.6), (sub, 0.5), (puff, 0.35))


def double_jump(sr, rng):
    n1 = samples(0.07, sr)
    c1 = apply(osc("hollow", glide(420.0, 820.0, n1), n1, sr), env_points([(0, 0), (0.002, 1), (0.07, 0)], n1, sr))
    n2 = samples(0.16, sr)
    f2 = glide(620.0, 1240.0, samples(0.09, sr)) + [1240.0] * (n2 - samples(0.09, sr))
    c2 = apply(osc("hollow", f2, n2, sr), env_points([(0, 0), (0.002, 1), (0.06, 0.7), (0.16, 0)], n2, sr))
    sparkle = bell(2480.0, 0.2, sr, tau=0.06, bright=0.3)
    air = noise_burst(0.14, sr, rng, 0.04, band=3500.0, q=1.2, attack=0.02)
    out = mix((lowpass(c1, 4000.0, sr), 0.55), (lowpass(c2, 4500.0, sr), 0.6, at(0.055, sr)),
              (sparkle, 0.22, at(0.1, sr)), (air, 0.2))
    return out + [0.0] * (samples(0.28, sr) - len(out))


def footstep(index):
    def build(sr, rng):
        # each step its own shoe: a slightly different knock and grit, all of them short and low
        knock = 78.0 + 9.0 * index + 10.0 * rng.random()
        grit_cut = 900.0 + 500.0 * rng.random()
        body = thump(knock * 1.5, knock, 0.08, sr, 0.018, sweep=0.02)
        grit = noise_burst(0.08, sr, rng, 0.014 + 0.006 * rng.random(), low=grit_cut, high=160.0)
        scuff = noise_burst(0.06, sr, rng, 0.008, band=3000.0 + 800.0 * rng.random(), q=1.0,
                            attack=0.004)
        out = mix((body, 0.8), (grit, 1.6), (scuff, 0.12, at(0.004 + 0.006 * rng.random(), sr)))
        return out[:samples(0.085, sr)]
    return build


def landing(sr, rng):
    body = thump(120.0, 46.0, 0.24, sr, 0.07, sweep=0.09)
    dust = noise_burst(0.2, sr, rng, 0.05, low=1800.0, high=120.0)
    # a few grains of gravel settling after the impact
    n = samples(0.2, sr)
    grains = [0.0] * n
    for k in range(7):
        start = at(0.02 + 0.11 * rng.random(), sr)
        g = noise_burst(0.012, sr, rng, 0.003, band=2500.0 + 2000.0 * rng.random(), q=2.0)
        add(grains, g, start, 0.25 + 0.25 * rng.random())
    out = mix((body, 0.9), (dust, 1.1), (grains[:n], 0.5))
    return out[:samples(0.24, sr)]


def swish(sr, rng):
    n = samples(0.3, sr)
    cut = env_points([(0, 500.0), (0.12, 3300.0), (0.3, 1200.0)], n, sr)
    sig = svf(noise(n, rng), cut, 1.6, sr, "band")
    sig = apply(sig, env_points([(0, 0), (0.06, 0.7), (0.12, 1.0), (0.3, 0)], n, sr))
    return sig


def bike_throw(sr, rng):
    """The bike let go: an air swish over the rattle of a chain and a spinning free wheel."""
    n = samples(0.42, sr)
    cut = env_points([(0, 700.0), (0.1, 2800.0), (0.42, 900.0)], n, sr)
    air = apply(svf(noise(n, rng), cut, 1.4, sr, "band"), env_points([(0, 0), (0.05, 1.0), (0.42, 0)], n, sr))
    rattle = [0.0] * n
    for k in range(16):
        start = at(0.03 + k * 0.022 + 0.006 * rng.random(), sr)
        click = noise_burst(0.008, sr, rng, 0.002, band=3800.0 + 900.0 * rng.random(), q=3.0)
        add(rattle, click, start, 0.5 * (1.0 - k / 16.0))
    return mix((air, 0.8), (rattle[:n], 0.7))


def bike_catch(sr, rng):
    """The rider back on the bike: the saddle's thump and two rings of the handlebar bell."""
    seat = thump(160.0, 70.0, 0.16, sr, 0.05, sweep=0.05)
    n = samples(0.5, sr)
    ring = [0.0] * n
    add(ring, bell(hz("E6"), 0.45, sr, tau=0.18, bright=0.8), at(0.04, sr), 0.6)
    add(ring, bell(hz("E6"), 0.3, sr, tau=0.12, bright=0.8), at(0.16, sr), 0.45)
    out = [0.0] * n
    add(out, seat, 0, 0.9)
    add(out, ring, 0, 1.0)
    return out


# --- pickups ---------------------------------------------------------------------------------------------

def coin(index):
    def build(sr, rng):
        main = hz(COIN_NOTES[index])
        grace = main * 2.0 ** (-5.0 / 12.0)
        g = mix((chip("square", grace, 0.06, sr, 0.03, cutoff=5000.0), 0.45),
                (chip("sine", grace, 0.06, sr, 0.03), 0.55))
        g = [s * min(1.0, (len(g) - i) / 40.0) for i, s in enumerate(g)]
        ring = mix((chip("square", main, 0.34, sr, 0.09, cutoff=6000.0), 0.35),
                   (bell(main, 0.34, sr, tau=0.16, bright=0.6, stretch=False), 0.7))
        return mix((g, 0.8), (ring, 1.0, at(0.045, sr)))
    return build


def letter(index):
    def build(sr, rng):
        f = hz(LETTER_NOTES[index])
        fifth = f * 2.0 ** (7.0 / 12.0)
        pop_n = samples(0.02, sr)
        pop = apply(osc("sine", glide(1400.0, 500.0, pop_n), pop_n, sr), env_decay(pop_n, sr, 0.005))
        low = mallet(f, 0.5, sr, tau=0.16)
        high = mallet(fifth, 0.45, sr, tau=0.14)
        shimmer = tremolo(bell(f * 4.0, 0.4, sr, tau=0.12, bright=0.2), sr, 14.0, 0.5)
        out = mix((pop, 0.3), (low, 0.8), (high, 0.6, at(0.055, sr)), (shimmer, 0.12, at(0.06, sr)))
        return out[:samples(0.5, sr)]
    return build


def letter_reward(sr, rng):
    n = samples(1.15, sr)
    out = [0.0] * n
    for k, name in enumerate(LETTER_NOTES):
        add(out, mallet(hz(name), 0.45, sr, tau=0.12), at(0.065 * k, sr), 0.6)
    start = at(0.34, sr)
    hold = n - start
    chord = ["G4", "B4", "D5", "G5"]
    for name in chord:
        add(out, mallet(hz(name), 0.8, sr, tau=0.3), start, 0.45)
        freqs = vibrato([hz(name)] * hold, sr, 5.5, 0.12, delay=0.15)
        pad = apply(osc("organ", freqs, hold, sr),
                    env_points([(0, 0), (0.02, 1.0), (0.3, 0.6), (0.81, 0)], hold, sr))
        add(out, lowpass(pad, 3000.0, sr), start, 0.16)
    for k, name in enumerate(["D6", "E6", "G6", "B6", "D7"]):
        add(out, bell(hz(name), 0.3, sr, tau=0.1, bright=0.3), start + at(0.03 * k, sr), 0.12)
    return out[:n]


def collectible(sr, rng):
    n = samples(0.9, sr)
    out = [0.0] * n
    notes = ["C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"]
    for k, name in enumerate(notes):
        add(out, bell(hz(name), 0.4, sr, tau=0.22, bright=0.5), at(0.042 * k, sr), 0.5 - 0.02 * k)
    hold = n - at(0.3, sr)
    for name, amp in (("C5", 0.3), ("G5", 0.22), ("E6", 0.12)):
        pad = apply(osc("triangle", hz(name), hold, sr),
                    env_points([(0, 0), (0.04, 1.0), (0.6, 0)], hold, sr))
        add(out, tremolo(pad, sr, 11.0, 0.45), at(0.3, sr), amp)
    pop = thump(900.0, 300.0, 0.04, sr, 0.01, sweep=0.02)
    return mix((out, 1.0), (pop, 0.35))[:n]


def powerup_pick(sr, rng):
    n = samples(0.66, sr)
    rise = samples(0.32, sr)
    freqs = glide(220.0, 880.0, rise)
    sweep = svf(osc("saw", freqs, rise, sr), glide(600.0, 5000.0, rise), 1.8, sr, "low")
    sweep = apply(tremolo(sweep, sr, 18.0, 0.35), env_points([(0, 0), (0.004, 0.8), (0.3, 1.0), (0.32, 0)], rise, sr))
    out = [0.0] * n
    add(out, sweep, 0, 0.5)
    start = at(0.3, sr)
    for name, amp in (("E5", 0.35), ("B5", 0.3), ("E6", 0.3)):
        add(out, chip("pulse", hz(name), 0.36, sr, 0.12, cutoff=5500.0), start, amp)
    add(out, bell(hz("B6"), 0.3, sr, tau=0.12, bright=0.3), start + at(0.04, sr), 0.2)
    return out[:n]


def powerup_end(sr, rng):
    n = samples(0.5, sr)
    freqs = glide(880.0, 330.0, n)
    sig = mix((osc("triangle", freqs, n, sr), 0.7), (osc("square", freqs, n, sr), 0.25))
    sig = svf(sig, glide(4000.0, 700.0, n), 1.2, sr, "low")
    sig = tremolo(sig, sr, 10.0, 0.5)
    return apply(sig, env_points([(0, 0), (0.004, 1.0), (0.3, 0.6), (0.5, 0)], n, sr))


def extra_life(sr, rng):
    n = samples(0.8, sr)
    out = [0.0] * n
    notes = ["E5", "G5", "C6", "E6", "G6"]
    for k, name in enumerate(notes):
        add(out, chip("pulse", hz(name), 0.12, sr, 0.05, cutoff=6000.0), at(0.06 * k, sr), 0.45)
        add(out, chip("sine", hz(name) * 0.5, 0.12, sr, 0.05), at(0.06 * k, sr), 0.3)
    start = at(0.33, sr)
    for name in ("C6", "E6", "G6"):
        hold = n - start
        freqs = vibrato([hz(name)] * hold, sr, 6.0, 0.15, delay=0.08)
        note = apply(osc("pulse", freqs, hold, sr), env_points([(0, 0), (0.003, 1.0), (0.15, 0.55), (0.47, 0)], hold, sr))
        add(out, lowpass(note, 5000.0, sr), start, 0.28)
    return out


def hit(sr, rng):
    body = thump(150.0, 55.0, 0.3, sr, 0.06, sweep=0.08)
    crack = noise_burst(0.12, sr, rng, 0.03, band=1700.0, q=0.8)
    knock = chip("square", 240.0, 0.08, sr, 0.025, cutoff=2500.0)
    out = mix((body, 1.0), (crack, 1.4), (knock, 0.35))
    return soft_clip(scale(out, 1.4))[:samples(0.3, sr)]


def death(sr, rng):
    n = samples(1.0, sr)
    freqs = vibrato(glide(520.0, 90.0, n), sr, 7.0, 0.9, delay=0.1)
    womp = osc("square", freqs, n, sr)
    womp = svf(womp, glide(3200.0, 380.0, n), 1.3, sr, "low")
    womp = apply(womp, env_points([(0, 0), (0.005, 1.0), (0.7, 0.8), (0.98, 0)], n, sr))
    thud = mix((thump(130.0, 50.0, 0.25, sr, 0.06), 1.0), (noise_burst(0.1, sr, rng, 0.025, band=1400.0), 0.8))
    return mix((womp, 0.55), (thud, 0.8))[:n]


def goal(sr, rng):
    n = samples(1.2, sr)
    out = [0.0] * n

    def brass(freq, dur, amp, start, hold_vibrato=False):
        m = samples(dur, sr)
        f = [freq] * m
        if hold_vibrato:
            f = vibrato(f, sr, 5.5, 0.15, delay=0.2)
        cut = env_points([(0, 700.0), (0.03, 3600.0), (0.2, 2200.0)], m, sr)
        sig = svf(mix((osc("saw", f, m, sr), 0.6), (osc("saw", [x * 1.004 for x in f], m, sr), 0.4)), cut, 1.1, sr, "low")
        sig = apply(sig, env_points([(0, 0), (0.008, 1.0), (0.08, 0.8), (dur - 0.1, 0.7), (dur, 0)], m, sr))
        add(out, sig, at(start, sr), amp)

    for k, name in enumerate(["G4", "C5", "E5"]):
        brass(hz(name), 0.11, 0.5, 0.1 * k)
    brass(hz("G5"), 0.88, 0.45, 0.3, True)
    for name in ("C4", "E4", "G4", "C5"):
        brass(hz(name), 0.88, 0.22, 0.3)
    for k, name in enumerate(["C7", "G6", "E6", "C6"]):
        add(out, bell(hz(name), 0.4, sr, tau=0.14, bright=0.3), at(0.3 + 0.05 * k, sr), 0.12)
    return out


# --- interface and countdown --------------------------------------------------------------------------------

def ui_select(sr, rng):
    n = samples(0.09, sr)
    sw = samples(0.012, sr)
    freqs = glide(620.0, 900.0, sw) + [900.0] * (n - sw)
    tone = apply(osc("sine", freqs, n, sr), env_decay(n, sr, 0.025, attack=0.0015))
    air = apply(osc("triangle", [f * 2.0 for f in freqs], n, sr), env_decay(n, sr, 0.012, attack=0.0015))
    return mix((tone, 0.9), (lowpass(air, 3000.0, sr), 0.12))


def ui_back(sr, rng):
    n = samples(0.1, sr)
    sw = samples(0.025, sr)
    freqs = glide(700.0, 460.0, sw) + [460.0] * (n - sw)
    tone = apply(osc("sine", freqs, n, sr), env_decay(n, sr, 0.03, attack=0.0015))
    body = apply(osc("triangle", freqs, n, sr), env_decay(n, sr, 0.015, attack=0.0015))
    return mix((tone, 0.9), (lowpass(body, 2500.0, sr), 0.15))


def countdown_tick(sr, rng):
    f = hz("A5")
    n = samples(0.16, sr)
    tone = apply(osc("hollow", f, n, sr), env_decay(n, sr, 0.05, attack=0.0015))
    return mix((lowpass(tone, 5000.0, sr), 0.7), (chip("sine", f, 0.16, sr, 0.06), 0.4))


def countdown_go(sr, rng):
    n = samples(0.55, sr)
    out = [0.0] * n
    for name, amp in (("A5", 0.45), ("C#6", 0.3), ("E6", 0.3), ("A6", 0.25)):
        f = vibrato([hz(name)] * n, sr, 6.0, 0.08, delay=0.12)
        tone = apply(osc("hollow", f, n, sr), env_points([(0, 0), (0.002, 1.0), (0.12, 0.6), (0.55, 0)], n, sr))
        add(out, lowpass(tone, 6000.0, sr), 0, amp)
    return out


# --- the catalogue ---------------------------------------------------------------------------------------------

def catalogue():
    """(name, role, recipe) for every effect, in the order they are written and listed."""
    items = [
        ("jump", "the character leaves the ground", jump),
        ("double_jump", "a jump in the air", double_jump),
    ]
    for i in range(5):
        items.append(("coin_%d" % i, "coin picked, step %d of the rising coin set" % i, coin(i)))
    for i in range(5):
        items.append(("letter_%d" % i, "letter picked, the %s letter of the word" % ["first", "second", "third", "fourth", "fifth"][i], letter(i)))
    items += [
        ("letter_reward", "the full word is spelt: letter set reward", letter_reward),
        ("collectible", "the level's hidden collectible picked", collectible),
        ("powerup_pick", "a power-up picked and its effect starts", powerup_pick),
        ("powerup_end", "a power-up effect runs out", powerup_end),
        ("extra_life", "an extra life gained", extra_life),
        ("hit", "the character hits a hazard", hit),
        ("death", "the character dies, a life is lost", death),
        ("goal", "the goal line is reached", goal),
        ("ui_select", "a menu button pressed or confirmed", ui_select),
        ("ui_back", "back or close in a menu", ui_back),
        ("swish", "a fast object, a throw or a screen sliding in", swish),
    ]
    for i in range(4):
        items.append(("footstep_%d" % i, "running step, variant %d of 4" % i, footstep(i)))
    items += [
        ("landing", "the character lands on the ground", landing),
        ("countdown_tick", "start countdown: one of the counted seconds", countdown_tick),
        ("countdown_go", "start countdown: go", countdown_go),
        ("bike_throw", "the cyclist throws the bike away", bike_throw),
        ("bike_catch", "the cyclist lands back on the bike", bike_catch),
    ]
    import level_sounds  # the levels' own effects come after the shared ones
    return items + level_sounds.effects()
