#pragma once
#include "JumpNumbers.hpp"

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
};

/// Mirrors, frame by frame, what the engine and the jumper do to the runner's height: the physics steps with
/// the delayed push, the input poll, the jump rules and the release's speed bleed. The ground under the feet is
/// given for each frame; the runner lands on it when it comes down onto it.
class RunnerMotion {
 public:
  RunnerMotion(const JumpNumbers& numbers, const RunnerState& start) : n_(numbers), s_(start) {}

  /// One frame. `support` is the top of the ground under the feet, or -infinity where there is none.
  void Frame(float support, ButtonChange change);

  [[nodiscard]] const RunnerState& state() const { return s_; }
  /// A jump was performed in the last frame.
  [[nodiscard]] bool jumpedThisFrame() const { return jumped_; }
  /// The runner came down onto the ground in the last frame.
  [[nodiscard]] bool landedThisFrame() const { return landed_; }

 private:
  void PhysicsStep(float support);
  void Press();
  void Release();
  [[nodiscard]] bool JumpAllowed() const;

  const JumpNumbers& n_;
  RunnerState s_;
  bool jumped_ = false;
  bool landed_ = false;
};

}  // namespace dw::autopilot
