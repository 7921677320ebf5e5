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
#include "support/TestInput.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {

/// Collects the names of the game events raised while it lives.
struct EventLog {
  EventLog() {
    subscription =
        Engine::Get().events().Listen<GameEvent>([this](const GameEvent& e) { names.emplace_back(e.EventName); });
  }
  [[nodiscard]] int Count(std::string_view name) const {
    int n = 0;
    for (const std::string& s : names) n += s == name ? 1 : 0;
    return n;
  }
  std::vector<std::string> names;
  Subscription subscription;
};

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
};

/// A headless level scene with the real modules and data: physics, the silent audio backend, scripted input,
/// the data tree, the game's managers, a floor on the "Ground" layer whose top is at y = 0, death bounds around
/// the level and the runner prefab as the level's character, spawned at x = -4.
class CharacterWorld {
 public:
  static constexpr float kColumn = -4.0f;

  CharacterWorld() {
    world.engine().AddModule(physics);
    world.engine().AddModule(audio);
    RegisterCharacterComponents();
    RegisterPowerUpTypes();
    PlayerData::LoadSaveData();
  }
  ~CharacterWorld() {
    world.scene().DestroyAll();
    world.engine().RemoveModule(audio);
    world.engine().RemoveModule(physics);
  }

  Scene& scene() { return world.scene(); }

  /// A static box on the "Ground" layer with its top edge at `top`, spanning x from `left` to `right`.
  GameObject& AddGround(float left, float right, float top) {
    GameObject& g = scene().CreateObject("Ground");
    g.SetLayer(PhysicsLayers::LayerIndex("Ground"));
    g.transform().SetPosition({(left + right) * 0.5f, top - 0.5f, 0.0f});
    g.AddComponent<BoxCollider2D>().SetSize({right - left, 1.0f});
    return g;
  }

  /// Builds the level around `characterTemplate` (the prefab's root when null) and runs the first frame.
  DWLevelManager& BuildLevel(const CharacterSetup& setup = {}, const GameObject* characterTemplate = nullptr) {
    AddGround(-100.0f, 100.0f, 0.0f);
    scene().CreateObject("Sound").AddComponent<DWSoundManager>();
    GameObject& root = scene().CreateDormantObject("Level");
    game = &root.AddComponent<DWGameManager>();
    root.AddComponent<DWInputManager>();
    deathBox = &root.AddComponent<LevelBox>();
    deathBox->size = {60.0f, 30.0f};
    GameObject& start = scene().CreateDormantObject("Start", &root.transform());
    start.transform().SetPosition({kColumn, 0.05f, 0.0f});

    if (!characterTemplate) {
      prefab = Resources::Load<Prefab>(setup.prefab);
      characterTemplate = prefab ? &prefab->root() : nullptr;
    }
    level = &root.AddComponent<DWLevelManager>();
    level->levelData = Resources::Load<LevelData>("LevelCityData");
    level->LevelLetter = Resources::Load<LevelLetter>("LevelCityLetter");
    level->powerUpList = Resources::Load<PowerUpList>("PowerUpListCity");
    level->countdownLength = 0;
    level->InitialSpeed = setup.initialSpeed;
    level->MaximumSpeed = setup.maximumSpeed;
    level->SpeedAcceleration = setup.acceleration;
    level->godMode = setup.godMode;
    level->startingPosition = Ref<GameObject>(start);
    level->DistanceBetweenCharacters = 1.5f;
    if (characterTemplate) {
      for (int i = 0; i < setup.characters; ++i)
        level->playableCharacters.emplace_back(const_cast<GameObject*>(characterTemplate));
    }
    scene().Wake(root);
    world.Step();
    return *level;
  }

  /// The level's running character `index`, as a jumper.
  DWJumper* Character(std::size_t index = 0) const {
    if (!level || index >= level->currentPlayableCharacters.size()) return nullptr;
    return dynamic_cast<DWJumper*>(level->currentPlayableCharacters[index].Get());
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

  TestWorld world;
  PhysicsWorld physics;
  AudioModule audio{AudioModule::Device::Silent};
  TestInput input{world};
  Resources resources{DASHWELL_TEST_DATA_DIR};
  SaveStore store{""};
  AssetRef<Prefab> prefab;
  DWGameManager* game = nullptr;
  DWLevelManager* level = nullptr;
  LevelBox* deathBox = nullptr;
};

}  // namespace dw::test
