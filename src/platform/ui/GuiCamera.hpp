#pragma once
#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"

namespace dw {
class Camera;
}

namespace dw::ui {

/// The UI's camera, on a root canvas: it turns screen points into the space UI objects live in and back, and world
/// points seen by a world camera into UI points (reward icons fly from where they were earned to the HUD). UI
/// world space is screen pixels, origin bottom-left, y up; its depth is 0.
class GuiCamera : public Component {
 public:
  DASHWELL_COMPONENT(GuiCamera)

  [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const { return {screen.x, screen.y, 0.0f}; }
  [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 ui) const { return {ui.x, ui.y, 0.0f}; }
  /// A point of the world `worldCamera` shows (at depth 0) as a UI point.
  [[nodiscard]] Vector3 WorldToUiPoint(const Camera& worldCamera, Vector3 world) const;
  /// A screen point in the canvas's units from its centre (anchored positions of the canvas's children).
  [[nodiscard]] Vector2 ScreenToCanvasPoint(Vector2 screen) const;
};

}  // namespace dw::ui
