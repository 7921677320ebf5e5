#pragma once
#include <vector>

#include "BoostController.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw {

class Purchase;

/// The shopper of the store: the boost runner pushing a caddy. Each purchase it picks shows in the caddy's next
/// display slot, dropped in from the spawn point; once every slot is used the oldest one is reused, so the caddy
/// always shows the latest purchases. The check-out turns the purchases into points and empties the caddy.
class ShoppingController : public BoostController {
 public:
  DASHWELL_COMPONENT(ShoppingController)
  DASHWELL_FIELD_REFS

  /// Where a purchase lands in the caddy.
  Ref<GameObject> purchaseSpawnPoint;
  /// The caddy's display slots, in the order they are filled.
  std::vector<Ref<SpriteRenderer>> purchases;
  /// Purchases collected since the last payout.
  int purchaseCount = 0;
  /// Each slot lands this far along x from the spawn point for each slot before it, so the caddy shows its
  /// purchases side by side instead of one on top of the other.
  float slotSpacing = 0.0f;

  /// The boost's first frame, with an empty caddy.
  void Start() override;

  /// A picked purchase: the next slot (wrapping round to the oldest) shows its picture at the spawn point (moved
  /// along by slotSpacing for each slot before it).
  void AddPurchase(const Purchase& purchase);
  /// Adds purchaseCount points to the score, then empties the caddy and the count.
  void ValidatePurchases();
  /// Hides every slot; the count is left to the caller.
  void RemovePurchasesFromCaddy();
  /// Hides the visible slot with the highest index (nothing when the caddy is empty); the count is unchanged.
  void RemoveOnePurchaseFromCaddy();

  template <class V>
  void Fields(V& v) {
    BoostController::Fields(v);
    v("purchaseSpawnPoint", purchaseSpawnPoint);
    v("purchases", purchases);
    v("purchaseCount", purchaseCount);
    v("slotSpacing", slotSpacing);
  }
};

}  // namespace dw
