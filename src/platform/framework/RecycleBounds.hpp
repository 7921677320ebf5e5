#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"

namespace dw {

/// The level manager's recycle bounds: a box around the level manager's object (in the plane) that scrolled
/// objects are recycled from once they have left it. Put it on the level manager's object.
class RecycleBounds : public Component {
 public:
  DASHWELL_COMPONENT(RecycleBounds)

  /// Centre of the box, from the object's position.
  Vector2 center;
  /// Width and height of the box.
  Vector2 size{60.0f, 40.0f};

  template <class V>
  void Fields(V& v) {
    v("center", center);
    v("size", size);
  }

  /// Lower-left corner in world space.
  [[nodiscard]] Vector2 WorldMin() const;
  /// Upper-right corner in world space.
  [[nodiscard]] Vector2 WorldMax() const;
  /// Whether the box [lo, hi] (world space) overlaps the bounds.
  [[nodiscard]] bool Overlaps(Vector2 lo, Vector2 hi) const;

  /// The bounds on the scene's level manager, else the first in the scene; nullptr when there are none.
  [[nodiscard]] static const RecycleBounds* Current();
};

}  // namespace dw
