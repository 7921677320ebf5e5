/*
 * Handles a coin from touch to payment: the base class processes the pickup, then the player's
 * coin launches a flight whose landing adds the points.
 */
#include "DWCoin.hpp"

#include "core/LevelGUI.hpp"
#include "platform/framework/GameManager.hpp"

namespace dw {

namespace {

void AddPoints(int points) { GameManager::Instance().AddPoints(static_cast<float>(points)); }

}  // namespace

Vector3 DWCoin::ScoreTarget(Vector3 fallback) {
  LevelGUI* gui = LevelGUI::FindInstance();
  GameObject* score = gui ? gui->ScoreGameView() : nullptr;
  if (!score) return fallback;
  Transform& t = score->transform();
  // Aims at the counter's first child when it has one, otherwise at the counter itself.
  return t.childCount() > 0 ? t.GetChild(0)->position() : t.position();
}

void DWCoin::FlyToScore(Vector3 from) {
  trailStartPos = from;
  // The amount is handed over with the callback, so the points are added on landing rather than at
  // the touch.
  Fly(FlightTemplate(coinTrailTemplate), from, ScoreTarget(from), nullptr, &AddPoints, PointsToAdd);
}

void DWCoin::OnEnable() {
  DWPickableObject::OnEnable();
  // Without this reset, a re-used coin would be ignored by TriggerEnter.
  wasCollected = false;
  for (SpriteRenderer* sprite : gameObject().GetComponentsInChildren<SpriteRenderer>(true))
    sprite->color = Color::White();
}

void DWCoin::TriggerEnter(GameObject& collidingObject) {
  if (wasCollected || !(collidingObject.HasTag("Player") || collidingObject.HasTag("NPC"))) return;
  DWPickableObject::TriggerEnter(collidingObject);
  if (!collidingObject.HasTag("Player") || !character) return;
  FlyToScore(transform().position() + trailOffset);
}

void DWCoin::ObjectPicked() { AddPoints(PointsToAdd); }

}  // namespace dw
