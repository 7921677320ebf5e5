"""The Mountain's segments: the chalet where a run starts, the finish arch with the goal line, fourteen slopes
in three tiers and two calm fallbacks. Every segment is one ground line that starts and ends flat at the floor
height, so any slope follows any other as one snowfield.

Tier 0 teaches one thing at a time (a dip, a bump that lifts the sledge, a descent that speeds the run up, a
kicker); tier 1 combines two (moguls with rocks behind them, a ridge with a tree on top); tier 2 asks for timing
(a tree just past a crest, a big air over rocks, a fast gauntlet). Coins trace the line the sledge rides or the
jump it makes (they are laid along the rider's own path), letters of PEAK sit on the higher line a crest jump
reaches, the collectible hides above a kicker, power-ups come before the stretch where they help. Some hazards
are shown by chance on each re-use of their segment, alone or as a group, so repeated slopes differ.
"""

import math
from functools import partial

import segment_builder

from .hazards import kind

SNOW = {"topColor": "#fbfdff", "bodyColor": "#cfe0f2", "shadeColor": "#a7c2e0", "outlineColor": "#26344f",
        "bandDepth": 0.5, "bottom": -16.0, "sortingLayer": "Platforms"}
Segment = partial(segment_builder.Segment, theme="Mountain", surface=SNOW, stick_props=True)

SNOWMAN, ROCK, TREE = kind("Mountian_Snowman"), kind("Mountian_Rock"), kind("Mountian_Tree")

# The base speed coin lines are laid for in each tier (the run's speed climbs while the tiers do).
RIDE_SPEED = {0: 6.0, 1: 7.0, 2: 8.0, "fallback": 6.5}
ROUND = 1.6   # how far a rounded corner reaches along each side


def profile(knots, sharp=()):
    """A ground line through `knots` [(x, y)]: straight runs with their corners rounded, except the corners at
    the x in `sharp` (kicker lips, which throw the sledge). Points every unit or so, x always increasing."""
    points = [knots[0]]
    for i in range(1, len(knots) - 1):
        (xa, ya), (xb, yb), (xc, yc) = knots[i - 1], knots[i], knots[i + 1]
        if xb in sharp:
            points.append((xb, yb))
            continue
        reach = min(ROUND, (xb - xa) / 2.1, (xc - xb) / 2.1)
        p0 = (xb - reach, yb - (yb - ya) * reach / (xb - xa))
        p2 = (xb + reach, yb + (yc - yb) * reach / (xc - xb))
        for k in range(7):
            t = k / 6
            x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * xb + t * t * p2[0]
            y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * yb + t * t * p2[1]
            points.append((x, y))
    points.append(knots[-1])
    # Long straight runs get points of their own, so the surface and the rays see a fine line.
    fine = [points[0]]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        n = max(1, int(math.ceil((x1 - x0) / 1.0)))
        for k in range(1, n + 1):
            fine.append((x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n))
    out = [fine[0]]
    for p in fine[1:]:
        if p[0] - out[-1][0] >= 0.05:
            out.append(p)
    return out


def slope(name, length, tier, knots, sharp=()):
    s = Segment(name, length, tier)
    s.hill(profile([(0, 0), (3, 0)] + knots + [(length - 3, 0), (length, 0)], sharp))
    return s


def on(s, x, lift=0.0):
    return s.height_at(x) + lift


def ride_coins(s, model, speed, x0, x1, presses=(), spacing=1.2, lift=0.75):
    """Coins every `spacing` units along the path the rider's body follows from the entry with `presses`
    [(x, "hold"|"tap")], between x0 and x1."""
    course = s.course()
    state = model.start(0.0)
    pending = sorted(presses)
    last = None
    while model.x(state) < min(x1, s.length):
        action = "none"
        if pending and model.x(state) >= pending[0][0]:
            action = pending.pop(0)[1]
        state = model.advance(course, state, action, speed, 0.02)
        if state is None:
            return s
        x, y = model.x(state), state[1]
        if x >= x0 and (last is None or x - last >= spacing):
            s.coin(round(x, 2), round(y - model.radius + lift, 2))
            last = x
    return s


def start_segment():
    s = Segment("Mountain_Start", 30, tier=None)
    s.hill(profile([(-30, 0), (30, 0)]))
    s.prop("Fir", -9).prop("Start_Chalet", -2, pivot=(0.5, 0.02)).prop("Fir", 10).prop("Fence", 17).prop("Fir", 24)
    s.coins_line(11, 17, 1.2, spacing=1.2).coins_line(21, 26, 1.2, spacing=1.2)
    return s


def end_segment(goal_x=9.5):
    s = Segment("Mountain_End", 56, tier=None)
    s.hill(profile([(0, 0), (56, 0)]))
    s.prop("End_FinishArch", goal_x, pivot=(0.5, 0.02)).prop("Fir", 17).prop("Fence", 22).prop("Fir", 28)
    s.prop("Flag", 34).prop("Fir", 41).prop("Fence", 47)
    s.pickups.append(("prefabs/objects/GoalLine", goal_x, 0.0))
    s.decor = [("sprites/common/goal_line", goal_x, -0.2)]
    return s


def gentle(m):
    v = RIDE_SPEED[0]
    meadow = slope("Mountain_Gentle_Meadow", 26, 0, [(8, -1.5), (16, -1.5), (22, 0)])
    meadow.prop("Fir", 5, on(meadow, 5)).prop("Fir", 20, on(meadow, 20))
    meadow.hazard(SNOWMAN, 12, on(meadow, 12))
    ride_coins(meadow, m, v, 4, 9)
    ride_coins(meadow, m, v, 9, 17, presses=[(9.6, "hold")], spacing=1.0)

    bumps = slope("Mountain_Gentle_Bumps", 26, 0, [(7, 1.0), (10, 0), (15, 1.2), (18, 0)])
    bumps.hazard(ROCK, 21, on(bumps, 21))
    ride_coins(bumps, m, v, 4, 24, presses=[(19.0, "hold")])

    descent = slope("Mountain_Gentle_Descent", 28, 0, [(9, 2.6), (19, -1.0)])
    descent.prop("Fir", 6, on(descent, 6)).prop("Flag", 14, on(descent, 14))
    descent.hazard(TREE, 21.5, on(descent, 21.5))
    ride_coins(descent, m, v, 4, 26, presses=[(18.8, "hold")])
    descent.power_up(7.5, on(descent, 7.5, 1.3))

    kicker = slope("Mountain_Gentle_Kicker", 26, 0, [(9, 0), (12, 1.2), (14, -0.6), (20, -0.6)], sharp=(12,))
    kicker.hazard(ROCK, 15.5, on(kicker, 15.5))
    ride_coins(kicker, m, v, 5, 22, presses=[(11.6, "hold")])
    kicker.collectible(13.5, 6.0)

    valley = slope("Mountain_Gentle_Valley", 28, 0, [(9, -3.0), (15, -3.0), (23, 0)])
    valley.prop("Fir", 12, on(valley, 12))
    valley.hazard(ROCK, 18.5, on(valley, 18.5))
    ride_coins(valley, m, v, 4, 25, presses=[(16.6, "hold")])
    return [meadow, bumps, descent, kicker, valley]


def medium(m):
    v = RIDE_SPEED[1]
    moguls = slope("Mountain_Medium_Moguls", 28, 1, [(7, 1.0), (9, 0), (13, 1.1), (15, 0), (19, 1.2), (21, 0)],
                   sharp=(7, 13, 19))
    moguls.hazard(ROCK, 10.5, on(moguls, 10.5))
    moguls.by_chance(70, [(ROCK, 16.6, on(moguls, 16.6))])
    moguls.by_chance(60, [(SNOWMAN, 23.5, on(moguls, 23.5))])
    ride_coins(moguls, m, v, 4, 26, presses=[(8.2, "hold"), (14.3, "hold"), (21.2, "hold")])
    moguls.letter(14.6, 3.9)

    ridge = slope("Mountain_Medium_Ridge", 30, 1, [(10, 3.0), (17, 3.0), (23, -0.5), (25, -0.5)])
    ridge.hazard(TREE, 13.5, on(ridge, 13.5))
    ridge.by_chance(65, [(SNOWMAN, 21.5, on(ridge, 21.5))])
    ride_coins(ridge, m, v, 4, 28, presses=[(11.4, "hold"), (19.4, "hold")])

    chute = slope("Mountain_Medium_Chute", 30, 1, [(6, 2.0), (20, -3.5), (24, -1.0)])
    chute.prop("Flag", 9, on(chute, 9)).prop("Flag", 15, on(chute, 15))
    chute.hazard(SNOWMAN, 12.5, on(chute, 12.5))
    chute.by_chance(50, [(ROCK, 18.0, on(chute, 18.0)), (ROCK, 19.4, on(chute, 19.4))], group=True)
    ride_coins(chute, m, v, 4, 28, presses=[(10.0, "hold"), (15.4, "hold")])
    chute.letter(17.5, on(chute, 17.5, 3.2))

    twins = slope("Mountain_Medium_Twins", 28, 1, [(8, -1.0), (18, -1.0), (22, 0)])
    twins.hazard(TREE, 9.5, on(twins, 9.5)).hazard(ROCK, 15.5, on(twins, 15.5))
    twins.by_chance(55, [(SNOWMAN, 19.5, on(twins, 19.5))])
    ride_coins(twins, m, v, 4, 26, presses=[(7.6, "hold"), (13.8, "tap"), (17.9, "hold")])
    twins.power_up(6.0, on(twins, 6.0, 1.3))

    shelf = slope("Mountain_Medium_Shelf", 28, 1, [(8, 1.8), (12, 1.8), (13, 1.0), (19, -0.8), (23, 0)],
                  sharp=(12,))
    shelf.hazard(ROCK, 15.0, on(shelf, 15.0))
    shelf.by_chance(60, [(TREE, 21.5, on(shelf, 21.5))])
    ride_coins(shelf, m, v, 4, 26, presses=[(11.4, "hold"), (19.8, "hold")])
    return [moguls, ridge, chute, twins, shelf]


def hard(m):
    v = RIDE_SPEED[2]
    big_air = slope("Mountain_Hard_BigAir", 30, 2, [(9, 0), (13, 2.2), (16, -1.2), (22, -2.5), (26, 0)],
                    sharp=(13,))
    big_air.hazard(ROCK, 15.8, on(big_air, 15.8)).hazard(ROCK, 17.2, on(big_air, 17.2))
    big_air.by_chance(50, [(SNOWMAN, 23.0, on(big_air, 23.0))])
    ride_coins(big_air, m, v, 5, 28, presses=[(12.6, "hold"), (21.0, "hold")])
    big_air.letter(17.0, 6.0)

    gauntlet = slope("Mountain_Hard_Gauntlet", 30, 2, [(7, -1.0), (23, -1.0)])
    gauntlet.hazard(SNOWMAN, 9.5, on(gauntlet, 9.5)).hazard(ROCK, 14.5, on(gauntlet, 14.5))
    gauntlet.hazard(TREE, 20.0, on(gauntlet, 20.0))
    gauntlet.by_chance(60, [(ROCK, 24.5, on(gauntlet, 24.5))])
    ride_coins(gauntlet, m, v, 4, 28, presses=[(7.3, "hold"), (12.3, "tap"), (17.8, "hold"), (22.6, "tap")])

    cornice = slope("Mountain_Hard_Cornice", 30, 2, [(11, 3.2), (12, 3.2), (20, -2.0), (24, -1.0)], sharp=(12,))
    cornice.hazard(TREE, 13.6, on(cornice, 13.6))
    cornice.by_chance(60, [(SNOWMAN, 21.5, on(cornice, 21.5))])
    ride_coins(cornice, m, v, 4, 28, presses=[(11.0, "hold"), (19.6, "hold")])
    cornice.letter(13.8, 6.6)

    avalanche = slope("Mountain_Hard_Avalanche", 30, 2, [(8, 2.5), (20, -3.0), (26, 0)])
    avalanche.hazard(ROCK, 10.0, on(avalanche, 10.0)).hazard(SNOWMAN, 14.5, on(avalanche, 14.5))
    avalanche.hazard(TREE, 19.5, on(avalanche, 19.5))
    avalanche.by_chance(50, [(ROCK, 23.8, on(avalanche, 23.8)), (SNOWMAN, 25.2, on(avalanche, 25.2))], group=True)
    ride_coins(avalanche, m, v, 4, 28, presses=[(8.0, "hold"), (12.0, "hold"), (16.5, "hold"), (21.5, "hold")])
    avalanche.power_up(4.5, 1.3)
    return [big_air, gauntlet, cornice, avalanche]


def calm(m):
    v = RIDE_SPEED["fallback"]
    plateau = slope("Mountain_Calm_Plateau", 24, "fallback", [(12, 0.0)])
    plateau.prop("Fir", 6, on(plateau, 6)).prop("Fence", 12, on(plateau, 12)).prop("Fir", 18, on(plateau, 18))
    ride_coins(plateau, m, v, 4, 21)

    wave = slope("Mountain_Calm_Wave", 26, "fallback", [(9, -1.0), (15, 0.6), (21, 0)])
    wave.prop("Fir", 11, on(wave, 11)).prop("Flag", 17, on(wave, 17))
    ride_coins(wave, m, v, 4, 23)
    return [plateau, wave]


def all_segments(model):
    return gentle(model) + medium(model) + hard(model) + calm(model)


GENTLE = ["Mountain_Gentle_Meadow", "Mountain_Gentle_Bumps", "Mountain_Gentle_Descent", "Mountain_Gentle_Kicker",
          "Mountain_Gentle_Valley"]
# A hard slope is followed by a calm one or a tier-1 slope, never by another hard one.
BREATHER = ["Mountain_Calm_Plateau", "Mountain_Calm_Wave", "Mountain_Medium_Moguls", "Mountain_Medium_Twins",
            "Mountain_Medium_Shelf"]
SUCCESSORS = {
    "Mountain_Hard_BigAir": BREATHER,
    "Mountain_Hard_Gauntlet": BREATHER,
    "Mountain_Hard_Cornice": BREATHER,
    "Mountain_Hard_Avalanche": BREATHER,
}
