#pragma once
#include "platform/engine/Component.hpp"

namespace dw::ui {

/// Fades and gates a whole UI subtree: its alpha multiplies every graphic below it, a non-interactable group turns
/// off every control below it, and a group that does not block raycasts lets the pointer through its graphics.
class CanvasGroup : public Component {
 public:
  DASHWELL_COMPONENT(CanvasGroup)

  /// Multiplies the opacity of everything below (0..1).
  float alpha = 1.0f;
  /// When false, no control below reacts (buttons, toggles, fields...).
  bool interactable = true;
  /// When false, the pointer passes through every graphic below to what lies behind.
  bool blocksRaycasts = true;
  /// Start afresh instead of combining with the groups above.
  bool ignoreParentGroups = false;

  template <class V>
  void Fields(V& v) {
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
    v("ignoreParentGroups", ignoreParentGroups);
  }
};

}  // namespace dw::ui
