/*
 * Reads and writes an element's place through its rectangle when it has one, and through the bare
 * transform otherwise, so callers can slide both kinds alike.
 */
#include "UiPlacement.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"

namespace dw {

Vector3 GetUiLocalPosition(const GameObject& element) {
  const float depth = element.transform().localPosition().z;
  if (const auto* rect = element.GetComponent<ui::RectTransform>()) {
    const Vector2 anchored = rect->anchoredPosition();
    return {anchored.x, anchored.y, depth};
  }
  return element.transform().localPosition();
}

void SetUiLocalPosition(GameObject& element, Vector3 position) {
  if (auto* rect = element.GetComponent<ui::RectTransform>()) {
    rect->SetAnchoredPosition({position.x, position.y});
    // Read after the anchored position is set, so the depth change writes back whatever x and y
    // the transform holds by then.
    const Vector3 local = element.transform().localPosition();
    if (local.z != position.z) element.transform().SetLocalPosition({local.x, local.y, position.z});
    return;
  }
  element.transform().SetLocalPosition(position);
}

}  // namespace dw
