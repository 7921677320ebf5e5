// Engine core costs: per-behaviour Update, routine resumption, Instantiate/Destroy of a small tree, and heap
// allocations in a steady-state frame.
#include <benchmark/benchmark.h>

#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Engine.hpp"
#include "support/AllocationCounter.hpp"
#include "support/Figures.hpp"

namespace dw {
namespace {

// Each update reads and writes the rotation, so the measured cost includes a transform change.
// With a delta of 1/60 the step is 90 / 60 = 1.5.
class Spinner final : public Behaviour {
 public:
  DASHWELL_COMPONENT(Spinner)
  void Update() override { transform().SetLocalRotation(transform().localRotation() + 90.0f * Time::DeltaTime()); }
};

// It has no Update of its own, which leaves the routine's resumption as the work added to an empty
// frame.
class Waiter final : public Behaviour {
 public:
  DASHWELL_COMPONENT(Waiter)
  void Start() override { StartRoutine(Loop()); }

 private:
  Routine Loop() {
    // The loop never ends, so the routine is still waiting after every frame and is resumed again
    // in the next one.
    for (;;) co_await NextFrame{};
  }
};

// Used for the allocation count, it mixes movement in Update with both kinds of wait in one
// routine.
class Blinker final : public Behaviour {
 public:
  DASHWELL_COMPONENT(Blinker)
  void Start() override { StartRoutine(Blink()); }
  void Update() override { transform().Translate({0.01f, 0.0f, 0.0f}); }

 private:
  Routine Blink() {
    for (;;) {
      // 0.05 s is about three frames of 1/60 s, so the 60 measured frames see both waits many
      // times.
      co_await WaitSeconds{0.05f};
      transform().SetLocalScale({1.0f, 1.0f, 1.0f});
      co_await NextFrame{};
    }
  }
};

constexpr double kFrame = 1.0 / 60.0;

void BM_Update(benchmark::State& state) {
  Engine engine;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) engine.scene().CreateObject("Spinner").AddComponent<Spinner>();
  // One frame before the timed loop keeps first-frame work out of the measurement.
  engine.RunFrame(kFrame);
  for (auto _ : state) engine.RunFrame(kFrame);
}
BENCHMARK(BM_Update)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume(benchmark::State& state) {
  Engine engine;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) engine.scene().CreateObject("Waiter").AddComponent<Waiter>();
  engine.RunFrame(kFrame);
  for (auto _ : state) engine.RunFrame(kFrame);
}
BENCHMARK(BM_RoutineResume)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The baseline: as many objects as in the two benchmarks above but no components, so main can
// subtract the cost of the frame itself.
void BM_EmptyFrame(benchmark::State& state) {
  Engine engine;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) engine.scene().CreateObject("Empty");
  engine.RunFrame(kFrame);
  for (auto _ : state) engine.RunFrame(kFrame);
}
BENCHMARK(BM_EmptyFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_InstantiateDestroy(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.scene();
  GameObject& prefab = scene.CreateObject("Segment");
  prefab.AddComponent<Spinner>();
  // With the root this makes a tree of 20 objects, each with a Spinner.
  for (int i = 0; i < 19; ++i)
    scene.CreateObject("Tile" + std::to_string(i), &prefab.transform()).AddComponent<Spinner>();
  // The template stays inactive, which is why each copy is activated explicitly below.
  prefab.SetActive(false);
  for (auto _ : state) {
    GameObject& copy = scene.Instantiate(prefab);
    copy.SetActive(true);  // wakes the copy as a spawned segment would be
    scene.Destroy(copy);
    // No frame runs in this loop, so pending destruction has to be carried out by hand; otherwise
    // its cost would be missed and copies could pile up.
    scene.RunDestruction(engine.clock().time);
  }
}
BENCHMARK(BM_InstantiateDestroy)->Unit(benchmark::kMicrosecond);

std::size_t SteadyFrameAllocations() {
  Engine engine;
  for (int i = 0; i < 1000; ++i) engine.scene().CreateObject("Blinker").AddComponent<Blinker>();
  for (int i = 0; i < 120; ++i) engine.RunFrame(kFrame);  // reach the steady state
  std::size_t worst = 0;
  for (int i = 0; i < 60; ++i) {
    const std::size_t before = bench::AllocationCount();
    engine.RunFrame(kFrame);
    // The maximum is kept rather than the mean, so a single allocating frame out of 60 still
    // shows.
    worst = std::max(worst, bench::AllocationCount() - before);
  }
  return worst;
}

}  // namespace
}  // namespace dw

int main(int argc, char** argv) {
  auto results = dw::bench::RunBenchmarks(argc, argv);
  // The key contains the Arg value. Changing 10000 in a registration means changing the key and
  // the divisor here too.
  const double base = results["BM_EmptyFrame/10000"];
  // For example, 1,200,000 ns with spinners and 200,000 ns without give 1,000,000 / 10,000 = 100
  // ns per behaviour.
  dw::bench::PrintFigure("engine_update_ns", (results["BM_Update/10000"] - base) / 10000.0, "ns");
  dw::bench::PrintFigure("routine_resume_ns", (results["BM_RoutineResume/10000"] - base) / 10000.0, "ns");
  dw::bench::PrintFigure("instantiate_destroy_us", results["BM_InstantiateDestroy"] / 1000.0, "us");
  dw::bench::PrintFigure("frame_allocations", static_cast<double>(dw::SteadyFrameAllocations()), "allocations");
  return 0;
}
