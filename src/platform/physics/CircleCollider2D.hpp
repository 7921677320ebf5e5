#pragma once
#include "Collider2D.hpp"

namespace dw {

/// A disc collider; the radius scales with the larger of the object's two scale factors.
class CircleCollider2D : public Collider2D {
 public:
  DASHWELL_COMPONENT(CircleCollider2D)

  [[nodiscard]] float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void CreateShapes(const Pose2D& frame, ShapeSink& sink) const override;
  [[nodiscard]] Bounds ShapeBounds(const Pose2D& world) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace dw
