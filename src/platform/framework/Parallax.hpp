#pragma once
#include "platform/assets/EnumNames.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

/// The way a background layer scrolls.
enum class ParallaxDirection { Left, Right, Up, Down, Forwards, Backwards };
DASHWELL_ENUM_NAMES(ParallaxDirection, {ParallaxDirection::Left, "Left"}, {ParallaxDirection::Right, "Right"},
                    {ParallaxDirection::Up, "Up"}, {ParallaxDirection::Down, "Down"},
                    {ParallaxDirection::Forwards, "Forwards"}, {ParallaxDirection::Backwards, "Backwards"})

/// A background layer that scrolls with the run's speed as two copies placed end to end, the one that falls
/// a whole width behind jumping ahead so the picture never ends.
class Parallax : public Behaviour {
 public:
  DASHWELL_COMPONENT(Parallax)
  DASHWELL_FIELD_REFS

  /// The layer's speed factor: a tenth of it times the run's speed is its speed.
  float ParallaxSpeed = 1.0f;
  /// The scroll direction.
  dw::ParallaxDirection ParallaxDirection = dw::ParallaxDirection::Left;

  /// Measures the layer, records where it starts and places its clone one width further along the axis.
  void Start() override;
  /// Scrolls the layer and its clone, leap-frogging them a width back once they have gone a width.
  void Update() override;

  /// True once the layer has gone more than one width from its initial position along its direction.
  [[nodiscard]] bool ShouldResetPosition() const;
  /// The copy that scrolls beside the layer; empty before the start.
  [[nodiscard]] GameObject* CloneObject() const { return clone.Get(); }
  /// The size of the layer's pictures along its scroll axis.
  [[nodiscard]] float Width() const { return width; }

  template <class V>
  void Fields(V& v) {
    v("ParallaxSpeed", ParallaxSpeed);
    v("ParallaxDirection", ParallaxDirection);
  }

 protected:
  /// This frame's scroll and leap-frog of the layer and its clone.
  void Scroll();
  /// Moves the layer and its clone by `delta`.
  void MoveBoth(Vector3 delta);

  Ref<GameObject> clone;
  Vector3 movement;
  Vector3 initialPosition;
  Vector3 direction;
  float width = 0.0f;
};

}  // namespace dw
