#include "DoorController.hpp"

#include "platform/engine/Log.hpp"

namespace dw {

void DoorController::OnEnable() {
  startPosition = transform().localPosition();
  if (OffSetPosition <= 0.0f) {
    // A step that does not lower the door would keep its descent going for ever.
    Log::Warning(gameObject().name, ": a door's step must lower it; it stays where it is");
    return;
  }
  StartRoutine("DoorDown", DoorDown());
}

void DoorController::OnDisable() {
  transform().SetLocalPosition(startPosition);
  StopRoutine("DoorDown");
}

Routine DoorController::DoorDown() {
  while (transform().localPosition().y >= kClosedHeight) {
    Vector3 at = transform().localPosition();
    at.y -= OffSetPosition;
    transform().SetLocalPosition(at);
    co_await WaitSeconds{kStepSeconds};
  }
}

}  // namespace dw
