#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ObjectsWorld.hpp"
#include "core/PowerUp.hpp"
#include "objects/PowerUpEffect.hpp"
#include "objects/PowerUpObject.hpp"

namespace dw::test {

/// A power-up record made in code, kept as its own kind behind the base record.
template <class R>
AssetRef<PowerUp> Record(std::string name, R record) {
  auto entry = std::make_shared<AssetEntry<PowerUp>>();
  entry->name = std::move(name);
  entry->value = std::make_unique<R>(std::move(record));
  return AssetRef<PowerUp>(entry);
}

/// A record with a strength for the effect `effect`.
inline AssetRef<PowerUp> ValueRecord(const std::string& effect, float value, float duration) {
  PowerUpValue r;
  r.namePowerUp = effect;
  r.powerUpEffect = effect;
  r.value = value;
  r.duration = duration;
  r.sprite = SpriteRef("sprites/common/powerup_jumpboost");
  r.pickUpSound = AudioClipRef("extra_life");
  r.effectSound = AudioClipRef("powerup_end");
  return Record(effect, std::move(r));
}

/// Offers `records` in the level, the one at `current` first.
inline void Offer(ObjectsWorld& run, std::vector<AssetRef<PowerUp>> records, int current = 0) {
  PowerUpList list;
  list.powerUps = std::move(records);
  run.level->powerUpList = MakeAsset("TestPowerUps", std::move(list));
  run.level->currentPowerUpIndex = current;
}

/// The runner touches a pickup showing the offer `index`; returns the effect it carries afterwards.
inline PowerUpEffect* Take(ObjectsWorld& run, int index, GameObject* taker = nullptr) {
  run.level->currentPowerUpIndex = index;
  GameObject& who = taker ? *taker : run.Character()->gameObject();
  run.Spawn("PowerUpPickup", who.transform().position() + Vector3(0.0f, 0.9f, 0.0f));
  run.world.Step(3);
  return PowerUpEffect::ActiveOn(who);
}

}  // namespace dw::test
