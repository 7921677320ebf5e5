/*
 * Shows the level's current letter and, once touched, sends it flying to the HUD. The shown letter
 * follows the level through OnGameEvent while the object is enabled. Credit waits for the flight:
 * Fly calls ObjectPicked, which lights the letter and moves the level on.
 */
#include "Letter.hpp"

#include "PickupGUI.hpp"
#include "core/DWLevelManager.hpp"
#include "core/GameEvents.hpp"
#include "core/LevelGUI.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/framework/SoundManager.hpp"

namespace dw {

void Letter::OnEnable() {
  DWPickableObject::OnEnable();
  wasCollected = false;
  ShowCurrentLetter();
  gameEvents_ = Engine::Get().events().Listen<GameEvent>([this](const GameEvent& e) { OnGameEvent(e); });
}

void Letter::OnDisable() { gameEvents_.Disconnect(); }

void Letter::OnGameEvent(const GameEvent& gameEvent) {
  if (gameEvent.EventName == events::kLetterChange) ShowCurrentLetter();
}

void Letter::ShowCurrentLetter() {
  DWLevelManager* level = DWLevelManager::Instance();
  if (!level) return;
  // Kept because the sound and the HUD slot are both chosen by this index later.
  index = level->GetCurrentLetterIndex();
  if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetSprite(level->GetCurrentLetter().Get());
}

void Letter::TriggerEnter(GameObject& collidingObject) {
  // Checked before the base call, which marks the pickup as collected whatever touched it.
  if (wasCollected || !(collidingObject.HasTag("Player") || collidingObject.HasTag("NPC"))) return;
  DWPickableObject::TriggerEnter(collidingObject);
  if (!character) return;
  PlayPickUpSound();
  // With no HUD target found, the flight ends where it began and the reward is still credited on
  // arrival.
  Vector3 target = transform().position();
  if (PickupGUI* gui = PickupGUI::FindInstance()) {
    if (Transform* slot = gui->GetNextLetterTransform()) target = slot->position();
  } else if (LevelGUI* levelGui = LevelGUI::FindInstance()) {
    if (GameObject* row = levelGui->LettersContainer()) target = row->transform().position();
  }
  const SpriteRenderer* sprite = spriteRenderer.Get();
  Fly(FlightTemplate(letterTrailTemplate), transform().position(), target, sprite ? sprite->sprite() : nullptr);
}

void Letter::PlayPickUpSound() {
  if (audioClips.empty() || index < 0 || index >= static_cast<int>(audioClips.size())) return;
  if (SoundManager* sound = FindInstance<SoundManager>())
    sound->PlaySound(audioClips[static_cast<std::size_t>(index)].Get(), transform().position(), false, -1.0f);
}

void Letter::ObjectPicked() {
  // The index is used before NextLetter, since a letter change would make ShowCurrentLetter
  // overwrite it.
  if (PickupGUI* gui = PickupGUI::FindInstance()) gui->ActiveLetter(index);
  if (DWLevelManager* level = DWLevelManager::Instance()) level->NextLetter();
}

}  // namespace dw
