#pragma once
#include <cstdint>

namespace dw {

/// The engine's clocks for the current frame. Game time is scaled; real time is not.
struct Clock {
  /// Game seconds of this frame (real time capped at maxDeltaTime, times timeScale).
  float deltaTime = 0.0f;
  /// Real seconds of this frame.
  float realDeltaTime = 0.0f;
  /// Length of one physics step in game seconds.
  float stepDeltaTime = 0.02f;
  /// The longest real frame counted as game time; longer frames slow the game down instead of skipping.
  float maxDeltaTime = 0.1f;
  float timeScale = 1.0f;
  /// Game seconds since the engine started.
  double time = 0.0;
  /// Real seconds since the engine started.
  double realTime = 0.0;
  /// Game time at the start of the current (or last) physics step.
  double stepTime = 0.0;
  int64_t frameCount = 0;
  int64_t stepCount = 0;
  /// True while FixedUpdate and the physics step run; DeltaTime() then answers the step length.
  bool inPhysicsStep = false;
};

/// Reads the current engine's clock; the names game code expects.
class Time {
 public:
  static float DeltaTime();
  static float RealDeltaTime();
  static float StepDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static double GameTime();
  static double RealTime();
  static int64_t FrameCount();
};

}  // namespace dw
