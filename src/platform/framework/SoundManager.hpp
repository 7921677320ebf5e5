#pragma once
#include <memory>
#include <vector>

#include "RunnerEvents.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/EventBus.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

class AudioClip;
class AudioSource;

/// The player's two sound switches.
struct SoundSettings {
  bool MusicOn = true;
  bool SfxOn = true;

  template <class V>
  void Fields(V& v) {
    v("MusicOn", MusicOn);
    v("SfxOn", SfxOn);
  }
};

/// The base sound manager: one for the whole program. It plays effects as short-lived "TempAudio" objects,
/// keeps the background music source and the player's switches. The base keeps the switches for the run of
/// the program; a game stores them by overriding SaveSoundSettings and LoadSoundSettings.
class SoundManager : public Behaviour {
 public:
  DASHWELL_COMPONENT(SoundManager)

  /// The program's sound manager (registered, found in the scene, or created).
  static SoundManager& Instance();

  SoundSettings Settings;
  float MusicVolume = 0.5f;
  /// The volume of effects played with volume -1.
  float SfxVolume = 0.8f;
  Ref<AudioSource> backgroundMusic;
  /// Looping effects still playing.
  std::vector<Ref<AudioSource>> loopingSounds;

  /// Keeps a single sound manager across scenes (a second one removes itself), then loads the settings.
  void Awake() override;
  /// Listens for sound-effect events and starts an empty list of looping sounds.
  void OnEnable() override;
  void OnDisable() override;

  /// Plays `sfx` at `location`; a volume of exactly -1 means SfxVolume. Returns the playing source, or nullptr
  /// when effects are off.
  AudioSource* PlaySound(const std::shared_ptr<const AudioClip>& sfx, Vector3 location, bool loop = false,
                         float volume = -1.0f);
  /// Ends a looping effect.
  void StopLoopingSound(AudioSource& source);

  /// Stops the current music and makes `music` the background music (looping at MusicVolume), playing if the
  /// music is on.
  virtual void PlayBackgroundMusic(AudioSource& music);
  [[nodiscard]] virtual AudioSource* GetBackgroundMusic() const;
  /// Switches the music, saves the settings and plays or stops the current music at once.
  virtual void SetMusic(bool status);
  void MusicOn() { SetMusic(true); }
  void MusicOff() { SetMusic(false); }
  void SfxOn();
  void SfxOff();
  virtual void SaveSoundSettings() {}
  virtual void LoadSoundSettings() {}

  template <class V>
  void Fields(V& v) {
    v("MusicVolume", MusicVolume);
    v("SfxVolume", SfxVolume);
  }

 protected:
  /// The effect itself: a "TempAudio" object playing `sfx` at `volume`, removed after the clip unless it loops.
  AudioSource* PlayEffect(const std::shared_ptr<const AudioClip>& sfx, Vector3 location, bool loop, float volume);
  /// True when this manager stays; false when another one already serves the program (this one is removed).
  bool KeepSingle();

 private:
  Subscription soundEvents_;
};

}  // namespace dw
