/*
 * Applies the window mode, log switch and language as the object wakes, then walks the command
 * line once it starts. Arguments either pick a keyboard layout through the chooser or ask for the
 * race's lobby, which opens in place if this scene has its menu and through a scene load if not.
 * The static members outlive the scene, so what was already done is still known when the menu
 * comes back.
 */
#include "Info.hpp"

#include "core/LayoutKeyboardChooser.hpp"
#include "multiplayer/MultiplayerLobbyMenu.hpp"
#include "platform/engine/Log.hpp"
#include "platform/framework/ScreenMode.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/services/LocalizationTable.hpp"

namespace dw {

std::string Info::cmdInfo;
std::vector<std::string> Info::commandLine;
bool Info::lobbyStarted = false;

void Info::Awake() {
  ScreenMode::SetFullScreen(false);
  Log::SetEnabled(debug);
  if (LocalizationTable* table = LocalizationTable::Find()) table->ChangeLanguage(language);
}

void Info::Start() {
  for (const std::string& argument : commandLine) {
    cmdInfo += argument + "\n ";
    // Only exact matches count; anything else gives 0 and falls through to the lobby test. If
    // several layouts are given, the chooser is called for each in turn and the last call comes
    // last.
    const int layout = argument == "-A" ? 1 : argument == "-S" ? 2 : argument == "-D" ? 3 : argument == "-F" ? 4 : 0;
    if (layout > 0) {
      if (LayoutKeyboardChooser* chooser = keyboardChooser.Get())
        chooser->OnLayoutKeyboardButtonPress(layout);
      else
        Log::Error(name(), ": no keyboard layout chooser for ", argument);
    } else if (argument == "-SERVER" || argument == "-CLIENT") {
      StartLobby(argument == "-SERVER" ? MultiplayerLobbyMenu::StartRequest::Host
                                       : MultiplayerLobbyMenu::StartRequest::Join);
    }
  }
  if (ui::Text* label = debugText.Get()) label->gameObject().SetActive(debug);
}

void Info::StartLobby(MultiplayerLobbyMenu::StartRequest request) {
  // Once per program: the menu opens again after the race without starting another.
  if (lobbyStarted) return;
  // Set before the attempt, so a failed opening is not tried again. With "-SERVER -CLIENT" the
  // first argument hosts and the second returns above.
  lobbyStarted = true;
  if (MultiplayerLobbyMenu* menu = multiplayerLobbyMenu.Get()) {
    request == MultiplayerLobbyMenu::StartRequest::Host ? menu->OnClickHost() : menu->OnClickJoin();
    return;
  }
  // The lobby has its own scene: it hosts or joins as it opens.
  MultiplayerLobbyMenu::requestedStart = request;
  if (SceneManager* scenes = Services::Find<SceneManager>())
    scenes->LoadSceneAsync(kLobbyScene);
  else
    Log::Error(name(), ": no scene manager to open the race's lobby");
}

void Info::Update() {
  if (!debug) return;
  if (ui::Text* label = debugText.Get()) label->text = cmdInfo;
}

}  // namespace dw
