/*
 * Moves a character between running on foot, sliding on stairs and riding a sledge, and keeps its
 * tilt, speed, animations and slide sound in step with that state. Collisions set
 * IsGroundedToFloor, AttachToSledge and DetachFromSledge set isOnSledge, and the per-frame updates
 * branch on these two flags. Off the floors, LateUpdate passes the slope along through
 * _belowSlopeAngle: the terrain ray writes it, the tilt step limits it and the boost reads it. The
 * looped sound has several triggers, but they share one handle, so at most one loop is held at a
 * time.
 */
#include "SlidingController.hpp"

#include <cmath>

#include "core/DWSoundManager.hpp"
#include "objects/props/SledgeController.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/SoundManager.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animator.hpp"
#include "slopes/SlopeRules.hpp"
#include "slopes/TerrainRay.hpp"

namespace dw {

namespace {
// A scene without a GameManager counts as not in progress, so no boost or slide loop runs there.
bool InProgress() {
  const GameManager* game = FindInstance<GameManager>();
  return game && game->Status() == GameStatus::GameInProgress;
}
}  // namespace

void SlidingController::Initialize() {
  DWJumper::Initialize();
  groundRayLength = 1.0f;
  CircleCollider2D* circle = GetComponent<CircleCollider2D>();
  if (!circle) circle = GetComponentInChildren<CircleCollider2D>(true);
  _circleCollider = Ref<CircleCollider2D>(circle);
  if (!animator()) SetAnimator(GetComponentInChildren<Animator>(true));
  UseAnimatorSet(onFootAnimatorController);
  StopGroundContactSound();
  IsGroundedToFloor = false;
  isOnSledge = false;
  _wasGrounded = false;
}

// An empty set, or one already in use, changes nothing, so callers may ask for the same set
// repeatedly.
void SlidingController::UseAnimatorSet(const AnimatorControllerRef& set) {
  if (set.empty()) return;
  if (Animator* a = animator())
    if (auto controller = set.Get(); controller && a->controller() != controller) a->SetController(controller);
}

float SlidingController::BodyRadius() const {
  const CircleCollider2D* circle = _circleCollider.Get();
  const float radius = circle ? circle->radius() : 0.5f;
  // The absolute value keeps the radius positive under a mirrored scale: radius 0.5 at scale -2
  // gives 1.0.
  return radius * std::fabs(transform().worldScale().y);
}

void SlidingController::Update() {
  DWJumper::Update();
  // Stairs taken on foot are left out: their loop starts and ends in CollisionEnter.
  if (isOnSledge && !IsGroundedToFloor) CheckGroundSound();
}

void SlidingController::LateUpdate() {
  // A paused, lost or won run keeps no slide sound playing, whatever state the character was in.
  if (!InProgress()) StopGroundContactSound();
  if (isDead) return;
  // Runs before DetectGround, so it works with the ground point of an earlier frame.
  if (_doubleJumping) RemainAboveGround();
  if (IsGroundedToFloor) {
    ResetAngleCharacter();
    ComputeDistanceToTheGround();
  } else {
    // The order matters: AngleCharacter zeroes or clamps the angle just measured, and SlopeBoost
    // then uses that result.
    DetectGround();
    AngleCharacter();
    SlopeBoost();
  }
}

void SlidingController::DetectGround() {
  const Vector3 at = transform().position();
  _detectGroundRaycastOrigin = {at.x, terrain::kRayTop};
  const RayHit hit = terrain::CastDown(at.x, RaycastLength);
  // A miss keeps the last ground point and angle.
  if (!hit) return;
  _groundPosition = hit.point;
  _belowSlopeAngle = terrain::SignedSlopeAngle(terrain::UpOf(transform()), hit.normal);
}

void SlidingController::RemainAboveGround() {
  const float radius = BodyRadius();
  const Vector3 at = transform().position();
  // With radius 0.5, ground at 2 and the body at 2.2, the underside is at 1.7, so the body is
  // lifted to 2.5.
  if (_groundPosition.y > at.y - radius) {
    _newPosition = {at.x, _groundPosition.y + radius, at.z};
    transform().SetPosition(_newPosition);
  }
}

void SlidingController::AngleCharacter() {
  dw::ModelContainer* model = ModelContainer.Get();
  if (!model) return;
  // This changes the shared angle, not just the tilt target, so SlopeBoost also sees level ground
  // during a jump.
  if (!grounded && ResetAngleInTheAir) _belowSlopeAngle = 0.0f;
  _belowSlopeAngle = math::Clamp(_belowSlopeAngle, MinimumAllowedAngle, MaximumAllowedAngle);
  _newRotation = _belowSlopeAngle;
  Transform& t = model->transform();
  t.SetRotation(slopes::TiltToward(t.rotation(), _newRotation, CharacterRotationSpeed, Time::DeltaTime()));
}

void SlidingController::ResetAngleCharacter() {
  dw::ModelContainer* model = ModelContainer.Get();
  if (!model) return;
  Transform& t = model->transform();
  // Local rotation, unlike the world rotation AngleCharacter turns: on a floor the model lines up
  // with its parent.
  t.SetLocalRotation(slopes::TiltToward(t.localRotation(), 0.0f, resetAngleCharacterSmooth, Time::DeltaTime()));
}

float SlidingController::modelTilt() const {
  const dw::ModelContainer* model = ModelContainer.Get();
  return model ? model->transform().rotation() : 0.0f;
}

void SlidingController::SlopeBoost() {
  if (!InProgress()) return;
  const float angle = _belowSlopeAngle;
  if (angle > 0.0f && grounded)
    if (Rigidbody2D* body = rigidBody()) body->AddForce(slopes::ClimbImpulse(angle), ForceKind::Impulse);
  SetSpeedFactor(slopes::SpeedFactor(angle, slopes::kSlidingDescentFactor));
}

void SlidingController::Jump() {
  if (!EvaluateJumpConditions()) return;
  if (isOnSledge)
    PrepareJump();
  else
    PerformJump();
}

void SlidingController::PrepareJump() {
  if (!grounded) {
    // Stays set until the next floor contact, and LateUpdate holds the body above the ground
    // meanwhile.
    _doubleJumping = true;
    if (!doubleJumpingSound.empty())
      if (DWSoundManager* sound = DWSoundManager::Instance())
        sound->PlaySound(doubleJumpingSound.Get(), transform().position(), false, 1.0f);
  }
  transform().SetParent(nullptr, true);
  if (Rigidbody2D* body = rigidBody()) body->SetBodyType(BodyKind::Dynamic);
  PerformJump();
}

void SlidingController::CollisionEnter(GameObject& other) {
  if (isDead) return;
  // Further floor parts are ignored until a stair clears the flag, so crossing from one to the
  // next does not repeat the switch.
  if (other.HasTag("Floor") && !IsGroundedToFloor) {
    grounded = true;
    IsGroundedToFloor = true;
    _doubleJumping = false;
    if (isOnSledge)
      DetachFromSledge();
    else
      UseAnimatorSet(onFootAnimatorController);  // off the stairs the character runs on its feet again
    // Whatever started it (the stairs or the sledge), the slide ends on the floor.
    StopGroundContactSound();
  }
  // Counts only when coming off a floor; later steps of the same flight find the flag already
  // cleared.
  if (other.HasTag("Stair") && IsGroundedToFloor) {
    IsGroundedToFloor = false;
    UseAnimatorSet(onSledgeAnimatorController);
    StartGroundContactSound();
  }
}

void SlidingController::AttachToSledge() {
  isOnSledge = true;
  UseAnimatorSet(onSledgeAnimatorController);
}

void SlidingController::DetachFromSledge() {
  isOnSledge = false;
  // Without a sledge prefab nothing is left behind, but the character still goes back on foot.
  if (sledge) {
    Transform* parent = nullptr;
    if (GameObject* left = Instantiate(sledge, parent)) {
      left->transform().SetPosition(transform().position());
      left->transform().SetRotation(0.0f);
      if (SledgeController* slowing = left->GetComponent<SledgeController>())
        slowing->StartSlowDown();
      else
        Log::Warning(gameObject().name, ": the sledge left behind has no SledgeController; it stays where it is");
    }
  }
  UseAnimatorSet(onFootAnimatorController);
}

void SlidingController::CheckGroundSound() {
  if (!InProgress()) {
    StopGroundContactSound();
    _wasGrounded = grounded;
    return;
  }
  // Acts on changes alone: landing starts the loop, staying grounded does nothing, and leaving the
  // ground stops it.
  if (grounded != _wasGrounded) {
    if (!grounded)
      StopGroundContactSound();
    else
      StartGroundContactSound();
  }
  _wasGrounded = grounded;
}

void SlidingController::StartGroundContactSound() {
  // If no sound manager exists the handle stays empty, so a later call tries again.
  if (groundContactAudioSource || groundContactSound.empty()) return;
  if (DWSoundManager* sound = DWSoundManager::Instance())
    groundContactAudioSource =
        Ref<AudioSource>(sound->PlaySound(groundContactSound.Get(), transform().position(), true, 1.0f));
}

// May be called with nothing playing, as LateUpdate does each frame while the run is not in
// progress.
void SlidingController::StopGroundContactSound() {
  if (AudioSource* source = groundContactAudioSource.Get()) SoundManager::Instance().StopLoopingSound(*source);
  groundContactAudioSource.Reset();
}

void SlidingController::Die() {
  if (isDead) return;
  // CollisionEnter ignores contacts once isDead is set, so a floor could no longer end the loop.
  StopGroundContactSound();
  DWJumper::Die();
}

}  // namespace dw
