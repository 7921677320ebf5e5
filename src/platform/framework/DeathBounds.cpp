/*
 * Tests boxes against a world-space rectangle built from an object's position plus an offset,
 * taking the level manager's own component before any other in the scene.
 */
#include "DeathBounds.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/framework/LevelManager.hpp"

namespace dw {

Vector2 DeathBounds::WorldMin() const {
  const Vector3 p = transform().position();
  return {p.x + center.x - size.x * 0.5f, p.y + center.y - size.y * 0.5f};
}

Vector2 DeathBounds::WorldMax() const {
  const Vector3 p = transform().position();
  return {p.x + center.x + size.x * 0.5f, p.y + center.y + size.y * 0.5f};
}

bool DeathBounds::IsOutside(const ColliderBounds& bounds) const {
  const Vector2 lo = WorldMin(), hi = WorldMax();
  const Vector3 bLo = bounds.min(), bHi = bounds.max();
  // Touching still counts as inside: with the default width of 60 around x = 0, a right edge at
  // -30 stays in and one at -30.5 is out. Depth is ignored.
  return bHi.x < lo.x || bLo.x > hi.x || bHi.y < lo.y || bLo.y > hi.y;
}

const DeathBounds* DeathBounds::Current() {
  if (LevelManager* level = FindInstance<LevelManager>())
    if (const DeathBounds* own = level->GetComponent<DeathBounds>()) return own;
  return Engine::Get().scene().FindObjectOfType<DeathBounds>();
}

bool DeathBounds::IsOutOfLevel(const ColliderBounds& bounds) {
  const DeathBounds* deathBounds = Current();
  return deathBounds && deathBounds->IsOutside(bounds);
}

}  // namespace dw
