/*
 * Registers the object with the current lobby manager on waking and withdraws it on destruction;
 * without a current manager both steps are skipped.
 */
#include "NetworkObject.hpp"

#include "LobbyManager.hpp"

namespace dw {

void NetworkObject::Bind(std::uint32_t netId, bool isLocalPlayer, bool isServer) {
  netId_ = netId;
  isLocalPlayer_ = isLocalPlayer;
  isServer_ = isServer;
}

void NetworkObject::Awake() {
  if (LobbyManager* lobby = LobbyManager::Current()) lobby->Adopt(*this);
}

void NetworkObject::OnDestroy() {
  if (LobbyManager* lobby = LobbyManager::Current()) lobby->Forget(*this);
}

}  // namespace dw
