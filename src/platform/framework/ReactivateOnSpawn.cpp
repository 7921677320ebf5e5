/*
 * Walks an object's tree, parents before children and without skipping inactive branches,
 * switching back on the objects whose component has ShouldReactivate set.
 */
#include "ReactivateOnSpawn.hpp"

#include "platform/engine/GameObject.hpp"

namespace dw {

void ReactivateOnSpawn::Reactivate() {
  if (ShouldReactivate) gameObject().SetActive(true);
}

void ReactivateOnSpawn::ReactivateAll(GameObject& root) {
  for (const auto& component : root.components())
    if (auto* reactivation = TypeCast<ReactivateOnSpawn>(component.get())) reactivation->Reactivate();
  for (Transform* child : root.transform().children()) ReactivateAll(child->gameObject());
}

}  // namespace dw
