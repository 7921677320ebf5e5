#include "DWCoin.hpp"

#include "core/LevelGUI.hpp"
#include "platform/framework/GameManager.hpp"

namespace dw {

namespace {

void AddPoints(int points) { GameManager::Instance().AddPoints(static_cast<float>(points)); }

/// The target of every coin flight: the first child of the points counter.
Vector3 CoinTarget(Vector3 fallback) {
  LevelGUI* gui = LevelGUI::FindInstance();
  GameObject* score = gui ? gui->ScoreGameView() : nullptr;
  if (!score) return fallback;
  Transform& t = score->transform();
  return t.childCount() > 0 ? t.GetChild(0)->position() : t.position();
}

}  // namespace

void DWCoin::OnEnable() {
  DWPickableObject::OnEnable();
  wasCollected = false;
  for (SpriteRenderer* sprite : gameObject().GetComponentsInChildren<SpriteRenderer>(true))
    sprite->color = Color::White();
}

void DWCoin::TriggerEnter(GameObject& collidingObject) {
  if (wasCollected || !(collidingObject.HasTag("Player") || collidingObject.HasTag("NPC"))) return;
  DWPickableObject::TriggerEnter(collidingObject);
  if (!collidingObject.HasTag("Player") || !character) return;
  trailStartPos = transform().position() + trailOffset;
  Fly(FlightTemplate(coinTrailTemplate), trailStartPos, CoinTarget(trailStartPos), nullptr, &AddPoints, PointsToAdd);
}

void DWCoin::ObjectPicked() { AddPoints(PointsToAdd); }

}  // namespace dw
