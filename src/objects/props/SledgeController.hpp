#pragma once
#include "core/EasingCurve.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Routine.hpp"

namespace dw {

/// A sledge in the House: the sliding character who touches it rides it. The one it leaves behind on a floor
/// keeps the runner's pace at first, falls behind as its slow-down curve rises, then goes.
class SledgeController : public Behaviour {
 public:
  DASHWELL_COMPONENT(SledgeController)

  /// The physics layer a sledge left behind moves to, where it is no longer picked up.
  static constexpr int kLeftBehindLayer = 15;
  /// Seconds a sledge left behind lingers after its slow-down before it goes.
  static constexpr float kLingerSeconds = 1.0f;

  /// Seconds of the slow-down.
  float slowDownDuration = 1.0f;
  /// How much of half the run's speed the sledge has lost, over the slow-down (0..1 of its duration).
  EasingCurve slowDownCurve;

  /// A sliding character tagged "Player" that touches it gets on; the sledge goes out of the level.
  void OnTriggerBegin(Collider2D& other) override;
  /// A sledge left behind: no longer picked up, it falls behind and goes.
  void StartSlowDown();
  Routine SlowDown();

  template <class V>
  void Fields(V& v) {
    v("slowDownDuration", slowDownDuration);
    v("slowDownCurve", slowDownCurve);
  }
};

}  // namespace dw
