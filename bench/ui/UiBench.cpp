// The UI's cost per frame: the gallery (every control, about two hundred elements) laid out and drawn by the
// software renderer at 720p, the layout pass alone, and heap allocations in a steady frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/Engine.hpp"
#include "platform/input/InputModule.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/render/sdl/SdlRenderer.hpp"
#include "platform/ui/UiGallery.hpp"
#include "platform/ui/UiLayout.hpp"
#include "platform/ui/UiModule.hpp"
#include "support/AllocationCounter.hpp"
#include "support/Figures.hpp"

namespace dw {
namespace {

constexpr double kFrame = 1.0 / 60.0;

/// The gallery in a headless engine drawn by the software renderer on a 1280 x 720 surface.
struct GalleryWorld {
  GalleryWorld() : renderer(SdlRenderer::ForSurface({1280, 720})), render(*renderer), ui(render, &input) {
    engine.AddModule(input);
    engine.AddModule(render);
    ui::BuildUiGallery(engine.scene(), DASHWELL_BENCH_DATA_DIR);
    for (int i = 0; i < 60; ++i) engine.RunFrame(kFrame);  // textures made, fades done
  }
  ~GalleryWorld() {
    engine.scene().DestroyAll();
    engine.RemoveModule(render);
    engine.RemoveModule(input);
  }
  Engine engine;
  std::unique_ptr<SdlRenderer> renderer;
  InputModule input;
  RenderModule render;
  ui::UiModule ui;
};

void BM_GalleryFrame(benchmark::State& state) {
  GalleryWorld world;
  for (auto _ : state) world.engine.RunFrame(kFrame);
}
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMillisecond);

void BM_GalleryLayout(benchmark::State& state) {
  GalleryWorld world;
  for (auto _ : state) ui::UiLayout::Update();
}
BENCHMARK(BM_GalleryLayout)->Unit(benchmark::kMicrosecond);

std::size_t SteadyFrameAllocations() {
  GalleryWorld world;
  std::size_t worst = 0;
  for (int i = 0; i < 60; ++i) {
    const std::size_t before = bench::AllocationCount();
    world.engine.RunFrame(kFrame);
    worst = std::max(worst, bench::AllocationCount() - before);
  }
  return worst;
}

}  // namespace
}  // namespace dw

int main(int argc, char** argv) {
  auto results = dw::bench::RunBenchmarks(argc, argv);
  dw::bench::PrintFigure("ui_gallery_frame_ms", results["BM_GalleryFrame"] / 1e6, "ms");
  dw::bench::PrintFigure("ui_gallery_layout_us", results["BM_GalleryLayout"] / 1e3, "us");
  dw::bench::PrintFigure("ui_frame_allocations", static_cast<double>(dw::SteadyFrameAllocations()), "allocations");
  return 0;
}
