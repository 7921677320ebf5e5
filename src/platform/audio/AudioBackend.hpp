#pragma once
#include <cstdint>
#include <memory>

namespace dw {

class AudioClip;

/// Names a playing sound of a backend; reads as stopped once the sound ended or the voice was reused.
struct VoiceId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a voice
  explicit operator bool() const { return generation != 0; }
  constexpr bool operator==(const VoiceId&) const = default;
};

/// How a voice plays its clip.
struct VoiceSettings {
  float volume = 1.0f;
  /// Playback speed: 2 plays an octave higher in half the time.
  float pitch = 1.0f;
  bool loop = false;
};

/// Plays clips on voices: the SDL mixer backend, or the silent backend that only keeps time.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  [[nodiscard]] virtual const char* Name() const = 0;
  /// The rate clips are decoded at, or 0 when clips need only their length.
  [[nodiscard]] virtual int sampleRate() const = 0;

  /// Starts a clip; an empty id when every voice is busy (logged).
  virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Update(VoiceId voice, const VoiceSettings& settings) = 0;
  [[nodiscard]] virtual bool IsPlaying(VoiceId voice) const = 0;
  /// Seconds into the clip.
  [[nodiscard]] virtual float Time(VoiceId voice) const = 0;
  /// Called once per frame with the real seconds that passed: the silent backend advances its voices, the
  /// mixer frees the voices that ended.
  virtual void Advance(float realSeconds) = 0;
  /// Scales everything the backend plays (0 silences the game while its window is in the background); voices keep
  /// playing, so the sound comes back where it would be.
  virtual void SetMasterVolume(float volume) = 0;
  [[nodiscard]] virtual float masterVolume() const = 0;
};

}  // namespace dw
