#pragma once
#include "DWLinkedSpawner.hpp"

namespace dw {

/// The level's spawner: the opening segments, then the level's own, then the closing ones, each pooler once.
/// When the closing pooler has nothing more to give, the goal is reached.
class LevelSpawner : public DWLinkedSpawner {
 public:
  DASHWELL_COMPONENT(LevelSpawner)
  DASHWELL_FIELD_REFS

  /// The opening segments.
  Ref<ObjectPooler> startPooler;
  /// The level's segments (a FollowingChunkPooler).
  Ref<ObjectPooler> levelPooler;
  /// The closing segments.
  Ref<ObjectPooler> endPooler;

  template <class V>
  void Fields(V& v) {
    DWLinkedSpawner::Fields(v);
    v("startPooler", startPooler);
    v("levelPooler", levelPooler);
    v("endPooler", endPooler);
  }

  /// Starts drawing from the opening pooler and lays its first segment at once (if spawning is allowed yet).
  void Start() override;

  /// A segment from the current pooler, moving on to the next pooler when this one has nothing more to give;
  /// GoalReached once the closing pooler is exhausted. A refused spawn (see SpawnAllowed) moves nothing on.
  GameObject* Spawn(Vector3 spawnPosition, bool triggerObjectActivation = true) override;
  /// Places the first segment 20 units behind the spawner.
  GameObject* FirstSpawn() override;
  /// The pooler the next spawn draws from.
  void SetCurrentPooler(ObjectPooler* pooler);
  [[nodiscard]] ObjectPooler* currentPooler() const { return objectPooler.Get(); }

 private:
  enum class Stage { Start, Level, End };
  Stage stage_ = Stage::Start;
};

}  // namespace dw
