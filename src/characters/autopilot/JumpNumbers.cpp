/*
 * Copies a runner's jump settings, body and world physics into one plain struct, so that jumps can
 * be worked out without touching the live objects. ReadJumpNumbers fills the numbers common to
 * each runner first, then lets type checks add those of boosters, cyclists, sliders and hill
 * riders; a runner matching none keeps the struct's defaults there. The remaining functions are
 * arithmetic on that copy.
 */
#include "JumpNumbers.hpp"

#include <algorithm>

#include "characters/BikeController.hpp"
#include "characters/DWCycling.hpp"
#include "characters/DWHillRider.hpp"
#include "characters/DWJumper.hpp"
#include "characters/SlidingController.hpp"
#include "characters/boost/BoostController.hpp"
#include "characters/slopes/SlopeRules.hpp"
#include "characters/wrestling/LutteController.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/TypeCast.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw::autopilot {

float JumpNumbers::FullJumpHeight() const {
  // Gravity is negative when it pulls down; the floor keeps the division finite when it is zero or
  // points up.
  const float g = std::max(-gravity, 0.01f);
  // Rise is v² / 2g, without damping: 12 and -29.43 give 144 / 58.86, about 2.45 units.
  return jumpForce * jumpForce / (2.0f * g);
}

float JumpNumbers::FullJumpAirTime() const {
  const float g = std::max(-gravity, 0.01f);
  return 2.0f * jumpForce / g;
}

float JumpNumbers::BoostNumbers::Weight(float fraction) const {
  // The same reading as the runner's easing curve: straight between keys, flat outside them.
  const float t = std::clamp(fraction, 0.0f, 1.0f);
  if (keys == 0) return t;
  if (t <= keyTime[0]) return keyValue[0];
  for (int i = 1; i < keys; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Keys must be in rising time. The first key not before t closes the segment, and t is already
    // past the key before it: between (0, 0) and (0.5, 1), t = 0.25 gives 0.5.
    if (t > keyTime[k]) continue;
    const float span = keyTime[k] - keyTime[k - 1];
    return span > 0.0f ? keyValue[k - 1] + (keyValue[k] - keyValue[k - 1]) * (t - keyTime[k - 1]) / span : keyValue[k];
  }
  return keyValue[static_cast<std::size_t>(keys - 1)];
}

namespace {
// Leaves restFactor and spendsBoost at their defaults; the caller sets them for the bull.
void ReadBoostNumbers(const BoostController& booster, JumpNumbers::BoostNumbers& b) {
  b.boosts = true;
  const std::vector<EasingCurve::Key>& keys = booster.boostCurve.keys;
  // A curve with more keys than are kept is read at evenly spread points of its own.
  const bool sampled = keys.size() > static_cast<std::size_t>(JumpNumbers::BoostNumbers::kMaxKeys);
  b.keys = sampled ? JumpNumbers::BoostNumbers::kMaxKeys : static_cast<int>(keys.size());
  for (int i = 0; i < b.keys; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Dividing by keys - 1 puts samples on both ends: eight of them fall at 0, 1/7, 2/7 and so on
    // up to 1.
    const float t = sampled ? static_cast<float>(i) / static_cast<float>(b.keys - 1) : keys[k].time;
    b.keyTime[k] = t;
    b.keyValue[k] = sampled ? booster.boostCurve.Evaluate(t) : keys[k].value;
  }
  b.speedFactor = booster.boostSpeedFactor;
  b.maxDuration = std::max(booster.boostMaxDuration, 0.0f);
  b.minDuration = booster.boostMinDuration;
  b.distance = booster.boostDistance;
  b.fallCap = booster.boostMaxGravityVelocity;
}
}  // namespace

// The result is a snapshot: mounting the bull, reaching a floor or a new speed factor changes what
// a fresh read returns.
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
  n.columnPull = runner.ShouldResetPosition ? runner.ResetPositionSpeed : 0.0f;
  n.fixedStep = Time::StepDeltaTime();
  const float frame = Time::DeltaTime();
  // A frame of zero length would stop any stepping by frames, so a sixtieth of a second stands in.
  n.frameTime = frame > 0.0f ? frame : 1.0f / 60.0f;
  const ColliderBounds bounds = runner.GetPlayableCharacterBounds();
  n.halfWidth = bounds.extents.x;
  n.height = bounds.extents.y * 2.0f;
  // The wrestler also passes as a BoostController, so it is tested first and on its own; otherwise
  // one on foot would fall into the booster branch.
  if (const auto* wrestler = TypeCast<const LutteController>(&runner)) {
    // On foot the wrestler jumps by the jump rules; only the bull jumps without them and boosts.
    if (wrestler->isOnTaurus) {
      ReadBoostNumbers(*wrestler, n.boost);
      n.boost.restFactor = wrestler->speedFactorOnTaurus;
      n.boost.spendsBoost = true;
    }
  } else if (const auto* booster = TypeCast<const BoostController>(&runner)) {
    ReadBoostNumbers(*booster, n.boost);
  }
  if (const auto* cyclist = TypeCast<const DWCycling>(&runner); cyclist && cyclist->bike) {
    // Kept above zero because hasBike() tells a cyclist by this number alone.
    n.bikeJumpForce = std::max(cyclist->bikeJumpForce, 1e-3f);
    n.footSpeedFactor = cyclist->speedFactorOnFoot;
    for (const Collider2D* c : cyclist->bike->gameObject().GetComponentsInChildren<Collider2D>(true)) {
      if (!c->isTrigger()) continue;
      n.catchHeight = c->bounds().max().y - cyclist->bike->transform().position().y;
      break;
    }
  }
  if (const auto* slider = TypeCast<const SlidingController>(&runner); slider && !slider->IsGroundedToFloor) {
    const float now = runner.SpeedFactor();
    // If flat ground's factor were 1 and the present one 1.25, the share would be 0.8.
    n.slideAirShare = now > 0.0f ? slopes::SpeedFactor(0.0f, slopes::kSlidingDescentFactor) / now : 0.0f;
  }
  if (TypeCast<const DWHillRider>(&runner)) {
    n.rides = true;
    n.descentFactor = slopes::kHillRiderDescentFactor;
    n.baseSpeed = runner.BaseSpeed();
  }
  return n;
}

}  // namespace dw::autopilot
