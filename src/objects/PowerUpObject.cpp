/*
 * Keeps the pickup in step with the level manager's current power-up and hands that power-up's
 * effect to the character that touches it. Update compares the stored index with the level's and
 * reloads record, sprite and animator only when they differ. A touch stores the character, hides
 * the pickup and then calls ObjectPicked, which looks the effect up by name and starts it.
 */
#include "PowerUpObject.hpp"

#include <string>

#include "PowerUpEffect.hpp"
#include "PowerUpEffectRegistry.hpp"
#include "core/DWLevelManager.hpp"
#include "platform/engine/Log.hpp"

namespace dw {

void PowerUpObject::OnEnable() {
  // Forgetting the index makes the next call reload the record even if the level's index stayed
  // the same while the object was disabled.
  powerUpIndex = -1;
  UpdateCurrentPower();
  DWPickableObject::OnEnable();
}

void PowerUpObject::Update() { UpdateCurrentPower(); }

void PowerUpObject::UpdateCurrentPower() {
  DWLevelManager* level = DWLevelManager::Instance();
  if (!level || powerUpIndex == level->currentPowerUpIndex) return;
  powerUpIndex = level->currentPowerUpIndex;
  powerUp = level->GetCurrentPowerUp();
  if (!powerUp) {
    gameObject().SetActive(false);
    return;
  }
  if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetSprite(powerUp->sprite.Get());
  if (Animator* a = animator.Get()) {
    if (const auto controller = powerUp->animatorController.Get()) {
      a->SetController(controller);
      a->SetEnabled(true);
    } else {
      a->SetEnabled(false);
    }
  }
}

void PowerUpObject::TriggerEnter(GameObject& collidingObject) {
  character = Ref<PlayableCharacter>(collidingObject.GetComponent<PlayableCharacter>());
  if (!character) return;
  PlayPickSound();
  Hide();
  ObjectPicked();
}

void PowerUpObject::ObjectPicked() {
  PlayableCharacter* taker = character.Get();
  if (!taker) return;
  GameObject& target = taker->gameObject();
  // One effect per character: the old one is undone before the new one reads what it changed.
  if (PowerUpEffect* old = PowerUpEffect::ActiveOn(target)) old->RemoveBonus();
  if (DWLevelManager* level = DWLevelManager::Instance()) level->PowerUpPickUp(powerUpIndex);
  // The level has already been told of the pick-up; only the effect needs a record.
  if (!powerUp) return;
  const std::string fullName = std::string(PowerUpEffectRegistry::kPrefix) + powerUp->powerUpEffect;
  PowerUpEffect* effect = PowerUpEffectRegistry::Attach(fullName, target);
  if (!effect) {
    Log::Warning(name(), ": no power-up effect named '", fullName, "'");
    return;
  }
  // The record goes in first because ResetBonus starts the effect from it.
  effect->SetUpEffect(powerUp);
  effect->ResetBonus();
}

}  // namespace dw
