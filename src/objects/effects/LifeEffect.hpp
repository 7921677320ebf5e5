#pragma once
#include "objects/PowerUpEffect.hpp"

namespace dw {

/// One extra life: the first deadly hit is survived, costing the extra life and blinking the character for
/// the record's value in seconds, during which every kill is prevented too.
class LifeEffect : public PowerUpEffect {
 public:
  DASHWELL_COMPONENT(LifeEffect)
  DASHWELL_FIELD_REFS

  /// The model's sprite.
  Ref<SpriteRenderer> spriteRenderer;
  RoutineHandle invulnerabilityRoutine;

  void ResetBonus() override;
  /// The base handling; "KillPlayer" is survived, "LifeLost" ends the effect.
  void OnGameEvent(const GameEvent& gameEvent) override;
  void RemoveBonus() override;

  template <class V>
  void Fields(V& /*v*/) {}

 private:
  Routine Blink();
};

}  // namespace dw
