#pragma once
#include <vector>

#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/physics/BoxCollider2D.hpp"

namespace dw {

/// The bull waiting in the ring: the wrestler tagged "Player" who touches it while on foot mounts it, and the
/// bull leaves the ring with its rider (the object is deactivated until its segment comes round again).
class TaurusStartController : public Behaviour {
 public:
  DASHWELL_COMPONENT(TaurusStartController)

  /// Every box collider on the object and its children, found when it wakes.
  std::vector<Ref<BoxCollider2D>> colliders;

  void Awake() override;
  /// Each appearance starts with every collider on.
  void OnEnable() override;
  void OnTriggerBegin(Collider2D& other) override;

  template <class V>
  void Fields(V& /*v*/) {}
};

}  // namespace dw
