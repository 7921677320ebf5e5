#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AppPlatform.hpp"
#include "CommandLine.hpp"
#include "ComponentTypes.hpp"
#include "DataServices.hpp"
#include "RunStats.hpp"
#include "characters/Autopilot.hpp"
#include "core/DWLevelManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/framework/GameManager.hpp"
#include "progress/PlayerData.hpp"

namespace dw::test {

/// A level scene of data/scenes opened the way the game opens it (the data services, the headless platform,
/// every component type), with a fresh save folder and a fixed seed, and the autopilot playing it.
class CityRunWorld {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  CityRunWorld(const std::string& scene, unsigned long long seed) {
    saveDir = std::filesystem::temp_directory_path() /
              ("dashwell-" + scene + "-" + std::to_string(seed) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saveDir);
    CommandLine options;
    options.headless = true;
    options.dataDir = saveDir.string();
    engine.random().Seed(seed);
    data = std::make_unique<DataServices>(engine, options);
    PlatformOptions platformOptions;
    platformOptions.headless = true;
    platformOptions.dataDir = DataServices::DataRoot().string();
    platform = AppPlatform::Open(engine, platformOptions);
    RegisterComponentTypes();
    PlayerData::LoadSaveData();
    opened = platform && data->OpenScene(scene);
    if (opened) pilot = &Autopilot::StartPersistent(engine.scene());
  }
  ~CityRunWorld() {
    platform.reset();
    data.reset();
    std::filesystem::remove_all(saveDir);
  }

  /// Runs frames until the run ends or `seconds` of game time have passed.
  void RunUntilEnd(double seconds) {
    const double until = engine.clock().time + seconds;
    while (!RunHasEnded() && engine.clock().time < until) engine.RunFrame(kFrame);
  }
  [[nodiscard]] static GameManager* Game() { return FindInstance<GameManager>(); }
  [[nodiscard]] static DWLevelManager* Level() { return FindInstance<DWLevelManager>(); }

  std::filesystem::path saveDir;
  Engine engine;
  std::unique_ptr<DataServices> data;
  std::unique_ptr<AppPlatform> platform;
  bool opened = false;
  Autopilot* pilot = nullptr;
};

}  // namespace dw::test
