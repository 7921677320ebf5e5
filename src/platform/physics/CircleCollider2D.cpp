/*
 * Gives Box2D one disc and reports its world bounds, scaling the radius the same way for both. The
 * pose's angle is not passed on, since turning a disc about its centre changes nothing.
 */
#include "CircleCollider2D.hpp"

#include <box2d/b2_circle_shape.h>

#include "ShapeMath.hpp"

namespace dw {

void CircleCollider2D::SetRadius(float radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::CreateShapes(const Pose2D& frame, ShapeSink& sink) const {
  b2CircleShape circle;
  circle.m_p = frame.Apply(offset());
  circle.m_radius = shape::ScaledRadius(radius_, frame.scale);
  sink.Add(circle);
}

ColliderBounds CircleCollider2D::ShapeBounds(const Pose2D& world) const {
  return shape::CircleBounds(world.Apply(offset()), shape::ScaledRadius(radius_, world.scale));
}

}  // namespace dw
