#pragma once
#include <memory>
#include <string>

#include "IndoorSport.hpp"
#include "characters/boost/BoostController.hpp"
#include "platform/assets/AssetRef.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/framework/AudioClipRef.hpp"

namespace dw {

class AnimatorController;

/// The sports hall's runner: the boost runner whose main action is the move of the sport a start panel switched
/// it into. Running and basketball jump (a hoop touched in the air pulls the runner up for a dunk); handball and
/// volleyball turn the press that uses the last jump into a throw toward a goal, and the runner is back to
/// running when it lands; floorball dashes (a boost), and running into a ball on the floor shoots it toward a
/// cage. After each move the runner runs plainly again.
class IndoorSportsController : public BoostController {
 public:
  DASHWELL_COMPONENT(IndoorSportsController)
  DASHWELL_FIELD_REFS

  /// Seconds a DoubleTap window stays open.
  float delayBetweenTap = 0.25f;
  /// A DoubleTap window is open, and the time left in it.
  bool tapping = false;
  float lastTapTime = 0.0f;
  /// The animator set of each mode, by resource name; an empty one leaves the animator as it is.
  std::string runningAnimatorController;
  std::string basketAnimatorController;
  std::string handballAnimatorController;
  std::string unihockeyAnimatorController;
  std::string volleyballAnimatorController;
  /// A throw or shot is under way in the current sport.
  bool ThrowBall = false;
  IndoorSport indoorSport = IndoorSport::Running;
  /// The balls that are thrown.
  AssetRef<Prefab> VolleyBall;
  AssetRef<Prefab> HandBall;
  AssetRef<Prefab> BasketBall;
  AssetRef<Prefab> UniHockeyBall;
  /// Launch velocities.
  Vector2 volleyBallForce{4.0f, 2.0f};
  Vector2 handBallForce{4.0f, -4.0f};
  Vector2 basketBallForce{0.0f, -5.0f};
  Vector2 uniHockeyBallForce{10.0f, 1.0f};
  /// Seconds between the move and the ball's launch.
  float volleyBallLaunchDelay = 0.2f;
  float handBallLaunchDelay = 0.2f;
  float unihockeyBallLaunchDelay = 0.2f;
  /// Played where a ball leaves the runner's hands (or stick).
  AudioClipRef throwSound;

  /// The boost's first frame, running.
  void Start() override;
  /// The jumper's update, the DoubleTap window, and the way back to running on landing after a throw.
  void Update() override;
  /// The current sport's move.
  void MainActionStart() override;
  /// The dash with the runner's own numbers, shown by "Special1".
  void PerformBoost() override;
  /// A dash: it ends any jump (down onto the ground under the runner) and any dash before it.
  void PerformBoost(float maxDuration, float maxFactor, float distance) override;
  /// The jump pushes, except the one a throw cancelled.
  void ApplyJumpForce() override;

  /// Switches the mode and its animator set; no throw is under way after it.
  void SetIndoorSports(IndoorSport sport);
  /// A first call jumps and opens a window; a second within it dashes.
  void DoubleTap();
  /// Ends a jump at once: grounded, no bleed, "ExitJump", and down onto the ground under the runner when there
  /// is one.
  void CancelJump();
  void LaunchVolleyBall();
  void LaunchHandBall();
  void LaunchBasketBall();
  void LaunchUniHockeyBall();
  /// The floorball shot: "Special2", then the ball a moment later.
  void PrepareToLaunchUniHockeyBall();
  void GetBackToRunning();
  /// After a dunk: two more jumps, and the rise bled as after a release.
  void PostSmashFall();

  template <class V>
  void Fields(V& v) {
    BoostController::Fields(v);
    v("delayBetweenTap", delayBetweenTap);
    v("runningAnimatorController", runningAnimatorController);
    v("basketAnimatorController", basketAnimatorController);
    v("handballAnimatorController", handballAnimatorController);
    v("unihockeyAnimatorController", unihockeyAnimatorController);
    v("volleyballAnimatorController", volleyballAnimatorController);
    v("indoorSport", indoorSport);
    v("VolleyBall", VolleyBall);
    v("HandBall", HandBall);
    v("BasketBall", BasketBall);
    v("UniHockeyBall", UniHockeyBall);
    v("volleyBallForce", volleyBallForce);
    v("handBallForce", handBallForce);
    v("basketBallForce", basketBallForce);
    v("uniHockeyBallForce", uniHockeyBallForce);
    v("volleyBallLaunchDelay", volleyBallLaunchDelay);
    v("handBallLaunchDelay", handBallLaunchDelay);
    v("unihockeyBallLaunchDelay", unihockeyBallLaunchDelay);
    v("throwSound", throwSound);
  }

 protected:
  void DeclareMessages() override;

 private:
  /// Throws a copy of `ball` from the runner's position + offset; it is removed 3 s later.
  void Launch(const AssetRef<Prefab>& ball, Vector3 offset, Vector2 velocity);
  [[nodiscard]] const std::string& SetOf(IndoorSport sport) const;
  [[nodiscard]] std::shared_ptr<const AnimatorController> LoadSet(const std::string& name) const;

  /// Jump pushes still to be skipped: a throw takes the lift out of the jump it was pressed as.
  int cancelledPushes_ = 0;
};

}  // namespace dw
