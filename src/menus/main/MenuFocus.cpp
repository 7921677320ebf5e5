/*
 * Lets menus be worked without a pointer: one function puts the event system's selection on a
 * usable control of a view, the other submits that selection on the main action. Both go through
 * the current event system and do nothing without one.
 */
#include "MenuFocus.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/ExecuteEvents.hpp"
#include "platform/ui/Selectable.hpp"

namespace dw {
namespace {

bool IsWithin(const GameObject& object, const GameObject& root) {
  // The walk starts at the object itself, so root counts as lying within root.
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

}  // namespace

void FocusFirstControl(GameObject& view) {
  ui::EventSystem* events = ui::EventSystem::current();
  if (!events || events->alreadySelecting() || !view.activeInHierarchy()) return;
  for (ui::Selectable* control : view.GetComponentsInChildren<ui::Selectable>()) {
    if (!control->IsInteractable() || control->navigation.mode == ui::NavigationMode::None) continue;
    events->SetSelectedGameObject(&control->gameObject());
    return;
  }
}

bool PressSelectionOnMainAction(const GameObject* skip) {
  ui::EventSystem* events = ui::EventSystem::current();
  if (!events || events->navigating() || !Input::GetButtonDown("MainAction")) return false;
  if (Input::GetMouseButtonDown(0) || Input::touchCount() > 0) return false;
  GameObject* selected = events->currentSelectedGameObject();
  // A control in a hidden view must not be pressed, even if it is still the selection.
  if (!selected || !selected->activeInHierarchy() || (skip && IsWithin(*selected, *skip))) return false;
  ui::BaseEventData data;
  return ui::events::Execute<ui::SubmitHandler>(selected, [&](ui::SubmitHandler& h) { h.OnSubmit(data); });
}

}  // namespace dw
