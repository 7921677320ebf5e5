/*
 * Moves a reward icon across the HUD in a routine that takes one step per frame, then reports the
 * arrival and removes the flight's objects. A flight from the world first converts its start into
 * the GUI camera's space and then runs like any other.
 */
#include "ObjectTrail.hpp"

#include "LevelGUI.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Camera.hpp"

namespace dw {

namespace {
constexpr float kArrivalDistance = 0.05f;
constexpr float kLingerSeconds = 0.01f;
}  // namespace

void ObjectTrail::MoveFromUIPosition(Vector2 startPosition, Vector2 targetPosition, Callback onReachedCallback) {
  StartRoutine("Flight", Flight(startPosition, targetPosition, std::move(onReachedCallback)));
}

void ObjectTrail::MoveFromWorldPosition(Vector2 worldPosition, Vector2 uiPosition, Callback onReachedCallback) {
  MoveFromUIPosition(ConvertWorldToUIPoint(worldPosition), uiPosition, std::move(onReachedCallback));
}

Vector2 ObjectTrail::ConvertWorldToUIPoint(Vector2 worldPosition) const {
  const Camera* levelCamera = Camera::main();
  const LevelGUI* gui = LevelGUI::FindInstance();
  const Camera* guiCamera = gui ? gui->GUICamera() : nullptr;
  // Without both cameras there is no second space to convert into: the point already is where it is drawn.
  if (!levelCamera || !guiCamera) return worldPosition;
  const Vector3 screen = levelCamera->WorldToScreenPoint(Vector3(worldPosition.x, worldPosition.y, 0.0f));
  return guiCamera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f)).xy();
}

// Without an icon the trail object itself flies.
Transform& ObjectTrail::IconTransform() const {
  SpriteRenderer* sprite = icon.Get();
  return sprite ? sprite->transform() : transform();
}

// The arguments are taken by value because the routine outlives the call that starts it.
Routine ObjectTrail::Flight(Vector2 start, Vector2 target, Callback onReached) {
  float elapsed = 0.0f;
  const Vector2 detour = start + Engine::Get().random().InsideUnitCircle() * randomMaxDistance;
  IconTransform().SetPosition(Vector3(start.x, start.y, 0.0f));
  const int64_t startFrame = Time::FrameCount();
  // A duration of zero or less skips the loop, so nothing divides by zero and the callback still
  // runs.
  while (elapsed < transitionDuration) {
    elapsed += Time::DeltaTime();
    const float t = elapsed / transitionDuration;
    // Looked up again at each step, since the icon may have gone while the routine waited.
    Transform& iconTransform = IconTransform();
    Vector3 position = iconTransform.position();
    // Both pulls start from where the icon is now, not from the start point, so a curve value is
    // the share of the remaining distance covered in this step: at 0.25, an icon 4 units away
    // moves 1. The detour pulls only in the first half of the time.
    if (t < 0.5f) position = math::Lerp(position, Vector3(detour.x, detour.y, position.z), randomCurve.Evaluate(t));
    position = math::Lerp(position, Vector3(target.x, target.y, position.z), transitionCurve.Evaluate(t));
    iconTransform.SetPosition(position);
    if (Vector2::Distance(position.xy(), target) < kArrivalDistance) break;
    // The first step runs in the frame the flight starts; the next ones at the end of each following frame.
    co_await WaitFrameEnd{};
    // When the first wait ends within the starting frame, a second one is needed, or that frame's
    // delta time would count twice.
    if (Time::FrameCount() == startFrame) co_await WaitFrameEnd{};
  }
  // The callback is optional, and calling an empty std::function would throw.
  if (onReached) onReached();
  co_await WaitSeconds{kLingerSeconds};
  // An icon outside this object's hierarchy would be left behind, so it is destroyed separately.
  if (SpriteRenderer* sprite = icon.Get(); sprite && !sprite->transform().IsChildOf(transform()))
    Destroy(sprite->gameObject());
  Destroy(gameObject());
}

}  // namespace dw
