#include "MenuFocus.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/Keys.hpp"
#include "platform/ui/EventDelivery.hpp"
#include "platform/ui/EventHandlers.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Selectable.hpp"

namespace dw {
namespace {

bool IsWithin(const GameObject& object, const GameObject& root) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

/// The selection the main action of this frame should press, or nullptr: the event system presses it itself
/// once the player navigates, and always on Return, so those are left to it.
GameObject* SelectionForMainAction() {
  ui::EventSystem* events = ui::EventSystem::current();
  if (!events || events->navigating() || !Input::GetButtonDown("MainAction")) return nullptr;
  if (Input::GetKeyDown(keys::kReturn) || Input::GetKeyDown(keys::kKeypadEnter)) return nullptr;
  if (Input::GetMouseButtonDown(0) || Input::touchCount() > 0) return nullptr;
  GameObject* selected = events->selected();
  if (!selected || !selected->activeInTree()) return nullptr;
  // A text input being typed in takes its keys as letters: a main action on a letter key is not a press.
  for (const auto& component : selected->components())
    if (const auto* capture = TypeCast<const ui::KeyboardCapture>(component.get()); capture && capture->capturesKeyboard())
      return nullptr;
  return selected;
}

bool Press(GameObject& selected) {
  ui::EventInfo data;
  return ui::events::Deliver<ui::SubmitHandler>(&selected, [&](ui::SubmitHandler& h) { h.OnSubmit(data); });
}

}  // namespace

void FocusFirstControl(GameObject& view) {
  ui::EventSystem* events = ui::EventSystem::current();
  if (!events || events->alreadySelecting() || !view.activeInTree()) return;
  for (ui::Selectable* control : view.GetComponentsInChildren<ui::Selectable>()) {
    if (!control->IsInteractable() || control->navigation.mode == ui::NavigationMode::None) continue;
    events->SetSelected(&control->gameObject());
    return;
  }
}

bool PressSelectionOnMainAction(const GameObject* skip) {
  GameObject* selected = SelectionForMainAction();
  if (!selected || (skip && IsWithin(*selected, *skip))) return false;
  return Press(*selected);
}

bool PressSelectionWithinOnMainAction(const GameObject& view) {
  GameObject* selected = SelectionForMainAction();
  if (!selected || !IsWithin(*selected, view)) return false;
  return Press(*selected);
}

}  // namespace dw
