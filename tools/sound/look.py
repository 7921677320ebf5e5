"""Pictures of a sound for checking it by eye: the waveform on top, a spectrogram below.

    python3 tools/sound/look.py OUT.png FILE.wav [--from SECONDS] [--to SECONDS]

Waveform: the peak envelope in dark blue, the RMS in light blue, the -1 dBFS lines (the mix's headroom) in
red. Spectrogram: time to the right, log frequency upward (grey lines at 100 Hz, 1 kHz and 10 kHz), dark is
quiet, yellow is loud (a 70 dB range). The PNG is written with zlib alone. Pictures are for checking only; they are not
game data.
"""

import cmath
import math
import struct
import sys
import zlib

WIDTH = 800
WAVE_H = 160
SPECTRO_H = 220


def write_png(path, width, height, rows):
    """`rows` is a list of `height` bytearrays of width*3 RGB bytes."""
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def fft(x):
    """Iterative radix-2 FFT of a list of complex numbers (length a power of two)."""
    n = len(x)
    a = list(x)
    j = 0
    for i in range(1, n):
        bit = n >> 1
        while j & bit:
            j ^= bit
            bit >>= 1
        j |= bit
        if i < j:
            a[i], a[j] = a[j], a[i]
    size = 2
    while size <= n:
        w = cmath.exp(-2j * math.pi / size)
        half = size // 2
        for start in range(0, n, size):
            wk = 1.0
            for k in range(start, start + half):
                t = wk * a[k + half]
                a[k + half] = a[k] - t
                a[k] = a[k] + t
                wk *= w
        size *= 2
    return a


def heat(v):
    """0..1 to a dark-blue, purple, orange, yellow ramp."""
    stops = [(0.0, (10, 12, 30)), (0.35, (70, 30, 110)), (0.65, (210, 80, 60)), (0.85, (250, 170, 40)),
             (1.0, (255, 250, 190))]
    v = min(1.0, max(0.0, v))
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if v <= p1:
            t = (v - p0) / (p1 - p0)
            return tuple(int(c0[i] + (c1[i] - c0[i]) * t) for i in range(3))
    return stops[-1][1]


def picture(sig, sr, path, title=None):
    n = len(sig)
    rows = [bytearray([245, 245, 240] * WIDTH) for _ in range(WAVE_H)]
    mid = WAVE_H // 2
    lim = 10 ** (-1 / 20.0)
    for x in range(WIDTH):
        a = x * n // WIDTH
        b = max(a + 1, (x + 1) * n // WIDTH)
        seg = sig[a:b]
        hi = max(seg)
        lo = min(seg)
        r = math.sqrt(sum(s * s for s in seg) / len(seg))
        y0 = int(mid - hi * (mid - 2))
        y1 = int(mid - lo * (mid - 2))
        for y in range(max(0, y0), min(WAVE_H, y1 + 1)):
            rows[y][3 * x:3 * x + 3] = bytes((40, 60, 140))
        for y in range(int(mid - r * (mid - 2)), int(mid + r * (mid - 2)) + 1):
            rows[y][3 * x:3 * x + 3] = bytes((120, 170, 230))
        for y in (int(mid - lim * (mid - 2)), int(mid + lim * (mid - 2))):
            rows[y][3 * x:3 * x + 3] = bytes((220, 60, 60))
        rows[mid][3 * x:3 * x + 3] = bytes((150, 150, 150))

    size = 1024 if n < sr * 5 else 512
    cols = WIDTH // 2
    window = [0.5 - 0.5 * math.cos(2 * math.pi * i / (size - 1)) for i in range(size)]
    f_lo, f_hi = 50.0, sr / 2.0
    bins = []
    for y in range(SPECTRO_H):
        f = f_lo * (f_hi / f_lo) ** ((SPECTRO_H - 1 - y) / (SPECTRO_H - 1))
        bins.append(min(size // 2 - 1, max(1, int(round(f * size / sr)))))
    spectro_rows = [bytearray(WIDTH * 3) for _ in range(SPECTRO_H)]
    for c in range(cols):
        centre = int((c + 0.5) * n / cols)
        start = centre - size // 2
        frame = [(sig[start + i] if 0 <= start + i < n else 0.0) * window[i] for i in range(size)]
        mags = [abs(v) for v in fft(frame)[:size // 2]]
        x0 = c * WIDTH // cols
        x1 = (c + 1) * WIDTH // cols
        for y in range(SPECTRO_H):
            m = mags[bins[y]] / (size / 4)
            level = (20 * math.log10(m + 1e-9) + 70) / 70.0
            rgb = bytes(heat(level))
            for x in range(x0, x1):
                spectro_rows[y][3 * x:3 * x + 3] = rgb
    for f in (100.0, 1000.0, 10000.0):
        if f < f_hi:
            y = int(SPECTRO_H - 1 - (SPECTRO_H - 1) * math.log(f / f_lo) / math.log(f_hi / f_lo))
            for x in range(0, WIDTH, 4):
                spectro_rows[y][3 * x:3 * x + 3] = bytes((160, 160, 160))
    gap = [bytearray([255, 255, 255] * WIDTH) for _ in range(4)]
    write_png(path, WIDTH, WAVE_H + 4 + SPECTRO_H, rows + gap + spectro_rows)


def main(argv):
    import wavio
    out, wav = argv[0], argv[1]
    sig, sr, ch = wavio.read(wav)
    if ch == 2:
        sig = [(sig[i] + sig[i + 1]) * 0.5 for i in range(0, len(sig), 2)]
    a = b = None
    if "--from" in argv:
        a = int(float(argv[argv.index("--from") + 1]) * sr)
    if "--to" in argv:
        b = int(float(argv[argv.index("--to") + 1]) * sr)
    picture(sig[a:b], sr, out)


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    sys.path.insert(0, __import__("os").path.dirname(__import__("os").path.abspath(__file__)))
    main(sys.argv[1:])
