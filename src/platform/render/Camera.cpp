/*
 * Keeps a shared list of the enabled cameras and converts points between world, viewport and
 * screen space for an orthographic view. OnEnable and OnDisable maintain the list that main() and
 * allCameras() read. Screen conversions go through the viewport ones and use the Screen size at
 * the time of the call.
 */
#include "platform/render/Camera.hpp"

#include <algorithm>

#include "platform/engine/GameObject.hpp"
#include "platform/render/Screen.hpp"

namespace dw {
namespace {
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

// registered_ is not copied: a copy that began as true would return early from OnEnable and never
// be listed.
Camera::Camera(const Camera& other)
    : Component(other),
      orthographicSize(other.orthographicSize),
      backgroundColor(other.backgroundColor),
      clearFlags(other.clearFlags),
      depth(other.depth),
      cullingMask(other.cullingMask) {}

// The list holds raw pointers, so a camera destroyed while enabled must leave it here.
Camera::~Camera() { OnDisable(); }

void Camera::OnEnable() {
  if (registered_) return;
  Enabled().push_back(this);
  registered_ = true;
}

void Camera::OnDisable() {
  if (!registered_) return;
  auto& cameras = Enabled();
  cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
  registered_ = false;
}

Camera* Camera::main() {
  const auto& cameras = Enabled();
  for (Camera* c : cameras)
    if (c->gameObject().HasTag("MainCamera")) return c;
  return cameras.empty() ? nullptr : cameras.front();
}

// This is the live list, so enabling or disabling a camera while iterating over it invalidates the
// iterators.
const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}
float Camera::pixelsPerUnit() const {
  // A view 1080 pixels high with size 5 gives 1080 / 10 = 108; the floor avoids division by zero.
  return static_cast<float>(pixelHeight()) / (2.0f * std::max(1e-4f, orthographicSize));
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 eye = transform().position();
  const float halfHeight = std::max(1e-4f, orthographicSize);
  const float halfWidth = halfHeight * aspect();
  // Only the eye's position counts, not its rotation. With size 5, aspect 2 and the eye at x 0,
  // world x 5 gives 0.5 + 5 / 20 = 0.75.
  return {0.5f + (world.x - eye.x) / (2.0f * halfWidth), 0.5f + (world.y - eye.y) / (2.0f * halfHeight),
          world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector3 eye = transform().position();
  const float halfHeight = std::max(1e-4f, orthographicSize);
  const float halfWidth = halfHeight * aspect();
  return {eye.x + (viewport.x - 0.5f) * 2.0f * halfWidth, eye.y + (viewport.y - 0.5f) * 2.0f * halfHeight,
          eye.z + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint({screen.x / static_cast<float>(std::max(1, pixelWidth())),
                               screen.y / static_cast<float>(std::max(1, pixelHeight())), screen.z});
}

}  // namespace dw
