/*
 * Turns named buttons into character actions. One table pairs each button with its three
 * operations; Update walks it to poll the buttons, and DeclareMessages walks it to publish the
 * same operations by name, so both routes end in the same methods. Apart from pause, which goes to
 * the game manager, the operations hand an action to ForEachCharacter, which runs it on the
 * level's current characters.
 */
#include "InputManager.hpp"

#include "GameManager.hpp"
#include "LevelManager.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/input/Input.hpp"

namespace dw {

namespace {
// Pointers to virtual members still dispatch on the object, so an override in a derived manager is
// reached through this table without changing it.
struct ButtonOperations {
  const char* button;
  void (InputManager::*down)();
  void (InputManager::*up)();
  void (InputManager::*pressed)();
};
constexpr ButtonOperations kButtons[] = {
    {"MainAction", &InputManager::MainActionButtonDown, &InputManager::MainActionButtonUp,
     &InputManager::MainActionButtonPressed},
    {"Pause", &InputManager::PauseButtonDown, &InputManager::PauseButtonUp, &InputManager::PauseButtonPressed},
    {"Left", &InputManager::LeftButtonDown, &InputManager::LeftButtonUp, &InputManager::LeftButtonPressed},
    {"Right", &InputManager::RightButtonDown, &InputManager::RightButtonUp, &InputManager::RightButtonPressed},
    {"Up", &InputManager::UpButtonDown, &InputManager::UpButtonUp, &InputManager::UpButtonPressed},
    {"Down", &InputManager::DownButtonDown, &InputManager::DownButtonUp, &InputManager::DownButtonPressed},
};
}  // namespace

InputManager& InputManager::Instance() { return dw::Instance<InputManager>(); }

void InputManager::Awake() { RegisterInstance(*this); }

void InputManager::Update() {
  for (const ButtonOperations& b : kButtons) {
    // The order matters when several of these hold in one frame: an action starts before it goes
    // on, and goes on before it ends.
    if (Input::GetButtonDown(b.button)) (this->*b.down)();
    if (Input::GetButton(b.button)) (this->*b.pressed)();
    if (Input::GetButtonUp(b.button)) (this->*b.up)();
  }
}

void InputManager::DeclareMessages() {
  for (const ButtonOperations& b : kButtons) {
    const std::string button = b.button;
    // Each message keeps its own copy of the member pointer, as the parameter is gone once this
    // helper returns. "Left" yields LeftButtonDown, LeftButtonUp and LeftButtonPressed.
    auto call = [this](void (InputManager::*op)()) { return [this, op] { (this->*op)(); }; };
    DefineMessage(button + "ButtonDown", call(b.down));
    DefineMessage(button + "ButtonUp", call(b.up));
    DefineMessage(button + "ButtonPressed", call(b.pressed));
  }
}

void InputManager::ForEachCharacter(void (PlayableCharacter::*action)()) {
  LevelManager* level = FindInstance<LevelManager>();
  if (!level) return;
  // A copy: an action may kill a character, which takes it off the level's list.
  characters_.assign(level->currentPlayableCharacters.begin(), level->currentPlayableCharacters.end());
  // References are resolved one by one at the moment of the call, so one that has become empty by
  // then is skipped.
  for (const Ref<PlayableCharacter>& c : characters_)
    if (PlayableCharacter* character = c.Get()) (character->*action)();
  // Drops the references but keeps the vector's capacity for the next call.
  characters_.clear();
}

void InputManager::MainActionButtonDown() { ForEachCharacter(&PlayableCharacter::MainActionStart); }
void InputManager::MainActionButtonUp() { ForEachCharacter(&PlayableCharacter::MainActionEnd); }
void InputManager::MainActionButtonPressed() { ForEachCharacter(&PlayableCharacter::MainActionOngoing); }

void InputManager::PauseButtonDown() {
  GameManager* game = FindInstance<GameManager>();
  if (!game) return;
  // Only two statuses respond: a press before the start or after GameOver does nothing. The else
  // keeps one press from resuming and pausing again, since UnPause can put the status back to
  // GameInProgress.
  if (game->Status() == GameStatus::Paused) game->UnPause();
  else if (game->Status() == GameStatus::GameInProgress) game->Pause();
}

void InputManager::LeftButtonDown() { ForEachCharacter(&PlayableCharacter::LeftStart); }
void InputManager::LeftButtonUp() { ForEachCharacter(&PlayableCharacter::LeftEnd); }
void InputManager::LeftButtonPressed() { ForEachCharacter(&PlayableCharacter::LeftOngoing); }
void InputManager::RightButtonDown() { ForEachCharacter(&PlayableCharacter::RightStart); }
void InputManager::RightButtonUp() { ForEachCharacter(&PlayableCharacter::RightEnd); }
void InputManager::RightButtonPressed() { ForEachCharacter(&PlayableCharacter::RightOngoing); }
void InputManager::UpButtonDown() { ForEachCharacter(&PlayableCharacter::UpStart); }
void InputManager::UpButtonUp() { ForEachCharacter(&PlayableCharacter::UpEnd); }
void InputManager::UpButtonPressed() { ForEachCharacter(&PlayableCharacter::UpOngoing); }
void InputManager::DownButtonDown() { ForEachCharacter(&PlayableCharacter::DownStart); }
void InputManager::DownButtonUp() { ForEachCharacter(&PlayableCharacter::DownEnd); }
void InputManager::DownButtonPressed() { ForEachCharacter(&PlayableCharacter::DownOngoing); }

}  // namespace dw
