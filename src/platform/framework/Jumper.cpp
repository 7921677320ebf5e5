/*
 * Spends jumps from jumpsLeft and refills them on the ground. Jump asks EvaluateJumpConditions
 * before PerformJump, which checks nothing itself. Update reads grounded only after the base
 * update has run.
 */
#include "Jumper.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animator.hpp"

namespace dw {

void Jumper::Start() {
  lastJumpTime = Time::GameTime();
  jumpsLeft = NumberOfJumpsAllowed;
}

void Jumper::Update() {
  jumping = false;
  GroundedCharacter::Update();
  if (!grounded) return;
  jumping = false;
  // The delay keeps ground contact right after take-off from refilling the count: a jump at 10.00
  // with the default 0.02 refills only after 10.02.
  if (jumpsLeft != NumberOfJumpsAllowed && Time::GameTime() - lastJumpTime > MinimalDelayBetweenJumps) {
    jumpsLeft = NumberOfJumpsAllowed;
    Log::Info("Number of jumps left = NumberOfJumpsAllowed: ", jumpsLeft);
  }
}

void Jumper::UpdateAllAnimators() {
  GroundedCharacter::UpdateAllAnimators();
  if (Animator* a = animator()) a->SetBool("Jumping", jumping);
}

void Jumper::MainActionStart() { Jump(); }

void Jumper::MainActionEnd() {
  if (JumpProportionalToPress) StartRoutine("JumpSlow", JumpSlow());
}

void Jumper::Jump() {
  if (EvaluateJumpConditions()) PerformJump();
}

bool Jumper::EvaluateJumpConditions() {
  // A full count in the air means the character left the ground without jumping.
  if (JumpsAllowedWhenGroundedOnly && !grounded && jumpsLeft == NumberOfJumpsAllowed) return false;
  if (jumpsLeft < 1) return false;
  Log::Info("Number of jumps left: ", jumpsLeft);
  if (Time::GameTime() - lastJumpTime >= CooldownBetweenJumps) return true;
  // A full count ignores the cooldown; with 2 allowed and a cooldown of 0.5, only the second jump
  // has to wait.
  return jumpsLeft == NumberOfJumpsAllowed;
}

void Jumper::PerformJump() {
  lastJumpTime = Time::GameTime();
  --jumpsLeft;
  Log::Info("Number of jumps left --: ", jumpsLeft);
  jumping = true;
  ApplyJumpForce();
}

void Jumper::ApplyJumpForce() {
  Rigidbody2D* body = rigidBody();
  if (!body) return;
  Vector3 v = body->velocity();
  v.y = JumpForce;
  body->SetVelocity(v);
}

bool Jumper::BleedUpwardSpeed() {
  Rigidbody2D* body = rigidBody();
  if (!body) return false;
  Vector3 v = body->velocity();
  if (!(v.y > 0.0f)) return false;
  // The last step may dip below zero, and the next call then returns false and ends the routine.
  v.y -= JumpReleaseSpeed * Time::DeltaTime();
  body->SetVelocity(v);
  return true;
}

Routine Jumper::JumpSlow() {
  while (BleedUpwardSpeed()) co_await NextFrame{};
}

}  // namespace dw
