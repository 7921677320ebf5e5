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

bool Touches(float l, float r, float b, float t, float cx, float cy, float radius) {
  const float nx = std::clamp(cx, l, r) - cx;
  const float ny = std::clamp(cy, b, t) - cy;
  return nx * nx + ny * ny <= radius * radius;
}

// The runner's box in one frame.
struct Box {
  float left, right, bottom, top;
};

// The plan's button change at frame `at`. Its events are in frame order and read once each as the frames go
// by: `nextEvent` is where the reading stands.
ButtonChange ChangeAt(const PressPlan& plan, int& nextEvent, int at) {
  while (nextEvent < plan.size() && plan.event(nextEvent).frame < at) ++nextEvent;
  return nextEvent < plan.size() && plan.event(nextEvent).frame == at ? plan.event(nextEvent).change
                                                                      : ButtonChange::None;
}

// Whether the frame goes wrong for the box: a ledge too high to step onto, a fall out of the level or an
// obstacle touched. Until the runner can answer what comes next, the closest gap to an obstacle is kept in
// `closest` (squared); `closer` tells that it shrank.
bool GoesWrong(const Box& box, const CourseTrack::Frame& f, float fallLine, const std::vector<Obstacle>& obstacles,
               bool answerable, float& closest, bool& closer) {
  if (f.groundUnderBox > box.bottom + kClimbable || box.bottom < fallLine) return true;
  for (std::size_t i = f.firstObstacle; i < f.endObstacle; ++i) {
    const float gap = SquaredSeparation(box.left, box.right, box.bottom, box.top, obstacles[i]);
    if (gap <= 0.0f) return true;
    if (!answerable && gap < closest) {
      closest = gap;
      closer = true;
    }
  }
  return false;
}

// Whether the runner, its box's left edge at `left`, has passed a trampoline that did not bounce it.
bool LeftBehindUnbounced(const std::vector<Spring>& springs, unsigned bounced, float left) {
  for (std::size_t i = 0; i < springs.size() && i < RunnerMotion::kMaxSprings; ++i)
    if ((bounced & (1u << i)) == 0u && springs[i].right < left) return true;
  return false;
}

// Takes the frame's pickups that the box touches and the plan has not taken yet; true if it took any.
bool TakePickups(const Box& box, const CourseTrack::Frame& f, const std::vector<CourseTrack::PickupNow>& pickups,
                 Verdict& verdict) {
  bool took = false;
  for (std::size_t i = f.firstPickup; i < f.endPickup; ++i) {
    const CourseTrack::PickupNow& p = pickups[i];
    const uint64_t bit = uint64_t{1} << i;
    if ((verdict.taken & bit) == 0 && Touches(box.left, box.right, box.bottom, box.top, p.x, p.y, p.radius)) {
      verdict.taken |= bit;
      (p.value < 0.0f ? verdict.harm : verdict.value) += p.value;
      took = true;
    }
  }
  return took;
}
}  // namespace

JudgeRun::JudgeRun(const CourseTrack& track, const JumpNumbers& numbers, const RunnerState& start,
                   const PressPlan& plan, const JudgeSettings& settings)
    : track_(&track),
      numbers_(&numbers),
      settings_(&settings),
      plan_(plan),
      motion_(numbers, start),
      cost_(PressCost(plan.presses())),
      shiftAtStart_(start.shift) {
  // A plan without presses is settled from the start when the runner stands.
  if (plan.lastFrame() < 0 && start.grounded) settledAt_ = 0.0f;
}

void JudgeRun::ContinueAs(const PressPlan& plan) {
  plan_ = plan;
  nextEvent_ = 0;
  cost_ = PressCost(plan.presses()) + kThrowCost * static_cast<float>(throws_);
  // Its presses go on past here: it has not settled yet.
  settledAt_ = plan.lastFrame() < 0 && frame_ == 0 && motion_.state().grounded ? 0.0f : -1.0f;
}

void JudgeRun::Play(int stop, float bar) {
  if (done_) return;
  const LookAhead& view = track_->view();
  const JumpNumbers& numbers = *numbers_;
  const JudgeSettings& settings = *settings_;
  const float hw = numbers.halfWidth;
  const float fallLine = view.lowestGround() - kFallen;
  const int lastEvent = plan_.lastFrame();
  const std::vector<Obstacle>& obstacles = track_->obstaclesNow();
  const std::vector<CourseTrack::PickupNow>& pickups = track_->pickupsNow();
  const std::vector<Spring>& springs = track_->springsNow();
  const bool bounded = bar > -std::numeric_limits<float>::infinity();
  const std::vector<CourseTrack::Frame>& frames = track_->frames();
  // Frames past the horizon are there for a boost's lead only: plans are played for the horizon.
  const std::size_t played = std::min(frames.size(), static_cast<std::size_t>(std::max(settings.horizonFrames, 0)));
  const std::size_t until = std::min(played, static_cast<std::size_t>(std::max(stop, 0)));

  // The run plays in locals, which the compiler keeps in registers; the members get them back when it stops.
  RunnerMotion motion = motion_;
  Verdict verdict = verdict_;
  std::size_t frame = frame_;
  int nextEvent = nextEvent_;
  float settledAt = settledAt_;
  float closest = closest_;
  bool answered = answered_;
  float ahead = ahead_;
  std::size_t hint = hint_;
  bool missedSpring = missedSpring_;
  CourseTrack::Frame shifted{};
  // The clearance so far, worked out again only when the closest gap changes.
  float room = std::min(settings.clearanceCap, std::sqrt(closest));
  // What the plan has made sure of so far, for the bound: worked out again only when it changes.
  const auto secured = [&] { return verdict.value + verdict.harm - cost_ + kClearanceWeight * room + kBoundSlack; };
  float sure = secured();
  bool ended = false;
  for (; frame < until; ++frame) {
    const CourseTrack::Frame* current = &frames[frame];
    // A boost runs the level faster under the runner and pushes it forward: it meets the track further on.
    const RunnerState& before = motion.state();
    if (frame > 0 && before.speedFactor != 1.0f)
      ahead += (before.speedFactor - 1.0f) * (current->x - frames[frame - 1].x);
    // A rider's speed follows the slope while it rides and flat ground's in the air, while the track was laid
    // riding: each plan goes its own way along it.
    if (numbers.rides && frame > 0) {
      const float x = frames[frame - 1].x + ahead + before.shift - shiftAtStart_;
      ahead += track_->RiderSpeedAt(x, before.riding) * numbers.frameTime - (current->x - frames[frame - 1].x);
    }
    const float offset = ahead + before.shift - shiftAtStart_;
    if (offset != 0.0f) {
      if (!track_->Shifted(frame, offset, hint, shifted)) {
        // Beyond what the look saw: a plan the runner cannot answer from by then is not known to be safe.
        if (!answered) {
          verdict.failTime = current->time;
          failed_ = true;
        }
        ended = true;
        break;
      }
      current = &shifted;
    }
    const CourseTrack::Frame& f = *current;
    const int at = static_cast<int>(frame);
    const bool wasOnBike = motion.state().onBike;
    motion.Frame(f.support, ChangeAt(plan_, nextEvent, at));
    if (!springs.empty()) {
      motion.TouchSprings(springs, f.x - hw, f.x + hw);
      if (!missedSpring) missedSpring = LeftBehindUnbounced(springs, motion.state().springsBounced, f.x - hw);
    }
    if (wasOnBike && !motion.state().onBike) {
      ++throws_;
      cost_ += kThrowCost;
      sure = secured();
    }
    const RunnerState& s = motion.state();
    const Box box{f.x - hw, f.x + hw, s.feet, s.feet + numbers.height};
    if (settledAt < 0.0f && at >= lastEvent && s.grounded && !s.pushPending) settledAt = f.time;
    const bool answerable = settledAt >= 0.0f && f.time - settledAt >= settings.reactionTime;
    answered = answered || answerable;

    bool closer = false;
    if (GoesWrong(box, f, fallLine, obstacles, answerable, closest, closer)) {
      verdict.failTime = f.time;
      // What comes after a trampoline given away may need the bounce: no later answer can get it back.
      failed_ = !answerable || missedSpring;
      ended = true;
      break;
    }
    if (closer) room = std::min(settings.clearanceCap, std::sqrt(closest));
    if (TakePickups(box, f, pickups, verdict) || closer) sure = secured();
    // The best this plan could still do: everything ahead taken, no room lost from here on.
    if (bounded && sure + track_->valueFrom(f.firstPickup) < bar) {
      verdict.failTime = 0.0f;
      failed_ = true;
      ended = true;
      ++frame;
      break;
    }
  }
  motion_ = motion;
  verdict_ = verdict;
  frame_ = frame;
  nextEvent_ = nextEvent;
  settledAt_ = settledAt;
  closest_ = closest;
  answered_ = answered;
  ahead_ = ahead;
  hint_ = hint;
  missedSpring_ = missedSpring;
  if (ended || frame_ >= played) End();
}

void JudgeRun::End() {
  verdict_.throws = throws_;
  verdict_.clearance = std::min(settings_->clearanceCap, std::sqrt(closest_));
  verdict_.safe = !failed_;
  done_ = true;
}

Verdict JudgePlan(const CourseTrack& track, const JumpNumbers& numbers, const RunnerState& start, const PressPlan& plan,
                  const JudgeSettings& settings, float bar) {
  JudgeRun run(track, numbers, start, plan, settings);
  run.Play(std::numeric_limits<int>::max(), bar);
  return run.verdict();
}

}  // namespace dw::autopilot
