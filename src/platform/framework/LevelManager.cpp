/*
 * Drives a run from creating the characters to game over. Start creates them and leads through an
 * optional countdown to LevelStart, whose GameInProgress status lets Update move speed, time and
 * distance. Kills run as routines, and the last one costs a life and leads either back to the
 * countdown or to GameOver. The list of current characters decides when that happens.
 */
#include "LevelManager.hpp"

#include <algorithm>
#include <string>

#include "GUIManager.hpp"
#include "GameManager.hpp"
#include "RunnerEvents.hpp"
#include "SceneLoading.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"

namespace dw {

LevelManager& LevelManager::Instance() { return dw::Instance<LevelManager>(); }

void LevelManager::Awake() { RegisterInstance(*this); }

void LevelManager::Start() {
  InstantiateCharacters();
  if (GUIManager* gui = GUIManager::FindInstance()) gui->Initialize();
  PrepareStart();
}

void LevelManager::Update() {
  if (GameManager::Instance().Status() != GameStatus::GameInProgress) return;
  const float dt = Time::DeltaTime();
  // The guard leaves a speed above the maximum alone, so a temporary boost is not cut back here.
  if (Speed < MaximumSpeed) Speed = std::min(MaximumSpeed, Speed + SpeedAcceleration * dt);
  // Runs after the acceleration and before the distance, so a multiplier that ends in this frame
  // already counts at the restored speed.
  HandleSpeedFactor();
  RunningTime += dt;
  DistanceTraveled += Speed * dt;
}

void LevelManager::InstantiateCharacters() {
  currentPlayableCharacters.clear();
  const Vector3 start = startingPosition ? startingPosition->transform().position() : transform().position();
  for (std::size_t i = 0; i < playableCharacters.size(); ++i) {
    GameObject* original = playableCharacters[i].Get();
    if (!original) {
      Log::Error(name(), ": character template ", i, " is missing");
      continue;
    }
    GameObject& copy = Instantiate(*original);
    // The offset follows the template's index, not the number created: with a gap of 1, the third
    // template stands at start + 2 even if the second is missing.
    const Vector3 at = start + Vector3(DistanceBetweenCharacters * static_cast<float>(i), 0.0f, 0.0f);
    copy.transform().SetPosition(at);
    copy.SetActive(true);
    PlayableCharacter* character = copy.GetComponent<PlayableCharacter>();
    if (!character) {
      Log::Error(name(), ": character template '", original->name, "' has no playable character");
      Destroy(copy);
      continue;
    }
    character->SetInitialPosition(at);
    currentPlayableCharacters.emplace_back(character);
  }
  RaiseGameEvent("PlayableCharactersInstantiated");
}

void LevelManager::PrepareStart() {
  if (countdownLength >= 1) {
    GameManager::Instance().SetStatus(GameStatus::BeforeGameStart);
    StartRoutine("PrepareStartCountdown", PrepareStartCountdown());
  } else {
    LevelStart();
  }
}

// A length of 3 shows 3, 2 and 1 for a second each, then the start text for one more if there is
// one. The GUI is looked up again after each wait, because it may have changed while the routine
// was suspended.
Routine LevelManager::PrepareStartCountdown() {
  GUIManager* gui = GUIManager::FindInstance();
  if (gui) gui->SetCountdownActive(true);
  for (int countdown = countdownLength; countdown > 0; --countdown) {
    if ((gui = GUIManager::FindInstance())) gui->SetCountdownText(std::to_string(countdown));
    co_await WaitSeconds{1.0f};
  }
  if (!startText.empty()) {
    if ((gui = GUIManager::FindInstance())) gui->SetCountdownText(startText);
    co_await WaitSeconds{1.0f};
  }
  if ((gui = GUIManager::FindInstance())) gui->SetCountdownActive(false);
  LevelStart();
}

void LevelManager::LevelStart() {
  GameManager::Instance().SetStatus(GameStatus::GameInProgress);
  RaiseGameEvent("GameStart");
}

// Only the upper end is limited; a negative speed passes through.
void LevelManager::SetSpeed(float newSpeed) { Speed = std::min(MaximumSpeed, newSpeed); }
void LevelManager::AddSpeed(float speedAdded) { SetSpeed(Speed + speedAdded); }

void LevelManager::TemporarilyMultiplySpeed(float factor, float duration) {
  // The base speed is saved only when no multiplier is running, so a second one replaces the first
  // instead of stacking: at speed 10, a factor of 2 gives 20, and a factor of 3 during it gives
  // 30, not 60.
  if (temporarySpeedFactorRemainingTime <= 0.0f) speedBeforeMultiplier_ = Speed;
  temporarySpeedFactor = factor;
  temporarySpeedFactorRemainingTime = duration;
  Speed = speedBeforeMultiplier_ * factor;
}

void LevelManager::HandleSpeedFactor() {
  if (temporarySpeedFactorRemainingTime <= 0.0f) return;
  temporarySpeedFactorRemainingTime -= Time::DeltaTime();
  if (temporarySpeedFactorRemainingTime > 0.0f) return;
  temporarySpeedFactorRemainingTime = 0.0f;
  // Goes back to the saved speed, whatever Speed has become in the meantime.
  Speed = speedBeforeMultiplier_;
}

void LevelManager::KillCharacter(PlayableCharacter& player) {
  StartRoutine("KillCharacterCo", KillCharacterCo(Ref<PlayableCharacter>(player)));
}

// Takes the reference by value so that the routine keeps its own copy. The character leaves the
// list before Die runs, so code called from there no longer finds it among the current ones.
Routine LevelManager::KillCharacterCo(Ref<PlayableCharacter> player) {
  auto& list = currentPlayableCharacters;
  list.erase(std::remove(list.begin(), list.end(), player), list.end());
  if (PlayableCharacter* character = player.Get()) character->Die();
  if (list.empty()) AllCharactersAreDead();
  co_return;
}

void LevelManager::AllCharactersAreDead() {
  GameManager& game = GameManager::Instance();
  game.LoseLives(1);
  // The life is already taken here: going from 2 to 1 resets the level, from 1 to 0 ends the run.
  if (game.CurrentLives() > 0) {
    ResetLevel();
    return;
  }
  game.SetStatus(GameStatus::GameOver);
  RaiseGameEvent("GameOver");
  if (GUIManager* gui = GUIManager::FindInstance()) gui->SetGameOverScreen(true);
}

// Speed, running time and distance are not touched, so they carry over into the next life.
void LevelManager::ResetLevel() {
  InstantiateCharacters();
  PrepareStart();
}

void LevelManager::GameOverAction() {
  GameManager::Instance().ResetTimeScale();
  // The restart goes the way every scene change goes: through the loading screen and its tutorial page.
  LoadThroughLoadingScene(Engine::Get().scene().name(), -1);
}

}  // namespace dw
