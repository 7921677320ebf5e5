#include "JumpNumbers.hpp"

#include <algorithm>

#include "characters/DWJumper.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw::autopilot {

float JumpNumbers::FullJumpHeight() const {
  const float g = std::max(-gravity, 0.01f);
  return jumpForce * jumpForce / (2.0f * g);
}

float JumpNumbers::FullJumpAirTime() const {
  const float g = std::max(-gravity, 0.01f);
  return 2.0f * jumpForce / g;
}

JumpNumbers ReadJumpNumbers(const DWJumper& runner) {
  JumpNumbers n;
  n.jumpForce = runner.JumpForce;
  n.pushDelay = DWJumper::kJumpForceDelay;
  const Rigidbody2D* body = runner.rigidBody();
  n.gravity = Physics2D::gravity().y * (body ? body->gravityScale() : 1.0f);
  n.damping = body ? body->drag() : 0.0f;
  n.proportionalToPress = runner.JumpProportionalToPress;
  n.releaseDelay = runner.jumpSlowDelayTime;
  n.releaseBleed = runner.JumpReleaseSpeed;
  n.jumpsAllowed = runner.NumberOfJumpsAllowed;
  n.cooldown = runner.CooldownBetweenJumps;
  n.groundedOnly = runner.JumpsAllowedWhenGroundedOnly;
  n.minimalDelay = runner.MinimalDelayBetweenJumps;
  n.groundTolerance = runner.GroundDistanceTolerance;
  n.fixedStep = Time::StepDeltaTime();
  const float frame = Time::DeltaTime();
  n.frameTime = frame > 0.0f ? frame : 1.0f / 60.0f;
  const ColliderBounds bounds = runner.GetPlayableCharacterBounds();
  n.halfWidth = bounds.extents.x;
  n.height = bounds.extents.y * 2.0f;
  return n;
}

}  // namespace dw::autopilot
