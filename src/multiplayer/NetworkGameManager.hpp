#pragma once
#include <vector>

#include "PlayerObject.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/net/NetworkBehaviour.hpp"

namespace dw {

class NetworkRaceLevel;

/// The race's game flow in the play scene, on every device (its scene object has the same id everywhere). Each
/// device finds its own PlayerObject and tells the host it is ready; the host waits for every lobby player (at
/// most `maxTime` seconds), then calls the countdown with a course drawn from 1 to 3 on every device. The runs
/// that end are reported to the host, which numbers them in the order they arrive and tells each device its
/// place.
class NetworkGameManager : public NetworkBehaviour {
 public:
  DASHWELL_COMPONENT(NetworkGameManager)
  DASHWELL_FIELD_REFS

  /// This device's own game player.
  Ref<PlayerObject> playerObject;
  /// Host: the points of the runs that ended, in the order they arrived.
  std::vector<int> scoresList;
  /// Host: how many devices said they are ready.
  int startIndex = 0;
  /// Host: the longest wait for the devices, in seconds.
  float maxTime = 10.0f;

  /// The course the countdown call named (1 to 3), 0 before it came.
  int levelSelect = 0;
  /// This device's place index from the host (1 for the first run to end), 0 before it came.
  int place = 0;

  template <class V>
  void Fields(V& v) {
    v("playerObject", playerObject);
    v("maxTime", maxTime);
  }

  /// The scene's instance, or nullptr.
  [[nodiscard]] static NetworkGameManager* Instance();

  /// The networked level manager, when its run ends on a device that is not the host: reports the points.
  void SendLostCommand(int points);
  void SetLocalPlayer(PlayerObject* player);
  /// Starts the ready handshake again.
  void ReadyToStart();

  /// Host: the PlayerObject `id` said it is ready (CmdReadyToStart); each counts once.
  void ReadyToStartGame(std::uint32_t id);
  /// Host: the run of PlayerObject `id` ended with `points` (CmdPlayerLost); each run is ranked once.
  void PlayerLost(int points, std::uint32_t id);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  bool OnClientCall(std::uint32_t callId, const lan::Values& arguments) override;

 private:
  Routine ReadyRoutine();
  Routine ServerGameLoop();
  [[nodiscard]] PlayerObject* FindLocalPlayer() const;
  [[nodiscard]] NetworkRaceLevel* RaceLevel() const;

  // The players that said they are ready and whose runs were ranked: a device cannot count twice.
  std::vector<std::uint32_t> readyPlayers_;
  std::vector<std::uint32_t> rankedPlayers_;
};

}  // namespace dw
