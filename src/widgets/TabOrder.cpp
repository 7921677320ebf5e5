/*
 * Walks a form's stops on a Tab press, starting from the remembered index, and moves both that
 * index and the event system's selection.
 */
#include "TabOrder.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/EventSystem.hpp"

namespace dw {

// The search steps before it looks, so one less than startIndex makes the first Tab try startIndex
// itself.
void TabOrder::OnEnable() { targetIndex = startIndex - 1; }

void TabOrder::Update() {
  if (!Input::GetKeyDown(keys::kTab)) return;
  const bool back = Input::GetKey(keys::kLeftShift) || Input::GetKey(keys::kRightShift);
  SetCurrentTabObject(back ? -1 : 1);
}

void TabOrder::SetCurrentTabObject(int step) {
  const int count = static_cast<int>(objectTabs.size());
  if (count == 0) return;
  // From before the first stop (a form just shown), a step back lands on the last one.
  int index = targetIndex < 0 && step < 0 ? 0 : targetIndex;
  for (int tried = 0; tried < count; ++tried) {
    // C++ keeps the sign of a negative remainder, hence the added count: from 0 back with 4 stops,
    // -1 becomes 3.
    index = ((index + step) % count + count) % count;
    const ObjectTab& stop = objectTabs[static_cast<std::size_t>(index)];
    GameObject* object = stop.tabObject.Get();
    if (!stop.tabStop || !object || !object->activeInTree()) continue;
    targetIndex = index;
    if (ui::EventSystem* events = ui::EventSystem::current()) events->SetSelected(object);
    return;
  }
}

}  // namespace dw
