/*
 * Raises the camera event at most once per enabling: the first tagged contact sets a flag that
 * OnEnable clears.
 */
#include "CameraTrigger.hpp"

#include "core/GameEvents.hpp"
#include "platform/framework/RunnerEvents.hpp"
#include "platform/physics/Collider2D.hpp"

namespace dw {

void CameraTrigger::OnEnable() { wasTriggered = false; }

void CameraTrigger::OnTriggerBegin(Collider2D& other) {
  if (wasTriggered || !other.gameObject().HasTag("Player")) return;
  wasTriggered = true;
  RaiseGameEvent(events::kCameraOffSetDown);
}

}  // namespace dw
