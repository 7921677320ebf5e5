// Run spine costs: the level manager's per-frame update in a run, a whole frame of the run's managers (game,
// level, input and GUI) with its heap allocations, and writing the player's progress to the save file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/DWGameManager.hpp"
#include "core/DWInputManager.hpp"
#include "core/DWLevelManager.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/framework/GUIManager.hpp"
#include "platform/input/InputModule.hpp"
#include "platform/physics/LayerTable.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/storage/SaveStore.hpp"
#include "progress/PlayerData.hpp"
#include "support/AllocationCounter.hpp"
#include "support/Figures.hpp"

namespace dw {
namespace {

constexpr double kFrame = 1.0 / 60.0;

/// A City run in progress: the managers, a GUI, one runner, the level's records.
struct RunScene {
  // The body runs after every member below is constructed, so the layer table, component registry,
  // resources and save store already exist when the managers and assets are set up.
  RunScene() {
    engine.AddModule(physics);
    engine.AddModule(input);
    RegisterPowerUpTypes();
    PlayerData::LoadSaveData();
    // The whole tree hangs under one dormant root, so the level manager's data, countdown and
    // character list are filled in before the single Wake call below. A field set after that call
    // would miss whatever the components read while waking.
    GameObject& root = engine.scene().CreateDormantObject("Level");
    root.AddComponent<DWGameManager>().pointsPerSecond = 5.0f;
    root.AddComponent<DWInputManager>();
    engine.scene().CreateDormantObject("GUI", &root.transform()).AddComponent<GUIManager>();
    GameObject& runner = engine.scene().CreateDormantObject("Runner", &root.transform());
    runner.AddComponent<PlayableCharacter>();
    runner.SetActive(false);
    level = &root.AddComponent<DWLevelManager>();
    level->levelData = Resources::Load<LevelData>("LevelCityData");
    level->LevelLetter = Resources::Load<LevelLetter>("LevelCityLetter");
    level->powerUpList = Resources::Load<PowerUpList>("PowerUpListCity");
    level->countdownLength = 0;
    level->playableCharacters.emplace_back(runner);
    engine.scene().Wake(root);
    // 120 frames of 1/60 s are two seconds of play, spent here so that start-up work stays out of
    // the timings and allocation counts.
    for (int i = 0; i < 120; ++i) engine.RunFrame(kFrame);  // reach the steady state
  }
  // The objects go first, while the modules they may still use are registered; the modules then
  // leave in the reverse of the order they were added.
  ~RunScene() {
    engine.scene().DestroyAll();
    engine.RemoveModule(input);
    engine.RemoveModule(physics);
  }

  // Declared first, so it is built before the other members and destroyed after them.
  Engine engine;
  ProvidedValue<LayerTable> layers{LayerTable::FromFile(DASHWELL_BENCH_DATA_DIR "/physics/Layers.json")};
  ComponentRegistry components;
  PhysicsWorld physics;
  InputModule input;
  Resources resources{DASHWELL_BENCH_DATA_DIR};
  SaveStore store{""};
  // Not owned: the component belongs to the scene, and the pointer is valid only until DestroyAll.
  DWLevelManager* level = nullptr;
};

// Update is called directly and no engine frame runs between calls, so the clock stands still and
// the other managers' work is not in the figure.
void BM_LevelManagerUpdate(benchmark::State& state) {
  RunScene run;
  for (auto _ : state) run.level->Update();
  benchmark::DoNotOptimize(run.level->Speed);
}
BENCHMARK(BM_LevelManagerUpdate);

// A frame lasts 1/60 s and a physics step 0.02 s, so six frames hold about five steps; the mean
// therefore mixes frames with and without a step.
void BM_RunFrame(benchmark::State& state) {
  RunScene run;
  for (auto _ : state) run.engine.RunFrame(kFrame);
}
BENCHMARK(BM_RunFrame);

// Returns the maximum rather than the mean, so a rare allocation is not averaged away: 119 frames
// with none and one with 3 give 3. Building the scene falls outside the counted span.
std::size_t SteadyRunFrameAllocations() {
  RunScene run;
  std::size_t worst = 0;
  for (int i = 0; i < 120; ++i) {
    const std::size_t before = bench::AllocationCount();
    run.engine.RunFrame(kFrame);
    worst = std::max(worst, bench::AllocationCount() - before);
  }
  return worst;
}

/// Ten levels with their collectibles and a handful of pop-ups, written to a save file on disk.
void BM_PlayerDataSave(benchmark::State& state) {
  Engine engine;
  Resources resources(DASHWELL_BENCH_DATA_DIR);
  // mkdtemp overwrites the six X characters in place, which is why the string is mutable and holds
  // the real folder name afterwards.
  std::string folder = (std::filesystem::temp_directory_path() / "dashwell-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  {
    // The inner scope closes the store before its folder is deleted below.
    SaveStore store(std::filesystem::path(folder) / "save.sqlite3");
    PlayerData::LoadSaveData();
    for (const char* level :
         {"City", "Mountain", "Country", "Lake", "Work", "House", "Store", "Orvane", "Lutte", "IndoorSports"}) {
      PlayerLevelData* record = PlayerData::GetPlayerLevelData(std::string("Level") + level);
      record->maxScoreNormal = 180;
      record->maxScoreEndless = 420;
      record->hasPassedFinishLine = true;
      for (int i = 0; i < 6; ++i)
        record->collectableObjects.push_back(std::string(level) + "_Collectible_" + std::to_string(i));
    }
    for (const char* popUp : {"TutoCollectibles", "EndlessUnlock", "Tuto_City", "Tuto_Lake", "Tuto_Lutte"})
      PlayerData::PopUpHasOccur(popUp);
    // Only the saves are timed; the records were filled beforehand and stay the same, so each
    // iteration saves identical progress.
    for (auto _ : state) PlayerData::SaveData();
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PlayerDataSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dw

int main(int argc, char** argv) {
  // The results are in nanoseconds whatever unit a benchmark displays, hence the divisions below:
  // 2,500,000 for the save prints as 2.5 ms.
  auto results = dw::bench::RunBenchmarks(argc, argv);
  dw::bench::PrintFigure("level_manager_frame_ns", results["BM_LevelManagerUpdate"], "ns");
  dw::bench::PrintFigure("run_spine_frame_us", results["BM_RunFrame"] / 1000.0, "us");
  dw::bench::PrintFigure("run_spine_frame_allocations", static_cast<double>(dw::SteadyRunFrameAllocations()),
                         "allocations");
  dw::bench::PrintFigure("player_data_save_ms", results["BM_PlayerDataSave"] / 1e6, "ms");
  return 0;
}
