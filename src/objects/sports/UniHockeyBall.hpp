#pragma once
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw {

/// A floorball lying in the hall: the player's sports runner running into it (not dashing through it) shoots
/// it toward the cage, and it is gone from the floor. A dashing runner, or one without the sports controller,
/// leaves it where it lies.
class UniHockeyBall : public Behaviour {
 public:
  DASHWELL_COMPONENT(UniHockeyBall)

  Ref<Rigidbody2D> body;

  void Start() override;
  void OnTriggerBegin(Collider2D& other) override;

  template <class V>
  void Fields(V& /*v*/) {}
};

}  // namespace dw
