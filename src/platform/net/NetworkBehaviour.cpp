/*
 * Forwards a behaviour's calls and state to the current lobby's session, addressed by the net id
 * of the NetworkObject on its object. That component is looked up afresh each time, so a missing
 * one reads as id 0, not local and not server. An id of 0 stops all three send methods.
 */
#include "NetworkBehaviour.hpp"

#include "LobbyManager.hpp"

namespace dw {

std::uint32_t NetworkBehaviour::netId() const {
  const NetworkObject* object = networkObject();
  return object ? object->netId() : 0;
}

bool NetworkBehaviour::isLocalPlayer() const {
  const NetworkObject* object = networkObject();
  return object && object->isLocalPlayer();
}

bool NetworkBehaviour::isServer() const {
  const NetworkObject* object = networkObject();
  return object && object->isServer();
}

void NetworkBehaviour::SendCommand(std::uint32_t callId, const lan::Values& arguments) {
  LobbyManager* lobby = LobbyManager::Current();
  // Ownership is not tested here, just a current lobby and a nonzero id.
  if (!lobby || netId() == 0) {
    Log::Warning(name(), ": command ", callId, " is not sent: the object is not in a race");
    return;
  }
  lobby->session().SendCommand(netId(), callId, arguments);
}

void NetworkBehaviour::SendClientCall(std::uint32_t callId, const lan::Values& arguments) {
  LobbyManager* lobby = LobbyManager::Current();
  if (!lobby || netId() == 0 || !lobby->session().isHost()) {
    Log::Warning(name(), ": client call ", callId, " is not sent: only the host calls its devices");
    return;
  }
  lobby->session().SendClientCall(netId(), callId, arguments);
}

void NetworkBehaviour::SetNetworkState(const lan::Values& values) {
  LobbyManager* lobby = LobbyManager::Current();
  const NetworkObject* object = networkObject();
  // Returns without a warning, unlike the two calls above, when this device is not the host.
  if (!lobby || !object || netId() == 0 || !lobby->session().isHost()) return;
  lobby->session().SetState(netId(), values, object->sendInterval);
}

}  // namespace dw
