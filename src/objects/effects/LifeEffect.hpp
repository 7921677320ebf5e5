#pragma once
#include "objects/PowerUpEffect.hpp"

namespace dw {

/// One extra life: the pickup gives the player one life more than they have, and the first deadly hit is
/// survived, taking that life back and blinking the character for the record's value in seconds, during which
/// every kill of the character is prevented too. On a computer-driven runner it protects that runner only.
class LifeEffect : public PowerUpEffect {
 public:
  DASHWELL_COMPONENT(LifeEffect)
  DASHWELL_FIELD_REFS

  /// The model's sprite.
  Ref<SpriteRenderer> spriteRenderer;
  RoutineHandle invulnerabilityRoutine;
  /// The life the pickup added is still there for the first hit to take back.
  bool extraLifeHeld = false;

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
