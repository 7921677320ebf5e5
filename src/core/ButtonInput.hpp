#pragma once
#include <string>

#include "platform/engine/Behaviour.hpp"

namespace dw {

/// Clicks the UI button on its own object the first time the named input button goes down; later presses are
/// ignored for the life of the component.
class ButtonInput : public Behaviour {
 public:
  DASHWELL_COMPONENT(ButtonInput)

  /// The input button that clicks ("MainAction", "Pause"...).
  std::string buttonName = "MainAction";
  bool Onetime = true;

  /// Watches the input button.
  void Update() override;

  template <class V>
  void Fields(V& v) {
    v("buttonName", buttonName);
    v("Onetime", Onetime);
  }
};

}  // namespace dw
