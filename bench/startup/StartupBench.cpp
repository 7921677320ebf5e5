// Start-up and memory against the smallest SDL program that shows a frame (minimal_sdl_app), both on SDL's
// dummy video and audio drivers, in interleaved runs:
// - the first presented frame: the game started windowed for one frame (`dashwell --windowed --frames 1`, its
//   start-up scene) and the minimal app, each timed from its start until it has shown the frame and closed;
// - the menu's first frame: the phone edition's menu scene opened in a window, its first frame timed on its own
//   (music started, pictures drawn), in a fresh process each time;
// - peak resident memory of the minimal app and of the City played headless to its goal by the autopilot.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppPlatform.hpp"
#include "CommandLine.hpp"
#include "GameSession.hpp"
#include "support/Figures.hpp"

extern char** environ;

namespace dw {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 7;

struct ChildRun {
  double ms = 0.0;
  double peakMegabytes = 0.0;
  bool ok = false;
};

// Runs `argv` with the dummy drivers, its output thrown away, and waits for it.
ChildRun Spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  ChildRun run;
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
      run.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
      run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  if (!run.ok) std::fprintf(stderr, "startup bench: '%s' did not run to its end\n", argv[0].c_str());
  return run;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::string SaveFolder(const char* name) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("dashwell-startup-bench-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(folder);
  return folder.string();
}

// The child's side of the menu measure: opens the menu in a window and prints its first frame's milliseconds.
int MeasureMenuFrame(const std::string& saves) {
  CommandLine options;
  options.scene = "Menu";
  options.windowed = true;
  options.frames = 1;
  options.dataDir = saves;
  options.dataFolder = DASHWELL_BENCH_DATA_DIR;
  int exitCode = 0;
  std::unique_ptr<GameSession> session = GameSession::Open(options, exitCode);
  if (!session) return exitCode == 0 ? 1 : exitCode;
  const Clock::time_point start = Clock::now();
  const bool ran = session->RunOneFrame();
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  std::printf("%f\n", ms);
  return ran ? 0 : 1;
}

double MenuFrameMs(const char* self, const std::string& saves) {
  const std::string command = std::string(self) + " --menu-frame " + saves + " 2>/dev/null";
  FILE* out = popen(command.c_str(), "r");
  if (!out) return 0.0;
  double ms = 0.0;
  if (std::fscanf(out, "%lf", &ms) != 1) ms = 0.0;
  if (pclose(out) != 0) std::fprintf(stderr, "startup bench: the menu did not open\n");
  return ms;
}

}  // namespace
}  // namespace dw

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (argc == 3 && std::string(argv[1]) == "--menu-frame") return dw::MeasureMenuFrame(argv[2]);

  using dw::bench::PrintFigure;
  const std::string saves = dw::SaveFolder("saves");
  const std::string game = DASHWELL_GAME_PROGRAM;
  const std::vector<std::string> firstFrame = {
      game, "--windowed", "--frames", "1", "--data", DASHWELL_BENCH_DATA_DIR, "--data-dir", saves};
  std::vector<double> gameMs, appMs, appMegabytes, menuMs;
  bool ok = true;
  dw::Spawn(firstFrame);  // the first run fills the file cache and creates the save; not counted
  for (int i = 0; i < dw::kRuns; ++i) {
    const dw::ChildRun app = dw::Spawn({DASHWELL_MINIMAL_APP});
    const dw::ChildRun shown = dw::Spawn(firstFrame);
    const double menu = dw::MenuFrameMs(argv[0], saves);
    ok = ok && app.ok && shown.ok && menu > 0.0;
    appMs.push_back(app.ms);
    appMegabytes.push_back(app.peakMegabytes);
    gameMs.push_back(shown.ms);
    menuMs.push_back(menu);
  }
  const dw::ChildRun city = dw::Spawn({game, "--level", "City", "--autoplay", "--headless", "--until-end", "--seed",
                                       "5", "--data", DASHWELL_BENCH_DATA_DIR, "--data-dir", saves});
  std::filesystem::remove_all(saves);
  ok = ok && city.ok;

  const double game50 = dw::Median(gameMs), app50 = dw::Median(appMs), appPeak = dw::Median(appMegabytes);
  PrintFigure("first_frame_game_ms", game50, "ms");
  PrintFigure("first_frame_minimal_app_ms", app50, "ms");
  PrintFigure("first_frame_ratio", app50 > 0.0 ? game50 / app50 : 0.0, "x");
  PrintFigure("menu_first_frame_ms", dw::Median(menuMs), "ms");
  PrintFigure("minimal_app_peak_rss_mb", appPeak, "MB");
  PrintFigure("city_headless_peak_rss_mb", city.peakMegabytes, "MB");
  PrintFigure("city_headless_rss_over_minimal_app_mb", city.peakMegabytes - appPeak, "MB");
  return ok ? 0 : 1;
}
