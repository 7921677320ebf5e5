// A ground line drawn as one surface: slices that meet, snow on top, the body below, shared between copies.
#include <gtest/gtest.h>

#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/render/Picture.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "presentation/GroundLineSurface.hpp"
#include "presentation/PresentationComponents.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

TEST(GroundSurface, AHillIsDrawnInSlicesThatMeetWithSnowOnTopAndTheBodyBelow) {
  TestWorld world;
  GameObject& hill = world.scene().CreateDormantObject("Hill");
  hill.AddComponent<EdgeCollider2D>().SetPoints({{0, 0}, {6, 3}, {12, 3}, {20, -2}});
  auto& surface = hill.AddComponent<GroundLineSurface>();
  surface.sliceWidth = 8.0f;
  world.scene().Wake(hill);
  ASSERT_EQ(surface.sliceCount(), 3);
  // Side by side, each slice's top-left corner a hair past the top of the line there.
  std::vector<SpriteRenderer*> slices = hill.GetComponentsInChildren<SpriteRenderer>();
  ASSERT_EQ(slices.size(), 3u);
  float right = 0.0f;
  for (SpriteRenderer* slice : slices) {
    const Bounds box = slice->bounds();
    EXPECT_NEAR(box.min().x, right, 0.03f);
    right = box.max().x;
    EXPECT_NEAR(box.min().y, surface.bottom, 0.01f);
  }
  EXPECT_NEAR(right, 20.0f, 0.05f);

  // The first slice's picture: snow just under the line, the body deep below, nothing above the line.
  const std::string svg = surface.SliceSvg({{0, 0}, {6, 3}, {12, 3}, {20, -2}}, 0.0f, 6.0f);
  auto picture = Picture::FromData(svg, "slice");
  std::vector<uint8_t> rgba;
  const PixelSize size = picture->Rasterize({60, 170}, rgba);  // 10 pixels a unit; the slice's top is y = 3.1
  ASSERT_EQ(size, (PixelSize{60, 170}));
  auto pixel = [&](float x, float y) {
    const int px = static_cast<int>(x * 10.0f), py = static_cast<int>((3.1f - y) * 10.0f);
    return &rgba[static_cast<std::size_t>((py * size.width + px) * 4)];
  };
  EXPECT_EQ(pixel(4.0f, 3.0f)[3], 0) << "above the line at x 4 (height 2) is clear";
  const uint8_t* snow = pixel(4.0f, 1.75f);
  EXPECT_GT(snow[0], 240);
  EXPECT_EQ(snow[3], 255);
  const uint8_t* body = pixel(4.0f, -6.0f);
  EXPECT_LT(body[0], 220);
  EXPECT_EQ(body[3], 255);

  // A copy of the woken hill keeps its slices and draws the same pictures.
  GameObject& copy = world.scene().Instantiate(hill);
  auto* copied = copy.GetComponent<GroundLineSurface>();
  copied->Awake();
  EXPECT_EQ(copy.GetComponentsInChildren<SpriteRenderer>().size(), 3u);
}

}  // namespace
}  // namespace dw::test
