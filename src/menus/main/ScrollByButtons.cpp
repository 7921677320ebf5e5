#include "ScrollByButtons.hpp"

#include "platform/input/Input.hpp"
#include "platform/input/Keys.hpp"

namespace dw {

void ScrollByButtons::Update() {
  ui::ScrollRect* list = scrollRect.Get();
  if (!list || !list->vertical || list->dragging()) return;
  const bool up = Input::GetKey(keys::kUp) || Input::GetButton("Up");
  const bool down = Input::GetKey(keys::kDown) || Input::GetButton("Down");
  if (up == down) return;
  // Down shows what lies below: the content moves up. The list's own inertia carries it on once released.
  list->velocity.y = down ? speed : -speed;
}

}  // namespace dw
