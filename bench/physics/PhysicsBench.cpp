// The physics layer against raw Box2D on the same runner-like world: 200 ground tiles and 50 pickup triggers
// scrolled left by moving them every step, and one runner standing on the tiles while the pickups pass
// through it. Ours moves transforms and lets the layer sync, step and report; raw moves the bodies itself
// and counts contacts in a listener.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "support/AllocationCounter.hpp"
#include "support/Figures.hpp"

namespace dw {
namespace {

constexpr int kTiles = 200;
constexpr int kPickups = 50;
constexpr float kStep = 0.02f;
constexpr float kScroll = 10.0f * kStep;  // 10 units a second
constexpr float kLoopStart = -20.5f;      // what scrolls past this comes back at the far end
constexpr float kLoopLength = 200.0f;

float TileX(int i) { return -20.0f + static_cast<float>(i); }
float PickupX(int i) { return -18.0f + 4.0f * static_cast<float>(i); }
float Scrolled(float x) { return x - kScroll < kLoopStart ? x - kScroll + kLoopLength : x - kScroll; }

class PickupCounter final : public Behaviour {
 public:
  DASHWELL_COMPONENT(PickupCounter)
  void OnTriggerBegin(Collider2D&) override { ++picked; }
  int picked = 0;
};

class OurWorld {
 public:
  OurWorld() {
    engine_.AddModule(physics_);
    Scene& scene = engine_.scene();
    for (int i = 0; i < kTiles; ++i) {
      GameObject& tile = scene.CreateObject("Tile");
      tile.transform().SetPosition({TileX(i), 0, 0});
      tile.AddComponent<BoxCollider2D>();
      tile.SetLayer(8);
      moving_.push_back(&tile.transform());
    }
    for (int i = 0; i < kPickups; ++i) {
      GameObject& coin = scene.CreateObject("Coin");
      coin.transform().SetPosition({PickupX(i), 1.0f, 0});
      auto& circle = coin.AddComponent<CircleCollider2D>();
      circle.SetRadius(0.3f);
      circle.SetIsTrigger(true);
      moving_.push_back(&coin.transform());
    }
    GameObject& runner = scene.CreateObject("Runner");
    runner.transform().SetPosition({0, 1.0f, 0});
    runner.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
    runner.AddComponent<BoxCollider2D>();
    counter_ = &runner.AddComponent<PickupCounter>();
    runner_ = &runner.transform();
    for (int i = 0; i < 100; ++i) Step();  // settle, and let every vector reach its working size
  }
  ~OurWorld() { engine_.RemoveModule(physics_); }

  void Step() {
    for (Transform* t : moving_) {
      Vector3 p = t->localPosition();
      p.x = Scrolled(p.x);
      t->SetLocalPosition(p);
    }
    physics_.PhysicsStep(kStep);
  }
  int picked() const { return counter_->picked; }
  float runnerHeight() const { return runner_->position().y; }

 private:
  Engine engine_;
  PhysicsWorld physics_;
  std::vector<Transform*> moving_;
  PickupCounter* counter_ = nullptr;
  Transform* runner_ = nullptr;
};

class RawWorld {
 public:
  RawWorld() : world_(b2Vec2(0.0f, -9.81f)) {
    world_.SetContactListener(&listener_);
    b2PolygonShape tileShape;
    tileShape.SetAsBox(0.5f, 0.5f);
    for (int i = 0; i < kTiles; ++i) {
      b2BodyDef def;
      def.position.Set(TileX(i), 0.0f);
      b2Body* tile = world_.CreateBody(&def);
      b2FixtureDef fixture;
      fixture.shape = &tileShape;
      fixture.friction = 0.4f;
      tile->CreateFixture(&fixture);
      moving_.push_back(tile);
    }
    b2CircleShape coinShape;
    coinShape.m_radius = 0.3f;
    for (int i = 0; i < kPickups; ++i) {
      b2BodyDef def;
      def.position.Set(PickupX(i), 1.0f);
      b2Body* coin = world_.CreateBody(&def);
      b2FixtureDef fixture;
      fixture.shape = &coinShape;
      fixture.isSensor = true;
      coin->CreateFixture(&fixture);
      moving_.push_back(coin);
    }
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(0.0f, 1.0f);
    def.fixedRotation = true;
    def.allowSleep = false;
    runner_ = world_.CreateBody(&def);
    b2FixtureDef fixture;
    fixture.shape = &tileShape;
    fixture.density = 1.0f;
    fixture.friction = 0.4f;
    runner_->CreateFixture(&fixture);
    for (int i = 0; i < 100; ++i) Step();
  }

  void Step() {
    for (b2Body* body : moving_) body->SetTransform({Scrolled(body->GetPosition().x), body->GetPosition().y}, 0.0f);
    world_.Step(kStep, 8, 3);
  }
  int picked() const { return listener_.sensorBegins; }
  float runnerHeight() const { return runner_->GetPosition().y; }

 private:
  struct Listener final : b2ContactListener {
    void BeginContact(b2Contact* c) override {
      if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) ++sensorBegins;
    }
    int sensorBegins = 0;
  };
  b2World world_;
  Listener listener_;
  std::vector<b2Body*> moving_;
  b2Body* runner_ = nullptr;
};

template <class World>
void BM_Step(benchmark::State& state) {
  World world;
  for (auto _ : state) world.Step();
  benchmark::DoNotOptimize(world.picked());
}

// Both worlds must be doing the same work for the comparison to mean anything.
bool SameBehaviour() {
  OurWorld ours;
  RawWorld raw;
  const int oursBefore = ours.picked(), rawBefore = raw.picked();
  for (int i = 0; i < 500; ++i) {
    ours.Step();
    raw.Step();
  }
  const int oursPicked = ours.picked() - oursBefore, rawPicked = raw.picked() - rawBefore;
  std::printf("over 500 steps: ours picked %d, raw %d; runner at %.3f (ours) and %.3f (raw)\n", oursPicked, rawPicked,
              ours.runnerHeight(), raw.runnerHeight());
  return oursPicked == rawPicked && oursPicked > 0 && std::abs(ours.runnerHeight() - raw.runnerHeight()) < 0.02f;
}

std::size_t WorstStepAllocations() {
  OurWorld ours;
  std::size_t worst = 0;
  for (int i = 0; i < 300; ++i) {
    const std::size_t before = bench::AllocationCount();
    ours.Step();
    worst = std::max(worst, bench::AllocationCount() - before);
  }
  return worst;
}

}  // namespace
}  // namespace dw

int main(int argc, char** argv) {
  // Interleaved rounds, best of each: the machine is shared, and noise only ever adds time.
  constexpr int kRounds = 3;
  for (int round = 0; round < kRounds; ++round) {
    const std::string suffix = "/round" + std::to_string(round);
    benchmark::RegisterBenchmark(("BM_RawStep" + suffix).c_str(), dw::BM_Step<dw::RawWorld>)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_OurStep" + suffix).c_str(), dw::BM_Step<dw::OurWorld>)
        ->Unit(benchmark::kMicrosecond);
  }
  auto results = dw::bench::RunBenchmarks(argc, argv);
  double ours = 0.0, raw = 0.0;
  for (int round = 0; round < kRounds; ++round) {
    const std::string suffix = "/round" + std::to_string(round);
    const double o = results["BM_OurStep" + suffix], r = results["BM_RawStep" + suffix];
    if (o > 0.0 && (ours == 0.0 || o < ours)) ours = o;
    if (r > 0.0 && (raw == 0.0 || r < raw)) raw = r;
  }
  const bool same = dw::SameBehaviour();
  if (!same) std::printf("the two worlds behave differently: the ratio compares different work\n");
  dw::bench::PrintFigure("physics_step_ratio", raw > 0.0 ? ours / raw : 0.0, "ratio");
  dw::bench::PrintFigure("physics_step_us", ours / 1000.0, "us");
  dw::bench::PrintFigure("physics_raw_step_us", raw / 1000.0, "us");
  dw::bench::PrintFigure("physics_step_allocations", static_cast<double>(dw::WorstStepAllocations()), "allocations");
  return same ? 0 : 1;
}
