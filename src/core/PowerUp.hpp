#pragma once
#include <string>
#include <vector>

#include "AssetNames.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/assets/AssetRef.hpp"
#include "platform/assets/Prefab.hpp"

namespace dw {

/// One power-up a pickup can offer: its look, its sounds, which effect it starts, for how long, and how often
/// the level manager offers it. A file says "$type": "PowerUpValue" or "MagneticPowerUp" for the kinds below.
struct PowerUp {
  virtual ~PowerUp() = default;

  std::string namePowerUp;
  SpriteRef sprite;
  AnimatorControllerRef animatorController;
  AudioClipRef pickUpSound;
  AudioClipRef effectSound;
  /// "FloatEffect", "InvulnerabilityEffect", "JumpBoostEffect", "LifeEffect" or "MagneticEffect".
  std::string powerUpEffect;
  /// Seconds the effect lasts; negative for no limit.
  float duration = 5.0f;
  /// Relative chance of being offered; each whole unit is one ticket of the draw.
  float weight = 1.0f;

  template <class V>
  void Fields(V& v) {
    v("namePowerUp", namePowerUp);
    v("sprite", sprite);
    v("animatorController", animatorController);
    v("pickUpSound", pickUpSound);
    v("effectSound", effectSound);
    v("powerUpEffect", powerUpEffect);
    v("duration", duration);
    v("weight", weight);
  }
};

/// A power-up with a strength: float force, jump force, magnet radius, or the extra life's blink time.
struct PowerUpValue : PowerUp {
  float value = 1.0f;

  template <class V>
  void Fields(V& v) {
    PowerUp::Fields(v);
    v("value", value);
  }
};

/// The magnet, with the visual it spawns.
struct MagneticPowerUp : PowerUpValue {
  AssetRef<Prefab> magnetEffect;

  template <class V>
  void Fields(V& v) {
    PowerUpValue::Fields(v);
    v("magnetEffect", magnetEffect);
  }
};

/// The power-ups of a level with their weights.
struct PowerUpList {
  std::vector<AssetRef<PowerUp>> powerUps;

  template <class V>
  void Fields(V& v) {
    v("powerUps", powerUps);
  }
};

/// Lets power-up files name their kind ("$type"); call before power-ups are loaded (safe to call again).
void RegisterPowerUpTypes();

}  // namespace dw
