#pragma once
#include <string>
#include <vector>

#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

/// Keeps inactive copies of a template so that spawners reuse objects instead of creating them. An instance
/// is idle whenever it is inactive; the pool never destroys one. The idle instances wait under one object,
/// the waiting pool, when the nesting option is set.
class ObjectPooler : public Behaviour {
 public:
  DASHWELL_COMPONENT(ObjectPooler)
  DASHWELL_FIELD_REFS

  /// The template this pooler copies (kept inactive in the scene, like every template).
  Ref<GameObject> gameObjectToPool;
  /// Instances made when the pool fills.
  int poolSize = 20;
  /// When every instance is in use, a new one is made instead of giving nothing.
  bool poolCanExpand = true;
  /// Idle instances are parented under the waiting pool (a tidy scene tree); otherwise they stay at the root.
  bool nestWaitingPool = true;

  template <class V>
  void Fields(V& v) {
    v("gameObjectToPool", gameObjectToPool);
    v("poolSize", poolSize);
    v("poolCanExpand", poolCanExpand);
    v("nestWaitingPool", nestWaitingPool);
  }

  /// Fills the pool.
  void Awake() override;

  /// The name of the waiting-pool object.
  virtual std::string DetermineObjectPoolName();
  /// Creates the waiting pool and the first instances; called once when the pooler wakes.
  virtual void FillObjectPool();
  /// An idle instance, still inactive (the caller activates it), or nullptr when there is none to give.
  virtual GameObject* GetPooledObject();

  /// The object the idle instances wait under; nullptr before the pool is filled.
  [[nodiscard]] GameObject* waitingPool() const { return waitingPool_.Get(); }

 protected:
  /// Makes the waiting-pool object (once).
  void CreateWaitingPool();
  /// One new inactive copy of `original`, named exactly like it and nested under the waiting pool when so set.
  GameObject& MakeInstance(const GameObject& original);

 private:
  Ref<GameObject> waitingPool_;
  std::vector<Ref<GameObject>> instances_;
};

}  // namespace dw
