/*
 * Two ways to refresh a re-used object: one draws its visibility by chance, the other passes the
 * call on to components gathered at Awake.
 */
#include "ActivationProbability.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"

namespace dw {

void ActivationProbability::Reactivate() {
  if (!ShouldReactivate) return;
  const float draw = Engine::Get().random().Range(0.0f, 100.0f);
  // With chance 30, a draw of 12 shows the object and 64 hides it.
  gameObject().SetActive(draw <= chance);
  for (ActivationProbability* nested : gameObject().GetComponentsInChildren<ActivationProbability>(true))
    if (nested != this) nested->Reactivate();
}

void ReactivateChildren::Awake() {
  reactivations.clear();
  for (ReactivateOnSpawn* found : gameObject().GetComponentsInChildren<ReactivateOnSpawn>(true))
    reactivations.emplace_back(found);
}

void ReactivateChildren::Reactivate() {
  if (!ShouldReactivate) return;
  // Skipping itself prevents endless recursion, and components destroyed since Awake are passed
  // over.
  for (const Ref<ReactivateOnSpawn>& entry : reactivations)
    if (ReactivateOnSpawn* component = entry.Get(); component && component != this) component->Reactivate();
}

}  // namespace dw
