#pragma once
#include <cstddef>
#include <vector>

#include "LookAhead.hpp"
#include "PressPlan.hpp"
#include "SwimMotion.hpp"

namespace dw::autopilot {

/// An air bubble ahead (world x at the look) and the breath it gives, in seconds. The planner is given them
/// sorted by their left edge.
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
///
/// Choosing plays as few frames as it can and picks what judging every candidate in turn would pick: the
/// swimmer's column moves with the level whatever it presses, so which hazards, pickups and air bubbles are near
/// in each frame is worked out once per choice (the track); plans that press alike at first play those frames
/// once (the plan without a press, up to each press; a press, up to each release); and a plan that can no longer
/// score above the best so far, even taking everything still ahead, is given up.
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
  [[nodiscard]] PressPlan Choose(const Input& in);
  /// Plays `plan` and tells what it brings.
  [[nodiscard]] SwimVerdict Judge(const Input& in, const PressPlan& plan);

  /// The plans Choose weighs from this state, in the order it weighs them: ties go to the first.
  [[nodiscard]] static std::vector<PressPlan> Candidates(const Input& in);
  /// How Choose ranks a plan: any safe plan above any unsafe one, an unsafe one by how long it lasts.
  [[nodiscard]] static float Score(const SwimVerdict& verdict, const PressPlan& plan);

  /// Hazards are given this much room.
  float margin = 0.22f;
  /// Breath kept in reserve, in seconds.
  float breathReserve = 1.2f;

 private:
  /// What every plan meets in one frame of the look.
  struct TrackFrame {
    /// Seconds from now at the end of the frame, and how far the level has scrolled under the column by then.
    float time, ahead;
    /// The look's obstacles and pickups, and the air bubbles, near enough to matter: [first, end) of the lists.
    std::size_t firstObstacle, endObstacle, firstPickup, endPickup, firstAir, endAir;
    /// The most that pickups and air bubbles not yet passed could still add to a plan's value.
    float valueAhead;
    /// The top of the ground under the swimmer (a ledge, a jetty, the bed), -infinity where there is none.
    float ground;
  };
  class Run;
  void LayTrack(const Input& in);

  std::vector<TrackFrame> track_;
  std::vector<float> pickupsFrom_;
};

}  // namespace dw::autopilot
