#pragma once
#include "objects/DWCoin.hpp"
#include "objects/Sensor.hpp"

namespace dw {

/// The volleyball net: a ball (tag "Ball") reaching its objective zone scores like a coin, with its flight and
/// pick effect, and is left to fly on; anything touching the net itself makes it sway ("BallTouch"). Runners
/// pass it without taking anything.
class VolleyNet : public DWCoin {
 public:
  DASHWELL_COMPONENT(VolleyNet)
  DASHWELL_FIELD_REFS

  /// Offset from the net where the reward flight starts.
  Vector3 trailPos;
  /// The net's own animator (the coin's animator plays nothing here).
  Ref<Animator> netAnimator;
  /// The zone a ball must reach, and the net itself.
  Ref<Sensor> objective;
  Ref<Sensor> collision;

  void OnEnable() override;
  void OnDisable() override;
  /// A runner's touch takes nothing: only balls score.
  void TriggerEnter(GameObject& /*collidingObject*/) override {}
  void Hide() override {}

  template <class V>
  void Fields(V& v) {
    DWCoin::Fields(v);
    v("trailPos", trailPos);
    v("animator", netAnimator);
    v("objective", objective);
    v("collision", collision);
  }

 private:
  void BallReachedObjective(Collider2D& other);
  int objectiveListener_ = 0;
  int collisionListener_ = 0;
};

}  // namespace dw
