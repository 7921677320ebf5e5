/*
 * Exercises two renderers directly, with no scene around them: the SDL one drawing on a surface,
 * and the null one, which counts draws but gives no pixels back. The surface tests create a
 * texture, clear to a known colour, draw, then call ReadPixels and compare single pixels through
 * PixelAt.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/render/null/NullRenderer.hpp"
#include "platform/render/sdl/SdlRenderer.hpp"

namespace dw {
namespace {

struct Rgba {
  int r, g, b, a;
};

// Expects tightly packed rows of size.width * 4 bytes, and x and y inside size. At a width of 40,
// pixel (3, 1) starts at byte (40 + 3) * 4 = 172.
Rgba PixelAt(const std::vector<uint8_t>& rgba, PixelSize size, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) + x) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

// Alpha is not compared, so the last number of an expected colour has no effect. The tolerance
// absorbs rounding in the blend, where half of 255 may come out as 127 or 128.
void ExpectNear(Rgba actual, Rgba expected, int tolerance = 2) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// A 4x2 texture: left half opaque red, right half half-transparent white.
std::array<uint8_t, 32> TwoToneTexture() {
  std::array<uint8_t, 32> px{};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      uint8_t* p = &px[static_cast<std::size_t>((y * 4 + x) * 4)];
      if (x < 2)
        p[0] = 255, p[1] = 0, p[2] = 0, p[3] = 255;
      else
        p[0] = 255, p[1] = 255, p[2] = 255, p[3] = 128;
    }
  return px;
}

TEST(SurfaceRenderer, BlendsStraightAlphaTintsClipsAndReadsBack) {
  auto renderer = SdlRenderer::ForSurface({40, 20});
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer->OutputSize(), (PixelSize{40, 20}));
  const auto px = TwoToneTexture();
  // The last argument is the length of a row in bytes: 4 pixels of 4 bytes.
  const TextureId texture = renderer->CreateTexture(4, 2, px.data(), 16);
  ASSERT_TRUE(texture);
  EXPECT_EQ(renderer->TextureSize(texture), (PixelSize{4, 2}));

  renderer->Clear({0, 0, 1, 1});
  TextureDraw draw;
  draw.texture = texture;
  draw.destination = {0, 0, 4, 2};
  renderer->Draw(draw);
  // Scaled to 8x4 and flipped: the red half lands on the right.
  draw.destination = {10, 0, 8, 4};
  draw.flip = Flip::Horizontal;
  renderer->Draw(draw);
  // Tinted green at half alpha: red times green is black, blended half over blue.
  draw.destination = {20, 0, 4, 2};
  // The same draw object is reused, so the flip has to be reset or it would carry over into this
  // step.
  draw.flip = Flip::None;
  draw.tint = {0, 1, 0, 0.5f};
  renderer->Draw(draw);
  // Clipped to the left column of the rectangle.
  const RectInt clip{30, 0, 1, 20};
  // The clip covers only column 30, so of the five columns filled next just that one may turn
  // yellow, and x = 31 must stay blue.
  renderer->SetClipRect(&clip);
  renderer->FillRect({30, 0, 5, 5}, {1, 1, 0, 1});
  renderer->SetClipRect(nullptr);

  std::vector<uint8_t> rgba;
  PixelSize size;
  ASSERT_TRUE(renderer->ReadPixels(rgba, size));
  ASSERT_EQ(size, (PixelSize{40, 20}));
  ExpectNear(PixelAt(rgba, size, 0, 0), {255, 0, 0, 255});
  ExpectNear(PixelAt(rgba, size, 3, 1), {128, 128, 255, 255});  // white at 50% over blue
  // The flipped copy covers x = 10 to 17 with each texel two pixels wide: the translucent half
  // fills 10 to 13, the red half 14 to 17.
  ExpectNear(PixelAt(rgba, size, 10, 0), {128, 128, 255, 255});
  ExpectNear(PixelAt(rgba, size, 17, 3), {255, 0, 0, 255});
  ExpectNear(PixelAt(rgba, size, 20, 0), {0, 0, 128, 255});
  ExpectNear(PixelAt(rgba, size, 30, 2), {255, 255, 0, 255});
  ExpectNear(PixelAt(rgba, size, 31, 2), {0, 0, 255, 255});
  ExpectNear(PixelAt(rgba, size, 5, 10), {0, 0, 255, 255});
}

TEST(SurfaceRenderer, PicturesPlacedEdgeToEdgeMeetWithoutASeamAtAnyScaleAndOffset) {
  // Two copies of an opaque picture side by side, as a background layer and its clone are drawn: wherever the
  // shared edge falls between pixels and whatever the scale (the texture's own 16 pixels or near it included),
  // every column between them is covered.
  auto renderer = SdlRenderer::ForSurface({200, 4});
  ASSERT_TRUE(renderer);
  std::array<uint8_t, 16 * 2 * 4> px{};
  // Only red and alpha are set, so the picture has no blue at all and any blue read back comes
  // from the cleared background.
  for (std::size_t i = 0; i < px.size(); i += 4) px[i] = 255, px[i + 3] = 255;
  const TextureId texture = renderer->CreateTexture(16, 2, px.data(), 16 * 4);
  ASSERT_TRUE(texture);
  for (const float width : {15.6f, 16.0f, 16.4f, 37.3f, 37.5f, 38.6f, 73.45f})
    for (const float start : {0.2f, 0.5f, 3.7f, 11.49f, 11.7f}) {
      SCOPED_TRACE("width " + std::to_string(width) + " from " + std::to_string(start));
      renderer->Clear({0, 0, 1, 1});
      TextureDraw draw;
      draw.texture = texture;
      draw.destination = {start, 0, width, 4};
      renderer->Draw(draw);
      draw.destination = {start + width, 0, width, 4};
      renderer->Draw(draw);
      std::vector<uint8_t> rgba;
      PixelSize size;
      ASSERT_TRUE(renderer->ReadPixels(rgba, size));
      // Leaves out the outer ends, which may be only partly covered. For start 3.7 and width 16
      // the pair ends at 35.7, so columns 4 to 33 are checked, the shared edge at 19.7 among them.
      const int from = static_cast<int>(start) + 1;
      const int to = static_cast<int>(start + 2 * width) - 1;
      int seams = 0;
      // A column counts as a seam when more than about half of the blue background shows through.
      for (int x = from; x < to; ++x) seams += PixelAt(rgba, size, x, 1).b > 128 ? 1 : 0;
      EXPECT_EQ(seams, 0);
    }
}

TEST(SurfaceRenderer, StaleTextureIdsDrawNothing) {
  auto renderer = SdlRenderer::ForSurface({4, 4});
  ASSERT_TRUE(renderer);
  const auto px = TwoToneTexture();
  const TextureId first = renderer->CreateTexture(4, 2, px.data(), 16);
  // Destroying the first texture before creating the second invites reuse of its place. The ids
  // must still differ, or an old id would quietly draw the new texture.
  renderer->DestroyTexture(first);
  const TextureId second = renderer->CreateTexture(4, 2, px.data(), 16);
  EXPECT_NE(first, second);
  EXPECT_EQ(renderer->TextureSize(first), (PixelSize{}));

  renderer->Clear(Color::Black());
  TextureDraw draw;
  draw.texture = first;
  draw.destination = {0, 0, 4, 4};
  renderer->Draw(draw);
  std::vector<uint8_t> rgba;
  PixelSize size;
  ASSERT_TRUE(renderer->ReadPixels(rgba, size));
  // The live texture is red in this corner, so black shows that the draw with the old id left no
  // mark.
  ExpectNear(PixelAt(rgba, size, 0, 0), {0, 0, 0, 255});
}

TEST(NullRenderer, CountsDrawsOfLiveTexturesOnly) {
  NullRenderer renderer({320, 200});
  const auto px = TwoToneTexture();
  const TextureId texture = renderer.CreateTexture(4, 2, px.data(), 16);
  EXPECT_EQ(renderer.TextureSize(texture), (PixelSize{4, 2}));
  TextureDraw draw;
  // The destination keeps its default, so the count depends on the texture being live and not on
  // the area drawn.
  draw.texture = texture;
  renderer.Draw(draw);
  renderer.DestroyTexture(texture);
  // Repeats the identical draw after the texture is gone; the count staying at 1 shows that it was
  // ignored.
  renderer.Draw(draw);
  EXPECT_EQ(renderer.drawCount(), 1);
  EXPECT_EQ(renderer.textureCount(), 0u);
  std::vector<uint8_t> rgba;
  PixelSize size;
  EXPECT_FALSE(renderer.ReadPixels(rgba, size));
}

}  // namespace
}  // namespace dw
