#include "PlanJudge.hpp"

#include <algorithm>
#include <cmath>

namespace dw::autopilot {

namespace {
// The body's rounded bottom needs its middle over the ground to stand; the full width meets walls.
constexpr float kStandingShare = 0.6f;
// A ledge this much above the feet is stepped onto; a higher one stops the runner.
constexpr float kClimbable = 0.1f;
// Below the lowest ground in sight by this much, the runner has fallen out of the level.
constexpr float kFallen = 1.0f;

// The gap between two boxes, 0 when they touch.
float Separation(float l1, float r1, float b1, float t1, const Obstacle& o) {
  const float dx = std::max({o.left - r1, l1 - o.right, 0.0f});
  const float dy = std::max({o.bottom - t1, b1 - o.top, 0.0f});
  return std::sqrt(dx * dx + dy * dy);
}

bool Touches(float l, float r, float b, float t, float cx, float cy, float radius) {
  const float nx = std::clamp(cx, l, r) - cx;
  const float ny = std::clamp(cy, b, t) - cy;
  return nx * nx + ny * ny <= radius * radius;
}
}  // namespace

Verdict JudgePlan(const JumpNumbers& numbers, const RunnerState& start, const Course& course, const LookAhead& view,
                  const PressPlan& plan, const JudgeSettings& settings) {
  Verdict verdict;
  verdict.clearance = settings.clearanceCap;
  RunnerMotion motion(numbers, start);
  const float dt = numbers.frameTime;
  const float hw = numbers.halfWidth;
  const float stand = hw * kStandingShare;
  const float shift = view.scrolled();
  const float fallLine = view.lowestGround() - kFallen;
  const int lastEvent = plan.lastFrame();
  const float reach = view.reach();
  const std::vector<Obstacle>& obstacles = view.obstacles();
  const std::vector<Pickup>& pickups = view.pickups();

  float x = course.runnerX;
  float speed = course.speed;
  // When the runner stood on the ground with its plan played out; the start counts for a plan without presses.
  float settledAt = lastEvent < 0 && start.grounded ? 0.0f : -1.0f;
  bool failed = false;
  // Obstacles and pickups are sorted by their left edge: the ones the runner has passed are skipped for good,
  // and the scan of a frame stops at the first one still ahead of it.
  std::size_t firstObstacle = 0, firstPickup = 0;
  const float reachOut = settings.clearanceCap + settings.margin;
  for (int frame = 0; frame < settings.horizonFrames; ++frame) {
    const float t = static_cast<float>(frame + 1) * dt;
    if (x + hw > reach) break;  // beyond what was seen
    motion.Frame(view.GroundTop(x - stand, x + stand), plan.At(frame));
    const RunnerState& s = motion.state();
    const float left = x - hw, right = x + hw, bottom = s.feet, top = s.feet + numbers.height;
    if (settledAt < 0.0f && frame >= lastEvent && s.grounded && !s.pushPending) settledAt = t;
    const bool answerable = settledAt >= 0.0f && t - settledAt >= settings.reactionTime;

    bool wrong = view.GroundTop(left, right) > bottom + kClimbable || bottom < fallLine;
    while (firstObstacle < obstacles.size() && obstacles[firstObstacle].right - shift + reachOut < left) ++firstObstacle;
    for (std::size_t i = firstObstacle; i < obstacles.size() && !wrong; ++i) {
      const Obstacle& o = obstacles[i];
      if (o.left - shift - reachOut > right) break;
      const Obstacle box{o.left - shift - settings.margin, o.right - shift + settings.margin, o.bottom - settings.margin,
                         o.top + settings.margin};
      const float gap = Separation(left, right, bottom, top, box);
      if (gap <= 0.0f)
        wrong = true;
      else if (!answerable)
        verdict.clearance = std::min(verdict.clearance, gap);
    }
    if (wrong) {
      verdict.failTime = t;
      failed = !answerable;
      break;
    }
    while (firstPickup < pickups.size() && pickups[firstPickup].x + pickups[firstPickup].radius - shift < left)
      ++firstPickup;
    for (std::size_t i = firstPickup; i < pickups.size() && i < 64; ++i) {
      const Pickup& p = pickups[i];
      if (p.x - p.radius - shift > right) break;
      const uint64_t bit = uint64_t{1} << i;
      if ((verdict.taken & bit) == 0 && Touches(left, right, bottom, top, p.x - shift, p.y, p.radius)) {
        verdict.taken |= bit;
        (p.value < 0.0f ? verdict.harm : verdict.value) += p.value;
      }
    }
    // The level moves in the frame's updates, after the physics steps.
    speed = std::min(speed + course.acceleration * dt, std::max(course.maximumSpeed, course.speed));
    x += speed * dt;
  }
  verdict.safe = !failed;
  return verdict;
}

}  // namespace dw::autopilot
