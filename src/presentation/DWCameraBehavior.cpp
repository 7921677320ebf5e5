/*
 * Chooses the followed point late in the frame, then derives zoom, bounds and camera position from
 * it with the help of the base class. Two game events start routines that ease the lower bound
 * down or up; these share OffsetYFromTarget and BottomLeftBounds.y with LateUpdate, which moves
 * the bound itself while `cameraOffSetDown_` is set.
 */
#include "DWCameraBehavior.hpp"

#include "characters/SlidingController.hpp"
#include "core/GameEvents.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/LevelManager.hpp"
#include "platform/framework/RunnerEvents.hpp"
#include "platform/render/Camera.hpp"

namespace dw {

Ref<Camera> DWCameraBehavior::camera;

void DWCameraBehavior::OnEnable() {
  camera = GetComponent<Camera>();
  gameEvents_ = Engine::Get().events().Listen<GameEvent>([this](const GameEvent& e) { OnGameEvent(e); });
}

void DWCameraBehavior::OnDisable() { gameEvents_.Disconnect(); }

void DWCameraBehavior::LateUpdate() {
  if (const GameManager* gameManager = FindInstance<GameManager>())
    if (gameManager->Status() == GameStatus::Paused) return;

  // With no characters the last followed point is kept; an empty first reference skips the rest of
  // the frame.
  if (LevelManager* levelManager = FindInstance<LevelManager>();
      levelManager && !levelManager->currentPlayableCharacters.empty()) {
    PlayableCharacter* first = levelManager->currentPlayableCharacters.front().Get();
    if (!first) return;
    followedPosition = first->transform().position();
    player = first->gameObject();
    groundPosition = Vector2{followedPosition.x, followedPosition.y};
    // The sliding character keeps the bound under the floor or stair below it, not under its jumps.
    if (const SlidingController* slider = first->GetComponent<SlidingController>())
      groundPosition = slider->GroundPoint();
  }
  // The override replaces the followed point, while `player` and `groundPosition` stay with the
  // character.
  if (GameObject* target = TargetOverride.Get()) followedPosition = target->transform().position();
  if (moveYCamaraBoundWithTarget && cameraOffSetDown_) BottomLeftBounds.y = followedPosition.y - OffsetYFromTarget;
  MaskFollowedPosition();
  ApplyZoom(ZoomFactor());
  GetLevelBounds();
  MoveTowardTarget();
  PlaceCamera(ShakeOffset());
}

float DWCameraBehavior::ZoomFactor() const {
  if (adjustZoomWithPlayerPosition) {
    const float range = maxPlayerYPosition - minPlayerYPosition;
    // An empty height range is a step at its one height rather than a division by zero.
    if (range <= 0.0f) return followedPosition.y >= maxPlayerYPosition ? 1.0f : 0.0f;
    // With the default range of 0 to 10, a height of 4 gives 0.4 and 12 gives 1.
    return math::Clamp01((followedPosition.y - minPlayerYPosition) / range);
  }
  const LevelManager* levelManager = FindInstance<LevelManager>();
  if (!levelManager || levelManager->MaximumSpeed <= 0.0f) return 0.0f;
  return levelManager->Speed / levelManager->MaximumSpeed;
}

void DWCameraBehavior::OnGameEvent(const GameEvent& gameEvent) {
  if (!moveYCamaraBoundWithTarget) return;
  if (gameEvent.EventName == events::kCameraOffSetDown) {
    // A transition still under way would keep writing the same offset and bound.
    StopAllRoutines();
    CameraSpeed = 5.0f;
    StartRoutine(YOffsetDown());
  } else if (gameEvent.EventName == events::kCameraOffSetUp) {
    StopAllRoutines();
    CameraSpeed = 15.0f;
    // Cleared before the routine starts, or LateUpdate would keep overwriting the bound during the
    // rise.
    cameraOffSetDown_ = false;
    StartRoutine(YOffsetUp());
  }
}

Routine DWCameraBehavior::YOffsetDown() {
  minMaxOffset = maxOffset - minOffset;
  float elapsed = 0.0f;
  while (elapsed <= downDuration) {
    // The loop is entered even for a duration of 0, which would otherwise divide 0 by 0.
    const float progress = downDuration > 0.0f ? elapsed / downDuration : 1.0f;
    // With the default offsets 2 and 5, a curve value of 0.5 gives 3.5; ground at 4.2 then rounds
    // to 4 and puts the bound at 0.5.
    OffsetYFromTarget = downCurve.Evaluate(progress) * minMaxOffset + minOffset;
    BottomLeftBounds.y = static_cast<float>(math::RoundToInt(groundPosition.y)) - OffsetYFromTarget;
    elapsed += Time::DeltaTime();
    co_await WaitFrameEnd{};
  }
  // The last frame of the ease falls short of its end; settle on it so the bound does not creep afterwards.
  OffsetYFromTarget = maxOffset;
  cameraOffSetDown_ = true;
  BottomLeftBounds.y = groundPosition.y - maxOffset;
}

Routine DWCameraBehavior::YOffsetUp() {
  minMaxOffset = maxOffset - minOffset;
  float elapsed = 0.0f;
  // Taken once: the bound rises under this height even if the followed point moves on.
  const float startY = followedPosition.y;
  while (elapsed <= upDuration) {
    const float progress = upDuration > 0.0f ? elapsed / upDuration : 1.0f;
    // The eased part is subtracted from maxOffset: with 5 and 2, a curve value of 0.5 gives 3.5
    // and 1 gives 2.
    OffsetYFromTarget = maxOffset - upCurve.Evaluate(progress) * minMaxOffset;
    BottomLeftBounds.y = startY - OffsetYFromTarget;
    elapsed += Time::DeltaTime();
    co_await WaitFrameEnd{};
  }
  OffsetYFromTarget = minOffset;
  BottomLeftBounds.y = startY - minOffset;
}

}  // namespace dw
