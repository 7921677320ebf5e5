#include "PlayerObject.hpp"

#include "NetworkGameManager.hpp"
#include "RaceCalls.hpp"

namespace dw {

void PlayerObject::Start() {
  // Only this device's own player: on the host, another device's player would take the host's place and the
  // host would be shown that device's end screen.
  if (isLocalPlayer())
    if (NetworkGameManager* manager = NetworkGameManager::Instance()) manager->SetLocalPlayer(this);
}

bool PlayerObject::OnCommand(std::uint32_t callId, const lan::Values& arguments) {
  NetworkGameManager* manager = NetworkGameManager::Instance();
  if (callId == RaceCalls::CmdReadyToStart) {
    if (manager) manager->ReadyToStartGame(netId());
    return true;
  }
  if (callId == RaceCalls::CmdPlayerLost) {
    if (manager) manager->PlayerLost(static_cast<int>(arguments[0]), netId());
    return true;
  }
  return false;
}

}  // namespace dw
