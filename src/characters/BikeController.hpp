#pragma once
#include <memory>

#include "platform/assets/Fields.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/GroundedCharacter.hpp"

namespace dw {

class AudioClip;
class DWCycling;

/// The cyclist's bike, a character object of its own: it rides as a still part of the rider's model; thrown,
/// it falls and rolls freely and creeps back toward the rider's column until the rider lands on it again.
/// It never dies and never asks for a kill: a thrown bike that leaves the level goes back under its rider.
class BikeController : public GroundedCharacter {
 public:
  DASHWELL_COMPONENT(BikeController)
  DASHWELL_FIELD_REFS

  /// The rider.
  Ref<DWCycling> player;
  /// Distance per physics step by which a thrown bike creeps toward the rider's x.
  float adjustmentSpeed = 0.01f;
  /// The bike is away from the rider.
  bool detached = false;

  /// A bike that comes into the scene rides with its rider.
  void OnEnable() override;
  /// The animator runs exactly while the bike is away; then the ground test, the column keeper and the
  /// bounds. A thrown bike whose rider is gone leaves with it.
  void Update() override;
  /// Each physics step: AdjustPositionWithPlayer.
  void FixedUpdate() override;
  /// A bike does not die.
  void Die() override {}
  /// A thrown bike out of the level is given back to its rider, never killed.
  void CheckDeathConditions() override;
  /// Only a thrown bike keeps to its column: while ridden it goes where the rider goes.
  void ResetPosition() override;

  /// Rides with the rider: a still, kinematic part of the rider's model without colliders of its own.
  virtual void AttacheToPlayer();
  /// Let loose: a free body with its colliders, at the scene's root.
  virtual void DissociateFromPlayer();
  /// A thrown bike creeps toward the rider's x, never past it.
  virtual void AdjustPositionWithPlayer();
  /// Plays `clip` where the bike is.
  void PlaySound(const std::shared_ptr<const AudioClip>& clip);

  template <class V>
  void Fields(V& v) {
    GroundedCharacter::Fields(v);
    v("player", player);
    v("adjustmentSpeed", adjustmentSpeed);
  }

 private:
  void SetOwnCollidersEnabled(bool enabled);
  void SetOwnAnimatorEnabled(bool enabled);
};

}  // namespace dw

// The rider and the bike name each other: whoever includes one gets both whole.
#include "DWCycling.hpp"  // IWYU pragma: export
