/*
 * Says ready for a joining device by scripting the main action. Update presses it while a local
 * player is not ready and releases it on a following update, with held_ remembering the press in
 * between.
 */
#include "LobbyAutopilot.hpp"

#include "MultiplayerLobbyMenu.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/InputModule.hpp"
#include "platform/net/LobbyManager.hpp"

namespace dw {
namespace {
constexpr const char* kMainAction = "MainAction";
}

LobbyAutopilot& LobbyAutopilot::StartPersistent(Scene& scene) {
  GameObject& pilot = scene.CreateObject("LobbyAutopilot");
  pilot.KeepAcrossScenes();
  return pilot.AddComponent<LobbyAutopilot>();
}

void LobbyAutopilot::Update() {
  InputModule* input = Services::Find<InputModule>();
  if (!input) return;
  // A press lasts one frame.
  if (held_) {
    // Released before the lobby checks below, so the action is let go even if the lobby or its
    // menu has gone since the press.
    input->script().Release(kMainAction);
    held_ = false;
    return;
  }
  const LobbyManager* lobby = LobbyManager::Current();
  const MultiplayerLobbyMenu* menu = FindObjectOfType<MultiplayerLobbyMenu>();
  if (!lobby || !menu || !menu->ControlActive || lobby->isServer() || !lobby->session().joined()) return;
  for (const LobbyPlayer* player : lobby->lobbySlots()) {
    if (player && player->isLocalPlayer() && !player->readyToBegin) {
      input->script().Press(kMainAction);
      held_ = true;
      return;
    }
  }
}

}  // namespace dw
