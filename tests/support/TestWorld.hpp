#pragma once
#include <memory>

#include "platform/assets/ComponentRegistry.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/LayerTable.hpp"

namespace dw::test {

/// The game's physics layers, read from the data folder the tests run on.
LayerTable GameLayers();

/// A headless world for tests: the services every test world has, provided while it lives (the game's physics
/// layers, a component registry for the types the test registers, and a fresh engine with a fixed frame time
/// and a seeded Random). Later layers add their null backends through AddModule.
class TestWorld {
 public:
  explicit TestWorld(double frameTime = 1.0 / 60.0, unsigned long long seed = 12345);
  ~TestWorld();

  Engine& engine() { return *engine_; }
  ComponentRegistry& components() { return components_; }
  const LayerTable& layers() const { return layers_.get(); }
  Scene& scene() { return engine_->scene(); }
  Clock& clock() { return engine_->clock(); }

  /// Runs n frames of the fixed frame time.
  void Step(int frames = 1);
  /// Runs frames until at least `seconds` of real (frame) time have passed.
  void StepSeconds(double seconds);
  double frameTime() const { return frameTime_; }

 private:
  ProvidedValue<LayerTable> layers_;
  ComponentRegistry components_;
  std::unique_ptr<Engine> engine_;
  double frameTime_;
};

}  // namespace dw::test
