"""Writes a greyscale copy of a screenshot, to check that shapes and values tell things apart without colour.

    python3 tools/art/greyscale.py IN.png OUT.png

Reads the 8-bit RGB or RGBA PNGs the game's --screenshot writes (standard library only) and writes an 8-bit
grey PNG of their luma (Rec. 601 weights, the lightness the eye reads first).
"""

import struct
import sys
import zlib


def _chunks(data):
    pos = 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    """(width, height, channels, rows): rows of raw 8-bit samples."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s is not a PNG" % path)
    idat = b""
    for kind, body in _chunks(data):
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError("%s: only 8-bit RGB or RGBA without interlacing is read" % path)
        elif kind == b"IDAT":
            idat += body
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows = []
    prev = bytearray(stride)
    pos = 0
    for _ in range(height):
        kind = raw[pos]
        row = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = prev[i]
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + ((left + up) >> 1)) & 255
            elif kind == 4:
                row[i] = (row[i] + _paeth(left, up, prev[i - channels] if i >= channels else 0)) & 255
        rows.append(row)
        prev = row
    return width, height, channels, rows


def write_grey_png(path, width, height, rows):
    def chunk(kind, body):
        c = struct.pack(">I", len(body)) + kind + body
        return c + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip())
        return 2
    width, height, channels, rows = read_png(argv[0])
    grey = []
    for row in rows:
        g = bytearray(width)
        for x in range(width):
            i = x * channels
            g[x] = min(255, (299 * row[i] + 587 * row[i + 1] + 114 * row[i + 2] + 500) // 1000)
        grey.append(g)
    write_grey_png(argv[1], width, height, grey)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
