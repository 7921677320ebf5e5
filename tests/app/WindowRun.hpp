#pragma once
// What the window tests read of a run in the shipped game: its status, the first-run "How to play" pop-up, and the
// player's jumps.
#include "WindowGame.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/RunnerEvents.hpp"
#include "widgets/PopUp.hpp"

namespace dw::test {

inline GameStatus RunStatus() { return GameManager::Instance().Status(); }

/// A level opened on a fresh save, up to the "How to play" pop-up that its first run shows over the run.
inline bool StepUpToTheHowToPlayPopUp(WindowGame& game) {
  return game.session && game.StepUntil([] { return PopUp::IsAnyOpen() && RunStatus() == GameStatus::Paused; }, 30.0);
}

/// Counts the player's jumps while it lives (within one session: it listens to that session's events).
class Jumps {
 public:
  Jumps()
      : listening_(Engine::Get().events().Listen<GameEvent>([this](const GameEvent& e) {
          if (e.EventName == "Jump") ++count;
        })) {}
  int count = 0;

 private:
  Subscription listening_;
};

}  // namespace dw::test
