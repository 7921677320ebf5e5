#pragma once
#include "platform/framework/LinkedSpawner.hpp"

namespace dw {

/// The game's linked spawner. Each spawn restarts the initial delay, so a delay of 0 lets every spawn through
/// and any positive delay blocks them all: the game's levels use 0.
class DWLinkedSpawner : public LinkedSpawner {
 public:
  DASHWELL_COMPONENT(DWLinkedSpawner)

  /// Stamps the start time with the current time, then spawns as the base spawner does.
  GameObject* Spawn(Vector3 spawnPosition, bool triggerObjectActivation = true) override;
};

}  // namespace dw
