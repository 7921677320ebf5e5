/*
 * Runs a character's frame as a fixed chain: two downward rays give the gap under the feet, the
 * gap decides grounded, and the animator and the column pull then use that result. The death check
 * comes last and hands a character outside the death box to the level manager. Collider and
 * animator are looked up once in Initialize, so it must run before the frame steps can use them.
 * Contacts are reduced to the other object and passed to overridable handlers.
 */
#include "GroundedCharacter.hpp"

#include "LevelBox.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/framework/LevelManager.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/CollisionInfo.hpp"
#include "platform/physics/LayerTable.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animator.hpp"

namespace dw {

namespace {
// The mask is built on the first call and kept for the rest of the program.
int GroundMask() {
  static const int mask = PhysicsLayers::Mask({"Ground"});
  return mask;
}

// The collider that gives the character its extent: the first solid one on the object, else the first below it.
Collider2D* FindBodyCollider(const GameObject& object) {
  for (Collider2D* c : object.GetComponents<Collider2D>())
    if (!c->isTrigger()) return c;
  for (Collider2D* c : object.GetComponentsInChildren<Collider2D>(true))
    if (!c->isTrigger()) return c;
  // With no solid collider anywhere, a trigger still gives the extent; the result is null only
  // when there is no collider at all.
  return object.GetComponentInChildren<Collider2D>(true);
}
}  // namespace

void GroundedCharacter::Initialize() {
  rigidBody_ = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
  animator_ = Ref<Animator>(GetComponent<Animator>());
  collider_ = Ref<Collider2D>(FindBodyCollider(gameObject()));
  DistanceToTheGround = -1.0f;
}

void GroundedCharacter::Update() {
  // Must be copied before the new ground test overwrites it, or a landing could not be told from
  // standing.
  wasGrounded = grounded;
  ComputeDistanceToTheGround();
  grounded = DetermineIfGroudedConditionsAreMet();
  UpdateAnimator();
  ResetPosition();
  CheckDeathConditions();
}

// The rays leave the two lower corners of the bounds and the shorter hit wins, so a character with
// one foot over a gap still has ground. Hits at 0.30 on the left and 0.02 on the right give 0.02.
void GroundedCharacter::ComputeDistanceToTheGround() {
  const ColliderBounds bounds = GetPlayableCharacterBounds();
  const Vector3 lo = bounds.min(), hi = bounds.max();
  const Vector2 down{0.0f, -1.0f};
  const RayHit left = Physics2D::Raycast({lo.x, lo.y}, down, groundRayLength, GroundMask());
  const RayHit right = Physics2D::Raycast({hi.x, lo.y}, down, groundRayLength, GroundMask());
  const RayHit* nearest = left ? &left : nullptr;
  if (right && (!nearest || right.distance < nearest->distance)) nearest = &right;
  if (!nearest) {
    DistanceToTheGround = -1.0f;
    groundObject.Reset();
    return;
  }
  DistanceToTheGround = nearest->distance;
  groundObject = Ref<GameObject>(nearest->collider->gameObject());
}

// The -1 of a miss has to be ruled out first, since it is also below the tolerance and would count
// as grounded. With the default 0.05, a gap of 0.02 is grounded and 0.05 is not.
bool GroundedCharacter::DetermineIfGroudedConditionsAreMet() {
  // The rays start at the feet, so the distance they find is the gap under the character.
  if (DistanceToTheGround == -1.0f) return false;
  return DistanceToTheGround < GroundDistanceTolerance;
}

void GroundedCharacter::CheckDeathConditions() {
  if (!LevelBox::IsOutOfLevel(GetPlayableCharacterBounds())) return;
  LevelManager::Instance().KillCharacter(*this);
}

ColliderBounds GroundedCharacter::GetPlayableCharacterBounds() const {
  if (const Collider2D* collider = collider_.Get()) return collider->bounds();
  return ColliderBounds(transform().position(), Vector3{});
}

void GroundedCharacter::UpdateAnimator() {
  if (animator_ && UseDefaultAnimator) UpdateAllAnimators();
}

void GroundedCharacter::UpdateAllAnimators() {
  Animator* a = animator_.Get();
  if (!a) return;
  a->SetBool("Grounded", grounded);
  const Rigidbody2D* body = rigidBody_.Get();
  a->SetFloat("VerticalSpeed", body ? body->velocity().y : 0.0f);
}

// The pull is proportional to the offset, so it fades as the column gets near: 2 units left of it
// at a gain of 0.5 gives 1 unit per second to the right. The vertical speed is kept.
void GroundedCharacter::ResetPosition() {
  Rigidbody2D* body = rigidBody_.Get();
  if (!ShouldResetPosition || !grounded || !body) return;
  Vector3 v = body->velocity();
  v.x = (initialPosition.x - transform().position().x) * ResetPositionSpeed;
  body->SetVelocity(v);
}

void GroundedCharacter::DisableCollisions() { SetCollisionsEnabled(false); }
void GroundedCharacter::EnableCollisions() { SetCollisionsEnabled(true); }

void GroundedCharacter::SetCollisionsEnabled(bool enabled) {
  for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>(true)) c->SetEnabled(enabled);
}

void GroundedCharacter::OnCollisionBegin(const CollisionInfo& collision) {
  if (collision.gameObject) CollisionEnter(*collision.gameObject);
}
void GroundedCharacter::OnCollisionEnd(const CollisionInfo& collision) {
  if (collision.gameObject) CollisionExit(*collision.gameObject);
}
void GroundedCharacter::OnTriggerBegin(Collider2D& other) { TriggerEnter(other.gameObject()); }
void GroundedCharacter::OnTriggerEnd(Collider2D& other) { TriggerExit(other.gameObject()); }

}  // namespace dw
