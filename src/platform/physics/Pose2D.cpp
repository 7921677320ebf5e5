/*
 * Folds a chain of parented transforms into one position, angle and scale. RelativePose starts
 * with the object's local pose and takes in one parent at a time, moving outwards; Pose2D::Apply
 * carries a point through the result by scaling, then rotating, then shifting it.
 */
#include "Pose2D.hpp"

#include <cmath>

#include "platform/engine/Transform.hpp"

namespace dw {

b2Vec2 Pose2D::Apply(Vector2 local) const {
  const b2Vec2 scaled{local.x * scale.x, local.y * scale.y};
  if (angle == 0.0f) return position + scaled;
  return position + b2Mul(b2Rot(angle), scaled);
}

Pose2D RelativePose(const Transform& t, const Transform* ancestor) {
  const Vector3 p = t.localPosition();
  const Vector3 s = t.localScale();
  float x = p.x, y = p.y, sx = s.x, sy = s.y;
  float angle = t.localRotation() * math::kDeg2Rad;
  for (const Transform* link = t.parent(); link && link != ancestor; link = link->parent()) {
    const Vector3 lp = link->localPosition();
    const Vector3 ls = link->localScale();
    const float rotation = link->localRotation() * math::kDeg2Rad;
    if (ls.x != ls.y && std::sin(angle) != 0.0f) {
      // A turned frame under an unevenly scaled parent: scale its axes and read the new angle and lengths back
      // (what shear there is, a shape cannot take).
      const b2Rot r(angle);
      // A child turned by 90 degrees with scale (1, 1) under a parent scaled (2, 1) gets ux (0, 1)
      // and uy (-2, 0), so it keeps its angle and its scale becomes (1, 2).
      const b2Vec2 ux{r.c * sx * ls.x, r.s * sx * ls.y};
      const b2Vec2 uy{-r.s * sy * ls.x, r.c * sy * ls.y};
      angle = std::atan2(ux.y, ux.x);
      sx = ux.Length();
      // A projection rather than a length, so a mirrored y axis keeps its minus sign.
      sy = b2Dot(uy, b2Rot(angle).GetYAxis());
    } else {
      sx *= ls.x;
      sy *= ls.y;
    }
    float px = x * ls.x, py = y * ls.y;
    if (rotation != 0.0f) {
      const float c = std::cos(rotation), sn = std::sin(rotation);
      const float rx = px * c - py * sn;
      py = px * sn + py * c;
      px = rx;
    }
    x = px + lp.x;
    y = py + lp.y;
    angle += rotation;
  }
  Pose2D pose;
  pose.position.Set(x, y);
  pose.angle = angle;
  pose.scale = {sx, sy};
  return pose;
}
}  // namespace dw
