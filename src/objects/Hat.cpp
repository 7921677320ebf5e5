/*
 * Limits the base pickup to objects tagged "Player" and then adds the hat to the runner's tower.
 */
#include "Hat.hpp"

#include "characters/festival/OrvaneJumperController.hpp"
#include "platform/engine/GameObject.hpp"

namespace dw {

void Hat::OnEnable() {
  DWPickableObject::OnEnable();
  wasCollected = false;
  controller.Reset();
}

void Hat::TriggerEnter(GameObject& collidingObject) {
  if (wasCollected || !collidingObject.HasTag("Player")) return;
  DWPickableObject::TriggerEnter(collidingObject);
  auto* runner = collidingObject.GetComponent<OrvaneJumperController>();
  controller = Ref<OrvaneJumperController>(runner);
  // A player character without this controller still takes the hat, but no tower grows.
  if (runner) runner->CollectHat();
}

}  // namespace dw
