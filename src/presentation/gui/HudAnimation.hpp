#pragma once
#include "core/AssetNames.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"

namespace dw {

/// Gives the animator on its object the animation set named in the file (the HUD's "Gain" pulses), so a screen
/// file can say which animation an element plays.
class HudAnimation : public Behaviour {
 public:
  DASHWELL_COMPONENT(HudAnimation)

  AnimatorControllerRef controller;

  /// Hands the animation set to the object's animator (logged when either is missing).
  void Awake() override;

  template <class V>
  void Fields(V& v) {
    v("controller", controller);
  }
};

}  // namespace dw
