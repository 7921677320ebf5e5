/*
 * Lists the toggles that registered, as plain pointers it does not own, and switches the others
 * off when one goes on. A toggle has to unregister before it goes away, which its OnDisable does.
 */
#include "platform/ui/ToggleGroup.hpp"

#include <algorithm>

#include "platform/ui/Toggle.hpp"

namespace dw::ui {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), &toggle), toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // A copy, because a listener run by SetIsOn may register or unregister toggles and so change
  // toggles_ during the loop.
  const std::vector<Toggle*> others = toggles_;
  for (Toggle* other : others) {
    if (other == &toggle) continue;
    if (notify)
      other->SetIsOn(false);
    else
      other->SetIsOnQuietly(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : toggles_)
    if (t->isOn()) on.push_back(t);
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allowed = allowSwitchOff;
  // Without this the last toggle still on would refuse in Toggle::Set, which finds no other one
  // on.
  allowSwitchOff = true;
  const std::vector<Toggle*> all = toggles_;
  for (Toggle* t : all) {
    if (notify)
      t->SetIsOn(false);
    else
      t->SetIsOnQuietly(false);
  }
  allowSwitchOff = allowed;
}

}  // namespace dw::ui
