#include "SwimMotion.hpp"

#include <algorithm>
#include <cmath>

#include "characters/DWSwimmer.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw::autopilot {

namespace {
constexpr float kImpulseScale = 10.0f;
constexpr float kDepthWeakening = 0.75f;
constexpr float kReleaseDelay = 0.1f;
}  // namespace

SwimNumbers ReadSwimNumbers(const DWSwimmer& swimmer) {
  SwimNumbers n;
  n.stroke = swimmer.JumpForce;
  n.jumps = swimmer.NumberOfJumpsAllowed;
  n.cooldown = swimmer.CooldownBetweenJumps;
  n.airJump = swimmer.jumpForceAboveWater;
  n.cap = swimmer.maxDolphinJumpVelocity;
  n.bounce = swimmer.minDolphinJumpVelocity;
  n.water = swimmer.waterLine;
  n.tolerance = swimmer.tolerance;
  n.steadyBelow = swimmer.minVelocityToStabilize;
  n.steadying = swimmer.stabilisation;
  n.riseCurve = &swimmer.impulsionCurve;
  n.riseForce = swimmer.ascendContinuousForce;
  n.riseDelay = swimmer.maxDelayBeforeAscension;
  n.diveDelay = swimmer.delayBeforeDiveImpulsion;
  n.diveForce = swimmer.diveContinuousForce;
  n.breathSeconds = swimmer.breathingMax / std::max(swimmer.breathingTick, 1e-6f);
  if (const Rigidbody2D* body = swimmer.rigidBody()) {
    n.gravity = -9.81f * body->gravityScale();
    if (const PhysicsWorld* world = Services::Find<PhysicsWorld>())
      n.gravity = world->gravity().y * body->gravityScale();
    n.drag = body->drag();
    n.mass = std::max(body->mass(), 1e-4f);
  }
  const ColliderBounds box = swimmer.GetPlayableCharacterBounds();
  n.halfWidth = std::max(box.extents.x, 0.05f);
  n.halfHeight = std::max(box.extents.y, 0.05f);
  n.frameTime = std::max(Time::DeltaTime(), 1e-4f);
  return n;
}

void SwimMotion::Press() {
  const SwimNumbers& n = *n_;
  s_.held = true;
  if (s_.sinceJump < n.cooldown) return;
  const bool above = n.Above(s_.y), inAir = above && !n.InBand(s_.y);
  if (above && s_.jumps < 1) return;
  --s_.jumps;
  s_.sinceJump = 0.0f;
  s_.rise = 0;
  s_.bleeding = false;
  // The fall stops at once; the push comes with the next physics step.
  if (s_.vy < 0.0f) s_.vy = 0.0f;
  s_.pushPending = true;
  s_.push = inAir ? n.airJump : -n.stroke;
  s_.diving = !inAir;
  s_.diveIn = n.diveDelay;
}

void SwimMotion::Release() {
  const SwimNumbers& n = *n_;
  s_.held = false;
  s_.diving = false;
  if (n.Above(s_.y)) {
    s_.bleeding = true;
    s_.bleedIn = kReleaseDelay;
  } else {
    s_.rise = 2;
    s_.riseT = 0.0f;
  }
}

bool SwimMotion::Frame(ButtonChange change, float airBonusSeconds, float bed) {
  const SwimNumbers& n = *n_;
  const float dt = n.frameTime;
  s_.sinceJump += dt;
  if (s_.pushPending) {
    s_.vy = s_.push;
    s_.pushPending = false;
  }
  const bool wasAbove = n.Above(s_.y), grounded = n.InBand(s_.y);
  // The caps, gravity and the body's damping.
  if (std::fabs(s_.vy) < n.steadyBelow && grounded) s_.vy -= s_.vy * std::min(1.0f, dt * kImpulseScale * n.steadying);
  if (s_.vy > n.cap && wasAbove)
    s_.vy = n.cap;
  else if (s_.vy > 0.0f && s_.vy < n.bounce && grounded)
    s_.vy *= std::pow(0.5f, dt / 0.02f);
  s_.vy += n.gravity * dt;
  s_.vy *= 1.0f / (1.0f + dt * n.drag);
  s_.y += s_.vy * dt;
  if (s_.y - n.halfHeight < bed) {
    s_.y = bed + n.halfHeight;
    s_.vy = std::max(s_.vy, 0.0f);
  }
  // The band: entering the water starts the rise after its delay, surfacing gives the jumps back.
  const bool above = n.Above(s_.y);
  if (wasAbove && !above) {
    s_.rise = 1;
    s_.riseIn = n.riseDelay;
  }
  if (n.InBand(s_.y) || (above && !wasAbove)) s_.jumps = n.jumps - 1;
  // The input, then the routines.
  if (change == ButtonChange::Press) Press();
  if (change == ButtonChange::Release) Release();
  if (s_.bleeding) {
    s_.bleedIn -= dt;
    if (s_.bleedIn <= 0.0f) {
      if (s_.vy > 0.0f)
        s_.vy = std::max(0.0f, s_.vy - 50.0f * dt);
      else
        s_.bleeding = false;
    }
  }
  if (s_.diving) {
    s_.diveIn -= dt;
    if (s_.diveIn <= 0.0f) {
      if (above && !n.InBand(s_.y))
        s_.diving = false;
      else
        s_.vy -= n.diveForce * kImpulseScale * dt / n.mass;
    }
  }
  if (s_.rise == 1) {
    s_.riseIn -= dt;
    if (s_.riseIn <= 0.0f) {
      s_.rise = 2;
      s_.riseT = 0.0f;
    }
  } else if (s_.rise == 2) {
    if (s_.y >= n.water) {
      s_.rise = 0;
    } else {
      s_.riseT += dt;
      const float curve = n.riseCurve ? n.riseCurve->Evaluate(s_.riseT) : s_.riseT;
      s_.vy += curve * n.riseForce * (1.0f - kDepthWeakening) * kImpulseScale * dt / n.mass;
    }
  }
  if (above) {
    s_.breath = n.breathSeconds;
  } else {
    s_.breath -= dt;
    if (airBonusSeconds > 0.0f) s_.breath = std::min(n.breathSeconds, s_.breath + airBonusSeconds);
  }
  return s_.breath >= 0.0f;
}

}  // namespace dw::autopilot
