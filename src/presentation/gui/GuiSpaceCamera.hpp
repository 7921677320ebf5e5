#pragma once
#include "platform/engine/Behaviour.hpp"

namespace dw {

/// Keeps the camera on its object looking at the interface's own space, where one unit is one screen pixel and the
/// origin is the bottom-left corner: what it draws (reward flights on their way to the HUD) lines up with the HUD
/// elements at any screen size.
class GuiSpaceCamera : public Behaviour {
 public:
  DASHWELL_COMPONENT(GuiSpaceCamera)

  /// Aligns the camera before the first frame is drawn.
  void Awake() override { Align(); }
  /// Follows changes of the screen size.
  void LateUpdate() override { Align(); }

  void Align();
};

}  // namespace dw
