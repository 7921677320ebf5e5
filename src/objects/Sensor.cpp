/*
 * Passes the start of trigger contacts and collisions on to the sensor's listeners, if there are
 * some.
 */
#include "Sensor.hpp"

namespace dw {

void Sensor::OnTriggerEnter2D(Collider2D& other) {
  if (!onTriggerEnter.empty()) onTriggerEnter.Invoke(*this, other);
}

void Sensor::OnCollisionEnter2D(const Collision2D& collision) {
  if (!onCollisionEnter.empty()) onCollisionEnter.Invoke(*this, collision);
}

}  // namespace dw
