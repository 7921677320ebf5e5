#pragma once
#include "objects/PowerUpEffect.hpp"

namespace dw {

/// Replaces the character's jump force by the record's value while it lasts, and gives the old force back.
class JumpBoostEffect : public PowerUpEffect {
 public:
  DASHWELL_COMPONENT(JumpBoostEffect)
  DASHWELL_FIELD_REFS

  /// The character's jump force before the boost.
  float baseJumpForce = 0.0f;
  /// The boosted force.
  float jumpForce = 0.0f;

  void ResetBonus() override;
  void RemoveBonus() override;

  template <class V>
  void Fields(V& /*v*/) {}

 private:
  bool boosted_ = false;
};

}  // namespace dw
