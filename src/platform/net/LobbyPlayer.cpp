/*
 * Sends the ready request through the current lobby's session without touching readyToBegin, which
 * follows the first value of the state that arrives.
 */
#include "LobbyPlayer.hpp"

#include "LobbyManager.hpp"

namespace dw {

void LobbyPlayer::SendReadyToBeginMessage() {
  LobbyManager* lobby = LobbyManager::Current();
  if (!lobby || !isLocalPlayer()) {
    Log::Warning(name(), ": only this device's own lobby player can say it is ready");
    return;
  }
  lobby->session().SendReady(netId());
}

void LobbyPlayer::OnNetworkState(const lan::Values& values) { readyToBegin = values[0] != 0; }

}  // namespace dw
