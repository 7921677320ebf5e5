"""The sports hall's sounds: the referee's whistle at a start panel, the ball thrown and bouncing on the hall's
wooden floor, the swish and rim of a dunk, and a ball in the net.
"""

from dsp import apply, env_points, mix, noise, osc, samples, svf, vibrato
from effects import at, bell, noise_burst, thump


def whistle(sr, rng):
    """A referee's short double blast: a pea whistle's trill over a breathy edge."""
    n = samples(0.45, sr)
    freqs = vibrato([2850.0] * n, sr, 32.0, 0.35)
    tone = apply(osc("sine", freqs, n, sr), env_points([(0, 0), (0.01, 1), (0.16, 0.9), (0.19, 0.1), (0.23, 0.95),
                                                       (0.4, 0.8), (0.45, 0)], n, sr))
    breath = apply(svf(noise(n, rng), 3000.0, 2.0, sr, "band"),
                   env_points([(0, 0), (0.01, 0.6), (0.19, 0.2), (0.23, 0.6), (0.45, 0)], n, sr))
    return mix((tone, 0.7), (breath, 0.25))


def ball_throw(sr, rng):
    """A ball let go: a short air swish after the slap of the hand."""
    n = samples(0.28, sr)
    cut = env_points([(0, 900.0), (0.08, 3600.0), (0.28, 1400.0)], n, sr)
    air = apply(svf(noise(n, rng), cut, 1.5, sr, "band"), env_points([(0, 0), (0.04, 1.0), (0.28, 0)], n, sr))
    slap = noise_burst(0.04, sr, rng, 0.008, band=1800.0, q=0.9)
    return mix((air, 0.8), (slap, 0.9))


def hoop(sr, rng):
    """A dunk: the net's swish, then the rim's metal ring."""
    n = samples(0.6, sr)
    cut = env_points([(0, 1800.0), (0.12, 5200.0), (0.3, 2600.0)], samples(0.3, sr), sr)
    net = apply(svf(noise(samples(0.3, sr), rng), cut, 1.2, sr, "band"),
                env_points([(0, 0), (0.05, 1.0), (0.3, 0)], samples(0.3, sr), sr))
    rim = bell(880.0, 0.5, sr, tau=0.18, bright=0.8)
    out = mix((net, 0.7), (rim, 0.55, at(0.08, sr)))
    return out[:n]


def goal_net(sr, rng):
    """A ball in the goal: the net's soft rustle over the thud of the frame."""
    n = samples(0.5, sr)
    rustle = apply(svf(noise(n, rng), 1400.0, 0.8, sr, "band"), env_points([(0, 0), (0.02, 1.0), (0.5, 0)], n, sr))
    thud = thump(140.0, 70.0, 0.25, sr, 0.06, sweep=0.05)
    ring = bell(1320.0, 0.4, sr, tau=0.12, bright=0.5)
    out = mix((rustle, 0.7), (thud, 0.8), (ring, 0.3, at(0.02, sr)))
    return out[:n]


# The level's own effects: (name, what it is for, recipe, mix role).
EFFECTS = [
    ("whistle", "a start panel of the sports hall is passed: the sport begins", whistle, "movement"),
    ("ball_throw", "a ball thrown or shot toward a goal", ball_throw, "movement"),
    ("hoop", "a dunk: the net and the rim", hoop, "pickup"),
    ("goal_net", "a ball in the goal", goal_net, "pickup"),
]
