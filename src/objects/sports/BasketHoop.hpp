#pragma once
#include "core/EasingCurve.hpp"
#include "objects/DWCoin.hpp"
#include "platform/assets/AssetRef.hpp"
#include "platform/assets/Prefab.hpp"

namespace dw {

class IndoorSportsController;

/// A basketball hoop: it scores like a coin when a runner touches it, and the first sports runner to touch it
/// since it appeared is pulled up to the rim for a dunk, drops a ball through the net and falls back with two
/// jumps to spare. It stays in place after being used.
class BasketHoop : public DWCoin {
 public:
  DASHWELL_COMPONENT(BasketHoop)
  DASHWELL_FIELD_REFS

  /// Offset from the hoop where the reward flight and the pick effect start.
  Vector3 trailPos;
  /// The ball dropped through the net.
  AssetRef<Prefab> baskball;
  /// The rim point the runner's hand is pulled to, and where the dunked ball appears.
  Ref<GameObject> handSnapPoint;
  Ref<GameObject> ballSpawnPoint;
  Vector3 handSnapOffset;
  /// Seconds the dunk lasts, and the time into it when the dunk's look and the ball start.
  float smashDuration = 0.6f;
  float delayBeforeSmashAnimation = 0.25f;
  /// The pull toward the rim over the dunk's elapsed fraction.
  EasingCurve smashSnappingCurve;
  /// The hoop has not dunked since it was last enabled.
  bool notYetUsed = true;

  void OnEnable() override;
  void TriggerEnter(GameObject& collidingObject) override;
  /// The hoop stays where it is.
  void Hide() override {}

  template <class V>
  void Fields(V& v) {
    DWCoin::Fields(v);
    v("trailPos", trailPos);
    v("baskball", baskball);
    v("handSnapPoint", handSnapPoint);
    v("ballSpawnPoint", ballSpawnPoint);
    v("handSnapOffset", handSnapOffset);
    v("smashDuration", smashDuration);
    v("delayBeforeSmashAnimation", delayBeforeSmashAnimation);
    v("smashSnappingCurve", smashSnappingCurve);
  }

 private:
  Routine Dunk(Ref<IndoorSportsController> runner);
  void DropBall();
};

}  // namespace dw
