#include "SwimPlanner.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>

namespace dw::autopilot {

namespace {
// Press frames and hold lengths tried, in frames.
constexpr int kPressAt[] = {0, 3, 6, 10, 15, 21, 28, 36, 46};
constexpr int kHold[] = {2, 5, 9, 14, 20, 28, 38, 52};
constexpr int kReleaseAt[] = {0, 3, 6, 10, 15, 22, 30, 42, 60};
constexpr float kClearanceCap = 0.6f;
constexpr float kPressCost = 0.05f;
constexpr float kBedRoom = 0.05f;
constexpr float kPlungeCost = 0.25f;
constexpr float kBreathCost = 4.0f;
constexpr float kWaitCost = 0.004f;
constexpr float kDeepEndCost = 4.0f;

// Timing errors show along x (a frame late is a fifth of a unit at speed): obstacles get more room there.
constexpr float kAlongMargin = 2.5f;

bool Overlaps(float l, float r, float b, float t, const Obstacle& o, float dx, float margin) {
  const float along = margin * kAlongMargin;
  return l < o.right - dx + along && o.left - dx - along < r && b < o.top + margin && o.bottom - margin < t;
}

float Gap(float l, float r, float b, float t, const Obstacle& o, float dx) {
  const float gx = std::max({o.left - dx - r, l - (o.right - dx), 0.0f});
  const float gy = std::max({o.bottom - t, b - o.top, 0.0f});
  return std::sqrt(gx * gx + gy * gy);
}

bool Touches(float l, float r, float b, float t, float cx, float cy, float radius) {
  const float nx = std::clamp(cx, l, r), ny = std::clamp(cy, b, t);
  return (nx - cx) * (nx - cx) + (ny - cy) * (ny - cy) <= radius * radius;
}
}  // namespace

namespace {
// What an air bubble taken is worth at most (see the judge's frame).
constexpr float kAirValue = 6.0f;
// A plan is given up only when its bound falls short by more than rounding could explain: the bound adds up in
// another order than the plan's verdict.
constexpr float kBoundSlack = 1e-3f;
// Scores of safe plans start at 1000; a best score above this is a safe plan's.
constexpr float kSafeScores = 500.0f;
// A one-way ledge stays solid under a swimmer whose bottom is no further below its top than this.
constexpr float kLedgeSlop = 0.05f;
// The middle share of the swimmer's width that rests on a ledge.
constexpr float kStandingShare = 0.6f;
// Ties: a plan must beat the best so far by this much to take its place.
constexpr float kTie = 1e-4f;

// The plan's own cost, as its score counts it: its presses and how long it waits.
float PlanCost(const PressPlan& plan) {
  const int first = plan.firstPress() >= 0 ? plan.firstPress() : plan.lastFrame();
  return kPressCost * static_cast<float>(plan.presses()) + kWaitCost * static_cast<float>(std::max(first, 0));
}

float BreathPenalty(float lowest, const SwimNumbers& n) {
  return kBreathCost * (1.0f - std::min(lowest, n.breathSeconds) / std::max(n.breathSeconds, 1e-3f));
}
}  // namespace

float SwimPlanner::Score(const SwimVerdict& v, const PressPlan& plan) {
  // Of two safe plans, the one that acts sooner leaves more room when the prediction turns out a little off.
  const int first = plan.firstPress() >= 0 ? plan.firstPress() : plan.lastFrame();
  return v.safe ? 1000.0f + v.value + 0.5f * v.clearance - kPressCost * static_cast<float>(plan.presses()) -
                      kWaitCost * static_cast<float>(std::max(first, 0))
                : v.failTime;
}

/// One plan being played along the track, between two of its frames: plans that press alike at first are played
/// as one up to where they part (ContinueAs).
class SwimPlanner::Run {
 public:
  Run(const SwimPlanner& planner, const Input& in, const PressPlan& plan)
      : planner_(&planner), in_(&in), plan_(plan), motion_(*in.numbers, in.state), cost_(PlanCost(plan)) {
    bedTop_ = std::isfinite(in.view->lowestGround()) ? in.view->lowestGround() : -1e9f;
  }

  /// Goes on as `plan`, which presses as the played one did so far.
  void ContinueAs(const PressPlan& plan) {
    plan_ = plan;
    cost_ = PlanCost(plan);
  }
  /// Plays frames until `stop` have been played or the verdict is known. With a bar that only a safe plan
  /// reaches, a plan that can no longer score above it is given up.
  void Play(int stop, float bar);
  [[nodiscard]] bool done() const { return done_; }
  [[nodiscard]] bool givenUp() const { return givenUp_; }
  [[nodiscard]] int frame() const { return frame_; }
  /// Only once done.
  [[nodiscard]] const SwimVerdict& verdict() const { return v_; }

 private:
  void Fail(float t) {
    v_.failTime = t;
    done_ = true;
  }
  void End();

  const SwimPlanner* planner_;
  const Input* in_;
  PressPlan plan_;
  SwimMotion motion_;
  SwimVerdict v_;
  float cost_;
  float bedTop_;
  float closest_ = kClearanceCap;
  uint64_t taken_ = 0;
  uint32_t airTaken_ = 0;
  int frame_ = 0;
  bool done_ = false;
  bool givenUp_ = false;
};

void SwimPlanner::Run::Play(int stop, float bar) {
  const SwimNumbers& n = *in_->numbers;
  const float scrolled = in_->view->scrolled();
  const std::vector<Obstacle>& obstacles = in_->view->obstacles();
  const std::vector<Pickup>& pickups = in_->view->pickups();
  const std::vector<TrackFrame>& track = planner_->track_;
  const float margin = planner_->margin;
  const bool bounded = bar >= kSafeScores;
  const int until = std::min(stop, static_cast<int>(track.size()));
  for (; !done_ && frame_ < until; ++frame_) {
    const TrackFrame& f = track[static_cast<std::size_t>(frame_)];
    const float t = f.time;
    // The level moves left under the swimmer's column: what is at world x (now) reaches it after x / speed.
    const float ahead = f.ahead;
    float bonus = 0.0f;
    const SwimState& before = motion_.state();
    const float l0 = in_->x - n.halfWidth, r0 = in_->x + n.halfWidth;
    for (std::size_t i = f.firstAir; i < f.endAir; ++i) {
      const AirPocket& a = (*in_->air)[i];
      if ((airTaken_ >> i) & 1u) continue;
      if (Touches(l0, r0, before.y - n.halfHeight, before.y + n.halfHeight, a.x - scrolled - ahead, a.y, a.radius)) {
        airTaken_ |= 1u << i;
        bonus += a.seconds;
        v_.value += kAirValue * (1.0f - before.breath / std::max(n.breathSeconds, 1e-3f));
      }
    }
    // A ledge or a jetty holds up a swimmer that comes down onto it, and lets one through from below.
    const float floor = before.y - n.halfHeight >= f.ground - kLedgeSlop ? f.ground : bedTop_;
    if (!motion_.Frame(plan_.At(frame_), bonus, std::max(floor, bedTop_))) {
      Fail(t);
      return;
    }
    const SwimState& s = motion_.state();
    v_.lowestBreath = std::min(v_.lowestBreath, s.breath);
    if (s.breath < planner_->breathReserve && !n.Above(s.y)) {
      Fail(t);
      return;
    }
    const float l = in_->x - n.halfWidth, r = in_->x + n.halfWidth, b = s.y - n.halfHeight, top = s.y + n.halfHeight;
    // Out of the water the swimmer can no longer dive away: what it meets up there gets twice the room.
    const float room = s.y > n.water + n.tolerance ? 2.0f * margin : margin;
    const float dx = scrolled + ahead;
    for (std::size_t i = f.firstObstacle; i < f.endObstacle; ++i) {
      const Obstacle& o = obstacles[i];
      if (o.right - dx < l - kClearanceCap) continue;
      if (Overlaps(l, r, b, top, o, dx, room)) {
        Fail(t);
        return;
      }
      closest_ = std::min(closest_, Gap(l, r, b, top, o, dx));
    }
    if (b < bedTop_ + kBedRoom) v_.value -= 0.02f;
    for (std::size_t i = f.firstPickup; i < f.endPickup; ++i) {
      const Pickup& p = pickups[i];
      const float px = p.x - scrolled - ahead;
      if ((taken_ >> i) & 1u || px + p.radius < l) continue;
      if (Touches(l, r, b, top, px, p.y, p.radius)) {
        taken_ |= uint64_t{1} << i;
        v_.value += p.value;
      }
    }
    // The best the plan could still score: everything ahead taken, no room nor breath lost from here on.
    if (bounded &&
        1000.0f + v_.value + f.valueAhead + 0.5f * closest_ - BreathPenalty(v_.lowestBreath, n) - cost_ + kBoundSlack <=
            bar + kTie) {
      givenUp_ = true;
      Fail(0.0f);
      return;
    }
  }
  if (!done_ && frame_ >= static_cast<int>(track.size())) End();
}

void SwimPlanner::Run::End() {
  const SwimNumbers& n = *in_->numbers;
  done_ = true;
  v_.safe = true;
  v_.clearance = closest_;
  // Breath is worth keeping: the lower a plan takes it, the less room the next plan has.
  v_.value -= BreathPenalty(v_.lowestBreath, n);
  // A plan that leaves the swimmer deep with little breath is worth less than one that brings it up.
  const SwimState& end = motion_.state();
  if (!n.Above(end.y)) v_.value -= kDeepEndCost * (1.0f - end.breath / std::max(n.breathSeconds, 1e-3f));
  // Still up in the air or plunging: the fall takes it deep, past the horizon, where the look cannot follow.
  const float drop = std::max(0.0f, end.y - n.water);
  const float entry =
      std::sqrt(std::max(0.0f, end.vy * end.vy * (end.vy < 0.0f ? 1.0f : 0.0f) - 2.0f * n.gravity * drop));
  v_.value -= kPlungeCost * entry;
}

void SwimPlanner::LayTrack(const Input& in) {
  const SwimNumbers& n = *in.numbers;
  const LookAhead& view = *in.view;
  const float scrolled = view.scrolled();
  const std::vector<Obstacle>& obstacles = view.obstacles();
  const std::vector<Pickup>& pickups = view.pickups();
  const std::size_t pickupCount = std::min<std::size_t>(pickups.size(), 64);
  const float l = in.x - n.halfWidth, r = in.x + n.halfWidth;
  // The most the positive pickups from each one on could add.
  pickupsFrom_.assign(pickupCount + 1, 0.0f);
  for (std::size_t i = pickupCount; i-- > 0;) pickupsFrom_[i] = pickupsFrom_[i + 1] + std::max(pickups[i].value, 0.0f);
  static const std::vector<AirPocket> kNoAir;
  const std::vector<AirPocket>& air = in.air ? *in.air : kNoAir;
  // One bit each for the plans' taken bubbles.
  const std::size_t airCount = std::min<std::size_t>(air.size(), 32);
  track_.clear();
  std::size_t firstObstacle = 0, firstPickup = 0, firstAir = 0;
  for (int frame = 0; frame < in.horizonFrames; ++frame) {
    TrackFrame f{};
    f.time = static_cast<float>(frame + 1) * n.frameTime;
    f.ahead = in.speed * f.time;
    const float dx = scrolled + f.ahead;
    // Both lists are sorted by their left edge, and the level only moves one way: what the swimmer has passed
    // stays passed, and a frame's list ends at the first one still too far ahead.
    while (firstObstacle < obstacles.size() && obstacles[firstObstacle].right - dx < l - kClearanceCap) ++firstObstacle;
    std::size_t end = firstObstacle;
    while (end < obstacles.size() && !(obstacles[end].left - dx > r + kClearanceCap)) ++end;
    f.firstObstacle = firstObstacle;
    f.endObstacle = end;
    while (firstPickup < pickupCount && pickups[firstPickup].x - scrolled - f.ahead + pickups[firstPickup].radius < l)
      ++firstPickup;
    end = firstPickup;
    while (end < pickupCount && !(pickups[end].x - scrolled - f.ahead - pickups[end].radius > r)) ++end;
    f.firstPickup = firstPickup;
    f.endPickup = end;
    while (firstAir < airCount && air[firstAir].x - scrolled - f.ahead + air[firstAir].radius < l) ++firstAir;
    end = firstAir;
    while (end < airCount && !(air[end].x - scrolled - f.ahead - air[end].radius > r)) ++end;
    f.firstAir = firstAir;
    f.endAir = end;
    float airAhead = 0.0f;
    for (std::size_t i = firstAir; i < airCount; ++i)
      if (air[i].x - scrolled - f.ahead + air[i].radius >= l) airAhead += kAirValue;
    f.valueAhead = pickupsFrom_[firstPickup] + airAhead;
    const float stand = n.halfWidth * kStandingShare;
    f.ground = view.GroundTop(in.x + f.ahead - stand, in.x + f.ahead + stand);
    track_.push_back(f);
  }
}

SwimVerdict SwimPlanner::Judge(const Input& in, const PressPlan& plan) {
  LayTrack(in);
  Run run(*this, in, plan);
  run.Play(in.horizonFrames, -1e9f);
  return run.verdict();
}

std::vector<PressPlan> SwimPlanner::Candidates(const Input& in) {
  std::vector<PressPlan> plans;
  if (in.state.held) {
    for (int r : kReleaseAt) {
      PressPlan plan;
      plan.Add(r, ButtonChange::Release);
      plans.push_back(plan);
    }
    return plans;
  }
  plans.emplace_back();
  for (int a : kPressAt) {
    if (a >= in.horizonFrames) break;
    for (int h : kHold) {
      PressPlan plan;
      plan.Add(a, ButtonChange::Press);
      plan.Add(a + h, ButtonChange::Release);
      plans.push_back(plan);
    }
  }
  return plans;
}

PressPlan SwimPlanner::Choose(const Input& in) {
  LayTrack(in);
  const int horizon = in.horizonFrames;
  PressPlan best;
  float bestScore = -1e9f;
  const auto consider = [&](const PressPlan& plan, const SwimVerdict& v) {
    const float score = Score(v, plan);
    if (score > bestScore + kTie) {
      bestScore = score;
      best = plan;
    }
  };
  // Plays `common` (the frames the plans share, as the first of them) up to each plan's parting frame, and
  // each plan on its own from there. A shared run that fails or is given up before a plan parts ends that plan
  // and every later one alike: they score no more than the first.
  const auto branches = [&](Run common, std::size_t count, const auto& parting, const auto& plan) {
    for (std::size_t k = 0; k < count; ++k) {
      const PressPlan p = plan(k);
      common.ContinueAs(p);
      common.Play(parting(k), bestScore);
      if (common.done()) {
        if (!common.givenUp()) consider(p, common.verdict());
        return;
      }
      Run own = common;
      own.Play(horizon, bestScore);
      if (!own.givenUp()) consider(p, own.verdict());
    }
  };

  if (in.state.held) {
    // Held: when to let go. Every plan holds on until its release.
    PressPlan holding;
    branches(
        Run(*this, in, holding), std::size(kReleaseAt), [](std::size_t k) { return kReleaseAt[k]; },
        [](std::size_t k) {
          PressPlan plan;
          plan.Add(kReleaseAt[k], ButtonChange::Release);
          return plan;
        });
    return best;
  }

  // No press: it is also every pressing plan up to its press.
  Run still(*this, in, PressPlan{});
  std::array<std::optional<Run>, std::size(kPressAt)> atPress;
  for (std::size_t k = 0; k < std::size(kPressAt) && kPressAt[k] < horizon; ++k) {
    still.Play(kPressAt[k], bestScore);
    // Failed before this press: the plans pressing here fail as the plan without a press does.
    if (still.done()) break;
    atPress[k].emplace(still);
  }
  still.Play(horizon, bestScore);
  consider(PressPlan{}, still.verdict());
  for (std::size_t k = 0; k < std::size(kPressAt); ++k) {
    if (!atPress[k]) continue;
    const int a = kPressAt[k];
    PressPlan pressing;
    pressing.Add(a, ButtonChange::Press);
    Run held = *atPress[k];
    held.ContinueAs(pressing);
    branches(
        held, std::size(kHold), [a](std::size_t h) { return a + kHold[h]; },
        [a](std::size_t h) {
          PressPlan plan;
          plan.Add(a, ButtonChange::Press);
          plan.Add(a + kHold[h], ButtonChange::Release);
          return plan;
        });
  }
  return best;
}

}  // namespace dw::autopilot
