// The level pooler's choice of the next segment: 40 kinds over four tiers with successor lists and fallbacks,
// in an endless run where a few segments are on screen at any time. Reports the 99th percentile of one choice
// and the heap allocations the choices make once the pool is filled (the goal is none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "generation/FollowingChunkPooler.hpp"
#include "platform/engine/Engine.hpp"
#include "support/AllocationCounter.hpp"
#include "support/Figures.hpp"

namespace dw {
namespace {

constexpr int kKinds = 40;
constexpr std::size_t kOnScreen = 4;

/// An endless level of 40 segment kinds: tiers 0 to 3, every fifth kind restricted to two successors, and
/// every tenth a fallback.
class BenchLevel {
 public:
  BenchLevel() {
    Scene& scene = engine_.scene();
    std::vector<GameObject*> templates;
    for (int i = 0; i < kKinds; ++i) {
      GameObject& t = scene.CreateObject("Segment" + std::to_string(i));
      t.SetActive(false);
      scene.CreateObject("Floor", &t.transform());
      templates.push_back(&t);
    }
    GameObject& object = scene.CreateDormantObject("LevelPooler");
    pooler_ = &object.AddComponent<FollowingChunkPooler>();
    pooler_->endless = true;
    pooler_->CanPoolSameObjectTwice = false;
    pooler_->firstChunk.ChunkToPool = templates[0];
    for (int i = 0; i < kKinds; ++i) {
      FollowingChunk kind;
      kind.ChunkToPool = templates[static_cast<std::size_t>(i)];
      kind.difficulty = i % 4;
      // One instance more than can be on screen: the pool never has to grow, so it is full from the start.
      kind.poolSize = static_cast<int>(kOnScreen) + 1;
      kind.isFallback = i % 10 == 9;
      if (i % 5 == 0) kind.followingChunk = {templates[static_cast<std::size_t>((i + 1) % kKinds)],
                                             templates[static_cast<std::size_t>((i + 2) % kKinds)]};
      pooler_->poolOfChunk.push_back(kind);
    }
    scene.Wake(object);
    for (int i = 0; i < 1000; ++i) Pick();  // every tier visited, the ticket lists at their full size
  }

  /// One choice; the segment goes on screen and the oldest one on screen is recycled.
  GameObject* Pick() {
    GameObject* chunk = pooler_->GetPooledObject();
    Show(chunk);
    return chunk;
  }
  void Show(GameObject* chunk) {
    if (!chunk) return;
    chunk->SetActive(true);
    onScreen_.push_back(chunk);
    if (onScreen_.size() > kOnScreen) {
      onScreen_.front()->SetActive(false);
      onScreen_.pop_front();
    }
  }
  FollowingChunkPooler& pooler() { return *pooler_; }

 private:
  Engine engine_;
  FollowingChunkPooler* pooler_ = nullptr;
  std::deque<GameObject*> onScreen_;
};

void BM_NextChunk(benchmark::State& state) {
  BenchLevel level;
  for (auto _ : state) benchmark::DoNotOptimize(level.Pick());
}
BENCHMARK(BM_NextChunk)->Unit(benchmark::kMicrosecond);

struct PickFigures {
  double p99Microseconds = 0.0;
  std::size_t allocations = 0;
};

PickFigures MeasurePicks() {
  constexpr int kPicks = 200000;
  BenchLevel level;
  std::vector<double> samples;
  samples.reserve(kPicks);
  std::size_t allocations = 0;
  for (int i = 0; i < kPicks; ++i) {
    const std::size_t before = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    GameObject* chunk = level.pooler().GetPooledObject();
    const auto end = std::chrono::steady_clock::now();
    allocations += bench::AllocationCount() - before;
    samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    level.Show(chunk);
  }
  std::sort(samples.begin(), samples.end());
  return {samples[static_cast<std::size_t>(0.99 * (samples.size() - 1))], allocations};
}

}  // namespace
}  // namespace dw

int main(int argc, char** argv) {
  dw::bench::RunBenchmarks(argc, argv);
  const dw::PickFigures figures = dw::MeasurePicks();
  dw::bench::PrintFigure("pooler_pick_us_p99", figures.p99Microseconds, "us");
  dw::bench::PrintFigure("pooler_pick_allocations", static_cast<double>(figures.allocations), "allocations");
  return 0;
}
