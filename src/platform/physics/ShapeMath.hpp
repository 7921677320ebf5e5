#pragma once
#include <box2d/b2_math.h>

#include <algorithm>
#include <cmath>

#include "ColliderBounds.hpp"

// Geometry shared by the collider shapes.
namespace dw::shape {

/// Below this a shape would be degenerate for Box2D; smaller sizes are raised to it.
inline constexpr float kMinExtent = 0.0005f;

inline Vector2 HalfExtents(Vector2 size, Vector2 scale) {
  return {std::max(std::fabs(size.x * scale.x) * 0.5f, kMinExtent),
          std::max(std::fabs(size.y * scale.y) * 0.5f, kMinExtent)};
}

inline float ScaledRadius(float radius, Vector2 scale) {
  return std::max(std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y)), kMinExtent);
}

inline ColliderBounds BoxBounds(b2Vec2 center, Vector2 half, float angle) {
  const float c = std::fabs(std::cos(angle)), s = std::fabs(std::sin(angle));
  const float ex = half.x * c + half.y * s, ey = half.x * s + half.y * c;
  return ColliderBounds({center.x, center.y, 0.0f}, {2.0f * ex, 2.0f * ey, 0.0f});
}

inline ColliderBounds CircleBounds(b2Vec2 center, float radius) {
  return ColliderBounds({center.x, center.y, 0.0f}, {2.0f * radius, 2.0f * radius, 0.0f});
}

}  // namespace dw::shape
