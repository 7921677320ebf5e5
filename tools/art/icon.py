"""Writes the game's application icon: the runner mid-stride on the City's ground, by a coin, on a sky tile.

`python3 tools/art/icon.py` writes desktop/icons/<id>.svg and, through rsvg-convert, the 256 px PNG the
desktop's icon theme takes beside it.
"""

import os
import subprocess
import sys

import runner
from city import ASPHALT, PARK, SKY, SKY_SH
from common import coin_face
from svg import INK, Doc, rect

APP_ID = "org.dashwell.Dashwell"
SIZE = 256
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "desktop", "icons")


def icon():
    d = Doc(SIZE, SIZE)
    tile = rect(8, 8, SIZE - 16, SIZE - 16, 44)
    d.shaded(tile, SKY, SKY_SH, [rect(8, 150, SIZE - 16, 100)], outline=8)
    # The running line: a park verge over the street, clipped to the tile's round corners.
    d.defs.append('<clipPath id="tile">%s</clipPath>' % tile.el())
    d.add('<g clip-path="url(#tile)">%s%s</g>' % (rect(0, 196, SIZE, 14).el(fill=PARK),
                                                   rect(0, 210, SIZE, 46).el(fill=ASPHALT)))
    d.add(tile.el(fill="none", stroke=INK, stroke_width=8.0, stroke_linejoin="round"))
    coin_face(d, 196, 92, 30, 1.0)
    # The runner stands on the verge, a little larger than in the game so that it reads at 48 px.
    runner.draw(d, runner.run_pose(1), "translate(104 200) scale(0.86)")
    return d


def main():
    os.makedirs(ROOT, exist_ok=True)
    svg_file = os.path.join(ROOT, APP_ID + ".svg")
    with open(svg_file, "w") as f:
        f.write(icon().svg())
    png_file = os.path.join(ROOT, APP_ID + ".png")
    subprocess.run(["rsvg-convert", "-w", str(SIZE), "-h", str(SIZE), "-o", png_file, svg_file], check=True)
    print("wrote", os.path.relpath(svg_file), "and", os.path.relpath(png_file), file=sys.stderr)


if __name__ == "__main__":
    main()
