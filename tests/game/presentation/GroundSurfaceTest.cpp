// A ground line drawn as one surface: slices that meet, snow on top, the body below, shared between copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/render/Picture.hpp"
#include "platform/render/RenderWorld.hpp"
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

// On a climb the outline runs on where two slices meet: the line through its middle just left of a seam and the
// one just right of it meet within a fraction of a pixel. The renderer puts every picture's edges on whole pixels,
// so slices whose tops stood at different heights were rounded apart and the line stepped by a pixel at their
// seams. Drawn by the software renderer with the camera at a dozen sub-pixel offsets.
TEST(GroundSurface, ASlopeDrawnInSlicesHasNoStepWhereTheSlicesMeet) {
  constexpr int kWidth = 1280, kHeight = 720, kReach = 30;
  int seamsMeasured = 0;
  for (int k = 0; k < 12; ++k) {
    RenderWorld render({kWidth, kHeight}, 5.4f);
    render.camera->transform().SetPosition(
        {12.0f + 0.083f * static_cast<float>(k), 2.0f + 0.0371f * static_cast<float>(k), -10.0f});
    GameObject& hill = render.world().scene().CreateDormantObject("Hill");
    hill.AddComponent<EdgeCollider2D>().SetPoints({{-4, 0}, {0, 0}, {27.3f, 4.55f}, {33, 4.55f}});
    auto& surface = hill.AddComponent<GroundLineSurface>();
    surface.sliceWidth = 8.0f;
    render.world().scene().Wake(hill);
    ASSERT_GE(surface.sliceCount(), 4);
    render.world().Step();
    // The middle of the outline in each column: the rows weighted by how dark the outline's blue-grey is there.
    std::vector<float> middle(kWidth, -1.0f);
    for (int x = 0; x < kWidth; ++x) {
      float sum = 0.0f, weight = 0.0f;
      for (int y = 0; y < kHeight; ++y) {
        const Rgba p = render.grab.At(x, y);
        const float dark = static_cast<float>(3 * 200 - (p.r + p.g + p.b)) / 600.0f;
        if (p.b > p.r + 20 && dark > 0.0f) {
          sum += dark * static_cast<float>(y);
          weight += dark;
        }
      }
      if (weight > 0.0f) middle[static_cast<std::size_t>(x)] = sum / weight;
    }
    // Where a straight fit of the columns [from, to) puts the line at column `at`.
    auto fitAt = [&](int from, int to, float at) {
      float n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
      for (int x = from; x < to; ++x) {
        const float y = middle[static_cast<std::size_t>(x)];
        if (y < 0.0f) continue;
        n += 1;
        sx += static_cast<float>(x);
        sy += y;
        sxx += static_cast<float>(x * x);
        sxy += static_cast<float>(x) * y;
      }
      const float slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
      return (sy - slope * sx) / n + slope * at;
    };
    const float pixelsPerUnit = static_cast<float>(kHeight) / 10.8f;
    const float eye = render.camera->transform().position().x;
    for (SpriteRenderer* slice : hill.GetComponentsInChildren<SpriteRenderer>()) {
      const float seamX = slice->bounds().min().x;
      const int seam = static_cast<int>((seamX - eye) * pixelsPerUnit + kWidth / 2.0f);
      // Only seams on the climb, with room for both fits in view.
      if (seamX < 1.0f || seamX > 26.0f || seam - kReach < 0 || seam + kReach >= kWidth) continue;
      const float left = fitAt(seam - kReach, seam - 2, static_cast<float>(seam));
      const float right = fitAt(seam + 2, seam + kReach, static_cast<float>(seam));
      EXPECT_LT(std::fabs(right - left), 0.35f)
          << "offset " << k << ", the seam at x " << seamX << ": the line moves " << right - left << " pixels";
      ++seamsMeasured;
    }
  }
  EXPECT_GE(seamsMeasured, 12 * 2) << "seams in view at every offset";
}

}  // namespace
}  // namespace dw::test
