/*
 * Turns the end of a drag into a routine that waits out the fling, picks one of the evenly spaced
 * items and eases the list's normalized position onto it. Both drag handlers share one routine
 * handle and stop it first, so two glides never pull at the list together.
 */
#include "DragSnapper.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/ScrollRect.hpp"

namespace dw {
namespace {

float PositionAlong(const ui::ScrollRect& list, SnapDirection direction) {
  return direction == SnapDirection::Vertical ? list.verticalNormalizedPosition() : list.horizontalNormalizedPosition();
}

void SetPositionAlong(ui::ScrollRect& list, SnapDirection direction, float value) {
  if (direction == SnapDirection::Vertical)
    list.SetVerticalNormalizedPosition(value);
  else
    list.SetHorizontalNormalizedPosition(value);
}

}  // namespace

void DragSnapper::OnBeginDrag(ui::PointerInfo& /*data*/) {
  StopRoutine(snap_);
  snap_ = {};
}

void DragSnapper::OnEndDrag(ui::PointerInfo& /*data*/) {
  StopRoutine(snap_);
  snap_ = StartRoutine(SnapRect());
}

Routine DragSnapper::SnapRect() {
  // The list's vertical speed is what tells a fling has calmed down, whichever axis the list snaps along.
  while (ui::ScrollRect* list = scrollRect.Get()) {
    if (std::fabs(list->velocity.y) <= scrollStopVelocity) break;
    co_await NextFrame{};
  }
  // The wait ends with a slow list or with no list at all; this second lookup tells the two apart.
  ui::ScrollRect* list = scrollRect.Get();
  if (!list) {
    Log::Error("Scroll Rect can not be null");
    co_return;
  }
  if (itemCount == 0) {
    Log::Error("Item count can not be zero");
    co_return;
  }
  // A single item would make the step below a division by zero.
  if (itemCount < 2) {
    Log::Error("Item count must be at least two for a list to snap (", gameObject().name, ")");
    co_return;
  }
  // Leftover inertia would otherwise keep moving the list against the glide.
  list->StopMovement();
  const float start = PositionAlong(*list, direction);
  const float step = 1.0f / static_cast<float>(itemCount - 1);
  // With 5 items the step is 0.25: a start of 0.6 gives 2.4, so item 2 and an end of 0.5. At speed
  // 2 that glide lasts 0.05 seconds.
  const int item = std::clamp(static_cast<int>(std::nearbyint(start / step)), 0, kSnapItemLimit - 1);
  const float end = step * static_cast<float>(item);
  const float snapTime = speed > 0.0f ? std::fabs(end - start) / speed : 0.0f;
  float t = 0.0f;
  while (t < 1.0f) {
    // Capped at 1, so the last pass evaluates the curve exactly at its end. A zero snapTime jumps
    // there in one pass.
    t = snapTime > 0.0f ? std::min(1.0f, t + Time::DeltaTime() / snapTime) : 1.0f;
    if (!(list = scrollRect.Get())) co_return;
    SetPositionAlong(*list, direction, start + (end - start) * curve.Evaluate(t));
    co_await WaitFrameEnd{};
  }
}

}  // namespace dw
