#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/physics/ColliderBounds.hpp"

namespace dw {

/// The level's death bounds: a box around the level manager's object (in the plane). A character whose box has
/// left it entirely has fallen out of the level. Put it on the level manager's object.
class DeathBounds : public Component {
 public:
  DASHWELL_COMPONENT(DeathBounds)

  /// Centre of the box, from the object's position.
  Vector2 center;
  /// Width and height of the box.
  Vector2 size{60.0f, 30.0f};

  template <class V>
  void Fields(V& v) {
    v("center", center);
    v("size", size);
  }

  /// Lower-left and upper-right corners in world space.
  [[nodiscard]] Vector2 WorldMin() const;
  [[nodiscard]] Vector2 WorldMax() const;
  /// Whether `bounds` lie wholly outside the box.
  [[nodiscard]] bool IsOutside(const ColliderBounds& bounds) const;

  /// The bounds on the scene's level manager, else the first in the scene; nullptr when there are none.
  [[nodiscard]] static const DeathBounds* Current();
  /// Whether `bounds` lie outside the level's death bounds; a level without death bounds keeps everything.
  [[nodiscard]] static bool IsOutOfLevel(const ColliderBounds& bounds);
};

}  // namespace dw
