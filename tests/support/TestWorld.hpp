#pragma once
#include <memory>

#include "platform/engine/Engine.hpp"

namespace dw::test {

/// A headless world for tests: a fresh engine with a fixed frame time and a seeded Random.
/// Later layers add their null backends through AddModule.
class TestWorld {
 public:
  explicit TestWorld(double frameTime = 1.0 / 60.0, unsigned long long seed = 12345);
  ~TestWorld();

  Engine& engine() { return *engine_; }
  Scene& scene() { return engine_->scene(); }
  Clock& clock() { return engine_->clock(); }

  /// Runs n frames of the fixed frame time.
  void Step(int frames = 1);
  /// Runs frames until at least `seconds` of real (frame) time have passed.
  void StepSeconds(double seconds);
  double frameTime() const { return frameTime_; }

 private:
  std::unique_ptr<Engine> engine_;
  double frameTime_;
};

}  // namespace dw::test
