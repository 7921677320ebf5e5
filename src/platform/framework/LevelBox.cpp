/*
 * Measures bounds against axis-aligned boxes of a given kind. Callers ask for the current box of a
 * kind, which is searched anew on each call, first on the level manager and then in the scene. The
 * death test builds on that search and on the overlap test.
 */
#include "LevelBox.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/framework/LevelManager.hpp"

namespace dw {
namespace {

// Looked for every frame by every recycled object, so it goes through the object's components without
// gathering them first.
const LevelBox* OfKind(const GameObject& object, LevelBoxKind kind) {
  for (const auto& component : object.components())
    if (const auto* box = dynamic_cast<const LevelBox*>(component.get()); box && box->kind == kind) return box;
  return nullptr;
}

}  // namespace

// Only the object's position counts, not its rotation or scale. With position and center at zero,
// the default size spans (-30, -15) to (30, 15).
Vector2 LevelBox::WorldMin() const { return transform().position().xy() + center - size * 0.5f; }

Vector2 LevelBox::WorldMax() const { return transform().position().xy() + center + size * 0.5f; }

bool LevelBox::Overlaps(Vector2 lo, Vector2 hi) const {
  const Vector2 a = WorldMin(), b = WorldMax();
  return lo.x <= b.x && hi.x >= a.x && lo.y <= b.y && hi.y >= a.y;
}

bool LevelBox::IsOutside(const ColliderBounds& bounds) const { return !Overlaps(bounds.min().xy(), bounds.max().xy()); }

const LevelBox* LevelBox::Current(LevelBoxKind kind) {
  // The manager's own box wins even when the scene holds others of that kind.
  if (const LevelManager* level = FindInstance<LevelManager>())
    if (const LevelBox* own = OfKind(level->gameObject(), kind)) return own;
  for (const LevelBox* box : Engine::Get().scene().FindObjectsOfType<LevelBox>())
    if (box->kind == kind) return box;
  return nullptr;
}

bool LevelBox::IsOutOfLevel(const ColliderBounds& bounds) {
  const LevelBox* death = Current(LevelBoxKind::Death);
  return death && death->IsOutside(bounds);
}

}  // namespace dw
