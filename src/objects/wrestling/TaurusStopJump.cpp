/*
 * Passes a mounted wrestler's touch on to OnTaurusStopJump, then switches its own box off until
 * the next OnEnable.
 */
#include "TaurusStopJump.hpp"

#include "characters/wrestling/LutteController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"

namespace dw {

void TaurusStopJump::OnEnable() {
  if (BoxCollider2D* box = GetComponent<BoxCollider2D>()) box->SetEnabled(true);
}

void TaurusStopJump::OnTriggerBegin(Collider2D& other) {
  GameObject& object = other.gameObject();
  if (!object.HasTag("Player")) return;
  LutteController* wrestler = object.GetComponent<LutteController>();
  // Leaving before the box is switched off means a wrestler on foot does not use up the fence.
  if (!wrestler || !wrestler->isOnTaurus) return;
  wrestler->OnTaurusStopJump();
  if (BoxCollider2D* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
}

}  // namespace dw
