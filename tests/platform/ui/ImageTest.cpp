/*
 * Draws single images and judges them by counting or sampling coloured pixels in the finished
 * frame. Every case gets a new world, so nothing drawn earlier can be counted. Expected areas are
 * in screen pixels with y pointing up from the bottom, which is why a lower half starts at the
 * image's smaller y. Tolerances leave room for blended edges.
 */
#include <gtest/gtest.h>

#include "UiWorld.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiSkin.hpp"

namespace dw::test {
namespace {

bool Green(const Rgba& p) { return p.g > 150 && p.r < 60 && p.b < 60; }

/// How many pixels of row `y` (screen) between x0 and x1 are green.
int GreenRun(const UiWorld& w, int x0, int x1, int y) {
  int n = 0;
  for (int x = x0; x < x1; ++x) n += Green(w.grab.AtScreen(static_cast<float>(x), static_cast<float>(y))) ? 1 : 0;
  return n;
}

// The image is 400 x 100 in the middle of a 640 x 360 screen: x 120..520, y 130..230.
TEST(Image, FillAmountShowsThePartFromTheOrigin) {
  struct Case {
    const char* name;
    ui::FillMethod method;
    int origin;
    float amount;
    ui::Rect shown;  // screen pixels
  };
  const Case cases[] = {
      {"a quarter from the left", ui::FillMethod::Horizontal, 0, 0.25f, {120, 130, 100, 100}},
      {"a quarter from the right", ui::FillMethod::Horizontal, 1, 0.25f, {420, 130, 100, 100}},
      {"full", ui::FillMethod::Horizontal, 0, 1.0f, {120, 130, 400, 100}},
      {"empty", ui::FillMethod::Horizontal, 0, 0.0f, {120, 130, 0, 0}},
      {"past full counts as full", ui::FillMethod::Horizontal, 0, 1.5f, {120, 130, 400, 100}},
      {"the lower half", ui::FillMethod::Vertical, 0, 0.5f, {120, 130, 400, 50}},
      {"the upper half", ui::FillMethod::Vertical, 1, 0.5f, {120, 180, 400, 50}},
  };
  const auto picture = Sprite::Load(UiFixture("green.svg"));
  // Filling has to work for a picture and for a plain colour without one, so each case runs both
  // ways.
  for (bool withSprite : {true, false}) {
    for (const Case& c : cases) {
      UiWorld w;
      GameObject& bar = w.Element("Bar", {0, 0}, {400, 100});
      auto& image = bar.AddComponent<ui::Image>(withSprite ? picture : nullptr);
      if (!withSprite) image.color = {0, 0.75f, 0, 1};
      image.type = ui::ImageType::Filled;
      image.fillMethod = c.method;
      image.fillOrigin = c.origin;
      image.fillAmount = c.amount;
      w.Step();
      const std::string what = std::string(c.name) + (withSprite ? " (picture)" : " (colour)");
      // The scan reaches 20 pixels past the image at the sides and 30 above and below, so anything
      // drawn outside the expected part is counted too.
      int inside = 0, outside = 0;
      for (int y = 100; y < 260; ++y)
        for (int x = 100; x < 540; ++x) {
          if (!Green(w.grab.AtScreen(static_cast<float>(x), static_cast<float>(y)))) continue;
          if (c.shown.Contains({static_cast<float>(x), static_cast<float>(y)}))
            ++inside;
          else
            ++outside;
        }
      // The slack grows with the edge of the shown part: a quarter of 100 x 100 expects 10000
      // pixels, give or take 400. The empty case has no width or height, so its slack is 0 and a
      // single green pixel fails it.
      EXPECT_NEAR(inside, c.shown.width * c.shown.height, 2 * (c.shown.width + c.shown.height)) << what;
      EXPECT_LE(outside, static_cast<int>(c.shown.width + c.shown.height)) << what << ": only the edge may spill";
    }
  }
}

TEST(Image, PreserveAspectFitsThePictureInsideItsRectangle) {
  UiWorld w;
  GameObject& icon = w.Element("Icon", {0, 0}, {400, 100});
  auto& image = icon.AddComponent<ui::Image>(Sprite::Load(UiFixture("green.svg")));
  image.preserveAspect = true;
  w.Step();
  // Fitted to the height of 100, the square covers x 270 to 370. That is why x = 200 is bare
  // although it lies inside the image's rectangle.
  EXPECT_NEAR(GreenRun(w, 120, 520, 180), 100, 2) << "a square picture stays square: 100 wide";
  EXPECT_FALSE(Green(w.grab.AtScreen(200, 180)));
  EXPECT_TRUE(Green(w.grab.AtScreen(320, 180)));
}

TEST(Image, ASlicedButtonKeepsItsOutlineWhateverItsWidth) {
  const ui::UiSkin skin = ui::UiSkin::Load(DASHWELL_TEST_DATA_DIR);
  int outlines[2] = {};
  const float widths[2] = {160, 560};
  for (int i = 0; i < 2; ++i) {
    UiWorld w;
    GameObject& button = w.Element("Button", {0, 0}, {widths[i], 96});
    auto& image = button.AddComponent<ui::Image>(skin.buttons[0]);
    image.type = ui::ImageType::Sliced;
    image.border = skin.buttonBorder;
    w.Step();
    // The dark outline's thickness on the left edge, across the middle row.
    const int left = 320 - static_cast<int>(widths[i] / 2);
    int dark = 0;
    // Walks right from the edge until the first pixel that is not dark. The limit of 40 ends the
    // walk even if the face never appears.
    while (dark < 40) {
      const Rgba p = w.grab.AtScreen(static_cast<float>(left + dark), 180);
      if (!(p.r < 70 && p.g < 70 && p.b < 90)) break;
      ++dark;
    }
    outlines[i] = dark;
    EXPECT_TRUE(Green(w.grab.AtScreen(320, 180)) || w.grab.AtScreen(320, 180).g > 150) << "the face in the middle";
  }
  // Without this minimum, two missing outlines would compare equal as 0 and 0 and the test would
  // pass.
  EXPECT_GE(outlines[0], 4);
  EXPECT_EQ(outlines[0], outlines[1]);
}

}  // namespace
}  // namespace dw::test
