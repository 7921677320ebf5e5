#pragma once
#include <algorithm>

#include "platform/engine/Math.hpp"

namespace dw {

/// An axis-aligned box in world units: the extent a collider reports.
struct ColliderBounds {
  Vector3 center;
  /// Half the size along each axis.
  Vector3 extents;

  constexpr ColliderBounds() = default;
  // Takes the full size: 4 along an axis is stored as an extent of 2.
  constexpr ColliderBounds(Vector3 boundsCenter, Vector3 size) : center(boundsCenter), extents(size * 0.5f) {}

  [[nodiscard]] constexpr Vector3 size() const { return extents * 2.0f; }
  [[nodiscard]] constexpr Vector3 min() const { return center - extents; }
  [[nodiscard]] constexpr Vector3 max() const { return center + extents; }
  [[nodiscard]] constexpr bool Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
};

}  // namespace dw
