/*
 * Runs the cyclist's throw and catch of the bike on top of the ordinary jumper. A jump in the air
 * while riding goes through PerformJump to DissociateBike; the bike comes back through AttacheBike
 * when touched, or through ReturnBike when it leaves the level. All three set the speed factor,
 * stop the animator and switch the bike's state. The stopped animator is the signal on which
 * LateUpdate picks the controller for that state.
 */
#include "DWCycling.hpp"

#include "BikeController.hpp"
#include "core/DWLevelManager.hpp"
#include "core/DWSoundManager.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Log.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/AnimatorController.hpp"

namespace dw {

namespace {
constexpr float kDetachVolume = 1.0f;

// An empty name gives null silently; a name that cannot be located gives null and an error in the
// log.
std::shared_ptr<const AnimatorController> LoadController(const std::string& name, const std::string& owner) {
  if (name.empty()) return nullptr;
  Resources* resources = Services::Find<Resources>();
  std::optional<ResourceFile> file = resources ? resources->Locate(name, {".json"}) : std::nullopt;
  if (!file) {
    Log::Error(owner, ": no animator controller named '", name, "'");
    return nullptr;
  }
  return AnimatorController::Load(file->path.string());
}
}  // namespace

void DWCycling::Initialize() {
  DWJumper::Initialize();
  onBikeController_ = LoadController(onBikeAnimationController, gameObject().name);
  onFootController_ = LoadController(onFootAnimationController, gameObject().name);
  SetRideSpeed(1.0f);
}

void DWCycling::SetInitialPosition(Vector3 position) {
  DWJumper::SetInitialPosition(position);
  if (BikeController* b = bike.Get()) b->SetInitialPosition(position - Vector3(bikeOffset.x, bikeOffset.y, 0.0f));
}

// A rider without a bike counts as on foot, so it gets the full jump force.
bool DWCycling::OnBike() const {
  const BikeController* b = bike.Get();
  return b && !b->detached;
}

void DWCycling::PerformJump() {
  if (OnBike()) {
    if (grounded)
      jumpsLeft = 2;
    else
      DissociateBike();
  }
  // Runs after the throw, so that ApplyJumpForce finds the rider off the bike and picks JumpForce,
  // not the hop's bikeJumpForce.
  DWJumper::PerformJump();
}

void DWCycling::ApplyJumpForce() { ApplyForce(OnBike() ? bikeJumpForce : JumpForce); }

void DWCycling::LateUpdate() {
  Animator* a = animator();
  if (!a || a->enabled()) return;
  a->SetEnabled(true);
  const bool onFoot = !OnBike();
  a->SetController(onFoot ? onFootController_ : onBikeController_);
  // On foot the rider is in the air: its running animations start in the jump pose.
  if (onFoot) tempJumping = true;
  UpdateAnimator();
}

void DWCycling::StopAnimator(bool clearController) {
  if (Animator* a = animator()) {
    a->SetEnabled(false);
    if (clearController) a->SetController(nullptr);
  }
}

void DWCycling::DissociateBike() {
  SetRideSpeed(speedFactorOnFoot);
  BikeController* b = bike.Get();
  if (!b) return;
  StopAnimator(true);
  b->DissociateFromPlayer();
  if (DWSoundManager* sound = DWSoundManager::Instance())
    sound->PlaySound(detachSound.Get(), transform().position(), false, kDetachVolume);
  if (PuffEmitter* dust = dustParticles.Get()) dust->Burst(dustPuffs);
}

void DWCycling::AttacheBike() {
  SetRideSpeed(1.0f);
  BikeController* b = bike.Get();
  if (!b) return;
  // The rider goes to the bike, and before AttacheToPlayer: once the bike is a child of the
  // rider's model, moving the rider would carry it along. With the bike at (3, 1) and an offset of
  // (0, 0.5), the rider lands at (3, 1.5).
  const Vector3 seat = b->transform().position() + Vector3(bikeOffset.x, bikeOffset.y, 0.0f);
  if (Rigidbody2D* body = rigidBody()) body->SetPosition({seat.x, seat.y});
  transform().SetPosition(seat);
  StopAnimator(false);
  b->AttacheToPlayer();
  if (DWSoundManager* sound = DWSoundManager::Instance())
    sound->PlaySound(catchSound.Get(), transform().position(), false, kDetachVolume);
  if (PuffEmitter* dust = dustParticles.Get()) dust->Burst(dustPuffs);
}

void DWCycling::ReturnBike() {
  BikeController* b = bike.Get();
  if (!b || !b->detached) return;
  SetRideSpeed(1.0f);
  // The catch's sum reversed, as here the bike goes to the rider: a rider at (3, 1.5) with an
  // offset of (0, 0.5) puts the bike at (3, 1).
  const Vector3 under = transform().position() - Vector3(bikeOffset.x, bikeOffset.y, 0.0f);
  if (Rigidbody2D* body = b->rigidBody()) {
    body->SetVelocity({});
    body->SetPosition({under.x, under.y});
  }
  b->transform().SetPosition(under);
  StopAnimator(false);
  b->AttacheToPlayer();
}

void DWCycling::SetRideSpeed(float factor) {
  // Only a level that is there already: a rider made outside a level scene must not make one.
  if (ai || DWLevelManager::FindInstance()) SetSpeedFactor(factor);
}

}  // namespace dw
