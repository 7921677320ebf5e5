/*
 * Sets up a seeded engine and advances it in frames of one fixed length.
 */
#include "TestWorld.hpp"

#include <cmath>

namespace dw::test {

LayerTable GameLayers() { return LayerTable::FromFile(DASHWELL_TEST_DATA_DIR "/physics/Layers.json"); }

TestWorld::TestWorld(double frameTime, unsigned long long seed)
    : layers_(GameLayers()), engine_(std::make_unique<Engine>()), frameTime_(frameTime) {
  engine_->random().Seed(seed);
}

TestWorld::~TestWorld() = default;

void TestWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->RunFrame(frameTime_);
}

void TestWorld::StepSeconds(double seconds) {
  // Rounds up: 0.51 s at 1/60 is 30.6, so 31 frames. The 1e-9 keeps rounding error from adding a
  // frame to whole counts.
  const int frames = static_cast<int>(std::ceil(seconds / frameTime_ - 1e-9));
  Step(frames);
}

}  // namespace dw::test
