#pragma once
#include "platform/engine/Math.hpp"

namespace dw {

class GameObject;

/// Where a UI element rests in its parent: the rectangle's anchored position (with the transform's depth),
/// or the plain local position of an object without a rectangle. The map and start screen slide their
/// elements with these, so a position set before the first layout pass is never lost.
[[nodiscard]] Vector3 GetUiLocalPosition(const GameObject& element);
void SetUiLocalPosition(GameObject& element, Vector3 position);

/// Plain linear interpolation without clamping the weight: easing curves may overshoot on purpose.
[[nodiscard]] inline Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

}  // namespace dw
