/*
 * Places the recycle box from the object's position alone, ignoring its rotation and scale, and
 * looks the current box up afresh on each call.
 */
#include "RecycleBounds.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/framework/LevelManager.hpp"

namespace dw {

Vector2 RecycleBounds::WorldMin() const { return transform().position().xy() + center - size * 0.5f; }

Vector2 RecycleBounds::WorldMax() const { return transform().position().xy() + center + size * 0.5f; }

// Edges count as inside: the default box at the origin ends at x 30, so an object starting at
// exactly 30 still overlaps.
bool RecycleBounds::Overlaps(Vector2 lo, Vector2 hi) const {
  const Vector2 a = WorldMin(), b = WorldMax();
  return lo.x <= b.x && hi.x >= a.x && lo.y <= b.y && hi.y >= a.y;
}

const RecycleBounds* RecycleBounds::Current() {
  if (const LevelManager* level = FindInstance<LevelManager>())
    if (const auto* bounds = level->GetComponent<RecycleBounds>()) return bounds;
  return FindObjectOfType<RecycleBounds>();
}

}  // namespace dw
