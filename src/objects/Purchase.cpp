/*
 * Handles the touch from start to end itself, and reaches the caddy before the object is
 * deactivated, so the shopper receives a still active purchase.
 */
#include "Purchase.hpp"

#include "characters/boost/ShoppingController.hpp"

namespace dw {

void Purchase::TriggerEnter(GameObject& collidingObject) {
  if (!collidingObject.HasTag("Player")) return;
  SpawnPickEffect();
  PlayPickSound();
  ObjectPicked(collidingObject);
  gameObject().SetActive(false);
}

void Purchase::ObjectPicked(GameObject& player) {
  if (ShoppingController* shopper = player.GetComponent<ShoppingController>()) shopper->AddPurchase(*this);
}

}  // namespace dw
