#include "DWHillRider.hpp"

#include <algorithm>
#include <cmath>

#include "core/DWSoundManager.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/CameraBehavior.hpp"
#include "platform/framework/FollowTarget.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/LevelManager.hpp"
#include "platform/framework/SoundManager.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/LayerTable.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/Camera.hpp"
#include "presentation/PuffEmitter.hpp"
#include "slopes/SlopeRules.hpp"
#include "slopes/TerrainRay.hpp"

namespace dw {

namespace {
// The steepest slope whose rise or fall the rider takes on as its own vertical speed; the ground keeper holds
// it on anything steeper.
constexpr float kSteepestFollowed = 60.0f;
// Seconds in the air after which a landing throws snow.
constexpr float kFlightForSpray = 0.2f;
// Upward speed beyond the ground's at which the rider leaves the surface.
constexpr float kLeavingSpeed = 0.5f;

int GroundMask() {
  static const int mask = PhysicsLayers::Mask({"Ground"});
  return mask;
}

bool InProgress() {
  const GameManager* game = FindInstance<GameManager>();
  return game && game->Status() == GameStatus::GameInProgress;
}

bool IsWithin(const Transform& t, const Transform& root) {
  for (const Transform* at = &t; at; at = at->parent())
    if (at == &root) return true;
  return false;
}
}  // namespace

void DWHillRider::Initialize() {
  Animator* firstAnimator = GetComponentInChildren<Animator>(true);
  DWJumper::Initialize();
  groundRayLength = 1.0f;
  GroundDistanceTolerance = 0.08f;
  CircleCollider2D* circle = GetComponent<CircleCollider2D>();
  if (!circle) circle = GetComponentInChildren<CircleCollider2D>(true);
  _circleCollider = Ref<CircleCollider2D>(circle);
  _groundBelow = true;
  _wasGrounded = false;
  landedFromAir_ = false;
  riding_ = false;
  groundSlope_ = 0.0f;

  SetAnimator(firstAnimator);
}

void DWHillRider::Start() {
  DWJumper::Start();
  // The model rides as an object of its own beside the body, so its tilt and sink never move the body. It leaves
  // the body once every object of the character has woken: taken away during the wake, it would miss its own.
  if (dw::ModelContainer* model = ModelContainer.Get()) {
    model->character = Ref<PlayableCharacter>(static_cast<PlayableCharacter*>(this));
    model->aIController = ai;
    model->transform().SetParent(nullptr, true);
    FollowTarget* follow = model->GetComponent<FollowTarget>();
    if (!follow) follow = &model->gameObject().AddComponent<FollowTarget>();
    follow->target = Ref<GameObject>(gameObject());
    follow->following = true;
    follow->offset = follow->offset + Vector3{0.0f, -BodyRadius(), 0.0f};
  }
  if (!isAI())
    if (Camera* camera = Camera::main())
      if (CameraBehavior* follow = camera->GetComponent<CameraBehavior>())
        follow->TargetOverride = Ref<GameObject>(gameObject());
  // One rider per run: any other player object left in the scene goes.
  const Transform* model = ModelContainer ? &ModelContainer->transform() : nullptr;
  for (GameObject* other : Engine::Get().scene().FindGameObjectsWithTag("Player")) {
    if (IsWithin(other->transform(), transform()) || (model && IsWithin(other->transform(), *model))) continue;
    if (!other->destroying()) ::dw::Destroy(*other);
  }
}

float DWHillRider::BodyRadius() const {
  const CircleCollider2D* circle = _circleCollider.Get();
  const float radius = circle ? circle->radius() : 0.5f;
  return radius * std::fabs(transform().worldScale().y);
}

void DWHillRider::Update() {
  DWJumper::Update();
  // A landing sprays snow only after a real flight, not after the skips of a bumpy slope.
  if (grounded && !wasGrounded && airTime_ >= kFlightForSpray) landedFromAir_ = true;
  airTime_ = grounded ? 0.0f : airTime_ + Time::DeltaTime();
  CheckGroundSound();
}

void DWHillRider::LateUpdate() {
  if (isDead) return;
  DetectGround();
  AngleCharacter();
  RemainAboveGround();
  RideGround();
  SlopeBoost();
  if (dw::ModelContainer* model = ModelContainer.Get())
    if (FollowTarget* follow = model->GetComponent<FollowTarget>()) follow->Place();
  if (landedFromAir_) {
    if (PuffEmitter* spray = DustParticles.Get()) spray->Burst(landingPuffs);
    if (!landingSound.empty() && !isAI())
      if (DWSoundManager* sound = DWSoundManager::Instance())
        sound->PlaySound(landingSound.Get(), transform().position(), false, 1.0f);
  }
  landedFromAir_ = false;
}

void DWHillRider::FixedUpdate() {
  DWJumper::FixedUpdate();
  FollowGround();
  CharacterMovement();
}

void DWHillRider::FollowGround() {
  // The level scrolls by placing its terrain, so no contact carries the ground's motion: while riding, the body
  // is held still through the step and put back on the surface after the frame's updates (RideGround), once the
  // terrain has moved. The slope's rise and fall is still its speed: where the ground falls away faster than
  // gravity can bend its path in a step (a crest), it leaves the ground with that speed, so a climb throws it
  // into the air.
  Rigidbody2D* body = rigidBody();
  if (!body || isDead || !riding_ || !InProgress()) return;
  // Compared at today's speed: the run speeding up on a descent is no reason to fly.
  const float speed = Speed();
  const float carried = speed * rideSlope_;
  const float pull = std::fabs(Physics2D::gravity().y * body->gravityScale()) * Time::StepDeltaTime();
  Vector3 v = body->velocity();
  if (GroundRate() < carried - pull) {
    riding_ = false;
    v.y = carried - pull;
  } else {
    // Gravity's pull over the step is taken back in advance, so the body neither sinks into the slope nor rises.
    v.y = pull;
    rideSlope_ = SlopeGradient();
  }
  body->SetVelocity(v);
}

float DWHillRider::SlopeGradient() const {
  return std::tan(math::Clamp(groundSlope_, -kSteepestFollowed, kSteepestFollowed) * math::kDeg2Rad);
}

float DWHillRider::GroundRate() const { return Speed() * SlopeGradient(); }

float DWHillRider::Clearance() const {
  const float height = transform().position().y - _groundPosition.y;
  return height * std::cos(groundSlope_ * math::kDeg2Rad) - BodyRadius();
}

void DWHillRider::RideGround() {
  const Rigidbody2D* body = rigidBody();
  if (!body || isDead || !_groundBelow) {
    riding_ = false;
    return;
  }
  if (!riding_) {
    // It rides again once it comes down onto the surface (not while a jump still carries it up).
    // A contact with the scrolling slope stops a fall dead, so on a descent the body may seem to rise against
    // the ground: only a speed of its own upward, above a climb's, keeps it off.
    if (body->velocity().y > std::max(GroundRate(), 0.0f) + kLeavingSpeed) return;
    // Touching at the step, or close to it now: the slope may have fallen away a little since the step.
    const CircleCollider2D* circle = _circleCollider.Get();
    const bool touching = circle && circle->IsTouchingLayers(GroundMask());
    if (!touching && Clearance() > GroundDistanceTolerance) return;
    riding_ = true;
    rideSlope_ = SlopeGradient();
  }
  // Where a round body rests on the slope: touching it, its centre a radius away along the surface's normal.
  const Vector3 at = transform().position();
  const float slope = math::Clamp(groundSlope_, -kSteepestFollowed, kSteepestFollowed) * math::kDeg2Rad;
  _newPosition = {at.x, _groundPosition.y + BodyRadius() / std::cos(slope), at.z};
  transform().SetPosition(_newPosition);
}

bool DWHillRider::DetermineIfGroudedConditionsAreMet() {
  return riding_ || DWJumper::DetermineIfGroudedConditionsAreMet();
}

void DWHillRider::ComputeDistanceToTheGround() {
  const Vector3 at = transform().position();
  const float radius = BodyRadius();
  const RayHit hit = Physics2D::Raycast({at.x, at.y}, {0.0f, -1.0f}, radius + groundRayLength, GroundMask());
  if (!hit) {
    DistanceToTheGround = -1.0f;
    groundObject.Reset();
    return;
  }
  DistanceToTheGround = hit.distance - radius;
  groundObject = Ref<GameObject>(hit.collider->gameObject());
}

void DWHillRider::DetectGround() {
  const Vector3 at = transform().position();
  _detectGroundRaycastOrigin = {at.x, terrain::kRayTop};
  const RayHit hit = terrain::CastDown(at.x, RaycastLength);
  if (!hit) {
    _groundBelow = false;
  } else {
    _groundPosition = hit.point;
    _groundBelow = true;
    _belowSlopeAngle = terrain::SignedSlopeAngle(terrain::UpOf(transform()), hit.normal);
    groundSlope_ = _belowSlopeAngle;
  }
  if (PuffEmitter* spray = DustParticles.Get()) {
    if (grounded)
      spray->Play();
    else
      spray->Stop();
  }
}

void DWHillRider::AngleCharacter() {
  dw::ModelContainer* model = ModelContainer.Get();
  if (!model || isDead) return;
  if (!grounded && ResetAngleInTheAir) _belowSlopeAngle = 0.0f;
  _belowSlopeAngle = math::Clamp(_belowSlopeAngle, MinimumAllowedAngle, MaximumAllowedAngle);
  _newRotation = _belowSlopeAngle;
  Transform& t = model->transform();
  t.SetRotation(slopes::TiltToward(t.rotation(), _newRotation, CharacterRotationSpeed, Time::DeltaTime()));
}

float DWHillRider::modelTilt() const {
  const dw::ModelContainer* model = ModelContainer.Get();
  return model ? model->transform().rotation() : 0.0f;
}

void DWHillRider::RemainAboveGround() {
  const float radius = BodyRadius();
  const Vector3 at = transform().position();
  if (_groundPosition.y > at.y - radius) {
    _newPosition = {at.x, _groundPosition.y + radius, at.z};
    transform().SetPosition(_newPosition);
  }
}

void DWHillRider::SlopeBoost() {
  if (!InProgress()) return;
  const float angle = _belowSlopeAngle;
  if (angle > 0.0f && grounded)
    if (Rigidbody2D* body = rigidBody()) body->AddForce(slopes::ClimbImpulse(angle), ForceKind::Impulse);
  SetSpeedFactor(slopes::SpeedFactor(angle, slopes::kHillRiderDescentFactor));
  SetModelOffsetY(-BodyRadius() * slopes::ModelSink(angle));
}

void DWHillRider::SetModelOffsetY(float y) {
  if (dw::ModelContainer* model = ModelContainer.Get())
    if (FollowTarget* follow = model->GetComponent<FollowTarget>()) follow->offset = {0.0f, y, 0.0f};
}

void DWHillRider::Jump() {
  if (EvaluateJumpConditions()) PrepareJump();
}

void DWHillRider::PrepareJump() {
  transform().SetParent(nullptr, true);
  if (Rigidbody2D* body = rigidBody()) body->SetBodyType(BodyKind::Dynamic);
  PerformJump();
}

void DWHillRider::PerformJump() {
  if (!grounded) _doubleJumping = true;
  DWJumper::PerformJump();
}

void DWHillRider::ApplyJumpForce() {
  riding_ = false;  // the push lifts the rider off the surface
  ApplyForce(JumpForce);
}

void DWHillRider::ApplyForce(float force) { DWJumper::ApplyForce(force); }

void DWHillRider::CheckGroundSound() {
  if (!InProgress()) {
    StopGroundContactSound();
    _wasGrounded = grounded;
    return;
  }
  if (grounded != _wasGrounded) {
    if (!grounded) {
      StopGroundContactSound();
    } else {
      if (!groundContactAudioSource && !groundContactSound.empty())
        if (DWSoundManager* sound = DWSoundManager::Instance())
          groundContactAudioSource =
              Ref<AudioSource>(sound->PlaySound(groundContactSound.Get(), Vector3{}, true, 1.0f));
    }
  }
  _wasGrounded = grounded;
}

void DWHillRider::StopGroundContactSound() {
  if (AudioSource* source = groundContactAudioSource.Get()) SoundManager::Instance().StopLoopingSound(*source);
  groundContactAudioSource.Reset();
}

void DWHillRider::Die() {
  if (isDead) return;
  riding_ = false;
  StopGroundContactSound();
  if (dw::ModelContainer* model = ModelContainer.Get()) {
    if (FollowTarget* follow = model->GetComponent<FollowTarget>()) follow->StopFollowing();
    model->transform().SetParent(&transform(), true);
    model->transform().SetLocalRotation(0.0f);
  }
  if (PuffEmitter* spray = DustParticles.Get()) spray->Stop();
  DWJumper::Die();
}

}  // namespace dw
