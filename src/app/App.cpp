#include "App.hpp"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "AdminPasswordCommand.hpp"
#include "AppPlatform.hpp"
#include "ComponentTypes.hpp"
#include "DataServices.hpp"
#include "DemoScene.hpp"
#include "RunStats.hpp"
#include "Version.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "platform/ui/UiGallery.hpp"

namespace dw {
namespace {
constexpr double kHeadlessFrameTime = 1.0 / 60.0;

PlatformOptions PlatformOptionsFrom(const CommandLine& options) {
  PlatformOptions platform;
  platform.headless = options.headless;
  platform.screenshot = options.screenshot;
  platform.screenshotFrame = options.frames.value_or(1);
  platform.dataDir = DataServices::DataRoot().string();
  platform.keyboardLayout = options.keyboardLayout;
  return platform;
}

// How many frames to run: --frames, else until the run ends with --until-end, else one for a screenshot or a
// headless run, else until the game quits.
long long FrameLimit(const CommandLine& options) {
  if (options.frames) return *options.frames;
  if (options.untilEnd) return -1;
  return options.headless || !options.screenshot.empty() ? 1 : -1;
}

// The scene a level is played in: its name, plus "Endless" for endless mode.
std::string LevelScene(const CommandLine& options) {
  return options.level.empty() ? std::string() : options.level + (options.endless ? "Endless" : "");
}

// Options the command line knows whose features come with the first playable level.
const char* NotYetAvailable(const CommandLine& options) {
  if (options.autoplay) return "--autoplay";
  if (options.validateLevels) return "--validate-levels";
  return nullptr;
}

// The UI toolkit's gallery, built in code: a development scene of every edition, outside the build lists.
constexpr const char* kUiGalleryScene = "UiGallery";

// --scene opens a scene of the edition's build list; otherwise the small engine scene until start-up exists.
bool BuildFirstScene(Engine& engine, DataServices& data, const CommandLine& options) {
  if (options.scene == kUiGalleryScene) {
    ui::BuildUiGallery(engine.scene(), DataServices::DataRoot().string());
    return true;
  }
  if (!options.scene.empty()) return data.OpenScene(options.scene);
  if (!options.level.empty()) return data.OpenScene(LevelScene(options));
  BuildDemoScene(engine.scene(), DataServices::DataRoot().string());
  return true;
}

/// One frame of the main loop; false when the run is over. The browser calls it once per animation frame.
class MainLoop {
 public:
  MainLoop(Engine& engine, AppPlatform& platform, long long frames, bool untilEnd)
      : engine_(engine), platform_(platform), frames_(frames), untilEnd_(untilEnd), last_(SDL_GetPerformanceCounter()) {}

  bool RunOneFrame() {
    if (engine_.quitRequested() || (frames_ >= 0 && frame_ >= frames_)) return false;
    if (untilEnd_ && RunHasEnded()) return false;
    platform_.PumpEvents();
    engine_.RunFrame(platform_.windowed() ? RealSeconds() : kHeadlessFrameTime);
    ++frame_;
    return true;
  }

 private:
  double RealSeconds() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    last_ = now;
    return seconds;
  }

  Engine& engine_;
  AppPlatform& platform_;
  long long frames_;
  bool untilEnd_;
  long long frame_ = 0;
  Uint64 last_;
};

int RunGame(const CommandLine& options) {
  RunStats stats;
  Engine engine;
  if (options.seed) engine.random().Seed(*options.seed);
  // The data services outlive the platform, whose end takes the scene down: objects may still save then.
  DataServices data(engine, options);
  std::unique_ptr<AppPlatform> platform = AppPlatform::Open(engine, PlatformOptionsFrom(options));
  if (!platform) return 1;
  RegisterComponentTypes();
  if (!BuildFirstScene(engine, data, options)) return 2;
  stats.Loaded(engine);
  MainLoop loop(engine, *platform, FrameLimit(options), options.untilEnd);
  while (loop.RunOneFrame()) {
  }
  if (options.stats) stats.Print(engine);
  if (!platform->screenshotDone()) {
    std::fprintf(stderr, "dashwell: the screenshot '%s' was not written\n", options.screenshot.c_str());
    return 1;
  }
  return 0;
}
}  // namespace

int RunApp(const CommandLine& options) {
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("dashwell %s\n", kDashwellVersion);
    return 0;
  }
  if (options.setAdminPassword) return RunSetAdminPassword(stdin, StoragePaths::SettingsFile());
  if (const char* option = NotYetAvailable(options)) {
    std::fprintf(stderr, "dashwell: %s comes with the first playable level and is not in this build yet\n", option);
    return 2;
  }
  return RunGame(options);
}

}  // namespace dw
