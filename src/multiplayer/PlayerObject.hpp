#pragma once
#include "platform/net/NetworkBehaviour.hpp"

namespace dw {

/// Each device's player in the play scene, created by the host for every device: the commands of the race go
/// through it (ready for the countdown, the end of its run), and the host knows whose run ended by its id.
class PlayerObject : public NetworkBehaviour {
 public:
  DASHWELL_COMPONENT(PlayerObject)

  template <class V>
  void Fields(V&) {}

  /// This device's own player tells the NetworkGameManager it is the one.
  void Start() override;
  bool OnCommand(std::uint32_t callId, const lan::Values& arguments) override;
};

}  // namespace dw
