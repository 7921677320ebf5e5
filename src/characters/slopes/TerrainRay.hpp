#pragma once
#include "platform/engine/Math.hpp"
#include "platform/physics/Physics2D.hpp"

namespace dw {

class Transform;

/// How the slope riders and the props stuck to hills find the terrain: a ray straight down from far above the
/// level, so it meets the topmost "Ground" surface at that x whatever the height of whoever asks.
namespace terrain {

/// Height the terrain ray starts from.
inline constexpr float kRayTop = 500000.0f;

/// The topmost "Ground" surface at world x, within `length` below kRayTop; an empty hit where there is none.
[[nodiscard]] RayHit CastDown(float x, float length);

/// The signed slope angle in degrees: the angle between the surface normal and `up`, negative where the ground
/// falls away to the right (downhill in the running direction), positive where it rises to the right.
[[nodiscard]] float SignedSlopeAngle(Vector2 up, Vector2 normal);

/// The up direction of a transform turned by its world rotation.
[[nodiscard]] Vector2 UpOf(const Transform& transform);

}  // namespace terrain
}  // namespace dw
