#pragma once
#include "Collider2D.hpp"

namespace dw {

/// Which way a capsule's long side runs.
enum class CapsuleDirection2D { Vertical, Horizontal };

/// A capsule collider: a `size` box whose two short ends are half discs. Built as a box between two discs; a
/// capsule shorter than it is wide is a single disc.
class CapsuleCollider2D : public Collider2D {
 public:
  DASHWELL_COMPONENT(CapsuleCollider2D)

  [[nodiscard]] Vector2 size() const { return size_; }
  void SetSize(Vector2 size);
  [[nodiscard]] CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D direction);

  template <class V>
  void Fields(V& v) {
    Collider2D::Fields(v);
    v("size", size_);
    v("direction", direction_);
  }

 protected:
  void CreateShapes(const Pose2D& frame, ShapeSink& sink) const override;
  [[nodiscard]] ColliderBounds ShapeBounds(const Pose2D& world) const override;

 private:
  struct Parts {
    b2Vec2 center;
    b2Vec2 axis;        // unit vector along the long side
    float radius;       // of the end discs
    float halfSegment;  // from the centre to each disc's centre; 0 for a single disc
  };
  [[nodiscard]] Parts Measure(const Pose2D& pose) const;

  Vector2 size_{0.5f, 1.0f};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace dw
