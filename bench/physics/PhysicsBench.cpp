// The physics layer against raw Box2D on the same runner-like world: 200 ground tiles, 50 pickup triggers and
// one runner. In the scrolling world the tiles and pickups are scrolled left every step while the runner stands
// on the tiles and the pickups pass through it; ours moves transforms and lets the layer sync, step and report.
// Raw Box2D does the same scrolling two ways: teleporting every body (the first baseline, kept comparable) and
// the cheapest way it offers, shifting the world's origin and putting the runner back. In the runner world
// nothing scrolls: the runner runs over the tiles through the pickups. Where valgrind is installed, each world's
// steps are also counted in instructions, which a loaded machine does not disturb.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define DASHWELL_HAS_CALLGRIND 1
#endif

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
// 0.2 units a step, so a new tile arrives under the runner every 5 steps and a pickup every 20.
constexpr float kScroll = 10.0f * kStep;  // 10 units a second
constexpr float kLoopStart = -20.5f;      // what scrolls past this comes back at the far end
// Must equal the length of both rows: 200 tiles 1 unit apart and 50 pickups 4 units apart each
// span 200. Another value would leave a gap or an overlap where the row wraps.
constexpr float kLoopLength = 200.0f;

float TileX(int i) { return -20.0f + static_cast<float>(i); }
float PickupX(int i) { return -18.0f + 4.0f * static_cast<float>(i); }
// The wrap keeps the overshoot instead of snapping to a fixed point, so the spacing survives:
// -20.4 would become -20.6, which is below -20.5, and comes back at 179.4.
float Scrolled(float x) { return x - kScroll < kLoopStart ? x - kScroll + kLoopLength : x - kScroll; }

class PickupCounter final : public Behaviour {
 public:
  DASHWELL_COMPONENT(PickupCounter)
  void OnTriggerBegin(Collider2D&) override { ++picked; }
  int picked = 0;
};

enum class Scroll { Teleport, ShiftOrigin };

// The runner world's runner runs at 10 units a second and starts again near the first tile at the far end.
constexpr float kRunSpeed = 10.0f;
constexpr float kRunFrom = -10.0f;
constexpr float kRunTo = 170.0f;

class OurWorld {
 public:
  explicit OurWorld(bool scrolling = true) : scrolling_(scrolling) {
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
    body_ = &runner.AddComponent<Rigidbody2D>();
    body_->SetFreezeRotation(true);
    // A running box catches on the seams between tiles; the running runner has round feet.
    if (scrolling)
      runner.AddComponent<BoxCollider2D>();
    else
      runner.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    counter_ = &runner.AddComponent<PickupCounter>();
    runner_ = &runner.transform();
    for (int i = 0; i < 100; ++i) Step();  // settle, and let every vector reach its working size
  }
  ~OurWorld() { engine_.RemoveModule(physics_); }

  void Step() {
    if (scrolling_) {
      for (Transform* t : moving_) {
        Vector3 p = t->localPosition();
        p.x = Scrolled(p.x);
        t->SetLocalPosition(p);
      }
    } else {
      const Vector3 v = body_->velocity();
      body_->SetVelocity({kRunSpeed, v.y, v.z});
      if (runner_->position().x > kRunTo) body_->SetPosition({kRunFrom, runner_->position().y});
    }
    physics_.PhysicsStep(kStep);
  }
  int picked() const { return counter_->picked; }
  float runnerHeight() const { return runner_->position().y; }
  float runnerX() const { return runner_->position().x; }

 private:
  bool scrolling_;
  Rigidbody2D* body_ = nullptr;
  Engine engine_;
  PhysicsWorld physics_;
  std::vector<Transform*> moving_;
  PickupCounter* counter_ = nullptr;
  Transform* runner_ = nullptr;
};

class RawWorld {
 public:
  explicit RawWorld(bool scrolling = true, Scroll scroll = Scroll::Teleport)
      : scrolling_(scrolling), scroll_(scroll), world_(b2Vec2(0.0f, -9.81f)) {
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
    b2CircleShape feet;
    feet.m_radius = 0.5f;
    fixture.shape = scrolling ? static_cast<const b2Shape*>(&tileShape) : &feet;
    fixture.density = 1.0f;
    fixture.friction = 0.4f;
    runner_->CreateFixture(&fixture);
    for (int i = 0; i < 100; ++i) Step();
  }

  void Step() {
    if (!scrolling_) {
      runner_->SetLinearVelocity({kRunSpeed, runner_->GetLinearVelocity().y});
      if (runner_->GetPosition().x > kRunTo) runner_->SetTransform({kRunFrom, runner_->GetPosition().y}, 0.0f);
    } else if (scroll_ == Scroll::Teleport) {
      for (b2Body* body : moving_) body->SetTransform({Scrolled(body->GetPosition().x), body->GetPosition().y}, 0.0f);
    } else {
      // One shift moves every body by the scroll; the runner goes back, and what left the loop goes round.
      const b2Vec2 runnerAt = runner_->GetPosition();
      world_.ShiftOrigin({kScroll, 0.0f});
      runner_->SetTransform(runnerAt, 0.0f);
      for (b2Body* body : moving_)
        if (body->GetPosition().x < kLoopStart)
          body->SetTransform({body->GetPosition().x + kLoopLength, body->GetPosition().y}, 0.0f);
    }
    world_.Step(kStep, 8, 3);
  }
  int picked() const { return listener_.sensorBegins; }
  float runnerHeight() const { return runner_->GetPosition().y; }
  float runnerX() const { return runner_->GetPosition().x; }

 private:
  bool scrolling_;
  Scroll scroll_;
  struct Listener final : b2ContactListener {
    void BeginContact(b2Contact* c) override {
      // Either fixture may be the sensor, so both are checked. Tile contacts, which begin again as
      // new tiles arrive under the runner, have no sensor and are left out.
      if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) ++sensorBegins;
    }
    int sensorBegins = 0;
  };
  b2World world_;
  Listener listener_;
  std::vector<b2Body*> moving_;
  b2Body* runner_ = nullptr;
};

// The worlds compared, by the names their figures and the instruction counts use.
struct Worlds {
  static OurWorld* Ours(const std::string& name) {
    if (name == "ours_scrolling") return new OurWorld(true);
    if (name == "ours_runner") return new OurWorld(false);
    return nullptr;
  }
  static RawWorld* Raw(const std::string& name) {
    if (name == "raw_teleport") return new RawWorld(true, Scroll::Teleport);
    if (name == "raw_shift") return new RawWorld(true, Scroll::ShiftOrigin);
    if (name == "raw_runner") return new RawWorld(false);
    return nullptr;
  }
};
const char* const kWorldNames[] = {"raw_teleport", "raw_shift", "ours_scrolling", "raw_runner", "ours_runner"};

template <class World>
void TimeSteps(benchmark::State& state, World* world) {
  for (auto _ : state) world->Step();
  benchmark::DoNotOptimize(world->picked());
  delete world;
}

void BM_World(benchmark::State& state, const std::string& name) {
  if (OurWorld* ours = Worlds::Ours(name))
    TimeSteps(state, ours);
  else
    TimeSteps(state, Worlds::Raw(name));
}

// Both worlds must be doing the same work for the comparison to mean anything.
template <class A, class B>
bool SameBehaviour(const char* what, A& a, B& b) {
  const int aBefore = a.picked(), bBefore = b.picked();
  for (int i = 0; i < 500; ++i) {
    a.Step();
    b.Step();
  }
  const int aPicked = a.picked() - aBefore, bPicked = b.picked() - bBefore;
  std::printf("%s over 500 steps: ours picked %d, raw %d; runner at (%.3f, %.3f) (ours) and (%.3f, %.3f) (raw)\n", what,
              aPicked, bPicked, a.runnerX(), a.runnerHeight(), b.runnerX(), b.runnerHeight());
  return aPicked == bPicked && aPicked > 0 && std::abs(a.runnerHeight() - b.runnerHeight()) < 0.02f;
}

bool AllBehaveTheSame() {
  OurWorld ours, oursToo, oursRunner(false);
  RawWorld teleport, shift(true, Scroll::ShiftOrigin), raw(false);
  const bool teleportSame = SameBehaviour("scrolling (raw teleports)", ours, teleport);
  const bool shiftSame = SameBehaviour("scrolling (raw shifts)", oursToo, shift);
  return teleportSame && shiftSame && SameBehaviour("runner world", oursRunner, raw);
}

std::size_t WorstStepAllocations() {
  OurWorld ours;
  std::size_t worst = 0;
  for (int i = 0; i < 300; ++i) {
    const std::size_t before = bench::AllocationCount();
    ours.Step();
    // Keeps the worst step rather than the mean, so a single step that allocates is not averaged
    // away.
    worst = std::max(worst, bench::AllocationCount() - before);
  }
  return worst;
}

// Instructions of `kCountedSteps` steps of one world, counted by callgrind with this program run under it.
constexpr int kCountedSteps = 200;

template <class World>
void CountedSteps(World* world) {
#ifdef DASHWELL_HAS_CALLGRIND
  CALLGRIND_ZERO_STATS;
  CALLGRIND_TOGGLE_COLLECT;
#endif
  for (int i = 0; i < kCountedSteps; ++i) world->Step();
#ifdef DASHWELL_HAS_CALLGRIND
  CALLGRIND_TOGGLE_COLLECT;
#endif
  benchmark::DoNotOptimize(world->picked());
  delete world;
}

int RunCountedSteps(const std::string& name) {
  if (OurWorld* ours = Worlds::Ours(name)) {
    CountedSteps(ours);
  } else if (RawWorld* raw = Worlds::Raw(name)) {
    CountedSteps(raw);
  } else {
    std::fprintf(stderr, "no world named %s\n", name.c_str());
    return 2;
  }
  return 0;
}

// Instructions per step of the world `name`, or 0 when valgrind is not installed or the count fails.
double InstructionsPerStep(const std::string& self, const std::string& name) {
#ifdef DASHWELL_HAS_CALLGRIND
  if (std::system("command -v valgrind > /dev/null 2>&1") != 0) return 0.0;
  const std::string out = "/tmp/dashwell-physics-callgrind-" + std::to_string(::getpid()) + "-" + name;
  const std::string command = "valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=" + out + " '" +
                              self + "' --count-steps " + name + " > /dev/null 2>&1";
  if (std::system(command.c_str()) != 0) {
    std::remove(out.c_str());
    return 0.0;
  }
  std::ifstream in(out);
  std::string line;
  double total = 0.0;
  while (std::getline(in, line))
    if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0)
      total = std::atof(line.c_str() + line.find(':') + 1);
  std::remove(out.c_str());
  return total / kCountedSteps;
#else
  (void)self;
  (void)name;
  return 0.0;
#endif
}

}  // namespace
}  // namespace dw

// `--count-steps WORLD` runs the steps callgrind counts (the benchmark runs itself that way); `--no-instructions`
// leaves the instruction counts out.
int main(int argc, char** argv) {
  using dw::bench::PrintFigure;
  if (argc == 3 && std::string(argv[1]) == "--count-steps") return dw::RunCountedSteps(argv[2]);
  bool instructions = true;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::string(argv[i]) == "--no-instructions")
      instructions = false;
    else
      args.push_back(argv[i]);
  }
  int benchArgc = static_cast<int>(args.size());
  // Interleaved rounds, best of each: the machine is shared, and noise only ever adds time.
  constexpr int kRounds = 3;
  for (int round = 0; round < kRounds; ++round)
    for (const char* name : dw::kWorldNames)
      benchmark::RegisterBenchmark((std::string("BM_") + name + "/round" + std::to_string(round)).c_str(), dw::BM_World,
                                   std::string(name))
          ->Unit(benchmark::kMicrosecond);
  auto results = dw::bench::RunBenchmarks(benchArgc, args.data());
  std::map<std::string, double> best;
  for (int round = 0; round < kRounds; ++round)
    for (const char* name : dw::kWorldNames) {
      const double t = results[std::string("BM_") + name + "/round" + std::to_string(round)];
      if (t > 0.0 && (best[name] == 0.0 || t < best[name])) best[name] = t;
    }
  const auto ratio = [](double a, double b) { return b > 0.0 ? a / b : 0.0; };
  const bool same = dw::AllBehaveTheSame();
  if (!same) std::printf("the worlds behave differently: the ratios compare different work\n");
  PrintFigure("physics_step_ratio", ratio(best["ours_scrolling"], best["raw_teleport"]), "ratio");
  PrintFigure("physics_step_us", best["ours_scrolling"] / 1000.0, "us");
  PrintFigure("physics_raw_step_us", best["raw_teleport"] / 1000.0, "us");
  PrintFigure("physics_step_allocations", static_cast<double>(dw::WorstStepAllocations()), "allocations");
  PrintFigure("physics_scrolling_ratio", ratio(best["ours_scrolling"], best["raw_shift"]), "ratio");
  PrintFigure("physics_raw_shift_step_us", best["raw_shift"] / 1000.0, "us");
  PrintFigure("physics_runner_ratio", ratio(best["ours_runner"], best["raw_runner"]), "ratio");
  PrintFigure("physics_runner_step_us", best["ours_runner"] / 1000.0, "us");
  PrintFigure("physics_raw_runner_step_us", best["raw_runner"] / 1000.0, "us");
  if (instructions) {
    std::map<std::string, double> counted;
    for (const char* name : dw::kWorldNames) counted[name] = dw::InstructionsPerStep(argv[0], name);
    if (counted["ours_scrolling"] > 0.0) {
      for (const char* name : dw::kWorldNames)
        PrintFigure(std::string("physics_") + name + "_instructions", counted[name], "instructions/step");
      PrintFigure("physics_scrolling_instruction_ratio", ratio(counted["ours_scrolling"], counted["raw_shift"]),
                  "ratio");
      PrintFigure("physics_runner_instruction_ratio", ratio(counted["ours_runner"], counted["raw_runner"]), "ratio");
    } else {
      std::printf("valgrind is not installed: no instruction counts\n");
    }
  }
  return same ? 0 : 1;
}
