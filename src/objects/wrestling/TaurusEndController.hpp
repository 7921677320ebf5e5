#pragma once
#include "platform/engine/Behaviour.hpp"

namespace dw {

/// The ring's exit: a mounted wrestler tagged "Player" who touches it starts getting off the bull. It acts once
/// per appearance.
class TaurusEndController : public Behaviour {
 public:
  DASHWELL_COMPONENT(TaurusEndController)

  /// Each appearance starts with the box collider on.
  void OnEnable() override;
  void OnTriggerBegin(Collider2D& other) override;

  template <class V>
  void Fields(V& /*v*/) {}
};

}  // namespace dw
