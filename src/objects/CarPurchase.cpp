/*
 * Turns a shopper's purchases into points at the check-out. A touch starts CollectPurchases, which
 * sends one flight per purchase at the pace DelayFor gives, and each flight adds its point on
 * landing. The unloading_ flag spans the whole routine and keeps a second one from starting.
 */
#include "CarPurchase.hpp"

#include <algorithm>

#include "DWCoin.hpp"
#include "DWPickableObject.hpp"
#include "characters/boost/ShoppingController.hpp"
#include "core/DWLevelManager.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Log.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/SoundManager.hpp"
#include "platform/physics/Collider2D.hpp"

namespace dw {

namespace {
// One purchase paid at the counter.
void BuyStuff() { GameManager::Instance().AddPoints(1.0f); }
}  // namespace

float CarPurchase::DelayFor(int count) const {
  // Also keeps the division below away from zero.
  if (count <= 0) return maxDelayBetweenPurchases;
  // With the defaults, 4 purchases would be 0.25 s apart and are capped to 0.1 s, while 20 are
  // 0.05 s apart and fill the full second.
  return std::min(purchaseDuration / static_cast<float>(count), maxDelayBetweenPurchases);
}

void CarPurchase::OnTriggerBegin(Collider2D& other) {
  GameObject& object = other.gameObject();
  if (!object.HasTag("Player")) return;
  ShoppingController* shopper = object.GetComponent<ShoppingController>();
  if (!shopper || shopper->purchaseCount <= 0) return;
  // A shopper that leaves and touches the counter again while it unloads must not be paid twice for the same
  // purchases: the running unloading pays them all.
  if (unloading_) return;
  StartRoutine("CollectPurchases", CollectPurchases(Ref<ShoppingController>(shopper)));
}

void CarPurchase::FlyOnePurchase() {
  const ObjectTrail* flightTemplate = coinTrailTemplate.Get();
  if (!flightTemplate)
    if (DWLevelManager* level = DWLevelManager::Instance()) flightTemplate = level->coinTrailTemplate.Get();
  if (!flightTemplate) {
    // Without a flight to land, the point is added at once so the purchase still pays.
    BuyStuff();
    return;
  }
  GameObject& flight = Instantiate(flightTemplate->gameObject(), flightTemplate->transform().parent());
  flight.SetActive(true);
  ObjectTrail* trail = flight.GetComponent<ObjectTrail>();
  if (!trail) {
    BuyStuff();
    return;
  }
  const Vector3 from = transform().position();
  // The callback captures nothing, so paying on arrival does not depend on this check-out still
  // existing.
  trail->MoveFromWorldPosition(from.xy(), DWCoin::ScoreTarget(from).xy(), [] { BuyStuff(); });
}

Routine CarPurchase::CollectPurchases(Ref<ShoppingController> shopper) {
  unloading_ = true;
  // Fixed at the start: the number of payments and their pace stay the same even if the shopper
  // changes or disappears during the waits.
  const int count = shopper ? shopper->purchaseCount : 0;
  const float delay = DelayFor(count);
  for (int i = 0; i < count; ++i) {
    FlyOnePurchase();
    if (ShoppingController* s = shopper.Get()) s->RemoveOnePurchaseFromCaddy();
    if (!purchaseSoundFx.empty())
      if (SoundManager* sound = FindInstance<SoundManager>())
        sound->PlaySound(purchaseSoundFx.Get(), transform().position(), false, -1.0f);
    co_await WaitSeconds(delay);
  }
  if (ShoppingController* s = shopper.Get()) {
    s->purchaseCount = 0;
    s->RemovePurchasesFromCaddy();
  }
  unloading_ = false;
}

}  // namespace dw
