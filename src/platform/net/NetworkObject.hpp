#pragma once
#include <cstdint>

#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"

namespace dw {

/// Makes its object one of the race's networked objects: the same object on every device, known by one network
/// instance id. An object placed in a scene file carries its `sceneId` there (1 to 65535, unique in the scene),
/// which is its id on every device; an object the host creates gets its id from the host.
class NetworkObject : public Behaviour {
 public:
  DASHWELL_COMPONENT(NetworkObject)

  /// The id of an object of a scene file; 0 for objects the host creates.
  std::uint32_t sceneId = 0;
  /// The shortest time between two state updates of this object, in seconds.
  float sendInterval = 0.1f;

  template <class V>
  void Fields(V& v) {
    v("sceneId", sceneId);
    v("sendInterval", sendInterval);
  }

  /// The network instance id, the same on every device; 0 while the object is not in a race.
  [[nodiscard]] std::uint32_t netId() const { return netId_; }
  /// Whether this object belongs to this device's own player.
  [[nodiscard]] bool isLocalPlayer() const { return isLocalPlayer_; }
  /// Whether this device is the host (the server of the race).
  [[nodiscard]] bool isServer() const { return isServer_; }

  /// Set by the lobby manager as it creates or finds the object.
  void Bind(std::uint32_t netId, bool isLocalPlayer, bool isServer);

  void Awake() override;
  void OnDestroy() override;

 private:
  std::uint32_t netId_ = 0;
  bool isLocalPlayer_ = false;
  bool isServer_ = false;
};

}  // namespace dw
