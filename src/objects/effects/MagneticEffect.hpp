#pragma once
#include "objects/PickEffect.hpp"
#include "objects/PowerUpEffect.hpp"
#include "platform/physics/CircleCollider2D.hpp"

namespace dw {

/// Pulls pickables to the player: a trigger circle 3 units ahead of the character starts the pull of every
/// pickable it (or any other trigger of the character) touches.
class MagneticEffect : public PowerUpEffect {
 public:
  DASHWELL_COMPONENT(MagneticEffect)
  DASHWELL_FIELD_REFS

  /// How far ahead of the character the circle's centre lies.
  static constexpr float kReach = 3.0f;

  /// The circle trigger the effect adds.
  Ref<CircleCollider2D> circleCollider;
  /// The magnet's visual on the indicator; may be empty.
  Ref<PickEffect> magnetEffect;
  /// The circle's radius; the record's value once the effect starts.
  float radius = 10.0f;

  /// Adds the circle and the visual before the effect's first frame.
  void Start() override;
  void OnTriggerBegin(Collider2D& other) override;
  void RemoveBonus() override;

  template <class V>
  void Fields(V& v) {
    v("radius", radius);
  }

 private:
  /// The object the circle goes on: the hill rider's first child, else the character's model.
  GameObject& CircleHolder();
};

}  // namespace dw
