#pragma once
#include "platform/framework/InputManager.hpp"

namespace dw {

/// The game's input manager: the main action reaches the characters only while a run is in progress (and
/// restarts after a game over under one-button schemes); the "Pause" button (P, a controller's Start) pauses a
/// run in progress and resumes it from the pause screen.
class DWInputManager : public InputManager {
 public:
  DASHWELL_COMPONENT(DWInputManager)

  /// Pauses a run in progress; on the pause screen, resumes it. A pause without the pause screen (a pop-up, the
  /// end of a run) is not this button's to lift, and before or after the run it does nothing.
  void PauseButtonDown() override;
  void MainActionButtonDown() override;
};

}  // namespace dw
