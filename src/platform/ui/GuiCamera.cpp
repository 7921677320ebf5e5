/*
 * Maps world points into flat UI space through a world camera, and screen points into canvas
 * units, giving the screen point back unchanged without a canvas.
 */
#include "platform/ui/GuiCamera.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Canvas.hpp"

namespace dw::ui {

Vector3 GuiCamera::WorldToUiPoint(const Camera& worldCamera, Vector3 world) const {
  world.z = 0.0f;
  return ScreenToWorldPoint(worldCamera.WorldToScreenPoint(world));
}

Vector2 GuiCamera::ScreenToCanvasPoint(Vector2 screen) const {
  const Canvas* canvas = owner() ? Canvas::Find(gameObject()) : nullptr;
  return canvas ? canvas->ScreenToCanvasPoint(screen) : screen;
}

}  // namespace dw::ui
