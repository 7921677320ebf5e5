"""The House's own effects (its music loop comes with the level's scenes).

house_slide  the sliding character's seat rubbing down a staircase: a soft wooden rumble with a tick for each
             step edge, made to loop seamlessly (it plays for as long as the slide lasts).
"""

from dsp import add, apply, env_points, noise, samples, svf
from effects import thump

# Step edges per second while sliding down a flight.
STEP_RATE = 8


def slide(sr, rng):
    """One second of the slide; its edges fall on whole steps, so the loop's end meets its start."""
    n = samples(1.0, sr)
    rumble = svf(noise(n, rng), 320.0, 0.8, sr, "low")
    rumble = apply(rumble, env_points([(0, 0.85), (0.5, 1.0), (1.0, 0.85)], n, sr))
    out = [0.0] * n
    add(out, rumble, 0, 1.0)
    step = n // STEP_RATE
    for k in range(STEP_RATE):
        tick = thump(190.0, 110.0, 0.05, sr, 0.015, sweep=0.02)
        add(out, tick, k * step, 0.6)
    # Fade the first and last milliseconds into each other's level so the seam makes no click.
    edge = samples(0.004, sr)
    for i in range(edge):
        w = i / edge
        out[i] *= w
        out[n - 1 - i] *= w
    return out


EFFECTS = [
    ("house_slide", "the sliding character slides down stairs or on its sledge (looped)", slide, "movement"),
]
