#include "CourseTrack.hpp"

#include <algorithm>
#include <cmath>

#include "characters/slopes/SlopeRules.hpp"

namespace dw::autopilot {

namespace {
// The judge weighs at most this many pickups per look (one bit each).
constexpr std::size_t kMaxPickups = 64;
// Half the run over which a rider's slope is measured from the look's ground columns.
constexpr float kSlopeReach = 0.5f;
}  // namespace

float CourseTrack::RiderSpeed(const JumpNumbers& numbers, const LookAhead& view, float x, bool riding) {
  float degrees = 0.0f;
  if (riding) {
    const float behind = view.GroundTop(x - kSlopeReach, x - kSlopeReach);
    const float ahead = view.GroundTop(x + kSlopeReach, x + kSlopeReach);
    if (behind > LookAhead::kNoGround && ahead > LookAhead::kNoGround)
      degrees = std::atan2(ahead - behind, 2.0f * kSlopeReach) * math::kRad2Deg;
  }
  return numbers.baseSpeed * slopes::SpeedFactor(degrees, numbers.descentFactor);
}

CourseTrack::CourseTrack(const JumpNumbers& numbers, const Course& course, const LookAhead& view,
                         const JudgeSettings& settings) {
  Rebuild(numbers, course, view, settings);
}

void CourseTrack::Rebuild(const JumpNumbers& numbers, const Course& course, const LookAhead& view,
                          const JudgeSettings& settings) {
  halfWidth_ = numbers.halfWidth;
  view_ = &view;
  rides_ = numbers.rides;
  const float dt = numbers.frameTime;
  const float hw = numbers.halfWidth;
  const float stand = hw * kStandingShare;
  const float shift = view.scrolled();
  const float reach = view.reach();
  const float reachOut = settings.clearanceCap + settings.margin;
  const std::vector<Obstacle>& obstacles = view.obstacles();
  const std::vector<Pickup>& pickups = view.pickups();
  const std::size_t pickupCount = std::min(pickups.size(), kMaxPickups);

  // A boost runs the runner further than the level's speed would in the judged frames: the track reaches as
  // far as the fastest boost could take it, beyond the frames a plan is played for.
  const int framesAhead =
      static_cast<int>(std::ceil(static_cast<float>(settings.horizonFrames) * numbers.TopSpeedFactor()));
  frames_.clear();
  frames_.reserve(static_cast<std::size_t>(std::max(framesAhead, 0)));
  float x = course.runnerX;
  float speed = course.speed;
  std::size_t firstObstacle = 0, firstPickup = 0;
  for (int frame = 0; frame < framesAhead; ++frame) {
    if (x + hw > reach) break;  // beyond what was seen
    const float left = x - hw, right = x + hw;
    Frame f{};
    f.time = static_cast<float>(frame + 1) * dt;
    f.x = x;
    f.support = view.GroundTop(x - stand, x + stand);
    // Rising ground lifts a rider onto it: for a rider there are no walls.
    f.groundUnderBox = numbers.rides ? LookAhead::kNoGround : view.GroundTop(left, right);
    // Both lists are sorted by their left edge: what the runner has passed is skipped for good, and a frame's
    // list stops at the first one still ahead of it.
    while (firstObstacle < obstacles.size() && obstacles[firstObstacle].right - shift + reachOut < left)
      ++firstObstacle;
    std::size_t endObstacle = firstObstacle;
    while (endObstacle < obstacles.size() && !(obstacles[endObstacle].left - shift - reachOut > right)) ++endObstacle;
    while (firstPickup < pickups.size() && pickups[firstPickup].x + pickups[firstPickup].radius - shift < left)
      ++firstPickup;
    std::size_t endPickup = std::min(firstPickup, pickupCount);
    while (endPickup < pickupCount && !(pickups[endPickup].x - pickups[endPickup].radius - shift > right)) ++endPickup;
    f.firstObstacle = firstObstacle;
    f.endObstacle = endObstacle;
    f.firstPickup = firstPickup;
    f.endPickup = endPickup;
    frames_.push_back(f);
    // The level moves in the frame's updates, after the physics steps.
    speed = std::min(speed + course.acceleration * dt, std::max(course.maximumSpeed, course.speed));
    x += (numbers.rides ? RiderSpeed(numbers, view, x, true) : speed) * dt;
  }

  ridden_.clear();
  if (numbers.rides) {
    airSpeed_ = RiderSpeed(numbers, view, 0.0f, false);
    riddenOrigin_ = course.runnerX - 2.0f;
    const float end = std::max(reach, riddenOrigin_);
    for (float at = riddenOrigin_; at <= end + kRiddenStep; at += kRiddenStep)
      ridden_.push_back(RiderSpeed(numbers, view, at + 0.5f * kRiddenStep, true));
  }

  // Every plan meets them at every frame: moved and grown once here.
  obstaclesNow_.clear();
  obstaclesNow_.reserve(obstacles.size());
  for (const Obstacle& o : obstacles)
    obstaclesNow_.push_back({o.left - shift - settings.margin, o.right - shift + settings.margin,
                             o.bottom - settings.margin, o.top + settings.margin});
  pickupsNow_.clear();
  pickupsNow_.reserve(pickupCount);
  for (std::size_t i = 0; i < pickupCount; ++i)
    pickupsNow_.push_back({pickups[i].x - shift, pickups[i].y, pickups[i].radius, pickups[i].value});

  springsNow_.clear();
  for (const Spring& s : view.springs()) {
    if (springsNow_.size() >= RunnerMotion::kMaxSprings) break;
    springsNow_.push_back({s.left - shift, s.right - shift, s.bottom, s.top, s.bounceSpeed});
  }

  valueFrom_.assign(pickupCount + 1, 0.0f);
  for (std::size_t i = pickupCount; i-- > 0;) valueFrom_[i] = valueFrom_[i + 1] + std::max(pickups[i].value, 0.0f);
}

bool CourseTrack::Shifted(std::size_t frame, float offset, std::size_t& hint, Frame& out) const {
  out = frames_[frame];
  const float x = out.x + offset;
  // The track's frames lie along x in order: those on either side of the shifted runner bound what is near it.
  if (frames_.empty() || x > frames_.back().x) return false;
  std::size_t lo = std::min(hint, frames_.size() - 1);
  while (lo > 0 && frames_[lo].x > x) --lo;
  while (lo + 1 < frames_.size() && frames_[lo + 1].x <= x) ++lo;
  const std::size_t hi = lo + 1 < frames_.size() && frames_[lo].x < x ? lo + 1 : lo;
  hint = lo;
  const float stand = halfWidth_ * kStandingShare;
  out.x = x;
  out.support = view_->GroundTop(x - stand, x + stand);
  out.groundUnderBox = rides_ ? LookAhead::kNoGround : view_->GroundTop(x - halfWidth_, x + halfWidth_);
  out.firstObstacle = frames_[lo].firstObstacle;
  out.endObstacle = std::max(frames_[hi].endObstacle, frames_[lo].endObstacle);
  out.firstPickup = frames_[lo].firstPickup;
  out.endPickup = std::max(frames_[hi].endPickup, frames_[lo].endPickup);
  return true;
}

}  // namespace dw::autopilot
