#pragma once
#include <cstdint>
#include <vector>

#include "platform/assets/EnumNames.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"

namespace dw {

/// Whether a camera clears the view before drawing.
enum class CameraClear { SolidColor, Nothing };
DASHWELL_ENUM_NAMES(CameraClear, {CameraClear::SolidColor, "SolidColor"}, {CameraClear::Nothing, "Nothing"})

/// An orthographic camera: it shows `orthographicSize` units above and below its position, and as much across
/// as the view's aspect allows. Screen points are in pixels with the origin at the bottom-left of the view and
/// y upwards; their z is the depth in front of the camera. Viewport points are the same in fractions (0..1).
class Camera : public Component {
 public:
  DASHWELL_COMPONENT(Camera)
  Camera() = default;
  Camera(const Camera& other);
  ~Camera() override;

  /// Half the visible height in world units.
  float orthographicSize = 5.0f;
  Color backgroundColor{0.15f, 0.2f, 0.28f, 1.0f};
  CameraClear clearFlags = CameraClear::SolidColor;
  /// Cameras draw in increasing depth.
  float depth = 0.0f;
  /// Object layers (bit per layer) whose sprites this camera draws.
  uint32_t cullingMask = 0xffffffffu;

  template <class V>
  void Fields(V& v) {
    v("orthographicSize", orthographicSize);
    v("backgroundColor", backgroundColor);
    v("clearFlags", clearFlags);
    v("depth", depth);
    v("cullingMask", cullingMask);
  }

  /// The camera tagged "MainCamera", else the first enabled camera; nullptr when none is enabled.
  [[nodiscard]] static Camera* main();
  /// Every enabled camera, in the order they were enabled.
  [[nodiscard]] static const std::vector<Camera*>& allCameras();

  [[nodiscard]] int pixelWidth() const;
  [[nodiscard]] int pixelHeight() const;
  /// Width over height of the view.
  [[nodiscard]] float aspect() const;
  /// Screen pixels per world unit.
  [[nodiscard]] float pixelsPerUnit() const;

  [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
  [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
  [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
  [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool registered_ = false;
};

}  // namespace dw
