/*
 * Moves a content rectangle behind a view by changing its anchored position, in answer to drags,
 * the wheel and normalized positions set from code. The limits come from comparing the content's
 * and the view's bounds in the view's local units, which CalculateOffset turns into a correction.
 * Pointer handlers move the content at once, while LateUpdate runs the spring and the coasting,
 * measures the drag's speed and reports changes. OnDrag does nothing until OnBeginDrag has
 * recorded its starting points.
 */
#include "platform/ui/ScrollRect.hpp"

#include <cmath>
#include <limits>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/RectTransform.hpp"

namespace dw::ui {
namespace {

float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

/// How far content dragged `overStretching` past an end actually goes: less and less the farther it is pulled.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // The result approaches viewSize without reaching it: in a view of 400, a pull of 100 gives k =
  // 1 - 1 / 1.1375, about 0.121, so the content goes about 48 units.
  const float k = 1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f);
  return k * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

// Copies the settings only; speed, drag state and previous position keep their defaults, so a copy
// made during a drag starts at rest.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity),
      onValueChanged(other.onValueChanged) {}

const RectTransform* ScrollRect::View() const {
  if (const RectTransform* v = viewport.Get()) return v;
  return owner() ? GetComponent<RectTransform>() : nullptr;
}

Rect ScrollRect::ViewBounds() const {
  const RectTransform* view = View();
  return view ? view->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
  const RectTransform* view = View();
  const RectTransform* c = content.Get();
  if (!view || !c) return {};
  const Rect r = c->rect();
  const Transform& from = c->transform();
  const Transform& to = view->transform();
  const Vector3 a = to.WorldToLocal(from.LocalToWorld({r.xMin(), r.yMin(), 0}));
  const Vector3 b = to.WorldToLocal(from.LocalToWorld({r.xMax(), r.yMax(), 0}));
  Rect bounds = Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
  // Content smaller than the view counts as view-sized, placed by its pivot (a short list stays at the top).
  const Rect viewRect = view->rect();
  const Vector2 pivot = c->pivot();
  if (bounds.width < viewRect.width) {
    const float excess = viewRect.width - bounds.width;
    bounds.x -= excess * pivot.x;
    bounds.width = viewRect.width;
  }
  // With a view 400 high, content 100 high and pivot.y = 1, y drops by the excess of 300 and the
  // top edge stays where it was.
  if (bounds.height < viewRect.height) {
    const float excess = viewRect.height - bounds.height;
    bounds.y -= excess * pivot.y;
    bounds.height = viewRect.height;
  }
  return bounds;
}

// Returns the correction to add to a move of delta, counted from where the content is now. For a
// view from 0 to 400 and content from 0 to 1000, a delta.x of 50 puts the left edge at 50 and
// gives offset.x = -50.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  const Rect view = ViewBounds();
  const Rect c = ContentBounds();
  if (horizontal) {
    const float minOffset = view.xMin() - (c.xMin() + delta.x);
    const float maxOffset = view.xMax() - (c.xMax() + delta.x);
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical) {
    const float minOffset = view.yMin() - (c.yMin() + delta.y);
    const float maxOffset = view.yMax() - (c.yMax() + delta.y);
    // The top edge is tested first here, and the left edge in the horizontal case, so that edge
    // wins when both are out of place.
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vector2 current = c->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (!(position == current)) c->SetAnchoredPosition(position);
}

float ScrollRect::horizontalNormalizedPosition() const {
  const Rect view = ViewBounds(), c = ContentBounds();
  if (c.width <= view.width + 0.001f) return view.xMin() > c.xMin() ? 1.0f : 0.0f;
  return (view.xMin() - c.xMin()) / (c.width - view.width);
}

float ScrollRect::verticalNormalizedPosition() const {
  const Rect view = ViewBounds(), c = ContentBounds();
  if (c.height <= view.height + 0.001f) return view.yMin() > c.yMin() ? 1.0f : 0.0f;
  return (view.yMin() - c.yMin()) / (c.height - view.height);
}

void ScrollRect::SetNormalized(int axis, float value) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Rect view = ViewBounds(), bounds = ContentBounds();
  const float hidden = axis == 0 ? bounds.width - view.width : bounds.height - view.height;
  const float wantedMin = (axis == 0 ? view.xMin() : view.yMin()) - value * hidden;
  const float delta = wantedMin - (axis == 0 ? bounds.xMin() : bounds.yMin());
  if (std::fabs(delta) <= 0.01f) return;
  Vector2 position = c->anchoredPosition();
  Along(position, axis) += delta;
  c->SetAnchoredPosition(position);
  Along(velocity, axis) = 0.0f;
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalized(0, position.x);
  SetNormalized(1, position.y);
}

bool ScrollRect::LocalPointer(Vector2 screen, Vector2& local) const {
  const RectTransform* view = View();
  if (!view) return false;
  // Screen pixels serve as world coordinates here. The view's space does not move with the
  // content, so the drag distance is unaffected by the scrolling it causes.
  local = view->transform().WorldToLocal({screen.x, screen.y, 0}).xy();
  return true;
}

// The next LateUpdate then takes the position as a new starting point, without an event for
// changes made while disabled.
void ScrollRect::OnEnable() { hasPrevious_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerInfo& data) {
  if (data.button == PointerButton::Left) velocity = {};
}

void ScrollRect::OnBeginDrag(PointerInfo& data) {
  if (data.button != PointerButton::Left || !enabledInTree() || !content) return;
  // From where the press began, so the content stays under the finger however far it moved before the drag began.
  if (!LocalPointer(data.pressPosition, pointerStartLocal_)) return;
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerInfo& data) {
  if (!dragging_ || !content) return;
  Vector2 local;
  if (!LocalPointer(data.position, local)) return;
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Rect view = ViewBounds();
    // The offset has already put the content back at its end, and this lets it out again by the
    // damped amount. Dragged 100 too far right in a view 400 wide, offset.x is -100 and the
    // content rests about 48 past the end.
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerInfo& data) {
  if (data.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerInfo& data) {
  if (!enabledInTree() || !content) return;
  // The wheel turned away from the player scrolls towards the top: the content moves down.
  Vector2 delta{data.scrollDelta.x, -data.scrollDelta.y};
  // With one free axis the larger component drives it, sign included: (3, -1) becomes (0, 3), so a
  // sideways wheel still scrolls a vertical list.
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
  scrolling_ = true;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  const float dt = Engine::Get().clock().realDeltaTime;
  if (dt <= 0.0f) return;
  const Vector2 offset = CalculateOffset({});
  if (!dragging_ && (offset.SqrMagnitude() > 0.0f || velocity.SqrMagnitude() > 0.0f)) {
    const Vector2 current = c->anchoredPosition();
    Vector2 position = current;
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = Along(velocity, axis);
      if (movementType == MovementType::Elastic && Along(offset, axis) != 0.0f) {
        // After wheel input the spring gets three times the smoothing time, so it resists the
        // wheel less.
        const float smoothTime = scrolling_ ? elasticity * 3.0f : elasticity;
        Along(position, axis) = math::SpringTowards(Along(current, axis), Along(current, axis) + Along(offset, axis),
                                                    speed, smoothTime, dt);
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
      } else if (inertia) {
        // The power of dt makes the slowdown independent of the frame rate: at 0.135, a speed of
        // 1000 falls to 135 after one second.
        speed *= std::pow(decelerationRate, dt);
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        Along(position, axis) += speed * dt;
      } else {
        speed = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - current);
    SetContentAnchoredPosition(position);
  }
  const Vector2 now = c->anchoredPosition();
  // Smooths the speed over several frames, so one jerky frame before release does not decide the
  // fling: at dt = 0.02 a fifth of the difference is taken in.
  if (dragging_ && inertia && hasPrevious_) {
    const Vector2 measured = (now - previousPosition_) / dt;
    velocity = velocity + (measured - velocity) * std::min(1.0f, dt * 10.0f);
  }
  // The first pass after enabling only records the position; later moves, those made by code
  // included, raise the event at most once per frame.
  if (!hasPrevious_ || !(now == previousPosition_)) {
    if (hasPrevious_) onValueChanged.Invoke(normalizedPosition());
    previousPosition_ = now;
    hasPrevious_ = true;
  }
  scrolling_ = false;
}

void ScrollRect::VisitRefs(RefVisitor& visitor) {
  visitor(content);
  visitor(viewport);
  for (PersistentCall& call : onValueChanged.savedCalls) visitor(call.target);
}

}  // namespace dw::ui
