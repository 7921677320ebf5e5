#pragma once
#include <chrono>
#include <cstdint>

#include "platform/engine/Engine.hpp"

namespace dw {

/// What `--stats` prints at exit, as FIGURE lines: the run's final status and points when a game manager is in
/// the scene, the frames run, physics steps per second of wall time, the time to the first frame and the peak
/// resident memory.
class RunStats {
 public:
  RunStats();
  /// Call after the first scene is open: what came before counts as loading.
  void Loaded(const Engine& engine);
  void Print(Engine& engine) const;

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_;
  Clock::time_point loaded_;
  int64_t stepsAtLoad_ = 0;
};

/// True once the run in the current scene has ended (game over or goal): what `--until-end` waits for.
bool RunHasEnded();

}  // namespace dw
