#pragma once
#include "characters/sports/IndoorSport.hpp"
#include "objects/DWCoin.hpp"

namespace dw {

/// The handball goal and the floorball cage: every ball (tag "Ball") that reaches them scores like a coin, with
/// its reward flight; there is no collected flag, and they stay in place. The handball goal takes the ball,
/// plays "Goal" and its pick effect; the floorball cage only stops the ball.
class SportsCage : public DWCoin {
 public:
  DASHWELL_FIELD_REFS

  /// Offset from the goal where the reward flight starts.
  Vector3 trailPos;

  /// Listed among the run's goals while enabled.
  void OnEnable() override;
  void OnDisable() override;
  void TriggerEnter(GameObject& collidingObject) override;
  void Hide() override {}

  template <class V>
  void Fields(V& v) {
    DWCoin::Fields(v);
    v("trailPos", trailPos);
  }

 protected:
  /// What the goal does with a ball once the flight is on its way.
  virtual void TakeBall(GameObject& ball) = 0;
  /// The sport whose balls it takes.
  [[nodiscard]] virtual IndoorSport Sport() const = 0;
};

class HandBallCage : public SportsCage {
 public:
  DASHWELL_COMPONENT(HandBallCage)

 protected:
  void TakeBall(GameObject& ball) override;
  [[nodiscard]] IndoorSport Sport() const override { return IndoorSport::Handball; }
};

class UniHockeyCage : public SportsCage {
 public:
  DASHWELL_COMPONENT(UniHockeyCage)

 protected:
  void TakeBall(GameObject& ball) override;
  [[nodiscard]] IndoorSport Sport() const override { return IndoorSport::Unihockey; }
};

}  // namespace dw
