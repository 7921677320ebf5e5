#pragma once
#include "core/EasingCurve.hpp"
#include "platform/assets/EnumNames.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/ui/EventHandlers.hpp"
#include "platform/ui/ScrollRect.hpp"

namespace dw {

/// The axis a DragSnapper snaps along.
enum class SnapDirection { Horizontal = 0, Vertical = 1 };
DASHWELL_ENUM_NAMES(SnapDirection, {SnapDirection::Horizontal, "Horizontal"}, {SnapDirection::Vertical, "Vertical"})

/// Makes a scroll list settle on an item: when a drag ends and the list has slowed down, it glides to the
/// nearest item; a new drag stops the glide. Put it on the scroll view's object, where the drags arrive.
class DragSnapper : public Behaviour, public ui::BeginDragHandler, public ui::EndDragHandler {
 public:
  DASHWELL_COMPONENT(DragSnapper)
  DASHWELL_FIELD_REFS

  /// Items beyond this many are never snapped to, whatever itemCount says.
  static constexpr int kSnapItemLimit = 8;

  Ref<ui::ScrollRect> scrollRect;
  SnapDirection direction = SnapDirection::Vertical;
  /// Items along the list, evenly spaced; at least two.
  int itemCount = 2;
  /// The list's vertical speed (canvas units per second) under which the glide begins.
  float scrollStopVelocity = 200.0f;
  /// The glide's easing; without keys, a straight ramp.
  EasingCurve curve;
  /// Normalized positions per second.
  float speed = 2.0f;

  void OnBeginDrag(ui::PointerInfo& data) override;
  void OnEndDrag(ui::PointerInfo& data) override;

  /// Waits for the list to slow down, then glides to the nearest item.
  Routine SnapRect();

  template <class V>
  void Fields(V& v) {
    v("scrollRect", scrollRect);
    v("direction", direction);
    v("itemCount", itemCount);
    v("scrollStopVelocity", scrollStopVelocity);
    v("curve", curve);
    v("speed", speed);
  }

 private:
  RoutineHandle snap_;
};

}  // namespace dw
