#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "AppPlatform.hpp"
#include "CommandLine.hpp"
#include "DataServices.hpp"
#include "platform/engine/Engine.hpp"

namespace dw::test {

/// The phone edition opened headless the way the game opens it: the engine (seeded when a seed is given), the
/// data services on a save folder of the test's own and the headless platform. Link with dashwell_app.
class HeadlessGame {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit HeadlessGame(const std::filesystem::path& saveFolder, std::optional<unsigned long long> seed = {}) {
    if (seed) engine.random().Seed(*seed);
    CommandLine options;
    options.headless = true;
    options.dataDir = saveFolder.string();
    data = std::make_unique<DataServices>(engine, options);
    PlatformOptions platformOptions;
    platformOptions.headless = true;
    platformOptions.dataDir = DataServices::DataRoot().string();
    platform = AppPlatform::Open(engine, platformOptions);
  }
  ~HeadlessGame() {
    // The platform's end takes the scene down while the data services still hold the saves.
    platform.reset();
    data.reset();
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  Engine engine;
  std::unique_ptr<DataServices> data;
  std::unique_ptr<AppPlatform> platform;
};

}  // namespace dw::test
