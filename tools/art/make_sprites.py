"""Writes every Dashwell sprite under data/sprites/ and the manifest data/sprites/Sprites.json.

    python3 tools/art/make_sprites.py

Standard library only; the output is committed, so run it again after changing a drawing.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import city  # noqa: E402
import common  # noqa: E402
from svg import Manifest  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "sprites")


def main():
    root = os.path.normpath(ROOT)
    m = Manifest(root)
    common.build(m)
    city.build(m)
    manifest = {
        "pixelsPerUnit": 100,
        "pivot": "fraction of the picture from its bottom-left corner",
        "sprites": m.sprites,
        "sequences": m.sequences,
    }
    with open(os.path.join(root, "Sprites.json"), "w") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")
    print("%d sprites, %d sequences" % (len(m.sprites), len(m.sequences)))


if __name__ == "__main__":
    main()
