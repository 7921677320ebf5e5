"""The levels' own sounds: each level's sound module (song_<level>.py) gives its music loop as
SONG = (clip name, what it is for, recipe(sample rate) -> Song) and its own effects as
EFFECTS = [(name, what it is for, recipe(sample rate, rng) -> samples, mix role)], the mix role being one of
mix.PEAK_DB's. generate.py writes them after the shared effects and the menu's song.
"""

import song_city
import song_country
import song_house
import song_indoorsports
import song_lake
import song_lutte
import song_mountain
import song_store
import song_orvane
import song_work

LEVELS = [song_city, song_country, song_indoorsports, song_mountain, song_work, song_house, song_lake, song_store,
          song_orvane, song_lutte]


def songs():
    # A level whose loop is not written yet plays without one (its scene names no clip then).
    return [m.SONG for m in LEVELS if hasattr(m, "SONG")]


def effects():
    """(name, role, recipe) of every level's own effects, in the order they are written."""
    return [(name, role, recipe) for m in LEVELS for name, role, recipe, _ in m.EFFECTS]


def mix_roles():
    return {name: part for m in LEVELS for name, _, _, part in m.EFFECTS}
