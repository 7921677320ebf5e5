/*
 * Small sound behaviours for props, driven by enabling, collisions and triggers; the two that play
 * clips each guard against repeats.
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

void BallBounceSound::OnCollisionEnter2D(const Collision2D&) {
  if (audioClip.empty()) return;
  SoundManager::Instance().PlaySound(audioClip.Get(), transform().position(), false, -1.0f);
  // Clearing the reference makes the empty check above stop later bounces; enabling the object
  // again does not restore it.
  audioClip = AudioClipRef();
}

void TriggerSoundEffectOnTouche::OnTriggerEnter2D(Collider2D& other) {
  // Other colliders leave the flag unset, so they do not use up the player's sound.
  if (hasBeenTouchOnce || !other.gameObject().CompareTag("Player")) return;
  SoundManager::Instance().PlaySound(clip.Get(), transform().position(), false, AudioClipVolume);
  hasBeenTouchOnce = true;
}

}  // namespace dw
