#include "JumpBoostEffect.hpp"

#include "platform/framework/Jumper.hpp"
#include "platform/engine/Log.hpp"

namespace dw {

void JumpBoostEffect::ResetBonus() {
  PowerUpEffect::ResetBonus();
  // A timer that ran out at its first check (a zero duration) already removed the effect: nothing to start.
  if (isDestroying) return;
  jumpForce = value;
  auto* jumper = dynamic_cast<Jumper*>(character.Get());
  if (!jumper) {
    Log::Warning(name(), ": the jump boost needs a jumping character");
    return;
  }
  // A restart keeps the force from before the first start.
  if (!boosted_) baseJumpForce = jumper->JumpForce;
  jumper->JumpForce = value;
  boosted_ = true;
}

void JumpBoostEffect::RemoveBonus() {
  if (auto* jumper = dynamic_cast<Jumper*>(character.Get()); jumper && boosted_) jumper->JumpForce = baseJumpForce;
  boosted_ = false;
  PowerUpEffect::RemoveBonus();
}

}  // namespace dw
