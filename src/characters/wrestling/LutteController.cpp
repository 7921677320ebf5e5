/*
 * Moves the wrestler between two states, on foot and on the bull, which differ in collider,
 * animator set, pants holder and speed factor. Initialize sets up the first, OnTaurusAttach goes
 * over to the ride, and OnDiedAnimationEnd comes back. That return is reached from the dismount
 * routine or from an animation message, so isOnTaurus decides which arrival does the work.
 */
#include "LutteController.hpp"

#include "objects/props/SledgeController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Log.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animator.hpp"

namespace dw {

void LutteController::DeclareMessages() {
  BoostController::DeclareMessages();
  // The bull's death animation ends the ride through the model (ModelContainer::ReleaseTaurus).
  DefineMessage("OnDiedAnimationEnd", &LutteController::OnDiedAnimationEnd);
}

void LutteController::Initialize() {
  DWJumper::Initialize();
  // The collider must be found before the on-foot shape is applied, since ApplyCollider does
  // nothing without one.
  if (!capsuleCollider) capsuleCollider = Ref<CapsuleCollider2D>(GetComponent<CapsuleCollider2D>());
  ApplyOnFootColliderSetting();
  isOnTaurus = false;
  UseAnimatorSet(onFootAnimatorController);
  ShowPantsHolder(true);
  SetSpeedFactor(1.0f);
}

void LutteController::MainActionStart() {
  StopJumpSlow();
  if (!isOnTaurus) {
    Jump();
    return;
  }
  if (TaurusDetach) return;
  if (grounded) {
    PerformJump();
    return;
  }
  if (!IsBoosting()) PerformBoost();
}

void LutteController::ResetBoost() {
  SetModelScale({1.0f, 1.0f, 1.0f});
  // A boost that ends during the ride goes back to the ride's factor, 1.3 by default, not to 1.
  SetSpeedFactor(isOnTaurus ? speedFactorOnTaurus : 1.0f);
}

bool LutteController::BoostSpent() const { return IsBoosting() && !Engine::Get().routines().IsRunning(boostRoutine); }

bool LutteController::ProtectedByTheRide() const {
  const InvulnerabilityTaurusEffect* effect = invulnerabilityEffect.Get();
  return isOnTaurus && effect && !effect->isDestroying;
}

void LutteController::PickUpPants() {
  // An empty entry is counted too, so with three entries the fourth call does nothing, whatever
  // the first three showed.
  if (index >= static_cast<int>(Pants.size())) return;
  if (GameObject* pants = Pants[static_cast<std::size_t>(index)].Get()) pants->SetActive(true);
  ++index;
}

void LutteController::OnTaurusAttach() {
  isOnTaurus = true;
  ApplyOnTaurusColliderSetting();
  UseAnimatorSet(onTaurusAnimatorController);
  ShowPantsHolder(false);
  SetSpeedFactor(speedFactorOnTaurus);
  InvulnerabilityTaurusEffect& effect = gameObject().AddComponent<InvulnerabilityTaurusEffect>();
  invulnerabilityEffect = Ref<InvulnerabilityTaurusEffect>(effect);
  effect.ResetBonus();
}

void LutteController::OnTaurusStopJump() { TaurusDetach = true; }

void LutteController::OnTaurusDetach() {
  if (dismountRoutine) StopRoutine(dismountRoutine);
  dismountRoutine = StartRoutine(TaurusDetachRoutine());
}

Routine LutteController::TaurusDetachRoutine() {
  // DistanceToTheGround is -1 with no ground under the wrestler: that counts as near, as the ride always has.
  while (!grounded && DistanceToTheGround >= kDismountGroundDistance) co_await WaitSeconds{kDismountCheckSeconds};
  // In the air at a distance of 0.3 the loop above keeps waiting; at 0.05 it stops, and the ride
  // ends about 0.1 s later unless the message has ended it first.
  co_await WaitSeconds{kDismountCheckSeconds};
  if (Animator* a = animator()) a->SetTrigger("Die");
  co_await WaitSeconds{kDismountCheckSeconds};
  OnDiedAnimationEnd();
}

void LutteController::OnDiedAnimationEnd() {
  // The later of the two callers finds the flag down and leaves, so one ride gives one bull and
  // one hop.
  if (!isOnTaurus) return;
  isOnTaurus = false;
  dismountRoutine = {};
  ApplyOnFootColliderSetting();
  UseAnimatorSet(onFootAnimatorController);
  ShowPantsHolder(true);
  SetSpeedFactor(1.0f);
  // A power-up taken on the bull may have ended the protection already: only a live one is ended here.
  if (InvulnerabilityTaurusEffect* effect = invulnerabilityEffect.Get(); effect && !effect->isDestroying)
    effect->RemoveBonus();
  invulnerabilityEffect.Reset();
  TaurusDetach = false;

  if (taurusSprite) {
    if (GameObject* bull = Instantiate(taurusSprite)) {
      bull->transform().SetPosition(transform().position());
      bull->transform().SetRotation(transform().rotation());
      if (SledgeController* slide = bull->GetComponent<SledgeController>())
        slide->StartSlowDown();
      else
        Log::Warning(gameObject().name, ": the bull left behind has no SledgeController; it stays where it is");
      if (Animator* a = bull->GetComponentInChildren<Animator>(true)) a->SetTrigger("Die");
    }
  }

  // The bull has already taken the wrestler's position, so the lift must come after it: from a
  // local y of 1 the wrestler goes to 3 and hops from there.
  const Vector3 at = transform().localPosition();
  transform().SetLocalPosition({at.x, at.y + kDismountLift, at.z});
  PerformJump();
  ResetJump();
}

void LutteController::ApplyOnTaurusColliderSetting() { ApplyCollider(kOnTaurusOffset, kOnTaurusSize); }

void LutteController::ApplyOnFootColliderSetting() { ApplyCollider(kOnFootOffset, kOnFootSize); }

// In both shapes the offset's y is half the height (1 of 2, 1.6 of 3.2), which keeps the lower
// edge level when the shape changes.
void LutteController::ApplyCollider(Vector2 offset, Vector2 size) {
  CapsuleCollider2D* capsule = capsuleCollider.Get();
  if (!capsule) return;
  capsule->SetOffset(offset);
  capsule->SetSize(size);
}

void LutteController::UseAnimatorSet(const AnimatorControllerRef& set) {
  // An empty name leaves before UpdateAnimator; a named set that cannot be read keeps the present
  // controller, but UpdateAnimator still runs.
  if (set.empty()) return;
  if (Animator* a = animator())
    if (auto controller = set.Get(); controller && a->controller() != controller) a->SetController(controller);
  UpdateAnimator();
}

void LutteController::ShowPantsHolder(bool shown) {
  if (GameObject* holder = pantsHolder.Get()) holder->SetActive(shown);
}

}  // namespace dw
