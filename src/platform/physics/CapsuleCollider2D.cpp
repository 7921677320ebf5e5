/*
 * Builds a capsule from up to three Box2D shapes, a middle box and two end discs, and works out
 * its world bounds. Measure turns size, direction and pose into the parts both jobs share, so
 * shapes and bounds agree.
 */
#include "CapsuleCollider2D.hpp"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "ShapeMath.hpp"

namespace dw {

void CapsuleCollider2D::SetSize(Vector2 size) {
  if (size_ == size) return;
  size_ = size;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  if (direction_ == direction) return;
  direction_ = direction;
  ShapeChanged();
}

CapsuleCollider2D::Parts CapsuleCollider2D::Measure(const Pose2D& pose) const {
  const Vector2 half = shape::HalfExtents(size_, pose.scale);
  const bool vertical = direction_ == CapsuleDirection2D::Vertical;
  const float radius = vertical ? half.x : half.y;
  const float halfLength = vertical ? half.y : half.x;
  const b2Rot rot(pose.angle);
  // Half extents of 0.25 by 0.5, upright, give radius 0.25 and half segment 0.25; set to
  // horizontal, the radius is 0.5 and 0.25 - 0.5 is clamped to 0, a single disc.
  return {pose.Apply(offset()), vertical ? rot.GetYAxis() : rot.GetXAxis(), radius,
          std::max(halfLength - radius, 0.0f)};
}

void CapsuleCollider2D::CreateShapes(const Pose2D& frame, ShapeSink& sink) const {
  const Parts p = Measure(frame);
  b2CircleShape end;
  end.m_radius = p.radius;
  end.m_p = p.center;
  // Too short for a usable middle box, so one disc stands for the whole capsule.
  if (p.halfSegment <= shape::kMinExtent) {
    sink.Add(end);
    return;
  }
  const bool vertical = direction_ == CapsuleDirection2D::Vertical;
  b2PolygonShape middle;
  middle.SetAsBox(vertical ? p.radius : p.halfSegment, vertical ? p.halfSegment : p.radius, p.center, frame.angle);
  sink.Add(middle);
  end.m_p = p.center + p.halfSegment * p.axis;
  sink.Add(end);
  end.m_p = p.center - p.halfSegment * p.axis;
  sink.Add(end);
}

ColliderBounds CapsuleCollider2D::ShapeBounds(const Pose2D& world) const {
  const Parts p = Measure(world);
  // Only the segment turns with the axis; the discs add the same radius at any angle.
  const b2Vec2 reach{std::fabs(p.axis.x) * p.halfSegment + p.radius, std::fabs(p.axis.y) * p.halfSegment + p.radius};
  return ColliderBounds({p.center.x, p.center.y, 0.0f}, {2.0f * reach.x, 2.0f * reach.y, 0.0f});
}

}  // namespace dw
