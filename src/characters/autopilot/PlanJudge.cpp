#include "PlanJudge.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CourseTrack.hpp"
#include "Scoring.hpp"

namespace dw::autopilot {

namespace {
// A ledge this much above the feet is stepped onto; a higher one stops the runner.
constexpr float kClimbable = 0.1f;
// Below the lowest ground in sight by this much, the runner has fallen out of the level.
constexpr float kFallen = 1.0f;

// The squared gap between two boxes, 0 when they touch.
float SquaredSeparation(float l1, float r1, float b1, float t1, const Obstacle& o) {
  const float dx = std::max({o.left - r1, l1 - o.right, 0.0f});
  const float dy = std::max({o.bottom - t1, b1 - o.top, 0.0f});
  return dx * dx + dy * dy;
}

// Sums of pickups are added in another order by the bound than by the plan: a plan is given up only when it
// falls short by more than rounding could explain.
constexpr float kBoundSlack = 1e-3f;

// The plan's events in frame order, read once each as the frames go by.
class PlanCursor {
 public:
  explicit PlanCursor(const PressPlan& plan) : plan_(plan) {}
  ButtonChange At(int frame) {
    while (next_ < plan_.size() && plan_.event(next_).frame < frame) ++next_;
    return next_ < plan_.size() && plan_.event(next_).frame == frame ? plan_.event(next_).change : ButtonChange::None;
  }

 private:
  const PressPlan& plan_;
  int next_ = 0;
};

bool Touches(float l, float r, float b, float t, float cx, float cy, float radius) {
  const float nx = std::clamp(cx, l, r) - cx;
  const float ny = std::clamp(cy, b, t) - cy;
  return nx * nx + ny * ny <= radius * radius;
}
}  // namespace

Verdict JudgePlan(const CourseTrack& track, const JumpNumbers& numbers, const RunnerState& start,
                  const PressPlan& plan, const JudgeSettings& settings, float bar) {
  Verdict verdict;
  RunnerMotion motion(numbers, start);
  const LookAhead& view = track.view();
  const float hw = numbers.halfWidth;
  const float shift = view.scrolled();
  const float fallLine = view.lowestGround() - kFallen;
  const int lastEvent = plan.lastFrame();
  const std::vector<Obstacle>& obstacles = view.obstacles();
  const std::vector<Pickup>& pickups = view.pickups();
  const bool bounded = bar > -std::numeric_limits<float>::infinity();
  const float cost = PressCost(plan.presses());

  // When the runner stood on the ground with its plan played out; the start counts for a plan without presses.
  float settledAt = lastEvent < 0 && start.grounded ? 0.0f : -1.0f;
  bool failed = false;
  // Gaps are compared squared; the root of the smallest (capped) is the clearance.
  float closest = std::numeric_limits<float>::infinity();
  const auto clearance = [&] { return std::min(settings.clearanceCap, std::sqrt(closest)); };
  PlanCursor events(plan);
  const std::vector<CourseTrack::Frame>& frames = track.frames();
  for (std::size_t frame = 0; frame < frames.size(); ++frame) {
    const CourseTrack::Frame& f = frames[frame];
    motion.Frame(f.support, events.At(static_cast<int>(frame)));
    const RunnerState& s = motion.state();
    const float left = f.x - hw, right = f.x + hw, bottom = s.feet, top = s.feet + numbers.height;
    if (settledAt < 0.0f && static_cast<int>(frame) >= lastEvent && s.grounded && !s.pushPending) settledAt = f.time;
    const bool answerable = settledAt >= 0.0f && f.time - settledAt >= settings.reactionTime;

    bool wrong = f.groundUnderBox > bottom + kClimbable || bottom < fallLine;
    for (std::size_t i = f.firstObstacle; i < f.endObstacle && !wrong; ++i) {
      const Obstacle& o = obstacles[i];
      const Obstacle box{o.left - shift - settings.margin, o.right - shift + settings.margin, o.bottom - settings.margin,
                         o.top + settings.margin};
      const float gap = SquaredSeparation(left, right, bottom, top, box);
      if (gap <= 0.0f)
        wrong = true;
      else if (!answerable)
        closest = std::min(closest, gap);
    }
    if (wrong) {
      verdict.failTime = f.time;
      failed = !answerable;
      break;
    }
    for (std::size_t i = f.firstPickup; i < f.endPickup; ++i) {
      const Pickup& p = pickups[i];
      const uint64_t bit = uint64_t{1} << i;
      if ((verdict.taken & bit) == 0 && Touches(left, right, bottom, top, p.x - shift, p.y, p.radius)) {
        verdict.taken |= bit;
        (p.value < 0.0f ? verdict.harm : verdict.value) += p.value;
      }
    }
    // The best this plan could still do: everything ahead taken, no room lost from here on.
    if (bounded && verdict.value + track.valueFrom(f.firstPickup) + verdict.harm - cost +
                           kClearanceWeight * clearance() + kBoundSlack <
                       bar) {
      verdict.failTime = 0.0f;
      verdict.safe = false;
      verdict.clearance = clearance();
      return verdict;
    }
  }
  verdict.clearance = clearance();
  verdict.safe = !failed;
  return verdict;
}

}  // namespace dw::autopilot
