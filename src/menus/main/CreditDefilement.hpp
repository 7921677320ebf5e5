#pragma once
#include "core/EasingCurve.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/ui/EventHandlers.hpp"

namespace dw {

/// Rolls the credits: each time the view opens, the text block goes back to its first position, waits, then
/// glides to its end position along an easing curve. A drag on the credits stops the roll and leaves the
/// reading to the player. Put it on the scroll view's object, where the drags arrive.
class CreditDefilement : public Behaviour, public ui::BeginDragHandler {
 public:
  DASHWELL_COMPONENT(CreditDefilement)
  DASHWELL_FIELD_REFS

  /// The credits text block.
  Ref<GameObject> content;
  /// Seconds before the roll begins.
  float waitTime = 1.5f;
  /// Seconds the roll lasts.
  float duration = 30.0f;
  EasingCurve animationCurve;
  /// The end position, as an offset from the first position.
  Vector3 targetPosition;
  /// The content's position when the view first started.
  Vector3 startLocalPosition;

  void Start() override;
  /// Back to the first position, and the roll starts again.
  void OnEnable() override;
  void OnBeginDrag(ui::PointerInfo& data) override;

  /// The roll itself.
  Routine MoveContent();

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("waitTime", waitTime);
    v("duration", duration);
    v("animationCurve", animationCurve);
    v("targetPosition", targetPosition);
  }

 private:
  RoutineHandle scroll_;
  bool hasStartPosition_ = false;
};

}  // namespace dw
