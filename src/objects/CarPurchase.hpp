#pragma once
#include "core/ObjectTrail.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/framework/AudioClipRef.hpp"

namespace dw {

class ShoppingController;

/// The store's check-out: a shopper arriving with purchases unloads them one by one, each flying to the points
/// counter for one point, spread over purchaseDuration but never slower than one every
/// maxDelayBetweenPurchases, while the caddy empties slot by slot.
class CarPurchase : public Behaviour {
 public:
  DASHWELL_COMPONENT(CarPurchase)
  DASHWELL_FIELD_REFS

  /// Seconds the whole unloading may take.
  float purchaseDuration = 1.0f;
  /// Seconds between two purchases at most.
  float maxDelayBetweenPurchases = 0.1f;
  AudioClipRef purchaseSoundFx;
  /// The flight to the points counter; the level manager's coin flight when empty.
  Ref<ObjectTrail> coinTrailTemplate;

  /// A "Player" shopper with purchases starts the unloading (one at a time: a second touch while it runs pays
  /// nothing more).
  void OnTriggerBegin(Collider2D& other) override;

  /// Seconds between two purchases when `count` are unloaded.
  [[nodiscard]] float DelayFor(int count) const;
  /// Whether an unloading is running.
  [[nodiscard]] bool unloading() const { return unloading_; }

  template <class V>
  void Fields(V& v) {
    v("purchaseDuration", purchaseDuration);
    v("maxDelayBetweenPurchases", maxDelayBetweenPurchases);
    v("purchaseSoundFx", purchaseSoundFx);
    v("coinTrailTemplate", coinTrailTemplate);
  }

 private:
  Routine CollectPurchases(Ref<ShoppingController> shopper);
  /// Sends one purchase's flight to the points counter; its arrival adds the point.
  void FlyOnePurchase();

  bool unloading_ = false;
};

}  // namespace dw
