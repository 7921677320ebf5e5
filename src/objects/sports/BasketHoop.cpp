/*
 * Rewards a touch on the hoop and, for a sports runner, starts a dunk routine. TriggerEnter marks
 * the hoop collected, plays sound and effect, and starts the score flight for a "Player". The
 * routine then holds the runner on a curve toward the snap point, drops a ball partway through,
 * returns the runner to where it began and hands it back through PostSmashFall.
 */
#include "BasketHoop.hpp"

#include "SportsGoalEffects.hpp"
#include "characters/sports/IndoorSportsController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw {

namespace {
constexpr float kDroppedBallSeconds = 6.0f;
const Vector3 kDroppedBallVelocity{-5.0f, 0.0f, 0.0f};
}  // namespace

void BasketHoop::OnEnable() {
  notYetUsed = true;
  DWCoin::OnEnable();
}

void BasketHoop::TriggerEnter(GameObject& collidingObject) {
  if (wasCollected || !(collidingObject.HasTag("Player") || collidingObject.HasTag("NPC"))) return;
  wasCollected = true;
  trailOffset = trailPos;
  character = Ref<PlayableCharacter>(collidingObject.GetComponent<PlayableCharacter>());
  if (!character) return;
  // The points come with the flight, not at the touch.
  PlayPickSound();
  if (Animator* a = animator.Get()) a->SetTrigger("Collect");
  Invoke("Hide", hideDelayAfterPickup);
  const Vector3 start = transform().position() + trailOffset;
  // An "NPC" gets the sound and the effect but no score flight.
  if (collidingObject.HasTag("Player")) FlyToScore(start);
  SpawnGoalEffect(PickEffect, transform(), start);
  auto* runner = collidingObject.GetComponent<IndoorSportsController>();
  if (runner && notYetUsed) {
    notYetUsed = false;
    StartRoutine("Dunk", Dunk(Ref<IndoorSportsController>(runner)));
  }
}

Routine BasketHoop::Dunk(Ref<IndoorSportsController> runner) {
  IndoorSportsController* r = runner.Get();
  if (!r) co_return;
  Ref<Animator> model;
  if (dw::ModelContainer* container = r->ModelContainer.Get())
    model = Ref<Animator>(container->GetComponentInChildren<Animator>(true));
  Ref<Rigidbody2D> body(r->rigidBody());
  float elapsed = 0.0f;
  const Vector3 start = r->transform().position();
  bool dunking = false;
  while (elapsed < smashDuration) {
    elapsed += Time::DeltaTime();
    // The flag makes this happen once, in the first frame past the delay: with 0.25 and frames of
    // 0.1 s, at 0.3 s.
    if (!dunking && elapsed > delayBeforeSmashAnimation) {
      if (Animator* a = model.Get()) a->SetTrigger("EnterBubble");
      dunking = true;
      DropBall();
      if (Animator* a = animator.Get()) a->SetTrigger("Smash");
    }
    // The runner can disappear between frames, so its reference is read again after each wait
    // before use.
    r = runner.Get();
    if (!r) co_return;
    const GameObject* snap = handSnapPoint.Get();
    const Vector3 target = (snap ? snap->transform().position() : transform().position()) + handSnapOffset;
    // Time is advanced before this, so the last fraction can pass 1: 0.59 + 0.02 = 0.61 s of 0.6
    // gives about 1.02.
    const float weight = smashSnappingCurve.Evaluate(smashDuration > 0.0f ? elapsed / smashDuration : 1.0f);
    const Vector3 at = math::Lerp(start, target, weight);
    r->transform().SetPosition(at);
    if (Rigidbody2D* b = body.Get()) {
      // The body is moved along with the transform and stopped, so physics does not carry the
      // runner off the curve.
      b->SetPosition(at.xy());
      b->SetVelocity({});
    }
    co_await WaitFrameEnd{};
  }
  r = runner.Get();
  if (!r) co_return;
  r->transform().SetPosition(start);
  r->SetIndoorSports(IndoorSport::Running);
  // The switch to running gets a frame to itself before the exit animation and the fall begin.
  co_await WaitFrameEnd{};
  r = runner.Get();
  if (!r) co_return;
  if (Animator* a = model.Get()) a->SetTrigger("ExitBubble");
  r->transform().SetPosition(start);
  r->PostSmashFall();
}

void BasketHoop::DropBall() {
  if (!baskball) return;
  GameObject* ball = Instantiate(baskball);
  if (!ball) return;
  const GameObject* spawn = ballSpawnPoint.Get();
  const Vector3 at = spawn ? spawn->transform().position() : transform().position();
  ball->transform().SetPosition(at);
  ball->SetActive(true);
  if (Rigidbody2D* body = ball->GetComponent<Rigidbody2D>()) {
    // The body gets the same position as the transform, so both agree before the velocity is set.
    body->SetPosition(at.xy());
    body->SetVelocity(kDroppedBallVelocity);
  }
  Destroy(*ball, kDroppedBallSeconds);
}

}  // namespace dw
