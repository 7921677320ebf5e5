#pragma once
#include <cstdint>

#include "GameStatus.hpp"
#include "platform/engine/Behaviour.hpp"

namespace dw {

/// The base game manager: the run's status, the time scale, the points and the lives of one level scene.
class GameManager : public Behaviour {
 public:
  DASHWELL_COMPONENT(GameManager)

  /// The scene's game manager (registered, found in the scene, or created).
  static GameManager& Instance();

  /// The time scale that ResetTimeScale returns to.
  float normalTimeScale = 1.0f;
  /// Lives a run starts with.
  int totalLives = 3;
  /// Points gained per second of game time while the run is in progress and AutoIncrementScore is on.
  float pointsPerSecond = 5.0f;
  /// The automatic point increase.
  bool AutoIncrementScore = false;

  /// Registers the manager and fills the lives.
  void Awake() override;
  /// Counts points by themselves while the run is in progress.
  void Update() override;

  [[nodiscard]] GameStatus Status() const { return status_; }
  virtual void SetStatus(GameStatus status) { status_ = status; }
  /// The status a pause saved, restored by the matching resume.
  [[nodiscard]] GameStatus StatusBeforePause() const { return statusBeforePause_; }
  void SetStatusBeforePause(GameStatus status) { statusBeforePause_ = status; }

  /// Stops time, remembers the status, sets Paused and raises "PauseOn".
  virtual void Pause();
  /// Restores the time scale and the saved status and raises "PauseOff".
  virtual void UnPause();
  /// Whether a pause ended during this frame: the press that lifted it (Return on the pause screen, Space on a
  /// pop-up) is not also meant for the run.
  [[nodiscard]] bool ResumedThisFrame() const;
  /// The manager's time scale, applied to the engine at once.
  [[nodiscard]] float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale);
  void ResetTimeScale() { SetTimeScale(normalTimeScale); }
  /// A slower game for players who ask for one: the engine runs at every time scale the manager sets times
  /// this factor (0.5 .. 1; 1 is the normal game), so the run is the same run, only at a slower pace.
  void SetPaceFactor(float factor);
  [[nodiscard]] float PaceFactor() const { return paceFactor_; }

  [[nodiscard]] float Points() const { return points_; }
  void AddPoints(float points) { points_ += points; }
  void SetPoints(float points) { points_ = points; }

  [[nodiscard]] int CurrentLives() const { return currentLives_; }
  void SetLives(int lives) { currentLives_ = lives; }
  void LoseLives(int lives) { currentLives_ -= lives; }

  template <class V>
  void Fields(V& v) {
    v("normalTimeScale", normalTimeScale);
    v("totalLives", totalLives);
    v("pointsPerSecond", pointsPerSecond);
  }

  /// Back to a fresh run: no points, full lives, normal time, BeforeGameStart; raises "GameStart".
  virtual void Reset();

 protected:
  /// Remembers that a pause ended in this frame (UnPause does; so must other ways of resuming).
  void NoteResumed();

 private:
  GameStatus status_ = GameStatus::BeforeGameStart;
  GameStatus statusBeforePause_ = GameStatus::BeforeGameStart;
  float timeScale_ = 1.0f;
  float paceFactor_ = 1.0f;
  float points_ = 0.0f;
  int currentLives_ = 0;
  int64_t resumedFrame_ = -1;
};

}  // namespace dw
