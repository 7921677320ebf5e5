#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Math.hpp"

namespace dw {

/// Something that rises out of the lake (an air bubble, a log): it moves at its own speed until it reaches the
/// surface at local height 0 and stays there; its segment's next appearance starts it from the bottom again.
class MovingWaterObject : public Behaviour {
 public:
  DASHWELL_COMPONENT(MovingWaterObject)

  /// Local units per second.
  Vector3 speed;
  /// Local position at creation.
  Vector3 startPosition;

  void Awake() override { startPosition = transform().localPosition(); }
  void Update() override;
  void OnDisable() override { transform().SetLocalPosition(startPosition); }

  template <class V>
  void Fields(V& v) {
    v("speed", speed);
  }
};

}  // namespace dw
