#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "JumpNumbers.hpp"
#include "LookAhead.hpp"

namespace dw::autopilot {

/// What the main action does at the input poll of a frame.
enum class ButtonChange { None, Press, Release };

/// The vertical state of the runner between two frames, as the jumper and its body hold it.
struct RunnerState {
  /// Height of the feet (the bottom of the character's box) and vertical speed.
  float feet = 0.0f;
  float verticalSpeed = 0.0f;
  bool grounded = false;
  int jumpsLeft = 0;
  /// Game seconds since the last jump.
  float sinceJump = 1000.0f;
  /// The main action is held.
  bool held = false;
  /// A jump's push is pending, due once this many seconds have passed.
  bool pushPending = false;
  float pushIn = 0.0f;
  /// A release waits this many seconds before its speed bleed starts.
  bool bleedPending = false;
  float bleedIn = 0.0f;
  /// The bleed runs (once per frame, until the apex).
  bool bleeding = false;
  /// Game time the physics steps have not consumed yet.
  float stepAccumulator = 0.0f;

  /// A boost runner's boost: running, its clock for the next step, whether the action was let go, and the
  /// running speed's factor it set last.
  bool boosting = false;
  float boostClock = 0.0f;
  bool boostReleased = false;
  float speedFactor = 1.0f;
  /// The runner's x beyond where it is now, where the boost started it, and where its wind-down starts.
  float shift = 0.0f;
  float boostStart = 0.0f;
  bool windingDown = false;
  float windDownFrom = 0.0f;
  /// Seconds the runner stays stunned: its presses do nothing until then.
  float stunLeft = 0.0f;
  /// A boost ended by itself and no ground jump has come since: an air press does nothing.
  bool boostSpent = false;
  /// A cyclist rides its bike; thrown, the bike is caught once the rider, having risen clear of its catch
  /// zone, comes down into it again.
  bool onBike = false;
  bool clearOfBike = false;
  /// A rider (JumpNumbers::rides) held on the surface, the ground's vertical speed it took at the last step,
  /// and the ground's height under it in the last frame (-infinity before the first).
  bool riding = false;
  float rideRate = 0.0f;
  float lastSupport = -std::numeric_limits<float>::infinity();
  /// The trampolines of the look this runner has touched (a bit each): each works once.
  unsigned springsUsed = 0;
  /// Those of them that bounced it.
  unsigned springsBounced = 0;
};

/// Mirrors, frame by frame, what the engine and the jumper do to the runner's height: the physics steps with
/// the delayed push, the input poll, the jump rules and the release's speed bleed. The ground under the feet is
/// given for each frame; the runner lands on it when it comes down onto it.
class RunnerMotion {
 public:
  RunnerMotion(const JumpNumbers& numbers, const RunnerState& start) : numbers_(&numbers), s_(start) {}

  /// One frame. `support` is the top of the ground under the feet, or -infinity where there is none.
  void Frame(float support, ButtonChange change);

  /// The most trampolines one look keeps track of.
  static constexpr std::size_t kMaxSprings = 16;
  /// After a frame, the body between `left` and `right` meets the trampolines `springs` (where they are now): the
  /// first touch of each uses it up, and bounces the runner unless it is rising faster than a trampoline lets
  /// bounce (TrampolineJump's rule).
  void TouchSprings(const std::vector<Spring>& springs, float left, float right);

  [[nodiscard]] const RunnerState& state() const { return s_; }
  /// A jump was performed in the last frame.
  [[nodiscard]] bool jumpedThisFrame() const { return jumped_; }
  /// The runner came down onto the ground in the last frame.
  [[nodiscard]] bool landedThisFrame() const { return landed_; }

 private:
  void PhysicsStep(float support);
  void RideStep(float groundRate);
  void RideAfterSteps(float support, float groundRate);
  void Press();
  void BoostPress();
  void Release();
  void StartBoost();
  void BoostStep();
  void BoostFrameEnd();
  void SlideFrameEnd(float support);
  [[nodiscard]] bool JumpAllowed() const;

  const JumpNumbers* numbers_;  // a pointer, so that a motion can be copied back and forth
  RunnerState s_;
  bool jumped_ = false;
  bool landed_ = false;
  bool pressedOnGround_ = false;
};

// Inline: the planner plays every frame of every plan it weighs through these.
namespace motion {
// The engine's tolerance when it compares times.
constexpr float kTimeEpsilon = 1e-6f;
// Box2D lets a resting body sink a little into the ground; landing looks for the ground that much below.
constexpr float kContactSlop = 0.02f;
// A rider rising faster than the ground by this much is leaving it, not landing.
constexpr float kLeavingSpeed = 0.5f;
// Ground under a sliding character that moves by more than this in a frame is a flight of stairs.
constexpr float kSlopedStep = 0.01f;
}  // namespace motion

[[gnu::always_inline]] inline void RunnerMotion::Frame(float support, ButtonChange change) {
  const JumpNumbers& n = *numbers_;
  jumped_ = false;
  landed_ = false;
  const float dt = n.frameTime;
  if (s_.pushPending) s_.pushIn -= dt;
  if (s_.bleedPending) s_.bleedIn -= dt;
  s_.sinceJump += dt;

  // A rider feels the ground rise and fall as the level scrolls it past.
  const bool sawGround =
      s_.lastSupport > -std::numeric_limits<float>::infinity() && support > -std::numeric_limits<float>::infinity();
  const float groundRate = n.rides && sawGround ? (support - s_.lastSupport) / dt : 0.0f;

  // The physics steps: the push waits for the first step of a frame whose clock has passed its time.
  s_.stepAccumulator += dt;
  while (s_.stepAccumulator + motion::kTimeEpsilon >= n.fixedStep) {
    s_.stepAccumulator -= n.fixedStep;
    if (s_.pushPending && s_.pushIn <= motion::kTimeEpsilon) {
      s_.pushPending = false;
      // The force is the one of the moment the push comes: a throw in between makes it the full jump.
      s_.verticalSpeed = s_.onBike ? n.bikeJumpForce : n.jumpForce;
      s_.riding = false;
    }
    if (n.rides && s_.riding)
      RideStep(groundRate);
    else
      PhysicsStep(support);
  }
  if (n.rides) RideAfterSteps(support, groundRate);

  // The jumper's update (the ground test, the refill on the ground), then the input manager's. A boost runner
  // decides between its jump and its boost on the ground test it holds when the press comes: the input manager
  // hands the press on before the runner's own update of the frame has tested the ground again.
  pressedOnGround_ = s_.grounded;
  s_.grounded = s_.riding || s_.feet - support < n.groundTolerance;
  if (s_.grounded && s_.jumpsLeft != n.jumpsAllowed && s_.sinceJump > n.minimalDelay) s_.jumpsLeft = n.jumpsAllowed;
  if (change == ButtonChange::Press) Press();
  if (change == ButtonChange::Release) Release();

  // The release's routine, resumed after the updates: its wait, then one bleed per frame until the apex.
  if (s_.bleedPending && s_.bleedIn <= motion::kTimeEpsilon) {
    s_.bleedPending = false;
    s_.bleeding = true;
  }
  if (s_.bleeding) {
    if (s_.verticalSpeed > 0.0f)
      s_.verticalSpeed -= n.releaseBleed * dt;
    else
      s_.bleeding = false;
  }
  if (n.boost.boosts) BoostFrameEnd();
  if (n.slideAirShare > 0.0f) SlideFrameEnd(support);
}

// A sliding character off the floors runs at flat ground's factor in the air and keeps it when it comes down on
// flat ground; back on a flight (ground that falls as the level scrolls) it runs at the flight's factor, which
// the track was laid at.
inline void RunnerMotion::SlideFrameEnd(float support) {
  const JumpNumbers& n = *numbers_;
  const bool sawGround =
      s_.lastSupport > -std::numeric_limits<float>::infinity() && support > -std::numeric_limits<float>::infinity();
  const bool sloped = sawGround && std::fabs(support - s_.lastSupport) > motion::kSlopedStep;
  if (!s_.grounded)
    s_.speedFactor = n.slideAirShare;
  else if (sloped)
    s_.speedFactor = 1.0f;
  s_.lastSupport = support;
}

inline void RunnerMotion::PhysicsStep(float support) {
  const JumpNumbers& n = *numbers_;
  const float h = n.fixedStep;
  const float before = s_.feet;
  s_.verticalSpeed += n.gravity * h;
  if (n.damping > 0.0f) s_.verticalSpeed *= 1.0f / (1.0f + h * n.damping);
  s_.feet += s_.verticalSpeed * h;
  // The ground stops a runner that comes down onto it; one already below its top meets it from the side.
  if (s_.feet < support && before >= support - motion::kContactSlop && s_.verticalSpeed <= 0.0f) {
    landed_ = landed_ || before > support + motion::kContactSlop;
    s_.feet = support;
    s_.verticalSpeed = 0.0f;
  }
  if (!n.hasBike() || s_.onBike) return;
  // The thrown bike waits on the ground under the rider's column. The physics world sees the rider in its catch
  // zone at the step after the one that took it there, and the catch then puts the rider on the bike.
  if (before > support + n.catchHeight) {
    s_.clearOfBike = true;
  } else if (s_.clearOfBike && s_.verticalSpeed <= 0.0f && before >= support - motion::kContactSlop) {
    s_.onBike = true;
    s_.clearOfBike = false;
    s_.speedFactor /= n.footSpeedFactor;
    s_.feet = support;
  }
}

// One step of a rider on the surface: held still (the surface is put back under it after the frame), unless the
// ground falls away faster than gravity can bend its path, when it flies off with the rise it had.
inline void RunnerMotion::RideStep(float groundRate) {
  const JumpNumbers& n = *numbers_;
  const float h = n.fixedStep;
  const float pull = -n.gravity * h;
  if (groundRate < s_.rideRate - pull) {
    s_.riding = false;
    s_.verticalSpeed = s_.rideRate - pull;
    s_.feet += s_.verticalSpeed * h;
    return;
  }
  s_.verticalSpeed = 0.0f;
  s_.rideRate = groundRate;
}

// After the frame's updates: a riding body is back on the surface; a body below the surface is lifted onto it
// and rides again, and so does one that came down onto it.
inline void RunnerMotion::RideAfterSteps(float support, float groundRate) {
  s_.lastSupport = support;
  if (!(support > -std::numeric_limits<float>::infinity())) {
    s_.riding = false;
    return;
  }
  if (s_.riding) {
    s_.feet = support;
    return;
  }
  const bool rising = s_.verticalSpeed > std::max(groundRate, 0.0f) + motion::kLeavingSpeed;
  if (s_.feet <= support + motion::kContactSlop && !rising) {
    if (!landed_ && s_.feet < support - motion::kContactSlop) landed_ = true;
    s_.feet = support;
    s_.verticalSpeed = 0.0f;
    s_.riding = true;
    s_.rideRate = groundRate;
  }
}

inline bool RunnerMotion::JumpAllowed() const {
  const JumpNumbers& n = *numbers_;
  if (n.groundedOnly && !s_.grounded && s_.jumpsLeft == n.jumpsAllowed) return false;
  if (s_.jumpsLeft < 1) return false;
  if (s_.sinceJump >= n.cooldown) return true;
  return s_.jumpsLeft == n.jumpsAllowed;
}

inline void RunnerMotion::Press() {
  const JumpNumbers& n = *numbers_;
  if (n.boost.boosts) {
    BoostPress();
    return;
  }
  s_.held = true;
  // A press stops the bleed of an earlier release, whether or not it jumps.
  s_.bleedPending = false;
  s_.bleeding = false;
  if (!JumpAllowed()) return;
  if (s_.onBike) {
    // On the bike a ground press hops with every jump back; an air press throws the bike.
    if (s_.grounded) {
      s_.jumpsLeft = 2;
    } else {
      s_.onBike = false;
      s_.clearOfBike = false;
      // The level runs slower until the bike is caught.
      s_.speedFactor *= n.footSpeedFactor;
    }
  }
  --s_.jumpsLeft;
  s_.sinceJump = 0.0f;
  // A jump while falling stops the fall first.
  if (s_.verticalSpeed < 0.0f) s_.verticalSpeed = 0.0f;
  s_.pushPending = true;
  s_.pushIn = n.pushDelay;
  jumped_ = true;
}

inline void RunnerMotion::Release() {
  const JumpNumbers& n = *numbers_;
  s_.held = false;
  if (s_.boosting) s_.boostReleased = true;
  if (!n.proportionalToPress) return;
  s_.bleeding = false;
  s_.bleedPending = true;
  s_.bleedIn = n.releaseDelay;
}

// The boost runner's press: ignored while stunned; on the ground a jump whatever the jump rules say (the bleed
// of an earlier release goes on), in the air a boost unless one runs.
inline void RunnerMotion::BoostPress() {
  const JumpNumbers& n = *numbers_;
  s_.held = true;
  if (s_.stunLeft > motion::kTimeEpsilon) return;
  if (!pressedOnGround_) {
    if (!s_.boosting && !s_.boostSpent) StartBoost();
    return;
  }
  // The jump ends the boost: the speed is back to normal, the runner stays where the push left it.
  s_.boosting = false;
  s_.boostSpent = false;
  s_.speedFactor = n.boost.restFactor;
  --s_.jumpsLeft;
  s_.sinceJump = 0.0f;
  if (s_.verticalSpeed < 0.0f) s_.verticalSpeed = 0.0f;
  s_.pushPending = true;
  s_.pushIn = n.pushDelay;
  jumped_ = true;
}

inline void RunnerMotion::StartBoost() {
  s_.boosting = true;
  s_.boostClock = 0.0f;
  s_.boostReleased = false;
  s_.windingDown = false;
  s_.boostStart = s_.shift;
  BoostStep();
}

// One step of the boost, as the runner takes it with the clock where it stands.
inline void RunnerMotion::BoostStep() {
  const JumpNumbers::BoostNumbers& b = numbers_->boost;
  const float fraction = b.maxDuration > 0.0f ? s_.boostClock / b.maxDuration : 1.0f;
  const float w = b.Weight(fraction);
  s_.speedFactor = 1.0f + (b.speedFactor - 1.0f) * w;
  if (!s_.boostReleased || s_.boostClock < b.minDuration) {
    const float capped = s_.verticalSpeed > b.fallCap ? s_.verticalSpeed : b.fallCap;
    s_.verticalSpeed += (capped - s_.verticalSpeed) * w;
    s_.shift = s_.boostStart + b.distance * w;
  } else {
    const float k = fraction < 1.0f ? fraction : 1.0f;
    s_.shift = s_.windDownFrom + (s_.boostStart - s_.windDownFrom) * k;
  }
  s_.boostClock += numbers_->frameTime;
}

// The end of the frame: the boost's next step (or its end), then the stun's clock and, once no boost holds
// the runner, the slow pull back to its column.
inline void RunnerMotion::BoostFrameEnd() {
  const JumpNumbers& n = *numbers_;
  if (s_.boosting) {
    if (s_.boostReleased && s_.boostClock > n.boost.minDuration && !s_.windingDown) {
      s_.windingDown = true;
      s_.windDownFrom = s_.shift;
    }
    if (s_.boostClock > n.boost.maxDuration + motion::kTimeEpsilon) {
      s_.boosting = false;
      s_.boostSpent = n.boost.spendsBoost;
      s_.speedFactor = n.boost.restFactor;
      s_.shift = s_.boostStart;
    } else {
      BoostStep();
    }
  } else {
    s_.shift -= s_.shift * n.columnPull * n.frameTime;
  }
  if (s_.stunLeft > 0.0f) s_.stunLeft -= n.frameTime;
}

// The trampoline's own numbers: the fastest rise that still bounces.
namespace motion {
constexpr float kFastestBouncingRise = 2.0f;
}

inline void RunnerMotion::TouchSprings(const std::vector<Spring>& springs, float left, float right) {
  const JumpNumbers& n = *numbers_;
  const float bottom = s_.feet, top = s_.feet + n.height;
  for (std::size_t i = 0; i < springs.size() && i < kMaxSprings; ++i) {
    const unsigned bit = 1u << i;
    const Spring& spring = springs[i];
    if ((s_.springsUsed & bit) != 0u) continue;
    if (spring.left >= right || left >= spring.right || spring.bottom >= top || bottom >= spring.top) continue;
    s_.springsUsed |= bit;
    if (s_.verticalSpeed > motion::kFastestBouncingRise) continue;
    s_.springsBounced |= bit;
    // A jump from the ground, forced: the jumps start again, one of them spent on the bounce.
    s_.verticalSpeed = spring.bounceSpeed;
    s_.grounded = false;
    s_.riding = false;
    s_.jumpsLeft = n.jumpsAllowed - 1;
    s_.sinceJump = 0.0f;
    s_.pushPending = false;
    s_.bleedPending = false;
    s_.bleeding = false;
  }
}

}  // namespace dw::autopilot
