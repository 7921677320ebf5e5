/*
 * Turns the input of each frame into the UI events that components receive. Systems register when
 * enabled, and only the one enabled last does any work in Update, which refreshes the layout if
 * needed, handles the pointer, then navigation, then notifies the selection. That order matters:
 * the pointer step sets the pressed and navigating flags that the navigation step reads. One
 * PointerInfo carries a press from Press through Drag to Release and is handed to the pointer
 * handlers.
 */
#include "platform/ui/EventSystem.hpp"

#include <algorithm>

#include "platform/engine/Engine.hpp"
#include "platform/engine/TypeCast.hpp"
#include "platform/input/InputModule.hpp"
#include "platform/input/Keys.hpp"
#include "platform/ui/EventDelivery.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiLayout.hpp"
#include "platform/ui/UiModule.hpp"

namespace dw::ui {
namespace {

constexpr int kKeypadEnter = 88;
constexpr double kDoubleClickSeconds = 0.3;

// Enabled systems in the order they were enabled; the last is the current one. These are plain
// pointers, so a system has to leave before it is destroyed.
std::vector<EventSystem*>& Registry() {
  static std::vector<EventSystem*> systems;
  return systems;
}

Vector2& PendingScroll() {
  static Vector2 scroll;
  return scroll;
}

/// The nearest object that is a parent of both (or either itself), nullptr when they share none.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  // Climbs from a until it meets b or an object above b. With panel/button/label and panel/icon it
  // passes label and button and returns panel.
  for (Transform* t = &a->transform(); t; t = t->parent())
    if (&t->gameObject() == b || b->transform().IsChildOf(*t)) return &t->gameObject();
  return nullptr;
}

// Answers whether a step may go on repeating. While a text field captures the keyboard, only the
// up and down arrow keys count as held, so bound buttons do not repeat there.
bool HeldDirection(InputModule& in, MoveDirection d, bool captured) {
  const InputPlayer* player = in.FindPlayer(0);
  switch (d) {
    case MoveDirection::Up: return in.GetKey(keys::kUp) || (!captured && player && player->GetButton("Up"));
    case MoveDirection::Down: return in.GetKey(keys::kDown) || (!captured && player && player->GetButton("Down"));
    // The text being edited keeps the left and right arrows.
    case MoveDirection::Left: return !captured && (in.GetKey(keys::kLeft) || (player && player->GetButton("Left")));
    case MoveDirection::Right: return !captured && (in.GetKey(keys::kRight) || (player && player->GetButton("Right")));
    case MoveDirection::None: return false;
  }
  return false;
}

bool DownDirection(InputModule& in, MoveDirection d, bool captured) {
  const InputPlayer* player = in.FindPlayer(0);
  // While a text field has the keyboard, keys bound to the directions type; a controller's D-pad, which types
  // nothing, still moves between the controls (Up and Down arrows do too; Left and Right move the caret).
  auto pressed = [&](const char* button) {
    if (!player) return false;
    return captured ? player->GetButtonDownFrom(button, InputSource::Controller) : player->GetButtonDown(button);
  };
  switch (d) {
    case MoveDirection::Up: return in.GetKeyDown(keys::kUp) || pressed("Up");
    case MoveDirection::Down: return in.GetKeyDown(keys::kDown) || pressed("Down");
    case MoveDirection::Left: return (!captured && in.GetKeyDown(keys::kLeft)) || pressed("Left");
    case MoveDirection::Right: return (!captured && in.GetKeyDown(keys::kRight)) || pressed("Right");
    case MoveDirection::None: return false;
  }
  return false;
}

Vector2 VectorOf(MoveDirection d) {
  switch (d) {
    case MoveDirection::Left: return {-1, 0};
    case MoveDirection::Right: return {1, 0};
    case MoveDirection::Up: return {0, 1};
    case MoveDirection::Down: return {0, -1};
    case MoveDirection::None: break;
  }
  return {};
}

bool CapturesKeyboard(const GameObject* object) {
  if (!object) return false;
  for (const auto& c : object->components())
    if (const auto* capture = TypeCast<const KeyboardCapture>(c.get()); capture && c->enabledInTree())
      if (capture->capturesKeyboard()) return true;
  return false;
}

}  // namespace

// Copies the settings but leaves selection, pointer and registration at their defaults. A copied
// registered_ would make OnEnable return early, and the copy would never enter the registry.
EventSystem::EventSystem(const EventSystem& other)
    : Behaviour(other),
      firstSelected(other.firstSelected),
      sendsNavigation(other.sendsNavigation),
      dragThreshold(other.dragThreshold),
      repeatDelay(other.repeatDelay),
      repeatsPerSecond(other.repeatsPerSecond) {}

EventSystem::~EventSystem() {
  if (registered_) OnDisable();
}

EventSystem* EventSystem::current() { return Registry().empty() ? nullptr : Registry().back(); }

void EventSystem::AddScrollDelta(Vector2 notches) { PendingScroll() += notches; }

void EventSystem::OnEnable() {
  if (registered_) return;
  PendingScroll() = {};  // wheel turns from before there was anyone to hear them
  Registry().push_back(this);
  registered_ = true;
}

void EventSystem::OnDisable() {
  if (!registered_) return;
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  registered_ = false;
}

void EventSystem::SetSelected(GameObject* selected) {
  // Catches a select or deselect handler that calls back in here, which would interleave two
  // changes.
  if (selecting_) {
    Log::Warning("ui: a selection change was asked for while one was under way; ignored");
    return;
  }
  if (selected == selected_.Get()) return;
  selecting_ = true;
  EventInfo data;
  GameObject* old = selected_.Get();
  // Stored before the handlers run, so selected() already gives the new object during OnDeselect.
  selected_ = selected;
  if (old) events::Deliver<DeselectHandler>(old, [&](DeselectHandler& h) { h.OnDeselect(data); });
  if (selected) events::Deliver<SelectHandler>(selected, [&](SelectHandler& h) { h.OnSelect(data); });
  selecting_ = false;
}

void EventSystem::Update() {
  if (current() != this) return;
  // What the pointer is over needs this frame's layout, and a drawn frame shows what it settled to. Headless,
  // before a mouse or finger was ever used, nothing points anywhere and nothing is seen: keyboard navigation
  // lays out when it moves, and frames of a run played by keys (or by the autopilot) need no layout here.
  const InputModule* in = Services::Find<InputModule>();
  if ((in && in->pointerUsed()) || UiModule::DrawsEveryFrame()) UiLayout::Update();
  ProcessPointer();
  ProcessNavigation();
  if (GameObject* selected = selected_.Get()) {
    EventInfo data;
    events::Deliver<UpdateSelectedHandler>(selected, [&](UpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
  }
}

void EventSystem::ProcessPointer() {
  pressedThisFrame_ = false;
  InputModule* in = Services::Find<InputModule>();
  const Vector2 wheel = PendingScroll();
  PendingScroll() = {};
  if (!in) return;
  const Vector2 position = in->pointerPosition();
  const int touches = in->touchCount();
  // Only the first finger down and the last finger up count: touch counts of 0, 1, 2, 1, 0 over
  // five frames give one press and one release.
  const bool touchBegan = touches > 0 && previousTouches_ == 0;
  const bool touchEnded = touches == 0 && previousTouches_ > 0;
  previousTouches_ = touches;
  const bool pressed = in->GetMouseButtonDown(0) || touchBegan;
  const bool released = in->GetMouseButtonUp(0) || touchEnded;
  pressedThisFrame_ = pressed;

  pointer_.delta = position - pointer_.position;
  pointer_.position = position;
  pointer_.scrollDelta = wheel;
  // Using the pointer ends keyboard mode: the main action stops submitting until the next
  // navigation step or submit key.
  if (pressed || pointer_.delta.SqrMagnitude() > 0.0f) navigating_ = false;

  Graphic* hit = in->pointerUsed() ? UiLayout::Raycast(position) : nullptr;
  GameObject* over = hit ? &hit->gameObject() : nullptr;
  // A finger that lifted leaves nothing under it: no hover stays behind a tap.
  if (lastPressWasTouch_ && !pressed && !pointerHeld_ && touches == 0) over = nullptr;

  // Press goes before Release, so a press and release that arrive in the same frame can still make
  // a full click.
  if (pressed) {
    lastPressWasTouch_ = touchBegan;
    Press(over);
    pointerHeld_ = true;
  }
  if (released && pointerHeld_) {
    Release(over);
    pointerHeld_ = false;
    if (lastPressWasTouch_) over = nullptr;
  }
  Hover(over);
  if (pointerHeld_) Drag();
  if (wheel.SqrMagnitude() > 0.0f)
    events::DeliverToNearest<ScrollHandler>(over, [&](ScrollHandler& h) { h.OnScroll(pointer_); });
}

void EventSystem::Press(GameObject* over) {
  pointer_.used = false;
  pointer_.stillAClick = true;
  // A finger can land far from the last position, and that jump is not movement.
  pointer_.delta = {};
  pointer_.dragging = false;
  pointer_.pressPosition = pointer_.position;
  pointer_.button = PointerButton::Left;
  // Pressing anything but the selection (or one of its parts) deselects it.
  if (events::NearestHandler<SelectHandler>(over) != selected_.Get()) SetSelected(nullptr);
  GameObject* press =
      events::DeliverToNearest<PointerDownHandler>(over, [&](PointerDownHandler& h) { h.OnPointerDown(pointer_); });
  if (!press) press = events::NearestHandler<PointerClickHandler>(over);
  const double now = Engine::Get().clock().realTime;
  // Each gap is measured from the previous press on the same object: presses at 1.0, 1.2 and 1.4
  // seconds count 1, 2, 3, and one at 1.8 starts again at 1.
  pointer_.clickCount = press && press == lastPress_.Get() && now - pointer_.clickTime < kDoubleClickSeconds
                            ? pointer_.clickCount + 1
                            : 1;
  pointer_.clickTime = now;
  lastPress_ = press;
  pointer_.pressedObject = press;
  // Sought separately from the press, so a button inside a draggable list can be pressed while the
  // list is the drag candidate. Nothing is dragged until Drag sees enough movement.
  pointer_.draggedObject = events::NearestHandler<DragHandler>(over);
  if (GameObject* drag = pointer_.draggedObject.Get())
    events::Deliver<InitializePotentialDragHandler>(
        drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
}

// Sends up, click and end of drag in that order, then clears the press. The last pressed object,
// click time and count stay for the next press to compare.
void EventSystem::Release(GameObject* over) {
  GameObject* press = pointer_.pressedObject.Get();
  events::Deliver<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(pointer_); });
  if (press && pointer_.stillAClick && press == events::NearestHandler<PointerClickHandler>(over))
    events::Deliver<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(pointer_); });
  if (GameObject* drag = pointer_.draggedObject.Get(); drag && pointer_.dragging)
    events::Deliver<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(pointer_); });
  pointer_.pressedObject.Reset();
  pointer_.draggedObject.Reset();
  pointer_.dragging = false;
  pointer_.stillAClick = false;
}

// Without a draggable object nothing happens here, so such a press remains a click however far it
// wanders, provided it is released over the same object.
void EventSystem::Drag() {
  GameObject* drag = pointer_.draggedObject.Get();
  if (!drag) return;
  if (!pointer_.dragging) {
    const Vector2 moved = pointer_.position - pointer_.pressPosition;
    // Compares squares to spare a root. At the default of 10 pixels, a move of (6, 7) gives 85 and
    // waits, while (6, 8) gives 100 and starts the drag.
    if (moved.SqrMagnitude() < dragThreshold * dragThreshold) return;
    pointer_.dragging = true;
    events::Deliver<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(pointer_); });
    // A drag is not a press of what it began on: that control lets go and will not click.
    GameObject* press = pointer_.pressedObject.Get();
    if (press && press != drag) {
      events::Deliver<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(pointer_); });
      pointer_.pressedObject.Reset();
    }
    pointer_.stillAClick = false;
  }
  if (pointer_.delta.SqrMagnitude() > 0.0f)
    events::Deliver<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(pointer_); });
}

void EventSystem::Hover(GameObject* over) {
  GameObject* old = pointer_.hoveredObject.Get();
  if (old == over) return;
  // Parents common to both objects hear neither event. Moving from panel/button/label to
  // panel/icon exits label and button and enters icon; with no common parent both walks run to the
  // root.
  GameObject* common = CommonRoot(old, over);
  for (Transform* t = old ? &old->transform() : nullptr; t && &t->gameObject() != common; t = t->parent())
    events::Deliver<PointerExitHandler>(&t->gameObject(), [&](PointerExitHandler& h) { h.OnPointerExit(pointer_); });
  // Changed between the walks, so exit handlers still see the old object and enter handlers the
  // new one.
  pointer_.hoveredObject = over;
  for (Transform* t = over ? &over->transform() : nullptr; t && &t->gameObject() != common; t = t->parent())
    events::Deliver<PointerEnterHandler>(&t->gameObject(), [&](PointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
}

// Gives one step for a fresh press, then further steps while it is held. The input module is used
// unchecked, so the caller must have found one first.
MoveDirection EventSystem::ReadDirection(bool captured) {
  InputModule& in = *Services::Find<InputModule>();
  const double now = Engine::Get().clock().realTime;
  static constexpr MoveDirection kOrder[4] = {MoveDirection::Up, MoveDirection::Down, MoveDirection::Left,
                                              MoveDirection::Right};
  for (MoveDirection d : kOrder)
    if (DownDirection(in, d, captured)) {
      heldDirection_ = d;
      nextRepeat_ = now + repeatDelay;
      return d;
    }
  // Letting go ends the repeat; another direction still held does not take over until it is
  // pressed anew.
  if (heldDirection_ == MoveDirection::None || !HeldDirection(in, heldDirection_, captured)) {
    heldDirection_ = MoveDirection::None;
    return MoveDirection::None;
  }
  if (now < nextRepeat_) return MoveDirection::None;
  // Counted from now, so a long frame yields one step and no burst. With the defaults a press at
  // 2.0 repeats from 2.5 about every 0.1 seconds; the floor of 0.1 keeps a rate of zero from
  // dividing by zero.
  nextRepeat_ = now + 1.0 / std::max(0.1, static_cast<double>(repeatsPerSecond));
  return heldDirection_;
}

void EventSystem::ProcessNavigation() {
  InputModule* in = Services::Find<InputModule>();
  if (!sendsNavigation || !in) return;
  GameObject* selected = selected_.Get();
  if (selected && !selected->activeInTree()) selected = nullptr;
  const bool captured = CapturesKeyboard(selected);
  const MoveDirection direction = ReadDirection(captured);
  if (direction != MoveDirection::None) {
    navigating_ = true;
    UiLayout::EnsureCurrent();  // the next control is found by where the controls are
    if (!selected) {
      SelectDefault();
    } else {
      MoveInfo data;
      data.direction = direction;
      data.step = VectorOf(direction);
      events::Deliver<MoveHandler>(selected, [&](MoveHandler& h) { h.OnMove(data); });
    }
    return;
  }
  if (captured || !selected) return;
  const InputPlayer* player = in->FindPlayer(0);
  // The main action may also be bound to a pointer press, which already clicks; these conditions
  // keep it from submitting the selection as well.
  const bool mainAction =
      navigating_ && !pressedThisFrame_ && in->touchCount() == 0 && player && player->GetButtonDown("MainAction");
  if (in->GetKeyDown(keys::kReturn) || in->GetKeyDown(kKeypadEnter) || mainAction) {
    navigating_ = true;
    EventInfo data;
    events::Deliver<SubmitHandler>(selected, [&](SubmitHandler& h) { h.OnSubmit(data); });
  } else if (in->GetKeyDown(keys::kEscape)) {
    EventInfo data;
    events::Deliver<CancelHandler>(selected, [&](CancelHandler& h) { h.OnCancel(data); });
  }
}

void EventSystem::SelectDefault() {
  if (GameObject* first = firstSelected.Get(); first && first->activeInTree()) {
    const auto* s = first->GetComponent<Selectable>();
    if (!s || s->IsInteractable()) {
      SetSelected(first);
      return;
    }
  }
  // The topmost control (then the leftmost) that nothing covers: with a pop-up open, one of the pop-up's.
  Selectable* best = nullptr;
  Vector2 bestAt;
  for (Selectable* s : Selectable::AllSelectables()) {
    if (!s->IsInteractable() || s->navigation.mode == NavigationMode::None || !s->IsReachable()) continue;
    const Vector2 at = s->ScreenCenter();
    // Centres within half a pixel in height count as one row. Against a best at (200, 300), one at
    // (100, 300.4) wins as further left and one at (300, 301) as higher.
    if (!best || at.y > bestAt.y + 0.5f || (std::fabs(at.y - bestAt.y) <= 0.5f && at.x < bestAt.x)) {
      best = s;
      bestAt = at;
    }
  }
  if (best) SetSelected(&best->gameObject());
}

}  // namespace dw::ui
