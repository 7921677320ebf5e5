"""Contact sheets for checking the sprites as a player would see them.

    python3 tools/art/sheet.py OUT.svg [--grey] [--cell 220] [--cols 6] [--bg "#8fb6d9"] FILE.svg ...

Each sprite is nested into a grid cell at its natural size (scaled down only when larger than the cell);
--grey turns the whole sheet to luminance to check that shapes read without colour. Render the result with
rsvg-convert. Sheets are previews only and are never shipped.
"""

import re
import sys


def main(argv):
    out = argv[0]
    grey = False
    cell = 220
    cols = 6
    bg = "#8fb6d9"
    files = []
    i = 1
    while i < len(argv):
        a = argv[i]
        if a == "--grey":
            grey = True
        elif a == "--cell":
            i += 1
            cell = int(argv[i])
        elif a == "--cols":
            i += 1
            cols = int(argv[i])
        elif a == "--bg":
            i += 1
            bg = argv[i]
        else:
            files.append(a)
        i += 1
    rows = (len(files) + cols - 1) // cols
    w, h = cols * cell, rows * (cell + 18)
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (w, h)]
    if grey:
        parts.append('<defs><filter id="g"><feColorMatrix type="saturate" values="0"/></filter></defs>'
                     '<g filter="url(#g)">')
    parts.append('<rect width="%d" height="%d" fill="%s"/>' % (w, h, bg))
    for k, f in enumerate(files):
        src = open(f).read()
        m = re.search(r'<svg[^>]*width="([\d.]+)"[^>]*height="([\d.]+)"', src)
        sw, sh = float(m.group(1)), float(m.group(2))
        scale = min(1.0, (cell - 10) / sw, (cell - 10) / sh)
        x = (k % cols) * cell + (cell - sw * scale) / 2
        y = (k // cols) * (cell + 18) + (cell - sh * scale) / 2
        inner = re.sub(r"^.*?<svg[^>]*>", "", src, count=1, flags=re.S)
        inner = inner.rsplit("</svg>", 1)[0]
        # keep ids unique across nested sprites
        inner = re.sub(r'id="(\w+)"', r'id="s%d_\1"' % k, inner)
        inner = re.sub(r"url\(#(\w+)\)", r"url(#s%d_\1)" % k, inner)
        parts.append('<svg x="%.1f" y="%.1f" width="%.1f" height="%.1f" viewBox="0 0 %g %g">%s</svg>' % (
            x, y, sw * scale, sh * scale, sw, sh, inner))
        parts.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="none" stroke="#0003"/>' % (
            x, y, sw * scale, sh * scale))
        name = f.rsplit("/", 1)[-1][:-4]
        parts.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="11" text-anchor="middle">%s</text>'
                     % ((k % cols) * cell + cell / 2, (k // cols) * (cell + 18) + cell + 12, name))
    if grey:
        parts.append("</g>")
    parts.append("</svg>")
    open(out, "w").write("\n".join(parts))


if __name__ == "__main__":
    main(sys.argv[1:])
