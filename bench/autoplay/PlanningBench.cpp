// What the autopilot's looking and planning cost on each built level: the level played headless to its end from a
// fresh save, as `dashwell --level <Name> --autoplay --headless --until-end` plays it, with the wall time the
// autopilot spends in its late updates measured apart from the rest of the frame. Per level: microseconds of
// autopilot per physics step and physics steps per second of the whole run, each the median of interleaved runs,
// and how the last run ended (a planner that got cheaper by losing the run would show there).
// `planning_bench Lake Mountain` measures only the levels named.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.hpp"
#include "GameSession.hpp"
#include "characters/Autopilot.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/framework/GameManager.hpp"
#include "support/Figures.hpp"

namespace dw {
namespace {

using Clock = std::chrono::steady_clock;
constexpr unsigned long long kSeed = 1;
constexpr int kRuns = 3;
// A run that has not ended after this many frames (ten minutes of play) is measured as it stands.
constexpr long long kFrameLimit = 36000;
const char* const kLevels[] = {"City", "Country", "IndoorSports", "Lake", "Mountain", "Work"};

struct Run {
  double planningMicrosPerStep = 0.0;
  double stepsPerSecond = 0.0;
  std::string status = "none";
};

Run Play(const std::string& level) {
  const std::filesystem::path saves =
      std::filesystem::temp_directory_path() / ("dashwell-planning-bench-" + level + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(saves);
  CommandLine options;
  options.level = level;
  options.headless = true;
  options.autoplay = true;
  options.untilEnd = true;
  options.seed = kSeed;
  options.dataDir = saves.string();
  options.dataFolder = DASHWELL_BENCH_DATA_DIR;  // benchmarks run outside the game's folder
  Run run;
  int exitCode = 0;
  std::unique_ptr<GameSession> session = GameSession::Open(options, exitCode);
  if (!session) return run;
  const Autopilot* pilot = FindInstance<Autopilot>();
  const double thoughtAtStart = pilot ? pilot->secondsThinking() : 0.0;
  const int64_t stepsAtStart = session->engine().clock().stepCount;
  const Clock::time_point start = Clock::now();
  while (session->frame() < kFrameLimit && session->RunOneFrame()) {
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const double steps = static_cast<double>(session->engine().clock().stepCount - stepsAtStart);
  pilot = FindInstance<Autopilot>();
  if (pilot && steps > 0.0) run.planningMicrosPerStep = (pilot->secondsThinking() - thoughtAtStart) * 1e6 / steps;
  run.stepsPerSecond = seconds > 0.0 ? steps / seconds : 0.0;
  if (const GameManager* game = FindInstance<GameManager>()) run.status = GameStatusName(game->Status());
  session.reset();
  std::filesystem::remove_all(saves);
  return run;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace
}  // namespace dw

int main(int argc, char** argv) {
  std::vector<std::string> levels;
  for (int i = 1; i < argc; ++i)
    if (argv[i][0] != '-') levels.emplace_back(argv[i]);  // `make bench` passes its own options
  if (levels.empty()) levels.assign(std::begin(dw::kLevels), std::end(dw::kLevels));
  std::vector<std::vector<double>> planning(levels.size()), speed(levels.size());
  std::vector<std::string> status(levels.size());
  bool played = true;
  // Interleaved, so a machine that slows down during the call weighs on every level alike.
  for (int round = 0; round < dw::kRuns; ++round)
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const dw::Run run = dw::Play(levels[i]);
      played = played && run.stepsPerSecond > 0.0;
      planning[i].push_back(run.planningMicrosPerStep);
      speed[i].push_back(run.stepsPerSecond);
      status[i] = run.status;
    }
  for (std::size_t i = 0; i < levels.size(); ++i) {
    std::printf("FIGURE status_%s %s status\n", levels[i].c_str(), status[i].c_str());
    dw::bench::PrintFigure("planning_us_per_step_" + levels[i], dw::Median(planning[i]), "us/step");
    dw::bench::PrintFigure("steps_per_second_" + levels[i], dw::Median(speed[i]), "steps/s");
  }
  return played ? 0 : 1;
}
