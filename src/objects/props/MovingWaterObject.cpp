/*
 * Advances by speed each frame, dropping a whole step that would end above local height 0: from
 * -0.1, a 0.2 rise is refused.
 */
#include "MovingWaterObject.hpp"

#include "platform/engine/Time.hpp"

namespace dw {

void MovingWaterObject::Update() {
  const Vector3 next = transform().localPosition() + speed * Time::DeltaTime();
  if (next.y <= 0.0f) transform().SetLocalPosition(next);
}

}  // namespace dw
