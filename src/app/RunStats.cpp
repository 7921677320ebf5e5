#include "RunStats.hpp"

#include <sys/resource.h>

#include <cstdio>

#include "platform/engine/Instance.hpp"
#include "platform/framework/GameManager.hpp"

namespace dw {
namespace {
void Figure(const char* name, double value, const char* unit) { std::printf("FIGURE %s %.6g %s\n", name, value, unit); }

// The process's own peak, from /proc: getrusage's ru_maxrss keeps the peak of whatever the process was before it
// ran the game (a large parent that forked and ran it), so it can read far more than the game ever used.
double PeakResidentMegabytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status) {
    char line[256];
    long kilobytes = -1;
    while (std::fgets(line, sizeof line, status))
      if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1) break;
    std::fclose(status);
    if (kilobytes >= 0) return static_cast<double>(kilobytes) / 1024.0;
  }
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}
}  // namespace

// Until Loaded is called both marks are equal, so load_ms would print 0. This relies on start_
// being declared before loaded_.
RunStats::RunStats() : start_(Clock::now()), loaded_(start_) {}

void RunStats::Loaded(const Engine& engine) {
  loaded_ = Clock::now();
  stepsAtLoad_ = const_cast<Engine&>(engine).clock().stepCount;
}

void RunStats::Print(Engine& engine) const {
  const double runSeconds = std::chrono::duration<double>(Clock::now() - loaded_).count();
  const double loadMs = std::chrono::duration<double, std::milli>(loaded_ - start_).count();
  const int64_t steps = engine.clock().stepCount - stepsAtLoad_;
  if (const GameManager* game = FindInstance<GameManager>()) {
    std::printf("FIGURE status %s status\n", GameStatusName(game->Status()));
    Figure("points", static_cast<double>(static_cast<long long>(game->Points())), "points");
  }
  // The scene the run ended in, so a run from the command line shows where it got to ("Menu" after start-up).
  if (!engine.scene().name().empty()) std::printf("FIGURE scene %s scene\n", engine.scene().name().c_str());
  Figure("frames", static_cast<double>(engine.clock().frameCount), "frames");
  Figure("steps_per_second", runSeconds > 0.0 ? static_cast<double>(steps) / runSeconds : 0.0, "steps/s");
  Figure("load_ms", loadMs, "ms");
  Figure("rss_mb", PeakResidentMegabytes(), "MB");
  std::fflush(stdout);
}

bool RunHasEnded() {
  const GameManager* game = FindInstance<GameManager>();
  return game && (game->Status() == GameStatus::GameOver || game->Status() == GameStatus::GoalReached);
}

}  // namespace dw
