/*
 * Keeps a single music player going across scenes: Awake lets one component register and persist,
 * and Start either begins the music through the base class or hands this scene's clip to the
 * existing source.
 */
#include "DWBackgroundMusic.hpp"

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/framework/ManagerInstance.hpp"
#include "platform/framework/SoundManager.hpp"

namespace dw {

namespace {
// Separate clip objects with the same non-empty name count as one; unnamed clips match only by
// pointer.
bool SameClip(const std::shared_ptr<const AudioClip>& a, const std::shared_ptr<const AudioClip>& b) {
  if (a == b) return true;
  return a && b && !a->name().empty() && a->name() == b->name();
}
}  // namespace

void DWBackgroundMusic::Awake() {
  initTime = NextWakeOrder();
  for (BackgroundMusic* other : Engine::Get().scene().FindObjectsOfType<BackgroundMusic>(true))
    if (other != this && other->initTime > 0.0 && other->initTime < initTime) return;
  if (RegisteredInstance<BackgroundMusic>()) return;
  RegisterInstance(*this);
  transform().SetParent(nullptr);
  gameObject().KeepAcrossScenes();
}

void DWBackgroundMusic::Start() {
  SoundManager& sounds = SoundManager::Instance();
  AudioSource* music = sounds.GetBackgroundMusic();
  if (!music) {
    BackgroundMusic::Start();
    return;
  }
  std::shared_ptr<const AudioClip> clip = SoundClip.Get();
  // Two null clips also count as equal and leave the source untouched.
  if (SameClip(music->clip, clip)) return;
  music->clip = std::move(clip);
  sounds.PlayBackgroundMusic(*music);
}

}  // namespace dw
