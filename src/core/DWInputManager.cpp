/*
 * Looks up both managers on each press and drops the press if either is missing; the game status
 * then chooses between the level's game-over action and the characters' main action, and other
 * statuses ignore it.
 */
#include "DWInputManager.hpp"

#include "platform/engine/Instance.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/LevelManager.hpp"

namespace dw {

void DWInputManager::MainActionButtonDown() {
  LevelManager* level = FindInstance<LevelManager>();
  GameManager* game = FindInstance<GameManager>();
  if (!level || !game) return;
  const bool oneButton =
      level->controlScheme == ControlScheme::SingleButton || level->controlScheme == ControlScheme::Swipe;
  if (oneButton && game->Status() == GameStatus::GameOver) {
    level->GameOverAction();
    return;
  }
  if (game->Status() == GameStatus::GameInProgress) ForEachCharacter(&PlayableCharacter::MainActionStart);
}

}  // namespace dw
