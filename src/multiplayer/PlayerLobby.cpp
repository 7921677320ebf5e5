/*
 * Polls the main action each frame in the lobby scene and turns one press into a ready message,
 * using the menu's ControlActive as the gate.
 */
#include "PlayerLobby.hpp"

#include "InkboltLobbyManager.hpp"
#include "MultiplayerLobbyMenu.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/net/LobbyPlayer.hpp"

namespace dw {

void PlayerLobby::Update() {
  if (Engine::Get().scene().name() != "Lobby") return;
  LobbyPlayer* player = GetComponent<LobbyPlayer>();
  // The host's own lobby player and the copies of other devices' players stop here.
  if (!player || !player->isLocalPlayer() || player->isServer()) return;
  // The lobby scene is built anew after every race: the menu of the scene shown now.
  if (!multiplayerLobbyMenu) multiplayerLobbyMenu = Ref<MultiplayerLobbyMenu>(FindObjectOfType<MultiplayerLobbyMenu>());
  if (!lobbyManager)
    lobbyManager = Ref<InkboltLobbyManager>(dynamic_cast<InkboltLobbyManager*>(LobbyManager::Current()));
  MultiplayerLobbyMenu* menu = multiplayerLobbyMenu.Get();
  if (!menu || !menu->ControlActive || !Input::GetButtonDown("MainAction")) return;
  player->SendReadyToBeginMessage();
  menu->PlayerIsReady();
  // Closes the gate, so further presses send nothing while it stays false.
  menu->ControlActive = false;
}

}  // namespace dw
