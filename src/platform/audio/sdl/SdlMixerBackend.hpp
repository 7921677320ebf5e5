#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.hpp"

namespace dw {

/// Plays clips through SDL_mixer's device: clips are decoded by the mixer, and the voices are mixed in its
/// music hook with their own volume, pitch (resampled as they play) and loop. The game thread and the audio
/// thread share each voice through atomics, so neither waits for the other.
class SdlMixerBackend final : public AudioBackend {
 public:
  static constexpr std::size_t kVoices = 32;
  /// Opens the sound device; nullptr and one log line when it cannot be opened.
  static std::unique_ptr<SdlMixerBackend> Open();
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  [[nodiscard]] const char* Name() const override { return "sdl-mixer"; }
  [[nodiscard]] int sampleRate() const override { return rate_; }
  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void Update(VoiceId voice, const VoiceSettings& settings) override;
  [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
  [[nodiscard]] float Time(VoiceId voice) const override;
  void Advance(float realSeconds) override;
  void SetMasterVolume(float volume) override;
  [[nodiscard]] float masterVolume() const override { return master_.load(); }

 private:
  // Free and Finished voices belong to the game thread, Starting and Playing ones to the audio thread.
  enum State : uint8_t { kFree, kStarting, kPlaying, kFinished };
  struct Voice {
    std::shared_ptr<const AudioClip> clip;  // game thread: keeps the samples alive while the voice plays
    const int16_t* samples = nullptr;
    std::size_t frames = 0;
    uint32_t generation = 1;
    std::atomic<uint8_t> state{kFree};
    std::atomic<bool> stop{false};
    std::atomic<bool> loop{false};
    std::atomic<float> volume{1.0f};
    std::atomic<float> pitch{1.0f};
    std::atomic<float> seconds{0.0f};
    double position = 0.0;  // audio thread: frames into the clip
  };
  explicit SdlMixerBackend(int rate);
  [[nodiscard]] const Voice* Find(VoiceId id) const;
  static void MixHook(void* self, uint8_t* stream, int length);
  void Mix(int16_t* out, std::size_t frames);

  int rate_;
  std::array<Voice, kVoices> voices_;
  std::vector<float> mix_;  // audio thread scratch
  std::atomic<float> master_{1.0f};
};

}  // namespace dw
