#pragma once
#include "GroundedCharacter.hpp"
#include "platform/engine/Routine.hpp"

namespace dw {

/// The base jumper: turns the main action into jumps, a ground jump and air jumps up to a count that landing
/// refills, with an optional cooldown, and lets an early release bleed the upward speed off.
class Jumper : public GroundedCharacter {
 public:
  DASHWELL_COMPONENT(Jumper)

  /// Upward speed given by a jump.
  float JumpForce = 20.0f;
  /// Jumps available between two landings, the ground jump included.
  int NumberOfJumpsAllowed = 2;
  /// Seconds that must pass between two jumps once a jump has been used.
  float CooldownBetweenJumps = 0.0f;
  /// Refuse an air jump when no jump was used since the last landing (the character ran off an edge).
  bool JumpsAllowedWhenGroundedOnly = false;
  /// Upward speed bled off per second after an early release.
  float JumpReleaseSpeed = 50.0f;
  /// Releasing the main action cuts the jump short.
  bool JumpProportionalToPress = true;
  /// Seconds after a jump before landing may refill the jumps.
  float MinimalDelayBetweenJumps = 0.02f;

  /// Jumps still available.
  int jumpsLeft = 0;
  /// A jump was performed in this frame.
  bool jumping = false;
  /// Game time of the last jump.
  double lastJumpTime = 0.0;

  /// The first frame: the jump clock starts and the jumps are full.
  void Start() override;
  /// The per-frame handler: the ground test and the rest, then the refill on landing.
  void Update() override;
  /// Writes "Jumping" besides the standard parameters.
  void UpdateAllAnimators() override;

  /// Jumps when the jump rules allow it.
  void MainActionStart() override;
  /// Starts the speed bleed when JumpProportionalToPress is set.
  void MainActionEnd() override;

  /// Asks the jump rules and jumps if they agree.
  virtual void Jump();
  /// Uses a jump and gives the upward speed.
  virtual void PerformJump();
  /// Gives the body the upward speed JumpForce.
  virtual void ApplyJumpForce();
  /// The jump rules: whether a jump may be performed now.
  virtual bool EvaluateJumpConditions();
  /// Bleeds the upward speed off, once per frame, until the apex.
  virtual Routine JumpSlow();

  template <class V>
  void Fields(V& v) {
    GroundedCharacter::Fields(v);
    v("JumpForce", JumpForce);
    v("NumberOfJumpsAllowed", NumberOfJumpsAllowed);
    v("CooldownBetweenJumps", CooldownBetweenJumps);
    v("JumpsAllowedWhenGroundedOnly", JumpsAllowedWhenGroundedOnly);
    v("JumpReleaseSpeed", JumpReleaseSpeed);
    v("JumpProportionalToPress", JumpProportionalToPress);
    v("MinimalDelayBetweenJumps", MinimalDelayBetweenJumps);
  }

 protected:
  /// Lowers the upward speed by JumpReleaseSpeed over this frame; false once the character no longer rises.
  bool BleedUpwardSpeed();
};

}  // namespace dw
