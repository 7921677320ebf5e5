/*
 * Hands the component registry each multiplayer type as a template argument, so their headers are
 * all included here. NetworkObject and LobbyPlayer come from the platform's network layer; the
 * other six are included from this folder.
 */
#include "MultiplayerComponents.hpp"

#include "InkboltLobbyManager.hpp"
#include "LobbyAutopilot.hpp"
#include "MultiplayerLobbyMenu.hpp"
#include "NetworkGameManager.hpp"
#include "PlayerLobby.hpp"
#include "PlayerObject.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "platform/net/LobbyPlayer.hpp"
#include "platform/net/NetworkObject.hpp"

namespace dw {

void RegisterMultiplayerComponents() {
  ComponentRegistry& registry = Services::Get<ComponentRegistry>();
  registry.Register<NetworkObject>();
  registry.Register<LobbyPlayer>();
  registry.Register<InkboltLobbyManager>();
  registry.Register<MultiplayerLobbyMenu>();
  registry.Register<PlayerLobby>();
  registry.Register<NetworkGameManager>();
  registry.Register<PlayerObject>();
  registry.Register<LobbyAutopilot>();
}

}  // namespace dw
