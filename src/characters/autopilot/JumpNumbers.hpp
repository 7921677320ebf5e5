#pragma once
#include <algorithm>
#include <array>

namespace dw {

class DWJumper;

namespace autopilot {

/// Everything that shapes the runner's jumps and the frame they happen in, read from its jumper, its body and
/// the physics world, so the autopilot predicts the jumps the character will really make.
struct JumpNumbers {
  /// Upward speed of a jump's push, and the delay between the press being handled and the push.
  float jumpForce = 12.0f;
  float pushDelay = 0.01f;
  /// Vertical acceleration of the body: the world's gravity times the body's gravity scale.
  float gravity = -29.43f;
  /// The body's linear damping.
  float damping = 0.0f;
  /// After a release: wait releaseDelay, then bleed releaseBleed units of upward speed per second.
  bool proportionalToPress = true;
  float releaseDelay = 0.1f;
  float releaseBleed = 50.0f;
  /// The jump rules.
  int jumpsAllowed = 2;
  float cooldown = 0.0f;
  bool groundedOnly = false;
  float minimalDelay = 0.02f;
  float groundTolerance = 0.05f;
  /// The gain of the pull back to the runner's column, per second.
  float columnPull = 0.5f;
  /// The engine's physics step and the current frame's length, in game seconds.
  float fixedStep = 0.02f;
  float frameTime = 1.0f / 60.0f;
  /// The runner's box around the middle of its feet: half its width and its height.
  float halfWidth = 0.35f;
  float height = 1.9f;
  /// A cyclist's bike (bikeJumpForce 0: the runner has none): the hop's upward speed, the level's speed
  /// factor while the bike is away, and how far above the ground the falling rider meets the bike's catch zone.
  float bikeJumpForce = 0.0f;
  float footSpeedFactor = 1.0f;
  float catchHeight = 0.0f;

  [[nodiscard]] bool hasBike() const { return bikeJumpForce > 0.0f; }

  /// A boost runner: a ground press always jumps and an air press boosts (see BoostNumbers).
  struct BoostNumbers {
    bool boosts = false;
    /// The curve's keys (time, weight), at most kMaxKeys; none is the straight ramp.
    static constexpr int kMaxKeys = 8;
    std::array<float, kMaxKeys> keyTime{};
    std::array<float, kMaxKeys> keyValue{};
    int keys = 0;
    float speedFactor = 1.0f;
    float maxDuration = 0.0f;
    float minDuration = 0.0f;
    float distance = 0.0f;
    float fallCap = -5.0f;
    /// The speed factor the runner keeps when no boost runs (the bull ride's), which a jump and a boost's end
    /// put back.
    float restFactor = 1.0f;
    /// A boost that ends by itself leaves the runner marked as boosting: the next air press waits for a ground
    /// jump (the wrestler on the bull).
    bool spendsBoost = false;

    /// The curve's weight at `fraction` of the boost, as the runner's curve gives it.
    [[nodiscard]] float Weight(float fraction) const;
  };
  BoostNumbers boost;
  /// A slope rider (the hill rider): held on the surface while it rides, thrown off crests, lifted by rising
  /// ground instead of stopped by it, and the run's speed follows the slope under it (flat ground's in the air).
  bool rides = false;
  /// The rider's speed factor on the steepest descent, and the level's speed before the slope's factor.
  float descentFactor = 2.0f;
  float baseSpeed = 0.0f;
  /// A sliding character off the floors: the share of the level's speed now that it runs at in the air (flat
  /// ground's factor over the level's factor now); 0 for every other runner, and for one on the floors, whose
  /// factor stays as it is through a jump.
  float slideAirShare = 0.0f;

  /// How high a full (held) jump rises above its take-off.
  [[nodiscard]] float FullJumpHeight() const;
  /// Seconds from a full jump's push back to its take-off height.
  [[nodiscard]] float FullJumpAirTime() const;
  /// The most the running speed is raised by (1 for a runner that cannot boost).
  [[nodiscard]] float TopSpeedFactor() const {
    // A rider in the air may run up to the descent's factor ahead of a track laid along a climb.
    if (rides) return std::max(descentFactor, 1.0f);
    return boost.boosts ? std::max({boost.speedFactor, boost.restFactor, 1.0f}) : 1.0f;
  }
};

/// The numbers of `runner` now; the frame time is the engine's current one.
JumpNumbers ReadJumpNumbers(const DWJumper& runner);

}  // namespace autopilot
}  // namespace dw
