#pragma once
#include <string>
#include <utility>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/ui/Text.hpp"
#include "widgets/MenuFocus.hpp"

namespace dw {

// Small steps the in-run screens take on views that a scene may leave unset.

inline void Show(const Ref<GameObject>& view, bool shown) {
  if (GameObject* object = view.Get()) object->SetActive(shown);
}

/// Return presses the view's first button without a first arrow press, as on the menus' views.
inline void Focus(const Ref<GameObject>& view) {
  if (GameObject* object = view.Get()) FocusFirstControl(*object);
}

inline void SetText(const Ref<ui::Text>& label, std::string text) {
  if (ui::Text* t = label.Get()) t->text = std::move(text);
}

}  // namespace dw
