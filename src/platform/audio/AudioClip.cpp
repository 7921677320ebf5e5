#include "platform/audio/AudioClip.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/engine/DataFile.hpp"
#include "platform/engine/Log.hpp"

namespace dw {
namespace {

// Folds the bytes in from the highest down, so 44 AC 00 00 (hex) gives 0xAC44 = 44100. The caller
// checks the bounds, and at most 8 bytes fit the result.
uint64_t ReadLe(const unsigned char* p, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// An Ogg stream's length from its headers alone: the last page's granule position (samples) over the rate of
// the first packet (Vorbis or Opus). Returns a negative length when the file is not such a stream.
float OggLength(const std::string& data) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  if (data.size() < 58 || data.compare(0, 4, "OggS") != 0) return -1.0f;
  // A page header is 27 bytes followed by a table whose entry count is byte 26, so with one entry
  // the first packet starts at 28.
  const std::size_t packet = 27 + static_cast<std::size_t>(bytes[26]);
  // 19 bytes cover the furthest field read below, the Vorbis rate at packet bytes 12 to 15.
  if (packet + 19 > data.size()) return -1.0f;
  double rate = 0.0, skip = 0.0;
  if (data.compare(packet, 7, "\x01vorbis") == 0) {
    rate = static_cast<double>(ReadLe(bytes + packet + 12, 4));
  } else if (data.compare(packet, 8, "OpusHead") == 0) {
    rate = 48000.0;  // Opus granule positions count at 48 kHz whatever the input rate
    skip = static_cast<double>(ReadLe(bytes + packet + 10, 2));
  }
  // The granule position takes bytes 6 to 13 of a page, hence the 14 bytes required after its
  // start. The rate is still 0 here if neither codec matched.
  const std::size_t last = data.rfind("OggS");
  if (rate <= 0.0 || last == std::string::npos || last + 14 > data.size()) return -1.0f;
  const double granule = static_cast<double>(ReadLe(bytes + last + 6, 8));
  // An Opus granule of 96312 with a skip of 312 gives 96000 / 48000 = 2 seconds. The clamp keeps a
  // skip larger than the granule from giving a negative length, which would read as failure.
  return static_cast<float>(std::max(0.0, granule - skip) / rate);
}

// Has SDL load the WAV only to learn its size and format, then frees the buffer. For 16-bit stereo
// at 44100 Hz a frame is 4 bytes, so 176400 bytes make 1 second. The 1 passed to the loader makes
// SDL close the stream, on failure too.
float WavLength(const std::string& data) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) return -1.0f;
  SDL_FreeWAV(buffer);
  const double frameBytes = static_cast<double>(spec.channels) * SDL_AUDIO_BITSIZE(spec.format) / 8.0;
  return frameBytes > 0.0 && spec.freq > 0 ? static_cast<float>(length / frameBytes / spec.freq) : -1.0f;
}

// A plain PCM WAV's length from its chunk headers alone (its format and the size of its samples), read from the
// file without loading the rest: as SDL would tell it from the whole file, whole sample frames of the data chunk
// (or of what the file holds of it). Negative when the file is no plain PCM WAV; it is then decoded to tell.
float WavHeaderLength(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[12];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header) || std::memcmp(header, "RIFF", 4) != 0 ||
      std::memcmp(header + 8, "WAVE", 4) != 0)
    return -1.0f;
  uint64_t channels = 0, rate = 0, bits = 0, blockAlign = 0;
  bool format = false;
  unsigned char chunk[8];
  while (in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
    const uint64_t size = ReadLe(chunk + 4, 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < sizeof fmt || !in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) return -1.0f;
      if (ReadLe(fmt, 2) != 1) return -1.0f;  // only integer PCM is told from its header
      channels = ReadLe(fmt + 2, 2);
      rate = ReadLe(fmt + 4, 4);
      blockAlign = ReadLe(fmt + 12, 2);
      bits = ReadLe(fmt + 14, 2);
      format = channels > 0 && rate > 0 && blockAlign > 0 && (bits == 8 || bits == 16 || bits == 24 || bits == 32) &&
               blockAlign == channels * bits / 8;
      if (!format) return -1.0f;
      in.seekg(static_cast<std::streamoff>(size - sizeof fmt + (size & 1)), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!format) return -1.0f;
      const std::streamoff at = in.tellg();
      in.seekg(0, std::ios::end);
      const uint64_t held = static_cast<uint64_t>(in.tellg() - at);
      const uint64_t bytes = std::min(size, held) / blockAlign * blockAlign;
      const double frameBytes = static_cast<double>(channels) * static_cast<double>(bits) / 8.0;
      return static_cast<float>(static_cast<double>(bytes) / frameBytes / static_cast<double>(rate));
    } else {
      in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
  }
  return -1.0f;
}

// A WAV decoded for the open mixer straight into the clip's samples, converted where they lie: the file is read
// through once, and no decoded copy is made beside them. Decodes as the mixer's own WAV loading would; false
// when the file is no WAV or the mixer takes another format than 16-bit stereo (then the mixer decodes it).
bool DecodeWavForMixer(const std::string& path, int sampleRate, std::vector<int16_t>& samples) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate != sampleRate || format != AUDIO_S16SYS || channels != 2)
    return false;
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  SDL_AudioSpec spec;
  Uint8* wav = nullptr;
  Uint32 length = 0;
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &wav, &length)) return false;
  SDL_AudioCVT cvt;
  const int built =
      SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, format, static_cast<Uint8>(channels), rate);
  if (built < 0) {
    SDL_FreeWAV(wav);
    return false;
  }
  cvt.len = static_cast<int>(length);
  const std::size_t room = static_cast<std::size_t>(length) * static_cast<std::size_t>(built ? cvt.len_mult : 1);
  samples.assign((room + sizeof(int16_t) - 1) / sizeof(int16_t), 0);
  std::memcpy(samples.data(), wav, length);
  SDL_FreeWAV(wav);
  if (built) {
    cvt.buf = reinterpret_cast<Uint8*>(samples.data());
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    samples.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(int16_t));
  } else {
    samples.resize(length / sizeof(int16_t));
  }
  return true;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path, int sampleRate) {
  // Without a device only the length counts: a plain WAV gives it from its header, unread and undecoded.
  if (sampleRate <= 0)
    if (const float length = WavHeaderLength(path); length >= 0.0f) return Silent(path, length);
  if (sampleRate > 0) {
    std::vector<int16_t> samples;
    if (DecodeWavForMixer(path, sampleRate, samples)) return FromSamples(path, std::move(samples), sampleRate);
  }
  std::string data, error;
  if (!ReadFileText(path, data, error)) {
    Log::Warning("audio: cannot read the sound '", path, "': it ", error);
    return nullptr;
  }
  if (sampleRate > 0) {
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
      Log::Warning("audio: cannot decode the sound '", path, "': ", Mix_GetError());
      return nullptr;
    }
    std::vector<int16_t> samples(chunk->alen / sizeof(int16_t));
    std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(int16_t));
    Mix_FreeChunk(chunk);
    return FromSamples(path, std::move(samples), sampleRate);
  }
  float length = data.compare(0, 4, "OggS") == 0 ? OggLength(data) : WavLength(data);
  if (length < 0.0f) {
    Log::Warning("audio: '", path, "' is not a WAV or OGG sound");
    return nullptr;
  }
  return Silent(path, length);
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> stereo, int sampleRate) {
  // Two values make a frame: 88200 values at 44100 Hz last 1 second.
  const float length = sampleRate > 0 ? static_cast<float>(stereo.size() / 2) / static_cast<float>(sampleRate) : 0.0f;
  std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), length));
  clip->samples_ = std::move(stereo);
  clip->sampleRate_ = sampleRate;
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name, float seconds) {
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), seconds < 0.0f ? 0.0f : seconds));
}

}  // namespace dw
