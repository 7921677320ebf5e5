/*
 * Gives the main action a different meaning for each sport and swaps the animator set to match.
 * Handball and volleyball throw on the last jump in the air, unihockey dashes, and the other modes
 * jump. Throws are delayed calls made by message name, and ThrowBall marks one under way until a
 * landing, a timer or another press clears it. The switch back to Running goes through
 * SetIndoorSports.
 */
#include "IndoorSportsController.hpp"

#include <algorithm>
#include <optional>

#include "platform/assets/Resources.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/SoundManager.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/AnimatorController.hpp"

namespace dw {

namespace {
// Every thrown ball spins backwards and leaves the run a moment later, whether it scored or not.
constexpr float kBallSpinDegreesPerSecond = -200.0f;
constexpr float kBallLifetimeSeconds = 3.0f;
// The floorball mode ends this long after the shot.
constexpr float kBackToRunningAfterShotSeconds = 0.5f;
// Jumps a dunk gives back.
constexpr int kJumpsAfterADunk = 2;
}  // namespace

void IndoorSportsController::DeclareMessages() {
  BoostController::DeclareMessages();
  // Invoke reaches these methods by name, so the strings here and in the Invoke calls must stay
  // the same.
  DefineMessage("LaunchVolleyBall", &IndoorSportsController::LaunchVolleyBall);
  DefineMessage("LaunchHandBall", &IndoorSportsController::LaunchHandBall);
  DefineMessage("LaunchUniHockeyBall", &IndoorSportsController::LaunchUniHockeyBall);
  DefineMessage("GetBackToRunning", &IndoorSportsController::GetBackToRunning);
}

void IndoorSportsController::Start() {
  BoostController::Start();
  // A leftover count would swallow the push of a later jump.
  cancelledPushes_ = 0;
  SetIndoorSports(IndoorSport::Running);
}

void IndoorSportsController::Update() {
  BoostController::Update();
  if (tapping) {
    // Holds the time left for a second tap, not a time stamp: set to 0.3, it closes the window
    // after 0.3 seconds.
    lastTapTime -= Time::DeltaTime();
    if (lastTapTime <= 0.0f) tapping = false;
  }
  // A throw's way back to running: the landing after it.
  if (grounded && !wasGrounded && ThrowBall) SetIndoorSports(IndoorSport::Running);
}

void IndoorSportsController::MainActionStart() {
  StopJumpSlow();
  switch (indoorSport) {
    case IndoorSport::Handball:
    case IndoorSport::Volleyball: {
      // Kept because Jump may change the count. In the air with 1 jump left, a press that takes it
      // to 0 cancels one push and schedules the throw. If Jump leaves the count at 1, the throw
      // still comes but no push is cancelled, as a later jump would lose its lift.
      const int jumpsBefore = jumpsLeft;
      Jump();
      if (jumpsBefore == 1 && !grounded && !ThrowBall) {
        // The press that uses the last jump throws: the jump stopped a fall but gives no lift.
        if (jumpsLeft < jumpsBefore) ++cancelledPushes_;
        ThrowBall = true;
        if (indoorSport == IndoorSport::Handball)
          Invoke("LaunchHandBall", handBallLaunchDelay);
        else
          Invoke("LaunchVolleyBall", volleyBallLaunchDelay);
      } else {
        // Any other press clears the mark; a ball already scheduled sets it again when it leaves,
        // so the next landing still ends the mode.
        ThrowBall = false;
      }
      break;
    }
    case IndoorSport::Unihockey:
      // Once the shot is being prepared, further presses do nothing.
      if (!ThrowBall) PerformBoost();
      break;
    default: Jump(); break;
  }
}

void IndoorSportsController::ApplyJumpForce() {
  // Each cancelled push swallows one call, so the throwing press costs a jump without lifting the
  // runner.
  if (cancelledPushes_ > 0) {
    --cancelledPushes_;
    return;
  }
  BoostController::ApplyJumpForce();
}

void IndoorSportsController::PerformBoost() {
  PerformBoost(boostMaxDuration, boostSpeedFactor, boostDistance);
  PlaySpecialAnimation1();
}

void IndoorSportsController::PerformBoost(float maxDuration, float maxFactor, float distance) {
  CancelJump();
  CancelBoost();
  _doubleJumping = false;
  boostReleased = false;
  // A negative length would end the dash before it is marked as running.
  boostRoutine = StartRoutine(Boost(boostCurve, std::max(maxDuration, 0.0f), maxFactor, distance));
  _boost = true;
  UpdateAnimator();
}

void IndoorSportsController::CancelJump() {
  grounded = true;
  StopJumpSlow();
  if (Animator* a = animator()) a->SetTrigger("ExitJump");
  // Down onto the ground under the runner; with nothing under it (over a pit) the distance reads -1, and the
  // runner stays where it is rather than being lifted by a unit.
  if (DistanceToTheGround >= 0.0f) {
    // At height 2.5 with the ground 1.5 below, the runner is put at 1.0.
    const Vector3 at = transform().position();
    transform().SetPosition({at.x, at.y - DistanceToTheGround, at.z});
  }
}

void IndoorSportsController::SetIndoorSports(IndoorSport sport) {
  // The sport changes even when its animator set cannot be loaded; the model then keeps the set it
  // had.
  indoorSport = sport;
  if (Animator* a = animator())
    if (auto set = LoadSet(SetOf(sport))) a->SetController(set);
  ThrowBall = false;
}

void IndoorSportsController::DoubleTap() {
  // The first tap jumps at once and opens the window; a second one inside it turns that jump into
  // a dash and closes the window, so a third tap counts as a first.
  if (!tapping) {
    tapping = true;
    lastTapTime = delayBetweenTap;
    Jump();
    return;
  }
  PerformBoost();
  tapping = false;
}

void IndoorSportsController::LaunchVolleyBall() {
  Launch(VolleyBall, {1.0f, 1.5f, 0.0f}, volleyBallForce);
  ThrowBall = true;
}

void IndoorSportsController::LaunchHandBall() {
  Launch(HandBall, {1.0f, 1.0f, 0.0f}, handBallForce);
  ThrowBall = true;
}

// Leaves ThrowBall alone, unlike the handball and volleyball throws, so this throw does not make
// the next landing end the mode.
void IndoorSportsController::LaunchBasketBall() { Launch(BasketBall, {1.0f, 1.0f, 0.0f}, basketBallForce); }

void IndoorSportsController::LaunchUniHockeyBall() {
  Launch(UniHockeyBall, {1.0f, 1.0f, 0.0f}, uniHockeyBallForce);
  Invoke("GetBackToRunning", kBackToRunningAfterShotSeconds);
}

void IndoorSportsController::PrepareToLaunchUniHockeyBall() {
  PlaySpecialAnimation2();
  // Set before the ball leaves, to block a new dash during the delay. With a delay of 0.2 the
  // runner is back to running 0.7 seconds after this call.
  ThrowBall = true;
  Invoke("LaunchUniHockeyBall", unihockeyBallLaunchDelay);
}

void IndoorSportsController::GetBackToRunning() { SetIndoorSports(IndoorSport::Running); }

void IndoorSportsController::PostSmashFall() {
  // Added to what is left, not set: 0 becomes 2 and 1 becomes 3.
  jumpsLeft += kJumpsAfterADunk;
  StartJumpSlow();
}

void IndoorSportsController::Launch(const AssetRef<Prefab>& ball, Vector3 offset, Vector2 velocity) {
  if (!ball) {
    Log::Error(gameObject().name, ": no ball to throw");
    return;
  }
  GameObject* thrown = Instantiate(ball);
  if (!thrown) return;
  const Vector3 from = transform().position() + offset;
  thrown->transform().SetPosition(from);
  thrown->SetActive(true);
  if (Rigidbody2D* body = thrown->GetComponent<Rigidbody2D>()) {
    // The body gets the same start as the transform, and a velocity that does not include the
    // runner's own.
    body->SetPosition(from.xy());
    body->SetVelocity(Vector3{velocity.x, velocity.y, 0.0f});
    body->SetAngularVelocity(kBallSpinDegreesPerSecond);
  }
  Destroy(*thrown, kBallLifetimeSeconds);
  if (!throwSound.empty())
    if (SoundManager* sound = FindInstance<SoundManager>()) sound->PlaySound(throwSound.Get(), from, false, -1.0f);
}

const std::string& IndoorSportsController::SetOf(IndoorSport sport) const {
  switch (sport) {
    case IndoorSport::Basket: return basketAnimatorController;
    case IndoorSport::Handball: return handballAnimatorController;
    case IndoorSport::Unihockey: return unihockeyAnimatorController;
    case IndoorSport::Volleyball: return volleyballAnimatorController;
    default: return runningAnimatorController;
  }
}

std::shared_ptr<const AnimatorController> IndoorSportsController::LoadSet(const std::string& name) const {
  // An unnamed set is allowed and passes silently; a name that cannot be located is logged. Both
  // return null, which SetIndoorSports takes as no change of set.
  if (name.empty()) return nullptr;
  Resources* resources = Services::Find<Resources>();
  std::optional<ResourceFile> file = resources ? resources->Locate(name, {".json"}) : std::nullopt;
  if (!file) {
    Log::Error(gameObject().name, ": no animator set named '", name, "'");
    return nullptr;
  }
  return AnimatorController::Load(file->path.string());
}

}  // namespace dw
