#pragma once
#include "platform/framework/InputManager.hpp"

namespace dw {

/// The game's input manager: the main action reaches the characters only while a run is in progress (and
/// restarts after a game over under one-button schemes); the "Pause" button does nothing in a run.
class DWInputManager : public InputManager {
 public:
  DASHWELL_COMPONENT(DWInputManager)

  /// Pausing goes through the pause button of the screen and the back action instead.
  void PauseButtonDown() override {}
  void MainActionButtonDown() override;
};

}  // namespace dw
