/*
 * Adds the game's own rules to the base sound manager: effects play at the caller's volume, and
 * losing focus silences the whole audio output. The player's switches travel between Settings and
 * the save store under one key.
 */
#include "DWSoundManager.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/engine/Log.hpp"
#include "platform/framework/ManagerInstance.hpp"
#include "platform/storage/SaveStore.hpp"

namespace dw {

DWSoundManager* DWSoundManager::Instance() { return SlotInstance<SoundManager, DWSoundManager>(); }

AudioSource* DWSoundManager::PlaySound(const std::shared_ptr<const AudioClip>& sfx, Vector3 location, bool loop,
                                       float volume) {
  return PlayEffect(sfx, location, loop, volume);
}

void DWSoundManager::OnFocusChanged(bool focused) {
  // Works on the master volume and leaves Settings alone, so a save made in the background still
  // writes the player's own choices.
  if (AudioModule* audio = Services::Find<AudioModule>()) audio->backend().SetMasterVolume(focused ? 1.0f : 0.0f);
}

void DWSoundManager::SaveSoundSettings() {
  if (!Services::Find<SaveStore>()) {
    Log::Error("sound settings cannot be saved: no save store is open");
    return;
  }
  Services::Get<SaveStore>().Save(kSoundSettingsKey, Settings);
}

void DWSoundManager::LoadSoundSettings() {
  SoundSettings defaults;
  if (Services::Find<Resources>())
    if (AssetRef<SoundSettings> shipped = Resources::Load<SoundSettings>("SoundSettings")) defaults = *shipped;
  // Set before the store is looked for, so the early return below still leaves usable switches.
  Settings = defaults;
  if (!Services::Find<SaveStore>()) return;
  // Load fills a separate copy, which reaches Settings only after a complete read.
  SoundSettings stored = defaults;
  // An unreadable value is kept aside and reported by the store; the defaults stand in for it.
  if (Services::Get<SaveStore>().Load(kSoundSettingsKey, stored) == SaveStore::LoadResult::Loaded) Settings = stored;
}

}  // namespace dw
