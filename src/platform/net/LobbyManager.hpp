#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LanSession.hpp"
#include "LobbyPlayer.hpp"
#include "NetworkObject.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/scene/SceneLoad.hpp"

namespace dw {

/// The race's lobby on this device: it hosts (the server and this device's own player in one) or joins a host
/// by address, keeps the lobby slots (one lobby player per device, `maxPlayers` of them), and moves every
/// device from the lobby scene to the play scene once every lobby player is ready, and back when the host
/// says so. It creates the networked objects the host asks for from its two prefabs (the lobby player and the
/// game player, created for every device once it has loaded the play scene) and hands the calls and states that
/// arrive to them. One lobby manager runs at a time and outlives scene changes; the copy a lobby scene brings
/// when the devices come back leaves at once. Game code derives from it to react to players and disconnections.
class LobbyManager : public Behaviour, public lan::SessionListener {
 public:
  DASHWELL_COMPONENT(LobbyManager)
  DASHWELL_FIELD_REFS

  /// The lobby scene (scene 0 of the race) and the play scene (scene 1).
  std::string lobbyScene = "Lobby";
  std::string playScene;
  /// Made for every device that joins (it must carry a LobbyPlayer and a NetworkObject).
  AssetRef<Prefab> lobbyPlayerPrefab;
  /// Made for every device once it has loaded the play scene.
  AssetRef<Prefab> gamePlayerPrefab;
  /// Lobby slots: the most devices in a race, the host's own included.
  int maxPlayers = 5;
  int networkPort = 7777;
  /// The host a client joins.
  std::string networkAddress = "127.0.0.1";

  template <class V>
  void Fields(V& v) {
    v("lobbyScene", lobbyScene);
    v("playScene", playScene);
    v("lobbyPlayerPrefab", lobbyPlayerPrefab);
    v("gamePlayerPrefab", gamePlayerPrefab);
    v("maxPlayers", maxPlayers);
    v("networkPort", networkPort);
    v("networkAddress", networkAddress);
  }

  LobbyManager();
  /// Copies settings only: a copy has its own session, not in a race.
  LobbyManager(const LobbyManager& other);
  ~LobbyManager() override;

  /// The lobby manager running now, or nullptr.
  [[nodiscard]] static LobbyManager* Current();

  /// Starts as host; false (and `lastError`) when the port cannot be had.
  bool StartHost();
  /// Starts joining `networkAddress`; false (and `lastError`) when it is no address.
  bool StartClient();
  /// Leaves the race (or ends it, on the host).
  void StopSession();
  /// Host: sends every device back to the lobby scene, every lobby player not ready.
  void ServerReturnToLobby();

  [[nodiscard]] lan::LanSession& session() { return *session_; }
  [[nodiscard]] const lan::LanSession& session() const { return *session_; }
  [[nodiscard]] bool isServer() const { return session_->isHost(); }
  [[nodiscard]] bool isClient() const { return session_->role() != lan::LanSession::Role::None; }
  /// The lobby players by slot; nullptr for a free slot. Empty while not in a race.
  [[nodiscard]] std::vector<LobbyPlayer*> lobbySlots() const;
  /// A networked object of this device by id, or nullptr.
  [[nodiscard]] NetworkObject* FindNetworkObject(std::uint32_t netId) const;
  /// Why the last start or the connection failed (for the lobby screen).
  [[nodiscard]] const std::string& lastError() const { return lastError_; }

  /// A networked object woke: it learns its id (NetworkObject calls these).
  void Adopt(NetworkObject& object);
  void Forget(NetworkObject& object);

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 protected:
  /// Host: a device joined (this device first); the base seats its lobby player in the first free slot.
  virtual void OnServerAddPlayer(lan::ConnectionId connection);
  /// Host: a device left; its objects are gone already.
  virtual void OnServerDisconnect(lan::ConnectionId /*connection*/) {}
  /// Client: the host took this device in.
  virtual void OnClientConnect() {}
  /// Client: the connection to the host is gone (or could not be made); the session has stopped.
  virtual void OnClientDisconnect(const std::string& /*why*/) {}
  /// Host: every lobby player is ready; the base sends every device to the play scene.
  virtual void OnLobbyServerPlayersReady();
  /// Host: a device loaded the current scene; in the play scene the base creates its game player.
  virtual void OnServerSceneLoaded(lan::ConnectionId connection, std::uint8_t scene);

 private:
  // The session's reports.
  void OnObjectSpawned(const lan::Spawn& spawn, bool ownedHere) override;
  void OnObjectDespawned(std::uint32_t netId) override;
  void OnStateChanged(std::uint32_t netId, const lan::Values& values) override;
  void OnSceneChange(std::uint8_t scene) override;
  void OnClientCall(std::uint32_t netId, std::uint32_t callId, const lan::Values& arguments) override;
  void OnLeft(const std::string& why) override;
  void OnJoined() override { OnClientConnect(); }
  void OnPlayerAdded(lan::ConnectionId connection) override { OnServerAddPlayer(connection); }
  void OnPlayerLeft(lan::ConnectionId connection) override { OnServerDisconnect(connection); }
  void OnCommand(lan::ConnectionId from, std::uint32_t netId, std::uint32_t callId,
                 const lan::Values& arguments) override;
  void OnSceneLoaded(lan::ConnectionId connection, std::uint8_t scene) override {
    OnServerSceneLoaded(connection, scene);
  }
  void OnAllReady() override { OnLobbyServerPlayersReady(); }

  [[nodiscard]] const std::string& SceneName(std::uint8_t scene) const;
  [[nodiscard]] float SendIntervalOf(const AssetRef<Prefab>& prefab) const;

  std::unique_ptr<lan::LanSession> session_;
  std::map<std::uint32_t, Ref<NetworkObject>> objects_;
  /// The object being created for a Spawn: its NetworkObject takes these as it wakes.
  struct Spawning {
    std::uint32_t netId = 0;
    bool ownedHere = false;
  };
  Spawning spawning_;
  std::shared_ptr<SceneLoad> sceneLoad_;
  int loadingScene_ = -1;
  /// Host: devices that loaded the play scene before the host did, whose game players wait for it.
  std::vector<lan::ConnectionId> waitingPlayers_;
  std::string lastError_;
  bool duplicate_ = false;
};

}  // namespace dw
