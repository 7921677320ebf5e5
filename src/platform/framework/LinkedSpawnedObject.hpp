#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"

namespace dw {

/// A segment that a linked spawner chains: the next segment's entry point is placed on this one's exit point.
/// Both points are given in the segment's own space (where its floor starts and ends).
class LinkedSpawnedObject : public Component {
 public:
  DASHWELL_COMPONENT(LinkedSpawnedObject)

  /// Where the segment joins the one before it, in its local space.
  Vector3 entryPoint;
  /// Where the next segment joins it, in its local space.
  Vector3 exitPoint;

  template <class V>
  void Fields(V& v) {
    v("entryPoint", entryPoint);
    v("exitPoint", exitPoint);
  }

  /// The entry point in world space, from the transform as it is now.
  [[nodiscard]] Vector3 EntryPointWorld() const;
  /// The exit point in world space, from the transform as it is now.
  [[nodiscard]] Vector3 ExitPointWorld() const;
  /// Moves the segment so that its entry point lies on `point` (world space).
  void PlaceEntryAt(Vector3 point);
};

}  // namespace dw
