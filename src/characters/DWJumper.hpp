#pragma once
#include <vector>

#include "AIController.hpp"
#include "ModelContainer.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/Jumper.hpp"

namespace dw {

/// The character controller every level's runner is built on: jumps with a short delayed push, cuts a jump
/// short on release, keeps to its column in the air as on the ground, tells the game about jumps and releases,
/// dies out of the level's bounds with a red-to-white tint. With an AIController on its object it is a
/// computer-driven runner with its own speed that raises no game events.
class DWJumper : public Jumper {
 public:
  DASHWELL_COMPONENT(DWJumper)
  DASHWELL_FIELD_REFS

  /// Seconds between a jump and its upward push.
  static constexpr float kJumpForceDelay = 0.01f;

  /// The AI driver on the same object; empty for the player's character.
  Ref<AIController> ai;
  /// Seconds between the release of the main action and the start of the speed bleed.
  float jumpSlowDelayTime = 0.1f;
  /// The child object that holds the character's sprite and step sounds.
  Ref<dw::ModelContainer> ModelContainer;
  /// Velocity given to the body when the character dies.
  Vector3 deathForce;
  /// The running speed bleed, if any.
  RoutineHandle jumpSlowRoutine;
  /// Carries the jumping flag across the base's per-frame clearing so that the animator sees it.
  bool tempJumping = false;
  /// A jump was performed while airborne in this frame.
  bool _doubleJumping = false;

  void Initialize() override;
  /// Runs only while the game is in progress.
  void Update() override;
  /// Gives the jumps' pushes that have come due, before the physics world steps.
  void FixedUpdate() override;
  /// The death bounds kill the player's character whatever protects it; AI runners are never killed by them.
  void CheckDeathConditions() override;
  void UpdateAllAnimators() override;
  /// Steers the horizontal speed back towards the initial column, in the air as on the ground.
  void ResetPosition() override;
  void Die() override;
  void MainActionStart() override;
  void MainActionEnd() override;
  void PerformJump() override;
  void ApplyJumpForce() override;
  Routine JumpSlow() override;

  /// Refills the jumps.
  virtual void ResetJump();
  /// A ground jump whatever the jump rules say (trampolines).
  virtual void ForceJumpFromGround();
  /// Sets the body's velocity to (0, force, 0): every jump's push goes through it.
  virtual void ApplyForce(float force);
  /// A jump whose speed bleed starts at once, as if the action had been released.
  virtual void PerformSlowJump();
  /// Raises "MainActionEnd" for the player's character.
  virtual void TriggerMainActionEndEvent();
  virtual void StopJumpSlow();
  virtual void StartJumpSlow();
  /// Fire the animator triggers "Special1" and "Special2".
  virtual void PlaySpecialAnimation1();
  virtual void PlaySpecialAnimation2();
  /// Fires "Die" and starts the death tint.
  virtual void PlayDieAnimation();
  /// Tints the model from red to white over 0.5 s, then removes the character 0.5 s later.
  virtual Routine DieRoutine();

  [[nodiscard]] bool isAI() const { return static_cast<bool>(ai); }
  /// A jump was performed this frame, or the character is off the ground.
  [[nodiscard]] bool IsJumping() const { return jumping || !grounded; }
  /// The running speed's multiplier: the level's for the player, the AI driver's for an AI runner.
  [[nodiscard]] float SpeedFactor() const;
  void SetSpeedFactor(float factor);
  /// The base running speed: the level's (capped at its MaximumSpeed), or the AI driver's.
  [[nodiscard]] float BaseSpeed() const;
  void SetBaseSpeed(float value);
  /// The running speed now.
  [[nodiscard]] float Speed() const;

  template <class V>
  void Fields(V& v) {
    Jumper::Fields(v);
    v("jumpSlowDelayTime", jumpSlowDelayTime);
    v("ModelContainer", ModelContainer);
    v("deathForce", deathForce);
  }

 protected:
  void DeclareMessages() override;
  /// The steps of a jump: the jump count, the push that waits for the physics step, "Jump", the animator.
  void StartJump(bool logJumpsLeft);

 private:
  /// Game times at which the pushes of jumps already performed are due, oldest first.
  std::vector<double> pendingPushes_;
};

}  // namespace dw
