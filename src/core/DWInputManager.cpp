#include "DWInputManager.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/framework/GUIManager.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/LevelManager.hpp"
#include "platform/ui/EventSystem.hpp"

namespace dw {
namespace {

bool PauseScreenShown() {
  GUIManager* gui = GUIManager::FindInstance();
  GameObject* screen = gui ? gui->pauseScreen.Get() : nullptr;
  return screen && screen->activeInTree();
}

/// The keyboard or a controller is moving through the screen's buttons: the main action then presses the one
/// it shows (the event system does that), not the screen's own shortcut.
bool SelectionTakesMainAction() {
  const ui::EventSystem* events = ui::EventSystem::current();
  if (!events || !events->navigating()) return false;
  const GameObject* selected = events->selected();
  return selected && selected->activeInTree();
}

}  // namespace

void DWInputManager::PauseButtonDown() {
  GameManager* game = FindInstance<GameManager>();
  if (!game) return;
  if (game->Status() == GameStatus::GameInProgress)
    game->Pause();
  else if (game->Status() == GameStatus::Paused && PauseScreenShown())
    game->UnPause();
}

void DWInputManager::MainActionButtonDown() {
  LevelManager* level = FindInstance<LevelManager>();
  GameManager* game = FindInstance<GameManager>();
  if (!level || !game) return;
  // The press that closed a pop-up or the pause screen was meant for it, not for a jump.
  if (game->ResumedThisFrame()) return;
  const bool oneButton =
      level->controlScheme == ControlScheme::SingleButton || level->controlScheme == ControlScheme::Swipe;
  if (oneButton && game->Status() == GameStatus::GameOver) {
    if (!SelectionTakesMainAction()) level->GameOverAction();
    return;
  }
  if (game->Status() == GameStatus::GameInProgress) ForEachCharacter(&PlayableCharacter::MainActionStart);
}

}  // namespace dw
