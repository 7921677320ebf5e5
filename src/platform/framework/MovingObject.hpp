#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Math.hpp"

namespace dw {

/// An object that moves on its own along a direction: with the level's running speed (segments and what
/// they carry) or with a speed of its own. The scene's ObjectMover moves every enabled one in a single pass
/// each frame, so that a segment made in this frame moves in this frame too and chained segments stay joined.
class MovingObject : public Behaviour {
 public:
  DASHWELL_COMPONENT(MovingObject)

  /// Direction of travel, scaled by the speed (the world scrolls to the left).
  Vector3 direction{-1.0f, 0.0f, 0.0f};
  /// Moves with the level manager's current speed; otherwise with `speed`.
  bool followLevelSpeed = true;
  /// Units per second when not following the level.
  float speed = 0.0f;

  template <class V>
  void Fields(V& v) {
    v("direction", direction);
    v("followLevelSpeed", followLevelSpeed);
    v("speed", speed);
  }

  /// Joins the scene's mover.
  void OnEnable() override;
  /// Leaves the scene's mover.
  void OnDisable() override;

  /// One frame of movement at `levelSpeed` (used when following the level) over `deltaTime` seconds.
  void Move(float levelSpeed, float deltaTime);

 private:
  // The position is carried in double precision between frames: adding a frame's step to a float position
  // rounds differently for each segment, and over a long run the joints between segments would drift apart.
  // Whenever something else has moved the object (a spawner placing it), the carried position starts again
  // from the transform.
  double x_ = 0.0, y_ = 0.0, z_ = 0.0;
  Vector3 written_;
  bool carried_ = false;
};

}  // namespace dw
