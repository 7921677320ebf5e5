#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.hpp"

namespace dw {

/// A backend without a device that still keeps time: a voice plays for its clip's length (over the pitch) of the
/// real time handed to Advance, so the game behaves the same without sound.
class NullAudioBackend final : public AudioBackend {
 public:
  static constexpr std::size_t kVoices = 64;
  NullAudioBackend() { voices_.resize(kVoices); }

  [[nodiscard]] const char* Name() const override { return "silent"; }
  [[nodiscard]] int sampleRate() const override { return 0; }
  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void Update(VoiceId voice, const VoiceSettings& settings) override;
  [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
  [[nodiscard]] float Time(VoiceId voice) const override;
  void Advance(float realSeconds) override;
  void SetMasterVolume(float volume) override { master_ = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume); }
  [[nodiscard]] float masterVolume() const override { return master_; }

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    double time = 0.0;
    uint32_t generation = 1;
    bool playing = false;
  };
  [[nodiscard]] const Voice* Find(VoiceId id) const;
  std::vector<Voice> voices_;
  float master_ = 1.0f;
};

}  // namespace dw
