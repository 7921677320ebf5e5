/*
 * Ties a LanSession to the objects and scenes of this device. Update and LateUpdate poll the
 * session, and its reports arrive in the listener methods, which create, find and destroy
 * networked objects, pass on states and calls, and start scene loads. objects_ maps network ids to
 * objects: Adopt fills it as they wake, with spawning_ carrying the id while a prefab is being
 * made. A scene change spans frames: OnSceneChange starts the load, and Update later sees it done,
 * reports it and serves the players who waited.
 */
#include "LobbyManager.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/scene/SceneManager.hpp"

namespace dw {
namespace {
constexpr std::uint8_t kLobbySceneNumber = 0;
constexpr std::uint8_t kPlaySceneNumber = 1;
// Which prefab a Spawn names: the lobby player or the game player.
constexpr std::uint8_t kLobbyPlayerPrefab = 0;
constexpr std::uint8_t kGamePlayerPrefab = 1;

// Holds the one running manager. Awake sets it and OnDestroy empties it, and Current reads it for
// everyone else.
Ref<LobbyManager>& Running() {
  static Ref<LobbyManager> running;
  return running;
}
}  // namespace

LobbyManager::LobbyManager() : session_(std::make_unique<lan::LanSession>(*this)) {}

// The session is built anew around this object, because a session reports to the listener it was
// given; sharing the other's would send the reports to the wrong manager. The objects, a pending
// load and the last error are not copied either.
LobbyManager::LobbyManager(const LobbyManager& other)
    : Behaviour(other),
      SessionListener(other),
      lobbyScene(other.lobbyScene),
      playScene(other.playScene),
      lobbyPlayerPrefab(other.lobbyPlayerPrefab),
      gamePlayerPrefab(other.gamePlayerPrefab),
      maxPlayers(other.maxPlayers),
      networkPort(other.networkPort),
      networkAddress(other.networkAddress),
      session_(std::make_unique<lan::LanSession>(*this)) {}

LobbyManager::~LobbyManager() = default;

LobbyManager* LobbyManager::Current() { return Running().Get(); }

void LobbyManager::Awake() {
  if (LobbyManager* running = Current(); running && running != this) {
    // The lobby scene again, after a race: the manager that ran the race goes on.
    duplicate_ = true;
    gameObject().SetActive(false);
    Destroy(gameObject());
    return;
  }
  Running() = Ref<LobbyManager>(this);
  // Only an object without a parent is kept across scenes; under a parent this call is left out.
  if (!gameObject().transform().parent()) gameObject().KeepAcrossScenes();
}

void LobbyManager::OnDestroy() {
  if (duplicate_) return;
  session_->Stop();
  // Ids from kFirstSpawnedId up belong to objects made from the prefabs, which this manager has to
  // remove. Lower ids belong to objects of the scene file, which are left to their scene.
  for (auto& [netId, object] : objects_)
    if (NetworkObject* o = object.Get(); o && o->netId() >= lan::kFirstSpawnedId) Destroy(o->gameObject());
  objects_.clear();
  if (Current() == this) Running() = Ref<LobbyManager>();
}

bool LobbyManager::StartHost() {
  lastError_.clear();
  // Checked while the port is still an int, because the cast below would wrap: 70000 would turn
  // into port 4464. 0 passes here, whereas StartClient refuses it.
  if (networkPort < 0 || networkPort > 65535) {
    lastError_ = "the port " + std::to_string(networkPort) + " is not a port";
    Log::Error(name(), ": ", lastError_);
    return false;
  }
  if (!session_->StartHost(static_cast<std::uint16_t>(networkPort), maxPlayers, lastError_)) {
    Log::Error(name(), ": cannot host: ", lastError_);
    return false;
  }
  return true;
}

bool LobbyManager::StartClient() {
  lastError_.clear();
  if (networkPort < 1 || networkPort > 65535) {
    lastError_ = "the port " + std::to_string(networkPort) + " is not a port";
    Log::Error(name(), ": ", lastError_);
    return false;
  }
  if (!session_->StartClient(networkAddress, static_cast<std::uint16_t>(networkPort), lastError_)) {
    Log::Error(name(), ": cannot join: ", lastError_);
    return false;
  }
  return true;
}

void LobbyManager::StopSession() {
  session_->Stop();
  objects_.clear();
}

void LobbyManager::ServerReturnToLobby() {
  if (!session_->isHost()) {
    Log::Warning(name(), ": only the host sends the devices back to the lobby");
    return;
  }
  // Ready marks are cleared before the move begins, so the change to the lobby does not start with
  // everyone still marked ready.
  session_->ResetReady();
  session_->ChangeScene(kLobbySceneNumber);
}

// Keeps one entry per session slot, so an index into the result is a slot number. With slots 0 and
// 2 taken it gives player, nullptr, player; a taken slot whose object is not on this device also
// gives nullptr.
std::vector<LobbyPlayer*> LobbyManager::lobbySlots() const {
  std::vector<LobbyPlayer*> out;
  for (const lan::Slot& slot : session_->slots()) {
    NetworkObject* object = slot.occupied() ? FindNetworkObject(slot.netId) : nullptr;
    out.push_back(object ? object->GetComponent<LobbyPlayer>() : nullptr);
  }
  return out;
}

NetworkObject* LobbyManager::FindNetworkObject(std::uint32_t netId) const {
  const auto it = objects_.find(netId);
  return it == objects_.end() ? nullptr : it->second.Get();
}

// Gives a waking object its id in one of two ways. While OnObjectSpawned is making a prefab,
// spawning_ holds the id and owner the host chose. Otherwise spawning_.netId is 0 and the object's
// own scene id is used, with the host as owner. A scene id of 0 is passed over silently and the
// object stays unbound.
void LobbyManager::Adopt(NetworkObject& object) {
  if (duplicate_) return;
  std::uint32_t netId = spawning_.netId;
  bool ownedHere = spawning_.ownedHere;
  if (netId == 0) {
    // An object of a scene file: its scene id is its id on every device.
    if (object.sceneId == 0 || object.sceneId >= lan::kFirstSpawnedId) {
      if (object.sceneId != 0)
        Log::Error(object.name(), ": scene id ", object.sceneId, " is out of range (1 to 65535)");
      return;
    }
    // Asks for a living object, not just an entry: an id whose earlier object is gone counts as
    // free, and its entry is overwritten below.
    if (FindNetworkObject(object.sceneId)) {
      Log::Error(object.name(), ": scene id ", object.sceneId, " is taken by another object of the scene");
      return;
    }
    netId = object.sceneId;
    ownedHere = session_->isHost();
  }
  object.Bind(netId, ownedHere, session_->isHost());
  objects_[netId] = Ref<NetworkObject>(&object);
}

void LobbyManager::Forget(NetworkObject& object) {
  const auto it = objects_.find(object.netId());
  // Compares the object as well as the id, so that an object leaving late cannot remove the entry
  // of another that has taken the id since.
  if (it != objects_.end() && it->second.Get() == &object) objects_.erase(it);
}

void LobbyManager::Update() {
  if (duplicate_) return;
  session_->Poll(Time::RealTime());
  // The scene the host asked for is up: tell it, so that it sends this scene's objects.
  if (sceneLoad_ && sceneLoad_->done()) {
    const bool loaded = sceneLoad_->error().empty();
    // Cleared before anything is reported, because OnServerSceneLoaded takes a set sceneLoad_ to
    // mean the host is still loading and would put the players back in the queue.
    sceneLoad_.reset();
    const int scene = loadingScene_;
    loadingScene_ = -1;
    if (loaded && scene >= 0) {
      session_->ReportSceneLoaded(static_cast<std::uint8_t>(scene));
      std::vector<lan::ConnectionId> waiting;
      // The list is emptied into a local one first, since OnServerSceneLoaded may add to
      // waitingPlayers_ while the loop runs.
      waiting.swap(waitingPlayers_);
      // The scene is compared again for each player, as a virtual call in an earlier round may
      // have moved the race on.
      for (const lan::ConnectionId connection : waiting)
        if (session_->scene() == scene) OnServerSceneLoaded(connection, static_cast<std::uint8_t>(scene));
    }
    // After a failed load this drops those who waited, since the scene their players were meant
    // for never came up.
    waitingPlayers_.clear();
  }
}

void LobbyManager::LateUpdate() {
  // What this frame's behaviours sent leaves now rather than a frame later.
  if (!duplicate_) session_->Poll(Time::RealTime());
}

// Every number but 0 gives the play scene.
const std::string& LobbyManager::SceneName(std::uint8_t scene) const {
  return scene == kLobbySceneNumber ? lobbyScene : playScene;
}

// Reads the interval from the prefab's root without making an object; 0.1 stands in when the
// prefab is not there or its root has no NetworkObject.
float LobbyManager::SendIntervalOf(const AssetRef<Prefab>& prefab) const {
  const Prefab* loaded = prefab.Get();
  const NetworkObject* object = loaded ? loaded->root().GetComponent<NetworkObject>() : nullptr;
  return object ? object->sendInterval : 0.1f;
}

void LobbyManager::OnServerAddPlayer(lan::ConnectionId connection) {
  const std::uint8_t slot = session_->FreeSlot();
  // With no free slot the device gets no lobby player.
  if (slot == lan::kNoSlot) return;
  session_->SpawnObject(kLobbyPlayerPrefab, connection, slot, false, SendIntervalOf(lobbyPlayerPrefab));
}

void LobbyManager::OnLobbyServerPlayersReady() {
  if (playScene.empty()) {
    Log::Error(name(), ": every player is ready, but no play scene is set");
    return;
  }
  session_->ChangeScene(kPlaySceneNumber);
}

void LobbyManager::OnServerSceneLoaded(lan::ConnectionId connection, std::uint8_t scene) {
  // Reports for the lobby scene end here, as lobby players are made on joining and not on loading.
  if (scene != kPlaySceneNumber || !gamePlayerPrefab) return;
  // A device quicker than the host waits for the host's own scene: its player would be made in the scene that
  // is about to go.
  if (sceneLoad_) {
    waitingPlayers_.push_back(connection);
    return;
  }
  session_->SpawnObject(kGamePlayerPrefab, connection, lan::kNoSlot, true, SendIntervalOf(gamePlayerPrefab));
}

void LobbyManager::OnObjectSpawned(const lan::Spawn& spawn, bool ownedHere) {
  const AssetRef<Prefab>* prefab = spawn.prefab == kLobbyPlayerPrefab  ? &lobbyPlayerPrefab
                                   : spawn.prefab == kGamePlayerPrefab ? &gamePlayerPrefab
                                                                       : nullptr;
  if (!prefab || !*prefab) {
    Log::Warning(name(), ": the host asked for object ", spawn.netId, " of prefab ", static_cast<int>(spawn.prefab),
                 ", which this device does not have");
    return;
  }
  // Has to be set before Instantiate, because the NetworkObject wakes inside it and Adopt reads
  // the id from here. It is reset right after, or the next scene object to wake would take this id
  // in place of its own.
  spawning_ = Spawning{spawn.netId, ownedHere};
  GameObject* object = Instantiate(*prefab);
  spawning_ = Spawning{};
  if (!object) return;
  NetworkObject* network = object->GetComponent<NetworkObject>();
  // A matching id shows that Adopt ran for this object; without it no state or call could find the
  // object, so it is destroyed.
  if (!network || network->netId() != spawn.netId) {
    Log::Error(name(), ": prefab ", (*prefab)->file(), " has no NetworkObject; it is not a networked object");
    Destroy(*object);
    return;
  }
  // Lobby players sit through the race; game players go with their scene.
  if (spawn.sceneSerial == 0) object->KeepAcrossScenes();
  // Set only after Instantiate returns, so code that runs as the player wakes still sees its
  // earlier slot.
  if (LobbyPlayer* player = object->GetComponent<LobbyPlayer>()) player->slot = spawn.slot;
}

void LobbyManager::OnObjectDespawned(std::uint32_t netId) {
  if (NetworkObject* object = FindNetworkObject(netId)) {
    // The entry goes before the object does, so lookups by this id fail from here on.
    objects_.erase(netId);
    Destroy(object->gameObject());
  }
}

// Every NetworkBehaviour on the object gets the whole list, unlike a call, which stops at the
// first taker. A state for an unknown id is dropped without a message.
void LobbyManager::OnStateChanged(std::uint32_t netId, const lan::Values& values) {
  NetworkObject* object = FindNetworkObject(netId);
  if (!object) return;
  for (NetworkBehaviour* behaviour : object->gameObject().GetComponents<NetworkBehaviour>())
    behaviour->OnNetworkState(values);
}

void LobbyManager::OnSceneChange(std::uint8_t scene) {
  SceneManager* scenes = Services::Find<SceneManager>();
  if (!scenes) {
    Log::Error(name(), ": no scene manager to load ", SceneName(scene));
    return;
  }
  Log::Info(name(), ": every device goes to ", SceneName(scene));
  // Remembered for Update, which reports this number once the load is done. A change that arrives
  // during another load replaces it, and players who waited for the earlier scene are forgotten.
  loadingScene_ = scene;
  waitingPlayers_.clear();
  sceneLoad_ = scenes->LoadSceneAsync(SceneName(scene));
}

// Offers the call to the behaviours in turn until one returns true. The warning therefore covers
// both an unknown object and one whose behaviours all declined.
void LobbyManager::OnClientCall(std::uint32_t netId, std::uint32_t callId, const lan::Values& arguments) {
  NetworkObject* object = FindNetworkObject(netId);
  if (object)
    for (NetworkBehaviour* behaviour : object->gameObject().GetComponents<NetworkBehaviour>())
      if (behaviour->OnClientCall(callId, arguments)) return;
  Log::Warning(name(), ": client call ", callId, " to object ", netId, " has no receiver on this device");
}

void LobbyManager::OnCommand(lan::ConnectionId from, std::uint32_t netId, std::uint32_t callId,
                             const lan::Values& arguments) {
  NetworkObject* object = FindNetworkObject(netId);
  if (object)
    for (NetworkBehaviour* behaviour : object->gameObject().GetComponents<NetworkBehaviour>())
      if (behaviour->OnCommand(callId, arguments)) return;
  // Reached when the object is unknown or none of its behaviours accepted the command.
  Log::Warning(name(), ": command ", callId, " from player ", from, " to object ", netId, " has no receiver");
}

void LobbyManager::OnLeft(const std::string& why) {
  lastError_ = why;
  for (auto& [netId, object] : objects_)
    if (NetworkObject* o = object.Get(); o && o->netId() >= lan::kFirstSpawnedId) Destroy(o->gameObject());
  objects_.clear();
  // Runs last, so that an override finds lastError filled and the object table empty, and nothing
  // it registers is cleared afterwards.
  OnClientDisconnect(why);
}

}  // namespace dw
