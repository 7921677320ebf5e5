/*
 * Resets the start time to the current game time before each base spawn runs.
 */
#include "DWLinkedSpawner.hpp"

#include "platform/engine/Time.hpp"

namespace dw {

GameObject* DWLinkedSpawner::Spawn(Vector3 spawnPosition, bool triggerObjectActivation) {
  startTime_ = Time::GameTime();
  return LinkedSpawner::Spawn(spawnPosition, triggerObjectActivation);
}

}  // namespace dw
