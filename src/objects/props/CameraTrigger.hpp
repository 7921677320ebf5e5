#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"

namespace dw {

/// Where the House's ground drops away to a lower floor: the first "Player" to pass it after its segment
/// appears tells the camera to lower its bottom bound ("CameraOffSetDown").
class CameraTrigger : public Behaviour {
 public:
  DASHWELL_COMPONENT(CameraTrigger)

  /// The camera was told since the trigger was last enabled.
  bool wasTriggered = false;

  void OnEnable() override;
  void OnTriggerBegin(Collider2D& other) override;

  template <class V>
  void Fields(V& /*v*/) {}
};

}  // namespace dw
