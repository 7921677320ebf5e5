#pragma once
#include <memory>
#include <string>

#include "BikeController.hpp"
#include "DWJumper.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "presentation/PuffEmitter.hpp"

namespace dw {

class AnimatorController;

/// The cyclist: a jump from the ground is a hop with the bike; a second press in the air throws the bike away
/// and the rider jumps off it with the full jump, then runs on at a reduced speed until it lands on the bike
/// again. The animations follow: riding ones on the bike, running ones without it.
class DWCycling : public DWJumper {
 public:
  DASHWELL_COMPONENT(DWCycling)
  DASHWELL_FIELD_REFS

  /// Animator controllers (resource names) while riding and while on foot.
  std::string onBikeAnimationController;
  std::string onFootAnimationController;
  /// The level's speed factor while the bike is away.
  float speedFactorOnFoot = 0.8f;
  /// Upward speed of a hop with the bike.
  float bikeJumpForce = 0.5f;
  /// Where the rider sits relative to the bike (rider position minus bike position) when it gets back on.
  Vector2 bikeOffset;
  /// The rider's bike.
  Ref<BikeController> bike;
  /// Played where the rider is when the bike is thrown, and when the rider is back on it.
  AudioClipRef detachSound;
  AudioClipRef catchSound;
  /// The road's dust, thrown up in a burst of `dustPuffs` when the bike is thrown and when it is caught.
  Ref<PuffEmitter> dustParticles;
  int dustPuffs = 6;

  /// The jumper's set-up, the animator controllers, and the level back at full speed.
  void Initialize() override;
  /// The bike's column follows the rider's.
  void SetInitialPosition(Vector3 position) override;
  /// On the bike: from the ground, the jumps are full again before the hop; in the air, the bike is thrown.
  void PerformJump() override;
  /// The hop's force on the bike, the full jump's without it.
  void ApplyJumpForce() override;
  /// Swaps the animator's controller one frame after the bike came or went.
  void LateUpdate() override;

  /// The bike caught: full speed, the rider placed on the bike, the bike under the rider again.
  virtual void AttacheBike();
  /// The bike thrown: the on-foot speed, the animator stopped until its controller is swapped, the bike let
  /// loose, the throw heard.
  virtual void DissociateBike();
  /// The bike fell out of the level: it is back under the rider where the rider is, at full speed.
  void ReturnBike();

  /// The bike is under the rider.
  [[nodiscard]] bool OnBike() const;

  template <class V>
  void Fields(V& v) {
    DWJumper::Fields(v);
    v("onBikeAnimationController", onBikeAnimationController);
    v("onFootAnimationController", onFootAnimationController);
    v("speedFactorOnFoot", speedFactorOnFoot);
    v("bikeJumpForce", bikeJumpForce);
    v("bikeOffset", bikeOffset);
    v("bike", bike);
    v("detachSound", detachSound);
    v("catchSound", catchSound);
    v("dustParticles", dustParticles);
    v("dustPuffs", dustPuffs);
  }

 private:
  void SetRideSpeed(float factor);
  /// Stops the animator and clears its controller, so the next LateUpdate dresses it for the new state.
  void StopAnimator(bool clearController);

  std::shared_ptr<const AnimatorController> onBikeController_;
  std::shared_ptr<const AnimatorController> onFootController_;
};

}  // namespace dw
