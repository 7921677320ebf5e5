#pragma once
#include <string>

#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UiEventFields.hpp"

namespace dw {

/// A relay between a UI button and what it does: a click, or the named input button going down (a kiosk's
/// buzzer), runs the actions, but only while the relay is active. The level map locks its buttons this way.
class ButtonBuzzerPress : public Behaviour {
 public:
  DASHWELL_COMPONENT(ButtonBuzzerPress)
  DASHWELL_FIELD_REFS

  /// The input button that also presses it (none: clicks only).
  std::string buttonName;
  /// What a press runs.
  ui::UiEvent<> OnClickEvent;
  /// The button on the same object, taken when the relay starts.
  Ref<ui::Button> button;
  /// A press does nothing while false.
  bool active = true;

  /// Takes the button on its object and listens to its clicks.
  void Start() override;
  /// Presses when the input button goes down.
  void Update() override;
  void OnDestroy() override;

  /// Runs the actions if the relay is active.
  void OnButtonClick();

  template <class V>
  void Fields(V& v) {
    v("buttonName", buttonName);
    v("OnClickEvent", OnClickEvent);
    v("active", active);
  }

 private:
  ui::UiEvent<>::ListenerId listener_ = 0;
};

}  // namespace dw
