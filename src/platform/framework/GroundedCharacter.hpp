#pragma once
#include "platform/engine/Ref.hpp"
#include "platform/framework/PlayableCharacter.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/ColliderBounds.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animator.hpp"

namespace dw {

struct CollisionInfo;

/// A playable character with a body in the world: it finds its ground with two rays each frame, keeps to its
/// column, feeds its animator the standard parameters, leaves the run when it falls out of the level's death
/// bounds, switches its collisions on and off and hands contacts to plainly named handlers.
class GroundedCharacter : public PlayableCharacter {
 public:
  DASHWELL_COMPONENT(GroundedCharacter)

  /// Push the standard animator parameters each frame.
  bool UseDefaultAnimator = true;
  /// Pull the character back to its initial column each frame.
  bool ShouldResetPosition = true;
  /// Gain of that pull, per second.
  float ResetPositionSpeed = 0.5f;
  /// Distance from the feet to the ground under them; -1 when the rays hit nothing.
  float DistanceToTheGround = -1.0f;
  /// How far above the ground the feet may be and still count as grounded.
  float GroundDistanceTolerance = 0.05f;
  /// Reach of the two downward ground rays.
  float groundRayLength = 50.0f;

  /// The ground test of this frame and of the previous one.
  bool grounded = false;
  bool wasGrounded = false;
  /// What the ground rays hit last; empty when they hit nothing.
  Ref<GameObject> groundObject;

  /// Finds the body, the animator and the collider on the character's object.
  void Initialize() override;
  /// The per-frame handler: ground test, animator, column keeper, death bounds.
  void Update() override;

  /// Casts the two ground rays and sets DistanceToTheGround and groundObject.
  virtual void ComputeDistanceToTheGround();
  /// Whether the character stands on the ground this frame.
  virtual bool DetermineIfGroudedConditionsAreMet();
  /// Leaves the run through the level manager when the character has fallen out of the death bounds.
  virtual void CheckDeathConditions();
  /// The box the character occupies: its collider's bounds, or a point at its position without one.
  [[nodiscard]] virtual ColliderBounds GetPlayableCharacterBounds() const;
  /// Pushes the parameters when there is an animator and UseDefaultAnimator is set.
  virtual void UpdateAnimator();
  /// Writes "Grounded" and "VerticalSpeed".
  virtual void UpdateAllAnimators();
  /// While grounded, steers the horizontal speed back towards the initial column.
  virtual void ResetPosition();
  /// Switches every 2D collider of the character and its children off, or on again.
  virtual void DisableCollisions();
  virtual void EnableCollisions();

  /// Contacts, handed on with the other object.
  virtual void CollisionEnter(GameObject& /*other*/) {}
  virtual void CollisionExit(GameObject& /*other*/) {}
  virtual void TriggerEnter(GameObject& /*other*/) {}
  virtual void TriggerExit(GameObject& /*other*/) {}
  void OnCollisionBegin(const CollisionInfo& collision) override;
  void OnCollisionEnd(const CollisionInfo& collision) override;
  void OnTriggerBegin(Collider2D& other) override;
  void OnTriggerEnd(Collider2D& other) override;

  [[nodiscard]] Rigidbody2D* rigidBody() const { return rigidBody_.Get(); }
  [[nodiscard]] Animator* animator() const { return animator_.Get(); }
  /// Uses `animator` for the parameters (controllers that keep it on a child point it there).
  void SetAnimator(Animator* animator) { animator_ = Ref<Animator>(animator); }

  template <class V>
  void Fields(V& v) {
    v("UseDefaultAnimator", UseDefaultAnimator);
    v("ShouldResetPosition", ShouldResetPosition);
    v("ResetPositionSpeed", ResetPositionSpeed);
    v("GroundDistanceTolerance", GroundDistanceTolerance);
    v("groundRayLength", groundRayLength);
  }

 protected:
  void SetCollisionsEnabled(bool enabled);

 private:
  Ref<Rigidbody2D> rigidBody_;
  Ref<Animator> animator_;
  Ref<Collider2D> collider_;
};

}  // namespace dw
