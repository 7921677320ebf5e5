/*
 * Turns the followed point into a camera position once a frame, in an order that matters: the
 * target is chosen and masked, the speed ratio sets the zoom, the allowed range is worked out from
 * the main camera's view, and only then is the move blended and clamped. Most steps hand results
 * on through member fields, so a step moved earlier would read last frame's values. Shake is added
 * after the clamp and can carry the view past the bounds.
 */
#include "CameraBehavior.hpp"

#include <algorithm>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/LevelManager.hpp"
#include "platform/render/Camera.hpp"

namespace dw {

void CameraBehavior::Start() {
  cameraComponent = GetComponent<Camera>();
  initialPosition = transform().position();
  newCameraPosition = initialPosition;
  ApplyZoom(0.0f);
}

void CameraBehavior::LateUpdate() {
  LevelManager* levelManager = FindInstance<LevelManager>();
  if (levelManager && !levelManager->currentPlayableCharacters.empty()) {
    PlayableCharacter* first = levelManager->currentPlayableCharacters.front().Get();
    if (!first) return;
    followedPosition = first->transform().position();
  }
  // The override wins over the character; with neither, the point from the last frame is used
  // again.
  if (GameObject* target = TargetOverride.Get()) followedPosition = target->transform().position();
  MaskFollowedPosition();
  float t = 0.0f;
  if (levelManager && levelManager->MaximumSpeed > 0.0f) t = levelManager->Speed / levelManager->MaximumSpeed;
  ApplyZoom(t);
  GetLevelBounds();
  MoveTowardTarget();
  PlaceCamera(ShakeOffset());
}

void CameraBehavior::Shake(Vector3 shakeParameters) {
  shakeIntensity = shakeParameters.x;
  shakeDuration = shakeParameters.y;
  shakeDecay = shakeParameters.z;
}

void CameraBehavior::GetLevelBounds() {
  const Camera* main = Camera::main();
  if (!main) return;
  const float height = 2.0f * main->orthographicSize;
  const float width = height * main->aspect();
  // The camera centre has to stay half a view inside each edge: an orthographic size of 5 at
  // aspect 2 sees 20 by 10 units, so bounds of -1000 to 1000 leave -990 to 990 in x and -995 to
  // 995 in y.
  xMin = BottomLeftBounds.x + width / 2.0f;
  xMax = TopRightBounds.x - width / 2.0f;
  yMin = BottomLeftBounds.y + height / 2.0f;
  yMax = TopRightBounds.y - height / 2.0f;
}

void CameraBehavior::ApplyZoom(float t) {
  const float k = math::Clamp01(t);
  if (Camera* camera = cameraComponent.Get())
    camera->orthographicSize = math::Lerp(MinimumZoomOrthographic, MaximumZoomOrthographic, k);
  currentZoom = math::Lerp(MinimumZoom, MaximumZoom, k);
}

void CameraBehavior::MaskFollowedPosition() {
  if (!FollowsPlayerX) followedPosition.x = 0.0f;
  if (!FollowsPlayerY) followedPosition.y = 0.0f;
  if (!FollowsPlayerZ) followedPosition.z = 0.0f;
}

void CameraBehavior::MoveTowardTarget() {
  const Vector3 target = currentZoom + followedPosition;
  newCameraPosition = math::Lerp(transform().position(), target, CameraSpeed * Time::DeltaTime());
  if (CameraCanOnlyMoveWithinBounds) {
    // Clamp by hand: a level narrower than the view gives xMin > xMax, where the upper side wins.
    newCameraPosition.x = std::min(std::max(newCameraPosition.x, xMin), xMax);
    newCameraPosition.y = std::min(std::max(newCameraPosition.y, yMin), yMax);
  }
}

Vector3 CameraBehavior::ShakeOffset() {
  if (shakeDuration <= 0.0f) return Vector3{};
  // Scaling by the duration left makes the shake fade out instead of stopping at full strength.
  const Vector3 offset = Engine::Get().random().InsideUnitSphere() * shakeIntensity * shakeDuration;
  shakeDuration -= shakeDecay * Time::DeltaTime();
  return shakeShown_ ? offset : Vector3{};
}

void CameraBehavior::PlaceCamera(Vector3 shake) {
  // Depth comes from the start position, so the blended z is dropped and only shake moves the
  // camera in depth.
  transform().SetPosition(Vector3{newCameraPosition.x, newCameraPosition.y, initialPosition.z} + shake);
}

}  // namespace dw
