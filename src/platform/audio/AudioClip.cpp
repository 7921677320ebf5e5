#include "platform/audio/AudioClip.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "platform/engine/DataFile.hpp"
#include "platform/engine/Log.hpp"

namespace dw {
namespace {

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
  const std::size_t packet = 27 + static_cast<std::size_t>(bytes[26]);
  if (packet + 19 > data.size()) return -1.0f;
  double rate = 0.0, skip = 0.0;
  if (data.compare(packet, 7, "\x01vorbis") == 0) {
    rate = static_cast<double>(ReadLe(bytes + packet + 12, 4));
  } else if (data.compare(packet, 8, "OpusHead") == 0) {
    rate = 48000.0;  // Opus granule positions count at 48 kHz whatever the input rate
    skip = static_cast<double>(ReadLe(bytes + packet + 10, 2));
  }
  const std::size_t last = data.rfind("OggS");
  if (rate <= 0.0 || last == std::string::npos || last + 14 > data.size()) return -1.0f;
  const double granule = static_cast<double>(ReadLe(bytes + last + 6, 8));
  return static_cast<float>(std::max(0.0, granule - skip) / rate);
}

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

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path, int sampleRate) {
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
