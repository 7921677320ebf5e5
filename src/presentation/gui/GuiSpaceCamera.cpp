/*
 * Centres the object's camera on the screen at one unit per pixel, repeating the work every
 * LateUpdate so that a changed screen size is followed.
 */
#include "GuiSpaceCamera.hpp"

#include "platform/engine/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"

namespace dw {

void GuiSpaceCamera::Align() {
  Camera* camera = GetComponent<Camera>();
  if (!camera) {
    Log::Error(gameObject().name, ": GuiSpaceCamera needs a Camera on the same object");
    // Disabling the component keeps LateUpdate from logging the same error every frame.
    SetEnabled(false);
    return;
  }
  const float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  if (width <= 0.0f || height <= 0.0f) return;
  // The orthographic size is half the visible height. At 1920 by 1080 it is 540 and the camera
  // stands at (960, 540), which puts the view's bottom edge at 0.
  camera->orthographicSize = height * 0.5f;
  const Vector3 position = transform().position();
  transform().SetPosition({width * 0.5f, height * 0.5f, position.z});
}

}  // namespace dw
