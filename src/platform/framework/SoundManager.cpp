/*
 * Plays effects as temporary objects with their own source and looks after one background music
 * source. Awake settles which manager serves the program before the settings are loaded, and
 * OnEnable routes sound-effect events into PlaySound, which picks the volume and hands over to
 * PlayEffect. Looping effects are tracked until StopLoopingSound ends them; the others are removed
 * after their clip's length.
 */
#include "SoundManager.hpp"

#include <algorithm>

#include "ManagerInstance.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Engine.hpp"

namespace dw {

SoundManager& SoundManager::Instance() { return dw::Instance<SoundManager>(); }

bool SoundManager::KeepSingle() {
  SoundManager* existing = RegisteredInstance<SoundManager>();
  if (existing && existing != this) {
    Destroy(gameObject());
    return false;
  }
  RegisterInstance(*this);
  // Detached first, so that it does not go when a parent belonging to the old scene is destroyed.
  transform().SetParent(nullptr);
  gameObject().KeepAcrossScenes();
  return true;
}

void SoundManager::Awake() {
  if (KeepSingle()) LoadSoundSettings();
}

void SoundManager::OnEnable() {
  loopingSounds.clear();
  soundEvents_ = Engine::Get().events().Listen<SoundEffectEvent>(
      [this](const SoundEffectEvent& e) { PlaySound(e.ClipToPlay, transform().position(), false, -1.0f); });
}

void SoundManager::OnDisable() { soundEvents_.Disconnect(); }

AudioSource* SoundManager::PlaySound(const std::shared_ptr<const AudioClip>& sfx, Vector3 location, bool loop,
                                     float volume) {
  return PlayEffect(sfx, location, loop, volume == -1.0f ? SfxVolume : volume);
}

AudioSource* SoundManager::PlayEffect(const std::shared_ptr<const AudioClip>& sfx, Vector3 location, bool loop,
                                      float volume) {
  // Callers must expect nullptr for a null clip as well as for effects switched off.
  if (!Settings.SfxOn || !sfx) return nullptr;
  GameObject& temp = Engine::Get().scene().CreateObject("TempAudio");
  temp.transform().SetPosition(location);
  auto& source = temp.AddComponent<AudioSource>();
  source.playOnAwake = false;
  source.clip = sfx;
  source.SetVolume(volume);
  source.SetLoop(loop);
  source.Play();
  // A one-shot's source goes with its object after the clip, so the returned pointer must not be
  // kept beyond that.
  if (loop)
    loopingSounds.emplace_back(source);
  else
    Destroy(temp, sfx->length());
  return &source;
}

void SoundManager::StopLoopingSound(AudioSource& source) {
  loopingSounds.erase(std::remove(loopingSounds.begin(), loopingSounds.end(), Ref<AudioSource>(source)),
                      loopingSounds.end());
  source.Stop();
  Destroy(source.gameObject());
}

void SoundManager::PlayBackgroundMusic(AudioSource& music) {
  // Stopping comes before the play below, so passing the source that is already current restarts
  // it instead of silencing it.
  if (AudioSource* current = backgroundMusic.Get()) current->Stop();
  backgroundMusic = Ref<AudioSource>(music);
  music.SetVolume(MusicVolume);
  music.SetLoop(true);
  if (Settings.MusicOn)
    music.Play();
  else
    music.Stop();
}

AudioSource* SoundManager::GetBackgroundMusic() const { return backgroundMusic.Get(); }

void SoundManager::SetMusic(bool status) {
  Settings.MusicOn = status;
  SaveSoundSettings();
  AudioSource* music = backgroundMusic.Get();
  // The switch is already saved here, so it holds even with no music yet; PlayBackgroundMusic
  // reads it later.
  if (!music) return;
  if (status)
    music->Play();
  else
    music->Stop();
}

void SoundManager::SfxOn() {
  Settings.SfxOn = true;
  SaveSoundSettings();
}

void SoundManager::SfxOff() {
  // Effects already playing go on; the switch is read only when a new one starts.
  Settings.SfxOn = false;
  SaveSoundSettings();
}

}  // namespace dw
