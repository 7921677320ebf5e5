/*
 * Keeps a run's points, lives and status, and sets the program's time scale as the product of the
 * requested scale and a pace factor. Pausing sets the requested scale to zero and remembers the
 * status to return to; pausing, resuming and resetting change the state first and raise their
 * event last.
 */
#include "GameManager.hpp"

#include "RunnerEvents.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Time.hpp"

namespace dw {

GameManager& GameManager::Instance() { return dw::Instance<GameManager>(); }

void GameManager::Awake() {
  RegisterInstance(*this);
  currentLives_ = totalLives;
  timeScale_ = Time::TimeScale();
}

void GameManager::Update() {
  if (AutoIncrementScore && status_ == GameStatus::GameInProgress) AddPoints(pointsPerSecond * Time::DeltaTime());
}

void GameManager::Pause() {
  // A second pause must not save Paused as the status to return to, or the run could never resume.
  if (status_ != GameStatus::Paused) statusBeforePause_ = status_;
  SetTimeScale(0.0f);
  status_ = GameStatus::Paused;
  RaiseGameEvent("PauseOn");
}

void GameManager::UnPause() {
  ResetTimeScale();
  status_ = statusBeforePause_;
  NoteResumed();
  RaiseGameEvent("PauseOff");
}

void GameManager::NoteResumed() { resumedFrame_ = Time::FrameCount(); }

// A negative resumed frame counts as no resume.
bool GameManager::ResumedThisFrame() const { return resumedFrame_ >= 0 && resumedFrame_ == Time::FrameCount(); }

void GameManager::SetTimeScale(float scale) {
  timeScale_ = scale < 0.0f ? 0.0f : scale;
  Time::SetTimeScale(timeScale_ * paceFactor_);
}

// A factor outside 0 to 1, zero or NaN becomes 1. A scale of 1 with factor 0.5 runs at 0.5, while
// a paused game stays at 0 whatever the factor.
void GameManager::SetPaceFactor(float factor) {
  paceFactor_ = factor > 0.0f && factor <= 1.0f ? factor : 1.0f;
  Time::SetTimeScale(timeScale_ * paceFactor_);
}

void GameManager::Reset() {
  points_ = 0.0f;
  currentLives_ = totalLives;
  status_ = GameStatus::BeforeGameStart;
  statusBeforePause_ = GameStatus::BeforeGameStart;
  ResetTimeScale();
  RaiseGameEvent("GameStart");
}

}  // namespace dw
