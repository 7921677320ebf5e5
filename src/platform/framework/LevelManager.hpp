#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "PlayableCharacter.hpp"
#include "platform/assets/EnumNames.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

/// How the player steers: one button, left and right buttons, or swipes.
enum class ControlScheme { SingleButton = 0, LeftRight = 1, Swipe = 2 };
DASHWELL_ENUM_NAMES(ControlScheme, {ControlScheme::SingleButton, "SingleButton"},
                    {ControlScheme::LeftRight, "LeftRight"}, {ControlScheme::Swipe, "Swipe"})

/// The base level manager: creates the characters at the start, counts down, moves the run's speed and running
/// time, and settles kills, lives and the game over. Game level managers replace parts of it.
class LevelManager : public Behaviour {
 public:
  DASHWELL_COMPONENT(LevelManager)
  DASHWELL_FIELD_REFS

  /// The scene's level manager (registered, found in the scene, or created).
  static LevelManager& Instance();

  /// Templates of the characters a start creates, in order.
  std::vector<Ref<GameObject>> playableCharacters;
  /// The characters running now.
  std::vector<Ref<PlayableCharacter>> currentPlayableCharacters;
  ControlScheme controlScheme = ControlScheme::SingleButton;
  /// Where the first character is created; the level manager's own position when empty.
  Ref<GameObject> startingPosition;
  /// Gap along x between the characters a start creates.
  float DistanceBetweenCharacters = 1.0f;
  /// Seconds of countdown before a run starts; below 1 the run starts at once.
  int countdownLength = 3;
  /// Shown for a second once the countdown reaches 0; nothing when empty.
  std::string startText;

  float InitialSpeed = 5.0f;
  float MaximumSpeed = 15.0f;
  /// Speed gained per second of game time while the run is in progress.
  float SpeedAcceleration = 0.1f;
  /// The current running speed: how fast the world scrolls, in units per second.
  float Speed = 0.0f;
  /// Seconds of game time spent running in this scene.
  float RunningTime = 0.0f;
  /// Units run in this scene (the base per-frame update tracks it).
  float DistanceTraveled = 0.0f;

  /// Stamped while the run is in progress: when the current run started and the points it had.
  std::chrono::system_clock::time_point runStartTime;
  float savedPoints = 0.0f;

  /// A multiplier on the running speed for a while.
  float temporarySpeedFactor = 1.0f;
  float temporarySpeedFactorRemainingTime = 0.0f;

  /// Registers the manager.
  void Awake() override;
  /// Creates the characters, raises "PlayableCharactersInstantiated", readies the GUI and prepares the start.
  void Start() override;
  /// Accelerates and counts while the run is in progress.
  void Update() override;

  /// Replaces the current characters by new copies of the templates at the starting position.
  virtual void InstantiateCharacters();
  /// With a countdown: BeforeGameStart and the countdown routine; without: LevelStart at once.
  virtual void PrepareStart();
  /// One step per second: the countdown, the start text, then LevelStart.
  virtual Routine PrepareStartCountdown();
  /// The run begins: GameInProgress and "GameStart".
  virtual void LevelStart();

  virtual void SetSpeed(float newSpeed);
  virtual void AddSpeed(float speedAdded);
  /// Multiplies the running speed by `factor` for `duration` seconds.
  void TemporarilyMultiplySpeed(float factor, float duration);
  /// Counts the multiplier's time down and restores the speed when it runs out.
  void HandleSpeedFactor();

  /// Starts the kill routine of `player`.
  virtual void KillCharacter(PlayableCharacter& player);
  /// Removes the character, makes it die, and settles the run once no character is left.
  virtual Routine KillCharacterCo(Ref<PlayableCharacter> player);
  /// Costs a life; resets the level while lives remain, otherwise ends the run in GameOver ("GameOver").
  virtual void AllCharactersAreDead();
  /// Creates the characters again and prepares a new start.
  virtual void ResetLevel();
  /// After a game over: time runs again and the scene is opened anew through the loading screen.
  virtual void GameOverAction();

  template <class V>
  void Fields(V& v) {
    v("playableCharacters", playableCharacters);
    v("controlScheme", controlScheme);
    v("startingPosition", startingPosition);
    v("DistanceBetweenCharacters", DistanceBetweenCharacters);
    v("countdownLength", countdownLength);
    v("startText", startText);
    v("InitialSpeed", InitialSpeed);
    v("MaximumSpeed", MaximumSpeed);
    v("SpeedAcceleration", SpeedAcceleration);
  }

 private:
  float speedBeforeMultiplier_ = 0.0f;
};

}  // namespace dw
