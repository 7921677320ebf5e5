#include "CreditDefilement.hpp"

#include "platform/engine/Time.hpp"
#include "platform/ui/RectTransform.hpp"

namespace dw {
namespace {

// A UI block's place is its anchored position, which its transform only follows at the next layout pass.
Vector3 PlaceOf(const GameObject& block) {
  const Vector3 local = block.transform().localPosition();
  if (const auto* rect = block.GetComponent<ui::RectTransform>())
    return {rect->anchoredPosition().x, rect->anchoredPosition().y, local.z};
  return local;
}

void Place(GameObject& block, Vector3 position) {
  if (auto* rect = block.GetComponent<ui::RectTransform>()) {
    rect->SetAnchoredPosition({position.x, position.y});
    return;
  }
  block.transform().SetLocalPosition(position);
}

}  // namespace

void CreditDefilement::Start() {
  if (hasStartPosition_) return;
  if (GameObject* block = content.Get()) startLocalPosition = PlaceOf(*block);
  hasStartPosition_ = true;
}

void CreditDefilement::OnEnable() {
  // The first enable comes before Start: the position noted then is where the content already is.
  Start();
  if (GameObject* block = content.Get()) Place(*block, startLocalPosition);
  StopRoutine(scroll_);
  scroll_ = StartRoutine(MoveContent());
}

void CreditDefilement::OnBeginDrag(ui::PointerInfo& /*data*/) {
  StopRoutine(scroll_);
  scroll_ = {};
}

Routine CreditDefilement::MoveContent() {
  co_await WaitSeconds{waitTime};
  GameObject* block = content.Get();
  if (!block) co_return;
  const Vector3 start = PlaceOf(*block);
  const Vector3 end = targetPosition + startLocalPosition;
  float elapsed = 0.0f;
  while (elapsed <= duration) {
    // The curve may overshoot on purpose (a bounce at the end), so the factor is not clamped.
    const float t = duration > 0.0f ? animationCurve.Evaluate(elapsed / duration) : 1.0f;
    if (!(block = content.Get())) co_return;
    Place(*block, start + (end - start) * t);
    elapsed += Time::DeltaTime();
    co_await WaitFrameEnd{};
  }
}

}  // namespace dw
