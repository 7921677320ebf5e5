#pragma once
#include "platform/engine/Behaviour.hpp"

namespace dw {

/// On very wide screens (wider than 1.8 : 1) the interface, laid out for 16:9, would grow taller than the
/// screen if it matched the width: there the canvas scaler beside it matches 40 % toward the height instead.
class ResizeCanvas : public Behaviour {
 public:
  DASHWELL_COMPONENT(ResizeCanvas)

  static constexpr float kWideAspect = 1.8f;
  static constexpr float kWideMatch = 0.4f;

  /// Sets the scaler's width-or-height match from the main camera's aspect (the screen's without a camera).
  void Awake() override;
};

}  // namespace dw
