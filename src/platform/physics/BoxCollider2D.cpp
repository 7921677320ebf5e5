/*
 * Gives Box2D a rotated box and reports world bounds, both from the same scaled half extents and
 * offset. Setting a new size marks the shapes for a rebuild; setting the same size does nothing.
 */
#include "BoxCollider2D.hpp"

#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "ShapeMath.hpp"

namespace dw {

void BoxCollider2D::SetSize(Vector2 size) {
  if (size_ == size) return;
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::CreateShapes(const Pose2D& frame, ShapeSink& sink) const {
  const Vector2 half = shape::HalfExtents(size_, frame.scale);
  b2PolygonShape box;
  box.SetAsBox(half.x, half.y, frame.Apply(offset()), frame.angle);
  sink.Add(box);
}

ColliderBounds BoxCollider2D::ShapeBounds(const Pose2D& world) const {
  return shape::BoxBounds(world.Apply(offset()), shape::HalfExtents(size_, world.scale), world.angle);
}

}  // namespace dw
