#pragma once
#include "DWPickableObject.hpp"

namespace dw {

/// A purchase on the store's shelves: the shopper's touch drops it in the caddy (its picture shows there) and it
/// goes away at once, with its effect and sound but no pickup animation. It is paid for at the check-out.
class Purchase : public DWPickableObject {
 public:
  DASHWELL_COMPONENT(Purchase)
  DASHWELL_FIELD_REFS

  /// A "Player" touch: effect, sound, into the caddy of the touching shopper (a runner without a caddy adds
  /// nothing), and the purchase is gone.
  void TriggerEnter(GameObject& collidingObject) override;
  /// Puts this purchase in `player`'s caddy, when it has one.
  void ObjectPicked(GameObject& player);

  template <class V>
  void Fields(V& v) {
    DWPickableObject::Fields(v);
  }
};

}  // namespace dw
