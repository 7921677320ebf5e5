/*
 * Carries the race handshake, countdown and ranking between the host and the devices. Commands
 * travel up through a PlayerObject, whose OnCommand calls ReadyToStartGame or PlayerLost here;
 * answers come back down through OnClientCall. On the host, ServerGameLoop polls startIndex, which
 * ReadyToStartGame raises, so the two meet only in that counter. playerObject must be known before
 * a device can report its run or recognise its own place.
 */
#include "NetworkGameManager.hpp"

#include <algorithm>

#include "NetworkRaceLevel.hpp"
#include "PlayerLobby.hpp"
#include "RaceCalls.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"

namespace dw {
namespace {
Ref<NetworkGameManager>& Shared() {
  static Ref<NetworkGameManager> instance;
  return instance;
}
// The pause between the last device ready and the countdown call.
constexpr float kPauseBeforeCountdown = 1.5f;
constexpr int kCourses = 3;
}  // namespace

NetworkGameManager* NetworkGameManager::Instance() { return Shared().Get(); }

void NetworkGameManager::Awake() { Shared() = Ref<NetworkGameManager>(this); }

void NetworkGameManager::OnDestroy() {
  // Clears the shared reference only if it still points here, so a manager that woke later keeps
  // its registration when an older one is destroyed.
  if (Instance() == this) Shared() = Ref<NetworkGameManager>();
}

void NetworkGameManager::OnEnable() {
  Log::Info("NetworkGameManager OnEnable");
  StartRoutine("ReadyRoutine", ReadyRoutine());
}

void NetworkGameManager::Start() {
  if (isServer()) StartRoutine("ServerGameLoop", ServerGameLoop());
}

void NetworkGameManager::ReadyToStart() {
  // The earlier wait is stopped first, so that two loops do not both look for the player and send
  // the command.
  StopRoutine("ReadyRoutine");
  StartRoutine("ReadyRoutine", ReadyRoutine());
}

void NetworkGameManager::SetLocalPlayer(PlayerObject* player) { playerObject = Ref<PlayerObject>(player); }

PlayerObject* NetworkGameManager::FindLocalPlayer() const {
  for (PlayerObject* player : Engine::Get().scene().FindObjectsOfType<PlayerObject>())
    if (player->isLocalPlayer()) return player;
  return nullptr;
}

NetworkRaceLevel* NetworkGameManager::RaceLevel() const {
  return Engine::Get().scene().FindObjectOfType<NetworkRaceLevel>();
}

Routine NetworkGameManager::ReadyRoutine() {
  // The host creates this device's player once the scene is up here: look for it until it is.
  PlayerObject* player = FindLocalPlayer();
  // Looks once per frame with no limit of its own; the host's maxTime is what keeps the race from
  // waiting on this device.
  while (!player) {
    co_await WaitFrameEnd{};
    player = FindLocalPlayer();
  }
  playerObject = Ref<PlayerObject>(player);
  player->SendCommand(RaceCalls::CmdReadyToStart);
}

Routine NetworkGameManager::ServerGameLoop() {
  SendClientCall(RaceCalls::RpcGetLocalObjectPlayer);
  Log::Info("Start Count down");
  // Counted once, before the wait: a lobby player that goes away later is still waited for until
  // maxTime.
  const std::size_t devices = Engine::Get().scene().FindObjectsOfType<PlayerLobby>().size();
  float elapsed = 0.0f;
  // With 3 lobby players the loop ends when startIndex reaches 3; with none it is skipped and only
  // the pause remains.
  while (static_cast<std::size_t>(startIndex) < devices) {
    Log::Info("Wait for connection ", startIndex);
    co_await WaitFrameEnd{};
    elapsed += Time::DeltaTime();
    Log::Info("elapsed ", elapsed);
    if (elapsed >= maxTime) break;
  }
  co_await WaitSeconds{kPauseBeforeCountdown};
  if (NetworkRaceLevel* level = RaceLevel()) level->SetupUpServerView();
  // The upper bound is exclusive, so Range(1, 4) yields 1, 2 or 3, the same range OnClientCall
  // accepts.
  const int course = Engine::Get().random().Range(1, kCourses + 1);
  SendClientCall(RaceCalls::RpcStartCountDown, lan::Values{static_cast<std::uint32_t>(course)});
}

namespace {
// Whether `id` is new to `seen` (and from now on in it).
bool FirstTime(std::vector<std::uint32_t>& seen, std::uint32_t id) {
  if (std::find(seen.begin(), seen.end(), id) != seen.end()) return false;
  seen.push_back(id);
  return true;
}
}  // namespace

void NetworkGameManager::ReadyToStartGame(std::uint32_t id) {
  Log::Info("CmdReadyToStart");
  // This must come before the increment: ReadyToStart can send the command again, and counting it
  // twice would end the host's wait while another device is still loading.
  if (!FirstTime(readyPlayers_, id)) {
    Log::Warning(name(), ": player ", id, " said it is ready again; it counts once");
    return;
  }
  ++startIndex;
  Log::Info("startIndex ", startIndex);
}

void NetworkGameManager::PlayerLost(int points, std::uint32_t id) {
  Log::Info("PlayerLost");
  // A second report of one run would give a place to nobody's run, and the winner's screen too early.
  if (!FirstTime(rankedPlayers_, id)) {
    Log::Warning(name(), ": the run of player ", id, " was reported again; it is ranked once");
    return;
  }
  scoresList.push_back(points);
  // The size after the push is the place: the third run reported gets 3, whatever its points.
  const int index = static_cast<int>(scoresList.size());
  SendClientCall(RaceCalls::RpcPlayerLost, lan::Values{static_cast<std::uint32_t>(index), id});
}

void NetworkGameManager::SendLostCommand(int points) {
  PlayerObject* player = playerObject.Get();
  if (!player) {
    Log::Warning(name(), ": the run's end is not reported: this device has no player in the race");
    return;
  }
  // The points travel as unsigned and PlayerObject::OnCommand casts them back, so -5 arrives as
  // -5.
  player->SendCommand(RaceCalls::CmdPlayerLost, lan::Values{static_cast<std::uint32_t>(points)});
}

// True means the id was recognised, even when the call changed nothing here; false leaves an
// unknown id to the caller.
bool NetworkGameManager::OnClientCall(std::uint32_t callId, const lan::Values& arguments) {
  if (callId == RaceCalls::RpcGetLocalObjectPlayer) {
    if (PlayerObject* player = FindLocalPlayer()) playerObject = Ref<PlayerObject>(player);
    return true;
  }
  if (callId == RaceCalls::RpcStartCountDown) {
    const auto course = arguments[0];
    // A course of 0 or 4 is dropped before it reaches levelSelect or the level.
    if (course < 1 || course > kCourses) {
      Log::Warning(name(), ": the host named course ", course, ", which the race does not have");
      return true;
    }
    levelSelect = static_cast<int>(course);
    Log::Info("StartCountDown ", levelSelect);
    if (NetworkRaceLevel* level = RaceLevel()) level->StartCountDown(levelSelect);
    return true;
  }
  if (callId == RaceCalls::RpcPlayerLost) {
    const PlayerObject* player = playerObject.Get();
    // Each device compares the reported id with its own player's: for (2, 17) only the device
    // whose player has netId 17 stores place 2.
    if (player && player->netId() == arguments[1]) {
      place = static_cast<int>(arguments[0]);
      Log::Info("SetUpEndScreen ", place);
      if (NetworkRaceLevel* level = RaceLevel()) level->SetUpEndScreen(place);
    }
    return true;
  }
  return false;
}

}  // namespace dw
