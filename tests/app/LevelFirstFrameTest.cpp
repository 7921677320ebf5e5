// The first frames of the City as the game ships it, drawn in software at the two screen sizes the game is laid
// out for: the first frame already has the street under the runner and shows the same picture as the next one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ShippedGame.hpp"
#include "platform/render/Screenshot.hpp"

namespace dw::test {
namespace {

/// The share of pixels of the rows from `top` (a fraction of the height) to the bottom that look like the street's
/// dark paving rather than the light sky and skyline of the background behind it.
float PavedShare(const FrameGrab& frame, float top) {
  int dark = 0, all = 0;
  for (int y = static_cast<int>(static_cast<float>(frame.size.height) * top); y < frame.size.height; y += 3)
    for (int x = 0; x < frame.size.width; x += 3) {
      const Rgba c = frame.At(x, y);
      dark += (299 * c.r + 587 * c.g + 114 * c.b) / 1000 < 120 ? 1 : 0;
      ++all;
    }
  return all > 0 ? static_cast<float>(dark) / static_cast<float>(all) : 0.0f;
}

/// The mean lightness of each row: a scroll of a few pixels keeps it, a floor missing or a layer at another scale
/// or height does not.
std::vector<float> RowLightness(const FrameGrab& frame) {
  std::vector<float> rows(static_cast<std::size_t>(frame.size.height), 0.0f);
  for (int y = 0; y < frame.size.height; ++y) {
    long sum = 0;
    for (int x = 0; x < frame.size.width; ++x) {
      const Rgba c = frame.At(x, y);
      sum += (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
    }
    rows[static_cast<std::size_t>(y)] = static_cast<float>(sum) / static_cast<float>(frame.size.width);
  }
  return rows;
}

float LargestDifference(const std::vector<float>& a, const std::vector<float>& b) {
  float largest = a.size() == b.size() ? 0.0f : 255.0f;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
  return largest;
}

class LevelFirstFrameTest : public ::testing::TestWithParam<PixelSize> {};

TEST_P(LevelFirstFrameTest, TheFirstFrameShowsTheStreetAndTheSamePictureAsTheSecond) {
  const PixelSize size = GetParam();
  ShippedGame game(size, "LevelCity");
  ASSERT_NE(game.session, nullptr);
  game.Step();
  const std::string suffix = std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
  EXPECT_TRUE(SavePng((std::filesystem::current_path() / ("city_frame1_" + suffix)).string(), game.grab.rgba, size));
  const std::vector<float> first = RowLightness(game.grab);
  // The street fills the bottom fifth of the view from the first frame on.
  EXPECT_GT(PavedShare(game.grab, 0.8f), 0.85f) << "the first frame has no street under the runner";
  game.Step();
  EXPECT_GT(PavedShare(game.grab, 0.8f), 0.85f);
  // One frame scrolls the world by a few pixels only: row by row the two pictures are as light as each other.
  EXPECT_LT(LargestDifference(first, RowLightness(game.grab)), 12.0f)
      << "the first frame is not the picture that follows it";
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelFirstFrameTest, ::testing::Values(PixelSize{1280, 720}, PixelSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<PixelSize>& shown) {
                           return std::to_string(shown.param.width) + "x" + std::to_string(shown.param.height);
                         });

}  // namespace
}  // namespace dw::test
