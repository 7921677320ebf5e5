#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/assets/Fields.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"

namespace dw {

/// Plays a clip on its object through the current audio module: play, stop, loop, volume, pitch. Sounds are not
/// placed in space (a side-scroller hears everything). Disabling the source stops it.
class AudioSource : public Component {
 public:
  DASHWELL_COMPONENT(AudioSource)
  AudioSource() = default;
  /// Copies settings only: the copy plays nothing until asked.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  std::shared_ptr<const AudioClip> clip;
  /// Play `clip` each time the source is enabled.
  bool playOnAwake = true;

  template <class V>
  void Fields(V& v) {
    v("clip", clip);
    v("volume", settings_.volume);
    v("pitch", settings_.pitch);
    v("loop", settings_.loop);
    v("playOnAwake", playOnAwake);
    v("mute", mute_);
  }
  /// Keeps a volume read from a file within 0..1, as SetVolume does.
  void AfterRead() { settings_.volume = std::clamp(settings_.volume, 0.0f, 1.0f); }

  [[nodiscard]] float volume() const { return settings_.volume; }
  void SetVolume(float volume);
  [[nodiscard]] float pitch() const { return settings_.pitch; }
  void SetPitch(float pitch);
  [[nodiscard]] bool loop() const { return settings_.loop; }
  void SetLoop(bool loop);
  [[nodiscard]] bool mute() const { return mute_; }
  void SetMute(bool mute);

  /// Plays `clip` from its start (restarting it if it plays).
  void Play();
  /// Stops `clip` and every one-shot of this source.
  void Stop();
  /// Plays another clip once over whatever plays, at `volumeScale` times the source's volume.
  void PlayOnce(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);
  /// Whether `clip` is playing (one-shots aside).
  [[nodiscard]] bool isPlaying() const;
  /// Seconds into `clip`.
  [[nodiscard]] float time() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  [[nodiscard]] VoiceSettings Heard(float scale = 1.0f) const;
  void Push();
  VoiceSettings settings_;
  bool mute_ = false;
  VoiceId voice_;
  std::vector<VoiceId> oneShots_;
};

/// A clip in scene and prefab files: the resource name of a sound of the data tree ("sounds/ui/click"). A name that
/// is not there is logged and kept as a silent clip of that name, so a save does not lose it.
void ReadValue(const Json& in, std::shared_ptr<const AudioClip>& out, FieldContext& context);
void WriteValue(Json& out, const std::shared_ptr<const AudioClip>& clip, FieldContext& context);

/// Lets scene and prefab files hold AudioSource components.
void RegisterAudioComponentTypes();

}  // namespace dw
