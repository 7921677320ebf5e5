#include "MenuFocus.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Selectable.hpp"

namespace dw {

void FocusFirstControl(GameObject& view) {
  ui::EventSystem* events = ui::EventSystem::current();
  if (!events || events->alreadySelecting() || !view.activeInHierarchy()) return;
  for (ui::Selectable* control : view.GetComponentsInChildren<ui::Selectable>()) {
    if (!control->IsInteractable() || control->navigation.mode == ui::NavigationMode::None) continue;
    events->SetSelectedGameObject(&control->gameObject());
    return;
  }
}

}  // namespace dw
