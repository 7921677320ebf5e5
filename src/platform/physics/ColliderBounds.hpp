/*
 * Holds an axis-aligned box as a centre and half sizes, and derives its corners from them on
 * demand. Both tests are inclusive, so a point on the edge is contained and boxes that only share
 * an edge intersect.
 */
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
  // Needs lo <= hi on each axis; otherwise an extent turns negative and Contains rejects every
  // point.
  void SetMinMax(Vector3 lo, Vector3 hi) {
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
  }
  /// Grows the box to hold `point`.
  void Encapsulate(Vector3 point) {
    const Vector3 lo = min(), hi = max();
    SetMinMax({std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)},
              {std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)});
  }
  [[nodiscard]] constexpr bool Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    // When the box has zero depth, only a point at exactly its z passes.
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  [[nodiscard]] constexpr bool Intersects(const ColliderBounds& o) const {
    const Vector3 a = min(), b = max(), c = o.min(), d = o.max();
    return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
  }
};

}  // namespace dw
