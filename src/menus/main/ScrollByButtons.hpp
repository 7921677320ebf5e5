#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/ui/ScrollRect.hpp"

namespace dw {

/// Scrolls a long list with the Up and Down arrows (or a controller's Up and Down) while the list is shown, so
/// a page such as the collection reads without a pointer. Releasing the button lets the list coast to a stop.
class ScrollByButtons : public Behaviour {
 public:
  DASHWELL_COMPONENT(ScrollByButtons)
  DASHWELL_FIELD_REFS

  Ref<ui::ScrollRect> scrollRect;
  /// Canvas units per second while a button is held.
  float speed = 1400.0f;

  void Update() override;

  template <class V>
  void Fields(V& v) {
    v("scrollRect", scrollRect);
    v("speed", speed);
  }
};

}  // namespace dw
