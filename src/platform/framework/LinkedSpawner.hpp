#pragma once
#include "ObjectPooler.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

/// Chains segments from a pooler in front of the running character. Each physics step it looks at the last
/// segment it placed: with none (or an inactive one) it places a first segment; once the last one's exit
/// point has scrolled to the spawner (along x, the world moving left), it places the next one with its entry
/// point on that exit point, so the floor has no gap whatever the speed.
class LinkedSpawner : public Behaviour {
 public:
  DASHWELL_COMPONENT(LinkedSpawner)
  DASHWELL_FIELD_REFS

  /// The pooler the next spawn draws from.
  Ref<ObjectPooler> objectPooler;
  /// Seconds after the start time during which spawns are refused.
  float initialDelay = 0.0f;
  /// Spawning is switched on.
  bool spawning = true;
  /// Spawns are refused unless the run is in progress.
  bool onlySpawnWhileGameInProgress = false;
  /// Where the next first spawn puts its segment's entry point, along x from the spawner (negative: behind it).
  float nextSpawnDistance = 0.0f;

  template <class V>
  void Fields(V& v) {
    v("objectPooler", objectPooler);
    v("initialDelay", initialDelay);
    v("spawning", spawning);
    v("onlySpawnWhileGameInProgress", onlySpawnWhileGameInProgress);
    v("nextSpawnDistance", nextSpawnDistance);
  }

  /// Stamps the start time.
  void Start() override;
  /// The per-step check: a first segment, or the next one once the last has scrolled far enough.
  void FixedUpdate() override;

  /// Takes a segment from the pooler, puts its entry point (its position, for an object that is not a
  /// segment) on `spawnPosition` and activates it when `triggerObjectActivation` is set. nullptr when the
  /// spawn is refused (see SpawnAllowed) or the pooler gives nothing.
  virtual GameObject* Spawn(Vector3 spawnPosition, bool triggerObjectActivation = true);
  /// Places a segment at `nextSpawnDistance` from the spawner, whatever came before.
  virtual GameObject* FirstSpawn();

  /// Spawning is switched on, the status allows it and the initial delay has passed.
  [[nodiscard]] bool SpawnAllowed() const;
  /// The segment placed last, or nullptr.
  [[nodiscard]] GameObject* lastSpawnedObject() const { return lastSpawnedObject_.Get(); }

 protected:
  /// Game time the initial delay counts from.
  double startTime_ = 0.0;

 private:
  Ref<GameObject> lastSpawnedObject_;
  bool warnedUnlinked_ = false;
};

}  // namespace dw
