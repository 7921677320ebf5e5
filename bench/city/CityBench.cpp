// The real City as `dashwell --level City --autoplay --headless --until-end` plays it, seed 5, frame by frame:
// the heap allocations of each frame once the run has warmed up, in normal and endless mode, and the time of
// each frame at 1280 x 720 when the software renderer draws every frame (as the window fallback does).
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
#include "platform/engine/Instance.hpp"
#include "platform/framework/GameManager.hpp"
#include "support/AllocationCounter.hpp"
#include "support/Figures.hpp"

namespace dw {
namespace {

using Clock = std::chrono::steady_clock;
constexpr unsigned long long kSeed = 5;
// Ten seconds of play before counting: every pool has had its first use and the first segments have woken.
constexpr long long kWarmUpFrames = 600;
// A run that has not ended after this many frames (ten minutes of play) is measured as it stands.
constexpr long long kFrameLimit = 36000;
// An endless run lasts as long as the autopilot does; one minute after the warm-up is enough to see it.
constexpr long long kEndlessFrames = kWarmUpFrames + 3600;

// One session of the City with a fresh save folder, removed again when the session closes.
class CityRun {
 public:
  CityRun(bool endless, bool drawEveryFrame) {
    saves_ = std::filesystem::temp_directory_path() /
             ("dashwell-city-bench-" + std::to_string(::getpid()) + (endless ? "-endless" : ""));
    std::filesystem::remove_all(saves_);
    CommandLine options;
    options.level = "City";
    options.endless = endless;
    options.headless = true;
    options.autoplay = true;
    options.untilEnd = true;
    options.seed = kSeed;
    options.dataDir = saves_.string();
    options.dataFolder = DASHWELL_BENCH_DATA_DIR;  // benchmarks run outside the game's folder
    PlatformOptions platform = GameSession::PlatformOptionsFor(options);
    platform.headlessSize = {1280, 720};
    platform.drawHeadless = drawEveryFrame;
    int exitCode = 0;
    session_ = GameSession::Open(options, platform, exitCode);
  }
  ~CityRun() {
    session_.reset();
    std::filesystem::remove_all(saves_);
  }
  CityRun(const CityRun&) = delete;
  CityRun& operator=(const CityRun&) = delete;

  [[nodiscard]] bool opened() const { return session_ != nullptr; }
  /// The points so far: the same seed must give the same points in every run, drawn or not.
  [[nodiscard]] double points() const {
    const GameManager* game = FindInstance<GameManager>();
    return game ? static_cast<double>(static_cast<long long>(game->Points())) : 0.0;
  }
  /// Plays one frame; false once the run is over or `lastFrame` is reached.
  bool Frame(long long lastFrame) { return session_->frame() < lastFrame && session_->RunOneFrame(); }

 private:
  std::filesystem::path saves_;
  std::unique_ptr<GameSession> session_;
};

struct AllocationFigures {
  double mean = 0.0;
  double worst = 0.0;
  double allocatingShare = 0.0;
  long long frames = 0;
  double points = 0.0;
};

AllocationFigures CountAllocations(bool endless) {
  AllocationFigures figures;
  CityRun run(endless, false);
  if (!run.opened()) return figures;
  const long long lastFrame = endless ? kEndlessFrames : kFrameLimit;
  for (long long i = 0; i < kWarmUpFrames && run.Frame(lastFrame); ++i) {
  }
  std::size_t total = 0, worst = 0;
  long long allocating = 0;
  for (;;) {
    const std::size_t before = bench::AllocationCount();
    if (!run.Frame(lastFrame)) break;
    const std::size_t made = bench::AllocationCount() - before;
    total += made;
    worst = std::max(worst, made);
    allocating += made > 0 ? 1 : 0;
    ++figures.frames;
  }
  figures.points = run.points();
  if (figures.frames == 0) return figures;
  figures.mean = static_cast<double>(total) / static_cast<double>(figures.frames);
  figures.worst = static_cast<double>(worst);
  figures.allocatingShare = 100.0 * static_cast<double>(allocating) / static_cast<double>(figures.frames);
  return figures;
}

struct FrameTimes {
  double p50 = 0.0;
  double p99 = 0.0;
  double worst = 0.0;
  long long frames = 0;
  double points = 0.0;
};

// Every frame after the first (which opens the level and is the load time, not a frame a player waits for).
FrameTimes TimeDrawnFrames() {
  FrameTimes figures;
  CityRun run(false, true);
  if (!run.opened() || !run.Frame(kFrameLimit)) return figures;
  std::vector<double> times;
  for (;;) {
    const Clock::time_point start = Clock::now();
    if (!run.Frame(kFrameLimit)) break;
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  figures.points = run.points();
  if (times.empty()) return figures;
  std::sort(times.begin(), times.end());
  const auto at = [&](double share) {
    return times[std::min(times.size() - 1, static_cast<std::size_t>(share * static_cast<double>(times.size())))];
  };
  figures.p50 = at(0.50);
  figures.p99 = at(0.99);
  figures.worst = times.back();
  figures.frames = static_cast<long long>(times.size());
  return figures;
}

}  // namespace
}  // namespace dw

int main() {
  using dw::bench::PrintFigure;
  const dw::AllocationFigures normal = dw::CountAllocations(false);
  const dw::AllocationFigures endless = dw::CountAllocations(true);
  const dw::FrameTimes drawn = dw::TimeDrawnFrames();
  PrintFigure("city_frame_allocations_mean", normal.mean, "allocations");
  PrintFigure("city_frame_allocations_worst", normal.worst, "allocations");
  PrintFigure("city_frames_allocating", normal.allocatingShare, "%");
  PrintFigure("city_frames_counted", static_cast<double>(normal.frames), "frames");
  PrintFigure("city_endless_frame_allocations_mean", endless.mean, "allocations");
  PrintFigure("city_endless_frame_allocations_worst", endless.worst, "allocations");
  PrintFigure("city_endless_frames_allocating", endless.allocatingShare, "%");
  PrintFigure("city_endless_frames_counted", static_cast<double>(endless.frames), "frames");
  PrintFigure("city_frame_720p_software_p50_ms", drawn.p50, "ms");
  PrintFigure("city_frame_720p_software_p99_ms", drawn.p99, "ms");
  PrintFigure("city_frame_720p_software_worst_ms", drawn.worst, "ms");
  PrintFigure("city_frames_drawn", static_cast<double>(drawn.frames), "frames");
  PrintFigure("city_points", normal.points, "points");
  PrintFigure("city_points_drawn", drawn.points, "points");
  // Drawing must not change the run: the same seed gives the same frames and points.
  const bool sameRun = drawn.frames + 1 == normal.frames + dw::kWarmUpFrames && drawn.points == normal.points;
  if (!sameRun) std::printf("the drawn run differs from the counted one: the figures describe different runs\n");
  return normal.frames > 0 && endless.frames > 0 && drawn.frames > 0 && sameRun ? 0 : 1;
}
