#pragma once
#include "platform/engine/Behaviour.hpp"

namespace dw {

/// Lets the buttons of a prefab placed inside the level GUI (the kiosk's panels) name the GUI manager's button
/// targets: a prefab's buttons can only name objects of their own file, so its root carries this, which hands each
/// target on to the scene's GUI manager.
class GuiButtonTargets : public Behaviour {
 public:
  DASHWELL_COMPONENT(GuiButtonTargets)

 protected:
  void DeclareMessages() override;
};

}  // namespace dw
