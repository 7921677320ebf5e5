/*
 * Mixes the voices into the device's output on the audio thread while the game thread starts,
 * stops and adjusts them. Each voice goes round a cycle: Play takes it from free to starting, Mix
 * moves it to playing and then finished, and Advance frees it. The state decides which thread may
 * touch the plain fields, so its release and acquire pairs must stay. Settings and the stop
 * request are separate atomics that Mix reads once per block.
 */
#include "platform/audio/sdl/SdlMixerBackend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Log.hpp"

namespace dw {
namespace {
constexpr int kRate = 44100;
// Sizes the scratch buffer; MixHook splits longer requests into blocks of at most this many
// frames.
constexpr std::size_t kBlockFrames = 4096;
}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("audio: no sound device (", SDL_GetError(), "); playing silently");
    return nullptr;
  }
  // The final 0 allows no change of format, so SDL converts if the hardware differs and the hook
  // can rely on 16-bit stereo at kRate.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    Log::Warning("audio: no sound device (", Mix_GetError(), "); playing silently");
    // No backend object exists yet whose destructor would undo the initialisation.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend(kRate));
  Mix_HookMusic(&SdlMixerBackend::MixHook, backend.get());
  Log::Info("audio: playing on '", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?", "' at ", kRate,
            " Hz");
  return backend;
}

SdlMixerBackend::SdlMixerBackend(int rate) : rate_(rate), mix_(kBlockFrames * 2) {}

// The hook is removed first because it uses `voices_` and `mix_`, which are destroyed right after
// this body.
SdlMixerBackend::~SdlMixerBackend() {
  Mix_HookMusic(nullptr, nullptr);  // returns once the audio thread is out of the hook
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Matches a finished voice too until its slot is reused, so IsPlaying has to check the state as
// well.
const SdlMixerBackend::Voice* SdlMixerBackend::Find(VoiceId id) const {
  if (!id || id.index >= voices_.size()) return nullptr;
  const Voice& v = voices_[id.index];
  return v.generation == id.generation ? &v : nullptr;
}

VoiceId SdlMixerBackend::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
  // Interpolation needs a pair of frames. With a single frame the loop length in Mix would be 0,
  // and with none `frames - 1` would wrap around.
  if (!clip || clip->frameCount() < 2) return {};
  Advance(0.0f);  // take back the voices that ended since the last frame
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (v.state.load(std::memory_order_acquire) != kFree) continue;
    if (++v.generation == 0) v.generation = 1;
    v.clip = clip;
    v.samples = clip->samples().data();
    v.frames = clip->frameCount();
    v.volume.store(settings.volume);
    v.pitch.store(settings.pitch);
    v.loop.store(settings.loop);
    v.stop.store(false);
    v.seconds.store(0.0f);
    // Must come last: the release store publishes the plain fields above to the audio thread,
    // which may start reading them at once.
    v.state.store(kStarting, std::memory_order_release);
    return {static_cast<uint32_t>(i), v.generation};
  }
  Log::Warning("audio: every voice is busy; '", clip->name(), "' is not played");
  return {};
}

// Only raises a flag. The audio thread finishes the voice in its next block, and a later Advance
// frees the slot.
void SdlMixerBackend::Stop(VoiceId id) {
  if (Find(id)) voices_[id.index].stop.store(true);
}

void SdlMixerBackend::Update(VoiceId id, const VoiceSettings& settings) {
  if (!Find(id)) return;
  Voice& v = voices_[id.index];
  v.volume.store(settings.volume);
  v.pitch.store(settings.pitch);
  v.loop.store(settings.loop);
}

bool SdlMixerBackend::IsPlaying(VoiceId id) const {
  const Voice* v = Find(id);
  // A requested stop counts at once, before the audio thread has acted on it.
  if (!v || v->stop.load()) return false;
  const uint8_t state = v->state.load(std::memory_order_acquire);
  return state == kStarting || state == kPlaying;
}

float SdlMixerBackend::Time(VoiceId id) const {
  const Voice* v = Find(id);
  return v && IsPlaying(id) ? v->seconds.load() : 0.0f;
}

// Time passes in Mix, so this only recycles slots. Finished voices are out of the audio thread's
// reach, so their clip can be released here, and any freeing of samples stays off that thread.
void SdlMixerBackend::Advance(float /*realSeconds*/) {
  for (Voice& v : voices_) {
    if (v.state.load(std::memory_order_acquire) != kFinished) continue;
    v.clip.reset();
    v.samples = nullptr;
    v.state.store(kFree, std::memory_order_release);
  }
}

void SdlMixerBackend::SetMasterVolume(float volume) { master_.store(std::clamp(volume, 0.0f, 1.0f)); }

void SdlMixerBackend::MixHook(void* self, uint8_t* stream, int length) {
  auto* out = reinterpret_cast<int16_t*>(stream);
  // A stereo frame is 4 bytes, so a request of 4096 bytes is 1024 frames.
  std::size_t frames = static_cast<std::size_t>(length) / (2 * sizeof(int16_t));
  while (frames > 0) {
    const std::size_t block = std::min(frames, kBlockFrames);
    static_cast<SdlMixerBackend*>(self)->Mix(out, block);
    out += block * 2;
    frames -= block;
  }
}

void SdlMixerBackend::Mix(int16_t* out, std::size_t frames) {
  // Voices are summed as floats, so several loud ones can pass the 16-bit range before the single
  // clamp at the end.
  std::fill(mix_.begin(), mix_.begin() + static_cast<std::ptrdiff_t>(frames * 2), 0.0f);
  for (Voice& v : voices_) {
    uint8_t state = v.state.load(std::memory_order_acquire);
    if (state == kStarting) {
      v.position = 0.0;
      state = kPlaying;
      v.state.store(kPlaying, std::memory_order_release);
    }
    if (state != kPlaying) continue;
    // Tested after the start above, so a voice stopped before its first block finishes without
    // being heard.
    if (v.stop.load()) {
      v.state.store(kFinished, std::memory_order_release);
      continue;
    }
    const float volume = v.volume.load();
    // The sign of the pitch is ignored. The floor keeps the step above zero, so a voice at pitch 0
    // creeps on and still ends.
    const double step = std::max(0.01f, std::fabs(v.pitch.load()));
    const bool loop = v.loop.load();
    // The last frame serves only as the right-hand neighbour; staying below `end` keeps the read
    // of the next frame inside the clip.
    const double end = static_cast<double>(v.frames - 1);
    bool finished = false;
    for (std::size_t f = 0; f < frames; ++f) {
      if (v.position >= end) {
        if (!loop) {
          finished = true;
          break;
        }
        // Carries the overshoot into the next round: with 5 frames `end` is 4, so a position of
        // 4.5 becomes 0.5.
        v.position = std::fmod(v.position - end, end);
      }
      // Linear interpolation between the two frames around the play position.
      const auto i = static_cast<std::size_t>(v.position);
      const float t = static_cast<float>(v.position - static_cast<double>(i));
      const int16_t* a = v.samples + i * 2;
      // Samples are interleaved, so `a[2]` is the next frame's left value. Between 100 and 200 at
      // t = 0.25 the result is 125.
      mix_[f * 2] += volume * (a[0] + t * static_cast<float>(a[2] - a[0]));
      mix_[f * 2 + 1] += volume * (a[1] + t * static_cast<float>(a[3] - a[1]));
      v.position += step;
    }
    v.seconds.store(static_cast<float>(v.position / rate_));
    if (finished) v.state.store(kFinished, std::memory_order_release);
  }
  const float master = master_.load();
  for (std::size_t s = 0; s < frames * 2; ++s)
    out[s] = static_cast<int16_t>(std::lround(std::clamp(master * mix_[s], -32768.0f, 32767.0f)));
}

}  // namespace dw
