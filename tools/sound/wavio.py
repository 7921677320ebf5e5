"""Reading and writing the game's WAV files: 16-bit PCM, mono or interleaved stereo."""

import struct
import wave


def to_pcm16(sig):
    """Floats in -1..1 to 16-bit integers (rounded, clamped)."""
    out = [0] * len(sig)
    for i, s in enumerate(sig):
        v = int(round(s * 32767.0))
        if v > 32767:
            v = 32767
        elif v < -32768:
            v = -32768
        out[i] = v
    return out


def write(path, sig, sr, channels=1):
    """Write a float signal (interleaved when stereo) as a 16-bit PCM WAV file."""
    pcm = to_pcm16(sig)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(struct.pack("<%dh" % len(pcm), *pcm))


def read(path):
    """Return (samples as floats, sample rate, channels) of a 16-bit PCM WAV file."""
    with wave.open(str(path), "rb") as w:
        channels = w.getnchannels()
        sr = w.getframerate()
        if w.getsampwidth() != 2:
            raise ValueError("%s: not 16-bit PCM" % path)
        raw = w.readframes(w.getnframes())
    pcm = struct.unpack("<%dh" % (len(raw) // 2), raw)
    return [v / 32767.0 for v in pcm], sr, channels
