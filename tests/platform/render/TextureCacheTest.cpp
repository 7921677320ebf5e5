#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Picture.hpp"
#include "platform/render/TextureCache.hpp"
#include "platform/render/sdl/SdlRenderer.hpp"

namespace dw {
namespace {

// A picture of horizontal stripes with a diagonal across them, so a band drawn in the wrong rows, shifted or
// left out shows in the pixels.
std::shared_ptr<const Picture> StripedPicture() {
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">)";
  for (int i = 0; i < 10; ++i)
    svg += "<rect y=\"" + std::to_string(i * 5) + "\" width=\"100\" height=\"5\" fill=\"#" +
           (i % 2 ? std::string("2050e0") : std::string("e0c020")) + "\"/>";
  svg += R"(<path d="M0 0L100 50" stroke="#10a040" stroke-width="3"/></svg>)";
  return Picture::FromData(svg, "stripes");
}

std::vector<uint8_t> Drawn(SdlRenderer& renderer, TextureId texture, PixelSize size) {
  renderer.Clear(Color::Black());
  TextureDraw draw;
  draw.texture = texture;
  draw.destination = {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  renderer.Draw(draw);
  std::vector<uint8_t> rgba;
  PixelSize read;
  EXPECT_TRUE(renderer.ReadPixels(rgba, read));
  return rgba;
}

// Frames until the cache has `picture` at `size`, asked once a frame; 1000 if it never does.
int FramesToPrepare(TextureCache& cache, const Picture& picture, PixelSize size) {
  int frames = 0;
  while (!cache.Prepare(picture, size) && frames < 1000) {
    cache.EndFrame();
    ++frames;
  }
  return frames;
}

TEST(TextureCache, ALargePictureIsMadeABandAFrameAndComesOutAsIfMadeAtOnce) {
  const PixelSize size{1000, 500};  // half a million pixels: made band by band
  auto renderer = SdlRenderer::ForSurface(size);
  ASSERT_TRUE(renderer);
  const auto picture = StripedPicture();
  TextureCache cache(*renderer);

  const int frames = FramesToPrepare(cache, *picture, size);
  EXPECT_GT(frames, 2);  // spread over frames, not made in the one that asked
  EXPECT_LT(frames, 1000);
  EXPECT_EQ(cache.rasterCount(), 1);
  PixelSize made;
  const TextureId banded = cache.Get(*picture, size, &made);
  EXPECT_EQ(made, size);
  EXPECT_EQ(cache.rasterCount(), 1);  // Get finds the prepared texture

  std::vector<uint8_t> whole;
  ASSERT_EQ(picture->Rasterize(size, whole), size);
  const TextureId direct = renderer->CreateTexture(size.width, size.height, whole.data(), size.width * 4);
  const std::vector<uint8_t> fromBands = Drawn(*renderer, banded, size);
  const std::vector<uint8_t> atOnce = Drawn(*renderer, direct, size);
  ASSERT_EQ(fromBands.size(), atOnce.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < atOnce.size(); ++i) differing += fromBands[i] != atOnce[i] ? 1 : 0;
  EXPECT_EQ(differing, 0u);
  renderer->DestroyTexture(direct);
}

TEST(TextureCache, AnUnfinishedPictureNobodyAsksForAnyMoreIsDroppedAndASmallOneIsMadeAtOnce) {
  auto renderer = SdlRenderer::ForSurface({8, 8});
  ASSERT_TRUE(renderer);
  const auto picture = StripedPicture();
  TextureCache fresh(*renderer);
  const int whole = FramesToPrepare(fresh, *picture, {1000, 500});

  TextureCache cache(*renderer);
  EXPECT_FALSE(cache.Prepare(*picture, {1000, 500}));
  cache.EndFrame();
  cache.EndFrame();  // not asked for during a whole frame: its bands are let go
  EXPECT_EQ(FramesToPrepare(cache, *picture, {1000, 500}), whole);  // started again from its first band
  EXPECT_EQ(cache.rasterCount(), 1);

  cache.EndFrame();
  EXPECT_TRUE(cache.Prepare(*picture, {100, 50}));
  EXPECT_EQ(cache.rasterCount(), 2);
}

}  // namespace
}  // namespace dw
