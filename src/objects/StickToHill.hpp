#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

class FollowTarget;

/// Glues a decoration or a prop onto the terrain once: each frame until it finds ground below it with the
/// terrain ray, then it stands on the surface, turned to the slope, and follows that piece of terrain for the
/// rest of its life (a reused object keeps the piece it first stuck to).
class StickToHill : public Behaviour {
 public:
  DASHWELL_COMPONENT(StickToHill)
  DASHWELL_FIELD_REFS

  /// Reach of the terrain ray.
  float RaycastLength = 5000000.0f;
  /// Where the last ray started, what it hit and the slope there (degrees).
  Vector2 _detectGroundRaycastOrigin;
  Vector2 _groundPosition;
  float _belowSlopeAngle = 0.0f;
  /// The follow component it points at the terrain piece (found or added on its object).
  Ref<FollowTarget> follow;
  /// Stuck for good.
  bool _stuck = false;

  template <class V>
  void Fields(V& v) {
    v("RaycastLength", RaycastLength);
  }

  void Update() override;

 protected:
  /// Casts the ray and, on a hit, places the object `lift` above the ground, tilted when `tilt` is set, and
  /// starts following the piece hit. False while there is no terrain below.
  bool TryToStick(float lift, bool tilt);
};

/// The game's sticker: like StickToHill, but it sits a random height above the surface (drawn each time it is
/// enabled) and turns to the slope only when asked.
class DWStickToHill : public StickToHill {
 public:
  DASHWELL_COMPONENT(DWStickToHill)
  DASHWELL_FIELD_REFS

  /// Lowest and highest extra height above the ground.
  Vector2 minMaxOffset;
  /// Turn to the slope.
  bool rotate = false;
  /// The extra height drawn for this appearance.
  float yOffset = 0.0f;

  template <class V>
  void Fields(V& v) {
    StickToHill::Fields(v);
    v("minMaxOffset", minMaxOffset);
    v("rotate", rotate);
  }

  void OnEnable() override;
  void Update() override;
};

}  // namespace dw
