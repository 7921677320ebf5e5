/*
 * Switches a control on and off and keeps it in step with its group. Clicks, submits and both
 * setters end in Set, which applies the group's rule, stores the state, has the group turn the
 * others off, starts the check's fade and last runs the listeners. The group lists the toggle from
 * OnEnable to OnDisable, and SetGroup moves that entry when the group changes meanwhile.
 */
#include "platform/ui/Toggle.hpp"

#include "platform/engine/Scene.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/ToggleGroup.hpp"

namespace dw::ui {
namespace {
constexpr float kCheckFade = 0.1f;
}

// The copy refers to the same group but is not in its list yet; its own OnEnable registers it.
Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      graphic(other.graphic),
      onValueChanged(other.onValueChanged),
      group_(other.group_),
      isOn_(other.isOn_) {}

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = group;
  if (group && enabledInTree()) {
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.Get()) {
    g->RegisterToggle(*this);
    if (isOn_) g->NotifyToggleOn(*this);
  }
  ShowCheck(true);
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
  Selectable::OnDisable();
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnQuietly(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* g = group_.Get();
  // The toggle that is on in a group that needs one stays on.
  if (!on && isOn_ && g && enabledInTree() && !g->allowSwitchOff) {
    // ActiveToggles includes this one, as isOn_ is still true, so it may go off only when another
    // is on too.
    bool othersOn = false;
    for (Toggle* t : g->ActiveToggles()) othersOn = othersOn || t != this;
    if (!othersOn) return;
  }
  if (on == isOn_) return;
  // Stored before the group is told: with A on, switching B on makes A's Set(false) look for
  // another active toggle, and it must find B or A would stay on.
  isOn_ = on;
  if (on && g && enabledInTree()) g->NotifyToggleOn(*this, notify);
  ShowCheck(!enabledInTree() || !started());  // a toggle set up before its first frame shows it at once
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowCheck(bool instant) {
  if (Graphic* check = graphic.Get()) check->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : kCheckFade, true);
}

void Toggle::OnPointerClick(PointerInfo& data) {
  if (data.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnSubmit(EventInfo&) {
  if (!IsActive() || !IsInteractable()) return;
  FlashPressed();
  SetIsOn(!isOn_);
}

void Toggle::VisitRefs(RefVisitor& visitor) {
  Selectable::VisitRefs(visitor);
  visitor(graphic);
  visitor(group_);
  for (PersistentCall& call : onValueChanged.savedCalls) visitor(call.target);
}

}  // namespace dw::ui
