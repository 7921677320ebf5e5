#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "characters/DWJumper.hpp"
#include "core/DWGameManager.hpp"
#include "core/DWLevelManager.hpp"
#include "core/PowerUp.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/engine/Engine.hpp"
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

/// The services of a headless level test, built as the game builds them and taken down in reverse: the test
/// world (engine, physics layers, component registry), the physics world, the silent audio backend, the input
/// module with its scripted source, the data tree and an in-memory save store with freshly loaded player
/// progress. The level fixtures (characters, objects, the autopilot, the run, the GUI) are built on it.
class LevelTestWorld {
 public:
  /// The runner's column: where the level starts its characters.
  static constexpr float kColumn = -4.0f;

  LevelTestWorld() {
    world.engine().AddModule(physics);
    world.engine().AddModule(audio);
    RegisterPowerUpTypes();
    PlayerData::LoadSaveData();
  }
  ~LevelTestWorld() {
    world.scene().DestroyAll();
    world.engine().RemoveModule(audio);
    world.engine().RemoveModule(physics);
  }
  LevelTestWorld(const LevelTestWorld&) = delete;
  LevelTestWorld& operator=(const LevelTestWorld&) = delete;

  Scene& scene() { return world.scene(); }

  /// A static box on the "Ground" layer with its top edge at `top`, spanning x from `left` to `right`.
  GameObject& AddGround(float left, float right, float top = 0.0f, Transform* parent = nullptr) {
    GameObject& g = scene().CreateObject("Ground", parent);
    g.SetLayer(PhysicsLayers::LayerIndex("Ground"));
    g.transform().SetLocalPosition({(left + right) * 0.5f, top - 0.5f, 0.0f});
    g.AddComponent<BoxCollider2D>().SetSize({right - left, 1.0f});
    return g;
  }

  /// A dormant "Start" object under `root` at the runner's column, just above the ground: where the level
  /// starts its characters.
  GameObject& AddStart(GameObject& root) {
    GameObject& start = scene().CreateDormantObject("Start", &root.transform());
    start.transform().SetPosition({kColumn, 0.05f, 0.0f});
    return start;
  }

  /// The level manager on `root` with the level's records (its data, its word and its power-ups), starting at
  /// once, without a countdown, its characters at `start` when there is one.
  DWLevelManager& AddLevelManager(GameObject& root, GameObject* start = nullptr, const std::string& name = "City") {
    level = &root.AddComponent<DWLevelManager>();
    level->levelData = Resources::Load<LevelData>("Level" + name + "Data");
    level->LevelLetter = Resources::Load<LevelLetter>("Level" + name + "Letter");
    level->powerUpList = Resources::Load<PowerUpList>("PowerUpList" + name);
    level->countdownLength = 0;
    if (start) level->startingPosition = Ref<GameObject>(*start);
    return *level;
  }

  /// The level's running character `index`, as a jumper.
  [[nodiscard]] DWJumper* Character(std::size_t index = 0) const {
    if (!level || index >= level->currentPlayableCharacters.size()) return nullptr;
    return dynamic_cast<DWJumper*>(level->currentPlayableCharacters[index].Get());
  }

  TestWorld world;
  PhysicsWorld physics;
  AudioModule audio{AudioModule::Device::Silent};
  TestInput input{world};
  Resources resources{DASHWELL_TEST_DATA_DIR};
  SaveStore store{""};
  DWGameManager* game = nullptr;
  DWLevelManager* level = nullptr;
};

}  // namespace dw::test
