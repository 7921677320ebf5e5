#pragma once
#include "DWJumper.hpp"
#include "core/AssetNames.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/physics/CircleCollider2D.hpp"

namespace dw {

/// The House's sledging character: it runs on foot along "Floor" parts, slides down "Stair" parts on its
/// seat, and rides a sledge picked up on the way until it lands on a floor again, where it leaves the sledge
/// behind. Off the floors it takes the slope rules the hill rider uses (the terrain ray, the tilt, the climb's
/// push and the run's speed from the slope, with the sliding character's gentler descent factor).
class SlidingController : public DWJumper {
 public:
  DASHWELL_COMPONENT(SlidingController)
  DASHWELL_FIELD_REFS

  /// Animations on foot, and while sliding (on the stairs or on the sledge).
  AnimatorControllerRef onFootAnimatorController;
  AnimatorControllerRef onSledgeAnimatorController;
  /// Reach of the terrain ray.
  float RaycastLength = 1000000.0f;
  /// Rate of the model's tilt toward the slope, per second; 0 tilts at once.
  float CharacterRotationSpeed = 10.0f;
  /// The model's tilt stays within these angles (degrees).
  float MinimumAllowedAngle = -90.0f;
  float MaximumAllowedAngle = 90.0f;
  /// In the air the model straightens toward no tilt.
  bool ResetAngleInTheAir = true;
  /// The character stands on a "Floor" part (false until the first floor contact).
  bool IsGroundedToFloor = false;
  /// Rate, per second, at which the model straightens on a floor.
  float resetAngleCharacterSmooth = 10.0f;
  /// The sledge left behind when the character gets off.
  AssetRef<Prefab> sledge;
  /// The last terrain hit.
  Vector2 _groundPosition;
  /// Riding a sledge.
  bool isOnSledge = false;
  Ref<CircleCollider2D> _circleCollider;
  /// Where the last terrain ray started.
  Vector2 _detectGroundRaycastOrigin;
  /// The signed slope angle under the character (degrees; negative downhill).
  float _belowSlopeAngle = 0.0f;
  /// The model's tilt target (degrees about the depth axis).
  float _newRotation = 0.0f;
  /// The position the ground keeper last wrote.
  Vector3 _newPosition;
  /// Played for a jump in the air on the sledge.
  AudioClipRef doubleJumpingSound;
  /// Looped while the character slides (down stairs, or on the sledge on the ground).
  AudioClipRef groundContactSound;
  /// The one looped slide sound, while it plays: every start and stop goes through this handle.
  Ref<AudioSource> groundContactAudioSource;
  /// Grounded at the previous sound check.
  bool _wasGrounded = false;

  template <class V>
  void Fields(V& v) {
    DWJumper::Fields(v);
    v("onFootAnimatorController", onFootAnimatorController);
    v("onSledgeAnimatorController", onSledgeAnimatorController);
    v("RaycastLength", RaycastLength);
    v("CharacterRotationSpeed", CharacterRotationSpeed);
    v("MinimumAllowedAngle", MinimumAllowedAngle);
    v("MaximumAllowedAngle", MaximumAllowedAngle);
    v("ResetAngleInTheAir", ResetAngleInTheAir);
    v("resetAngleCharacterSmooth", resetAngleCharacterSmooth);
    v("sledge", sledge);
    v("doubleJumpingSound", doubleJumpingSound);
    v("groundContactSound", groundContactSound);
  }

  void Initialize() override;
  /// The jumper's update, then, on the sledge off the floors, the slide sound.
  void Update() override;
  /// After every update: on a floor the model straightens and the ground test runs again; off the floors the
  /// terrain, the tilt and the slope's push and speed. The slide sound stops once the run is no longer in play.
  void LateUpdate() override;
  /// On the sledge a jump frees the body first; on foot it is the plain jump.
  void Jump() override;
  /// "Floor" and "Stair" contacts switch between running on foot and sliding.
  void CollisionEnter(GameObject& other) override;
  void Die() override;

  /// Casts the terrain ray: the ground point and the slope under the character.
  virtual void DetectGround();
  /// Lifts the body onto the ground point when it has sunk below it.
  virtual void RemainAboveGround();
  /// Turns the model toward the slope (straight in the air).
  virtual void AngleCharacter();
  /// The climb's push and the run's speed factor from the slope.
  virtual void SlopeBoost();
  /// Frees the body for a jump on the sledge: the air jump's sound, off any parent, dynamic, then the jump.
  virtual void PrepareJump();

  /// Called by a sledge the character touches.
  void AttachToSledge();
  /// Leaves the sledge behind, slowing down, and goes back on foot.
  void DetachFromSledge();
  /// Straightens the model toward no tilt.
  void ResetAngleCharacter();
  /// Starts or stops the looped slide sound as the sledge lands and leaves the ground.
  void CheckGroundSound();
  /// Starts the looped slide sound unless it already plays.
  void StartGroundContactSound();
  void StopGroundContactSound();

  /// The ground point the camera keeps its lower bound under.
  [[nodiscard]] Vector2 GroundPoint() const { return _groundPosition; }
  /// The model's current tilt (degrees).
  [[nodiscard]] float modelTilt() const;
  /// The radius of the body in world units (its circle's radius times the vertical scale).
  [[nodiscard]] float BodyRadius() const;

 private:
  void UseAnimatorSet(const AnimatorControllerRef& set);
};

}  // namespace dw
