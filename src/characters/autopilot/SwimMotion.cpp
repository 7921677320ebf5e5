#include "SwimMotion.hpp"

#include <algorithm>
#include <cmath>

#include "characters/DWSwimmer.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw::autopilot {

namespace {
constexpr float kImpulseScale = 10.0f;
constexpr float kDepthWeakening = 0.75f;
// The engine's tolerance when it compares times.
constexpr float kTimeEpsilon = 1e-6f;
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
  n.fixedStep = std::max(Time::StepDeltaTime(), 1e-4f);
  n.pushDelay = DWJumper::kJumpForceDelay;
  n.minimalDelay = swimmer.MinimalDelayBetweenJumps;
  n.releaseDelay = swimmer.jumpSlowDelayTime;
  n.releaseBleed = swimmer.JumpReleaseSpeed;
  return n;
}

SwimState ReadSwimState(const DWSwimmer& swimmer, bool held) {
  SwimState s;
  s.y = swimmer.transform().position().y;
  const Rigidbody2D* body = swimmer.rigidBody();
  s.vy = body ? body->velocity().y : 0.0f;
  s.held = held;
  if (const auto dive = swimmer.DiveSeconds()) {
    s.diving = true;
    s.diveIn = -*dive;
  }
  if (const auto ascent = swimmer.AscentSeconds()) {
    s.rise = *ascent < 0.0f ? 1 : 2;
    s.riseIn = -*ascent;
    s.riseT = swimmer.AscentCurveTime();
  }
  s.above = swimmer.AboveWater;
  s.inBand = swimmer.grounded;
  const Clock& clock = Engine::Get().clock();
  s.stepAccumulator = static_cast<float>(std::max(0.0, clock.time - clock.stepTime));
  s.breath = swimmer.breathingCurrent / std::max(swimmer.breathingTick, 1e-6f);
  s.jumps = swimmer.jumpsLeft;
  s.sinceJump = static_cast<float>(Time::GameTime() - swimmer.lastJumpTime);
  return s;
}

void SwimMotion::Press() {
  const SwimNumbers& n = *n_;
  s_.held = true;
  if (s_.sinceJump < n.cooldown) return;
  if (s_.above && s_.jumps < 1) return;
  s_.rise = 0;
  --s_.jumps;
  s_.sinceJump = 0.0f;
  s_.bleeding = false;
  // The fall stops at once; the push comes with a later physics step.
  if (s_.vy < 0.0f) s_.vy = 0.0f;
  s_.pushPending = true;
  s_.pushIn = n.pushDelay;
  // A stroke in the water or from the band dives while it is held.
  if (!s_.above || s_.inBand) {
    s_.diving = true;
    s_.diveIn = n.diveDelay;
  }
}

void SwimMotion::Release() {
  s_.held = false;
  s_.diving = false;
  if (s_.above) {
    s_.bleeding = true;
    s_.bleedIn = n_->releaseDelay;
  } else {
    // The rise starts at once, with its first push.
    s_.rise = 2;
    s_.riseT = 0.0f;
    RisePush();
  }
}

// One push of the dive (it stops once the swimmer is out of the water) and of the rise (until the surface).
void SwimMotion::DivePush() {
  const SwimNumbers& n = *n_;
  if (s_.above && !s_.inBand) {
    s_.diving = false;
    return;
  }
  s_.vy -= n.diveForce * kImpulseScale * n.frameTime / n.mass;
}

void SwimMotion::RisePush() {
  const SwimNumbers& n = *n_;
  if (s_.y >= n.water) {
    s_.rise = 0;
    return;
  }
  s_.riseT += n.frameTime;
  const float curve = n.riseCurve ? n.riseCurve->Evaluate(s_.riseT) : s_.riseT;
  s_.vy += curve * n.riseForce * (1.0f - kDepthWeakening) * kImpulseScale * n.frameTime / n.mass;
}

// One physics step: the push that is due, the swimmer's caps, then gravity, damping and the move.
void SwimMotion::Step(float bed) {
  const SwimNumbers& n = *n_;
  const float h = n.fixedStep;
  if (s_.pushPending && s_.pushIn <= kTimeEpsilon) {
    s_.pushPending = false;
    s_.vy = s_.above && !s_.inBand ? n.airJump : -n.stroke;
  }
  if (std::fabs(s_.vy) < n.steadyBelow && s_.inBand) s_.vy -= s_.vy * (h * kImpulseScale * n.steadying);
  if (s_.vy > n.cap && s_.above)
    s_.vy = n.cap;
  else if (s_.vy > 0.0f && s_.vy < n.bounce && s_.inBand)
    s_.vy *= 0.5f;
  s_.vy += n.gravity * h;
  s_.vy *= 1.0f / (1.0f + h * n.drag);
  s_.y += s_.vy * h;
  if (s_.y - n.halfHeight < bed) {
    s_.y = bed + n.halfHeight;
    s_.vy = std::max(s_.vy, 0.0f);
  }
}

bool SwimMotion::Frame(ButtonChange change, float airBonusSeconds, float bed) {
  const SwimNumbers& n = *n_;
  const float dt = n.frameTime;
  // The end of the frame before: the dive and the rise push again.
  if (s_.diving && s_.diveIn <= kTimeEpsilon) DivePush();
  if (s_.rise == 2) RisePush();
  // This frame's clock, then its physics steps.
  s_.sinceJump += dt;
  if (s_.pushPending) s_.pushIn -= dt;
  const bool diveWaited = s_.diving && s_.diveIn > kTimeEpsilon;
  if (s_.diving) s_.diveIn -= dt;
  const bool riseWaited = s_.rise == 1;
  if (riseWaited) s_.riseIn -= dt;
  if (s_.bleeding) s_.bleedIn -= dt;
  s_.stepAccumulator += dt;
  while (s_.stepAccumulator + kTimeEpsilon >= n.fixedStep) {
    s_.stepAccumulator -= n.fixedStep;
    Step(bed);
  }
  // The input, then the swimmer's update: the band (entering the water starts the rise after its delay,
  // surfacing gives the jumps back) and the breath.
  if (change == ButtonChange::Press) Press();
  if (change == ButtonChange::Release) Release();
  const bool wasAbove = s_.above;
  s_.above = n.Above(s_.y);
  s_.inBand = n.InBand(s_.y);
  if (wasAbove && !s_.above) {
    s_.rise = 1;
    s_.riseIn = n.riseDelay;
  }
  if (!wasAbove && s_.above) s_.jumps = n.jumps - 1;
  if (s_.inBand && s_.sinceJump > n.minimalDelay) s_.jumps = n.jumps - 1;
  if (s_.above) {
    s_.breath = n.breathSeconds;
  } else {
    s_.breath -= dt;
    if (airBonusSeconds > 0.0f) s_.breath = std::min(n.breathSeconds, s_.breath + airBonusSeconds);
  }
  // The routines whose wait ends this frame: a dive's or a rise's first push, the bleed of a release above water.
  if (diveWaited && s_.diving && s_.diveIn <= kTimeEpsilon) DivePush();
  if (riseWaited && s_.rise == 1 && s_.riseIn <= kTimeEpsilon) {
    s_.rise = 2;
    s_.riseT = 0.0f;
    RisePush();
  }
  if (s_.bleeding && s_.bleedIn <= kTimeEpsilon) {
    if (s_.vy > 0.0f)
      s_.vy -= n.releaseBleed * dt;
    else
      s_.bleeding = false;
  }
  return s_.breath >= 0.0f;
}

}  // namespace dw::autopilot
