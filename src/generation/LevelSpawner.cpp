#include "LevelSpawner.hpp"

#include "platform/framework/GameManager.hpp"

namespace dw {

void LevelSpawner::Start() {
  DWLinkedSpawner::Start();
  SetCurrentPooler(startPooler.Get());
  // The first physics step can come a frame after the first drawing: lay the opening floor now, so the first
  // frame already shows the street under the runner (and the background hidden behind it).
  if (!lastSpawnedObject()) FirstSpawn();
}

GameObject* LevelSpawner::FirstSpawn() {
  nextSpawnDistance = -20.0f;
  return DWLinkedSpawner::FirstSpawn();
}

void LevelSpawner::SetCurrentPooler(ObjectPooler* pooler) {
  objectPooler = pooler;
  // The stage follows the pooler, so that moving on never returns to an earlier one (even when a scene
  // leaves a pooler empty or uses one pooler twice).
  if (pooler && pooler == endPooler.Get())
    stage_ = Stage::End;
  else if (pooler && pooler == levelPooler.Get())
    stage_ = Stage::Level;
  else if (pooler == startPooler.Get())
    stage_ = Stage::Start;
}

GameObject* LevelSpawner::Spawn(Vector3 spawnPosition, bool triggerObjectActivation) {
  if (GameObject* segment = DWLinkedSpawner::Spawn(spawnPosition, triggerObjectActivation)) return segment;
  // A refusal (spawning off, the run not in progress) says nothing about the pooler: moving on here would
  // skip the level and reach the goal before the run starts.
  if (!SpawnAllowed()) return nullptr;
  switch (stage_) {
    case Stage::Start:
      objectPooler = levelPooler;
      stage_ = Stage::Level;
      return Spawn(spawnPosition, triggerObjectActivation);
    case Stage::Level:
      objectPooler = endPooler;
      stage_ = Stage::End;
      return Spawn(spawnPosition, triggerObjectActivation);
    case Stage::End: break;
  }
  GameManager::Instance().SetStatus(GameStatus::GoalReached);
  return nullptr;
}

}  // namespace dw
