#include "RunnerMotion.hpp"

namespace dw::autopilot {

namespace {
// The engine's tolerance when it compares times.
constexpr float kTimeEpsilon = 1e-6f;
// Box2D lets a resting body sink a little into the ground; landing looks for the ground that much below.
constexpr float kContactSlop = 0.02f;
}  // namespace

void RunnerMotion::Frame(float support, ButtonChange change) {
  jumped_ = false;
  landed_ = false;
  const float dt = n_.frameTime;
  if (s_.pushPending) s_.pushIn -= dt;
  if (s_.bleedPending) s_.bleedIn -= dt;
  s_.sinceJump += dt;

  // The physics steps: the push waits for the first step of a frame whose clock has passed its time.
  s_.stepAccumulator += dt;
  while (s_.stepAccumulator + kTimeEpsilon >= n_.fixedStep) {
    s_.stepAccumulator -= n_.fixedStep;
    if (s_.pushPending && s_.pushIn <= kTimeEpsilon) {
      s_.pushPending = false;
      s_.verticalSpeed = n_.jumpForce;
    }
    PhysicsStep(support);
  }

  // The jumper's update (the ground test, the refill on the ground), then the input manager's.
  s_.grounded = s_.feet - support < n_.groundTolerance;
  if (s_.grounded && s_.jumpsLeft != n_.jumpsAllowed && s_.sinceJump > n_.minimalDelay) s_.jumpsLeft = n_.jumpsAllowed;
  if (change == ButtonChange::Press) Press();
  if (change == ButtonChange::Release) Release();

  // The release's routine, resumed after the updates: its wait, then one bleed per frame until the apex.
  if (s_.bleedPending && s_.bleedIn <= kTimeEpsilon) {
    s_.bleedPending = false;
    s_.bleeding = true;
  }
  if (s_.bleeding) {
    if (s_.verticalSpeed > 0.0f)
      s_.verticalSpeed -= n_.releaseBleed * dt;
    else
      s_.bleeding = false;
  }
}

void RunnerMotion::PhysicsStep(float support) {
  const float h = n_.fixedStep;
  const float before = s_.feet;
  s_.verticalSpeed += n_.gravity * h;
  if (n_.damping > 0.0f) s_.verticalSpeed *= 1.0f / (1.0f + h * n_.damping);
  s_.feet += s_.verticalSpeed * h;
  // The ground stops a runner that comes down onto it; one already below its top meets it from the side.
  if (s_.feet < support && before >= support - kContactSlop && s_.verticalSpeed <= 0.0f) {
    landed_ = landed_ || before > support + kContactSlop;
    s_.feet = support;
    s_.verticalSpeed = 0.0f;
  }
}

bool RunnerMotion::JumpAllowed() const {
  if (n_.groundedOnly && !s_.grounded && s_.jumpsLeft == n_.jumpsAllowed) return false;
  if (s_.jumpsLeft < 1) return false;
  if (s_.sinceJump >= n_.cooldown) return true;
  return s_.jumpsLeft == n_.jumpsAllowed;
}

void RunnerMotion::Press() {
  s_.held = true;
  // A press stops the bleed of an earlier release, whether or not it jumps.
  s_.bleedPending = false;
  s_.bleeding = false;
  if (!JumpAllowed()) return;
  --s_.jumpsLeft;
  s_.sinceJump = 0.0f;
  // A jump while falling stops the fall first.
  if (s_.verticalSpeed < 0.0f) s_.verticalSpeed = 0.0f;
  s_.pushPending = true;
  s_.pushIn = n_.pushDelay;
  jumped_ = true;
}

void RunnerMotion::Release() {
  s_.held = false;
  if (!n_.proportionalToPress) return;
  s_.bleeding = false;
  s_.bleedPending = true;
  s_.bleedIn = n_.releaseDelay;
}

}  // namespace dw::autopilot
