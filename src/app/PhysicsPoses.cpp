/*
 * Works out where to draw an object carried by a simulated dynamic body, from the body's
 * interpolated pose. It returns false, with both outputs untouched, when there is no such body.
 */
#include "PhysicsPoses.hpp"

#include <cmath>

#include "platform/engine/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw {

bool PhysicsPoses::DrawnPose(const Transform& transform, Vector3& position, float& rotation) {
  const Rigidbody2D* body = transform.gameObject().GetComponentInParent<Rigidbody2D>();
  if (!body || !body->enabledInTree() || !body->simulated() || body->bodyType() != BodyKind::Dynamic) return false;
  const Transform& bodyTransform = body->transform();
  const Vector3 bodyDrawn = body->interpolatedPosition();
  const float bodyDrawnRotation = body->interpolatedRotation();
  if (&bodyTransform == &transform) {
    position = bodyDrawn;
    rotation = bodyDrawnRotation;
    return true;
  }
  // A child of the body keeps its offset from the body, turned by the difference between drawn and simulated.
  const Vector3 bodyPosition = bodyTransform.position();
  const float turn = (bodyDrawnRotation - bodyTransform.rotation()) * math::kDeg2Rad;
  const Vector3 offset = transform.position() - bodyPosition;
  const float c = std::cos(turn), s = std::sin(turn);
  // The offset is rotated by the turn: an offset of (2, 0) with a turn of 90 degrees becomes (0,
  // 2) from the drawn body. Depth stays the object's own, so interpolation does not change z.
  position = {bodyDrawn.x + offset.x * c - offset.y * s, bodyDrawn.y + offset.x * s + offset.y * c,
              transform.position().z};
  rotation = transform.rotation() + (bodyDrawnRotation - bodyTransform.rotation());
  return true;
}

}  // namespace dw
