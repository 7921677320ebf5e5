#include "BoostController.hpp"

#include <algorithm>
#include <optional>

#include "platform/engine/Time.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw {

void BoostController::Start() {
  boostStartPositionX = transform().position().x;
  DWJumper::Start();
}

void BoostController::MainActionStart() {
  // On the ground the press always jumps: no jump rules, and a bleed still running is left alone.
  if (grounded) {
    PerformJump();
    return;
  }
  if (!IsBoosting()) PerformBoost();
}

void BoostController::MainActionEnd() {
  TriggerMainActionEndEvent();
  if (JumpProportionalToPress) StartJumpSlow();
  if (IsBoosting()) boostReleased = true;
}

void BoostController::PerformJump() {
  CancelBoost();
  DWJumper::PerformJump();
}

void BoostController::Die() {
  if (isDead) return;
  CancelBoost();
  DWJumper::Die();
}

void BoostController::PerformBoost() { PerformBoost(boostMaxDuration, boostSpeedFactor, boostDistance); }

void BoostController::PerformBoost(float maxDuration, float maxFactor, float distance) {
  CancelBoost();
  // The animator shows a boost as a double jump.
  _doubleJumping = true;
  boostReleased = false;
  // A negative length would end the boost before it is marked as running.
  boostRoutine = StartRoutine(Boost(boostCurve, std::max(maxDuration, 0.0f), maxFactor, distance));
  _boost = true;
  if (!boostSound.empty()) {
    if (dw::ModelContainer* model = ModelContainer.Get()) model->PlaySound(boostSound.Get());
  }
  UpdateAnimator();
}

void BoostController::CancelBoost() {
  if (boostRoutine) {
    StopRoutine(boostRoutine);
    ResetBoost();
  }
  _boost = false;
}

void BoostController::ResetBoost() {
  SetModelScale({1.0f, 1.0f, 1.0f});
  SetSpeedFactor(1.0f);
  _boost = false;
  weight_ = 0.0f;
}

void BoostController::SetModelScale(Vector3 scale) {
  if (dw::ModelContainer* model = ModelContainer.Get()) model->transform().SetLocalScale(scale);
}

Routine BoostController::Boost(EasingCurve curve, float maxDuration, float maxFactor, float distance) {
  float& t = elapsed_;
  t = 0.0f;
  boostStartPositionX = transform().position().x;
  // Where the wind-down starts from, once the runner let go after the minimum time.
  std::optional<float>& stopX = windDownFrom_;
  stopX.reset();
  Vector3 stopScale{1.0f, 1.0f, 1.0f};
  const Vector3 fullScale{boostScale.x, boostScale.y, 0.0f};
  while (t <= maxDuration) {
    const float fraction = maxDuration > 0.0f ? t / maxDuration : 1.0f;
    const float w = curve.Evaluate(math::Clamp01(fraction));
    weight_ = w;
    SetSpeedFactor(math::Lerp(1.0f, maxFactor, w));
    const Vector3 at = transform().position();
    float x = at.x;
    if (!boostReleased || t < boostMinDuration) {
      if (Rigidbody2D* body = rigidBody()) {
        const Vector3 v = body->velocity();
        body->SetVelocity(math::Lerp(v, Vector3{v.x, std::max(v.y, boostMaxGravityVelocity), v.z}, w));
      }
      x = math::Lerp(boostStartPositionX, boostStartPositionX + distance, w);
      SetModelScale(math::Lerp(Vector3{1.0f, 1.0f, 1.0f}, fullScale, w));
    } else {
      x = math::Lerp(stopX.value_or(at.x), boostStartPositionX, fraction);
      SetModelScale(math::Lerp(stopScale, Vector3{1.0f, 1.0f, 1.0f}, fraction));
    }
    transform().SetPosition({x, at.y, at.z});
    t += Time::DeltaTime();
    co_await WaitFrameEnd{};
    if (boostReleased && t > boostMinDuration && !stopX) {
      // The runner object's own scale, as the boost has always taken it: the model's stretch is let go at once.
      stopScale = transform().localScale();
      stopX = transform().position().x;
    }
  }
  ResetBoost();
  const Vector3 at = transform().position();
  transform().SetPosition({boostStartPositionX, at.y, at.z});
}

}  // namespace dw
