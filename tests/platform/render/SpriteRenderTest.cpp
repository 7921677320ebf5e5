#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "RenderWorld.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

void ExpectColor(Rgba actual, Rgb expected, const char* where) {
  EXPECT_NEAR(actual.r, expected.r, 3) << where;
  EXPECT_NEAR(actual.g, expected.g, 3) << where;
  EXPECT_NEAR(actual.b, expected.b, 3) << where;
}

// At 20 pixels per unit on a 400 x 200 view, world (x, y) is pixel (200 + 20x, 100 - 20y).
int Px(float x) { return 200 + static_cast<int>(x * 20.0f); }
int Py(float y) { return 100 - static_cast<int>(y * 20.0f); }

TEST(SpriteRendering, SortingLayersOrderDepthAndAlphaDecideWhatShowsWhereSpritesOverlap) {
  RenderWorld rw;
  const auto white = Sprite::Load(RenderFixture("white.svg"));  // 1 x 1 unit
  // Background with a high order still draws under actors.
  rw.AddSprite("Sky", white, {0.5f, 0.0f}, "Background", 100, {0, 0, 1, 1});
  rw.AddSprite("Runner", white, {0.0f, 0.0f}, "actors", 0, {1, 0, 0, 1});
  // Same layer, lower order: under the runner.
  rw.AddSprite("Shadow", white, {-0.5f, 0.0f}, "actors", -1, {0, 1, 0, 1});
  // A half-transparent sprite on the GUI layer blends over the runner.
  rw.AddSprite("Glass", white, {0.0f, 0.75f}, "GUI", 0, {1, 1, 0, 0.5f});
  // Same layer and order: the one farther back (greater z) is drawn first, whatever the enabling order.
  rw.AddSprite("Near", white, {5.0f, 0.0f, 0.0f}, "Platforms", 0, {1, 1, 1, 1});
  rw.AddSprite("Far", white, {5.5f, 0.0f, 1.0f}, "Platforms", 0, {1, 0, 1, 1});
  rw.world().Step();

  ExpectColor(rw.grab.At(Px(0.25f), Py(0.0f)), {255, 0, 0}, "runner over sky");
  ExpectColor(rw.grab.At(Px(0.75f), Py(0.0f)), {0, 0, 255}, "sky alone");
  ExpectColor(rw.grab.At(Px(-0.25f), Py(0.0f)), {255, 0, 0}, "runner over shadow");
  ExpectColor(rw.grab.At(Px(-0.75f), Py(0.0f)), {0, 255, 0}, "shadow alone");
  ExpectColor(rw.grab.At(Px(0.1f), Py(0.4f)), {255, 128, 0}, "glass over runner");
  ExpectColor(rw.grab.At(Px(0.1f), Py(1.1f)), {128, 128, 0}, "glass over nothing");
  ExpectColor(rw.grab.At(Px(5.25f), Py(0.0f)), {255, 255, 255}, "near over far");
  ExpectColor(rw.grab.At(Px(5.75f), Py(0.0f)), {255, 0, 255}, "far alone");
  ExpectColor(rw.grab.At(Px(-3.0f), Py(-3.0f)), {0, 0, 0}, "background colour");
}

TEST(SpriteRendering, PivotFlipAndRotationPlaceTheSprite) {
  RenderWorld rw;
  rw.camera->backgroundColor = {0, 0, 1, 1};
  // The edge picture is black on its left 37.5 %, white elsewhere; a bottom-left pivot puts it up and right.
  auto& sprite = rw.AddSprite("Edge", Sprite::Load(RenderFixture("edge.svg"), {50.0f, {0.0f, 0.0f}, {}}), {0, 0});
  rw.world().Step();
  ExpectColor(rw.grab.At(Px(0.2f), Py(0.5f)), {0, 0, 0}, "left part");
  ExpectColor(rw.grab.At(Px(1.8f), Py(1.5f)), {255, 255, 255}, "right part");
  ExpectColor(rw.grab.At(Px(-0.2f), Py(0.5f)), {0, 0, 255}, "nothing left of the pivot");

  // Mirrored about its pivot, as a negative scale would: now left of it, black part nearest the pivot.
  sprite.flipX = true;
  rw.world().Step();
  ExpectColor(rw.grab.At(Px(-0.2f), Py(0.5f)), {0, 0, 0}, "flipped black part");
  ExpectColor(rw.grab.At(Px(-1.8f), Py(0.5f)), {255, 255, 255}, "flipped white part");
  ExpectColor(rw.grab.At(Px(1.0f), Py(0.5f)), {0, 0, 255}, "nothing right of the pivot");

  // Turned a quarter anticlockwise about the pivot, it lies up and left of it, black part at the bottom.
  sprite.flipX = false;
  sprite.transform().SetRotation(90.0f);
  rw.world().Step();
  ExpectColor(rw.grab.At(Px(-1.5f), Py(1.5f)), {255, 255, 255}, "turned white part");
  ExpectColor(rw.grab.At(Px(-1.5f), Py(0.2f)), {0, 0, 0}, "turned black part");
  ExpectColor(rw.grab.At(Px(0.5f), Py(1.0f)), {0, 0, 255}, "nothing right of the pivot");
}

TEST(SpriteRendering, AnSvgSpriteIsRasterisedSharplyAtEachSizeItIsDrawnAt) {
  // The edge sits at 37.5 % of the picture: between two pixels at 40 and 160 pixels wide, inside one at the
  // picture's own 100. Drawn sharp, the pixels on either side are pure black and pure white.
  for (const int width : {40, 160}) {
    RenderWorld rw;
    const float pixelsPerUnit = 100.0f * 20.0f / static_cast<float>(width);
    rw.AddSprite("Edge", Sprite::Load(RenderFixture("edge.svg"), {pixelsPerUnit, {0.0f, 0.0f}, {}}), {-5.0f, -2.0f});
    rw.world().Step();
    const int left = Px(-5.0f);
    const int edge = left + width * 3 / 8;
    const int y = Py(-2.0f) - width / 2;
    ExpectColor(rw.grab.At(edge - 1, y), {0, 0, 0}, "last black column");
    ExpectColor(rw.grab.At(edge, y), {255, 255, 255}, "first white column");
    ExpectColor(rw.grab.At(left + width - 1, y), {255, 255, 255}, "right end");
    ExpectColor(rw.grab.At(left + width + 1, y), {0, 0, 0}, "past the end");
  }
}

TEST(SpriteRendering, MissingAndCorruptImagesShowTheCheckerAndLogOnce) {
  LogCapture log;
  RenderWorld rw;
  auto missing = Sprite::Load(RenderFixture("no-such-picture.svg"));
  auto again = Sprite::Load(RenderFixture("no-such-picture.svg"));
  auto corrupt = Sprite::Load(RenderFixture("corrupt.svg"));
  EXPECT_EQ(missing->picture().kind(), Picture::Kind::Missing);
  EXPECT_EQ(corrupt->picture().kind(), Picture::Kind::Missing);
  EXPECT_EQ(log.Count("no-such-picture.svg"), 1);
  EXPECT_EQ(log.Count("corrupt.svg"), 1);

  // The 64-pixel checker at 10 pixels per unit is drawn 128 pixels wide around the centre, in 32-pixel cells.
  rw.AddSprite("Missing", Sprite::FromPicture(missing->picturePtr(), {10.0f, {0.5f, 0.5f}, {}}), {0, 0});
  rw.world().Step();
  ExpectColor(rw.grab.At(140, 40), {255, 0, 255}, "first cell");
  ExpectColor(rw.grab.At(180, 40), {0, 0, 0}, "second cell");
  ExpectColor(rw.grab.At(180, 80), {255, 0, 255}, "diagonal cell");
}

TEST(SpriteRendering, PngSpritesDrawAtTheirOwnPixels) {
  RenderWorld rw;
  auto green = Sprite::Load(RenderFixture("green.png"), {20.0f, {0.5f, 0.5f}, {}});
  EXPECT_EQ(green->picture().kind(), Picture::Kind::Bitmap);
  EXPECT_EQ(green->size(), (Vector2{1.0f, 1.0f}));
  rw.AddSprite("Green", green, {2.0f, 2.0f});
  rw.world().Step();
  ExpectColor(rw.grab.At(Px(2.0f), Py(2.0f)), {0, 255, 0}, "inside");
  ExpectColor(rw.grab.At(Px(2.6f), Py(2.0f)), {0, 0, 0}, "outside");
}

TEST(SpriteRendering, TheScreenshotOfTheRequestedFrameIsWrittenAsPng) {
  RenderWorld rw;
  rw.AddSprite("Runner", Sprite::Load(RenderFixture("white.svg")), {0, 0}, "actors", 0, {1, 0, 0, 1});
  const std::string path = ::testing::TempDir() + "dashwell-render-screenshot.png";
  std::remove(path.c_str());
  rw.module().RequestScreenshot(path, 3);
  rw.world().Step(2);
  EXPECT_FALSE(rw.module().screenshotWritten());
  rw.world().Step();
  ASSERT_TRUE(rw.module().screenshotWritten());

  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 400);
  EXPECT_EQ(rgba->h, 200);
  const auto* center = static_cast<const uint8_t*>(rgba->pixels) + 100 * rgba->pitch + 200 * 4;
  EXPECT_EQ(center[0], 255);
  EXPECT_EQ(center[1], 0);
  SDL_FreeSurface(rgba);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace dw::test
