/*
 * Spawns a short-lived copy of an effect template under a goal.
 */
#include "SportsGoalEffects.hpp"

#include "platform/engine/Engine.hpp"

namespace dw {

namespace {
constexpr float kEffectSeconds = 3.0f;
}

void SpawnGoalEffect(const Ref<GameObject>& effect, Transform& goal, Vector3 at) {
  const GameObject* original = effect.Get();
  if (!original) return;
  GameObject& copy = Instantiate(*original, &goal);
  // Set after parenting and as a world position, so the goal's own offset is not added to it.
  copy.transform().SetPosition(at);
  // Switched on explicitly, since the template itself may be inactive.
  copy.SetActive(true);
  Destroy(copy, kEffectSeconds);
}

}  // namespace dw
