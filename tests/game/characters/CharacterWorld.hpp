#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "characters/AIController.hpp"
#include "characters/CharacterComponents.hpp"
#include "characters/DWJumper.hpp"
#include "characters/ModelContainer.hpp"
#include "core/DWGameManager.hpp"
#include "core/DWInputManager.hpp"
#include "core/DWLevelManager.hpp"
#include "core/DWSoundManager.hpp"
#include "core/PowerUp.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/framework/LevelBox.hpp"
#include "platform/framework/RunnerEvents.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/LayerTable.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/storage/SaveStore.hpp"
#include "progress/PlayerData.hpp"
#include "support/LevelTestWorld.hpp"

namespace dw::test {

/// Notes a body's velocity after every frame's updates and delayed calls, before the next physics step.
class VelocityProbe : public Behaviour {
 public:
  DASHWELL_COMPONENT(VelocityProbe)
  Ref<Rigidbody2D> body;
  std::vector<Vector3> velocities;
  void LateUpdate() override {
    if (Rigidbody2D* b = body.Get()) velocities.push_back(b->velocity());
  }
};

/// How the level of a character test is built; the defaults start a City run at once, on flat ground.
struct CharacterSetup {
  std::string prefab = "prefabs/characters/Runner";
  int characters = 1;
  float initialSpeed = 6.0f;
  float maximumSpeed = 12.0f;
  float acceleration = 0.5f;
  bool godMode = false;
  /// Height of the floor's top; the lake's swimmer is tried over a floor far below its water line.
  float groundTop = 0.0f;
};

/// A headless level scene on the level test world's modules and data: the game's managers, a floor on the
/// "Ground" layer whose top is at y = 0, death bounds around the level and the runner prefab as the level's
/// character, spawned at the runner's column.
class CharacterWorld : public LevelTestWorld {
 public:
  CharacterWorld() { RegisterCharacterComponents(); }

  /// Builds the level around `characterTemplate` (the prefab's root when null) and runs the first frame.
  DWLevelManager& BuildLevel(const CharacterSetup& setup = {}, const GameObject* characterTemplate = nullptr) {
    AddGround(-100.0f, 100.0f, setup.groundTop);
    scene().CreateObject("Sound").AddComponent<DWSoundManager>();
    GameObject& root = scene().CreateDormantObject("Level");
    game = &root.AddComponent<DWGameManager>();
    root.AddComponent<DWInputManager>();
    deathBox = &root.AddComponent<LevelBox>();
    deathBox->size = {60.0f, 30.0f};
    GameObject& start = AddStart(root);

    if (!characterTemplate) {
      prefab = Resources::Load<Prefab>(setup.prefab);
      characterTemplate = prefab ? &prefab->root() : nullptr;
    }
    AddLevelManager(root, &start);
    level->InitialSpeed = setup.initialSpeed;
    level->MaximumSpeed = setup.maximumSpeed;
    level->SpeedAcceleration = setup.acceleration;
    level->godMode = setup.godMode;
    level->DistanceBetweenCharacters = 1.5f;
    if (characterTemplate) {
      for (int i = 0; i < setup.characters; ++i)
        level->playableCharacters.emplace_back(const_cast<GameObject*>(characterTemplate));
    }
    scene().Wake(root);
    world.Step();
    return *level;
  }

  /// Runs frames until the character stands on the ground (at most two seconds).
  void Settle(DWJumper& character) {
    for (int i = 0; i < 120 && !(character.grounded && std::abs(character.rigidBody()->velocity().y) < 0.01f); ++i)
      world.Step();
  }

  /// A probe noting the character's velocity after each frame.
  VelocityProbe& Probe(DWJumper& character) {
    auto& probe = scene().CreateObject("Probe").AddComponent<VelocityProbe>();
    probe.body = Ref<Rigidbody2D>(character.rigidBody());
    probe.velocities.reserve(1024);
    return probe;
  }

  /// Holds the character in the air where nothing is under it: no gravity, no ground, no pull to its column.
  static void Float(DWJumper& character, Vector2 at) {
    Rigidbody2D& body = *character.rigidBody();
    body.SetGravityScale(0.0f);
    body.SetPosition(at);
    body.SetVelocity({});
    character.ShouldResetPosition = false;
  }

  AssetRef<Prefab> prefab;
  LevelBox* deathBox = nullptr;
};

}  // namespace dw::test
