#pragma once
#include "DWPickableObject.hpp"
#include "core/PowerUp.hpp"
#include "platform/assets/AssetRef.hpp"

namespace dw {

/// A power-up pickup: always shows the level's current power-up, and any runner that touches it gets that
/// power-up's effect (replacing the one it had).
class PowerUpObject : public DWPickableObject {
 public:
  DASHWELL_COMPONENT(PowerUpObject)
  DASHWELL_FIELD_REFS

  /// The record shown.
  AssetRef<PowerUp> powerUp;
  /// The level manager's power-up index that powerUp belongs to; -1 before the first look.
  int powerUpIndex = -1;

  /// Takes the current power-up again.
  void OnEnable() override;
  /// Follows the current power-up.
  void Update() override;
  /// Any playable character takes it: sound, hide, effect.
  void TriggerEnter(GameObject& collidingObject) override;
  /// Replaces the character's effect by the shown power-up's.
  void ObjectPicked() override;
  /// Shows the level manager's current power-up; with none the pickup hides.
  void UpdateCurrentPower();

  template <class V>
  void Fields(V& v) {
    DWPickableObject::Fields(v);
  }
};

}  // namespace dw
