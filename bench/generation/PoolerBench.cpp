// The level pooler's choice of the next segment: 40 kinds over four tiers with successor lists and fallbacks,
// in an endless run where a few segments are on screen at any time. Reports the 99th percentile of one choice
// and the heap allocations the choices make once the pool is filled (the goal is none); then the worst frame
// of an endless run with the spawner, scrolling, recycling and physics, once its pools are full.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "generation/DWLinkedSpawnedObject.hpp"
#include "generation/FollowingChunkPooler.hpp"
#include "generation/LevelSpawner.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/LevelBox.hpp"
#include "platform/framework/LevelManager.hpp"
#include "platform/framework/MovingObject.hpp"
#include "platform/framework/ObjectMover.hpp"
#include "platform/framework/OutOfBoundsRecycle.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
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
      if (i % 5 == 0)
        kind.followingChunk = {templates[static_cast<std::size_t>((i + 1) % kKinds)],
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

GameObject& RunSegment(Scene& scene, const std::string& name, float length) {
  GameObject& segment = scene.CreateObject(name);
  segment.SetActive(false);
  segment.AddComponent<DWLinkedSpawnedObject>().exitPoint = {length, 0.0f, 0.0f};
  segment.AddComponent<MovingObject>();
  segment.AddComponent<OutOfBoundsRecycle>();
  auto& floor = segment.AddComponent<BoxCollider2D>();
  floor.SetSize({length, 1.0f});
  floor.SetOffset({length * 0.5f, -0.5f});
  return segment;
}

/// The most heap allocations one frame of an endless run makes after 30 s of warming up, over 30 s more.
std::size_t SteadyRunFrameAllocations() {
  constexpr double kFrame = 1.0 / 60.0;
  Engine engine;
  PhysicsWorld physics;
  engine.AddModule(physics);
  Scene& scene = engine.scene();
  scene.CreateObject("GameManager").AddComponent<GameManager>();
  GameObject& managerObject = scene.CreateDormantObject("LevelManager");
  auto& level = managerObject.AddComponent<LevelManager>();
  level.countdownLength = 0;
  level.Speed = level.MaximumSpeed = 14.7f;
  level.SpeedAcceleration = 0.0f;
  auto& recycleBox = managerObject.AddComponent<LevelBox>();
  recycleBox.kind = LevelBoxKind::Recycle;
  recycleBox.size = {60.0f, 40.0f};
  scene.Wake(managerObject);
  scene.CreateObject("ObjectMover").AddComponent<ObjectMover>();

  GameObject& poolerObject = scene.CreateDormantObject("LevelPooler");
  auto& pooler = poolerObject.AddComponent<FollowingChunkPooler>();
  pooler.endless = true;
  pooler.CanPoolSameObjectTwice = false;
  pooler.firstChunk.ChunkToPool = &RunSegment(scene, "First", 20.0f);
  const float lengths[] = {10.0f, 12.5f, 14.0f, 17.5f, 20.0f, 23.3f};
  for (int i = 0; i < 6; ++i) {
    FollowingChunk kind;
    kind.ChunkToPool = &RunSegment(scene, "Segment" + std::to_string(i), lengths[i]);
    kind.difficulty = i / 2;
    // No segment can be on screen more often than this at once, so the pool is full from the start.
    kind.poolSize = 6;
    pooler.poolOfChunk.push_back(kind);
  }
  scene.Wake(poolerObject);

  GameObject& spawnerObject = scene.CreateDormantObject("LevelSpawner");
  spawnerObject.transform().SetPosition({25.0f, 0.0f, 0.0f});
  auto& spawner = spawnerObject.AddComponent<LevelSpawner>();
  spawner.levelPooler = &pooler;
  scene.Wake(spawnerObject);

  for (int i = 0; i < 60 * 30; ++i) engine.RunFrame(kFrame);
  std::size_t worst = 0;
  for (int i = 0; i < 60 * 30; ++i) {
    const std::size_t before = bench::AllocationCount();
    engine.RunFrame(kFrame);
    worst = std::max(worst, bench::AllocationCount() - before);
  }
  engine.RemoveModule(physics);
  return worst;
}

}  // namespace
}  // namespace dw

int main(int argc, char** argv) {
  dw::bench::RunBenchmarks(argc, argv);
  const dw::PickFigures figures = dw::MeasurePicks();
  dw::bench::PrintFigure("pooler_pick_us_p99", figures.p99Microseconds, "us");
  dw::bench::PrintFigure("pooler_pick_allocations", static_cast<double>(figures.allocations), "allocations");
  dw::bench::PrintFigure("level_run_frame_allocations", static_cast<double>(dw::SteadyRunFrameAllocations()),
                         "allocations");
  return 0;
}
