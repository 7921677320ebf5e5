/*
 * Connects two sensors to the net while it is enabled: one scores balls, the other triggers the
 * sway. The same enable and disable pair lists the net as a volleyball goal and takes it off
 * again.
 */
#include "VolleyNet.hpp"

#include "SportsGoalEffects.hpp"
#include "SportsGoals.hpp"
#include "platform/engine/Log.hpp"
#include "platform/physics/Collider2D.hpp"

namespace dw {

void VolleyNet::OnEnable() {
  DWCoin::OnEnable();
  ListGoal(gameObject(), IndoorSport::Volleyball);
  if (Sensor* s = objective.Get())
    objectiveListener_ =
        s->onTriggerEnter.AddListener([this](Sensor&, Collider2D& other) { BallReachedObjective(other); });
  if (Sensor* s = collision.Get())
    collisionListener_ = s->onTriggerEnter.AddListener([this](Sensor&, Collider2D&) {
      if (Animator* a = netAnimator.Get()) a->SetTrigger("BallTouch");
    });
}

void VolleyNet::OnDisable() {
  UnlistGoal(gameObject());
  // The listeners capture this net, so they are removed by the ids OnEnable stored; otherwise each
  // new enable would add another pair and score a ball twice.
  if (Sensor* s = objective.Get()) s->onTriggerEnter.RemoveListener(objectiveListener_);
  if (Sensor* s = collision.Get()) s->onTriggerEnter.RemoveListener(collisionListener_);
  objectiveListener_ = collisionListener_ = 0;
}

void VolleyNet::BallReachedObjective(Collider2D& other) {
  if (!other.gameObject().HasTag("Ball")) return;
  Log::Info("collider with ball ", other.gameObject().name);
  FlyToScore(transform().position() + trailPos);
  SpawnGoalEffect(PickEffect, transform(), trailStartPos);
}

}  // namespace dw
