#include "CreditDefilement.hpp"

#include "platform/engine/Time.hpp"

namespace dw {

void CreditDefilement::Start() {
  if (hasStartPosition_) return;
  if (GameObject* block = content.Get()) startLocalPosition = block->transform().localPosition();
  hasStartPosition_ = true;
}

void CreditDefilement::OnEnable() {
  // The first enable comes before Start: the position noted then is where the content already is.
  Start();
  if (GameObject* block = content.Get()) block->transform().SetLocalPosition(startLocalPosition);
  StopRoutine(scroll_);
  scroll_ = StartRoutine(MoveContent());
}

void CreditDefilement::OnBeginDrag(ui::PointerEventData& /*data*/) {
  StopRoutine(scroll_);
  scroll_ = {};
}

Routine CreditDefilement::MoveContent() {
  co_await WaitForSeconds{waitTime};
  GameObject* block = content.Get();
  if (!block) co_return;
  const Vector3 start = block->transform().localPosition();
  const Vector3 end = targetPosition + startLocalPosition;
  float elapsed = 0.0f;
  while (elapsed <= duration) {
    // The curve may overshoot on purpose (a bounce at the end), so the factor is not clamped.
    const float t = duration > 0.0f ? animationCurve.Evaluate(elapsed / duration) : 1.0f;
    if (!(block = content.Get())) co_return;
    block->transform().SetLocalPosition(start + (end - start) * t);
    elapsed += Time::DeltaTime();
    co_await WaitForEndOfFrame{};
  }
}

}  // namespace dw
