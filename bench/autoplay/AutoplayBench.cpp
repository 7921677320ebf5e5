// The City played to its goal by the autopilot, headless, as `dashwell --level City --autoplay --headless
// --until-end` runs it: the time to open the level, physics steps per second of wall time over the whole run,
// peak memory, and how the run ended. The same run is timed a second time without the render module, so the
// figures show what the game's own frame costs apart from preparing pictures that a headless run never shows.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "AppPlatform.hpp"
#include "CommandLine.hpp"
#include "ComponentTypes.hpp"
#include "DataServices.hpp"
#include "GameSession.hpp"
#include "RunStats.hpp"
#include "characters/Autopilot.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/input/InputModule.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "progress/PlayerData.hpp"
#include "support/Figures.hpp"

namespace dw {
namespace {

using Clock = std::chrono::steady_clock;
constexpr unsigned long long kSeed = 5;
constexpr double kFrame = 1.0 / 60.0;
// A run that has not ended after this many frames (ten minutes of play) is reported as it stands.
constexpr long long kFrameLimit = 36000;

double PeakResidentMegabytes() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::filesystem::path FreshSaveFolder(const char* name) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       (std::string("dashwell-bench-") + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

struct RunFigures {
  double loadMs = 0.0;
  double stepsPerSecond = 0.0;
  long long frames = 0;
  double points = 0.0;
  const char* status = "none";
};

void Finish(RunFigures& figures, Engine& engine, int64_t stepsAtStart, Clock::time_point start) {
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  figures.frames = engine.clock().frameCount;
  figures.stepsPerSecond = static_cast<double>(engine.clock().stepCount - stepsAtStart) / seconds;
  if (const GameManager* game = FindInstance<GameManager>()) {
    figures.points = static_cast<double>(static_cast<long long>(game->Points()));
    figures.status = GameStatusName(game->Status());
  }
}

// The whole app as the command line runs it: platform, data services, level scene, autopilot, every module.
RunFigures PlayThroughTheApp() {
  const std::filesystem::path saves = FreshSaveFolder("app");
  CommandLine options;
  options.level = "City";
  options.headless = true;
  options.autoplay = true;
  options.untilEnd = true;
  options.seed = kSeed;
  options.dataDir = saves.string();
  options.dataFolder = DASHWELL_BENCH_DATA_DIR;  // benchmarks run outside the game's folder
  RunFigures figures;
  const Clock::time_point opening = Clock::now();
  int exitCode = 0;
  std::unique_ptr<GameSession> session = GameSession::Open(options, exitCode);
  if (!session) return figures;
  const Clock::time_point start = Clock::now();
  figures.loadMs = std::chrono::duration<double, std::milli>(start - opening).count();
  const int64_t steps = session->engine().clock().stepCount;
  while (session->frame() < kFrameLimit && session->RunOneFrame()) {
  }
  Finish(figures, session->engine(), steps, start);
  session.reset();
  std::filesystem::remove_all(saves);
  return figures;
}

// The same level and autopilot with the physics, input and silent audio modules only: nothing is drawn.
RunFigures PlayWithoutDrawing() {
  const std::filesystem::path saves = FreshSaveFolder("sim");
  RunFigures figures;
  {
    Engine engine;
    engine.random().Seed(kSeed);
    CommandLine options;
    options.headless = true;
    options.dataDir = saves.string();
    options.dataFolder = DASHWELL_BENCH_DATA_DIR;  // benchmarks run outside the game's folder
    options.dataFolder = DASHWELL_BENCH_DATA_DIR;  // benchmarks run outside the game's folder
    DataServices data(engine, options);
    PhysicsWorld physics;
    InputModule input;
    AudioModule audio{AudioModule::Device::Silent};
    engine.AddModule(physics);
    engine.AddModule(input);
    engine.AddModule(audio);
    RegisterComponentTypes();
    PlayerData::LoadSaveData();
    const Clock::time_point opening = Clock::now();
    if (data.OpenScene("LevelCity")) {
      Autopilot::StartPersistent(engine.scene());
      const Clock::time_point start = Clock::now();
      figures.loadMs = std::chrono::duration<double, std::milli>(start - opening).count();
      const int64_t steps = engine.clock().stepCount;
      while (!RunHasEnded() && engine.clock().frameCount < kFrameLimit) engine.RunFrame(kFrame);
      Finish(figures, engine, steps, start);
    }
    engine.scene().DestroyAll();
    engine.RemoveModule(audio);
    engine.RemoveModule(input);
    engine.RemoveModule(physics);
  }
  std::filesystem::remove_all(saves);
  return figures;
}

}  // namespace
}  // namespace dw

// `--only-without-drawing` runs the second half alone, for a profiler.
int main(int argc, char** argv) {
  using dw::bench::PrintFigure;
  const bool simulationOnly = argc > 1 && std::string(argv[1]) == "--only-without-drawing";
  const dw::RunFigures app = simulationOnly ? dw::RunFigures{} : dw::PlayThroughTheApp();
  const double rss = dw::PeakResidentMegabytes();
  const dw::RunFigures sim = dw::PlayWithoutDrawing();
  std::printf("FIGURE status %s status\n", app.status);
  PrintFigure("points", app.points, "points");
  PrintFigure("frames", static_cast<double>(app.frames), "frames");
  PrintFigure("steps_per_second", app.stepsPerSecond, "steps/s");
  PrintFigure("load_ms", app.loadMs, "ms");
  PrintFigure("rss_mb", rss, "MB");
  std::printf("FIGURE status_without_drawing %s status\n", sim.status);
  PrintFigure("steps_per_second_without_drawing", sim.stepsPerSecond, "steps/s");
  PrintFigure("load_ms_without_drawing", sim.loadMs, "ms");
  return app.frames > 0 || simulationOnly ? 0 : 1;
}
