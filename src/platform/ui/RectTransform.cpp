/*
 * Converts anchors, pivot, size delta and anchored position into a rectangle and a local position
 * on the Transform. Setters go through Edit and the layout pass through Layout; both call Sync
 * first and Apply last. written_ holds the x and y last put on the Transform, so a different
 * position there means the object was moved directly, and Sync folds that move into
 * anchoredPosition_ before Apply can overwrite it.
 */
#include "platform/ui/RectTransform.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Canvas.hpp"

namespace dw::ui {
namespace {
float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

Rect RectTransform::ParentRect() const {
  const Transform* parent = transform().parent();
  if (!parent) return {};
  if (const auto* rt = parent->gameObject().GetComponent<RectTransform>()) return rt->rect();
  return {};  // a plain object: a point at its origin
}

// The result is relative to the pivot. A parent 200 wide with anchors 0.25 and 0.75 and a size
// delta of 20 gives 200 * 0.5 + 20 = 120, from -60 to 60 with the pivot at 0.5.
Rect RectTransform::RectIn(const Rect& p) const {
  const Vector2 size{p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                     p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& p) const {
  return {p.x + p.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
          p.y + p.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

Rect RectTransform::rect() const {
  if (const Canvas* canvas = gameObject().GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
    return canvas->rootRect();
  return RectIn(ParentRect());
}

void RectTransform::Sync(const Rect& parentRect) {
  const Vector3 local = transform().localPosition();
  // Before the first Apply there is nothing to compare with, so the Transform's own position is
  // ignored.
  if (hasWritten_ && (local.x != written_.x || local.y != written_.y))
    anchoredPosition_ = Vector2{local.x, local.y} - AnchorReference(parentRect);
}

void RectTransform::Apply(const Rect& parentRect) {
  if (const Canvas* canvas = gameObject().GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) return;
  const Vector2 p = AnchorReference(parentRect) + anchoredPosition_;
  Vector3 local = transform().localPosition();
  if (local.x != p.x || local.y != p.y) {
    local.x = p.x;
    local.y = p.y;
    transform().SetLocalPosition(local);
  }
  written_ = p;
  hasWritten_ = true;
}

template <class F>
void RectTransform::Edit(F&& change) {
  if (!owner()) {
    change();
    return;
  }
  const Rect parent = ParentRect();
  // Must run before the change: an outside move has to be measured from the old anchors and pivot.
  Sync(parent);
  change();
  Apply(parent);
}

// Gives what Sync would store, without storing it.
Vector2 RectTransform::anchoredPosition() const {
  if (!owner() || !hasWritten_) return anchoredPosition_;
  const Vector3 local = transform().localPosition();
  if (local.x == written_.x && local.y == written_.y) return anchoredPosition_;
  return Vector2{local.x, local.y} - AnchorReference(ParentRect());
}

Vector2 RectTransform::offsetMin() const {
  const Vector2 a = anchoredPosition();
  return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
  const Vector2 a = anchoredPosition();
  return {a.x + sizeDelta_.x * (1.0f - pivot_.x), a.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

void RectTransform::SetAnchorMin(Vector2 v) {
  Edit([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
  Edit([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Edit([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::SetPivot(Vector2 v) {
  Edit([&] { pivot_ = v; });
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  Edit([&] { anchoredPosition_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
  Edit([&] { sizeDelta_ = v; });
}

void RectTransform::SetOffsetMin(Vector2 v) {
  Edit([&] {
    const Vector2 current{anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
    const Vector2 offset = v - current;
    // Keeps the upper right corner in place. With pivot 0.5, an offset of 10 takes 10 off the size
    // and moves the pivot by 5.
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2{offset.x * (1.0f - pivot_.x), offset.y * (1.0f - pivot_.y)};
  });
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Edit([&] {
    const Vector2 current{anchoredPosition_.x + sizeDelta_.x * (1.0f - pivot_.x),
                          anchoredPosition_.y + sizeDelta_.y * (1.0f - pivot_.y)};
    const Vector2 offset = v - current;
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2{offset.x * pivot_.x, offset.y * pivot_.y};
  });
}

void RectTransform::SetSizeAlong(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  const Rect parent = owner() ? ParentRect() : Rect{};
  const float span = (i == 0 ? parent.width : parent.height) * (Along(anchorMax_, i) - Along(anchorMin_, i));
  Vector2 delta = sizeDelta_;
  // Leaves out the part the anchors supply: a parent 200 wide with anchors 0 and 1 needs a delta
  // of -50 for a size of 150.
  Along(delta, i) = size - span;
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  Edit([&] {
    Along(anchorMin_, i) = end ? 1.0f : 0.0f;
    Along(anchorMax_, i) = end ? 1.0f : 0.0f;
    Along(sizeDelta_, i) = size;
    const float p = Along(pivot_, i);
    // The signed distance from the anchored edge to the pivot. Inset 10, size 30 and pivot 0.5
    // give 25 from the left or bottom, -25 from the right or top.
    Along(anchoredPosition_, i) = end ? -inset - size * (1.0f - p) : inset + size * p;
  });
}

void RectTransform::Stretch(float inset) {
  Edit([&] {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-2.0f * inset, -2.0f * inset};
    // Keeps the inset equal on both sides for any pivot: an inset of 10 gives 0 at pivot 0.5 and
    // 10 at pivot 0.
    anchoredPosition_ = {inset * (1.0f - 2.0f * pivot_.x), inset * (1.0f - 2.0f * pivot_.y)};
  });
}

void RectTransform::WorldCorners(Vector3 corners[4]) const {
  const Rect r = rect();
  const Transform& t = transform();
  corners[0] = t.LocalToWorld({r.xMin(), r.yMin(), 0});
  corners[1] = t.LocalToWorld({r.xMin(), r.yMax(), 0});
  corners[2] = t.LocalToWorld({r.xMax(), r.yMax(), 0});
  corners[3] = t.LocalToWorld({r.xMax(), r.yMin(), 0});
}

void RectTransform::Layout(const Rect& parentRect, const Affine2& parentMatrix) {
  Sync(parentRect);
  rect_ = RectIn(parentRect);
  Apply(parentRect);
  const Transform& t = transform();
  // Read after Apply, so world_ includes the position just written.
  const Vector3 local = t.localPosition();
  const Vector3 scale = t.localScale();
  world_ = parentMatrix * Affine2::FromTrs({local.x, local.y}, t.localRotation(), {scale.x, scale.y});
}

}  // namespace dw::ui
