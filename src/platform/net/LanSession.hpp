#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LanWire.hpp"

namespace dw::lan {

/// A device of the race as the host counts it: the host's own device is kHostConnection.
using ConnectionId = std::uint32_t;
inline constexpr ConnectionId kHostConnection = 0;
/// Objects of a scene file carry ids below this one (their scene id); objects the host creates, from it on.
inline constexpr std::uint32_t kFirstSpawnedId = 0x10000;
/// The most networked objects a device keeps for the host; a host asking for more is not followed.
inline constexpr std::size_t kMaxObjects = 64;

/// Why a client is out of the race: what a lobby screen tells its player.
enum class LeftReason { None, NotAnAddress, NoAnswer, HostGone, LobbyFull, GameInProgress, OtherVersion };

/// One seat of the lobby: the lobby player sitting in it, if any, and whether it is ready to begin.
struct Slot {
  std::uint32_t netId = 0;
  ConnectionId owner = 0;
  bool ready = false;
  [[nodiscard]] bool occupied() const { return netId != 0; }
};

/// What a session reports, on the host for its own device too. Every call comes from Poll or from the call
/// that caused it, on the caller's thread.
class SessionListener {
 public:
  virtual ~SessionListener() = default;
  /// A networked object now exists on this device; `ownedHere` when it belongs to this device's player.
  virtual void OnObjectSpawned(const Spawn& /*spawn*/, bool /*ownedHere*/) {}
  virtual void OnObjectDespawned(std::uint32_t /*netId*/) {}
  /// The host changed an object's state (a lobby player's ready flag is its value 0).
  virtual void OnStateChanged(std::uint32_t /*netId*/, const Values& /*values*/) {}
  /// Every device goes to scene `scene`; once it is loaded, call ReportSceneLoaded.
  virtual void OnSceneChange(std::uint8_t /*scene*/) {}
  virtual void OnClientCall(std::uint32_t /*netId*/, std::uint32_t /*callId*/, const Values& /*arguments*/) {}
  /// Client: the host took this device in.
  virtual void OnJoined() {}
  /// Client: the connection to the host is gone (or was never made, or was refused), with the reason.
  virtual void OnLeft(const std::string& /*why*/) {}
  /// Host: a device (its own first) joined.
  virtual void OnPlayerAdded(ConnectionId /*connection*/) {}
  /// Host: a device left; its objects are already gone.
  virtual void OnPlayerLeft(ConnectionId /*connection*/) {}
  /// Host: a device's command to one of its own objects.
  virtual void OnCommand(ConnectionId /*from*/, std::uint32_t /*netId*/, std::uint32_t /*callId*/,
                         const Values& /*arguments*/) {}
  /// Host: a device has loaded the current scene (its own device too).
  virtual void OnSceneLoaded(ConnectionId /*connection*/, std::uint8_t /*scene*/) {}
  /// Host: every lobby player is ready.
  virtual void OnAllReady() {}
};

/// The lobby and remote calls of the race over ENet, without any scene: a host (the server and its own
/// device's client in one) or a client joined to a host by address. The host decides everything — who sits in
/// which lobby slot, who is ready, which scene every device shows, which objects exist — and each device
/// follows it; a device can only send its ready message, report its scene loaded and call commands on its own
/// objects. Every packet is read by LanWire's decoder and checked against the state before it counts: one that
/// does not fit is dropped with a log line. Poll never blocks.
class LanSession {
 public:
  enum class Role { None, Host, Client };

  explicit LanSession(SessionListener& listener);
  ~LanSession();
  LanSession(const LanSession&) = delete;
  LanSession& operator=(const LanSession&) = delete;

  /// Listens on `port` (every interface) for up to `capacity` - 1 other devices; false with `error` set when
  /// the port cannot be had. The host's own device joins at once (OnPlayerAdded for it).
  bool StartHost(std::uint16_t port, int capacity, std::string& error);
  /// Connects to a host by its IP address (or "localhost"); OnJoined or OnLeft follow from Poll.
  bool StartClient(const std::string& address, std::uint16_t port, std::string& error);
  /// Leaves or closes the race at once, telling the others; reports nothing to the listener.
  void Stop();

  /// Takes what arrived and sends what is due; `nowSeconds` is a steady clock that paces the state updates.
  void Poll(double nowSeconds);

  [[nodiscard]] Role role() const { return role_; }
  [[nodiscard]] bool isHost() const { return role_ == Role::Host; }
  [[nodiscard]] bool isClient() const { return role_ == Role::Client; }
  /// Client: welcomed by the host. Host: always.
  [[nodiscard]] bool joined() const { return joined_; }
  /// Why this client last left the race (or could not start one), None before.
  [[nodiscard]] LeftReason leftReason() const { return leftReason_; }
  /// This device's connection as the host counts it.
  [[nodiscard]] ConnectionId localConnection() const { return localConnection_; }
  [[nodiscard]] const std::vector<Slot>& slots() const { return slots_; }
  [[nodiscard]] std::uint8_t scene() const { return scene_; }
  /// Whether `netId` is an object this device's player owns.
  [[nodiscard]] bool OwnedHere(std::uint32_t netId) const;
  /// The lobby slot an object sits in, or kNoSlot.
  [[nodiscard]] std::uint8_t SlotOf(std::uint32_t netId) const;
  /// How many scenes the devices may be sent to (scene numbers 0 to count - 1); 2 by default.
  void SetSceneCount(std::uint8_t count) { sceneCount_ = count; }
  /// The port the host listens on (the one asked for, or the one the system chose for port 0).
  [[nodiscard]] std::uint16_t port() const;

  // Host only.
  /// A new object owned by `owner`'s player, in lobby slot `slot` (kNoSlot: none), living for the current scene
  /// only when `sceneScoped`. Its state is sent at most once per `sendInterval` seconds. Returns its id, or 0
  /// when the slot is taken or out of range.
  std::uint32_t SpawnObject(std::uint8_t prefab, ConnectionId owner, std::uint8_t slot, bool sceneScoped,
                            float sendInterval);
  void DespawnObject(std::uint32_t netId);
  /// A scene object's (or spawned object's) state; sent to the devices at its send interval.
  void SetState(std::uint32_t netId, const Values& values, float sendInterval = 0.1f);
  /// The first free lobby slot, or kNoSlot.
  [[nodiscard]] std::uint8_t FreeSlot() const;
  /// Sends every device (this one too) to `scene`; the current scene's objects are removed first.
  void ChangeScene(std::uint8_t scene);
  /// Every lobby player back to not ready.
  void ResetReady();
  /// Runs a client call on every device that has the current scene loaded, this one included.
  void SendClientCall(std::uint32_t netId, std::uint32_t callId, const Values& arguments);

  // Every device.
  /// The ready-to-begin message of this device's lobby player `netId`.
  void SendReady(std::uint32_t netId);
  /// This device has loaded the scene the host asked for.
  void ReportSceneLoaded(std::uint8_t scene);
  /// A command of this device's own object `netId`, run on the host.
  void SendCommand(std::uint32_t netId, std::uint32_t callId, const Values& arguments);

 private:
  struct Link;
  struct Connection;
  struct Object {
    std::uint8_t prefab = 0;
    ConnectionId owner = 0;
    std::uint8_t slot = kNoSlot;
    std::uint32_t sceneSerial = 0;
    Values state;
    float sendInterval = 0.1f;
    double lastSent = -1e9;
    bool dirty = false;
  };

  void HandlePacket(Connection& from, const std::uint8_t* data, std::size_t size);
  void HandleAtHost(Connection& from, const Message& message);
  void HandleAtClient(const Message& message);
  void AcceptHello(Connection& from, const Decoded& decoded);
  void Refuse(Connection& to, RefuseReason reason);
  void MarkReady(ConnectionId from, std::uint32_t netId);
  void SceneLoadedAtHost(ConnectionId from, std::uint8_t scene, std::uint32_t serial);
  void ConnectionLost(ConnectionId id);
  void ClientLost(LeftReason reason, const std::string& why);
  void Drop(Connection* from, const std::string& why);
  void Send(Connection& to, const Message& message);
  void SendToJoined(const Message& message, bool loadedSceneOnly);
  void SendObject(Connection& to, std::uint32_t netId, const Object& object);
  void FlushStates(double now);
  void ClearClientScene(std::uint32_t keepSerial);
  [[nodiscard]] Connection* FindConnection(ConnectionId id);

  SessionListener& listener_;
  std::unique_ptr<Link> link_;
  Role role_ = Role::None;
  bool joined_ = false;
  ConnectionId localConnection_ = kHostConnection;
  ConnectionId nextConnection_ = 1;
  std::uint32_t nextNetId_ = kFirstSpawnedId;
  std::uint8_t scene_ = 0;
  std::uint32_t sceneSerial_ = 1;
  std::uint8_t sceneCount_ = 2;
  std::vector<Slot> slots_;
  std::map<std::uint32_t, Object> objects_;
  std::vector<std::unique_ptr<Connection>> connections_;
  std::string hostName_;
  LeftReason leftReason_ = LeftReason::None;
};

}  // namespace dw::lan
