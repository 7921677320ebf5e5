#pragma once
#include <vector>

#include "LookAhead.hpp"
#include "PressPlan.hpp"
#include "SwimMotion.hpp"

namespace dw::autopilot {

/// An air bubble ahead (world x at the look) and the breath it gives, in seconds.
struct AirPocket {
  float x, y, radius, seconds;
};

/// What a swim plan would bring: whether it stays clear of every hazard and of the bed and keeps some
/// breath, and what it collects on the way.
struct SwimVerdict {
  bool safe = false;
  float failTime = 1e9f;
  float value = 0.0f;
  float clearance = 0.0f;
  float lowestBreath = 1e9f;
};

/// Plans the swimmer's presses: dives under what blocks the surface, rises before its breath runs out, leaps for
/// what hangs above the water, and goes through the coins, letters and air bubbles on the way when that is safe.
/// Each plan is a press at some frame held for some frames (or no press); it is played forward frame by frame
/// with SwimMotion against what the look saw.
class SwimPlanner {
 public:
  struct Input {
    const SwimNumbers* numbers;
    SwimState state;
    /// The swimmer's middle (world x now) and the scrolling speed.
    float x = 0.0f;
    float speed = 0.0f;
    const LookAhead* view;
    const std::vector<AirPocket>* air;
    int horizonFrames = 100;
  };

  /// The best plan from here, in frames from the next input poll.
  [[nodiscard]] PressPlan Choose(const Input& in) const;
  /// Plays `plan` and tells what it brings.
  [[nodiscard]] SwimVerdict Judge(const Input& in, const PressPlan& plan) const;

  /// Hazards are given this much room.
  float margin = 0.22f;
  /// Breath kept in reserve, in seconds.
  float breathReserve = 1.2f;
};

}  // namespace dw::autopilot
