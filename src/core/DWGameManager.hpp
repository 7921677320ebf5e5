#pragma once
#include "platform/framework/GameManager.hpp"

namespace dw {

/// The game's game manager: the base one, plus pausing and resuming without an event (no pause screen).
class DWGameManager : public GameManager {
 public:
  DASHWELL_COMPONENT(DWGameManager)

  /// The scene's game manager if it is a DWGameManager; nullptr when the scene registered another kind.
  static DWGameManager* Instance();

  /// Stops time and saves the status without raising "PauseOn"; when time is already stopped it resumes
  /// through UnPause, which does raise "PauseOff".
  void PauseWithOutEvent();
  /// Normal time and the saved status again, without an event.
  void UnPauseWithOutEvent();

  /// A run that loses the window's focus pauses as the pause button would (raising "PauseOn", so the pause
  /// screen shows); it stays paused when the focus comes back, until the player resumes.
  void OnFocusChanged(bool focused) override;
};

}  // namespace dw
