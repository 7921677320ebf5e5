// The City played headless by the autopilot, as `dashwell --level City --autoplay --headless` runs it, with and
// without ten AI runners (the AIRunner prefab) started beside the player: physics steps per second of wall time
// over the same frames, in interleaved runs, and how many of the ten still run at the end (a figure about runners
// that fell at once would measure nothing).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppPlatform.hpp"
#include "CommandLine.hpp"
#include "GameSession.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/framework/PlayableCharacter.hpp"
#include "support/Figures.hpp"

namespace dw {
namespace {

using Clock = std::chrono::steady_clock;
constexpr unsigned long long kSeed = 5;
constexpr int kRunners = 10;
// A minute of play; the runners start with the level.
constexpr long long kFrames = 3600;
constexpr int kRuns = 3;

struct Run {
  double stepsPerSecond = 0.0;
  int running = 0;
};

Run Play(int runners) {
  const std::filesystem::path saves =
      std::filesystem::temp_directory_path() / ("dashwell-ai-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(saves);
  CommandLine options;
  options.level = "City";
  options.headless = true;
  options.autoplay = true;
  options.frames = kFrames;
  options.seed = kSeed;
  options.dataDir = saves.string();
  options.dataFolder = DASHWELL_BENCH_DATA_DIR;  // benchmarks run outside the game's folder
  Run run;
  int exitCode = 0;
  std::unique_ptr<GameSession> session = GameSession::Open(options, exitCode);
  if (!session) return run;
  session->RunOneFrame();  // the level is built and the player placed
  std::vector<Ref<PlayableCharacter>> added;
  const GameObject* player = session->engine().scene().FindByTag("Player");
  const AssetRef<Prefab> prefab = Resources::Load<Prefab>("characters/AIRunner");
  for (int i = 0; i < runners && player && prefab; ++i) {
    GameObject* runner = Instantiate(prefab);
    if (!runner) break;
    runner->transform().SetPosition(player->transform().position() +
                                    Vector3{-0.9f * static_cast<float>(i + 1), 0.5f, 0.0f});
    added.emplace_back(runner->GetComponent<PlayableCharacter>());
  }
  const int64_t steps = session->engine().clock().stepCount;
  const Clock::time_point start = Clock::now();
  while (session->frame() < kFrames && session->RunOneFrame()) {
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  run.stepsPerSecond = static_cast<double>(session->engine().clock().stepCount - steps) / seconds;
  for (const Ref<PlayableCharacter>& r : added) run.running += r.Get() && !r->IsDead() ? 1 : 0;
  session.reset();
  std::filesystem::remove_all(saves);
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

}  // namespace
}  // namespace dw

int main() {
  using dw::bench::PrintFigure;
  std::vector<double> alone, with;
  int running = dw::kRunners;
  for (int i = 0; i < dw::kRuns; ++i) {
    alone.push_back(dw::Play(0).stepsPerSecond);
    const dw::Run run = dw::Play(dw::kRunners);
    with.push_back(run.stepsPerSecond);
    running = std::min(running, run.running);
  }
  const double a = dw::Median(alone), w = dw::Median(with);
  PrintFigure("ai_runners_0_steps_per_second", a, "steps/s");
  PrintFigure("ai_runners_10_steps_per_second", w, "steps/s");
  PrintFigure("ai_runners_10_change", a > 0.0 ? 100.0 * (w / a - 1.0) : 0.0, "%");
  PrintFigure("ai_runners_still_running", running, "runners");
  return a > 0.0 && w > 0.0 ? 0 : 1;
}
