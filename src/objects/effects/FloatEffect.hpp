#pragma once
#include "objects/PowerUpEffect.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw {

/// Slows the character's falls: from a jump until the main action is released, an upward force holds it up.
class FloatEffect : public PowerUpEffect {
 public:
  DASHWELL_COMPONENT(FloatEffect)
  DASHWELL_FIELD_REFS

  RoutineHandle effectsRoutine;
  /// The character's body.
  Ref<Rigidbody2D> rigidbody;
  /// The upward force; the record's value once the effect starts.
  float floatForce = 7.5f;

  void ResetBonus() override;
  void RemoveBonus() override;
  /// "Jump" starts the force, "MainActionEnd" stops it; the run's end does not remove this effect.
  void OnGameEvent(const GameEvent& gameEvent) override;

  template <class V>
  void Fields(V& v) {
    v("floatForce", floatForce);
  }

 private:
  Routine AppyFloatingForce();
};

}  // namespace dw
