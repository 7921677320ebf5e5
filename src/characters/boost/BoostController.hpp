#pragma once
#include <optional>

#include "characters/DWJumper.hpp"
#include "core/EasingCurve.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/framework/AudioClipRef.hpp"

namespace dw {

/// The runner of the boosting levels (office chair, shopping caddy, the sports hall's dash): on the ground the
/// main action always jumps; in the air it starts a timed boost that raises the running speed along a curve,
/// pushes the runner a little forward, stretches its model and caps its fall. Letting go after the minimum time
/// winds the push and the stretch down early; the speed keeps to the curve until the boost ends.
class BoostController : public DWJumper {
 public:
  DASHWELL_COMPONENT(BoostController)
  DASHWELL_FIELD_REFS

  /// Weight of the boost over its elapsed fraction (0..1): 1 is the full boost.
  EasingCurve boostCurve;
  /// Speed factor at weight 1.
  float boostSpeedFactor = 1.5f;
  /// Seconds a boost lasts.
  float boostMaxDuration = 0.8f;
  /// Seconds before which letting go changes nothing.
  float boostMinDuration = 0.25f;
  /// Forward shift of the runner at weight 1.
  float boostDistance = 0.5f;
  /// Scale of the model at weight 1.
  Vector2 boostScale{1.0f, 1.0f};
  /// Floor of the vertical speed at weight 1: the fall is capped ever more firmly as the boost grows.
  float boostMaxGravityVelocity = -5.0f;
  /// Played where the runner is when its boost starts; may be empty.
  AudioClipRef boostSound;

  /// The main action was let go during the current boost.
  bool boostReleased = false;
  /// The runner's x when the boost started; the push is measured from it and the runner returns to it.
  float boostStartPositionX = 0.0f;
  /// A boost runs.
  bool _boost = false;
  /// The last boost started; never cleared, so every later ground jump also resets the speed factor.
  RoutineHandle boostRoutine;

  /// The first frame: the boost's column is the spawn column.
  void Start() override;
  /// Ground: a jump whatever the jump rules say. Air: a boost, unless one runs.
  void MainActionStart() override;
  void MainActionEnd() override;
  /// A jump ends any boost first.
  void PerformJump() override;
  /// Death ends the boost too, so the level's speed factor does not stay raised.
  void Die() override;

  /// A boost with the runner's own numbers.
  virtual void PerformBoost();
  virtual void PerformBoost(float maxDuration, float maxFactor, float distance);
  /// The model back to its size and the speed factor back to 1.
  virtual void ResetBoost();
  /// Stops a running boost at once (the slowing obstacles call it before they stun).
  void CancelBoost();
  /// The boost itself, one step per frame until maxDuration has passed.
  Routine Boost(EasingCurve curve, float maxDuration, float maxFactor, float distance);

  [[nodiscard]] bool IsBoosting() const { return _boost; }
  /// The curve's weight at the boost's last step; 0 when no boost runs. The boost's looks follow it.
  [[nodiscard]] float BoostWeight() const { return _boost ? weight_ : 0.0f; }
  /// Seconds the running boost has counted so far (its clock for the next step).
  [[nodiscard]] float BoostElapsed() const { return _boost ? elapsed_ : 0.0f; }
  /// Whether the wind-down has started, and the x it winds down from.
  [[nodiscard]] bool BoostWindingDown() const { return _boost && windDownFrom_.has_value(); }
  [[nodiscard]] float BoostWindDownFromX() const { return windDownFrom_.value_or(boostStartPositionX); }

  template <class V>
  void Fields(V& v) {
    DWJumper::Fields(v);
    v("boostCurve", boostCurve);
    v("boostSpeedFactor", boostSpeedFactor);
    v("boostMaxDuration", boostMaxDuration);
    v("boostMinDuration", boostMinDuration);
    v("boostDistance", boostDistance);
    v("boostScale", boostScale);
    v("boostMaxGravityVelocity", boostMaxGravityVelocity);
    v("boostSound", boostSound);
  }

 protected:
  /// The model's scale, where the boost stretches it.
  void SetModelScale(Vector3 scale);

 private:
  float weight_ = 0.0f;
  float elapsed_ = 0.0f;
  std::optional<float> windDownFrom_;
};

}  // namespace dw
