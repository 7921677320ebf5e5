#include "MovingObject.hpp"

#include "ObjectMover.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Instance.hpp"

namespace dw {

void MovingObject::OnEnable() {
  carried_ = false;
  Instance<ObjectMover>().Add(*this);
}

void MovingObject::OnDisable() {
  if (ObjectMover* mover = FindInstance<ObjectMover>()) mover->Remove(*this);
}

void MovingObject::Move(float levelSpeed, float deltaTime) {
  const float currentSpeed = followLevelSpeed ? levelSpeed : speed;
  const Vector3 step = direction * (currentSpeed * deltaTime);
  const Vector3 position = transform().position();
  if (!carried_ || !(position == written_)) {
    x_ = position.x;
    y_ = position.y;
    z_ = position.z;
    carried_ = true;
  }
  x_ += step.x;
  y_ += step.y;
  z_ += step.z;
  transform().SetPosition(Vector3(static_cast<float>(x_), static_cast<float>(y_), static_cast<float>(z_)));
  // Read back: under a parent the stored local position may round, and the next frame compares with this.
  written_ = transform().position();
}

}  // namespace dw
