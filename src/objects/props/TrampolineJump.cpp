/*
 * Bounces a runner in two stages: a forced ground jump at the touch, then an upward force from a
 * routine after a short wait. One flag, set on enabling and cleared by the first runner's touch or
 * by disabling, keeps it to one use.
 */
#include "TrampolineJump.hpp"

#include "characters/DWJumper.hpp"
#include "platform/framework/SoundManager.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw {

void TrampolineJump::Awake() { animator = Ref<Animator>(GetComponentInChildren<Animator>(true)); }

void TrampolineJump::OnEnable() { notYetUsed = true; }

void TrampolineJump::OnDisable() { notYetUsed = false; }

void TrampolineJump::OnTriggerBegin(Collider2D& other) {
  if (!notYetUsed) return;
  GameObject& object = other.gameObject();
  if (!object.HasTag("Player")) return;
  DWJumper* jumper = object.GetComponent<DWJumper>();
  // Tagged objects without a jumper leave the trampoline unused.
  if (!jumper) return;
  const Rigidbody2D* body = jumper->rigidBody();
  // Falling gives a negative velocity, so -5 bounces, 2 still does and 2.5 does not.
  if (body && body->velocity().y <= kFastestBouncingRise) {
    jumper->ForceJumpFromGround();
    StartRoutine(ApplyTrampolineForce(Ref<DWJumper>(jumper)));
  }
  notYetUsed = false;
}

Routine TrampolineJump::ApplyTrampolineForce(Ref<DWJumper> jumper) {
  if (Animator* a = animator.Get()) a->SetTrigger("Push");
  PlaySound(bounceSound);
  co_await WaitSeconds{pushToRealiseTime};
  // The runner may have gone during the wait, so the reference is read again; the release
  // animation plays either way.
  if (DWJumper* target = jumper.Get())
    if (Rigidbody2D* body = target->rigidBody()) body->AddForce(Vector2{0.0f, JumpForce}, ForceKind::Force);
  if (Animator* a = animator.Get()) a->SetTrigger("Release");
}

void TrampolineJump::PlaySound(const AudioClipRef& clip) {
  if (clip.empty()) return;
  SoundManager::Instance().PlaySound(clip.Get(), transform().position());
}

}  // namespace dw
