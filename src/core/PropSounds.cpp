/*
 * Lets level props make or vary sounds in answer to engine callbacks. The two that play clips keep
 * their own guard against repeats: the ball empties its clip, and the trigger raises a flag.
 */
#include "PropSounds.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/framework/SoundManager.hpp"
#include "platform/physics/Collider2D.hpp"

namespace dw {

void RandomPitch::OnEnable() {
  if (AudioSource* source = GetComponent<AudioSource>()) source->SetPitch(Engine::Get().random().Range(0.6f, 1.1f));
}

void BallBounceSound::OnCollisionBegin(const CollisionInfo&) {
  if (audioClip.empty()) return;
  SoundManager::Instance().PlaySound(audioClip.Get(), transform().position(), false, -1.0f);
  // The empty clip makes the test above turn away later collisions.
  audioClip = AudioClipRef();
}

void TriggerSoundEffectOnTouche::OnTriggerBegin(Collider2D& other) {
  if (hasBeenTouchOnce || !other.gameObject().HasTag("Player")) return;
  SoundManager::Instance().PlaySound(clip.Get(), transform().position(), false, AudioClipVolume);
  hasBeenTouchOnce = true;
}

}  // namespace dw
