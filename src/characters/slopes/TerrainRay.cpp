/*
 * Finds the ground with a vertical ray and measures its slope against a given up direction.
 */
#include "TerrainRay.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.hpp"
#include "platform/physics/LayerTable.hpp"

namespace dw::terrain {

RayHit CastDown(float x, float length) {
  static const int ground = PhysicsLayers::Mask({"Ground"});
  return Physics2D::Raycast({x, kRayTop}, {0.0f, -1.0f}, length, ground);
}

float SignedSlopeAngle(Vector2 up, Vector2 normal) {
  const float upLength = std::hypot(up.x, up.y), normalLength = std::hypot(normal.x, normal.y);
  if (upLength <= 0.0f || normalLength <= 0.0f) return 0.0f;
  const float cosine = std::clamp((up.x * normal.x + up.y * normal.y) / (upLength * normalLength), -1.0f, 1.0f);
  const float angle = std::acos(cosine) * math::kRad2Deg;
  // The arc cosine has no sign, so the cross product supplies it: with up (0, 1), a normal of (1,
  // 1) gives -1 and the 45 degrees become -45, downhill to the right.
  const float cross = up.x * normal.y - up.y * normal.x;
  return cross < 0.0f ? -angle : angle;
}

Vector2 UpOf(const Transform& transform) {
  const float radians = transform.rotation() * math::kDeg2Rad;
  return {-std::sin(radians), std::cos(radians)};
}

}  // namespace dw::terrain
