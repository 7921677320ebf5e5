// Drawing costs: a 720p frame of blended sprites on the software renderer (what headless screenshots and the
// window fallback use), the same frame's sorting and culling on the null renderer, and loading an SVG sprite
// at 128 pixels; and the heap allocations of a steady frame with animated sprites (there should be none).
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/Engine.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/null/NullRenderer.hpp"
#include "platform/render/sdl/SdlRenderer.hpp"
#include "support/AllocationCounter.hpp"
#include "support/Figures.hpp"

namespace dw {
namespace {

constexpr double kFrame = 1.0 / 60.0;
const std::string kRunner = std::string(DASHWELL_BENCH_DATA_DIR) + "/render/demo/runner.svg";

// A level-like frame: `count` runner-sized sprites (about 86 x 144 pixels, blended edges, no tint) spread over
// the view on two sorting layers.
void Populate(Engine& engine, int count) {
  GameObject& eye = engine.scene().CreateObject("Main Camera");
  eye.tag = "MainCamera";
  eye.AddComponent<Camera>();
  const auto sprite = Sprite::Load(kRunner);
  for (int i = 0; i < count; ++i) {
    GameObject& object = engine.scene().CreateObject("Sprite");
    object.transform().SetPosition(
        {-8.0f + static_cast<float>((i * 37) % 160) * 0.1f, -4.0f + static_cast<float>((i * 53) % 80) * 0.1f});
    auto& renderer = object.AddComponent<SpriteRenderer>(sprite);
    renderer.SetSortingLayerName(i % 3 == 0 ? "Platforms" : "actors");
    renderer.sortingOrder = i % 7;
  }
}

void BM_SoftwareFrame(benchmark::State& state) {
  auto renderer = SdlRenderer::ForSurface({1280, 720});
  Engine engine;
  RenderModule module(*renderer);
  engine.AddModule(module);
  Populate(engine, static_cast<int>(state.range(0)));
  engine.RunFrame(kFrame);  // rasterise the pictures once
  for (auto _ : state) engine.RunFrame(kFrame);
  engine.RemoveModule(module);
}
BENCHMARK(BM_SoftwareFrame)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_NullFrame(benchmark::State& state) {
  NullRenderer renderer({1280, 720});
  Engine engine;
  RenderModule module(renderer);
  engine.AddModule(module);
  Populate(engine, static_cast<int>(state.range(0)));
  engine.RunFrame(kFrame);
  for (auto _ : state) engine.RunFrame(kFrame);
  engine.RemoveModule(module);
}
BENCHMARK(BM_NullFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SvgLoad128(benchmark::State& state) {
  std::ifstream in(kRunner, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const std::string svg = text.str();
  std::vector<uint8_t> pixels;
  for (auto _ : state) {
    const auto image = Picture::FromData(svg, "runner.svg");
    benchmark::DoNotOptimize(image->Rasterize({77, 128}, pixels));
  }
}
BENCHMARK(BM_SvgLoad128)->Unit(benchmark::kMillisecond);

// Heap allocations per frame once a scene of 300 sprites, 50 of them animated, has settled.
double AllocationsPerFrame() {
  NullRenderer renderer({1280, 720});
  Engine engine;
  RenderModule module(renderer);
  engine.AddModule(module);
  Populate(engine, 300);
  const auto controller = AnimatorController::FromJson(
      nlohmann::json::parse(R"({"parameters": [{"name": "Grounded", "type": "bool"}],
        "clips": {"Run": {"frameRate": 12, "frames": ["runner.svg", "hills.svg"],
                          "curves": [{"property": "localScale.y", "keys": [[0, 1], [0.1, 1.1]]}]}},
        "states": [{"name": "Run", "clip": "Run"}, {"name": "Air", "clip": "Run"}],
        "transitions": [{"from": "Run", "to": "Air", "conditions": [{"parameter": "Grounded", "mode": "ifNot"}]}]})"),
      "bench", AnimatorController::SpritesUnder(std::string(DASHWELL_BENCH_DATA_DIR) + "/render/demo"));
  int animated = 0;
  for (GameObject* object : engine.scene().roots())
    if (object->GetComponent<SpriteRenderer>() && animated++ < 50)
      object->AddComponent<Animator>(controller).SetBool("Grounded", true);
  for (int i = 0; i < 30; ++i) engine.RunFrame(kFrame);
  const std::size_t before = bench::AllocationCount();
  for (int i = 0; i < 100; ++i) engine.RunFrame(kFrame);
  const double perFrame = static_cast<double>(bench::AllocationCount() - before) / 100.0;
  engine.RemoveModule(module);
  return perFrame;
}

}  // namespace
}  // namespace dw

int main(int argc, char** argv) {
  auto results = dw::bench::RunBenchmarks(argc, argv);
  dw::bench::PrintFigure("render_720p_300_ms", results["BM_SoftwareFrame/300"] / 1e6, "ms");
  dw::bench::PrintFigure("render_720p_1000_ms", results["BM_SoftwareFrame/1000"] / 1e6, "ms");
  dw::bench::PrintFigure("render_null_1000_ms", results["BM_NullFrame/1000"] / 1e6, "ms");
  dw::bench::PrintFigure("svg_load_128px_ms", results["BM_SvgLoad128"] / 1e6, "ms");
  dw::bench::PrintFigure("render_frame_allocations", dw::AllocationsPerFrame(), "allocations");
  return 0;
}
