/*
 * Adds the game's reactions to the lobby's connection events; the handlers here let the base class
 * act first. On the host, new players are passed on to the menu. A lost connection ends in Quit,
 * except on a client that never connected, which everJoined_ tells apart.
 */
#include "InkboltLobbyManager.hpp"

#include "MultiplayerLobbyMenu.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/storage/DeploymentSettings.hpp"

namespace dw {

void InkboltLobbyManager::Awake() {
  LobbyManager::Awake();
  if (const DeploymentSettings* settings = Services::Find<DeploymentSettings>()) {
    const Json& lan = settings->Section("lan");
    if (auto it = lan.find("port"); it != lan.end() && it->is_number_integer()) {
      const long long port = it->get<long long>();
      // Checked as a long long before the cast, so a huge number cannot wrap into a valid port:
      // 65535 passes, 0 and 65536 do not.
      if (port > 0 && port < 65536)
        networkPort = static_cast<int>(port);
      else
        Log::Error(name(), ": the settings' lan.port ", port, " is not a port; the race keeps ", networkPort);
    }
    // An absent or non-string value leaves networkAddress as it was.
    if (auto it = lan.find("hostAddress"); it != lan.end() && it->is_string())
      networkAddress = it->get<std::string>().substr(0, 64);
  }
}

void InkboltLobbyManager::OnServerAddPlayer(lan::ConnectionId connection) {
  LobbyManager::OnServerAddPlayer(connection);
  MultiplayerLobbyMenu* menu = lobbyMenu.Get();
  if (!menu) return;
  // Offers every occupied slot, not just the new one; the menu skips players it already shows.
  for (LobbyPlayer* player : lobbySlots())
    if (player) menu->AddClientToClientList(player);
}

void InkboltLobbyManager::OnServerDisconnect(lan::ConnectionId connection) {
  LobbyManager::OnServerDisconnect(connection);
  Log::Info(name(), ": player ", connection, " left the race");
  Quit();
}

void InkboltLobbyManager::OnClientDisconnect(const std::string& why) {
  LobbyManager::OnClientDisconnect(why);
  // A device that never got in stays on the lobby screen, which says why; one that was in the race closes.
  if (!everJoined_) {
    if (MultiplayerLobbyMenu* menu = lobbyMenu.Get()) menu->ShowFailure(session().leftReason(), why);
    return;
  }
  Quit();
}

void InkboltLobbyManager::Quit() {
  Log::Info("Application Quit");
  Engine::Get().RequestQuit();
}

}  // namespace dw
