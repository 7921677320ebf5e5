/*
 * Turns a player's touch into a shot: the runner's controller launches the ball and this object is
 * deactivated.
 */
#include "UniHockeyBall.hpp"

#include "characters/sports/IndoorSportsController.hpp"
#include "platform/engine/Log.hpp"
#include "platform/physics/Collider2D.hpp"

namespace dw {

void UniHockeyBall::Start() { body = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>()); }

void UniHockeyBall::OnTriggerBegin(Collider2D& other) {
  GameObject& object = other.gameObject();
  Log::Info(gameObject().name, " touched by ", object.name);
  if (!object.HasTag("Player")) return;
  auto* runner = object.GetComponent<IndoorSportsController>();
  // Leaving here keeps the ball active, so a later touch without a boost can still shoot it.
  if (!runner || runner->IsBoosting()) return;
  runner->PrepareToLaunchUniHockeyBall();
  gameObject().SetActive(false);
}

}  // namespace dw
