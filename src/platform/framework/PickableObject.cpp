/*
 * Answers a trigger contact with the effect, the sound and then the reward. ObjectPicked runs
 * last, so the other two have already read the pickup's position if an override moves or disables
 * it.
 */
#include "PickableObject.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/framework/SoundManager.hpp"
#include "platform/physics/Collider2D.hpp"

namespace dw {

void PickableObject::OnTriggerBegin(Collider2D& other) { TriggerEnter(other.gameObject()); }

void PickableObject::TriggerEnter(GameObject& /*collidingObject*/) {
  SpawnPickEffect();
  PlayPickSound();
  ObjectPicked();
}

void PickableObject::SpawnPickEffect() {
  GameObject* effect = PickEffect.Get();
  if (!effect) return;
  GameObject& copy = Instantiate(*effect);
  copy.transform().SetPosition(transform().position());
  copy.transform().SetRotation(transform().rotation());
  // An inactive template gives an inactive copy, so it is switched on here, once it is in place.
  copy.SetActive(true);
}

void PickableObject::PlayPickSound() {
  if (PickSoundFx.empty()) return;
  if (SoundManager* sound = FindInstance<SoundManager>())
    sound->PlaySound(PickSoundFx.Get(), transform().position(), false, -1.0f);
}

}  // namespace dw
