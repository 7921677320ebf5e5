/*
 * Remembers the wrestler on touch, so that ObjectPicked, which is given no object, knows whom to
 * dress.
 */
#include "PantsController.hpp"

#include "platform/engine/GameObject.hpp"

namespace dw {

void PantsController::OnEnable() {
  DWPickableObject::OnEnable();
  wasCollected = false;
}

void PantsController::TriggerEnter(GameObject& collidingObject) {
  if (wasCollected || !collidingObject.HasTag("Player")) return;
  // Set before the base handles the touch, because the pick may follow from that call.
  controller = Ref<LutteController>(collidingObject.GetComponent<LutteController>());
  DWPickableObject::TriggerEnter(collidingObject);
}

void PantsController::ObjectPicked() {
  if (LutteController* wrestler = controller.Get()) wrestler->PickUpPants();
}

}  // namespace dw
