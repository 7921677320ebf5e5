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
  float frameTime = 1.0f / 60.0f;

  [[nodiscard]] bool Above(float y) const { return y > water - tolerance; }
  [[nodiscard]] bool InBand(float y) const { return y > water - tolerance && y < water + tolerance; }
};

SwimNumbers ReadSwimNumbers(const DWSwimmer& swimmer);

/// The swimmer between two frames.
struct SwimState {
  float y = 0.0f;
  float vy = 0.0f;
  bool held = false;
  /// Seconds until a held stroke's dive pushes (below 0: pushing), or no dive.
  bool diving = false;
  float diveIn = 0.0f;
  /// The rise: off, waiting its delay, or pushing for riseT seconds.
  int rise = 0;
  float riseIn = 0.0f;
  float riseT = 0.0f;
  /// Seconds of breath left.
  float breath = 4.0f;
  int jumps = 1;
  float sinceJump = 10.0f;
  bool bleeding = false;
  float bleedIn = 0.0f;
  /// A press's push waits for the next physics step: the speed it will set.
  bool pushPending = false;
  float push = 0.0f;
};

/// Plays the swimmer's controller frame by frame, as the autopilot's planner needs it: the same rules as
/// DWSwimmer (the band, the strokes and their dive, the rise, the caps, the breath), integrated per frame.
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
  const SwimNumbers* n_;
  SwimState s_;
};

}  // namespace autopilot
}  // namespace dw
