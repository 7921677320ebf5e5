#pragma once
#include "DWKillsPlayerOnTouch.hpp"

namespace dw {

/// An obstacle the chair racer bumps into instead of dying on: it ends a running boost, stuns the racer and
/// drops its base speed to speedOnTouch, then flashes and shakes. Any chair racer is slowed, the player's or a
/// computer-driven one; other runners pass.
class SlowPlayerOnTouch : public DWKillsPlayerOnTouch {
 public:
  DASHWELL_COMPONENT(SlowPlayerOnTouch)
  DASHWELL_FIELD_REFS

  /// The base speed a touched racer drops to (a slower one keeps its own).
  float speedOnTouch = 10.0f;

  void OnTouch(PlayableCharacter& player) override;

  template <class V>
  void Fields(V& v) {
    DWKillsPlayerOnTouch::Fields(v);
    v("speedOnTouch", speedOnTouch);
  }
};

}  // namespace dw
