#pragma once
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

class InkboltLobbyManager;
class MultiplayerLobbyMenu;

/// The game's side of a lobby player: on a joining device, the main action in the lobby says this device's
/// player is ready (once per lobby visit).
class PlayerLobby : public Behaviour {
 public:
  DASHWELL_COMPONENT(PlayerLobby)

  Ref<MultiplayerLobbyMenu> multiplayerLobbyMenu;
  Ref<InkboltLobbyManager> lobbyManager;

  template <class V>
  void Fields(V&) {}

  void Update() override;
};

}  // namespace dw
