#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

class DWCycling;

/// The bike's catch zone: the first touch of the rider after a throw is the throw itself (the bike still
/// overlaps the rider) and is let pass; the next one puts the rider back on the bike.
class BikeCollideWithPlayer : public Behaviour {
 public:
  DASHWELL_COMPONENT(BikeCollideWithPlayer)
  DASHWELL_FIELD_REFS

  /// The rider.
  Ref<DWCycling> player;
  /// The next touch of the rider is the throw's own.
  bool firstTime = true;

  void OnTriggerBegin(Collider2D& other) override;

  template <class V>
  void Fields(V& v) {
    v("player", player);
  }
};

}  // namespace dw
