#pragma once
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Math.hpp"

namespace dw {

/// The base playable character: what the level manager and the input manager ask of a runner. Controllers
/// derive from it and give the actions their meaning.
class PlayableCharacter : public Behaviour {
 public:
  DASHWELL_COMPONENT(PlayableCharacter)

  /// Calls Initialize when the character is created.
  void Awake() override { Initialize(); }

  /// Finds what the character needs on its own object.
  virtual void Initialize() {}
  /// Where the character stands when its run starts.
  virtual void SetInitialPosition(Vector3 position) { initialPosition = position; }
  /// Ends the character's run: by default it is removed from the scene. A second call does nothing.
  virtual void Die();
  [[nodiscard]] bool IsDead() const { return isDead; }

  /// The main action went down, went up, or is held this frame.
  virtual void MainActionStart() {}
  virtual void MainActionEnd() {}
  virtual void MainActionOngoing() {}
  /// The direction buttons, for the control schemes that use them.
  virtual void LeftStart() {}
  virtual void LeftEnd() {}
  virtual void LeftOngoing() {}
  virtual void RightStart() {}
  virtual void RightEnd() {}
  virtual void RightOngoing() {}
  virtual void UpStart() {}
  virtual void UpEnd() {}
  virtual void UpOngoing() {}
  virtual void DownStart() {}
  virtual void DownEnd() {}
  virtual void DownOngoing() {}

  Vector3 initialPosition;

 protected:
  bool isDead = false;
};

}  // namespace dw
