/*
 * Switches the cyclist's bike between two states, held in `detached`: ridden, as a kinematic child
 * of the rider's model, and thrown, as a dynamic body with colliders. The rider's throw and catch
 * call DissociateFromPlayer and AttacheToPlayer, and the frame and physics updates read the flag.
 * The column creep and the out-of-level test act only on a thrown bike, and one that has lost its
 * rider is destroyed.
 */
#include "BikeController.hpp"

#include <algorithm>
#include <cmath>

#include "DWCycling.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/framework/LevelBox.hpp"
#include "platform/framework/SoundManager.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animator.hpp"

namespace dw {

void BikeController::OnEnable() { AttacheToPlayer(); }

void BikeController::Update() {
  // A thrown bike whose rider has gone (its run ended) has no one to come back to.
  if (detached && !player) {
    Destroy(gameObject());
    return;
  }
  SetOwnAnimatorEnabled(detached);
  GroundedCharacter::Update();
}

void BikeController::FixedUpdate() { AdjustPositionWithPlayer(); }

void BikeController::CheckDeathConditions() {
  if (!detached || !LevelBox::IsOutOfLevel(GetPlayableCharacterBounds())) return;
  if (DWCycling* rider = player.Get())
    rider->ReturnBike();
  else
    Destroy(gameObject());
}

void BikeController::ResetPosition() {
  if (detached) GroundedCharacter::ResetPosition();
}

void BikeController::AttacheToPlayer() {
  SetOwnAnimatorEnabled(false);
  // A catch in the middle of the thrown bike's tumble leaves the model upright.
  if (transform().childCount() > 0) transform().GetChild(0)->SetLocalRotation(0.0f);
  if (Rigidbody2D* body = rigidBody()) {
    body->SetBodyType(BodyKind::Kinematic);
    body->SetVelocity({});
    body->SetAngularVelocity(0.0f);
  }
  SetOwnCollidersEnabled(false);
  const DWCycling* rider = player.Get();
  if (rider && rider->ModelContainer) {
    transform().SetParent(&rider->ModelContainer->transform(), true);
    transform().SetLocalRotation(0.0f);
  }
  // The flag clears even when the rider or its model container is unset; the bike then keeps its
  // current parent.
  detached = false;
}

void BikeController::DissociateFromPlayer() {
  if (transform().childCount() > 0) transform().GetChild(0)->SetLocalRotation(0.0f);
  transform().SetParent(nullptr, true);
  if (Rigidbody2D* body = rigidBody()) {
    body->SetBodyType(BodyKind::Dynamic);
    body->SetVelocity({});
  }
  SetOwnCollidersEnabled(true);
  detached = true;
}

void BikeController::AdjustPositionWithPlayer() {
  const DWCycling* rider = player.Get();
  Rigidbody2D* body = rigidBody();
  if (!detached || !rider || !body) return;
  const float dx = transform().position().x - rider->transform().position().x;
  if (dx == 0.0f) return;
  // Never past the rider: a creep that overshot would shake the bike from side to side.
  const float step = std::min(adjustmentSpeed, std::fabs(dx));
  const Vector3 at = transform().position();
  // `dx` is bike minus rider, so subtracting a step with its sign closes the gap from either side:
  // at the default 0.01, a `dx` of -0.5 moves the bike right by 0.01, and a `dx` of 0.004 lands it
  // on the column.
  body->SetPosition({at.x - std::copysign(step, dx), at.y});
}

void BikeController::PlaySound(const std::shared_ptr<const AudioClip>& clip) {
  SoundManager::Instance().PlaySound(clip, transform().position());
}

void BikeController::SetOwnCollidersEnabled(bool enabled) {
  for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>(true)) c->SetEnabled(enabled);
}

void BikeController::SetOwnAnimatorEnabled(bool enabled) {
  // Writes only on a change, as Update calls this every frame.
  if (Animator* a = gameObject().GetComponentInChildren<Animator>(true); a && a->enabled() != enabled)
    a->SetEnabled(enabled);
}

}  // namespace dw
