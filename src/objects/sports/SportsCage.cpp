/*
 * Scores balls that enter a goal: the shared trigger code starts the reward flight, then TakeBall
 * lets the concrete goal deal with the ball. Enabling lists the goal under its sport and disabling
 * unlists it.
 */
#include "SportsCage.hpp"

#include "SportsGoalEffects.hpp"
#include "SportsGoals.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"

namespace dw {

void SportsCage::OnEnable() {
  DWCoin::OnEnable();
  ListGoal(gameObject(), Sport());
}

void SportsCage::OnDisable() { UnlistGoal(gameObject()); }

void SportsCage::TriggerEnter(GameObject& collidingObject) {
  Log::Info("TriggerEnter ", collidingObject.name);
  if (!collidingObject.HasTag("Ball")) return;
  Log::Info("collider with ball ", collidingObject.name);
  FlyToScore(transform().position() + trailPos);
  TakeBall(collidingObject);
}

void HandBallCage::TakeBall(GameObject& ball) {
  Destroy(ball);
  if (Animator* a = animator.Get()) a->SetTrigger("Goal");
  SpawnGoalEffect(PickEffect, transform(), trailStartPos);
}

// The ball is switched off, not destroyed, so its object still exists afterwards.
void UniHockeyCage::TakeBall(GameObject& ball) { ball.SetActive(false); }

}  // namespace dw
