#pragma once
#include <vector>

#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

class PlayableCharacter;

/// The base input manager: each frame it reads the named buttons and calls the matching down, up and pressed
/// operations, which pass the actions to the level's characters. The operations can also be called by name
/// ("MainActionButtonDown"...), which is how on-screen buttons reach them.
class InputManager : public Behaviour {
 public:
  DASHWELL_COMPONENT(InputManager)

  /// The scene's input manager (registered, found in the scene, or created).
  static InputManager& Instance();

  /// Registers the manager.
  void Awake() override;
  /// Polls "MainAction", "Pause", "Left", "Right", "Up" and "Down".
  void Update() override;

  virtual void MainActionButtonDown();
  virtual void MainActionButtonUp();
  virtual void MainActionButtonPressed();
  /// Pauses a run in progress, resumes a paused one.
  virtual void PauseButtonDown();
  virtual void PauseButtonUp() {}
  virtual void PauseButtonPressed() {}
  virtual void LeftButtonDown();
  virtual void LeftButtonUp();
  virtual void LeftButtonPressed();
  virtual void RightButtonDown();
  virtual void RightButtonUp();
  virtual void RightButtonPressed();
  virtual void UpButtonDown();
  virtual void UpButtonUp();
  virtual void UpButtonPressed();
  virtual void DownButtonDown();
  virtual void DownButtonUp();
  virtual void DownButtonPressed();

 protected:
  void DeclareMessages() override;
  /// Calls `action` on each current character of the level, in list order.
  void ForEachCharacter(void (PlayableCharacter::*action)());

 private:
  std::vector<Ref<PlayableCharacter>> characters_;  // reused each call, so held buttons allocate nothing
};

}  // namespace dw
