#pragma once
#include "objects/DWKillsPlayerOnTouch.hpp"
#include "objects/Sensor.hpp"

namespace dw {

/// A player of the other team in the sports hall: a hazard that, when skipWithDash is set, lets the player's
/// runner through while it dashes. Whatever enters its guard zone makes it take its guard ("Guard").
class Opponent : public DWKillsPlayerOnTouch {
 public:
  DASHWELL_COMPONENT(Opponent)
  DASHWELL_FIELD_REFS

  /// The zone ahead of the opponent that makes it guard; may be empty.
  Ref<Sensor> guardSensor;
  /// A dashing player passes harmlessly.
  bool skipWithDash = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnTouch(PlayableCharacter& player) override;

  template <class V>
  void Fields(V& v) {
    DWKillsPlayerOnTouch::Fields(v);
    v("guardSensor", guardSensor);
    v("skipWithDash", skipWithDash);
  }

 private:
  int guardListener_ = 0;
};

}  // namespace dw
