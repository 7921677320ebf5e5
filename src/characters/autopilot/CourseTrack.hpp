#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "JumpNumbers.hpp"
#include "LookAhead.hpp"
#include "PlanJudge.hpp"

namespace dw::autopilot {

/// What every plan meets, frame by frame, over one look: the runner's column moves with the level whatever it
/// presses, so where it is, the ground under it and which hazards and pickups are near are the same for every
/// plan. The chooser works them out once and then only plays each plan's heights against them.
class CourseTrack {
 public:
  struct Frame {
    /// Seconds from now at the end of the frame.
    float time;
    /// The runner's middle (world x now).
    float x;
    /// The ground under its standing width, and under its full width (a wall when above the feet).
    float support;
    float groundUnderBox;
    /// The obstacles and pickups near enough to matter in this frame: [first, end) of the look's lists.
    std::size_t firstObstacle, endObstacle;
    std::size_t firstPickup, endPickup;
  };

  CourseTrack(const JumpNumbers& numbers, const Course& course, const LookAhead& view, const JudgeSettings& settings);
  /// An empty track, to be built by Rebuild.
  CourseTrack() = default;
  /// Works the track out again for another look, keeping the room its lists already have: the autopilot decides
  /// many times a second and a decision allocates nothing once the lists have grown to the course's size.
  void Rebuild(const JumpNumbers& numbers, const Course& course, const LookAhead& view, const JudgeSettings& settings);

  /// The body's rounded bottom needs its middle over the ground to stand; the full width meets walls.
  static constexpr float kStandingShare = 0.6f;

  /// A pickup where it is now (the look's x less what has scrolled since).
  struct PickupNow {
    float x, y, radius, value;
  };

  [[nodiscard]] const std::vector<Frame>& frames() const { return frames_; }
  /// A rider's scrolling speed at world x now: the level's base speed times the factor of the slope under x
  /// while it rides, of flat ground in the air.
  [[nodiscard]] static float RiderSpeed(const JumpNumbers& numbers, const LookAhead& view, float x, bool riding);
  /// The same, read from a table laid over the look once per track: plans ask it every frame.
  [[nodiscard]] float RiderSpeedAt(float x, bool riding) const {
    if (!riding || ridden_.empty()) return airSpeed_;
    const float at = (x - riddenOrigin_) * (1.0f / kRiddenStep);
    const std::size_t last = ridden_.size() - 1;
    const std::size_t i = at <= 0.0f ? 0 : std::min(static_cast<std::size_t>(at), last);
    return ridden_[i];
  }
  /// Frame `frame` with the runner `offset` units ahead of the column (a boost runs it faster and pushes it
  /// forward): the ground under it and the obstacles and pickups near it there. False when that is beyond
  /// what the track saw. `hint` carries the search from one frame to the next.
  bool Shifted(std::size_t frame, float offset, std::size_t& hint, Frame& out) const;
  /// The look's obstacles where they are now, each grown by the judge's margin; the look's pickups where they
  /// are now (the first 64). Both in the look's order, which the frames' ranges index.
  [[nodiscard]] const std::vector<Obstacle>& obstaclesNow() const { return obstaclesNow_; }
  [[nodiscard]] const std::vector<PickupNow>& pickupsNow() const { return pickupsNow_; }
  /// The look's trampolines where they are now (the first RunnerMotion::kMaxSprings).
  [[nodiscard]] const std::vector<Spring>& springsNow() const { return springsNow_; }
  [[nodiscard]] const LookAhead& view() const { return *view_; }
  /// The most that the positive pickups from `first` on could still add.
  [[nodiscard]] float valueFrom(std::size_t first) const {
    return first < valueFrom_.size() ? valueFrom_[first] : 0.0f;
  }

 private:
  float halfWidth_ = 0.0f;
  const LookAhead* view_ = nullptr;
  bool rides_ = false;
  // A rider's speed riding at each step of the look, from riddenOrigin_ on, and in the air.
  static constexpr float kRiddenStep = 0.125f;
  std::vector<float> ridden_;
  float riddenOrigin_ = 0.0f;
  float airSpeed_ = 0.0f;
  std::vector<Frame> frames_;
  std::vector<Obstacle> obstaclesNow_;
  std::vector<PickupNow> pickupsNow_;
  std::vector<Spring> springsNow_;
  std::vector<float> valueFrom_;
};

}  // namespace dw::autopilot
