#pragma once
#include <vector>

#include "characters/boost/BoostController.hpp"
#include "core/AssetNames.hpp"
#include "objects/effects/InvulnerabilityTaurusEffect.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/physics/CapsuleCollider2D.hpp"

namespace dw {

/// The wrestling fair's wrestler. On foot it jumps by the jump rules and dresses in the pants it picks up. The
/// start trigger puts it on the bull: bigger, at the ride's own speed factor and protected by the ride's
/// invulnerability; a ground press then jumps without the rules and an air press boosts. The stop trigger
/// blocks the main action; the end trigger starts the dismount, which waits for the ground, leaves the bull
/// sliding away and hops the wrestler off on foot.
class LutteController : public BoostController {
 public:
  DASHWELL_COMPONENT(LutteController)
  DASHWELL_FIELD_REFS

  /// The body collider on foot and on the bull (offset, size).
  static constexpr Vector2 kOnFootOffset{0.0f, 1.0f};
  static constexpr Vector2 kOnFootSize{0.76f, 2.0f};
  static constexpr Vector2 kOnTaurusOffset{0.0f, 1.6f};
  static constexpr Vector2 kOnTaurusSize{1.88f, 3.2f};
  /// How the dismount checks for the ground, and how near counts as on it.
  static constexpr float kDismountCheckSeconds = 0.05f;
  static constexpr float kDismountGroundDistance = 0.1f;
  /// How far the wrestler is lifted off the bull before its hop.
  static constexpr float kDismountLift = 2.0f;

  AnimatorControllerRef onFootAnimatorController;
  AnimatorControllerRef onTaurusAnimatorController;
  /// Riding the bull.
  bool isOnTaurus = false;
  /// The level's speed factor while riding.
  float speedFactorOnTaurus = 1.3f;
  /// The body collider, resized for each state.
  Ref<CapsuleCollider2D> capsuleCollider;
  /// The ride's protection while it lasts; empty on foot.
  Ref<InvulnerabilityTaurusEffect> invulnerabilityEffect;
  /// The pants shown on the wrestler, in the order they are picked up.
  std::vector<Ref<GameObject>> Pants;
  /// How many pants are shown.
  int index = 0;
  /// The object holding the pants over the runner's hips: shown on foot, hidden while the rider's frames (bull
  /// and rider in one picture) are shown. May be empty.
  Ref<GameObject> pantsHolder;
  /// The bull left behind at the dismount (it slides away on its SledgeController).
  AssetRef<Prefab> taurusSprite;
  RoutineHandle dismountRoutine;
  /// The main action does nothing until the dismount ends.
  bool TaurusDetach = false;

  void Initialize() override;
  void MainActionStart() override;
  /// The model back to its size and the speed factor back to the state's; the boost stays marked as running,
  /// so a second air boost waits for a ground jump.
  void ResetBoost() override;

  /// Shows the next pants, if any are left to show.
  void PickUpPants();
  /// The start trigger: onto the bull.
  void OnTaurusAttach();
  /// The end trigger: the dismount starts (again, if one runs).
  void OnTaurusDetach();
  /// The stop trigger: the main action is blocked until the dismount ends.
  void OnTaurusStopJump();
  /// Waits for the ground, plays the dismount and hands over to OnDiedAnimationEnd.
  Routine TaurusDetachRoutine();
  /// The end of the ride: back on foot, the bull left sliding away, a hop off it.
  void OnDiedAnimationEnd();
  void ApplyOnTaurusColliderSetting();
  void ApplyOnFootColliderSetting();

  /// A boost ran to its end by itself and no ground jump has cleared it: the next air press does nothing.
  [[nodiscard]] bool BoostSpent() const;
  /// Whether the ride's protection is on now.
  [[nodiscard]] bool ProtectedByTheRide() const;

  template <class V>
  void Fields(V& v) {
    BoostController::Fields(v);
    v("onFootAnimatorController", onFootAnimatorController);
    v("onTaurusAnimatorController", onTaurusAnimatorController);
    v("speedFactorOnTaurus", speedFactorOnTaurus);
    v("capsuleCollider", capsuleCollider);
    v("Pants", Pants);
    v("pantsHolder", pantsHolder);
    v("taurusSprite", taurusSprite);
  }

 protected:
  void DeclareMessages() override;

 private:
  void UseAnimatorSet(const AnimatorControllerRef& set);
  void ShowPantsHolder(bool shown);
  void ApplyCollider(Vector2 offset, Vector2 size);
};

}  // namespace dw
