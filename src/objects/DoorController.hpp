#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Routine.hpp"

namespace dw {

/// A door that slides down in steps as its segment appears and stops just below its closing height; the
/// segment's next appearance starts it from the top again.
class DoorController : public Behaviour {
 public:
  DASHWELL_COMPONENT(DoorController)

  /// The local height from which the door no longer descends.
  static constexpr float kClosedHeight = 7.0f;
  /// Seconds between two steps.
  static constexpr float kStepSeconds = 0.05f;

  /// The local position when the door was enabled.
  Vector3 startPosition;
  /// One step of the descent.
  float OffSetPosition = 0.25f;

  /// Notes where the door starts and lets it down.
  void OnEnable() override;
  /// Back to where it started; the descent stops.
  void OnDisable() override;
  /// Lowers the door by one step every kStepSeconds while it is at or above kClosedHeight.
  Routine DoorDown();

  template <class V>
  void Fields(V& v) {
    v("OffSetPosition", OffSetPosition);
  }
};

}  // namespace dw
