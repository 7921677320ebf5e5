/*
 * Counts the purchases a boosting runner picks up, shows them in a row of caddy slots and pays the
 * count out as points. The count may outgrow the row; start and payout clear both.
 */
#include "ShoppingController.hpp"

#include "objects/Purchase.hpp"
#include "platform/framework/GameManager.hpp"

namespace dw {

void ShoppingController::Start() {
  BoostController::Start();
  purchaseCount = 0;
  RemovePurchasesFromCaddy();
}

void ShoppingController::AddPurchase(const Purchase& purchase) {
  if (purchases.empty()) {
    ++purchaseCount;
    return;
  }
  // Slots are reused in a circle: with 3 slots, the fourth purchase (count 3) gets index 0 and
  // replaces the first picture.
  const std::size_t index = static_cast<std::size_t>(purchaseCount) % purchases.size();
  SpriteRenderer* slot = purchases[index].Get();
  // Counted before the null check, so a purchase with an empty slot still earns its point.
  ++purchaseCount;
  if (!slot) return;
  // Shown first: a slot's first showing wakes it, and waking dresses it from its prefab, which would undo the
  // picture given before.
  slot->gameObject().SetActive(true);
  if (const SpriteRenderer* picture = purchase.spriteRenderer.Get()) slot->SetSprite(picture->sprite());
  if (const GameObject* spawn = purchaseSpawnPoint.Get())
    slot->transform().SetPosition(spawn->transform().position() +
                                  Vector3(slotSpacing * static_cast<float>(index), 0.0f, 0.0f));
}

void ShoppingController::ValidatePurchases() {
  GameManager::Instance().AddPoints(static_cast<float>(purchaseCount));
  purchaseCount = 0;
  RemovePurchasesFromCaddy();
}

void ShoppingController::RemovePurchasesFromCaddy() {
  for (const Ref<SpriteRenderer>& slot : purchases)
    if (SpriteRenderer* s = slot.Get()) s->gameObject().SetActive(false);
}

// Searches from the back for a slot still shown, which after a wrap need not hold the newest
// purchase; purchaseCount stays unchanged.
void ShoppingController::RemoveOnePurchaseFromCaddy() {
  for (auto it = purchases.rbegin(); it != purchases.rend(); ++it) {
    SpriteRenderer* s = it->Get();
    if (s && s->gameObject().activeFlag()) {
      s->gameObject().SetActive(false);
      return;
    }
  }
}

}  // namespace dw
