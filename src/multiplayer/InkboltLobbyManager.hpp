#pragma once
#include "platform/net/LobbyManager.hpp"

namespace dw {

class MultiplayerLobbyMenu;

/// The kiosk's race lobby: the lobby layer with the game's reactions. Every device that joins the host is shown
/// on the host's screen; a device that loses the race's connection, and the host when a device leaves, close
/// the program (the stand starts them again). Its port and the host's address come from the settings' "lan"
/// section ("port", "hostAddress").
class InkboltLobbyManager : public LobbyManager {
 public:
  DASHWELL_COMPONENT(InkboltLobbyManager)
  DASHWELL_FIELD_REFS

  Ref<MultiplayerLobbyMenu> lobbyMenu;

  template <class V>
  void Fields(V& v) {
    LobbyManager::Fields(v);
    v("lobbyMenu", lobbyMenu);
  }

  void Awake() override;

 protected:
  void OnServerAddPlayer(lan::ConnectionId connection) override;
  void OnServerDisconnect(lan::ConnectionId connection) override;
  void OnClientDisconnect(const std::string& why) override;
  void OnClientConnect() override { everJoined_ = true; }

 private:
  void Quit();
  bool everJoined_ = false;
  friend class MultiplayerLobbyMenu;
};

}  // namespace dw
