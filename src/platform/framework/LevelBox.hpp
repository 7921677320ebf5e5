#pragma once
#include <cstdint>

#include "platform/assets/EnumNames.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/physics/ColliderBounds.hpp"

namespace dw {

/// What a level box marks out.
enum class LevelBoxKind : uint8_t {
  /// A character whose box has left it entirely has fallen out of the level.
  Death,
  /// Scrolled objects are recycled once they have left it.
  Recycle,
};
DASHWELL_ENUM_NAMES(LevelBoxKind, {LevelBoxKind::Death, "Death"}, {LevelBoxKind::Recycle, "Recycle"})

/// A box around the level manager's object (in the plane) that the level measures against; which one it is, is
/// its kind. Put one of each kind on the level manager's object.
class LevelBox : public Component {
 public:
  DASHWELL_COMPONENT(LevelBox)

  LevelBoxKind kind = LevelBoxKind::Death;
  /// Centre of the box, from the object's position.
  Vector2 center;
  /// Width and height of the box.
  Vector2 size{60.0f, 30.0f};

  template <class V>
  void Fields(V& v) {
    v("kind", kind);
    v("center", center);
    v("size", size);
  }

  /// Lower-left and upper-right corners in world space.
  [[nodiscard]] Vector2 WorldMin() const;
  [[nodiscard]] Vector2 WorldMax() const;
  /// Whether the box [lo, hi] (world space) overlaps this one; touching edges overlap.
  [[nodiscard]] bool Overlaps(Vector2 lo, Vector2 hi) const;
  /// Whether `bounds` lie wholly outside the box.
  [[nodiscard]] bool IsOutside(const ColliderBounds& bounds) const;

  /// The box of `kind` on the scene's level manager, else the first of that kind in the scene; nullptr when
  /// there is none.
  [[nodiscard]] static const LevelBox* Current(LevelBoxKind kind);
  /// Whether `bounds` lie outside the level's death box; a level without one keeps everything.
  [[nodiscard]] static bool IsOutOfLevel(const ColliderBounds& bounds);
};

}  // namespace dw
