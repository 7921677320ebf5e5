/*
 * Decides on each enable whether this placement shows the run's collectible, then sends the
 * picture to the HUD when the player takes it. The level manager holds the shared state: which
 * collectible is current and whether it has been picked.
 */
#include "CollectableObjectBehavior.hpp"

#include "PickupGUI.hpp"
#include "core/AssetNames.hpp"
#include "core/DWLevelManager.hpp"

namespace dw {

bool CollectableObjectBehavior::Lists(const AssetRef<CollectableObject>& collectable) const {
  // Matches the same loaded asset or the same file name, so two references to one collectible
  // still agree; an empty name never matches.
  const std::string_view wanted = AssetFileName(collectable.name());
  for (const auto& own : collectableObjects)
    if (own.Get() == collectable.Get() || (!wanted.empty() && AssetFileName(own.name()) == wanted)) return true;
  return false;
}

void CollectableObjectBehavior::OnEnable() {
  DWPickableObject::OnEnable();
  DWLevelManager* level = DWLevelManager::Instance();
  const AssetRef<CollectableObject>* current = level ? &level->GetCurrentCollectableObject() : nullptr;
  const SpriteRef sprite = level ? level->GetCurrentCollectableObjectSprite() : SpriteRef();
  // Any missing piece hides the placement: no level, no current collectible, one not listed here,
  // or no sprite to draw.
  if (!current || !*current || !Lists(*current) || sprite.empty()) {
    gameObject().SetActive(false);
    return;
  }
  if (SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetSprite(sprite.Get());
}

void CollectableObjectBehavior::Update() {
  DWLevelManager* level = DWLevelManager::Instance();
  if (level && level->asPickUpCollectableObject) gameObject().SetActive(false);
}

void CollectableObjectBehavior::TriggerEnter(GameObject& collidingObject) {
  if (wasCollected || !collidingObject.HasTag("Player")) return;
  DWPickableObject::TriggerEnter(collidingObject);
  // The base class handles the touch first; without a character set there is no flight.
  if (!character) return;
  // The object's own position is the target when the HUD has no picture to fly to.
  Vector3 target = transform().position();
  if (PickupGUI* gui = PickupGUI::FindInstance())
    if (GameObject* image = gui->CollectibleImage()) target = image->transform().position();
  const SpriteRenderer* renderer = spriteRenderer.Get();
  Fly(FlightTemplate(objectTrailTemplate), transform().position(), target, renderer ? renderer->sprite() : nullptr);
}

void CollectableObjectBehavior::ObjectPicked() {
  if (DWLevelManager* level = DWLevelManager::Instance()) level->CollectableObjectPickup();
}

}  // namespace dw
