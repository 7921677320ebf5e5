#pragma once
#include "platform/engine/Behaviour.hpp"

namespace dw {

/// With --autoplay on a joining device: in the race's lobby it presses the main action once the device is in
/// and its player not ready yet, as a player at the stand would (the level's autopilot plays the race itself).
class LobbyAutopilot : public Behaviour {
 public:
  DASHWELL_COMPONENT(LobbyAutopilot)

  template <class V>
  void Fields(V&) {}

  /// A lobby autopilot that outlives scene changes, on an object of its own.
  static LobbyAutopilot& StartPersistent(Scene& scene);

  void Update() override;

 private:
  bool held_ = false;
};

}  // namespace dw
