/*
 * Drives the static ScreenMode with and without a backend and reads back what it kept or passed
 * on. RecordingDisplay plays the display: it answers a fixed resolution and keeps the last request
 * and a count of calls. ScreenMode's state outlives a test, so each one resets it on entry and
 * again before leaving, in the second test while the display it installed is still in scope.
 */
#include <gtest/gtest.h>

#include "platform/framework/ScreenMode.hpp"
#include "platform/render/Screen.hpp"

namespace dw::test {
namespace {

class RecordingDisplay : public ScreenMode::Backend {
 public:
  [[nodiscard]] PixelSize CurrentResolution() const override { return {2560, 1440}; }
  void SetResolution(PixelSize size, bool fullScreen) override {
    last = size;
    lastFullScreen = fullScreen;
    ++calls;
  }
  PixelSize last;
  bool lastFullScreen = false;
  int calls = 0;
};

TEST(ScreenModeTest, WithoutABackendRequestsAreRememberedAndTheGameViewIsTheResolution) {
  ScreenMode::Reset();
  Screen::SetSize({1280, 720});
  EXPECT_EQ(ScreenMode::CurrentResolution(), (PixelSize{1280, 720}));
  ScreenMode::SetResolution(960, 540, false);
  ScreenMode::SetFullScreen(true);
  EXPECT_EQ(ScreenMode::requestedResolution(), (PixelSize{960, 540}));
  EXPECT_TRUE(ScreenMode::fullScreen());
  ScreenMode::Reset();
}

TEST(ScreenModeTest, TheBackendAnswersTheResolutionAndHearsEveryRequest) {
  ScreenMode::Reset();
  RecordingDisplay display;
  ScreenMode::Install(&display);
  EXPECT_EQ(ScreenMode::CurrentResolution(), (PixelSize{2560, 1440}));
  // Switching full screen before any resolution was asked keeps the device's own.
  ScreenMode::SetFullScreen(true);
  EXPECT_EQ(display.last, (PixelSize{2560, 1440}));
  ScreenMode::SetResolution(1920, 1080, false);
  ScreenMode::SetFullScreen(true);
  EXPECT_EQ(display.last, (PixelSize{1920, 1080}));
  EXPECT_TRUE(display.lastFullScreen);
  // Two SetFullScreen calls and one SetResolution reached the backend, one call each.
  EXPECT_EQ(display.calls, 3);
  ScreenMode::Reset();
}

TEST(ScreenModeTest, AFrameRateOfNothingLeavesThePaceToTheDisplay) {
  ScreenMode::Reset();
  // Zero and negative caps are both kept as -1, while positive ones are kept unchanged.
  for (const auto& [asked, kept] : {std::pair{60, 60}, std::pair{0, -1}, std::pair{-5, -1}, std::pair{30, 30}}) {
    ScreenMode::SetFrameRateCap(asked);
    EXPECT_EQ(ScreenMode::frameRateCap(), kept) << asked;
  }
  ScreenMode::Reset();
}

}  // namespace
}  // namespace dw::test
