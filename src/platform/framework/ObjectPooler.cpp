/*
 * Hands out reusable copies of one template. Filling makes the first copies up front; a request
 * then scans them in order for an inactive one, and adds a copy when none is idle and expansion is
 * on. Instances are not handed back by a call: deactivating one is what makes it available again.
 */
#include "ObjectPooler.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"

namespace dw {

void ObjectPooler::Awake() { FillObjectPool(); }

std::string ObjectPooler::DetermineObjectPoolName() { return "[ObjectPooler] " + gameObject().name; }

void ObjectPooler::CreateWaitingPool() {
  if (waitingPool_) return;
  waitingPool_ = &Engine::Get().scene().CreateObject(DetermineObjectPoolName());
}

GameObject& ObjectPooler::MakeInstance(const GameObject& original) {
  Transform* parent = nestWaitingPool && waitingPool_ ? &waitingPool_->transform() : nullptr;
  GameObject& instance = Instantiate(original, parent);
  // Templates are kept inactive, so the copy is too; an active template still gives an idle instance.
  instance.SetActive(false);
  instance.name = original.name;
  return instance;
}

void ObjectPooler::FillObjectPool() {
  CreateWaitingPool();
  instances_.clear();
  const GameObject* original = gameObjectToPool.Get();
  if (!original) {
    Log::Error(gameObject().name, ": the object pooler has no template to pool");
    return;
  }
  // A negative size cast to std::size_t would ask for a huge block, so it reserves 0, and the loop
  // below makes nothing.
  instances_.reserve(poolSize > 0 ? static_cast<std::size_t>(poolSize) : 0);
  for (int i = 0; i < poolSize; ++i) instances_.emplace_back(&MakeInstance(*original));
}

// The instance is not marked as taken: a second request before the caller activates it finds the
// same object again.
GameObject* ObjectPooler::GetPooledObject() {
  for (const Ref<GameObject>& ref : instances_)
    if (GameObject* instance = ref.Get(); instance && !instance->destroying() && !instance->activeInTree())
      return instance;
  const GameObject* original = gameObjectToPool.Get();
  if (!poolCanExpand || !original) return nullptr;
  GameObject& added = MakeInstance(*original);
  instances_.emplace_back(&added);
  return &added;
}

}  // namespace dw
