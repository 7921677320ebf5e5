#pragma once
#include <cstdint>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Ref.hpp"

namespace dw::ui {

/// Which mouse button a pointer event is about (touches are the left button).
enum class PointerButton : uint8_t { Left, Right, Middle };
/// A navigation step from the keyboard or a controller.
enum class MoveDirection : uint8_t { Left, Up, Right, Down, None };

/// An event as handlers receive it.
struct EventInfo {
  /// Set by a handler that dealt with the event.
  bool used = false;
  void Use() { used = true; }
};

/// The pointer as handlers see it: where it is (screen pixels, origin bottom-left), how it moved, where it was
/// pressed, and which objects it is over, pressing and dragging.
struct PointerInfo : EventInfo {
  Vector2 position;
  /// Movement since the last frame.
  Vector2 delta;
  Vector2 pressPosition;
  /// Wheel notches this frame (y up: away from the player).
  Vector2 scrollDelta;
  PointerButton button = PointerButton::Left;
  /// 1 for a single click, 2 for a double click...
  int clickCount = 0;
  double clickTime = 0.0;
  bool dragging = false;
  /// Still a click if released now (a drag that began cancels it).
  bool stillAClick = false;
  Ref<GameObject> hoveredObject;
  /// The object that took the press (its down or click handler).
  Ref<GameObject> pressedObject;
  Ref<GameObject> draggedObject;
};

/// A navigation step as handlers receive it.
struct MoveInfo : EventInfo {
  MoveDirection direction = MoveDirection::None;
  Vector2 step;
};

// Each handler is a small interface a component adds to hear one kind of event; the event system finds it on the
// object under the pointer, or on the nearest parent that has one.

/// The pointer came over the object or one of its children.
class PointerEnterHandler {
 public:
  static constexpr const char* kHook = "OnPointerEnter";
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerInfo& data) = 0;
};
/// The pointer left the object and its children.
class PointerExitHandler {
 public:
  static constexpr const char* kHook = "OnPointerExit";
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerInfo& data) = 0;
};
/// A press began on the object.
class PointerDownHandler {
 public:
  static constexpr const char* kHook = "OnPointerDown";
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerInfo& data) = 0;
};
/// A press that began on the object ended (wherever the pointer is).
class PointerUpHandler {
 public:
  static constexpr const char* kHook = "OnPointerUp";
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerInfo& data) = 0;
};
/// A press began and ended on the object without turning into a drag.
class PointerClickHandler {
 public:
  static constexpr const char* kHook = "OnPointerClick";
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerInfo& data) = 0;
};
/// A press landed on an object that can be dragged (before it is known whether it will be).
class InitializePotentialDragHandler {
 public:
  static constexpr const char* kHook = "OnInitializePotentialDrag";
  virtual ~InitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerInfo& data) = 0;
};
/// The pressed pointer moved far enough to be a drag.
class BeginDragHandler {
 public:
  static constexpr const char* kHook = "OnBeginDrag";
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerInfo& data) = 0;
};
/// A drag moved; also what makes an object draggable.
class DragHandler {
 public:
  static constexpr const char* kHook = "OnDrag";
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerInfo& data) = 0;
};
/// A drag ended.
class EndDragHandler {
 public:
  static constexpr const char* kHook = "OnEndDrag";
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerInfo& data) = 0;
};
/// The wheel turned over the object.
class ScrollHandler {
 public:
  static constexpr const char* kHook = "OnScroll";
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerInfo& data) = 0;
};
/// The object became the selection.
class SelectHandler {
 public:
  static constexpr const char* kHook = "OnSelect";
  virtual ~SelectHandler() = default;
  virtual void OnSelect(EventInfo& data) = 0;
};
/// The object stopped being the selection.
class DeselectHandler {
 public:
  static constexpr const char* kHook = "OnDeselect";
  virtual ~DeselectHandler() = default;
  virtual void OnDeselect(EventInfo& data) = 0;
};
/// Once per frame while the object is the selection.
class UpdateSelectedHandler {
 public:
  static constexpr const char* kHook = "OnUpdateSelected";
  virtual ~UpdateSelectedHandler() = default;
  virtual void OnUpdateSelected(EventInfo& data) = 0;
};
/// A navigation step while the object is the selection.
class MoveHandler {
 public:
  static constexpr const char* kHook = "OnMove";
  virtual ~MoveHandler() = default;
  virtual void OnMove(MoveInfo& data) = 0;
};
/// Submit (Return, or the main action while navigating) while the object is the selection.
class SubmitHandler {
 public:
  static constexpr const char* kHook = "OnSubmit";
  virtual ~SubmitHandler() = default;
  virtual void OnSubmit(EventInfo& data) = 0;
};
/// Cancel (Escape, the controller's back button) while the object is the selection.
class CancelHandler {
 public:
  static constexpr const char* kHook = "OnCancel";
  virtual ~CancelHandler() = default;
  virtual void OnCancel(EventInfo& data) = 0;
};
/// A selection that takes the keyboard for itself while it edits (text fields): navigation keys it needs and the
/// main action then stay with it.
class KeyboardCapture {
 public:
  virtual ~KeyboardCapture() = default;
  [[nodiscard]] virtual bool capturesKeyboard() const = 0;
};

}  // namespace dw::ui
