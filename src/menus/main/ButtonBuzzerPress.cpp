/*
 * Funnels button clicks and a polled input button into OnButtonClick, where the active flag
 * decides whether the event runs.
 */
#include "ButtonBuzzerPress.hpp"

#include "platform/input/Input.hpp"
#include "platform/ui/Button.hpp"

namespace dw {

void ButtonBuzzerPress::Start() {
  button = Ref<ui::Button>(GetComponent<ui::Button>());
  ui::Button* target = button.Get();
  if (!target) return;
  // The listener captures a Ref instead of this, so a click that outlives the relay finds null and
  // does nothing.
  const Ref<ButtonBuzzerPress> self(this);
  listener_ = target->onClick.AddListener([self] {
    if (ButtonBuzzerPress* relay = self.Get()) relay->OnButtonClick();
  });
}

void ButtonBuzzerPress::Update() {
  if (!buttonName.empty() && Input::GetButtonDown(buttonName)) OnButtonClick();
}

void ButtonBuzzerPress::OnDestroy() {
  if (ui::Button* target = button.Get(); target && listener_ != 0) target->onClick.RemoveListener(listener_);
  listener_ = 0;
}

void ButtonBuzzerPress::OnButtonClick() {
  if (active) OnClickEvent.Invoke();
}

}  // namespace dw
