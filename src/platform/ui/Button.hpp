#pragma once
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEventFields.hpp"

namespace dw::ui {

/// A push button: a click, or submit while it is selected, runs `onClick`.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  DASHWELL_COMPONENT(Button)

  UiEvent<> onClick;

  template <class V>
  void Fields(V& v) {
    Selectable::Fields(v);
    v("onClick", onClick);
  }

  /// Runs the click as a press would (nothing when the button is inactive or not interactable).
  void Press();

  void OnPointerClick(PointerInfo& data) override;
  void OnSubmit(EventInfo& data) override;
  void VisitRefs(RefVisitor& visitor) override;
};

}  // namespace dw::ui
