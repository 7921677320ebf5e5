/*
 * Passes each contact on to the listeners, skipping Invoke and its list copy when nobody listens.
 */
#include "Sensor.hpp"

namespace dw {

void Sensor::OnTriggerBegin(Collider2D& other) {
  if (!onTriggerEnter.empty()) onTriggerEnter.Invoke(*this, other);
}

void Sensor::OnCollisionBegin(const CollisionInfo& collision) {
  if (!onCollisionEnter.empty()) onCollisionEnter.Invoke(*this, collision);
}

}  // namespace dw
