/*
 * Wraps a name in a GameEvent for the engine's bus and turns game statuses into text. The event
 * only views the name, so a listener that keeps it depends on the caller's storage.
 */
#include "RunnerEvents.hpp"

#include "GameStatus.hpp"
#include "platform/engine/Engine.hpp"

namespace dw {

void RaiseGameEvent(std::string_view eventName) { Engine::Get().events().Raise(GameEvent{eventName}); }

const char* GameStatusName(GameStatus status) {
  switch (status) {
    case GameStatus::BeforeGameStart: return "BeforeGameStart";
    case GameStatus::GameInProgress: return "GameInProgress";
    case GameStatus::Paused: return "Paused";
    case GameStatus::GameOver: return "GameOver";
    case GameStatus::LifeLost: return "LifeLost";
    case GameStatus::GoalReached: return "GoalReached";
  }
  return "Unknown";
}

}  // namespace dw
