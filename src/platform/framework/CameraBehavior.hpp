#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

class Camera;

/// The base level camera: follows the first running character with a smoothed orthographic camera, widens its
/// zoom with the run's speed, keeps inside the level's rectangle and shakes on request.
class CameraBehavior : public Behaviour {
 public:
  DASHWELL_COMPONENT(CameraBehavior)
  DASHWELL_FIELD_REFS

  /// Offset of the camera from the followed point at the lowest zoom.
  Vector3 MinimumZoom{0.0f, 0.0f, -10.0f};
  /// Offset of the camera from the followed point at the highest zoom.
  Vector3 MaximumZoom{0.0f, 0.0f, -10.0f};
  /// Half the visible height at the lowest zoom, in world units.
  float MinimumZoomOrthographic = 5.0f;
  /// Half the visible height at the highest zoom, in world units.
  float MaximumZoomOrthographic = 5.0f;
  /// Which coordinates of the followed point the camera follows; a cleared one reads as 0.
  bool FollowsPlayerX = true;
  bool FollowsPlayerY = true;
  bool FollowsPlayerZ = false;
  /// Smoothing rate of the follow, per second.
  float CameraSpeed = 10.0f;
  /// Keeps the visible rectangle inside BottomLeftBounds..TopRightBounds.
  bool CameraCanOnlyMoveWithinBounds = false;
  /// Bottom-left corner of the level's visible rectangle, world units.
  Vector2 BottomLeftBounds{-1000.0f, -1000.0f};
  /// Top-right corner of the level's visible rectangle, world units.
  Vector2 TopRightBounds{1000.0f, 1000.0f};
  /// A fixed target followed instead of the character; the character when empty.
  Ref<GameObject> TargetOverride;

  /// Records the camera, the initial position and the starting zoom.
  void Start() override;
  /// Follows, zooms, keeps to the bounds and shakes, once per frame after the characters moved.
  void LateUpdate() override;

  /// Starts a shake: (intensity, duration, decay); the duration falls by decay per second.
  void Shake(Vector3 shakeParameters);
  /// Recomputes the allowed range of the camera centre from the bounds and the main camera's view.
  void GetLevelBounds();

  /// Shakes still run their course (and draw their randomness, so a run stays the same run) but do not move
  /// the camera: for players who asked for less motion.
  void SetShakeShown(bool shown) { shakeShown_ = shown; }
  /// Seconds of shake left.
  [[nodiscard]] float ShakeDuration() const { return shakeDuration; }

  template <class V>
  void Fields(V& v) {
    v("MinimumZoom", MinimumZoom);
    v("MaximumZoom", MaximumZoom);
    v("MinimumZoomOrthographic", MinimumZoomOrthographic);
    v("MaximumZoomOrthographic", MaximumZoomOrthographic);
    v("FollowsPlayerX", FollowsPlayerX);
    v("FollowsPlayerY", FollowsPlayerY);
    v("FollowsPlayerZ", FollowsPlayerZ);
    v("CameraSpeed", CameraSpeed);
    v("CameraCanOnlyMoveWithinBounds", CameraCanOnlyMoveWithinBounds);
    v("BottomLeftBounds", BottomLeftBounds);
    v("TopRightBounds", TopRightBounds);
    v("TargetOverride", TargetOverride);
  }

 protected:
  /// Sets the orthographic size and the zoom offset for the zoom factor t (clamped to 0..1).
  void ApplyZoom(float t);
  /// Clears the coordinates of the followed point that the camera does not follow.
  void MaskFollowedPosition();
  /// Blends from the camera's position toward the zoomed target, then clamps to the bounds when asked.
  void MoveTowardTarget();
  /// The shake offset of this frame; uses up shake duration.
  Vector3 ShakeOffset();
  /// Places the camera at the new position, at the initial depth, plus the shake.
  void PlaceCamera(Vector3 shake);

  Ref<Camera> cameraComponent;
  Vector3 initialPosition;
  Vector3 followedPosition;
  Vector3 currentZoom;
  float xMin = 0.0f;
  float xMax = 0.0f;
  float yMin = 0.0f;
  float yMax = 0.0f;
  Vector3 newCameraPosition;
  float shakeIntensity = 0.0f;
  float shakeDecay = 0.0f;
  bool shakeShown_ = true;
  float shakeDuration = 0.0f;
};

}  // namespace dw
