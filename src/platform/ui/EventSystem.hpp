#pragma once
#include <vector>

#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/EventHandlers.hpp"

namespace dw::ui {

/// Routes input to the UI once per frame: the pointer (mouse or touch) to the graphics under it — enter and exit,
/// down, up and click, drag begin, drag and drag end, the wheel — and the keyboard and controller to the current
/// selection: navigation between controls (arrows, the Up/Down/Left/Right buttons, with repeat when held),
/// submit (Return, or the main action while navigating) and cancel (Escape). It keeps the current selection,
/// which code can set (a form's Tab order does). Put one in every scene that has a UI.
class EventSystem : public Behaviour {
 public:
  DASHWELL_COMPONENT(EventSystem)
  EventSystem() = default;
  EventSystem(const EventSystem& other);
  ~EventSystem() override;

  /// The event system of the running scene (the one enabled last), or nullptr.
  [[nodiscard]] static EventSystem* current();

  /// What a first navigation step selects when nothing is selected; without it, the topmost reachable control.
  Ref<GameObject> firstSelected;
  /// Route keyboard and controller navigation, submit and cancel.
  bool sendsNavigation = true;
  /// Pixels the pressed pointer must travel before a drag begins.
  float dragThreshold = 10.0f;
  /// Seconds a held direction waits before repeating, and repeats per second after that.
  float repeatDelay = 0.5f;
  float repeatsPerSecond = 10.0f;

  template <class V>
  void Fields(V& v) {
    v("firstSelected", firstSelected);
    v("sendsNavigation", sendsNavigation);
    v("dragThreshold", dragThreshold);
    v("repeatDelay", repeatDelay);
    v("repeatsPerSecond", repeatsPerSecond);
  }

  [[nodiscard]] GameObject* selected() const { return selected_.Get(); }
  /// Makes `selected` the selection (nullptr: none): the old one hears it lost the selection, the new one that it
  /// has it. Ignored (and logged) while a selection change is already under way.
  void SetSelected(GameObject* selected);
  [[nodiscard]] bool alreadySelecting() const { return selecting_; }
  /// True since the last navigation or submit from keys or a controller, until the pointer moves or presses:
  /// the selection then shows as selected, and the main action submits.
  [[nodiscard]] bool navigating() const { return navigating_; }
  /// The pointer as the last frame left it.
  [[nodiscard]] const PointerInfo& pointer() const { return pointer_; }

  /// Wheel notches from the window (y > 0 away from the player), delivered at the next frame.
  static void AddScrollDelta(Vector2 notches);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void VisitRefs(RefVisitor& visitor) override { visitor(firstSelected); }

 private:
  void ProcessPointer();
  void Press(GameObject* over);
  void Release(GameObject* over);
  void Drag();
  void Hover(GameObject* over);
  void ProcessNavigation();
  [[nodiscard]] MoveDirection ReadDirection(bool captured);
  void SelectDefault();

  PointerInfo pointer_;
  Ref<GameObject> selected_;
  Ref<GameObject> lastPress_;
  MoveDirection heldDirection_ = MoveDirection::None;
  double nextRepeat_ = 0.0;
  int previousTouches_ = 0;
  bool pointerHeld_ = false;
  bool lastPressWasTouch_ = false;
  bool pressedThisFrame_ = false;
  bool navigating_ = false;
  bool selecting_ = false;
  bool registered_ = false;
};

}  // namespace dw::ui
