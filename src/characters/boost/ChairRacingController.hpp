#pragma once
#include <memory>
#include <string>

#include "BoostController.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

class AnimatorController;

/// The office chair racer: the boost runner with a stun. A bump into a slowing obstacle plays the hit tint
/// and blocks the main action for stunDuration; each stun schedules its own recovery, so the first recovery
/// due ends every stun taken meanwhile. The racer runs on foot until the run starts and rides its chair from
/// then on.
class ChairRacingController : public BoostController {
 public:
  DASHWELL_COMPONENT(ChairRacingController)
  DASHWELL_FIELD_REFS

  /// The animator sets for running on foot and riding the chair, by resource name.
  std::string onFootAnimatorController;
  std::string onChairAnimatorController;
  /// Seconds a stun blocks the main action.
  float stunDuration = 0.5f;
  /// Which animator set is applied.
  bool isOnChair = false;
  /// The racer is stunned.
  bool isStuned = false;
  /// Shown while the racer is stunned (the circling stars); may be empty.
  Ref<GameObject> stunMarker;

  /// The boost's first frame, on foot.
  void Start() override;
  /// Climbs on the chair when the run starts, then the jumper's update.
  void Update() override;
  /// Ignored while stunned.
  void MainActionStart() override;
  void PerformBoost() override;
  /// The racer is removed a moment after the death's tint, as every runner is.
  void Die() override;
  /// The red-to-white tint, shared by the stun and the death.
  void PlayDieAnimation() override;
  /// The tint over 0.5 s and a 0.5 s wait; it leaves the racer in the scene.
  Routine DieRoutine() override;

  /// The stun: the tint, and the main action blocked until the recovery stunDuration later.
  void PlayStundAnimation();
  void Recover();
  /// Gives the animator the chair's set (true) or the on-foot set (false) when it changes.
  void SetOnChair(bool onChair);
  /// Game seconds until the stun ends; 0 when not stunned.
  [[nodiscard]] float StunTimeLeft() const;

  template <class V>
  void Fields(V& v) {
    BoostController::Fields(v);
    v("onFootAnimatorController", onFootAnimatorController);
    v("onChairAnimatorController", onChairAnimatorController);
    v("stunDuration", stunDuration);
    v("stunMarker", stunMarker);
  }

 protected:
  void DeclareMessages() override;

 private:
  [[nodiscard]] std::shared_ptr<const AnimatorController> LoadSet(const std::string& name) const;
  void ShowStunMarker(bool shown);

  // When the earliest pending recovery is due.
  double recoverAt_ = 0.0;
};

}  // namespace dw
