#pragma once
#include <optional>

#include "DWJumper.hpp"
#include "core/EasingCurve.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/framework/AudioClipRef.hpp"

namespace dw {

/// The lake's swimmer. The ground is a horizontal water line: the swimmer counts as grounded while it floats
/// in a band around it, a press there or under water is a downward stroke (a dive while held), a release lets
/// it rise back with an ascent impulse, and out of the water it jumps like a runner with a stronger air jump.
/// Under water it holds its breath, which tints it and drowns it when it runs out.
class DWSwimmer : public DWJumper {
 public:
  DASHWELL_COMPONENT(DWSwimmer)
  DASHWELL_FIELD_REFS

  /// Strokes and the ascent delay scale with depth through jumpForceCurve.
  bool jumpForceDecreaseInDepth = false;
  /// Depth at which the depth scaling reaches its end.
  float jumpMaxDepth = 10.0f;
  /// Upward speed of a jump made in the air above the water.
  float jumpForceAboveWater = 30.0f;
  /// Cap of the upward speed above the water line.
  float maxDolphinJumpVelocity = 20.0f;
  /// Below this upward speed a floating swimmer's bounce is halved each physics step.
  float minDolphinJumpVelocity = 5.0f;
  /// Depth factor over normalised depth.
  EasingCurve jumpForceCurve;
  /// The swimmer is above the lower edge of the surface band.
  bool AboveWater = false;
  /// World height of the water surface.
  float waterLine = 1.3f;
  /// Half-height of the surface band.
  float tolerance = 1.0f;
  /// Below this speed a floating swimmer is steadied.
  float minVelocityToStabilize = 1.0f;
  /// Strength of that steadying.
  float stabilisation = 1.0f;
  /// Strength of the ascent impulse over the seconds since it began.
  EasingCurve impulsionCurve;
  /// Scale of the ascent impulse.
  float ascendContinuousForce = 0.5f;
  /// Seconds before the ascent after entering the water (scaled by the depth factor).
  float maxDelayBeforeAscension = 0.15f;
  /// Seconds before a held stroke starts pushing down.
  float delayBeforeDiveImpulsion = 0.1f;
  /// Scale of the dive impulse.
  float diveContinuousForce = 0.5f;
  /// Breath is tracked.
  bool breathing = true;
  /// Full breath.
  float breathingMax = 1000.0f;
  /// Breath left.
  float breathingCurrent = 0.0f;
  /// Breath used per second under water.
  float breathingTick = 1.0f;
  /// Bubbles shown while submerged, and drops shown when surfacing (objects switched on and off).
  Ref<GameObject> bubblesParticles;
  Ref<GameObject> dropsParticles;
  /// Played for an air jump above the water, and when the swimmer enters the water.
  AudioClipRef doubleJumpingSound;
  AudioClipRef landingSound;
  /// The running ascent and dive.
  RoutineHandle ascendImpulsionRoutine;
  RoutineHandle diveImpulsionRoutine;

  /// The first frame: the jumps are full, the breath too, and the swimmer knows where it floats.
  void Start() override;
  void Update() override;
  /// The jumps' pushes, then the velocity caps.
  void FixedUpdate() override;
  /// The water band is the ground.
  bool DetermineIfGroudedConditionsAreMet() override;
  /// Writes "AboveWater" besides the jumper's parameters.
  void UpdateAllAnimators() override;
  /// A press is a jump, by the swimmer's rules; the release's speed bleed keeps running.
  void MainActionStart() override;
  /// Ends a dive; rises at once under water. Raises no game event.
  void MainActionEnd() override;
  void PerformJump() override;
  /// An air jump above the band; a downward stroke in the band and under water.
  void ApplyJumpForce() override;
  /// The base rules above the water; the cooldown alone under it.
  bool EvaluateJumpConditions() override;
  /// The jumper's death, then the body sinks under the dive impulse.
  void Die() override;

  virtual void StartAscendImpulsion(float delay);
  virtual void StopAscendImpulsion();
  virtual Routine AscendImpulsionRoutine(float delay);
  virtual void StartDiveImpulsion();
  virtual void StopDiveImpulsion();
  virtual Routine DiveImpulsionRoutine();
  /// Each physics step: steadies a floating swimmer, caps its rise out of the water, damps small bounces.
  virtual void CapVelocity();

  /// Tints the model from white (full breath) to orange-red (empty).
  void UpdateSpriteColor();
  /// Refills at the surface and in the air; runs down under water and drowns the swimmer below 0.
  void UpdateBreathing();
  /// Whether the swimmer floats in the band; notes entering and leaving the water.
  bool CheckPlayerIsInWaterline();
  /// How strongly depth weakens strokes and delays the ascent (1 without depth scaling).
  [[nodiscard]] float DepthFactor() const;
  /// Where the ascent and the dive are, for the autopilot: seconds since each began pushing (negative while it
  /// waits its delay), or nothing while it does not run.
  [[nodiscard]] std::optional<float> AscentSeconds() const;
  [[nodiscard]] std::optional<float> DiveSeconds() const;
  /// Where the running ascent reads its curve (0 before its first push).
  [[nodiscard]] float AscentCurveTime() const { return ascentCurveTime_; }
  /// The colour of the breath tint for `breath` left.
  [[nodiscard]] static Color BreathColor(float breath);

  template <class V>
  void Fields(V& v) {
    DWJumper::Fields(v);
    v("jumpForceDecreaseInDepth", jumpForceDecreaseInDepth);
    v("jumpMaxDepth", jumpMaxDepth);
    v("jumpForceAboveWater", jumpForceAboveWater);
    v("maxDolphinJumpVelocity", maxDolphinJumpVelocity);
    v("minDolphinJumpVelocity", minDolphinJumpVelocity);
    v("jumpForceCurve", jumpForceCurve);
    v("waterLine", waterLine);
    v("tolerance", tolerance);
    v("minVelocityToStabilize", minVelocityToStabilize);
    v("stabilisation", stabilisation);
    v("impulsionCurve", impulsionCurve);
    v("ascendContinuousForce", ascendContinuousForce);
    v("maxDelayBeforeAscension", maxDelayBeforeAscension);
    v("delayBeforeDiveImpulsion", delayBeforeDiveImpulsion);
    v("diveContinuousForce", diveContinuousForce);
    v("breathing", breathing);
    v("breathingMax", breathingMax);
    v("breathingTick", breathingTick);
    v("bubblesParticles", bubblesParticles);
    v("dropsParticles", dropsParticles);
    v("doubleJumpingSound", doubleJumpingSound);
    v("landingSound", landingSound);
  }

 private:
  [[nodiscard]] float Height() const { return transform().position().y; }
  [[nodiscard]] bool InBand(float y) const { return y > waterLine - tolerance && y < waterLine + tolerance; }
  void PlayAtSwimmer(const AudioClipRef& clip);
  // Game times at which the running ascent and dive begin (or began) to push; below 0 when none runs.
  double ascentFrom_ = -1.0;
  double diveFrom_ = -1.0;
  float ascentCurveTime_ = 0.0f;
  static void Show(const Ref<GameObject>& effect, bool shown);
};

}  // namespace dw
