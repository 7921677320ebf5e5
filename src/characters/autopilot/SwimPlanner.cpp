#include "SwimPlanner.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

SwimVerdict SwimPlanner::Judge(const Input& in, const PressPlan& plan) const {
  const SwimNumbers& n = *in.numbers;
  const LookAhead& view = *in.view;
  const float scrolled = view.scrolled();
  SwimMotion motion(n, in.state);
  SwimVerdict v;
  float closest = kClearanceCap;
  uint64_t taken = 0;
  uint32_t airTaken = 0;
  const std::vector<Obstacle>& obstacles = view.obstacles();
  const std::vector<Pickup>& pickups = view.pickups();
  // The lake's bed: the lowest ground the look found (ledges above it are one-way from below).
  const float bedTop = std::isfinite(view.lowestGround()) ? view.lowestGround() : -1e9f;
  for (int f = 0; f < in.horizonFrames; ++f) {
    const float t = static_cast<float>(f + 1) * n.frameTime;
    // The level moves left under the swimmer's column: what is at world x (now) reaches it after x / speed.
    const float ahead = in.speed * t;
    float bonus = 0.0f;
    const SwimState& before = motion.state();
    const float l0 = in.x - n.halfWidth, r0 = in.x + n.halfWidth;
    for (std::size_t i = 0; in.air && i < in.air->size() && i < 32; ++i) {
      const AirPocket& a = (*in.air)[i];
      if ((airTaken >> i) & 1u) continue;
      if (Touches(l0, r0, before.y - n.halfHeight, before.y + n.halfHeight, a.x - scrolled - ahead, a.y, a.radius)) {
        airTaken |= 1u << i;
        bonus += a.seconds;
        v.value += 6.0f * (1.0f - before.breath / std::max(n.breathSeconds, 1e-3f));
      }
    }
    if (!motion.Frame(plan.At(f), bonus, bedTop)) {
      v.failTime = t;
      return v;
    }
    const SwimState& s = motion.state();
    v.lowestBreath = std::min(v.lowestBreath, s.breath);
    if (s.breath < breathReserve && !n.Above(s.y)) {
      v.failTime = t;
      return v;
    }
    const float l = in.x - n.halfWidth, r = in.x + n.halfWidth, b = s.y - n.halfHeight, top = s.y + n.halfHeight;
    // Out of the water the swimmer can no longer dive away: what it meets up there gets twice the room.
    const float room = s.y > n.water + n.tolerance ? 2.0f * margin : margin;
    for (const Obstacle& o : obstacles) {
      const float dx = scrolled + ahead;
      if (o.left - dx > r + kClearanceCap) break;  // sorted by left edge
      if (o.right - dx < l - kClearanceCap) continue;
      if (Overlaps(l, r, b, top, o, dx, room)) {
        v.failTime = t;
        return v;
      }
      closest = std::min(closest, Gap(l, r, b, top, o, dx));
    }
    if (b < bedTop + kBedRoom) v.value -= 0.02f;
    for (std::size_t i = 0; i < pickups.size() && i < 64; ++i) {
      const Pickup& p = pickups[i];
      const float px = p.x - scrolled - ahead;
      if (px - p.radius > r) break;
      if ((taken >> i) & 1u || px + p.radius < l) continue;
      if (Touches(l, r, b, top, px, p.y, p.radius)) {
        taken |= uint64_t{1} << i;
        v.value += p.value;
      }
    }
  }
  v.safe = true;
  v.clearance = closest;
  // Breath is worth keeping: the lower a plan takes it, the less room the next plan has.
  v.value -= kBreathCost * (1.0f - std::min(v.lowestBreath, n.breathSeconds) / std::max(n.breathSeconds, 1e-3f));
  // A plan that leaves the swimmer deep with little breath is worth less than one that brings it up.
  const SwimState& end = motion.state();
  if (!n.Above(end.y)) v.value -= kDeepEndCost * (1.0f - end.breath / std::max(n.breathSeconds, 1e-3f));
  // Still up in the air or plunging: the fall takes it deep, past the horizon, where the look cannot follow.
  const float drop = std::max(0.0f, end.y - n.water);
  const float entry =
      std::sqrt(std::max(0.0f, end.vy * end.vy * (end.vy < 0.0f ? 1.0f : 0.0f) - 2.0f * n.gravity * drop));
  v.value -= kPlungeCost * entry;
  return v;
}

PressPlan SwimPlanner::Choose(const Input& in) const {
  PressPlan best;
  float bestScore = -1e9f;
  const auto consider = [&](const PressPlan& plan) {
    const SwimVerdict v = Judge(in, plan);
    // Of two safe plans, the one that acts sooner leaves more room when the prediction turns out a little off.
    const int first = plan.firstPress() >= 0 ? plan.firstPress() : plan.lastFrame();
    const float score = v.safe ? 1000.0f + v.value + 0.5f * v.clearance - kPressCost * plan.presses() -
                                     kWaitCost * static_cast<float>(std::max(first, 0))
                               : v.failTime;
    if (score > bestScore + 1e-4f) {
      bestScore = score;
      best = plan;
    }
  };
  if (in.state.held) {
    for (int r : kReleaseAt) {
      PressPlan plan;
      plan.Add(r, ButtonChange::Release);
      consider(plan);
    }
    return best;
  }
  consider(PressPlan{});
  for (int a : kPressAt) {
    if (a >= in.horizonFrames) break;
    for (int h : kHold) {
      PressPlan plan;
      plan.Add(a, ButtonChange::Press);
      plan.Add(a + h, ButtonChange::Release);
      consider(plan);
    }
  }
  return best;
}

}  // namespace dw::autopilot
