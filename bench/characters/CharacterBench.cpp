// The runner's costs: one jumper's per-frame update with its two ground rays, the heap allocations it makes in
// a steady frame, and how many physics steps pass between a press and the step the runner rises in.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "characters/CharacterComponents.hpp"
#include "characters/DWJumper.hpp"
#include "core/DWGameManager.hpp"
#include "core/DWInputManager.hpp"
#include "core/DWLevelManager.hpp"
#include "core/PowerUp.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/framework/LevelBox.hpp"
#include "platform/input/InputModule.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/LayerTable.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/storage/SaveStore.hpp"
#include "progress/PlayerData.hpp"
#include "support/AllocationCounter.hpp"
#include "support/Figures.hpp"

namespace dw {
namespace {

constexpr double kFrame = 1.0 / 60.0;

/// A City level scene on flat ground with the runner prefab as its character, started at once.
class BenchLevel {
 public:
  BenchLevel() {
    engine.AddModule(physics);
    engine.AddModule(audio);
    engine.AddModule(input);
    RegisterCharacterComponents();
    RegisterPowerUpTypes();
    PlayerData::LoadSaveData();
    Scene& scene = engine.scene();
    GameObject& ground = scene.CreateObject("Ground");
    ground.SetLayer(PhysicsLayers::LayerIndex("Ground"));
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider2D>().SetSize({200.0f, 1.0f});

    GameObject& root = scene.CreateDormantObject("Level");
    root.AddComponent<DWGameManager>();
    root.AddComponent<DWInputManager>();
    root.AddComponent<LevelBox>();
    GameObject& start = scene.CreateDormantObject("Start", &root.transform());
    start.transform().SetPosition({-4.0f, 0.05f, 0.0f});
    prefab = Resources::Load<Prefab>("prefabs/characters/Runner");
    level = &root.AddComponent<DWLevelManager>();
    level->levelData = Resources::Load<LevelData>("LevelCityData");
    level->LevelLetter = Resources::Load<LevelLetter>("LevelCityLetter");
    level->powerUpList = Resources::Load<PowerUpList>("PowerUpListCity");
    level->countdownLength = 0;
    level->startingPosition = Ref<GameObject>(start);
    if (prefab) level->playableCharacters.emplace_back(const_cast<GameObject*>(&prefab->root()));
    scene.Wake(root);
    Run(60);
  }
  ~BenchLevel() {
    engine.scene().DestroyAll();
    engine.RemoveModule(input);
    engine.RemoveModule(audio);
    engine.RemoveModule(physics);
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.RunFrame(kFrame);
  }
  DWJumper* Jumper() const {
    return level->currentPlayableCharacters.empty()
               ? nullptr
               : dynamic_cast<DWJumper*>(level->currentPlayableCharacters[0].Get());
  }

  Engine engine;
  ProvidedValue<LayerTable> layers{LayerTable::FromFile(DASHWELL_BENCH_DATA_DIR "/physics/Layers.json")};
  ComponentRegistry components;
  PhysicsWorld physics;
  AudioModule audio{AudioModule::Device::Silent};
  InputModule input;
  Resources resources{DASHWELL_BENCH_DATA_DIR};
  SaveStore store{""};
  AssetRef<Prefab> prefab;
  DWLevelManager* level = nullptr;
};

void BM_JumperUpdate(benchmark::State& state) {
  BenchLevel bench;
  DWJumper* jumper = bench.Jumper();
  if (!jumper) {
    state.SkipWithError("the runner prefab did not load");
    return;
  }
  for (auto _ : state) jumper->Update();
  benchmark::DoNotOptimize(jumper->DistanceToTheGround);
}
BENCHMARK(BM_JumperUpdate)->Unit(benchmark::kNanosecond);

/// The most heap allocations one steady update of a standing runner makes.
std::size_t SteadyUpdateAllocations() {
  BenchLevel bench;
  DWJumper* jumper = bench.Jumper();
  if (!jumper) return 0;
  std::size_t worst = 0;
  for (int i = 0; i < 200; ++i) {
    const std::size_t before = bench::AllocationCount();
    jumper->Update();
    worst = std::max(worst, bench::AllocationCount() - before);
  }
  return worst;
}

/// Physics steps from the frame a press reaches the runner to the step it rises in; the worst over presses
/// landing at each point of the frame and step cycle.
int PressToVelocitySteps() {
  int worst = 0;
  for (int phase = 0; phase < 6; ++phase) {
    BenchLevel bench;
    DWJumper* jumper = bench.Jumper();
    if (!jumper) return -1;
    bench.Run(phase);
    const float groundY = jumper->transform().position().y;
    bench.input.script().Press("MainAction");
    bench.engine.RunFrame(kFrame);
    const int64_t pressed = bench.physics.stepCount();
    int steps = -1;
    // Frames of 1/60 s hold at most one step of 0.02 s, so the frame the runner rises in names its step.
    for (int frame = 0; frame < 30 && steps < 0; ++frame) {
      bench.engine.RunFrame(kFrame);
      if (jumper->transform().position().y > groundY + 1e-3f && jumper->rigidBody()->velocity().y > 0.0f)
        steps = static_cast<int>(bench.physics.stepCount() - pressed);
    }
    bench.input.script().Release("MainAction");
    if (steps < 0) return -1;
    worst = std::max(worst, steps);
  }
  return worst;
}

}  // namespace
}  // namespace dw

int main(int argc, char** argv) {
  dw::Log::SetEnabled(false);
  auto results = dw::bench::RunBenchmarks(argc, argv);
  dw::bench::PrintFigure("jumper_frame_ns", results["BM_JumperUpdate"], "ns");
  dw::bench::PrintFigure("jumper_frame_allocations", static_cast<double>(dw::SteadyUpdateAllocations()), "allocations");
  dw::bench::PrintFigure("press_to_velocity_steps", dw::PressToVelocitySteps(), "steps");
  return 0;
}
