#pragma once
#include "platform/engine/Behaviour.hpp"

namespace dw {

/// The fence before the ring's exit: a mounted wrestler tagged "Player" who touches it can no longer jump or
/// boost until it is off the bull. It acts once per appearance.
class TaurusStopJump : public Behaviour {
 public:
  DASHWELL_COMPONENT(TaurusStopJump)

  /// Each appearance starts with the box collider on.
  void OnEnable() override;
  void OnTriggerBegin(Collider2D& other) override;

  template <class V>
  void Fields(V& /*v*/) {}
};

}  // namespace dw
