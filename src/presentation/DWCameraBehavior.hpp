#pragma once
#include "core/EasingCurve.hpp"
#include "platform/engine/EventBus.hpp"
#include "platform/framework/CameraBehavior.hpp"

namespace dw {

class Camera;
struct GameEvent;

/// The run's camera: follows the character, zooms with the run's speed or the character's height, and on
/// sloped levels lowers its lower bound along the ground when the character passes a camera trigger.
class DWCameraBehavior : public CameraBehavior {
 public:
  DASHWELL_COMPONENT(DWCameraBehavior)
  DASHWELL_FIELD_REFS

  /// The camera of the most recently enabled run camera; reward flights convert world points with it.
  static Ref<Camera> camera;

  /// Zoom follows the character's height instead of the run's speed.
  bool adjustZoomWithPlayerPosition = true;
  /// The height range mapped onto the zoom range, world units.
  float maxPlayerYPosition = 10.0f;
  float minPlayerYPosition = 0.0f;
  /// Enables the moving lower bound and the reaction to "CameraOffSetDown" and "CameraOffSetUp".
  bool moveYCamaraBoundWithTarget = false;
  /// Distance between the ground and the lower bound when lowered and when raised, world units.
  float maxOffset = 5.0f;
  float minOffset = 2.0f;
  /// maxOffset - minOffset, taken when a transition starts.
  float minMaxOffset = 0.0f;
  /// Seconds of the lowering and raising transitions, and their easing.
  float downDuration = 1.0f;
  float upDuration = 1.0f;
  EasingCurve downCurve;
  EasingCurve upCurve;
  /// Current distance between the followed point and the lower bound.
  float OffsetYFromTarget = 0.0f;
  /// The followed character's object.
  Ref<GameObject> player;
  /// The ground point under the character.
  Vector2 groundPosition;

  /// True once the lower bound has been lowered.
  [[nodiscard]] bool CameraOffSetDown() const { return cameraOffSetDown_; }

  /// Publishes the camera and listens to game events.
  void OnEnable() override;
  /// Stops listening.
  void OnDisable() override;
  /// Follows, zooms, keeps to the (moving) bounds and shakes; nothing while the run is paused.
  void LateUpdate() override;
  /// Reacts to "CameraOffSetDown" and "CameraOffSetUp" when the moving lower bound is enabled.
  virtual void OnGameEvent(const GameEvent& gameEvent);

  /// Lowers the lower bound along the ground, then keeps it under the followed point.
  Routine YOffsetDown();
  /// Raises the lower bound back to minOffset under where the followed point was.
  Routine YOffsetUp();

  template <class V>
  void Fields(V& v) {
    CameraBehavior::Fields(v);
    v("adjustZoomWithPlayerPosition", adjustZoomWithPlayerPosition);
    v("maxPlayerYPosition", maxPlayerYPosition);
    v("minPlayerYPosition", minPlayerYPosition);
    v("moveYCamaraBoundWithTarget", moveYCamaraBoundWithTarget);
    v("maxOffset", maxOffset);
    v("minOffset", minOffset);
    v("downDuration", downDuration);
    v("upDuration", upDuration);
    v("downCurve", downCurve);
    v("upCurve", upCurve);
  }

 private:
  /// The zoom factor of this frame, before clamping.
  [[nodiscard]] float ZoomFactor() const;

  Subscription gameEvents_;
  bool cameraOffSetDown_ = false;
};

}  // namespace dw
