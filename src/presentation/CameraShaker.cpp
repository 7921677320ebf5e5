/*
 * Turns shake events into a routine that nudges the object's local position frame by frame and
 * puts it back at the end. `shaking_` guards the saved rest position: it is read from the
 * transform only when no shake is running.
 */
#include "CameraShaker.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/RunnerEvents.hpp"

namespace dw {

void CameraShaker::OnEnable() {
  shakeEvents_ = Engine::Get().events().Listen<CameraShakeEvent>(
      [this](const CameraShakeEvent& e) { ShakeCamera(e.duration, e.amplitude, e.frequency); });
}

void CameraShaker::OnDisable() {
  shakeEvents_.Disconnect();
  // A shaker switched off mid-shake leaves its object where it belongs.
  if (shaking_) {
    // The stopped routine does not reach its own reset, so the position is restored here.
    StopRoutine(shakeRoutine_);
    transform().SetLocalPosition(restPosition_);
  }
  shaking_ = false;
}

void CameraShaker::ShakeCamera(float duration, float amplitude, float /*frequency*/) {
  if (shaking_) {
    StopRoutine(shakeRoutine_);
  } else {
    restPosition_ = transform().localPosition();
  }
  shaking_ = true;
  shakeRoutine_ = StartRoutine(Shake(duration, amplitude));
}

Routine CameraShaker::Shake(float duration, float amplitude) {
  float elapsed = 0.0f;
  while (elapsed < duration) {
    const Vector2 jolt = Engine::Get().random().InsideUnitCircle() * amplitude;
    const Vector3 goal = shown_ ? restPosition_ + Vector3{jolt} : restPosition_;
    // The blend fades from 0.4 towards 0: halfway through, the object covers 0.2 of the way to the
    // goal in a frame.
    transform().SetLocalPosition(math::Lerp(transform().localPosition(), goal, (1.0f - elapsed / duration) * 0.4f));
    elapsed += Time::DeltaTime();
    co_await NextFrame{};
  }
  transform().SetLocalPosition(restPosition_);
  shaking_ = false;
}

}  // namespace dw
