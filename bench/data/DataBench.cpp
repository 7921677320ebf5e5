// Data-layer costs: loading a scene file of 2,000 objects, saving ten per-level progress records (each its own
// durable transaction), and instantiating a 50-object prefab whose components reference each other.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/ComponentRegistry.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/storage/SaveStore.hpp"
#include "progress/PlayerLevelData.hpp"
#include "support/Figures.hpp"

namespace dw {
namespace {

// The JSON written by TileNode names this type and its four fields, so the keys in Fields and the
// keys there must change together. The fields cover a number, a string, a vector and a reference
// to another object.
class Tile final : public Behaviour {
 public:
  DASHWELL_COMPONENT(Tile)
  DASHWELL_FIELD_REFS
  template <class V>
  void Fields(V& v) {
    v("speed", speed);
    v("label", label);
    v("offset", offset);
    v("next", next);
  }
  float speed = 0.0f;
  std::string label;
  Vector3 offset;
  Ref<GameObject> next;
};

std::filesystem::path MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dashwell-bench-XXXXXX").string();
  // mkdtemp replaces the X's inside the string itself, which is why the pattern is a mutable copy.
  // It returns null on failure, and nothing here can run without the folder.
  if (!mkdtemp(pattern.data())) std::abort();
  return pattern;
}

const std::filesystem::path& Folder() {
  // Created on the first call and kept, so the writer, the benchmarks and the final removal all
  // use the same folder.
  static const std::filesystem::path folder = MakeFolder();
  return folder;
}

// `children` must already be comma-separated JSON objects, or empty for a leaf. Nothing is
// escaped, so names must not contain quotes.
std::string TileNode(int i, const std::string& next, const std::string& children) {
  return R"({"name": "Tile)" + std::to_string(i) + R"(", "transform": {"position": [)" + std::to_string(i) +
         R"(, 1, 0]}, "components": [{"type": "Tile", "fields": {"speed": 1.5, "label": "tile", "offset": [0, 2],
         "next": ")" +
         next + R"("}}], "children": [)" + children + "]}";
}

void WriteFiles() {
  // 1,000 top objects, each with one child: 2,000 objects, each referencing another.
  std::string objects;
  for (int i = 0; i < 1000; ++i) {
    const std::string child = TileNode(i, "Tile" + std::to_string(i), "");
    // The reference is a path to the child of the following object: object 0 points at
    // Tile1/Tile1, and object 999 wraps round to Tile0/Tile0. All but the last therefore refer to
    // something later in the file.
    objects += std::string(i ? "," : "") +
               TileNode(i, "Tile" + std::to_string((i + 1) % 1000) + "/Tile" + std::to_string((i + 1) % 1000), child);
  }
  std::filesystem::create_directories(Folder() / "scenes");
  // The temporary stream closes at the end of the statement, so the file is complete before a
  // benchmark reads it. The stream would not create the scenes folder itself.
  std::ofstream(Folder() / "scenes/Big.json") << R"({"objects": [)" << objects << "]}";
  // A prefab of 50 objects: a root with 7 rows of 7 tiles, each pointing at its row.
  std::string rows;
  for (int r = 0; r < 7; ++r) {
    std::string tiles;
    for (int t = 0; t < 7; ++t) tiles += std::string(t ? "," : "") + TileNode(t, "Row" + std::to_string(r), "");
    rows += std::string(r ? "," : "") + R"({"name": "Row)" + std::to_string(r) + R"(", "children": [)" + tiles + "]}";
  }
  // The root refers to itself with ".", while the tiles name their row.
  std::ofstream(Folder() / "Segment.json") << TileNode(99, ".", rows);
}

void BM_SceneLoad(benchmark::State& state) {
  Engine engine;
  Resources resources(Folder());
  SceneManager scenes(engine, BuildList({"Big"}));
  for (auto _ : state) {
    if (!scenes.LoadSceneImmediately("Big")) state.SkipWithError("the scene did not load");
    // The exact count also shows leftovers: if a load kept the previous scene's objects, the
    // second round would find 4,000.
    if (engine.scene().objectCount() != 2000) state.SkipWithError("the scene is incomplete");
  }
}
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMillisecond);

void BM_SaveTenRecords(benchmark::State& state) {
  SaveStore store(Folder() / "save.sqlite3");
  std::vector<PlayerLevelData> levels(10);
  for (int i = 0; i < 10; ++i) {
    PlayerLevelData& level = levels[static_cast<std::size_t>(i)];
    level = PlayerLevelData("Level" + std::to_string(i));
    level.maxScoreNormal = 100 * i;
    level.maxScoreEndless = 50;
    level.hasPassedFinishLine = true;
    level.hasBeatedTragetScore = true;
    level.collectableObjects = {"Hat", "Bell", "Drum"};
  }
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (PlayerLevelData& level : levels) {
      // The value changes every round, so no round saves the same records as the one before.
      level.maxScoreNormal = round;
      if (!store.Save(level.levelName, level)) state.SkipWithError("a save failed");
    }
  }
}
BENCHMARK(BM_SaveTenRecords)->Unit(benchmark::kMillisecond);

void BM_PrefabInstantiate(benchmark::State& state) {
  Engine engine;
  Resources resources(Folder());
  AssetRef<Prefab> segment = Resources::Load<Prefab>("Segment");
  if (!segment) {
    state.SkipWithError("the prefab did not load");
    return;
  }
  int made = 0;
  for (auto _ : state) {
    Instantiate(segment);
    // Emptying the scene after copies 100, 200 and so on bounds its size, and the pause keeps that
    // cost out of the figure.
    if (++made % 100 == 0) {
      state.PauseTiming();
      engine.scene().DestroyAll();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_PrefabInstantiate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dw

int main(int argc, char** argv) {
  dw::ComponentRegistry components;
  // Registration comes before any load, because the files refer to the component by its type name.
  components.Register<dw::Tile>();
  dw::WriteFiles();
  auto results = dw::bench::RunBenchmarks(argc, argv);
  std::error_code ec;
  // The error_code overload does not throw, so a failed removal cannot prevent the figures from
  // being printed.
  std::filesystem::remove_all(dw::Folder(), ec);
  dw::bench::PrintFigure("scene_load_ms", results["BM_SceneLoad"] / 1e6, "ms");
  // One iteration saves ten records and there is no division by ten, so this is the time of the
  // whole group.
  dw::bench::PrintFigure("save_record_ms", results["BM_SaveTenRecords"] / 1e6, "ms");
  dw::bench::PrintFigure("prefab_instantiate_us", results["BM_PrefabInstantiate"] / 1e3, "us");
  return 0;
}
