/*
 * Picks the canvas scaler's match value from the aspect ratio when the component awakes.
 */
#include "ResizeCanvas.hpp"

#include "platform/engine/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/CanvasScaling.hpp"

namespace dw {

void ResizeCanvas::Awake() {
  auto* scaler = GetComponent<ui::CanvasScaling>();
  if (!scaler) {
    Log::Warning("ResizeCanvas on '", gameObject().name, "' has no canvas scaler beside it; nothing is resized");
    return;
  }
  float aspect = 0.0f;
  if (Camera* camera = Camera::main())
    aspect = camera->aspect();
  else if (Screen::height() > 0)
    aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  // 21:9 is about 2.33 and gets 0.4; 16:9 is about 1.78 and gets 0, as does an aspect left at 0.
  scaler->matchWidthOrHeight = aspect > kWideAspect ? kWideMatch : 0.0f;
}

}  // namespace dw
