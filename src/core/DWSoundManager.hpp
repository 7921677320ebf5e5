#pragma once
#include "platform/framework/SoundManager.hpp"

namespace dw {

/// The game's sound manager: the player's switches live in the save store under "SoundSettings", and its own
/// PlaySound plays at exactly the volume it is given.
class DWSoundManager : public SoundManager {
 public:
  DASHWELL_COMPONENT(DWSoundManager)

  static constexpr const char* kSoundSettingsKey = "SoundSettings";

  /// The program's sound manager if it is a DWSoundManager; nullptr when another kind holds the slot.
  static DWSoundManager* Instance();

  /// Plays `sfx` at `volume` as given (1 is full volume whatever SfxVolume is); nullptr when effects are off.
  AudioSource* PlaySound(const std::shared_ptr<const AudioClip>& sfx, Vector3 location, bool loop, float volume);

  void SaveSoundSettings() override;
  /// The stored switches, or the shipped defaults (both on) when nothing is stored yet; nothing is written.
  void LoadSoundSettings() override;
  void LoadSaveSetting() { LoadSoundSettings(); }

  /// Everything is silent while the window is in the background (menus and runs alike), and sounds again when the
  /// focus comes back; the player's switches stay as they are.
  void OnFocusChanged(bool focused) override;
};

}  // namespace dw
