#pragma once
#include "DWJumper.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "presentation/PuffEmitter.hpp"

namespace dw {

/// The hill rider (the Mountain's sledge): a round body that rides the terrain. Each frame, after every update,
/// it finds the ground straight below with the terrain ray, tilts its model to the slope, keeps its body on top
/// of the surface, pushes it up climbs and sets the run's speed from the slope: descents speed the whole run up,
/// climbs bleed the speed back. Its model rides as a free object beside the body, sunk into the snow by the
/// slope.
class DWHillRider : public DWJumper {
 public:
  DASHWELL_COMPONENT(DWHillRider)
  DASHWELL_FIELD_REFS

  /// Reach of the terrain ray.
  float RaycastLength = 1000000.0f;
  /// Looped while the rider touches the ground.
  AudioClipRef groundContactSound;
  /// Rate of the model's tilt toward the slope, per second; 0 tilts at once.
  float CharacterRotationSpeed = 10.0f;
  /// The model's tilt stays within these angles (degrees).
  float MinimumAllowedAngle = -90.0f;
  float MaximumAllowedAngle = 90.0f;
  /// In the air the model straightens toward no tilt.
  bool ResetAngleInTheAir = true;
  /// Snow sprayed while grounded, and in a burst on landing.
  Ref<PuffEmitter> DustParticles;
  /// Puffs thrown, and the sound played, when the rider lands after a jump or a flight off a crest.
  int landingPuffs = 6;
  AudioClipRef landingSound;

  Ref<CircleCollider2D> _circleCollider;
  /// Where the last terrain ray started.
  Vector2 _detectGroundRaycastOrigin;
  /// The last terrain hit; kept when a ray finds nothing.
  Vector2 _groundPosition;
  /// The last terrain ray hit something.
  bool _groundBelow = true;
  /// The signed slope angle under the rider (degrees; negative downhill).
  float _belowSlopeAngle = 0.0f;
  /// The model's tilt target (degrees about the depth axis).
  float _newRotation = 0.0f;
  /// The position the ground keeper last wrote.
  Vector3 _newPosition;
  /// The looped ground sound, while it plays.
  Ref<AudioSource> groundContactAudioSource;
  /// Grounded at the previous sound check.
  bool _wasGrounded = false;

  template <class V>
  void Fields(V& v) {
    DWJumper::Fields(v);
    v("RaycastLength", RaycastLength);
    v("groundContactSound", groundContactSound);
    v("CharacterRotationSpeed", CharacterRotationSpeed);
    v("MinimumAllowedAngle", MinimumAllowedAngle);
    v("MaximumAllowedAngle", MaximumAllowedAngle);
    v("ResetAngleInTheAir", ResetAngleInTheAir);
    v("DustParticles", DustParticles);
    v("landingPuffs", landingPuffs);
    v("landingSound", landingSound);
  }

  void Initialize() override;
  /// Takes the model apart to ride beside the body, points the camera at the rider and removes any other player.
  void Start() override;
  /// The jumper's update, then the ground sound.
  void Update() override;
  /// After every update: the terrain, the tilt, the ground keeper and the slope's push and speed.
  void LateUpdate() override;
  /// The jumper's pushes, then CharacterMovement.
  void FixedUpdate() override;
  void Jump() override;
  void PerformJump() override;
  void ApplyJumpForce() override;
  void ApplyForce(float force) override;
  void Die() override;
  /// A round body stands on a slope at its middle: the gap is measured straight down from the bottom of the
  /// circle, not from the corners of its box (one of which is inside the rising ground on a climb).
  void ComputeDistanceToTheGround() override;

  /// Grounded by the base test, or riding the surface (the ground may have fallen away a little under it since
  /// the last frame: it is held to it again after the updates).
  bool DetermineIfGroudedConditionsAreMet() override;

  /// Casts the terrain ray: the ground point and the slope under the rider; plays the spray while grounded.
  virtual void DetectGround();
  /// Lifts the body onto the ground point when it has sunk below it (also where the ray finds no terrain).
  virtual void RemainAboveGround();
  /// While it rides, holds the body on the surface as the slope passes under it; it leaves the ground when its
  /// own upward speed is more than the ground's (a jump, a crest), and rides again once it comes down onto it.
  virtual void RideGround();
  /// Turns the model toward the slope (straight in the air).
  virtual void AngleCharacter();
  /// The climb's push and the run's speed factor from the slope; the model sinks with it.
  virtual void SlopeBoost();
  /// A physics step's own movement: none for the hill rider.
  virtual void CharacterMovement() {}
  /// While the body touches the ground it rises and falls with the slope passing under it (the level scrolls by
  /// placing its terrain, so no contact gives it that motion); an upward speed of its own is kept, which is how
  /// a climb throws the rider off a crest.
  virtual void FollowGround();
  /// Frees the body for a jump: off any parent, dynamic, then the jump.
  virtual void PrepareJump();

  /// Starts or stops the looped ground sound as the rider lands and leaves the ground.
  void CheckGroundSound();
  void StopGroundContactSound();

  /// Whether the rider is held on the surface.
  [[nodiscard]] bool riding() const { return riding_; }
  /// How far the body is from the surface under it, along the surface's normal (0: touching).
  [[nodiscard]] float Clearance() const;
  /// The vertical speed of the ground under the rider as the slope scrolls past.
  [[nodiscard]] float GroundRate() const;
  /// The rise of the ground under the rider per unit of run.
  [[nodiscard]] float SlopeGradient() const;
  /// The model's current tilt (degrees).
  [[nodiscard]] float modelTilt() const;
  /// The radius of the body in world units (its circle's radius times the vertical scale).
  [[nodiscard]] float BodyRadius() const;

 private:
  void SetModelOffsetY(float y);
  bool landedFromAir_ = false;
  bool riding_ = false;
  float rideSlope_ = 0.0f;    // the rise per unit run of the ground the rider followed at the last step
  float groundSlope_ = 0.0f;  // the terrain's own slope under the rider, whatever the model's tilt
  float airTime_ = 0.0f;
};

}  // namespace dw
