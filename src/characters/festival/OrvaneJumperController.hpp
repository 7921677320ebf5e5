#pragma once
#include <cstdint>

#include "HatsHandler.hpp"
#include "characters/DWJumper.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

/// The festival's runner: a jumper that surfs the crowd. Landing on a collider of the "Crowd" layer switches the
/// model to the crowd-surfing animation ("EnterCrowd"), leaving it switches back ("ExitCrowd"); a jump off the
/// crowd only forgets the state, so the next landing on it enters it again. Umbrellas carry it for a while
/// (AttachToUmbrella / ExitUmbrella), and the hats it collects pile up on its head.
class OrvaneJumperController : public DWJumper {
 public:
  DASHWELL_COMPONENT(OrvaneJumperController)
  DASHWELL_FIELD_REFS

  /// In this frame the character stands on the crowd.
  bool isGroundToCrowd = false;
  /// The crowd animation is on.
  bool groundToCrowd = false;
  /// The tower of collected hats on its head; none when empty.
  Ref<dw::HatsHandler> hatsHandler;
  /// Where the tower stands (local to the runner) while it surfs: the surfing figure lies along the crowd, its
  /// head behind and low.
  Vector3 hatsWhileSurfing{-0.8f, 0.7f, 0.0f};

  /// Finds the hat tower when none is set.
  void Initialize() override;
  /// The jumper's update, then the crowd test in every game status and the crowd animation's switch.
  void Update() override;
  /// Forgets the crowd state (silently), then jumps as any runner does.
  void PerformJump() override;
  /// Only while the character's object is active.
  void MainActionStart() override;

  /// Casts the two crowd rays down from the feet and decides whether the character stands on the crowd.
  virtual void DistanceToTheCrowd();
  virtual void EnterCrowndAnimation();
  virtual void QuitCrowndAnimation();
  /// An umbrella took the character.
  virtual void AttachToUmbrella();
  /// An umbrella let the character go: it is in the air.
  virtual void ExitUmbrella();
  /// A hat this character touched joins the top of its tower.
  void CollectHat();

  /// An umbrella carries the character now.
  [[nodiscard]] bool hanging() const { return hanging_; }

  template <class V>
  void Fields(V& v) {
    DWJumper::Fields(v);
    v("hatsHandler", hatsHandler);
    v("hatsWhileSurfing", hatsWhileSurfing);
  }

 private:
  /// Puts the hat tower on the head of the surfing figure, or back on the standing one.
  void PlaceHats(bool surfing);
  bool hanging_ = false;
  Vector3 hatsStanding_;
  Vector3 headStanding_;
  int64_t jumpFrame_ = -1;
};

}  // namespace dw
