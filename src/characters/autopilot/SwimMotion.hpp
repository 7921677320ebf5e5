#pragma once
#include "RunnerMotion.hpp"
#include "core/EasingCurve.hpp"

namespace dw {

class DWSwimmer;

namespace autopilot {

/// What shapes the swimmer's moves, read from its controller and its body, so the autopilot predicts the
/// strokes, dives and rises the swimmer will really make.
struct SwimNumbers {
  float stroke = 6.0f;
  int jumps = 2;
  float cooldown = 0.0f;
  float airJump = 9.0f;
  float cap = 11.0f;
  float bounce = 5.0f;
  float water = 0.0f;
  float tolerance = 0.5f;
  float steadyBelow = 1.0f;
  float steadying = 1.0f;
  const EasingCurve* riseCurve = nullptr;
  float riseForce = 0.5f;
  float riseDelay = 0.15f;
  float diveDelay = 0.1f;
  float diveForce = 0.5f;
  /// Seconds of breath when full.
  float breathSeconds = 4.0f;
  /// Vertical acceleration of gravity (negative), the body's damping and mass.
  float gravity = -9.81f;
  float drag = 0.0f;
  float mass = 1.0f;
  /// The swimmer's box around its middle.
  float halfWidth = 0.65f;
  float halfHeight = 0.31f;
  /// The frame's length and the physics step's; a stroke's push comes with the first step this long after its
  /// press; the jump rules' refill delay; a release above water bleeds the rise after releaseDelay.
  float frameTime = 1.0f / 60.0f;
  float fixedStep = 0.02f;
  float pushDelay = 0.01f;
  float minimalDelay = 0.02f;
  float releaseDelay = 0.1f;
  float releaseBleed = 50.0f;

  [[nodiscard]] bool Above(float y) const { return y > water - tolerance; }
  [[nodiscard]] bool InBand(float y) const { return y > water - tolerance && y < water + tolerance; }
};

SwimNumbers ReadSwimNumbers(const DWSwimmer& swimmer);

/// The swimmer between two frames, as the autopilot reads it after the frame's updates (the routines that
/// resume at the frame's very end have not run yet).
struct SwimState {
  float y = 0.0f;
  float vy = 0.0f;
  bool held = false;
  /// What the swimmer's last update found: above the water's lower edge, and floating in the band.
  bool above = true;
  bool inBand = true;
  /// Game time the physics steps have not consumed yet.
  float stepAccumulator = 0.0f;
  /// Seconds until a held stroke's dive pushes (below 0: pushing), or no dive.
  bool diving = false;
  float diveIn = 0.0f;
  /// The rise: off, waiting its delay, or pushing with its curve at riseT.
  int rise = 0;
  float riseIn = 0.0f;
  float riseT = 0.0f;
  /// Seconds of breath left.
  float breath = 4.0f;
  int jumps = 1;
  float sinceJump = 10.0f;
  bool bleeding = false;
  float bleedIn = 0.0f;
  /// A press's push waits for the first physics step once pushIn seconds have passed.
  bool pushPending = false;
  float pushIn = 0.0f;
};

/// The swimmer now, as its controller, body and the engine's clock hold it; `held`: the main action is down.
SwimState ReadSwimState(const DWSwimmer& swimmer, bool held);

/// Plays the swimmer's controller frame by frame, as the autopilot's planner needs it: the same rules as
/// DWSwimmer (the band, the strokes and their dive, the rise, the caps, the breath) in the engine's order: the
/// physics steps of the frame (the push, the caps, gravity and damping), the input, the swimmer's update, then
/// its routines (a dive or rise that starts pushes once when it starts and again at the frame's end).
class SwimMotion {
 public:
  SwimMotion(const SwimNumbers& numbers, const SwimState& start) : n_(&numbers), s_(start) {}
  /// One frame with the main action changed (or not) at its input poll, over a bed whose top is `bed` (the
  /// body rests on it); false once the breath has run out.
  bool Frame(ButtonChange change, float airBonusSeconds = 0.0f, float bed = -1e9f);
  [[nodiscard]] const SwimState& state() const { return s_; }

 private:
  void Press();
  void Release();
  void Step(float bed);
  void DivePush();
  void RisePush();
  const SwimNumbers* n_;
  SwimState s_;
};

}  // namespace autopilot
}  // namespace dw
