/*
 * Spends the one-time flag before invoking the click, even when no button component exists.
 */
#include "ButtonInput.hpp"

#include "platform/input/Input.hpp"
#include "platform/ui/Button.hpp"

namespace dw {

void ButtonInput::Update() {
  if (!Onetime || !Input::GetButtonDown(buttonName)) return;
  Onetime = false;
  if (auto* button = GetComponent<ui::Button>()) button->onClick.Invoke();
}

}  // namespace dw
