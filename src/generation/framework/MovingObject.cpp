/*
 * Enrols itself with the shared ObjectMover while enabled, and shifts its transform when Move is
 * called.
 */
#include "MovingObject.hpp"

#include "ObjectMover.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Instance.hpp"

namespace dw {

void MovingObject::OnEnable() { Instance<ObjectMover>().Add(*this); }

void MovingObject::OnDisable() {
  if (ObjectMover* mover = FindInstance<ObjectMover>()) mover->Remove(*this);
}

void MovingObject::Move(float levelSpeed, float deltaTime) {
  const float currentSpeed = followLevelSpeed ? levelSpeed : speed;
  // direction is used unnormalised: length 2 at speed 3 moves 6 units per second.
  transform().Translate(direction * (currentSpeed * deltaTime));
}

}  // namespace dw
