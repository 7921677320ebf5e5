/*
 * Mounts a wrestler on touch and then deactivates its own object; OnEnable switches the colliders
 * gathered by Awake on again.
 */
#include "TaurusStartController.hpp"

#include "characters/wrestling/LutteController.hpp"
#include "platform/engine/GameObject.hpp"

namespace dw {

void TaurusStartController::Awake() {
  colliders.clear();
  for (BoxCollider2D* box : gameObject().GetComponentsInChildren<BoxCollider2D>(true)) colliders.emplace_back(box);
}

void TaurusStartController::OnEnable() {
  for (const Ref<BoxCollider2D>& box : colliders)
    if (BoxCollider2D* b = box.Get()) b->SetEnabled(true);
}

void TaurusStartController::OnTriggerBegin(Collider2D& other) {
  GameObject& object = other.gameObject();
  if (!object.HasTag("Player")) return;
  LutteController* wrestler = object.GetComponent<LutteController>();
  // A wrestler already riding passes through, and this bull stays active for a later touch by one
  // on foot.
  if (!wrestler || wrestler->isOnTaurus) return;
  wrestler->OnTaurusAttach();
  gameObject().SetActive(false);
}

}  // namespace dw
