"""Writes every Dashwell sprite under data/sprites/ and the manifest data/sprites/Sprites.json: the shared
pieces (common.py: runner frames, coins, letters, power-ups, UI) and each level's art module of LEVEL_ART (its
palette as PALETTE, its name as NAME, its pictures from build(m), drawn with level_art.py's writers).

    python3 tools/art/make_sprites.py

Standard library only; the output is committed, so run it again after changing a drawing.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import city  # noqa: E402
import common  # noqa: E402
import store  # noqa: E402
import work  # noqa: E402
import country  # noqa: E402
import cyclist  # noqa: E402
import slider  # noqa: E402
import house  # noqa: E402
import indoor_sports  # noqa: E402
import lake  # noqa: E402
import lutte  # noqa: E402
import mountain  # noqa: E402
import orvane  # noqa: E402
import start_backdrops  # noqa: E402
from svg import Manifest  # noqa: E402

# The levels' art modules (and the art of characters a level brings), in the order they are written.
LEVEL_ART = [city, work, cyclist, indoor_sports, country, store, mountain, slider, house, lake, orvane, lutte]


def palette_name(module):
    """The name a module's palette is listed under: its NAME, or the module's name ("work": "Work")."""
    return getattr(module, "NAME", module.__name__.capitalize())

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "sprites")


def _compact(manifest):
    """JSON with one sprite or sequence per line, so that diffs stay readable."""
    lines = ["{"]
    keys = list(manifest)
    for i, k in enumerate(keys):
        v = manifest[k]
        end = "," if i < len(keys) - 1 else ""
        if isinstance(v, list) and k in ("sprites", "sequences"):
            lines.append("  %s: [" % json.dumps(k))
            lines.extend("    %s%s" % (json.dumps(e), "," if j < len(v) - 1 else "") for j, e in enumerate(v))
            lines.append("  ]" + end)
        else:
            body = json.dumps(v, indent=2).replace("\n", "\n  ")
            lines.append("  %s: %s%s" % (json.dumps(k), body, end))
    lines.append("}")
    return "\n".join(lines) + "\n"


def main():
    root = os.path.normpath(ROOT)
    m = Manifest(root)
    common.build(m)
    for level in LEVEL_ART:
        level.build(m)
    start_backdrops.write(m, LEVEL_ART)
    manifest = {
        "pixelsPerUnit": 100,
        "pivot": "fraction of the picture from its bottom-left corner",
        "palettes": dict([(palette_name(level), level.PALETTE) for level in LEVEL_ART if hasattr(level, "PALETTE")] +
                         [("shared", common.SHARED_COLOURS)]),
        "notes": [
            "Tiles are 100 x 100 px (1 unit) and join edge to edge; ground pivots are their centres, platform "
            "pivots the middle of their walking surface.",
            "The runner frames share one 200 x 220 canvas with the feet 4 px above the bottom edge, so frames "
            "swap without offsets; a collider of about 0.7 x 1.9 units fits the figure.",
            "Parallax layers are 1920 x 1080 px with the pivot at their bottom-left; each tiles with itself "
            "horizontally. Far is opaque; middle and near are transparent above their contents.",
            "Hazards, coins, letters and power-ups have light or saturated fills with the dark outline, so the "
            "red-to-white hit tint and the invulnerability colour cycle read on them.",
        ],
        "sprites": m.sprites,
        "sequences": m.sequences,
    }
    with open(os.path.join(root, "Sprites.json"), "w") as f:
        f.write(_compact(manifest))
    print("%d sprites, %d sequences" % (len(m.sprites), len(m.sequences)))


if __name__ == "__main__":
    main()
