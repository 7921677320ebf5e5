#pragma once
#include "Collider2D.hpp"

namespace dw {

/// A rectangle collider: `size` in the object's local units, centred on the offset.
class BoxCollider2D : public Collider2D {
 public:
  DASHWELL_COMPONENT(BoxCollider2D)

  [[nodiscard]] Vector2 size() const { return size_; }
  void SetSize(Vector2 size);

  template <class V>
  void Fields(V& v) {
    Collider2D::Fields(v);
    v("size", size_);
  }

 protected:
  void CreateShapes(const Pose2D& frame, ShapeSink& sink) const override;
  [[nodiscard]] ColliderBounds ShapeBounds(const Pose2D& world) const override;

 private:
  Vector2 size_{1.0f, 1.0f};
};

}  // namespace dw
