#pragma once
#include "Collider2D.hpp"

namespace dw {

/// A disc collider; the radius scales with the larger of the object's two scale factors.
class CircleCollider2D : public Collider2D {
 public:
  DASHWELL_COMPONENT(CircleCollider2D)

  [[nodiscard]] float radius() const { return radius_; }
  void SetRadius(float radius);

  template <class V>
  void Fields(V& v) {
    Collider2D::Fields(v);
    v("radius", radius_);
  }

 protected:
  void CreateShapes(const Pose2D& frame, ShapeSink& sink) const override;
  [[nodiscard]] ColliderBounds ShapeBounds(const Pose2D& world) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace dw
