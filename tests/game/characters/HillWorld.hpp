#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "characters/CharacterComponents.hpp"
#include "characters/DWHillRider.hpp"
#include "core/DWGameManager.hpp"
#include "core/DWInputManager.hpp"
#include "core/DWLevelManager.hpp"
#include "core/DWSoundManager.hpp"
#include "generation/GenerationComponents.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/framework/LevelBox.hpp"
#include "platform/framework/MovingObject.hpp"
#include "platform/framework/ObjectMover.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "presentation/PresentationComponents.hpp"
#include "support/LevelTestWorld.hpp"

namespace dw::test {

/// A ground line through (x, y) points, for hills made in tests.
using HillLine = std::vector<Vector2>;

/// A line that passes the runner's column at height 0 with the slope `degrees`, from `before` units behind
/// the column to `after` units ahead of it.
inline HillLine Ramp(float degrees, float before = 20.0f, float after = 400.0f) {
  const float rise = std::tan(degrees * math::kDeg2Rad);
  const float c = LevelTestWorld::kColumn;
  return {{c - before, -before * rise}, {c + after, after * rise}};
}

/// A headless Mountain run on a hill of its own: the game's managers, the shipped hill rider at the runner's
/// column, and one ground line on the "Ground" layer that scrolls with the level as segments do.
class HillWorld : public LevelTestWorld {
 public:
  HillWorld() {
    RegisterCharacterComponents();
    RegisterGenerationComponents();
    RegisterPresentationComponents();
  }

  /// Builds the level on `line` and runs the first frame; the rider starts `drop` above the line's height at
  /// the column.
  DWHillRider& Build(const HillLine& line, float initialSpeed = 6.0f) {
    hill = &AddHill(line);
    scene().CreateObject("Sound").AddComponent<DWSoundManager>();
    GameObject& root = scene().CreateDormantObject("Level");
    game = &root.AddComponent<DWGameManager>();
    root.AddComponent<DWInputManager>();
    root.AddComponent<ObjectMover>();
    auto& death = root.AddComponent<LevelBox>();
    death.size = {4000.0f, 4000.0f};
    GameObject& start = AddStart(root);
    start.transform().SetPosition({kColumn, HeightAt(line, kColumn) + 0.6f, 0.0f});
    prefab = Resources::Load<Prefab>("prefabs/characters/HillRider");
    AddLevelManager(root, &start, "Mountain");
    level->InitialSpeed = initialSpeed;
    level->MaximumSpeed = 20.0f;
    level->SpeedAcceleration = 0.0f;
    level->gravity = {0.0f, -9.81f};
    if (prefab) level->playableCharacters.emplace_back(const_cast<GameObject*>(&prefab->root()));
    scene().Wake(root);
    world.Step();
    rider = dynamic_cast<DWHillRider*>(Character());
    return *rider;
  }

  /// A scrolling ground line.
  GameObject& AddHill(const HillLine& line) {
    GameObject& g = scene().CreateObject("Hill");
    g.SetLayer(PhysicsLayers::LayerIndex("Ground"));
    g.AddComponent<EdgeCollider2D>().SetPoints(line);
    g.AddComponent<MovingObject>();
    return g;
  }

  static float HeightAt(const HillLine& line, float x) {
    for (std::size_t i = 1; i < line.size(); ++i)
      if (x <= line[i].x) {
        const float t = (x - line[i - 1].x) / (line[i].x - line[i - 1].x);
        return line[i - 1].y + (line[i].y - line[i - 1].y) * t;
      }
    return line.back().y;
  }
  /// The height of the scrolled hill under world x now.
  float GroundNow(float x) const { return HeightAt(lineOf(), x - hill->transform().position().x); }
  [[nodiscard]] const HillLine& lineOf() const { return hill->GetComponent<EdgeCollider2D>()->points(); }
  /// How far the rider's body is from the scrolled hill under it, along the slope's normal.
  float Gap() const {
    const Vector3 at = rider->transform().position();
    const float slope = std::atan(SlopeAt(lineOf(), at.x - hill->transform().position().x));
    return (at.y - GroundNow(at.x)) * std::cos(slope) - rider->BodyRadius();
  }
  static float SlopeAt(const HillLine& line, float x) {
    for (std::size_t i = 1; i < line.size(); ++i)
      if (x <= line[i].x) return (line[i].y - line[i - 1].y) / (line[i].x - line[i - 1].x);
    return 0.0f;
  }

  AssetRef<Prefab> prefab;
  GameObject* hill = nullptr;
  DWHillRider* rider = nullptr;
};

}  // namespace dw::test
