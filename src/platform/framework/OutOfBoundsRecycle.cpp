#include "OutOfBoundsRecycle.hpp"

#include <algorithm>

#include "LevelBox.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"

namespace dw {

void OutOfBoundsRecycle::Awake() {
  // Found once, inactive ones included: pickups switch their parts on and off, and a search per frame
  // would allocate. A copy starts from its own colliders, not the original's.
  colliders_.clear();
  for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>(true)) colliders_.emplace_back(collider);
}

void OutOfBoundsRecycle::OnEnable() { hasEntered_ = false; }

void OutOfBoundsRecycle::Extent(Vector2& lo, Vector2& hi) const {
  bool any = false;
  for (const Ref<Collider2D>& ref : colliders_) {
    const Collider2D* collider = ref.Get();
    if (!collider || !collider->enabledInTree()) continue;
    const auto box = collider->planeBounds();
    const Vector2 a = box.min().xy(), b = box.max().xy();
    lo = any ? Vector2(std::min(lo.x, a.x), std::min(lo.y, a.y)) : a;
    hi = any ? Vector2(std::max(hi.x, b.x), std::max(hi.y, b.y)) : b;
    any = true;
  }
  if (!any) lo = hi = transform().position().xy();
}

void OutOfBoundsRecycle::Update() {
  const LevelBox* bounds = LevelBox::Current(LevelBoxKind::Recycle);
  if (!bounds) return;
  Vector2 lo, hi;
  Extent(lo, hi);
  if (bounds->Overlaps(lo, hi))
    hasEntered_ = true;
  else if (hasEntered_)
    gameObject().SetActive(false);
}

}  // namespace dw
