#pragma once
#include "NetworkBehaviour.hpp"

namespace dw {

/// One device's seat in the lobby: created by the host for every device that joins, on every device, and kept
/// across scenes until the device leaves. It says which lobby slot it sits in and whether it is ready to begin.
class LobbyPlayer : public NetworkBehaviour {
 public:
  DASHWELL_COMPONENT(LobbyPlayer)

  template <class V>
  void Fields(V&) {}

  /// The lobby slot it sits in.
  int slot = -1;
  /// Its ready flag, as the host last said.
  bool readyToBegin = false;

  /// Tells the host that this device's player is ready to begin (its own lobby player only).
  void SendReadyToBeginMessage();

  void OnNetworkState(const lan::Values& values) override;
};

}  // namespace dw
