#include "DWGameManager.hpp"

#include "platform/engine/Time.hpp"
#include "platform/framework/ManagerInstance.hpp"

namespace dw {

DWGameManager* DWGameManager::Instance() { return SlotInstance<GameManager, DWGameManager>(); }

void DWGameManager::PauseWithOutEvent() {
  if (Time::TimeScale() > 0.0f) {
    SetTimeScale(0.0f);
    SetStatusBeforePause(Status());
    SetStatus(GameStatus::Paused);
  } else {
    UnPause();
  }
}

void DWGameManager::OnFocusChanged(bool focused) {
  // Only a run in progress: a pop-up or an end screen has already stopped time, and pausing over them would let
  // the pause screen's resume start the game under them.
  if (!focused && Status() == GameStatus::GameInProgress) Pause();
}

void DWGameManager::UnPauseWithOutEvent() {
  ResetTimeScale();
  SetStatus(StatusBeforePause());
  NoteResumed();
}

}  // namespace dw
