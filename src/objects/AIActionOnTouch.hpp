#pragma once
#include "DWActionOnTouch.hpp"

namespace dw {

/// A marker in the level that makes a computer-driven runner press its main action for a moment.
class AIActionOnTouch : public DWActionOnTouch {
 public:
  DASHWELL_COMPONENT(AIActionOnTouch)
  DASHWELL_FIELD_REFS

  /// Seconds the main action is held.
  float mainActionDuration = 0.5f;

  /// Only "NPC" runners act on it.
  void OnTouch(PlayableCharacter& player) override;

  template <class V>
  void Fields(V& v) {
    DWActionOnTouch::Fields(v);
    v("mainActionDuration", mainActionDuration);
  }

 private:
  Routine PressMainAction(Ref<PlayableCharacter> player);
};

}  // namespace dw
