#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "characters/Autopilot.hpp"
#include "characters/CharacterComponents.hpp"
#include "characters/DWJumper.hpp"
#include "core/DWGameManager.hpp"
#include "core/DWInputManager.hpp"
#include "core/DWLevelManager.hpp"
#include "core/DWSoundManager.hpp"
#include "core/PowerUp.hpp"
#include "objects/DWPickableObject.hpp"
#include "objects/ObjectComponents.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/framework/LevelBox.hpp"
#include "platform/framework/MovingObject.hpp"
#include "platform/framework/ObjectMover.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/LayerTable.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/storage/SaveStore.hpp"
#include "progress/PlayerData.hpp"
#include "support/LevelTestWorld.hpp"

namespace dw::test {

/// A City run made in code for the autopilot: the managers, the runner prefab at x = -4 and a course that
/// scrolls to the left at the run's speed, on which a test lays ground (tops at y = 0 unless said otherwise),
/// gaps, hazards, coins and letters from their prefabs. The course starts at the runner's column; x values of
/// the course are from there. Nothing is placed by the autopilot's own numbers: each test says where things are.
class AutopilotWorld : public LevelTestWorld {
 public:
  AutopilotWorld() {
    RegisterCharacterComponents();
    RegisterObjectComponents();
    course = &scene().CreateObject("Course");
    course->transform().SetPosition({kColumn, 0.0f, 0.0f});
    course->AddComponent<MovingObject>();
    scene().CreateObject("Mover").AddComponent<ObjectMover>();
  }

  /// Ground on the "Ground" layer from course x `from` to `to`, its top at `top`.
  void Ground(float from, float to, float top = 0.0f) { AddGround(from, to, top, &course->transform()); }
  /// A level object from data/prefabs/objects at course x, height y.
  GameObject& Place(std::string_view prefabName, float x, float y) {
    prefabs.push_back(Resources::Load<Prefab>("prefabs/objects/" + std::string(prefabName)));
    GameObject* object = Instantiate(prefabs.back(), &course->transform());
    EXPECT_NE(object, nullptr) << prefabName;
    object->transform().SetLocalPosition({x, y, 0.0f});
    return *object;
  }

  /// Starts the run at `speed` with the autopilot on the runner (or beside it, on its own object).
  void Start(float speed, bool autopilotOnTheRunner = true, const std::string& prefab = "prefabs/characters/Runner") {
    GameObject& root = scene().CreateDormantObject("Level");
    game = &root.AddComponent<DWGameManager>();
    game->pointsPerSecond = 0.0f;
    game->totalLives = 1;
    root.AddComponent<DWInputManager>();
    root.AddComponent<DWSoundManager>();
    root.AddComponent<LevelBox>().size = {60.0f, 30.0f};
    GameObject& start = AddStart(root);
    runnerPrefab = Resources::Load<Prefab>(prefab);
    AddLevelManager(root, &start);
    level->InitialSpeed = speed;
    level->MaximumSpeed = speed;
    level->SpeedAcceleration = 0.0f;
    level->playableCharacters.emplace_back(const_cast<GameObject*>(&runnerPrefab->root()));
    scene().Wake(root);
    world.Step();
    DWJumper* runner = Character();
    EXPECT_NE(runner, nullptr);
    if (!runner) return;
    pilot = autopilotOnTheRunner ? &runner->gameObject().AddComponent<Autopilot>()
                                 : &scene().CreateObject("Autopilot").AddComponent<Autopilot>();
  }

  /// Runs until the course has moved `distance` units or the run is no longer in progress.
  void RunFor(float distance) {
    const float from = course->transform().position().x;
    while (from - course->transform().position().x < distance && game->Status() == GameStatus::GameInProgress)
      world.Step();
  }
  [[nodiscard]] bool Alive() const {
    return game->Status() == GameStatus::GameInProgress && Character() && !Character()->IsDead();
  }
  static bool Collected(const GameObject& pickup) { return pickup.GetComponent<DWPickableObject>()->wasCollected; }

  GameObject* course = nullptr;
  AssetRef<Prefab> runnerPrefab;
  std::vector<AssetRef<Prefab>> prefabs;
  Autopilot* pilot = nullptr;
};

}  // namespace dw::test
