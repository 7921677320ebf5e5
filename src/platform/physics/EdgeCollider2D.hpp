#pragma once
#include <vector>

#include "Collider2D.hpp"

namespace dw {

/// A ground line: a chain of straight pieces through `points` (the object's local units, left to right), solid
/// from above. Bodies rolling along it pass from one piece to the next without catching on the joints, which a
/// row of boxes cannot give on a slope. Rays cast from above find its surface and the normal of the piece hit.
class EdgeCollider2D : public Collider2D {
 public:
  DASHWELL_COMPONENT(EdgeCollider2D)

  [[nodiscard]] const std::vector<Vector2>& points() const { return points_; }
  /// At least two points, each further right than the one before; a line that is not is logged and unbuilt.
  void SetPoints(std::vector<Vector2> points);
  /// Whether the points make a line this collider can build: two or more, x strictly increasing.
  [[nodiscard]] static bool IsGroundLine(const std::vector<Vector2>& points);

  template <class V>
  void Fields(V& v) {
    Collider2D::Fields(v);
    v("points", points_);
  }

 protected:
  void CreateShapes(const Pose2D& frame, ShapeSink& sink) const override;
  [[nodiscard]] ColliderBounds ShapeBounds(const Pose2D& world) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace dw
