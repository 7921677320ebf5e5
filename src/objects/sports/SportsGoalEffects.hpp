#pragma once
#include "platform/engine/Math.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

class GameObject;
class Transform;

/// A copy of a goal's pick effect at `at`, as a child of the goal, gone after 3 s; none without a template.
void SpawnGoalEffect(const Ref<GameObject>& effect, Transform& goal, Vector3 at);

}  // namespace dw
