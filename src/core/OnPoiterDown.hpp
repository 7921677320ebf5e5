#pragma once
#include "platform/engine/Behaviour.hpp"
#include "platform/ui/EventHandlers.hpp"
#include "platform/ui/UiEvent.hpp"

namespace dw {

/// Runs its calls when the pointer clicks the object (a picture on a menu that acts like a button).
class OnPoiterDown : public Behaviour, public ui::PointerClickHandler {
 public:
  DASHWELL_COMPONENT(OnPoiterDown)

  ui::UiEvent<> action;

  /// The click.
  void OnPointerClick(ui::PointerInfo& data) override;
  void VisitRefs(RefVisitor& visitor) override;
};

/// The pause button of the in-run screen.
class PauseScreenButtonScript : public Behaviour {
 public:
  DASHWELL_COMPONENT(PauseScreenButtonScript)

  /// Pauses the run through the game manager (which raises "PauseOn", so the pause screen opens).
  void SetPause();

 protected:
  void DeclareMessages() override;
};

}  // namespace dw
