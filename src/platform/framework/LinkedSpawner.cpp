/*
 * Lays pooled segments end to end. Each physics step reads the exit point of the last placed
 * segment and, once that has reached the spawner, passes it to Spawn as the place for the next
 * one. Spawn checks the gate, draws an object from the pooler, positions it, restores its parts
 * and only then activates it. A refused spawn leaves the last segment recorded, so the next step
 * tries again.
 */
#include "LinkedSpawner.hpp"

#include "LinkedSpawnedObject.hpp"
#include "ReactivateOnSpawn.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/GameManager.hpp"

namespace dw {
namespace {

Vector3 ExitOf(const GameObject& object) {
  const auto* linked = object.GetComponent<LinkedSpawnedObject>();
  return linked ? linked->ExitPointWorld() : object.transform().position();
}

}  // namespace

void LinkedSpawner::Start() { startTime_ = Time::GameTime(); }

void LinkedSpawner::FixedUpdate() {
  const GameObject* last = lastSpawnedObject_.Get();
  if (!last || !last->activeInTree()) {
    FirstSpawn();
    return;
  }
  const Vector3 exit = ExitOf(*last);
  // With the spawner at x = 10, an exit found at 9.8 puts the next entry at 9.8 rather than 10, so
  // a step's overshoot opens no gap.
  if (exit.x <= transform().position().x) Spawn(exit);
}

bool LinkedSpawner::SpawnAllowed() const {
  if (!spawning) return false;
  if (onlySpawnWhileGameInProgress && GameManager::Instance().Status() != GameStatus::GameInProgress) return false;
  return Time::GameTime() - startTime_ >= static_cast<double>(initialDelay);
}

GameObject* LinkedSpawner::FirstSpawn() { return Spawn(transform().position() + Vector3(nextSpawnDistance, 0.0f)); }

GameObject* LinkedSpawner::Spawn(Vector3 spawnPosition, bool triggerObjectActivation) {
  if (!SpawnAllowed()) return nullptr;
  ObjectPooler* pooler = objectPooler.Get();
  if (!pooler) return nullptr;
  GameObject* next = pooler->GetPooledObject();
  if (!next) return nullptr;
  // Placed before it wakes, so its bodies start where the segment is.
  next->transform().SetPosition(spawnPosition);
  if (auto* linked = next->GetComponent<LinkedSpawnedObject>()) {
    linked->PlaceEntryAt(spawnPosition);
  } else if (!warnedUnlinked_) {
    warnedUnlinked_ = true;
    Log::Warning(gameObject().name, ": '", next->name, "' has no entry and exit points; it is placed by its position");
  }
  // A re-used segment is whole again: what its last appearance switched off (pickups taken) is put back.
  ReactivateOnSpawn::ReactivateAll(*next);
  if (triggerObjectActivation) next->SetActive(true);
  // Recorded even when left inactive; unless the caller activates it before the next step,
  // FixedUpdate makes a first spawn instead of chaining.
  lastSpawnedObject_ = next;
  return next;
}

}  // namespace dw
