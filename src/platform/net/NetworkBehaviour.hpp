#pragma once
#include <cstdint>

#include "LanWire.hpp"
#include "NetworkObject.hpp"
#include "platform/engine/Behaviour.hpp"

namespace dw {

/// A behaviour of a networked object: it knows whose object it is and whether it runs on the host, calls
/// commands (this device's own object to the host) and client calls (the host to the same object on every
/// device, the host's own included), and receives the object's state. Calls are named by fixed 32-bit ids;
/// their arguments are up to eight 32-bit values.
class NetworkBehaviour : public Behaviour {
 public:
  [[nodiscard]] NetworkObject* networkObject() const { return GetComponent<NetworkObject>(); }
  [[nodiscard]] std::uint32_t netId() const;
  [[nodiscard]] bool isLocalPlayer() const;
  [[nodiscard]] bool isServer() const;

  /// Runs command `callId` of this object on the host; only this device's own objects can.
  void SendCommand(std::uint32_t callId, const lan::Values& arguments = {});
  /// Host: runs client call `callId` of this object on every device.
  void SendClientCall(std::uint32_t callId, const lan::Values& arguments = {});
  /// Host: the object's state, sent to the devices at its send interval.
  void SetNetworkState(const lan::Values& values);

  /// Host: a command arrived from the owner of this object. True when this behaviour knows `callId`.
  virtual bool OnCommand(std::uint32_t /*callId*/, const lan::Values& /*arguments*/) { return false; }
  /// A client call arrived. True when this behaviour knows `callId`.
  virtual bool OnClientCall(std::uint32_t /*callId*/, const lan::Values& /*arguments*/) { return false; }
  /// The host changed the object's state.
  virtual void OnNetworkState(const lan::Values& /*values*/) {}
};

}  // namespace dw
