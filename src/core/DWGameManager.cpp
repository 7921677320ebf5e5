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

void DWGameManager::UnPauseWithOutEvent() {
  ResetTimeScale();
  SetStatus(StatusBeforePause());
}

}  // namespace dw
