#pragma once
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/EventBus.hpp"
#include "platform/engine/Math.hpp"

namespace dw {

/// Shakes its object around where it stands when a hazard asks for a camera shake.
class CameraShaker : public Behaviour {
 public:
  DASHWELL_COMPONENT(CameraShaker)

  /// Listens to camera-shake events.
  void OnEnable() override;
  /// Stops listening.
  void OnDisable() override;

  /// Shakes the object for `duration` seconds by up to `amplitude` units; the frequency is not used. A shake
  /// that starts during another replaces it and keeps its rest position, so the object always ends at rest.
  virtual void ShakeCamera(float duration, float amplitude, float frequency);

  /// Shakes still run their course (and draw their randomness, so a run stays the same run) but leave the
  /// object at rest: for players who asked for less motion.
  void SetShakeShown(bool shown) { shown_ = shown; }
  /// True while a shake runs.
  [[nodiscard]] bool Shaking() const { return shaking_; }

  template <class V>
  void Fields(V& /*v*/) {}

 private:
  Routine Shake(float duration, float amplitude);

  Subscription shakeEvents_;
  RoutineHandle shakeRoutine_;
  Vector3 restPosition_;
  bool shaking_ = false;
  bool shown_ = true;
};

}  // namespace dw
