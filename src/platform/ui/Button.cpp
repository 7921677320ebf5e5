/*
 * Turns a left click or a submit into a run of `onClick`; both go through Press, which drops it
 * while the button is inactive or not interactable.
 */
#include "platform/ui/Button.hpp"

#include "platform/engine/Scene.hpp"

namespace dw::ui {

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerInfo& data) {
  if (data.button != PointerButton::Left) return;
  Press();
}

void Button::OnSubmit(EventInfo&) {
  // Tested here as well as in Press, so a button that cannot be pressed does not flash either.
  if (!IsActive() || !IsInteractable()) return;
  FlashPressed();
  Press();
}

void Button::VisitRefs(RefVisitor& visitor) {
  Selectable::VisitRefs(visitor);
  for (PersistentCall& call : onClick.savedCalls) visitor(call.target);
}

}  // namespace dw::ui
