#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "RunStats.hpp"
#include "characters/Autopilot.hpp"
#include "core/DWLevelManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/framework/GameManager.hpp"
#include "progress/PlayerData.hpp"
#include "support/HeadlessGame.hpp"

namespace dw::test {

/// An empty save folder of this run of this program, for one scene and seed.
inline std::filesystem::path FreshSaveFolder(const std::string& scene, unsigned long long seed) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("dashwell-" + scene + "-" + std::to_string(seed) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

/// A level scene of data/scenes opened the way the game opens it (the data services, the headless platform,
/// every component type), with a fresh save folder and a fixed seed, and the autopilot playing it.
class LevelRunWorld : public HeadlessGame {
 public:
  LevelRunWorld(const std::string& scene, unsigned long long seed)
      : HeadlessGame(FreshSaveFolder(scene, seed), seed), saveDir(FreshSaveFolder(scene, seed)) {
    PlayerData::LoadSaveData();
    opened = platform && data->OpenScene(scene);
    if (opened) pilot = &Autopilot::StartPersistent(engine.scene());
  }
  ~LevelRunWorld() {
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
  bool opened = false;
  Autopilot* pilot = nullptr;
};

}  // namespace dw::test
