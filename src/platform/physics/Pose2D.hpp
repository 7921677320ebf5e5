#pragma once
#include <box2d/b2_math.h>

#include "platform/engine/Math.hpp"

namespace dw {

class Transform;

/// Where a transform sits in the plane relative to one of its ancestors (or the world): the rigid part that a
/// Box2D body can take, and the scale that colliders apply to their shapes.
struct Pose2D {
  b2Vec2 position{0.0f, 0.0f};
  /// Rotation in radians.
  float angle = 0.0f;
  Vector2 scale{1.0f, 1.0f};

  bool operator==(const Pose2D& o) const {
    return position.x == o.position.x && position.y == o.position.y && angle == o.angle && scale == o.scale;
  }
  bool operator!=(const Pose2D& o) const { return !(*this == o); }

  /// A point of the posed frame (offsets, shape corners) in the frame the pose is relative to.
  [[nodiscard]] b2Vec2 Apply(Vector2 local) const;
};

/// Composes the local poses from `t` up to `ancestor` (excluded; nullptr: up to the root), the way
/// Transform::LocalToWorld does. Composing only the links in between keeps the result exact while the
/// ancestors above move, so a collider fixed to its body never looks moved.
Pose2D RelativePose(const Transform& t, const Transform* ancestor);

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace dw
